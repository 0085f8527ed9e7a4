/*
 * Puts a run's counts and times into Czech sentences, keeping no state between calls. Two kinds of
 * estimate end in `duration`: ProgressText extends the rate measured so far, while LongRunQuestion
 * multiplies the count by the slow pace's showing time, in step mode as well.
 */
#include "search/run_progress.h"

#include <cmath>

namespace {

using std::chrono::milliseconds;

// Hours, or hours and minutes while they are few; rounded up, as an estimate of time left
// should not promise less than it is.
std::string duration(milliseconds time)
{
    if (time < std::chrono::minutes(1))
        return "méně než minuta";
    // Adding 59 999 ms before the division rounds up: 60 001 ms becomes 2 min.
    const long long minutes = (time.count() + 59'999) / 60'000;
    if (minutes < 60)
        return "asi " + std::to_string(minutes) + " min";
    const long long hours = minutes / 60;
    // Minutes are dropped from ten hours on, again rounding up: 601 min gives 11 h.
    if (hours >= 10 || minutes % 60 == 0)
        return "asi " + std::to_string((minutes + 59) / 60) + " h";
    return "asi " + std::to_string(hours) + " h " + std::to_string(minutes % 60) + " min";
}

milliseconds atSlowPace(long long all)
{
    return SlowPaceShowing * all;
}

} // namespace

std::string GroupedNumber(long long number)
{
    // The sign is set aside so that groups are counted over digits alone: 980100 gets one space,
    // at index 3, and 100 none.
    std::string digits = std::to_string(number < 0 ? -number : number);
    // A no-break space keeps a number on one line.
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), "\u00a0");
    return (number < 0 ? "-" : "") + digits;
}

std::string ProgressText(long long done, long long all, milliseconds elapsed)
{
    std::string text = GroupedNumber(done) + " z " + GroupedNumber(all) + " pořadí";
    // Without a first arrangement there is no rate, and the division below would be by zero; after
    // the last one nothing is left to estimate.
    if (done <= 0 || done >= all)
        return text;
    // 100 of 400 done in 50 000 ms makes 500 ms each, so 150 000 ms are left, shown as 3 min.
    const double perArrangement = static_cast<double>(elapsed.count()) / static_cast<double>(done);
    const auto left = milliseconds(
        static_cast<long long>(std::ceil(perArrangement * static_cast<double>(all - done))));
    return text + ", zbývá " + duration(left);
}

bool TakesOverAnHour(Pace pace, long long all)
{
    // At 330 ms each, 10 909 arrangements still fit into the hour and 10 910 do not.
    return pace != Pace::Full && atSlowPace(all) > std::chrono::hours(1);
}

std::string LongRunQuestion(Pace pace, long long all)
{
    const std::string time = duration(atSlowPace(all));
    return "Hledání brutální silou projde " + GroupedNumber(all) + " pořadí. " +
           (pace == Pace::Slow
                ? "Pomalým tempem by trvalo " + time + "."
                : "Po krocích by i při třech krocích za sekundu trvalo " + time + ".") +
           "\n\nSpustit je přesto? Plné tempo lze zvolit v nabídce „Řeš optimální“.";
}

std::string RunEndNotice(bool whole, long long done, long long all, int shortest)
{
    if (whole)
        return "Hledání brutální silou skončilo, prošlo všech " + GroupedNumber(all) +
               " pořadí. Nejkratší okružní cesta měří " + std::to_string(shortest) +
               " pixelů mapy.";
    return "Hledání brutální silou bylo zastaveno po " + GroupedNumber(done) + " z " +
           GroupedNumber(all) + " pořadí. Nejkratší nalezená okružní cesta měří " +
           std::to_string(shortest) + " pixelů mapy.";
}
