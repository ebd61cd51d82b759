// The report for people (a table per city) and for spreadsheets (CSV).
#include <algorithm>
#include <optional>
#include <sstream>

#include "core/csv_cell.h"
#include "core/utf8_text.h"
#include "report/report_formats.h"

namespace ledgerwick {
namespace {

// Width in characters of UTF-8 text, for aligning columns.
std::size_t displayWidth(std::string_view text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each code point counts
  // once. For example, "Zürich" is 7 bytes but 6 wide.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(std::string_view text, std::size_t width) {
  std::string cell(text);
  // Text already at or over the width is left uncut, so the following columns shift right.
  cell.append(width > displayWidth(text) ? width - displayWidth(text) : 0, ' ');
  return cell;
}

std::string rightAligned(std::string_view text, std::size_t width) {
  // As in padded, text wider than the column is not cut.
  return std::string(width > displayWidth(text) ? width - displayWidth(text) : 0, ' ') + std::string(text);
}

template <std::size_t N>
std::string setNames(const std::array<int, N>& flags, const std::array<std::string_view, N>& captions) {
  std::string names;
  for (std::size_t i = 0; i < N; ++i) {
    if (!flags[i]) continue;
    if (!names.empty()) names += ", ";
    names += captions[i];
  }
  return names.empty() ? "none" : names;
}

// The game's own lists as the table and the CSV give them: the stored ones
// and the rule's, each side a list of three ("" when there is none).
struct GameListTexts {
  std::string storedSupply, storedDemand, ruleSupply, ruleDemand;
  std::string ruleFrom;  // "the saved game", "the fields (estimate)" or ""
};

// Texts stay empty when there are no stored lists or no rule; writeCityBlock tests that emptiness
// to skip rows.
GameListTexts gameListTexts(const GameAnswer& game) {
  GameListTexts texts;
  if (game.stored) {
    texts.storedSupply = gameListText(game.stored->supply);
    texts.storedDemand = gameListText(game.stored->demand);
  }
  if (const GameRuleResult* rule = game.rule()) {
    texts.ruleSupply = gameListText(rule->lists.supply);
    texts.ruleDemand = gameListText(rule->lists.demand);
    texts.ruleFrom = rule->estimate ? "the fields (estimate)" : "the saved game";
  }
  return texts;
}

// An absent number becomes an empty CSV cell.
std::string optionalNumber(const std::optional<int>& value) { return value ? std::to_string(*value) : ""; }

void writeCityBlock(std::ostream& out, const CityReport& city) {
  // The name's control characters are made visible before printing.
  out << withControlCharactersShown(city.name) << " (" << kCivNames[city.civ] << ")\n";
  out << "  City number " << city.cityNumber << ", size " << city.citySize << ", at X " << city.x << " Y " << city.y
      << ", continent " << city.continent << " of size " << city.continentSize << "\n";
  out << "  Terrain:";
  for (int t = 0; t < kTerrainCount; ++t) out << ' ' << kTerrainNames[t] << ' ' << city.terrain[t];
  out << "\n  River " << city.river << ", roads " << city.roads << "\n";
  out << "  Improvements: " << setNames(city.improvements, kImprovementCaptions) << "\n";
  out << "  Techs " << city.techs << "; advances: " << setNames(city.advances, kTechCaptions) << "\n";

  // A caption longer than 10 characters or a score longer than 8 pushes the rest of its row out of
  // line.
  constexpr std::size_t kNameWidth = 10;
  constexpr std::size_t kScoreWidth = 8;
  out << "  " << padded("", kNameWidth) << rightAligned("Supply", kScoreWidth) << rightAligned("Demand", kScoreWidth)
      << "\n";
  for (int c = 0; c < kCommodityCount; ++c) {
    out << "  " << padded(kCommodityNames[c], kNameWidth)
        << rightAligned(std::to_string(city.result.scores.supply[c]), kScoreWidth)
        << rightAligned(std::to_string(city.result.scores.demand[c]), kScoreWidth) << "\n";
  }
  const ResultGoods& goods = city.result.goods;
  constexpr std::size_t kListWidth = 30;
  // Goods lists get 30 characters; the demand column is last and is not padded.
  out << "  " << padded("", kNameWidth) << padded("Supply", kListWidth) << "Demand\n";
  for (const ResultLine& line : kResultLines) {
    out << "  " << padded(line.caption, kNameWidth) << padded(goodsText(line, goods[Side::Supply]), kListWidth)
        << goodsText(line, goods[Side::Demand]) << "\n";
  }
  const GameListTexts game = gameListTexts(city.game);
  // The "In game" row is shown only when the stored supply text is non-empty; the demand text
  // alone does not bring it.
  if (!game.storedSupply.empty()) {
    out << "  " << padded("In game", kNameWidth) << padded(game.storedSupply, kListWidth) << game.storedDemand;
    // The schedule is printed only on the "In game" row.
    if (const auto& schedule = city.game.schedule) out << "  (" << scheduleText(*schedule) << ")";
    out << "\n";
  }
  if (!game.ruleSupply.empty()) {
    out << "  " << padded("Game rule", kNameWidth) << padded(game.ruleSupply, kListWidth) << game.ruleDemand
        << "  (from " << game.ruleFrom << ")\n";
  }
}

}  // namespace

std::string formatReportTable(const ListReport& report) {
  std::ostringstream out;
  // "city" for exactly one, "cities" otherwise, including zero.
  out << "Map " << report.mapWidth << " x " << report.mapHeight << ", " << report.cities.size()
      << (report.cities.size() == 1 ? " city\n" : " cities\n");
  for (const CityReport& city : report.cities) {
    // A blank line precedes every city block, including the first.
    out << "\n";
    writeCityBlock(out, city);
  }
  return out.str();
}

std::string formatReportCsv(const ListReport& report) {
  // Column order here must match the order in which each row's cells are pushed below.
  std::vector<std::string> header = {"Name", "Civilization", "City Number",   "City Size", "X",
                                     "Y",    "Continent",    "Continent Size"};
  for (const auto name : kTerrainNames) header.emplace_back(name);
  header.insert(header.end(), {"River", "Roads"});
  for (const auto caption : kImprovementCaptions) header.emplace_back(caption);
  header.emplace_back("Techs");
  for (const auto caption : kTechCaptions) header.emplace_back(caption);
  for (int c = 0; c < kCommodityCount; ++c) header.push_back("Supply " + std::string(kCommodityNames[c]));
  for (int c = 0; c < kCommodityCount; ++c) header.push_back("Demand " + std::string(kCommodityNames[c]));
  for (const ResultLine& line : kResultLines) {
    // Each result line gives a supply column, then a demand column. Rows fill these from
    // goods.sides in array order, so that order must put supply first.
    for (const char* side : {"Supply ", "Demand "}) header.push_back(side + std::string(line.caption));
  }
  header.insert(header.end(), {"Game Supply", "Game Demand", "Turns Since Recompute", "Next Recompute In",
                               "Game Rule Supply", "Game Rule Demand", "Game Rule From"});

  std::ostringstream out;
  const auto writeRow = [&out](const std::vector<std::string>& cells) {
    // Every cell goes through csvCell, and rows end with CRLF.
    for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << csvCell(cells[i]);
    out << "\r\n";
  };
  writeRow(header);
  for (const CityReport& city : report.cities) {
    // The name goes through spreadsheetText after its control characters are made visible.
    std::vector<std::string> row = {spreadsheetText(withControlCharactersShown(city.name)),
                                    std::string(kCivNames[city.civ])};
    for (const int value : {city.cityNumber, city.citySize, city.x, city.y, city.continent, city.continentSize}) {
      row.push_back(std::to_string(value));
    }
    for (const int count : city.terrain) row.push_back(std::to_string(count));
    row.push_back(std::to_string(city.river));
    row.push_back(std::to_string(city.roads));
    for (const int flag : city.improvements) row.push_back(std::to_string(flag));
    row.push_back(std::to_string(city.techs));
    for (const int flag : city.advances) row.push_back(std::to_string(flag));
    for (const auto score : city.result.scores.supply) row.push_back(std::to_string(score));
    for (const auto score : city.result.scores.demand) row.push_back(std::to_string(score));
    for (const ResultLine& line : kResultLines) {
      for (const SideGoods& side : city.result.goods.sides) row.push_back(goodsText(line, side));
    }
    const GameListTexts game = gameListTexts(city.game);
    const auto& schedule = city.game.schedule;
    // These seven cells fill the seven last header columns, in the same order. A missing schedule
    // leaves both its cells empty.
    row.insert(row.end(), {game.storedSupply, game.storedDemand,
                           optionalNumber(schedule ? std::optional(schedule->turnsSinceRecompute) : std::nullopt),
                           optionalNumber(schedule ? std::optional(schedule->nextRecomputeIn) : std::nullopt),
                           game.ruleSupply, game.ruleDemand, game.ruleFrom});
    writeRow(row);
  }
  return out.str();
}

}  // namespace ledgerwick
