// The plan's and the cities' columns are described once (empire/
// plan_columns.h, city_columns.h); here every face is held to them on a
// real saved game: the window's models, the browser edition's JSON and the
// command line's table and CSV word each delivery and each city alike.
#include <QtTest>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

#include "empire/city_columns.h"
#include "empire/plan_columns.h"
#include "empire/plan_formats.h"
#include "empire/plan_summary.h"
#include "open/open_file.h"
#include "real_games.h"
#include "ui/empire/cities_model.h"
#include "ui/empire/plan_model.h"
#include "ui/empire/delivery_ways.h"
#include "ui/empire/table_sorter.h"
#include "web/web_session.h"

using namespace ledgerwick;
using nlohmann::json;

namespace {

constexpr const char* kGame = "Lu_Auto2.SAV";

// The model's sort key as the session writes it: null where it sorts last.
json sortKeyOf(const QModelIndex& index) {
  if (index.data(ui::kSortsLastRole).toBool()) return nullptr;
  const QVariant key = index.data(ui::kSortRole);
  if (key.typeId() == QMetaType::Double) return static_cast<long long>(key.toDouble());
  return key.toString().toStdString();
}

// Each column's header in both faces: title, tip and first direction.
void compareHeadings(const QAbstractItemModel& model, const json& columns, const std::vector<int>& shown) {
  QCOMPARE(columns.size(), shown.size());
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const int section = shown[k];
    const json& column = columns[k];
    QCOMPARE(model.headerData(section, Qt::Horizontal).toString().toStdString(), column["title"].get<std::string>());
    QCOMPARE(model.headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(),
             column["tip"].get<std::string>());
    const bool descending =
        model.headerData(section, Qt::Horizontal, Qt::InitialSortOrderRole).toInt() == Qt::DescendingOrder;
    QCOMPARE(column["firstDirection"].get<int>(), descending ? -1 : 1);
  }
}

// The cells of one line of CSV, unquoted.
std::vector<std::string> csvCells(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (c == '"' && quoted && k + 1 < line.size() && line[k + 1] == '"') {
      cells.back() += c;
      ++k;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// How the CSV's cell of a column the window shows too reads beside the
// window's text: the figure or flag behind the words, or else the words.
using CsvReading = std::function<bool(const std::string& window, const std::string& csv)>;
const std::map<std::string_view, CsvReading>& csvReadings() {
  const auto flagOf = [](std::string_view yes) {
    return [yes](const std::string& window, const std::string& csv) { return csv == (window == yes ? "1" : "0"); };
  };
  static const std::map<std::string_view, CsvReading> kReadings = {
      // The names: no name of this game needs marking for a spreadsheet.
      {"from", [](const std::string& window, const std::string& csv) { return window.starts_with(csv); }},
      {"payment",  // "at least 200" beside 200
       [](const std::string& window, const std::string& csv) { return window == csv || window.ends_with(" " + csv); }},
      {"turns",
       [](const std::string& window, const std::string& csv) {
         return csv.empty() ? window == "cannot get there" : window.starts_with(csv + " turn");
       }},
      {"arrives",
       [](const std::string& window, const std::string& csv) {
         return csv == (window.empty() ? "" : window.starts_with("before") ? "1" : "0");
       }},
      {"continent", flagOf("other")},
      {"owner", flagOf("own")},
      {"estimate", [](const std::string& window, const std::string& csv) { return window.empty() == csv.empty(); }},
  };
  return kReadings;
}

}  // namespace

class TableColumnsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFaceWordsTheSameTable() {
    const auto bytes = test::readRealGame(kGame);
    if (!bytes) {
      if (test::realGamesRequired()) QFAIL(kGame);
      QSKIP("no real saved game");
    }
    const std::string text(bytes->begin(), bytes->end());
    WebSession session;
    QVERIFY(json::parse(session.open(text, kGame))["status"] == "opened");
    const OpenedFile opened = openFile(*bytes, kGame, {});
    const Empire empire = buildEmpire(opened.store, opened.world.get());

    // The plan: every home and good, the best 99 of each: unreachable ones too.
    const PlanQuestion question{.top = 99};
    const PlanQuery query = planQueryOf(question);
    const std::vector<PlanRow> rows = planRows(empire, query);
    QVERIFY(rows.size() > 100);
    ui::DeliveryWays ways;
    ways.setEmpire(&empire);
    ui::PlanModel plan(ways);
    plan.setRows(empire, rows);
    const json answer = json::parse(session.planJson(question));
    std::vector<int> everyColumn(planColumns().size());
    std::iota(everyColumn.begin(), everyColumn.end(), 0);
    compareHeadings(plan, answer["columns"], everyColumn);
    const json& deliveries = answer["deliveries"];
    QCOMPARE(deliveries.size(), rows.size());

    std::ostringstream cli;
    writeBestFirstPlanTable(cli, empire, bestNowText(empire, query), [&](const PlanRowVisitor& visit) {
      for (const PlanRow& row : rows) visit(row);
    });
    std::vector<std::string> lines;
    std::istringstream written(cli.str());
    for (std::string line; std::getline(written, line);) {
      if (line.find(" gold: ") != std::string::npos) lines.push_back(line);
    }
    QCOMPARE(lines.size(), rows.size());

    const auto cellText = [&](std::size_t row, std::string_view key) {
      return deliveries[row]["cells"][static_cast<std::size_t>(planColumnIndex(key))][0].get<std::string>();
    };
    const int turns = planColumnIndex("turns");
    bool unreachable = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (int c = 0; c < plan.columnCount(); ++c) {
        const QModelIndex index = plan.index(static_cast<int>(r), c);
        const json& cell = deliveries[r]["cells"][static_cast<std::size_t>(c)];
        QCOMPARE(index.data().toString().toStdString(), cell[0].get<std::string>());
        QCOMPARE(sortKeyOf(index), cell[1]);
        // The window's turns tip adds the way, searched over the map.
        const std::string tip = cell.size() > 2 ? cell[2].get<std::string>() : std::string();
        const std::string windowTip = index.data(Qt::ToolTipRole).toString().toStdString();
        if (c == turns) {
          QVERIFY2(windowTip.starts_with(tip.substr(0, tip.find('\n'))), windowTip.c_str());
        } else {
          QCOMPARE(windowTip, tip);
        }
      }
      // The command line's line says the payment, the turns, the arrival and the routes given up alike.
      const std::string& line = lines[r];
      QVERIFY2(line.starts_with(cellText(r, "payment") + " gold: "), line.c_str());
      QVERIFY2(line.find(cellText(r, "turns")) != std::string::npos, line.c_str());
      const std::string arrives = cellText(r, "arrives");
      if (arrives.starts_with("after")) QVERIFY2(line.find("arrives " + arrives) != std::string::npos, line.c_str());
      const std::string givesUp = cellText(r, "givesUp");
      if (!givesUp.empty()) QVERIFY2(line.find(", " + givesUp) != std::string::npos, line.c_str());
      unreachable = unreachable || cellText(r, "turns") == "cannot get there";
    }
    QVERIFY(unreachable);

    // The CSV writes the same deliveries in its own order of columns.
    std::vector<std::vector<std::string>> csv;
    std::istringstream csvLines(formatPlanCsv(empire, rows));
    for (std::string line; std::getline(csvLines, line, '\n');) {
      line.pop_back();  // its '\r'
      csv.push_back(csvCells(line));
    }
    QCOMPARE(csv.size(), rows.size() + 1);
    const std::span<const PlanColumn* const> csvColumns = planCsvColumns();
    int shared = 0;
    for (std::size_t c = 0; c < csvColumns.size(); ++c) {
      QCOMPARE(csv[0][c], std::string(csvColumns[c]->csv.header));
      const int window = planColumnIndex(csvColumns[c]->heading.key);
      if (window < 0) continue;
      ++shared;
      const auto reading = csvReadings().find(csvColumns[c]->heading.key);
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string text = deliveries[r]["cells"][static_cast<std::size_t>(window)][0].get<std::string>();
        const std::string& cell = csv[r + 1][c];
        const bool agrees = reading == csvReadings().end() ? cell == text : reading->second(text, cell);
        QVERIFY2(agrees, (std::string(csvColumns[c]->csv.header) + ": " + cell + " beside " + text).c_str());
      }
    }
    QVERIFY(shared > 10);

    // The cities: the session's in the list's order, the window's own first.
    ui::CitiesModel cities;
    cities.setEmpire(empire);
    const json table = json::parse(session.empireJson());
    std::vector<int> used;
    for (int c = 0; c < cities.columnCount(); ++c) {
      if (cities.columnUsed(c)) used.push_back(c);
    }
    compareHeadings(cities, table["columns"], used);
    QCOMPARE(table["cities"].size(), static_cast<std::size_t>(cities.rowCount()));
    for (int r = 0; r < cities.rowCount(); ++r) {
      const int position = cities.index(r, 0).data(ui::CitiesModel::kPositionRole).toInt();
      const json& cells = table["cities"][static_cast<std::size_t>(position)]["cells"];
      for (std::size_t k = 0; k < used.size(); ++k) {
        const QModelIndex index = cities.index(r, used[k]);
        QCOMPARE(index.data().toString().toStdString(), cells[k][0].get<std::string>());
        QCOMPARE(sortKeyOf(index), cells[k][1]);
      }
    }
  }
};

QTEST_MAIN(TableColumnsTest)
#include "test_table_columns.moc"
