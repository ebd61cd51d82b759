// Where a city lies on the map, measured the way the rules need it.  The
// middle column is (W - 1) / 2 but the middle row is H / 2: the two axes are
// deliberately not treated alike.  Every helper works in checked 32-bit
// arithmetic and returns a value that must fit 16 bits.
#pragma once

#include "checked_int.h"
#include "field_values.h"

namespace ledgerwick {

Int32 sideDistance(const FieldValues& v);          // X, or W - X from the middle column on
Int32 topBottomDistance(const FieldValues& v);     // Y up to the middle row, else H - Y
Int32 middleRowDistance(const FieldValues& v);     // |H / 2 - Y|
Int32 middleColumnDistance(const FieldValues& v);  // |X - (W - 1) / 2|
Int32 eastOfMiddle(const FieldValues& v);          // X - (W - 1) / 2, at least 0
Int32 inOuterSixth(const FieldValues& v);          // 1 in the top or bottom sixth of the map
Int32 quarterRowDistance(const FieldValues& v);    // distance to the nearer quarter row

}  // namespace ledgerwick
