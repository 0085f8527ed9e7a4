#pragma once

#include <map>
#include <string>
#include <string_view>

// What a command the user gives does to the instance as a piece of work of the user's.
enum class Change
{
    // A search's result or a round trip read from a file: only the order of the cities, which
    // the same search or the same file gives again. It is no work of the user's to lose, so
    // alone it never makes the instance unsaved.
    Result,
    // Made by hand: a city placed, a link drawn, the links erased. Until saved it is work
    // that only the program holds.
    Edit,
    // Another instance in place of the one shown: random cities, a new hand-made instance, a
    // file opened. It is as its source gave it: nothing of it is unsaved yet.
    NewInstance,
    // Another instance, the unsaved work of an earlier run brought back: unsaved from the start.
    Recovered,
};

// Whether the instance shown holds work that is not saved in a file. Every instance shown has
// a number, and every change made by hand a number of its own, so a state of the instance is
// known by the pair. An instance's state saved last is kept by its number: an undo or a redo
// that puts back a state puts back its pair, and the instance is unsaved exactly while its pair
// is not the one saved (for an instance never saved, while any change was made by hand). A
// change made after an undo gets a new number, so it never passes for a state saved before.
class DocumentState
{
public:
    struct Revision
    {
        int instance = 0; // 0 while no instance was set up
        int edit = 0;     // 0 for the instance as its source gave it
        bool operator==(const Revision&) const = default;
    };

    // A command makes the change.
    void Apply(Change change);
    // An undo or a redo puts back a state.
    void Return(Revision revision) { current_ = revision; }
    // The state shown is in a file now.
    void Saved() { saved_[current_.instance] = current_.edit; }

    Revision Current() const { return current_; }
    // There is work to lose: changes made by hand, or made to an instance from a file, that
    // are not in any file.
    bool Unsaved() const;
    // Anything set up at all: an instance, or a city placed before any was.
    bool AnythingShown() const { return current_ != Revision{}; }

private:
    Revision current_;
    int lastInstance_ = 0;
    int lastEdit_ = 0;
    std::map<int, int> saved_; // by instance, its edit saved last
};

// The main window's title: "Trasimo" while nothing is set up; else the file's name, or
// "Bez názvu" for an instance in no file, marked by a star while it holds unsaved work:
// "*berlin52.tsp – Trasimo".
std::string WindowTitle(const DocumentState& state, std::string_view fileName);

// What the work shown is called in the title and in the question to save it.
std::string WorkName(std::string_view fileName);
