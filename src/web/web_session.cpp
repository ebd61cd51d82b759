#include "web/web_session.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "core/ledgerwick_error.h"
#include "empire/city_columns.h"
#include "empire/plan_columns.h"
#include "empire/plan_formats.h"
#include "empire/plan_rows.h"
#include "empire/plan_summary.h"
#include "open/open_file.h"
#include "gamerule/game_rule.h"
#include "answer/game_lines.h"
#include "report/city_report_json.h"
#include "report/report_formats.h"

namespace ledgerwick {
namespace {

using nlohmann::json;

// Thrown between reading the game and interpreting it when the game does
// not say which player is human and the page has not answered yet; it
// carries the question, taken from the record.
struct PlayerQuestion {
  std::vector<int> players;  // those of the mask, in bit order
};

json listNames(const GameList& entries) {
  json names = json::array();
  for (const ListedGood entry : entries) names.push_back(gameListEntryText(entry));
  return names;
}

json listsJson(const GameLists& lists) {
  return {{"supply", listNames(lists.supply)}, {"demand", listNames(lists.demand)}};
}

template <typename T>
json optionalJson(const std::optional<T>& value) {
  return value ? json(*value) : json(nullptr);
}

json ruleJson(const GameAnswer& game) {
  const GameRuleResult* rule = game.rule();
  if (!rule) return nullptr;
  json lists = listsJson(rule->lists);
  lists["estimate"] = rule->estimate;
  return lists;
}

std::string_view nameIn(std::span<const std::string_view> names, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                                      : std::string_view();
}

// Names and messages are UTF-8 already; a stray byte must not cost the
// answer, so it becomes U+FFFD.
std::string text(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// A column as the page draws its header.
json headingJson(const ColumnHeading& heading) {
  return {{"key", heading.key},         {"title", heading.title},
          {"tip", headingTip(heading)}, {"firstDirection", descendingFirst(heading) ? -1 : 1},
          {"numeric", heading.numeric}, {"card", heading.card}};
}

// A cell as [text, sort key] (the key null where it sorts last), then its
// tip where it has one, then 1 where it rests on an estimate.  Written by
// hand: a plan has thousands of rows of them.
void appendCell(std::string& out, const TableCell& cell) {
  const std::string textJson = text(json(cell.text));
  out.append("[").append(textJson).append(",");
  if (const double* number = std::get_if<double>(&cell.sortKey)) {
    out.append(std::to_string(static_cast<long long>(*number)));
  } else if (const std::string* key = std::get_if<std::string>(&cell.sortKey)) {
    out.append(*key == cell.text ? textJson : text(json(*key)));
  } else {
    out.append("null");
  }
  if (!cell.tip.empty() || cell.estimate) out.append(",").append(text(json(cell.tip)));
  if (cell.estimate) out.append(",1");
  out.append("]");
}

}  // namespace

std::string webErrorJson(std::string_view message) { return text({{"status", "error"}, {"message", message}}); }

namespace {

// The answer to an open, or its error: a failed open keeps the file before.
template <typename Open>
std::string answered(Open open) {
  try {
    return open();
  } catch (const LedgerwickError& e) {
    return webErrorJson(e.what());
  } catch (const std::bad_alloc&) {
    return webErrorJson("the file is too large to open here");
  }
}

}  // namespace

std::string WebSession::open(std::string_view bytes, std::string_view fileName) {
  waiting_.reset();  // a new file drops the question of the one before
  return answered([&] {
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return opened(readFileContent(data, std::string(fileName), {}), std::nullopt);
  });
}

std::string WebSession::choosePlayer(int humanPlayer) {
  if (!waiting_) return webErrorJson("no saved game waits for the colour of its player");
  return answered([&] {
    std::string answer = opened(*waiting_, humanPlayer);
    waiting_.reset();
    return answer;
  });
}

std::string WebSession::opened(FileContent content, std::optional<int> humanPlayer) {
  // What the answer is interpreted from: the record, not the bytes.
  FileContent asked{content.title, content.game, {}};
  OpenedFile opened;
  try {
    opened = openFileContent(std::move(content), {.choosePlayer = [&](const SavedGame& game) -> std::optional<int> {
                               if (!humanPlayer) throw PlayerQuestion{playersOfMask(game.playerMask)};
                               return humanPlayer;
                             }});
  } catch (const PlayerQuestion& question) {
    waiting_ = std::make_unique<const FileContent>(std::move(asked));
    json players = json::array();
    for (const int player : question.players) {
      players.push_back({{"player", player}, {"colour", kPlayerColourNames[static_cast<std::size_t>(player)]}});
    }
    return text({{"status", "choosePlayer"}, {"players", players}});
  }
  auto document = std::make_unique<Document>();
  document->savedGame = opened.savedGame();
  document->fileName = opened.title;
  document->report = reportStore(opened.store);
  // A saved game is planned as a saved game or not at all.
  document->planProblem = opened.planProblem;
  if (document->planProblem.empty()) document->empire = buildEmpire(opened.store, document->report, opened.world.get());
  document_ = std::move(document);
  const int player = document_->planProblem.empty() ? document_->empire.player : opened.store.humanPlayer;
  return text({{"status", "opened"},
               {"savedGame", document_->savedGame},
               {"fileName", document_->fileName},
               {"cities", document_->report.cities.size()},
               {"player", player},
               {"planProblem", document_->planProblem.empty() ? json(nullptr) : json(document_->planProblem)}});
}

const WebSession::Document& WebSession::document() const {
  if (!document_) throw LedgerwickError("no file is open");
  return *document_;
}

const Empire& WebSession::empire() const {
  const Document& open = document();
  if (!open.planProblem.empty()) throw LedgerwickError(open.planProblem);
  return open.empire;
}

std::string WebSession::reportJson() const { return formatReportJson(document().report); }

std::string WebSession::empireJson() const {
  const Empire& empire = this->empire();
  json columns = json::array();
  std::vector<const CityColumn*> used;
  for (const CityColumn& column : cityColumns()) {
    if (!cityColumnUsed(column, empire.savedGame)) continue;
    used.push_back(&column);
    columns.push_back(headingJson(column.heading));
  }
  json cities = json::array();
  for (const EmpireCity& city : empire.cities) {
    std::string cells = "[";
    for (const CityColumn* column : used) {
      if (cells.size() > 1) cells += ",";
      appendCell(cells, column->cell(empire, city));
    }
    const CityReport& report = document().report.cities[static_cast<std::size_t>(city.position)];
    cities.push_back({{"cityNumber", city.cityNumber},
                      {"position", city.position},
                      {"name", city.name},
                      {"label", city.label},
                      {"civ", city.civ},
                      {"civName", nameIn(kCivNames, city.civ)},
                      {"owner", optionalJson(city.owner)},
                      {"own", city.own},
                      {"seen", city.seen},
                      {"size", city.size},
                      {"continent", city.continent},
                      {"x", city.x},
                      {"y", city.y},
                      {"baseTrade", optionalJson(city.baseTrade)},
                      {"finalSupply", goodsListText(city.finalSupply)},
                      {"finalDemand", goodsListText(city.finalDemand)},
                      {"stored", city.stored ? listsJson(*city.stored) : json(nullptr)},
                      {"rule", ruleJson(report.game)},
                      {"nextRecomputeIn", optionalJson(city.nextRecomputeIn)},
                      {"listsFrom", kListsFromNames[static_cast<std::size_t>(city.listsFrom)]},
                      {"cells", json::parse(cells + "]")}});  // the plan's one writing of a cell
  }
  const std::string_view playerName =
      empire.savedGame ? nameIn(kPlayerColourNames, empire.player) : nameIn(kCivNames, empire.player);
  return text({{"savedGame", empire.savedGame},
               {"player", empire.player},
               {"playerName", playerName},
               {"goods", kCommodityNames},
               {"columns", columns},
               {"cities", cities}});
}

std::string WebSession::cityJson(int position) const {
  const Document& open = document();
  if (position < 0 || static_cast<std::size_t>(position) >= open.report.cities.size()) {
    throw LedgerwickError("there is no city " + std::to_string(position) + " in the list");
  }
  const CityReport& city = open.report.cities[static_cast<std::size_t>(position)];
  json answer = cityReportJson(city);
  answer["civName"] = nameIn(kCivNames, city.civ);
  json lines = json::array();
  for (const GameLine& line : gameLines(city.game)) {
    lines.push_back({{"name", line.name}, {"text", line.text}, {"tip", line.tip}});
  }
  answer["inTheGame"] = lines;
  return text(answer);
}

PlanQuery planQueryOf(const PlanQuestion& question) {
  const auto asked = [](int part) { return part >= 0 ? std::optional(part) : std::nullopt; };
  return {.from = asked(question.from),
          .to = asked(question.to),
          .good = question.good >= 0 ? std::optional(static_cast<Commodity>(question.good)) : std::nullopt,
          .top = question.top > 0 ? question.top : PlanQuery{}.top,
          .rank = question.rank == 1 ? PlanRanking::PerTurn : PlanRanking::Payment};
}

std::string WebSession::planJson(const PlanQuestion& question) const {
  const Empire& empire = this->empire();
  const PlanQuery query = planQueryOf(question);
  // Best first, as the plan ranks them: what a player does first is on top.
  const std::vector<PlanRow> rows = planRows(empire, query);
  // The cities and the map as the command line writes them, with the labels
  // added (the cities in the empire's order); the deliveries, many, are
  // written as text.
  json answer = planFrameJson(empire);
  json& cities = answer["cities"];
  for (std::size_t k = 0; k < empire.cities.size(); ++k) {
    cities[k]["label"] = empire.cities[k].label;
    cities[k]["seen"] = empire.cities[k].seen;
  }
  answer["bestNow"] = bestNowText(empire, query);
  json columns = json::array();
  for (const PlanColumn& column : planColumns()) columns.push_back(headingJson(column.heading));
  answer["columns"] = columns;
  std::string written = text(answer);
  written.pop_back();  // its closing brace: the deliveries follow
  written += ",\"deliveries\":[";
  // Each city's label as JSON text, once: a plan names the same cities over and over.
  std::vector<std::string> labels(empire.world.cities.size());
  const auto labelOf = [&](std::optional<int> number) -> const std::string& {
    static const std::string kNull = "null";
    if (!number || *number < 0 || static_cast<std::size_t>(*number) >= labels.size()) return kNull;
    std::string& label = labels[static_cast<std::size_t>(*number)];
    if (label.empty()) label = text(json(empire.label(*number)));
    return label;
  };
  written.reserve(written.size() + rows.size() * 1400);
  bool first = true;
  int rank = 0;
  for (const PlanRow& row : rows) {
    ++rank;
    // The delivery's own object, the labels of its cities put first.
    written.append(first ? "{\"fromLabel\":" : ",{\"fromLabel\":").append(labelOf(row.from));
    written.append(",\"toLabel\":").append(labelOf(row.to));
    written.append(",\"replacesLabel\":").append(labelOf(row.replaces));
    written.append(",\"homeReplacesLabel\":").append(labelOf(row.homeReplaces)).append(",\"cells\":[");
    for (const PlanColumn& column : planColumns()) {
      if (written.back() != '[') written.append(",");
      appendCell(written, column.cell(empire, row, rank));
    }
    written.append("],");
    written.append(deliveryJsonText(row), 1);
    first = false;
  }
  return written + "]}";
}

std::string WebSession::mapJson() const {
  const Empire& empire = this->empire();
  const PlanWorld& world = empire.world;
  const int columns = world.game.doubledWidth / 2;
  json terrain = json::array();
  if (columns > 0 &&
      world.tiles.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(world.game.height)) {
    // Only what the planning player has seen: the map must not give away the rest.
    const unsigned seenBit = 1u << std::clamp(empire.player, 0, 7);
    for (int row = 0; row < world.game.height; ++row) {
      std::string tiles(static_cast<std::size_t>(columns), ' ');
      for (int column = 0; column < columns; ++column) {
        const PlanTile& tile = world.tiles[static_cast<std::size_t>(row * columns + column)];
        if (tile.seenBy & seenBit) tiles[static_cast<std::size_t>(column)] = (tile.bits & PlanTile::kLand) ? '#' : '~';
      }
      terrain.push_back(std::move(tiles));
    }
  }
  json cities = json::array();
  for (const EmpireCity& city : empire.cities) {
    cities.push_back({{"cityNumber", city.cityNumber},
                      {"label", city.label},
                      {"x", city.x},
                      {"y", city.y},
                      {"owner", optionalJson(city.owner)},
                      {"civ", city.civ},
                      {"own", city.own},
                      {"seen", city.seen}});
  }
  return text({{"width", world.game.doubledWidth},
               {"height", world.game.height},
               {"flat", world.game.flat},
               {"terrain", terrain},
               {"cities", cities}});
}

}  // namespace ledgerwick
