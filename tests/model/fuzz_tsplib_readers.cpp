// A libFuzzer target over the readers of the field's format, built and run by script/fuzz.
// Whatever the bytes, a reader gives an instance or a fault, never a crash or a hang; an
// instance it gives holds what the readers promise, comes back whole through the writer (its
// links in their direction, its comments) and lands on the map picture.
#include "map/instance_scaling.h"
#include "map/map_note.h"
#include "model/tsplib_reader.h"
#include "model/tsplib_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void checkInstance(const TsplibInstance& instance)
{
    const int n = static_cast<int>(instance.cities.size());
    check(n >= 1 && n <= MaxCities);
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    std::vector<RealPoint> points;
    for (const TsplibCity& city : instance.cities) {
        check(city.id >= 1 && city.id <= n && !seen[city.id]);
        seen[city.id] = true;
        check(std::isfinite(city.x) && std::fabs(city.x) <= MaxCoordinate);
        check(std::isfinite(city.y) && std::fabs(city.y) <= MaxCoordinate);
        points.push_back({city.x, city.y});
    }
    for (const auto& [a, b] : instance.fixedEdges)
        check(a >= 1 && a <= n && b >= 1 && b <= n && a != b);

    const auto again = ReadTsp(WriteTsp(instance, instance.name));
    check(std::holds_alternative<TsplibInstance>(again));
    const TsplibInstance& saved = std::get<TsplibInstance>(again);
    check(saved.cities == instance.cities);
    check(saved.fixedEdges == instance.fixedEdges);
    check(saved.comments.size() == instance.comments.size());
    check(saved.unkept.empty());

    // Placed by the extent, and as the program's note in the file (if any) asks.
    std::optional<MapPlacement> noted;
    for (const std::string& comment : instance.comments)
        if (const auto note = ReadMapNote(comment); note && !noted)
            noted = note->placement;
    for (const auto& kept : {std::optional<MapPlacement>(), noted}) {
        const ScaledInstance placed = ScaleToMap(points, 641, 497, RandomCityArea(641, 498), kept);
        check(placed.points.size() == points.size());
        for (const MapPoint& p : placed.points)
            check(p.x >= 0 && p.x < 641 && p.y >= 0 && p.y < 497);
    }
}

void checkTour(const TsplibTour& tour)
{
    check(tour.dimension >= 1 && tour.dimension <= MaxCities);
    check(static_cast<int>(tour.ids.size()) == tour.dimension);
    check(tour.idLines.size() == tour.ids.size());
    std::vector<bool> seen(static_cast<std::size_t>(tour.dimension) + 1, false);
    for (const int id : tour.ids) {
        check(id >= 1 && id <= tour.dimension && !seen[id]);
        seen[id] = true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto instance = ReadTsp(file);
    if (const auto* read = std::get_if<TsplibInstance>(&instance))
        checkInstance(*read);
    else
        check(!std::get<TsplibError>(instance).message.empty());
    // Read alone, and as for an instance on the map, whose count (0 to beyond the largest)
    // comes from the input's size, so that a tour without DIMENSION is read both ways.
    const int shown = static_cast<int>(size % (MaxCities + 2));
    for (const int cities : {0, shown}) {
        const auto tour = ReadTour(file, cities);
        if (const auto* read = std::get_if<TsplibTour>(&tour))
            checkTour(*read);
        else
            check(!std::get<TsplibError>(tour).message.empty());
    }
    return 0;
}
