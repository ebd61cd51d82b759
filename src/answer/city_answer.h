// A city's answer: what the window shows once a city of the list is chosen
// (the fields as they hold it, the program's scores and lists, and the
// game's own answer), as a pure function of the list.  The form shows a
// city through it; the report, the empire and the browser edition ask it
// directly, one city at a time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "answer/game_answer.h"
#include "calc/calculate_trade.h"
#include "calc/city_inputs.h"
#include "store/city.h"
#include "store/trade_store.h"

namespace ledgerwick {

// A city of the list as the fields show it once it is chosen.  Each value
// is brought within its field's range, and the list keeps it so afterwards.
struct ShownCity {
  City city;                                     // the city with every value within range
  std::int16_t continentSize = 0;                // the size of its continent, within range
  CityInputs inputs;                             // every field's text, the ticks and the civilization
  std::array<int, kNumericFieldCount> values{};  // the number each field shows

  int value(NumericField field) const { return values[static_cast<std::size_t>(index(field))]; }
};

// What a calculation of a city's fields gives.
struct CityResults {
  std::optional<TradeResult> trade;  // nothing when the calculation failed
  std::string calculationError;      // why it failed
  GameAnswer game;
};

struct CityAnswer {
  ShownCity shown;
  CityResults results;
};

// The value a field shows for a number the list holds: within 0 and the
// field's maximum.
int shownFieldValue(NumericField field, int stored);

// The city at `position` (0 to the list's size - 1) as the fields show it.
// Its civilization shows its advances; a civilization outside the list
// leaves the one shown before (the store's current civilization).
ShownCity cityAsShown(const TradeStore& store, int position);

// The results of the fields, for the city of the list they show.
CityResults cityResults(const City& city, const CityInputs& fields);

// Both: everything the window shows once the city at `position` is chosen.
CityAnswer cityAnswer(const TradeStore& store, int position);

}  // namespace ledgerwick
