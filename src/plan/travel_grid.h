// The map as the travel search walks it: tiles numbered row by row,
// doubledWidth / 2 to a row, each with its eight neighbours (movement.md
// section 0), the x of a round map wrapping.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "plan_inputs.h"
#include "road_check.h"

namespace ledgerwick {

// The directions clockwise from north; the odd ones are the (±1, ±1)
// steps, across an edge the two tiles share, where a river helps.
inline constexpr std::array<MapPoint, 8> kTravelDirections = {
    {{0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}}};

constexpr int oppositeDirection(int direction) { return (direction + 4) & 7; }
constexpr bool acrossAnEdge(int direction) { return (direction & 1) != 0; }

class TravelGrid {
 public:
  TravelGrid() = default;
  // A grid only where the tiles cover the map exactly (an even doubled
  // width, doubledWidth / 2 × height tiles); otherwise empty.
  explicit TravelGrid(const PlanWorld& world) {
    const PlanGame& game = world.game;
    const bool whole =
        game.doubledWidth > 0 && game.doubledWidth % 2 == 0 && game.height > 0 &&
        world.tiles.size() == static_cast<std::size_t>(game.doubledWidth / 2) * static_cast<std::size_t>(game.height);
    if (!whole) return;
    doubledWidth_ = game.doubledWidth;
    columns_ = game.doubledWidth / 2;
    height_ = game.height;
    flat_ = game.flat;
  }

  bool empty() const { return columns_ == 0; }
  std::uint32_t size() const { return static_cast<std::uint32_t>(columns_ * height_); }

  std::optional<std::uint32_t> tileAt(MapPoint point) const {
    if (point.y < 0 || point.y >= height_ || point.x < 0 || point.x >= doubledWidth_) return std::nullopt;
    return static_cast<std::uint32_t>(point.y * columns_ + point.x / 2);
  }
  MapPoint pointOf(std::uint32_t tile) const {
    const int y = static_cast<int>(tile) / columns_;
    return {2 * (static_cast<int>(tile) % columns_) + (y & 1), y};
  }
  std::optional<std::uint32_t> neighbour(std::uint32_t tile, int direction) const {
    const MapPoint from = pointOf(tile);
    MapPoint to{from.x + kTravelDirections[static_cast<std::size_t>(direction)].x,
                from.y + kTravelDirections[static_cast<std::size_t>(direction)].y};
    if (!flat_) to.x = (to.x + doubledWidth_) % doubledWidth_;
    return tileAt(to);
  }

 private:
  int doubledWidth_ = 0;
  int columns_ = 0;
  int height_ = 0;
  bool flat_ = false;
};

}  // namespace ledgerwick
