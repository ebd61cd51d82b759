// The form shows a city through its answer: once a city is chosen, the
// fields, the spinners, the labels, the game's lists and the list itself
// are what cityAnswer gives for that city, whatever was shown before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "answer/city_answer.h"
#include "core/ledgerwick_error.h"
#include "form/trade_form.h"
#include "open/open_file.h"
#include "real_games.h"

namespace ledgerwick {
namespace {

void expectShowsAnswer(const TradeForm& form, const CityAnswer& answer) {
  const FormControls& shown = form.controls();
  EXPECT_EQ(shown.inputs, answer.shown.inputs);
  EXPECT_EQ(shown.spinnerValues, answer.shown.values);
  if (answer.results.trade) {
    EXPECT_EQ(shown.labels, answer.results.trade->labels);
    EXPECT_EQ(shown.calculationError, "");
  } else {
    EXPECT_EQ(shown.calculationError, answer.results.calculationError);
  }
  EXPECT_EQ(shown.game, answer.results.game);
  // The list keeps the city as its fields show it.
  EXPECT_EQ(form.store().shownCity(), answer.shown.city);
  EXPECT_EQ(form.store().continentSizes[static_cast<std::size_t>(answer.shown.city.continent)],
            answer.shown.continentSize);
  for (int f = 0; f < kNumericFieldCount; ++f) {
    EXPECT_EQ(answer.shown.inputs.text[f], std::to_string(answer.shown.values[f]))
        << fieldInfo(static_cast<NumericField>(f)).description;
  }
}

// Chooses every city of the list in the order given, each compared with
// the answer of the list as the file gave it.
void expectEveryCityShowsItsAnswer(const TradeStore& loaded, const std::vector<int>& order, bool savedGame) {
  TradeForm form;
  if (savedGame) {
    form.adoptSavedGame(loaded, "game.sav");
  } else {
    form.adoptCityListFile(loaded, "list.kvt");
  }
  for (const int k : order) {
    SCOPED_TRACE("city " + std::to_string(k));
    form.chooseCity(k);
    expectShowsAnswer(form, cityAnswer(loaded, k));
  }
}

std::vector<int> everyCity(const TradeStore& store, bool reversed) {
  std::vector<int> order(store.cities.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(reversed ? order.size() - 1 - k : k);
  return order;
}

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every city of the real saved games and of the odd city lists of the fuzz
// corpus, chosen first to last and last to first.
TEST(FormShowsCityAnswer, EveryCityOfTheRealGamesAndTheOddLists) {
  struct Source {
    std::filesystem::path folder;
    bool savedGame;
  };
  const Source sources[] = {{test::realGamesFolder(), true}, {LEDGERWICK_CITY_LIST_CORPUS_DIR, false}};
  int cities = 0;
  for (const Source& source : sources) {
    if (!std::filesystem::exists(source.folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(source.folder)) {
      if (entry.path().extension() == ".md") continue;
      SCOPED_TRACE(entry.path().filename().string());
      TradeStore store;
      try {
        const std::string bytes = fileBytes(entry.path());
        store = openFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                         entry.path().filename().string(),
                         {.choosePlayer = [](const SavedGame&) { return std::optional<int>(5); },
                          .asSavedGame = source.savedGame})
                    .store;
      } catch (const LedgerwickError&) {
        continue;  // a file that does not open has no city to show
      }
      expectEveryCityShowsItsAnswer(store, everyCity(store, false), source.savedGame);
      expectEveryCityShowsItsAnswer(store, everyCity(store, true), source.savedGame);
      cities += store.cityCount();
    }
  }
  EXPECT_GT(cities, 0);
}

// Lists no file gives: every number anywhere in 16 bits, cities of any
// civilization with any advances, chosen in a random order with repeats.
TEST(FormShowsCityAnswer, RandomListsWithValuesBeyondEveryField) {
  std::mt19937 random(23);
  const auto anyNumber = [&] {
    // Mostly within the fields, often just outside, sometimes anywhere.
    switch (random() % 4) {
      case 0:
        return static_cast<std::int16_t>(static_cast<int>(random() % 65536) - 32768);
      case 1:
        return static_cast<std::int16_t>(static_cast<int>(random() % 40) - 5);
      default:
        return static_cast<std::int16_t>(random() % 400);
    }
  };
  for (int list = 0; list < 40; ++list) {
    TradeStore store;
    store.mapSizePosition = static_cast<int>(random() % kMapSizeCount);
    store.mapWidth = anyNumber();
    store.mapHeight = anyNumber();
    for (auto& size : store.continentSizes) size = anyNumber();
    for (auto& civ : store.civAdvances) {
      civ.techCount = anyNumber();
      for (auto& tech : civ.techs) tech = random() % 2 == 0;
    }
    const int cityCount = 1 + static_cast<int>(random() % 12);
    for (int k = 0; k < cityCount; ++k) {
      City city{.name = "City " + std::to_string(k)};
      city.civ = static_cast<std::int16_t>(random() % kCivCount);
      city.cityNumber = anyNumber();
      city.size = anyNumber();
      city.x = anyNumber();
      city.y = anyNumber();
      city.continent = anyNumber();
      city.river = anyNumber();
      city.roads = anyNumber();
      for (auto& tiles : city.terrain) tiles = anyNumber();
      for (auto& improvement : city.improvements) improvement = random() % 2 == 0;
      store.cities.push_back(city);
    }
    store.currentCiv = static_cast<int>(random() % kCivCount);
    std::vector<int> order;
    for (int step = 0; step < 3 * cityCount; ++step) order.push_back(static_cast<int>(random() % cityCount));
    SCOPED_TRACE("list " + std::to_string(list));
    expectEveryCityShowsItsAnswer(store, order, list % 2 == 0);
  }
}

}  // namespace
}  // namespace ledgerwick
