#include "platform/raster/canvas_layer.h"

#include <algorithm>
#include <numeric>

namespace {

// An exchange moves two shapes; a picture with more of them moved is drawn anew rather than
// searched for a consistent order.
constexpr std::size_t maxMoved = 8;

} // namespace

bool ClearedLayer::matches(std::uint32_t fill, const std::vector<LayerShape>& shapes)
{
    if (!valid_ || fill != fill_ || shapes.size() != order_.size())
        return false;
    moved_.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].samePixels(shapes_[order_[i]]))
            continue;
        if (moved_.size() == maxMoved)
            return false;
        moved_.push_back({static_cast<int>(i), -1});
    }
    if (moved_.empty())
        return true;

    // Each moved shape must be one of those that stood at the moved positions.
    const auto taken = [this](int id) {
        return std::any_of(moved_.begin(), moved_.end(),
                           [id](const auto& m) { return m.second == id; });
    };
    for (auto& [position, id] : moved_) {
        for (const auto& [from, unused] : moved_) {
            const int candidate = order_[from];
            if (!taken(candidate) && shapes[position].samePixels(shapes_[candidate])) {
                id = candidate;
                break;
            }
        }
        if (id < 0)
            return false;
    }

    // Only shapes whose boxes meet paint over each other; their order must stay.
    for (const auto& [position, id] : moved_) {
        for (const int other : meets_[id]) {
            const bool before = position_[id] < position_[other];
            if (before != (position < positionAfterMove(other)))
                return false;
        }
    }
    for (const auto& [position, id] : moved_) {
        order_[position] = id;
        position_[id] = position;
    }
    return true;
}

int ClearedLayer::positionAfterMove(int id) const
{
    for (const auto& [position, moved] : moved_)
        if (moved == id)
            return position;
    return position_[id];
}

void ClearedLayer::keep(std::uint32_t fill, const std::vector<LayerShape>& shapes,
                        const std::uint32_t* pixels, std::size_t count)
{
    valid_ = true;
    fill_ = fill;
    shapes_ = shapes;
    order_.resize(shapes.size());
    std::iota(order_.begin(), order_.end(), 0);
    position_ = order_;
    meets_.assign(shapes.size(), {});
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            if (shapes[i].overlaps(shapes[j])) {
                meets_[i].push_back(static_cast<int>(j));
                meets_[j].push_back(static_cast<int>(i));
            }
        }
    }
    pixels_.assign(pixels, pixels + count);
}
