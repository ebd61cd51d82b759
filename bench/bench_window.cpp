// The window's speed, drawn offscreen: start-up to the first shown window
// (create, show, let the first events run), one keystroke in a numeric
// field through to the rewritten result labels, and loading a full city
// list and a large saved game through to the window showing them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>

#include "files/city_list/city_list_file.h"
#include "sample_files.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"

namespace {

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
      {"numCitySize", "8"}, {"numHor(0)", "40"}, {"numVer(0)", "25"}, {"numTechs", "30"},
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

// File > Load from the file on disk through to the window showing the
// loaded list, with the dialog answered at once.  Between two loads the
// window goes back to an empty list, so that each load fills it anew.
void loadThroughWindow(benchmark::State& state, const QByteArray& bytes, const QString& fileName,
                       int filterIndex) {
  QTemporaryDir folder;
  const auto writeFile = [&](const QString& name, const QByteArray& content) {
    QSaveFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
  };
  const std::string empty = ledgerwick::writeCityListFile(ledgerwick::emptyTradeStore());
  if (!writeFile(fileName, bytes) || !writeFile("empty.KVT", QByteArray::fromStdString(empty))) {
    state.SkipWithError("cannot write the sample files");
    return;
  }
  MainWindow window;
  window.show();
  QApplication::processEvents();
  auto& files = window.fileCommands();
  ledgerwick::ui::FileChoice next;
  files.setFileChooser([&](const ledgerwick::ui::FileRequest&) { return std::optional(next); });
  files.setMessageSink([&](const QString&) { state.SkipWithError("the load failed"); });
  int cities = 0;
  for (auto _ : state) {
    next = {folder.filePath(fileName), filterIndex};
    files.load();
    QApplication::processEvents();
    state.PauseTiming();
    cities = window.findChild<QComboBox*>("cboName")->count();
    next = {folder.filePath("empty.KVT"), 0};
    files.load();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["cities"] = cities;
}

void BM_LoadCityListFile(benchmark::State& state) {
  const std::string list = ledgerwick::writeCityListFile(ledgerwick::bench::fullCityList());
  loadThroughWindow(state, QByteArray(list.data(), static_cast<qsizetype>(list.size())),
                    QStringLiteral("K\u00f6ln 7.KVT"), 0);
}
BENCHMARK(BM_LoadCityListFile)->Unit(benchmark::kMillisecond);

void BM_ImportSavedGame(benchmark::State& state) {
  const std::vector<std::uint8_t> game = ledgerwick::bench::largeSavedGame();
  loadThroughWindow(state, QByteArray(reinterpret_cast<const char*>(game.data()), static_cast<qsizetype>(game.size())),
                    QStringLiteral("GAME.SAV"), 1);
}
BENCHMARK(BM_ImportSavedGame)->Unit(benchmark::kMillisecond);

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
