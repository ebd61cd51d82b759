// The sixteen supply scores, in the game's order, each step as the game
// takes it.
#include "game_rule_terms.h"

namespace ledgerwick::game_rule {
namespace {

std::int32_t hides(const Terms& t) {
  std::int32_t v = 3 * t.jun + 6 * t.tun + 4 * t.forest + 3 * t.river;
  if (t.n < 16) v <<= 1;
  if (t.n < 24) v <<= 1;
  if (t.n < 49) {
    if (t.size < 3) v <<= 1;
  } else {
    v /= 2;
  }
  if (t.size > 7) v /= 2;
  return v;
}

std::int32_t wool(const Terms& t) {
  const std::int32_t m = t.dy > t.h / 3 ? t.tun + 3 : t.tun + 2;
  return (t.river / 2 + 2 * t.hil + t.gra) * m;
}

std::int32_t beads(const Terms& t) {
  std::int32_t v = 8 * t.oce - t.dy;
  if (t.size > 9) v >>= 1;
  if (t.n > 32) v >>= 1;
  return v;
}

std::int32_t cloth(const Terms& t) {
  std::int32_t v = (3 * t.pla + t.des - t.river) * clampTo(t.n / 10, 1, 2);
  if (t.has(TechFlag::Industrialization)) v = (v * 3) >> 1;
  if (t.n < 8) v >>= 1;
  if (t.n < 16) v >>= 1;
  return v;
}

std::int32_t salt(const Terms& t) {
  std::int32_t v = 3 * t.oce + 4 * t.des + 2 * t.swa - t.n / 6;
  if (!t.has(TechFlag::Pottery)) v /= 3;
  if (t.has(ImprovementFlag::Aqueduct)) v = plusHalf(v);
  if (t.c % 2 == 1 && t.c < 6) v = plusHalf(v);
  return v;
}

std::int32_t coal(const Terms& t) {
  std::int32_t v = (t.jun + t.pla + t.forest + t.swa + 1) * t.hil * 5;
  v = shiftBy(v, std::min(t.k / 2, 2) - 1);
  if (t.c % 2 == 1 && t.c > 1) v = plusHalf(v);
  if (t.n < 20) v >>= 1;
  return v;
}

std::int32_t copper(const Terms& t) {
  const std::int32_t v = 5 * t.mou + 5 * t.hil;
  return t.c != 0 && t.c % 2 == 0 ? 2 * v : v;
}

std::int32_t dye(const Terms& t) {
  const std::int32_t a = 5 * t.gra - t.pla + t.river;
  return t.c != 0 && t.c % 4 == 0 ? 4 * a : 2 * a;
}

std::int32_t wine(const Terms& t) {
  const std::int32_t p = clampTo(5 * t.river - t.gra, 0, 4 * t.pla);
  std::int32_t v = 2 * p + ((t.w >> 1) - t.dx) / 2;
  if (t.south) v >>= 1;
  v = shiftBy(v, clampTo(t.k - 1, -2, 1));
  if (((t.c - 2) & 3) == 0) v = plusHalf(v);
  if (t.tribeIs(index(Civ::French))) v <<= 1;
  if (t.size > 10) v >>= 1;
  return v;
}

std::int32_t silk(const Terms& t) {
  std::int32_t v = (2 * t.forest + t.jun + 1) * (t.hil + 1) + 2 * t.east;
  if (t.c != 0 && t.c % 5 == 0) v *= 2;
  if (t.tribeIs(index(Civ::Chinese))) v <<= 1;
  if (t.tribeIs(index(Civ::Aztecs))) v <<= 1;
  return v;
}

std::int32_t silver(const Terms& t) {
  if (t.mou == 0) return 0;
  std::int32_t v = 8 * t.mou + t.hil + t.dx;
  if (!t.has(TechFlag::IronWorking)) v >>= 1;
  if (t.c > 8) v = plusHalf(v);
  if (t.size < 5) v >>= 1;
  return v;
}

std::int32_t spice(const Terms& t) {
  std::int32_t v = (3 * t.jun + 2 * t.swa + 2 * t.des) * ((t.oce + t.river) / 2);
  if (v == 0) return v;
  if (t.dy < 10) v *= 2;
  v -= t.dy;
  if (t.a < 26) v = plusHalf(v);
  if (t.a > 300) v >>= 1;
  if (t.c == 1) v >>= 1;
  return v;
}

std::int32_t gems(const Terms& t) {
  std::int32_t v = (t.mou + 1) * (t.swa + 1) * (t.des + 1) + t.pla;
  v = clampTo(t.k, 1, 4) * v / 2;
  if (t.c == 7) v = plusHalf(v);
  return v;
}

std::int32_t gold(const Terms& t) {
  std::int32_t v = (t.mou + t.hil / 2 + 1) * (t.river + 2);
  if (t.mou > 2) v *= 2;
  if (t.size > 4) v <<= 1;
  if (t.size > 9) v <<= 1;
  return v;
}

std::int32_t oil(const Terms& t) {
  std::int32_t v = 8 * t.tun + 10 * t.des + 6 * t.swa;
  if (!t.in.combustionInGame) v >>= 3;
  if (v == 0) return -1;
  if (t.c == 17) {
    v *= 3;
  } else if (t.c > 1 && ((t.c - 1) & 7) == 0) {
    v = plusHalf(v);
  }
  return clampTo(t.k / 2 - 2, 1, 2) * v;
}

std::int32_t uranium(const Terms& t) {
  if (!t.has(TechFlag::NuclearFission)) return -1;
  std::int32_t v = (t.tun + t.des + 1) * (t.hil + t.river + 1) * (t.mou + 1);
  if (t.c != 0 && t.c % 10 == 0) v = plusHalf(v);
  return wrappedProduct(v, std::min(t.k, 6)) / 6;
}

using SupplyRule = std::int32_t (*)(const Terms&);

// By commodity number.
constexpr SupplyRule kSupplyRules[kCommodityCount] = {
    hides, wool, beads, cloth, salt, coal, copper, dye,
    wine, silk, silver, spice, gems, gold, oil, uranium,
};

}  // namespace

void scoreSupply(const Terms& t, ScoreArray& s) {
  for (int i = 0; i < kCommodityCount; ++i) s[static_cast<std::size_t>(i)] = kSupplyRules[i](t);
}

}  // namespace ledgerwick::game_rule
