#pragma once

// What a random sequence saw: a note of every action of the running program, the first
// invariant it found broken with the tables as they stood then, and the report that replays it.

#include <cstdint>
#include <string>
#include <vector>

// Where the sequence stands: its top-level action and how deep in nested brute-force runs.
struct Place
{
    int action = 0;
    int depth = 0;
};

class Verdict
{
public:
    Verdict(std::uint32_t seed, const Place& place) : seed_(seed), place_(place) {}

    void note(const std::string& text);
    // A fresh program's notes start anew: a report shows the program that failed.
    void clearNotes() { notes_.clear(); }

    // Only the first failure counts: what follows it may be its consequence.
    void fail(const std::string& what);
    void check(bool ok, const std::string& what)
    {
        if (!ok)
            fail(what);
    }
    bool failed() const { return failed_; }

    std::string report() const;

private:
    std::uint32_t seed_;
    const Place& place_;
    std::vector<std::string> notes_;
    bool failed_ = false;
    std::string failure_;
    std::string state_; // the tables when the failure was seen
};
