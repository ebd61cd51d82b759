// The sixteen demand scores, in the game's order (Cloth first, from the
// unmodified Hides base), each step as the game takes it.  Copper, Dye and
// Oil read the raw supply scores.
#include <cstdlib>

#include "game_rule_terms.h"

namespace ledgerwick::game_rule {
namespace {

constexpr std::size_t at(Commodity c) { return static_cast<std::size_t>(index(c)); }

std::int32_t hidesBase(const Terms& t) { return 5 * t.tun + (3 * t.dy) / 2 + 2 * t.mou + t.forest; }

std::int32_t cloth(const Terms& t, std::int32_t h) { return 4 * t.hil + 4 * t.forest + ((t.n / 10) * h) / 8; }

std::int32_t hides(const Terms& t, std::int32_t h) {
  std::int32_t v = h;
  if (t.size < 3) v *= 2;
  if (t.has(TechFlag::Industrialization)) v /= 3;
  if (t.has(TechFlag::MassProduction)) v = 1;
  if (t.n < 10) v <<= 1;
  if (t.n < 20) v <<= 1;
  if (t.n > 47) v /= 2;
  return v;
}

std::int32_t wool(const Terms& t) {
  std::int32_t v = 2 * std::abs((t.h >> 2) - t.dy) + 2 * t.pla + t.forest;
  if (t.has(TechFlag::Industrialization)) v <<= 1;
  return v;
}

std::int32_t beads(const Terms& t) {
  std::int32_t v = t.dy + (3 * (21 - t.oce)) / 2;
  if (t.size < 4) v = plusHalf(v);
  if (t.size > 11) v /= 2;
  if (t.n > 47) v /= 2;
  return v;
}

// 8 for each of the first five citizens, 4 for each of the next five, then
// 2 and 1; citizens beyond 20 add nothing.
std::int32_t salt(const Terms& t) {
  std::int32_t v = 0;
  std::int32_t n = t.size;
  for (std::int32_t w = 8; w != 0 && n > 0; w /= 2) {
    const std::int32_t q = clampTo(n, 0, 5);
    v += q * w;
    n -= q;
  }
  return v - t.n / 2;
}

std::int32_t coal(const Terms& t) {
  std::int32_t v = (t.dy + 10) * t.k + t.n;
  if (t.size < 5) v = 0;
  if (t.size < 8) v >>= 1;
  if (t.has(TechFlag::Industrialization)) v <<= 1;
  if (t.has(TechFlag::Electricity)) v <<= 1;
  if (t.has(ImprovementFlag::PowerPlant)) v <<= 1;
  if (t.has(ImprovementFlag::HydroPlant) || t.has(ImprovementFlag::NuclearPlant) ||
      t.has(ImprovementFlag::SolarPlant)) {
    v >>= 3;
  }
  return v;
}

std::int32_t copper(const Terms& t, const ScoreArray& s) {
  std::int32_t v = (t.river + t.roads + kStaleAccumulator + 1) * t.k;
  if (v <= s[at(Commodity::Copper)]) v >>= 1;
  if (t.has(ImprovementFlag::MarketPlace)) v = plusHalf(v);
  if (t.has(ImprovementFlag::Bank)) v = plusHalf(v);
  if (t.has(TechFlag::Electricity)) v = plusHalf(v);
  if (t.has(TechFlag::Computers)) v /= 4;
  if (t.size < 5) v >>= 1;
  return v;
}

std::int32_t dye(const Terms& t, const ScoreArray& s) {
  std::int32_t v = s[at(Commodity::Cloth)] + t.roads + kStaleAccumulator;
  if (t.has(TechFlag::Chemistry)) v /= 2;
  if (t.has(TechFlag::MassProduction)) v /= 2;
  return v;
}

std::int32_t wine(const Terms& t) { return 4 * t.k + 4 + std::abs(t.x - t.y); }

std::int32_t silk(const Terms& t) {
  std::int32_t v = 2 * ((t.h >> 1) - t.dy) - t.dx + (t.w >> 1) + 4 * t.jun + t.pla / 2 + 2 * t.swa + 4 * t.des;
  v = shiftBy(v, clampTo(t.k - 1, -1, 1));
  if (t.c == 1 && (t.in.slot & 2) != 0) v = plusHalf(v);
  if (t.size < 7) v >>= 1;
  return v;
}

// Silver, Gems and Gold: the city's position picks which of them gets
// 8 x size and the modifiers; Silver keeps the plain 8 x size otherwise.
void precious(const Terms& t, ScoreArray& d) {
  const std::int32_t base = t.size << 3;
  d[at(Commodity::Silver)] = base;
  d[at(Commodity::Gems)] = 0;
  d[at(Commodity::Gold)] = 0;
  constexpr Commodity kByRemainder[3] = {Commodity::Silver, Commodity::Gems, Commodity::Gold};
  std::int32_t& v = d[at(kByRemainder[(t.x + t.y) % 3])];
  v = base;
  if (t.has(ImprovementFlag::Cathedral) || t.in.michelangelo) v = (v * 3) >> 1;
  if (t.has(ImprovementFlag::Bank)) v = (v * 3) >> 1;
  if (t.has(TechFlag::Economics)) v >>= 1;
  if (t.has(TechFlag::Computers)) v >>= 1;
  if (t.tribeIs(index(Civ::Spanish))) v <<= 1;
}

std::int32_t spice(const Terms& t) {
  std::int32_t v = t.a / 10 - std::max(t.n - 12, 0);
  if (t.size < 4) v /= 2;
  if (t.a > 400) {
    if (t.size > 7) v <<= 1;
    if (((-t.x - t.y) & 3) == 0) v = 0;
  }
  if (t.has(TechFlag::Refrigeration)) v >>= 1;
  return v;
}

std::int32_t oil(const Terms& t, const ScoreArray& s) {
  if (!t.has(TechFlag::Industrialization)) return -1;
  std::int32_t v = (t.n / 3) * (t.k + 2);
  if (v <= s[at(Commodity::Oil)]) v >>= 1;
  if (!t.has(ImprovementFlag::Factory)) {
    if (t.size < 5) v >>= 1;
    if (t.size < 10) v >>= 1;
    if (t.size < 20) v >>= 1;
  } else {
    v = (v * 3) / 2;
  }
  if (t.has(TechFlag::Automobile)) v *= 3;
  if (t.has(ImprovementFlag::Superhighway)) v <<= 1;
  if (t.has(ImprovementFlag::MassTransit)) v >>= 1;
  if (t.has(ImprovementFlag::RecyclingCenter)) v >>= 1;
  return v;
}

std::int32_t uranium(const Terms& t) {
  if (!t.has(TechFlag::NuclearFission)) return -1;
  std::int32_t v = shiftBy(t.n * t.n, clampTo(t.k - 3, -3, 0));
  if (t.has(ImprovementFlag::NuclearPlant) || t.has(ImprovementFlag::SDI)) v <<= 1;
  return v;
}

}  // namespace

void scoreDemand(const Terms& t, const ScoreArray& s, ScoreArray& d) {
  const std::int32_t h = hidesBase(t);
  d[at(Commodity::Cloth)] = cloth(t, h);
  d[at(Commodity::Hides)] = hides(t, h);
  d[at(Commodity::Wool)] = wool(t);
  d[at(Commodity::Beads)] = beads(t);
  d[at(Commodity::Salt)] = salt(t);
  d[at(Commodity::Coal)] = coal(t);
  d[at(Commodity::Copper)] = copper(t, s);
  d[at(Commodity::Dye)] = dye(t, s);
  d[at(Commodity::Wine)] = wine(t);
  d[at(Commodity::Silk)] = silk(t);
  precious(t, d);
  d[at(Commodity::Spice)] = spice(t);
  d[at(Commodity::Oil)] = oil(t, s);
  d[at(Commodity::Uranium)] = uranium(t);
}

}  // namespace ledgerwick::game_rule
