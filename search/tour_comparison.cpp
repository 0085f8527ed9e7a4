/*
 * Compares round trips and words the results in Czech. A trip travels as city texts read from a
 * table, and the X and Y texts become numbers only when a length is measured. Comparisons go by
 * sorted copies or sorted containers, so neither the visiting order nor the direction of a leg
 * disturbs them. Shares and seconds pass through one fixed-point formatter and so round alike.
 */
#include "search/tour_comparison.h"

#include "search/run_progress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace {

// Reads the leading integer of a cell. from_chars leaves the value untouched when the text is
// empty, does not start with a number or overflows an int, so such a cell counts as 0; text after
// the digits is ignored.
int coordinate(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

using Leg = std::pair<TripCity, TripCity>;

std::multiset<Leg> legsOf(const Trip& trip)
{
    std::multiset<Leg> legs;
    // A trip through fewer than three cities has no leg of its own to compare: two cities
    // are joined there and back, which is one leg counted twice.
    const std::size_t n = trip.size();
    if (n < 2)
        return legs;
    for (std::size_t i = 0; i < n; ++i) {
        TripCity a = trip[i], b = trip[(i + 1) % n];
        // The smaller city goes first, so that a leg A-B of one trip equals B-A of the other.
        if (b < a)
            std::swap(a, b);
        legs.insert({std::move(a), std::move(b)});
    }
    return legs;
}

// With two decimals and a decimal comma.
std::string decimal(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Rounded once, as a whole number of the smallest decimals, and only then split: 2.8333 with
    // two decimals gives 283, then 2 and 83. Rounding the fraction on its own could carry 0.999 to
    // a fraction of 100.
    const long long whole = std::llround(std::abs(value) * scale);
    std::string text = std::to_string(whole / static_cast<long long>(scale));
    if (decimals > 0) {
        std::string fraction = std::to_string(whole % static_cast<long long>(scale));
        // Leading zeros are lost when the remainder becomes text: 5 is padded to 05, or 0.05 would
        // read 0,5.
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += ',' + fraction;
    }
    // A negative value that rounds to zero gets no minus sign.
    return (value < 0 && whole != 0 ? "-" : "") + text;
}

} // namespace

Trip TripOf(const CellTable& table, int count)
{
    Trip trip;
    for (int r = 1; r <= count && r < table.RowCount(); ++r)
        trip.push_back({table.Cell(0, r), table.Cell(1, r), table.Cell(2, r)});
    return trip;
}

bool SameCities(const Trip& a, const Trip& b)
{
    if (a.size() != b.size())
        return false;
    // Sorting copies keeps repeated cities, so two trips match only when each city occurs equally
    // often in both.
    Trip sortedA = a, sortedB = b;
    std::sort(sortedA.begin(), sortedA.end());
    std::sort(sortedB.begin(), sortedB.end());
    return sortedA == sortedB;
}

std::vector<CityPoint> PointsOf(const Trip& trip)
{
    std::vector<CityPoint> points;
    points.reserve(trip.size());
    for (const TripCity& city : trip)
        points.push_back({coordinate(city[1]), coordinate(city[2])});
    return points;
}

long long TripLength(const Trip& trip)
{
    std::vector<int> order(trip.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    return LegLengths(PointsOf(trip)).RoundTrip(order);
}

int SharedLegs(const Trip& a, const Trip& b)
{
    const std::multiset<Leg> legsA = legsOf(a), legsB = legsOf(b);
    std::vector<Leg> common;
    std::set_intersection(legsA.begin(), legsA.end(), legsB.begin(), legsB.end(),
                          std::back_inserter(common));
    return static_cast<int>(common.size());
}

Trip Reordered(const Trip& cities, const std::vector<int>& order)
{
    Trip trip;
    trip.reserve(order.size());
    for (int index : order)
        trip.push_back(cities.at(static_cast<std::size_t>(index)));
    return trip;
}

std::optional<std::vector<int>> IndicesIn(const Trip& cities, const Trip& order)
{
    if (!SameCities(cities, order))
        return std::nullopt;
    // The same city may stand twice (name and place alike): each stands for one row.
    std::multimap<TripCity, int> rows;
    for (std::size_t i = 0; i < cities.size(); ++i)
        rows.emplace(cities[i], static_cast<int>(i));
    std::vector<int> indices;
    for (const TripCity& city : order) {
        // The comparison above guarantees a hit, and erasing the row just used makes a repeated
        // city take its next row.
        const auto found = rows.find(city);
        indices.push_back(found->second);
        rows.erase(found);
    }
    return indices;
}

std::string PercentText(double percent)
{
    return decimal(percent, 2) + " %";
}

std::string ExcessText(long long length, long long optimum)
{
    if (optimum <= 0)
        return PercentText(0.0);
    // A length of 1234 against 1200 is 34 over: 100 * 34 / 1200 = 2.833, shown as 2,83 %.
    return PercentText(100.0 * static_cast<double>(length - optimum) /
                       static_cast<double>(optimum));
}

std::string OptimumProgressText(const OptimumProgress& progress)
{
    std::string text = decimal(progress.seconds, 1) + " s";
    if (progress.best <= 0)
        return text;
    text += ", nejlepší " + GroupedNumber(progress.best) + ", dolní mez " +
            GroupedNumber(progress.lowerBound);
    // The gap is measured from the bound, since the optimum itself is not yet known.
    if (progress.lowerBound > 0)
        text += ", mezera " + ExcessText(progress.best, progress.lowerBound);
    return text;
}

std::string UnprovenNotice(const OptimumResult& result)
{
    std::string why;
    switch (result.outcome) {
    case OptimumOutcome::Proven:
        return {};
    case OptimumOutcome::Stopped:
        why = "Hledání přesného optima bylo zastaveno";
        break;
    case OptimumOutcome::OutOfLimits:
        why = "Hledání přesného optima překročilo své meze";
        break;
    case OptimumOutcome::LibraryFailed:
        why = "Knihovna lineárního programování selhala";
        break;
    }
    std::string text = why + ": optimum není známo.";
    if (result.length > 0)
        text += " Nejkratší nalezená okružní cesta měří " + GroupedNumber(result.length) +
                " pixelů mapy";
    if (result.lowerBound > 0)
        text +=
            ", žádná nemůže být kratší než " + GroupedNumber(result.lowerBound) + " (dolní mez)";
    return text + ".";
}
