/*
 * Counts the non-land tiles of a map rectangle from two running-sum tables, one per row parity,
 * built once by the constructor, so each water query reads four entries per parity instead of
 * walking the tiles.
 */
#include "land_census.h"

namespace ledgerwick {

LandCensus::LandCensus(int doubledWidth, int height, std::span<const PlanTile> tiles) : columns_(doubledWidth / 2) {
  const auto stride = static_cast<std::size_t>(columns_) + 1;
  for (int p = 0; p < 2; ++p) {
    // Rows of parity p are y = 2i + p below height: a height of 5 gives 3 even rows (0, 2, 4) and
    // 2 odd rows (1, 3).
    const int rows = (height - p + 1) / 2;
    std::vector<std::int32_t>& sums = sums_[static_cast<std::size_t>(p)];
    // A leading row and column of zeros let the queries subtract at i = 0 or c = 0 without a
    // special case.
    sums.assign(static_cast<std::size_t>(rows + 1) * stride, 0);
    for (int i = 0; i < rows; ++i) {
      const PlanTile* row = &tiles[static_cast<std::size_t>(2 * i + p) * static_cast<std::size_t>(columns_)];
      const std::int32_t* above = &sums[static_cast<std::size_t>(i) * stride];
      std::int32_t* here = &sums[static_cast<std::size_t>(i + 1) * stride];
      std::int32_t inRow = 0;
      for (int c = 0; c < columns_; ++c) {
        inRow += (row[c].bits & PlanTile::kLand) ? 0 : 1;
        here[c + 1] = above[c + 1] + inRow;
      }
    }
  }
}

int LandCensus::water(int x1, int x2, int y1, int y2) const {
  const auto stride = static_cast<std::size_t>(columns_) + 1;
  int count = 0;
  for (int p = 0; p < 2; ++p) {
    // Rows 2i + p within y1-y2 and columns 2c + p within x1-x2; the lower
    // ends round up, the upper ends down.
    const int firstRow = (y1 - p + 1) / 2;
    // Without this check, y2 = 0 with p = 1 would give (0 - 1) / 2 = 0, since the division rounds
    // toward zero, and count row 0 of the odd grid.
    const int lastRow = y2 - p < 0 ? -1 : (y2 - p) / 2;
    const int firstColumn = (x1 - p + 1) / 2;
    const int lastColumn = x2 - p < 0 ? -1 : (x2 - p) / 2;
    if (firstRow > lastRow || firstColumn > lastColumn) continue;
    const std::vector<std::int32_t>& sums = sums_[static_cast<std::size_t>(p)];
    const auto at = [&](int i, int c) {
      return sums[static_cast<std::size_t>(i) * stride + static_cast<std::size_t>(c)];
    };
    // Inclusion-exclusion over the running sums: the whole block up to the last row and column,
    // less the rows above and the columns left of it, plus the corner taken off twice.
    count += at(lastRow + 1, lastColumn + 1) - at(firstRow, lastColumn + 1) - at(lastRow + 1, firstColumn) +
             at(firstRow, firstColumn);
  }
  return count;
}

}  // namespace ledgerwick
