// The window's speed, drawn offscreen: start-up to the first shown window
// (create, show, let the first events run), also with a file named on the
// command line; one keystroke in a numeric field through to the rewritten
// result labels; one undo; and loading a full city list and a large saved
// game through to the window showing them; the Empire window, and one
// repaint of its map.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "files/city_list/city_list_file.h"
#include "sample_files.h"
#include "ui/empire/empire_map.h"
#include "ui/empire/empire_window.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/save_follower.h"

namespace {

using ledgerwick::ui::EmpireWindow;
using ledgerwick::ui::MainWindow;

void type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

// A city with enough in it that a new size moves several scores.
void enterSampleCity(MainWindow& window) {
  const std::pair<const char*, const char*> values[] = {
      {"numCitySize", "8"}, {"numHor(0)", "40"}, {"numVer(0)", "25"},  {"numTechs", "30"},
      {"numTile(0)", "2"},  {"numTile(2)", "4"}, {"numTile(10)", "5"}, {"numRiver", "2"},
  };
  for (const auto& [name, text] : values) {
    auto* edit = window.findChild<QLineEdit*>(name);
    edit->setFocus();
    edit->selectAll();
    type(edit, text);
  }
}

double applicationStartMs = 0;  // creating the QApplication, before any window

void BM_StartUp(benchmark::State& state) {
  state.counters["QApplication_ms"] = applicationStartMs;
  for (auto _ : state) {
    auto window = std::make_unique<MainWindow>();
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
// The very first window of the process also loads fonts and the style.
BENCHMARK(BM_StartUp)->Name("BM_StartUpFirstWindow")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_KeystrokeToLabels(benchmark::State& state) {
  MainWindow window;
  window.show();
  QApplication::processEvents();
  enterSampleCity(window);
  auto* size = window.findChild<QLineEdit*>("numCitySize");
  auto* final = window.findChild<QLabel*>("lblFinalSup");
  size->setFocus();
  QApplication::processEvents();
  const QString digits[] = {QStringLiteral("3"), QStringLiteral("9")};
  int turn = 0;
  for (auto _ : state) {
    size->selectAll();  // so that each key replaces the size: 3, 9, 3, ...
    QKeyEvent press(QEvent::KeyPress, Qt::Key_3 + 6 * turn, Qt::NoModifier, digits[turn]);
    QApplication::sendEvent(size, &press);
    QApplication::processEvents();
    benchmark::DoNotOptimize(final->text());
    turn ^= 1;
  }
  if (size->text() != digits[turn ^ 1]) state.SkipWithError("the keystroke did not reach the field");
}
BENCHMARK(BM_KeystrokeToLabels)->Unit(benchmark::kMicrosecond);

// Writes the sample files the loading benchmarks read into a folder of
// their own.
class SampleFiles {
 public:
  SampleFiles() {
    const std::string list = ledgerwick::writeCityListFile(ledgerwick::bench::fullCityList());
    const std::vector<std::uint8_t> game = ledgerwick::bench::largeSavedGame();
    const std::string empty = ledgerwick::writeCityListFile(ledgerwick::TradeStore{});
    written_ = write(kCityList, QByteArray(list.data(), static_cast<qsizetype>(list.size()))) &&
               write(kSavedGame,
                     QByteArray(reinterpret_cast<const char*>(game.data()), static_cast<qsizetype>(game.size()))) &&
               write(kEmptyList, QByteArray::fromStdString(empty));
  }
  bool written() const { return written_; }
  QString path(const QString& name) const { return folder_.filePath(name); }

  static inline const QString kCityList = QStringLiteral("K\u00f6ln 7.KVT");  // 256 cities
  static inline const QString kSavedGame = QStringLiteral("GAME.SAV");        // 150 x 120, 256 cities
  static inline const QString kEmptyList = QStringLiteral("empty.KVT");

 private:
  bool write(const QString& name, const QByteArray& content) {
    QSaveFile file(folder_.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
  }

  QTemporaryDir folder_;
  bool written_ = false;
};

// File > Load from the file on disk through to the window showing the
// loaded list, with the dialog answered at once.  Between two loads the
// window goes back to an empty list, so that each load fills it anew.
void loadThroughWindow(benchmark::State& state, const QString& fileName) {
  const SampleFiles files;
  if (!files.written()) {
    state.SkipWithError("cannot write the sample files");
    return;
  }
  MainWindow window;
  window.show();
  QApplication::processEvents();
  auto& commands = window.fileCommands();
  QString next;
  commands.setFileChooser([&](const ledgerwick::ui::FileRequest&) { return std::optional(next); });
  commands.setMessageSink([&](const QString&) { state.SkipWithError("the load failed"); });
  int cities = 0;
  for (auto _ : state) {
    next = files.path(fileName);
    commands.load();
    QApplication::processEvents();
    state.PauseTiming();
    cities = window.findChild<QComboBox*>("cboName")->count();
    next = files.path(SampleFiles::kEmptyList);
    commands.load();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["cities"] = cities;
}

void BM_LoadCityListFile(benchmark::State& state) { loadThroughWindow(state, SampleFiles::kCityList); }
BENCHMARK(BM_LoadCityListFile)->Unit(benchmark::kMillisecond);

void BM_ImportSavedGame(benchmark::State& state) { loadThroughWindow(state, SampleFiles::kSavedGame); }
BENCHMARK(BM_ImportSavedGame)->Unit(benchmark::kMillisecond);

// `ledgerwick FILE`: the window created, the file named on the command
// line read into it, and the window shown and drawn.
void startUpWithFile(benchmark::State& state, const QString& fileName) {
  const SampleFiles files;
  if (!files.written()) {
    state.SkipWithError("cannot write the sample files");
    return;
  }
  for (auto _ : state) {
    auto window = std::make_unique<MainWindow>();
    window->openFile(files.path(fileName));
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    if (window->form().store().cityCount() != 256) state.SkipWithError("the file was not opened");
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_StartUpWithCityList(benchmark::State& state) { startUpWithFile(state, SampleFiles::kCityList); }
BENCHMARK(BM_StartUpWithCityList)->Unit(benchmark::kMillisecond);

void BM_StartUpWithSavedGame(benchmark::State& state) { startUpWithFile(state, SampleFiles::kSavedGame); }
BENCHMARK(BM_StartUpWithSavedGame)->Unit(benchmark::kMillisecond);

// Edit > Undo of one edit of a city in a 256-city list, through to the
// window showing the field and the labels as they were; redone between
// the undos.
void BM_UndoInFullList(benchmark::State& state) {
  const SampleFiles files;
  MainWindow window;
  window.openFile(files.path(SampleFiles::kCityList));
  window.show();
  QApplication::processEvents();
  auto* size = window.findChild<QLineEdit*>("numCitySize");
  size->setFocus();
  size->selectAll();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
  QApplication::sendEvent(size, &press);
  auto* undo = window.findChild<QAction*>("mnuUndo");
  auto* redo = window.findChild<QAction*>("mnuRedo");
  const QString edited = size->text();
  for (auto _ : state) {
    undo->trigger();
    QApplication::processEvents();
    state.PauseTiming();
    if (size->text() == edited) state.SkipWithError("the undo did not reach the field");
    redo->trigger();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoInFullList)->Unit(benchmark::kMicrosecond);

// View > Empire on a 150 x 120 saved game with 256 cities, onto its
// Caravans view: the window created, every city reported, the plan made on
// its thread and waited for, every delivery ranked best first with the best
// named above, the tables filled, fitted, shown and drawn.
void BM_OpenEmpire(benchmark::State& state) {
  const SampleFiles files;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<MainWindow>();
    window->openFile(files.path(SampleFiles::kSavedGame));
    window->show();
    QApplication::processEvents();
    state.ResumeTiming();
    EmpireWindow& empire = window->showEmpire();
    empire.tabs().setCurrentIndex(1);  // Caravans
    while (!window->empireReady()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    state.PauseTiming();
    const auto* plan = empire.findChild<QTableView*>(QStringLiteral("planTable"));
    const auto* best = empire.findChild<QLabel*>(QStringLiteral("bestNow"));
    if (!plan || plan->model()->rowCount() == 0 || !best || !best->text().startsWith(QStringLiteral("Best now"))) {
      state.SkipWithError("the Caravans view shows no ranked plan");
      break;
    }
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenEmpire)->Unit(benchmark::kMillisecond);

// File > Follow Saved Games: from the last byte the game writes into a
// save of the large game to the window showing it with what changed since
// the save before.  The two saves the game alternates between are written
// in place, as the game writes them; each is two turns later than the last.
void BM_FollowedSaveShown(benchmark::State& state) {
  QTemporaryDir folder;
  MainWindow window;
  window.show();
  window.followSavedGames(folder.path());
  std::vector<std::uint8_t> game = ledgerwick::bench::largeSavedGame();
  int save = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString name = save % 2 ? QStringLiteral("GAME2.SAV") : QStringLiteral("GAME.SAV");
    game[28] = static_cast<std::uint8_t>(game[28] + 2);  // the turn
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(game.data()), static_cast<qint64>(game.size())) !=
            static_cast<qint64>(game.size())) {
      state.SkipWithError("cannot write the save");
      return;
    }
    file.close();
    ++save;
    state.ResumeTiming();
    QElapsedTimer waited;
    waited.start();
    while (QString::fromStdString(window.form().fileName()) != name) {
      if (waited.hasExpired(10000)) {
        state.SkipWithError("the save was never shown");
        return;
      }
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
  }
  state.counters["stableCheck_ms"] = ledgerwick::ui::kStableCheckMs;
}
BENCHMARK(BM_FollowedSaveShown)->Iterations(6)->UseRealTime()->Unit(benchmark::kMillisecond);

// The Caravans view of the same game, its plan made, answering a new
// question: every delivery ranked best first by the other ranking, the
// best named above the table, and the view drawn.
void BM_RankCaravans(benchmark::State& state) {
  const SampleFiles files;
  MainWindow window;
  window.openFile(files.path(SampleFiles::kSavedGame));
  window.show();
  EmpireWindow& empire = window.showEmpire();
  empire.tabs().setCurrentIndex(1);  // Caravans
  while (!window.empireReady()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QApplication::processEvents();
  auto* rank = empire.findChild<QComboBox*>(QStringLiteral("planRank"));
  const auto* plan = empire.findChild<QTableView*>(QStringLiteral("planTable"));
  if (!rank || !plan || plan->model()->rowCount() == 0) {
    state.SkipWithError("the Caravans view shows no plan");
    return;
  }
  for (auto _ : state) {
    rank->setCurrentIndex(1 - rank->currentIndex());
    QApplication::processEvents();
  }
  state.counters["deliveries"] = plan->model()->rowCount();
}
BENCHMARK(BM_RankCaravans)->Unit(benchmark::kMillisecond);

// One repaint of the Empire window's map of that game, 1100 x 640, with its
// best deliveries and legend: the whole map (Arg 0), and zoomed in by as
// many steps as the argument, where only what is in view is drawn.
void BM_DrawEmpireMap(benchmark::State& state) {
  const SampleFiles files;
  MainWindow window;
  window.openFile(files.path(SampleFiles::kSavedGame));
  window.show();
  ledgerwick::ui::EmpireWindow& empire = window.showEmpire();
  while (!window.empireReady()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  auto* map = empire.findChild<ledgerwick::ui::EmpireMap*>("empireMap");
  empire.tabs().setCurrentWidget(map);
  empire.resize(1100, 640);
  QApplication::processEvents();
  for (int step = 0; step < state.range(0); ++step) map->zoomIn();
  QImage canvas(map->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    map->render(&canvas);
    benchmark::DoNotOptimize(canvas.constBits());
  }
}
BENCHMARK(BM_DrawEmpireMap)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform warns about every window it cannot resize to its hints.
  static const QtMessageHandler defaultHandler = qInstallMessageHandler(nullptr);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints"))) defaultHandler(type, context, message);
  });
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  ledgerwick::ui::useWindowStyle();
  applicationStartMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
