// Draws the window as a user sees it after entering one city, and writes
// the picture to the file named on the command line.  With --custom the map
// size is "Custom", so that the map width and height show as well.
//
// With --empire GAME, it opens the saved game or city list GAME instead and
// draws each tab of the Empire window to OUTPUT-cities.png, -caravans.png
// and -map.png (OUTPUT without its .png) at the size the window opens at,
// the best delivery chosen in the Caravans tab, so that the map draws its way.
//
// With --follow GAME..., it follows a temporary folder and copies the saved
// games into it one after another, as the game writes its saves, and draws
// the window with its "Since the last save" panel.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QCheckBox>
#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <cstdio>

#include "ui/empire/empire_window.h"
#include "ui/follow_panel.h"
#include "ui/main_window.h"

namespace {

void typeInto(QWidget* widget, const QString& text) {
  widget->setFocus(Qt::TabFocusReason);
  // Without a window manager the window may never become active, and then
  // entering a field does not select its text.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

void pressEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(widget, &press);
}

template <typename T>
T* child(QWidget& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  if (!found) std::fprintf(stderr, "no control %s\n", qPrintable(name));
  return found;
}

int drawEmpireTabs(ledgerwick::ui::MainWindow& window, const QString& game, QString output) {
  window.openFile(game);
  ledgerwick::ui::EmpireWindow& empire = window.showEmpire();
  while (!window.empireReady()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // At the size it opens at, every delivery ranked, the best chosen.
  if (auto* plan = child<QTableView>(empire, "planTable"); plan && plan->model()->rowCount() > 0) {
    plan->setCurrentIndex(plan->model()->index(0, 0));
  }
  if (output.endsWith(QStringLiteral(".png"))) output.chop(4);
  const char* names[] = {"cities", "caravans", "map"};
  for (int tab = 0; tab < empire.tabs().count(); ++tab) {
    empire.tabs().setCurrentIndex(tab);
    QApplication::processEvents();
    const QString file = QStringLiteral("%1-%2.png").arg(output, QString::fromLatin1(names[tab]));
    if (!empire.grab().save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

// Waits until the window shows `title`, at most ten seconds.
bool waitUntilShown(ledgerwick::ui::MainWindow& window, const QString& title) {
  QElapsedTimer waited;
  waited.start();
  while (QString::fromStdString(window.form().fileName()) != title) {
    if (waited.hasExpired(10000)) return false;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

int drawFollowing(ledgerwick::ui::MainWindow& window, const QStringList& games, const QString& output) {
  QTemporaryDir folder;
  window.resize(1500, 900);
  for (qsizetype g = 0; g < games.size(); ++g) {
    const QString name = QFileInfo(games[g]).fileName();
    if (!QFile::copy(games[g], folder.filePath(name))) {
      std::fprintf(stderr, "cannot copy %s\n", qPrintable(games[g]));
      return 1;
    }
    if (g == 0) window.followSavedGames(folder.path());
    if (!waitUntilShown(window, name)) {
      std::fprintf(stderr, "%s was never shown\n", qPrintable(name));
      return 1;
    }
  }
  QApplication::processEvents();
  if (!window.grab().save(output)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ledgerwick::ui::useWindowStyle();
  const QStringList args = QApplication::arguments();
  if (args.size() < 2) {
    std::fputs("usage: ledgerwick-screenshot OUTPUT.png [--custom | --empire GAME | --follow GAME...]\n", stderr);
    return 2;
  }
  ledgerwick::ui::MainWindow window;
  window.show();
  QApplication::processEvents();
  if (const auto at = args.indexOf(QStringLiteral("--empire")); at > 0 && at + 1 < args.size()) {
    return drawEmpireTabs(window, args[at + 1], args[1]);
  }
  if (const auto at = args.indexOf(QStringLiteral("--follow")); at > 0 && at + 1 < args.size()) {
    return drawFollowing(window, args.mid(at + 1), args[1]);
  }

  typeInto(child<QComboBox>(window, "cboName"), "Rome");
  pressEnter(child<QComboBox>(window, "cboName"));
  const std::pair<const char*, const char*> values[] = {
      {"numCity", "3"},    {"numCitySize", "8"}, {"numHor(0)", "40"}, {"numVer(0)", "25"},    {"numTechs", "30"},
      {"numTile(0)", "2"}, {"numTile(1)", "3"},  {"numTile(2)", "4"}, {"numTile(4)", "2"},    {"numTile(10)", "5"},
      {"numRoads", "6"},   {"numRiver", "2"},    {"numCont", "1"},    {"numContSize", "120"},
  };
  for (const auto& [name, text] : values) typeInto(child<QLineEdit>(window, name), text);
  for (const char* box : {"chkTech(3)", "chkTech(6)", "chkTech(10)", "chkImp(0)", "chkImp(5)"}) {
    child<QCheckBox>(window, box)->click();
  }
  if (args.contains(QStringLiteral("--custom"))) {
    auto* sizes = child<QComboBox>(window, "cboMapSize");
    sizes->setCurrentIndex(3);
    emit sizes->activated(3);
  }
  child<QLineEdit>(window, "numCity")->setFocus();
  QApplication::processEvents();
  if (!window.grab().save(args[1])) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
