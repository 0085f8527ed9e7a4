#pragma once

// What undo, redo, a save and an open are compared with in a random sequence: the program as
// it stood at one moment, read from its windows, with what the model expected then; and the
// changes the program must be able to take back, kept as it keeps them.

#include "expected.h"
#include "reading.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct Moment
{
    // The city, distance, base, best and link tables, each with two rows and columns beyond
    // its counts.
    std::vector<Snapshot> tables;
    // The count, the three result labels, the best length, what the map shows.
    std::vector<std::string> labels;
    std::string openedFile; // the file a save would write back, or "none"
    // The map's picture; nothing where it cannot be known (a drag's band on it).
    std::optional<Picture> map;
    Expected model;
};

Moment momentNow(const Expected& model);
// What of the two moments differs ("" when nothing does); the file a save writes back is
// compared only when `withFile`, the picture only where both are known.
std::string difference(const Moment& a, const Moment& b, bool withFile = true);

// The links of the link table by the names of their cities, each once: what a file keeps of
// them.
std::vector<std::string> linksByName();

// The changes recorded, as the program keeps them: the last ones it can take back and those
// it can make again.
class History
{
public:
    // As many as the program keeps (its README: the last 50 changes).
    static constexpr std::size_t Limit = 50;

    struct Change
    {
        Moment before;
        Moment after;
    };

    void recorded(Moment before, Moment after);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The moment an undo or a redo must bring back; the change moves to the other list.
    const Moment& undo();
    const Moment& redo();
    void clear()
    {
        undo_.clear();
        redo_.clear();
    }

private:
    std::vector<Change> undo_;
    std::vector<Change> redo_;
};

// A file saved during the sequence and what the program showed when it was saved: the cities
// of the count (name, X and Y of each); and, when the count was the number of cities in the
// table, the instance whole: the city table and the links.
struct SavedFile
{
    std::string path;
    std::vector<std::string> cities;
    bool whole = false;
    Snapshot cityTable;
    // Every city of the count had its leg to the next one, or none had one: the legs the
    // file brings back are those saved.
    bool legsFresh = true;
    std::vector<std::string> links;
    bool known = true; // the count was no more than the cities of the table
};
