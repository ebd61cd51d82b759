// Doubles from decimal text and back, as the calculation and the batch
// calculator read and quote them.
#include <gtest/gtest.h>

#include "core/float_text.h"
#include "float_text_cases.h"

namespace ledgerwick {
namespace {

TEST(FloatText, DecimalsReadAsTheNearestDouble) { expectDecimalCases(doubleFromDecimal); }

TEST(FloatText, FixedTextIsTheShortestThatReadsBack) { expectFixedCases(fixedText); }

TEST(FloatText, EveryDoubleReadsBackFromItsText) { expectRoundTrips(doubleFromDecimal, fixedText); }

}  // namespace
}  // namespace ledgerwick
