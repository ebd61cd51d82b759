#include "land_search.h"

#include <cassert>

namespace ledgerwick {
namespace {

// @TERRAIN move costs in thirds: Desert, Plains, Grassland, Forest, Hills,
// Mountains, Tundra, Glacier, Swamp, Jungle; Ocean and the codes no save
// holds on land cost one move.
constexpr std::array<std::uint8_t, 16> kTerrainThirds = {3, 3, 3, 6, 6, 9, 3, 6, 6, 6, 3, 3, 3, 3, 3, 3};

// The game's tests in its order (movement.md 2.2): railroad or city on
// both tiles, road or city on both, a river on both across an edge, else
// the terrain of the tile entered.
std::uint32_t stepCost(const PlanTile& from, bool fromCity, const PlanTile& to, bool toCity, int direction) {
  const auto both = [&](std::uint8_t bits) {
    return (fromCity || (from.bits & bits) != 0) && (toCity || (to.bits & bits) != 0);
  };
  if (both(PlanTile::kRailroad)) return 0;
  if (both(PlanTile::kRoad)) return 1;
  if (acrossAnEdge(direction) && (from.bits & to.bits & PlanTile::kRiver) != 0) return 1;
  return kTerrainThirds[to.terrain & 15u];
}

// Turn and spent after a step of `cost` from (0, spent), normalised: a unit
// with nothing left starts the next turn.
std::uint8_t stepResult(StepRule rule, int allowance, int spent, int cost) {
  int turn = 0;
  if (rule == StepRule::Guaranteed && spent > 0 && cost > allowance - spent) {
    turn = 1;
    spent = 0;
  }
  spent += cost;
  if (spent >= allowance) {
    ++turn;
    spent = 0;
  }
  return static_cast<std::uint8_t>(travelLabel(turn, spent));
}

}  // namespace

StepGraph buildStepGraph(std::span<const PlanTile> tiles, std::span<const std::uint8_t> marks, const TravelGrid& grid) {
  StepGraph graph;
  const std::uint32_t count = grid.size();
  graph.first.reserve(count + 1);
  graph.steps.reserve(static_cast<std::size_t>(count) * 4);
  for (std::uint32_t tile = 0; tile < count; ++tile) {
    graph.first.push_back(static_cast<std::uint32_t>(graph.steps.size()));
    // Nobody walks on from another player's city.
    if (marks[tile] & kClosedTile) continue;
    for (int direction = 0; direction < 8; ++direction) {
      const auto target = grid.neighbour(tile, direction);
      if (!target || !(tiles[*target].bits & PlanTile::kLand) || (marks[*target] & kClosedTile)) continue;
      const std::uint32_t cost =
          stepCost(tiles[tile], marks[tile] & kCityTile, tiles[*target], marks[*target] & kCityTile, direction);
      graph.steps.push_back(*target << 7 | static_cast<std::uint32_t>(direction) << 4 | cost);
    }
  }
  graph.first.push_back(static_cast<std::uint32_t>(graph.steps.size()));
  return graph;
}

LandSearch::LandSearch(const StepGraph& graph, std::span<const std::uint8_t> unseen, int allowanceThirds)
    : graph_(&graph),
      unseen_(unseen),
      stride_(static_cast<std::uint32_t>(graph.first.size())),
      ring_(new std::uint32_t[static_cast<std::size_t>(stride_) * kRingSize]) {
  assert(allowanceThirds > 0 && allowanceThirds <= kMostThirds);
  for (const StepRule rule : {StepRule::Guaranteed, StepRule::Optimistic}) {
    auto& next = next_[static_cast<std::size_t>(rule)];
    for (int spent = 0; spent < 8; ++spent) {
      for (int cost = 0; cost < 16; ++cost) {
        next[static_cast<std::size_t>(spent * 16 + cost)] = stepResult(rule, allowanceThirds, spent, cost);
      }
    }
  }
}

void LandSearch::run(StepRule rule, std::span<const SearchStart> starts, std::vector<TravelLabel>& labels,
                     std::vector<std::uint8_t>* ways) {
  const std::size_t tiles = graph_->first.size() - 1;
  labels.assign(tiles, kUnreached);
  const auto& next = next_[static_cast<std::size_t>(rule)];
  if (ways) {
    ways->assign(tiles, 0);
    walk<true>(next, starts, labels.data(), ways->data());
  } else {
    walk<false>(next, starts, labels.data(), nullptr);
  }
}

template <bool kKeepWays>
void LandSearch::walk(const std::array<std::uint8_t, 128>& next, std::span<const SearchStart> starts,
                      TravelLabel* labels, std::uint8_t* ways) {
  const std::uint32_t* first = graph_->first.data();
  const std::uint32_t* steps = graph_->steps.data();
  const std::uint8_t* unseen = unseen_.data();
  std::uint32_t* ring = ring_.get();
  const std::uint32_t stride = stride_;
  std::array<std::uint32_t, kRingSize> lengths{};
  std::size_t queued = 0;
  std::size_t nextStart = 0;
  TravelLabel current = starts.empty() ? 0 : starts.front().label;
  while (nextStart < starts.size() || queued > 0) {
    const std::uint32_t bucket = current & kRingMask;
    std::uint32_t* slots = ring + bucket * stride;
    // A start joins when the search reaches its label.
    for (; nextStart < starts.size() && starts[nextStart].label == current; ++nextStart) {
      const SearchStart& start = starts[nextStart];
      if (start.label >= labels[start.tile]) continue;
      labels[start.tile] = start.label;
      if constexpr (kKeepWays) ways[start.tile] = start.way | unseen[start.tile];
      slots[lengths[bucket]++] = start.tile;
      ++queued;
    }
    const TravelLabel turnBase = current & ~7u;
    const std::uint8_t* row = next.data() + (current & 7u) * 16;
    // Railroad steps cost nothing and add to this bucket as it is read.
    for (std::uint32_t i = 0; i < lengths[bucket]; ++i) {
      const std::uint32_t tile = slots[i];
      if (labels[tile] != current) continue;  // reached sooner since
      for (std::uint32_t k = first[tile], end = first[tile + 1]; k < end; ++k) {
        const std::uint32_t step = steps[k];
        const std::uint32_t target = step >> 7;
        const TravelLabel label = turnBase + row[step & 15u];
        if (label >= labels[target]) continue;
        labels[target] = label;
        if constexpr (kKeepWays) {
          ways[target] = static_cast<std::uint8_t>(((step >> 4) & 7u) | ((ways[tile] | unseen[target]) & kUnseenWay));
        }
        const std::uint32_t into = label & kRingMask;
        ring[into * stride + lengths[into]++] = target;
        ++queued;
      }
    }
    queued -= lengths[bucket];
    lengths[bucket] = 0;
    if (queued > 0) {
      ++current;
    } else if (nextStart < starts.size()) {
      current = starts[nextStart].label;
    }
  }
}

}  // namespace ledgerwick
