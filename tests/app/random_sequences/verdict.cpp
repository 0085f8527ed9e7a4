/*
 * Keeps one line of text for each noted action and, at the first failure, a copy of what the
 * windows held, from which the replay report is put together. Lines are stamped from the Place
 * shared by reference with the sequence, so they follow it without being told. fail() reads the
 * live forms and must run while they exist; report() needs only the strings kept and the current
 * action number.
 */
#include "verdict.h"

#include "app/form1.h"
#include "model/form2.h"
#include "reading.h"
#include "search/form5.h"

#include <sstream>

void Verdict::note(const std::string& text)
{
    // Built piece by piece: GCC 12 warns falsely of overlapping copies in a literal's prefix.
    std::string line = "#";
    line += std::to_string(place_.action);
    // Depth 0 gives one space and depth 2 gives five, which sets nested actions under their run.
    line += std::string(1 + 2 * static_cast<std::size_t>(place_.depth), ' ');
    line += text;
    notes_.push_back(std::move(line));
}

void Verdict::fail(const std::string& what)
{
    // Later failures leave no trace, so the tables kept are those of the first one.
    if (failed_)
        return;
    failed_ = true;
    failure_ = what;
    note("!! " + what);
    state_ = "N = " + std::to_string(Form1->_PocMest.Position()) +
             ", BestLength = " + std::to_string(Form1->BestLength);
    state_ += ", _min " + Form1->_min.Caption() + ", _MinR " + Form1->_MinR.Caption() + "\n";
    state_ += tableText("city table", Form2->SG);
    state_ += tableText("base table", Form5->SG);
    state_ += tableText("best table", Form5->SGMin);
}

std::string Verdict::report() const
{
    std::ostringstream out;
    out << "seed " << seed_ << " failed at action #" << place_.action << ": " << failure_ << "\n"
        << "replay: TRASIMO_SEED=" << seed_ << " TRASIMO_ACTIONS=" << place_.action
        << " tests/app_test_random_sequences\nactions of this program:\n";
    // Of 1000 notes the last 400 are printed, from index 600; the size is unsigned, hence the
    // comparison before the subtraction.
    const std::size_t first = notes_.size() > 400 ? notes_.size() - 400 : 0;
    for (std::size_t i = first; i < notes_.size(); ++i)
        out << "  " << notes_[i] << "\n";
    out << "when it failed: " << state_;
    return out.str();
}
