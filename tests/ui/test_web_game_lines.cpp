// The browser edition shows the "In the game" lines as text
// (answer/game_lines.h); here the window's labels are held to that text for
// the same answers, so that the two show the same: every city of the real
// saved games, and cities of a list with and without an estimate.
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <map>

#include "files/city_list/city_list_file.h"
#include "answer/game_lines.h"
#include "real_games.h"
#include "report/city_report.h"
#include "report_file.h"
#include "ui/game_answer_block.h"

using namespace ledgerwick;

namespace {

const char* const kLineNames[] = {"lblGameStoredSup", "lblGameStoredDem", "lblGameSchedule", "lblGameNextSup",
                                  "lblGameNextDem",   "lblGameEstSup",    "lblGameEstDem",   "lblGameNote"};

std::vector<GameAnswer> answersOfAList() {
  TradeStore store;
  store.mapWidth = 80;
  store.mapHeight = 50;
  for (const int size : {8, 200}) {  // 200: more than the game holds, so no estimate
    City city{.name = "City " + std::to_string(size)};
    city.size = static_cast<std::int16_t>(size);
    city.terrain = {2, 3, 4, 2, 1, 1, 0, 0, 1, 2, 5};
    store.cities.push_back(city);
  }
  std::vector<GameAnswer> answers;
  for (const CityReport& city :
       reportFile(writeCityListFile(store), "list.kvt", OpenAs::CityList, std::nullopt).cities) {
    answers.push_back(city.game);
  }
  return answers;
}

// Every city of every real saved game there is; the absent ones are added
// to `absent`.
std::vector<GameAnswer> answersOfTheSavedGames(QStringList& absent) {
  std::vector<const char*> files;
  for (const test::RealGame& game : test::kRealGames) files.push_back(game.file);
  files.insert(files.end(), std::begin(test::kLaterSaves), std::end(test::kLaterSaves));
  std::vector<GameAnswer> answers;
  for (const char* file : files) {
    const auto game = test::readRealGame(file);
    if (!game) {
      absent.push_back(QString::fromLatin1(file));
      continue;
    }
    const std::string bytes(game->begin(), game->end());
    for (const CityReport& city : reportFile(bytes, "", OpenAs::SavedGame, std::nullopt).cities) {
      answers.push_back(city.game);
    }
  }
  return answers;
}

}  // namespace

class WebGameLinesTest : public QObject {
  Q_OBJECT

 private:
  // The window's lines for the answer: name to text, the shown ones only.
  static std::map<std::string, std::string> windowLines(const GameAnswer& answer) {
    QWidget parent;
    ui::GameAnswerBlockWidgets block(&parent);
    QVBoxLayout column(&parent);
    block.addTo(column);
    block.show(answer);
    std::map<std::string, std::string> shown;
    for (const char* name : kLineNames) {
      const auto* label = parent.findChild<QLabel*>(QString::fromLatin1(name));
      if (label && !label->isHidden()) shown[name] = label->text().toStdString();
    }
    return shown;
  }

  static std::map<std::string, std::string> webLines(const GameAnswer& answer) {
    std::map<std::string, std::string> lines;
    for (const GameLine& line : gameLines(answer)) lines[std::string(line.name)] = line.text;
    return lines;
  }

 private slots:
  void theWebShowsTheWindowsLines() {
    std::vector<GameAnswer> answers = answersOfAList();
    QStringList absent;
    const std::vector<GameAnswer> games = answersOfTheSavedGames(absent);
    answers.insert(answers.end(), games.begin(), games.end());
    for (std::size_t k = 0; k < answers.size(); ++k) {
      QCOMPARE(webLines(answers[k]), windowLines(answers[k]));
    }
    if (!absent.empty()) {
      const QString message =
          QStringLiteral("no saved game %1 in %2: their cities were not compared")
              .arg(absent.join(QStringLiteral(", ")), QString::fromStdString(test::realGamesFolder().string()));
      if (test::realGamesRequired()) QFAIL(qPrintable(message));
      QSKIP(qPrintable(message));
    }
  }
};

QTEST_MAIN(WebGameLinesTest)
#include "test_web_game_lines.moc"
