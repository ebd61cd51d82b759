// The Empire window's map as a planning tool: it zooms and pans, names the
// owners on it, draws routes and deliveries the short way round a round
// map in colours no owner has, and a click on a city asks the Caravans tab
// about it.
#include <QComboBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "saved_game_builder.h"
#include "ui/empire/empire_map.h"
#include "ui/empire/empire_window.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"

using ledgerwick::EmpireCity;
using ledgerwick::ui::EmpireMap;
using ledgerwick::ui::MapLine;

namespace {

constexpr std::int8_t kSilk = 9;
constexpr int kWidth = 40;  // doubled columns

// The Greeks (player 1) hold West and East near the map's opposite edges,
// joined by a Silk route; the French (player 2) hold Far in the middle.
// East demands Silk, which West supplies.
QByteArray edgeGame(bool flat) {
  ledgerwick::test::SavedGameBuilder game;
  game.setMap(kWidth, 24);
  game.flat = flat;
  for (auto& tile : game.tiles()) {
    tile.terrain = 2;
    tile.continent = 1;
    tile.seenBy = 0x02;
  }
  game.civs[1].tribe = 5;  // Greeks
  game.civs[2].tribe = 9;  // French
  game.cities = {
      {.x = 2,
       .y = 6,
       .owner = 1,
       .size = 5,
       .name = "West",
       .storedLists = {kSilk, 1, 2, 3, 4, 5},
       .routes = {{.commodity = kSilk, .partner = 1}},
       .baseTrade = 10},
      {.x = 36,
       .y = 8,
       .owner = 1,
       .size = 4,
       .name = "East",
       .storedLists = {6, 7, 10, kSilk, 11, 12},
       .routes = {{.commodity = 6, .partner = 0}},
       .baseTrade = 8},
      {.x = 20,
       .y = 14,
       .owner = 2,
       .size = 6,
       .knownBy = 0x02,
       .sizeKnownBy = {0, 6},
       .name = "Far",
       .storedLists = {13, 12, 11, kSilk, 8, 1},
       .baseTrade = 12},
  };
  const std::vector<std::uint8_t> bytes = game.bytes();
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

}  // namespace

class EmpireMapTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ledgerwick::ui::MainWindow> window_;
  ledgerwick::ui::EmpireWindow* empire_ = nullptr;

  EmpireMap& map() const { return *empire_->findChild<EmpireMap*>("empireMap"); }
  void open(bool flat) {
    QFile file(dir_->filePath(flat ? "flat.sav" : "round.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(edgeGame(flat));
    file.close();
    window_->openFile(file.fileName());
    empire_ = &window_->showEmpire();
    QTRY_VERIFY(window_->empireReady());
    empire_->resize(900, 600);
    empire_->tabs().setCurrentWidget(&map());
    QTRY_VERIFY(map().isVisible());
  }
  // The line between two points of the map's units, wherever it was drawn.
  const MapLine* lineFrom(QPointF from, MapLine::Kind kind) const {
    for (const MapLine& line : map().lines()) {
      if (line.kind == kind && line.from == from) return &line;
    }
    return nullptr;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<ledgerwick::ui::MainWindow>();
    window_->show();
    window_->fileCommands().setMessageSink([](const QString& text) { QFAIL(qPrintable(text)); });
    open(false);
  }
  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void zoomsPansAndFits() {
    EmpireMap& view = map();
    const auto& port = view.viewport();
    const QRectF whole = port.mapRect();
    const double fitted = port.scale();
    // Fitted: the whole map in the widget (beside the legend), filling it one way.
    QVERIFY(QRectF(view.rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(whole));
    QVERIFY(qAbs(whole.right() - view.width()) < 1 || qAbs(whole.height() - view.height()) < 1);
    // Nothing zooms out past the whole map.
    QTest::keyClick(&view, Qt::Key_Minus);
    QCOMPARE(port.scale(), fitted);

    QTest::mouseClick(view.findChild<QToolButton*>("mapZoomIn"), Qt::LeftButton);
    const double once = port.scale();
    QVERIFY(once > fitted);
    QTest::keyClick(&view, Qt::Key_Plus);
    QVERIFY(port.scale() > once);
    QTest::keyClick(&view, Qt::Key_Minus);
    QCOMPARE(port.scale(), once);

    // The wheel zooms around the pointer: the map's point under it stays.
    const QPointF pointer(600, 250);
    const QPointF under = port.toMap(pointer);
    QWheelEvent wheel(pointer, view.mapToGlobal(pointer), {}, QPoint(0, 480), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    QVERIFY(port.scale() > once);
    QVERIFY(QLineF(port.toMap(pointer), under).length() < 1e-6);

    // A drag moves the map with the pointer, and is no click on a city.
    QSignalSpy chosen(&view, &EmpireMap::cityChosen);
    const QPointF before = port.mapRect().topLeft();
    sendMouse(view, QEvent::MouseButtonPress, pointer, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, pointer + QPointF(20, 15), Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, pointer + QPointF(40, 30), Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, pointer + QPointF(40, 30), Qt::NoButton);
    const QPointF moved = port.mapRect().topLeft() - before;
    QCOMPARE(moved.y(), 30.0);
    QVERIFY(qAbs(std::remainder(moved.x() - 40, port.copyWidth())) < 1e-6);  // the round map wraps
    QCOMPARE(chosen.count(), 0);
    QTest::keyClick(&view, Qt::Key_Up);
    QCOMPARE(port.mapRect().top(), before.y() + 30 + 60);

    QTest::mouseClick(view.findChild<QToolButton*>("mapFit"), Qt::LeftButton);
    QCOMPARE(port.scale(), fitted);
    QCOMPARE(port.mapRect(), whole);
  }

  void aClickOnACityAsksTheCaravansTab_data() {
    QTest::addColumn<int>("city");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::addColumn<bool>("asDestination");
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("shown");
    QTest::newRow("own city: home") << 0 << Qt::KeyboardModifiers() << false << "planFrom"
                                    << "West";
    QTest::newRow("Ctrl: destination") << 1 << Qt::KeyboardModifiers(Qt::ControlModifier) << true << "planTo"
                                       << "East";
    QTest::newRow("Shift: destination") << 0 << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << "planTo"
                                        << "West";
    QTest::newRow("foreign city: destination") << 2 << Qt::KeyboardModifiers() << true << "planTo"
                                               << "Far";
  }
  void aClickOnACityAsksTheCaravansTab() {
    QFETCH(int, city);
    QFETCH(Qt::KeyboardModifiers, held);
    QFETCH(bool, asDestination);
    QFETCH(QString, chooser);
    QFETCH(QString, shown);
    QSignalSpy chosen(&map(), &EmpireMap::cityChosen);
    QTest::mouseClick(&map(), Qt::LeftButton, held, map().placeOfCity(city).toPoint());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen[0][0].toInt(), city);
    QCOMPARE(chosen[0][1].toBool(), asDestination);
    QVERIFY(empire_->findChild<QComboBox*>(chooser)->currentText().startsWith(shown));
    QCOMPARE(empire_->tabs().currentWidget(), empire_->findChild<QComboBox*>(chooser)->parentWidget());
  }

  void theLegendNamesTheOwnersOnTheMap() {
    QStringList owners;
    for (const auto& entry : map().legend()) {
      if (entry.kind == ledgerwick::ui::LegendEntry::Kind::Owner) owners << entry.text;
    }
    QCOMPARE(owners, (QStringList{"Greeks (you)", "French"}));
  }

  void theShortWayRoundTheEdge_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("round");
    QTest::addColumn<double>("drawnTo");
    QTest::newRow("east to west edge") << 3.0 << 37.0 << true << -3.0;
    QTest::newRow("west to east edge") << 37.0 << 3.0 << true << 43.0;
    QTest::newRow("nearer inside") << 10.0 << 25.0 << true << 25.0;
    QTest::newRow("flat map") << 3.0 << 37.0 << false << 37.0;
  }
  void theShortWayRoundTheEdge() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, round);
    QFETCH(double, drawnTo);
    QCOMPARE(ledgerwick::ui::nearestCopyX(from, to, kWidth, round), drawnTo);
  }

  // West (3, 6.5) and East (37, 8.5) in the map's units: their route and
  // the Silk delivery go across the edge on the round map, across the map
  // on the flat one.
  void routesAndDeliveriesTakeTheShortWay() {
    for (const bool flat : {false, true}) {
      if (flat) open(true);
      const QPointF west(3, 6.5);
      const MapLine* route = lineFrom(west, MapLine::Kind::Route);
      QVERIFY(route);
      QCOMPARE(route->to, QPointF(flat ? 37 : -3, 8.5));
      QVERIFY(route->tip.contains("Silk from West"));

      auto* good = empire_->findChild<QComboBox*>("planGood");
      good->setCurrentIndex(good->findText("Silk"));
      const MapLine* delivery = lineFrom(west, MapLine::Kind::Plan);
      QVERIFY(delivery);
      QVERIFY(delivery->to == QPointF(flat ? 37 : -3, 8.5) || delivery->to == QPointF(21, 14.5));
      QVERIFY2(QRegularExpression("^Silk \\d+g \\d+t$").match(delivery->label).hasMatch(), qPrintable(delivery->label));
    }
  }

  void lineColoursDifferFromEveryOwner() {
    std::vector<QColor> players;
    for (int player = 0; player < 8; ++player) {
      EmpireCity city;
      city.owner = player;
      players.push_back(ledgerwick::ui::ownerColour(city));
    }
    // One owner at a time, then all at once.
    std::vector<std::vector<QColor>> maps;
    for (const QColor& player : players) maps.push_back({player});
    maps.push_back(players);
    for (const auto& owners : maps) {
      const auto colours = ledgerwick::ui::lineColoursAgainst(owners);
      QVERIFY(ledgerwick::ui::colourDistance(colours.plan, colours.route) >= 60);
      for (const QColor& owner : owners) {
        QVERIFY2(ledgerwick::ui::colourDistance(colours.plan, owner) >= 60, qPrintable(owner.name()));
        QVERIFY2(ledgerwick::ui::colourDistance(colours.route, owner) >= 60, qPrintable(owner.name()));
      }
    }
    // The map of the game: the player's white is no line's colour.
    const auto colours = map().lineColours();
    QVERIFY(ledgerwick::ui::colourDistance(colours.plan, players[1]) >= 100);
    QVERIFY(ledgerwick::ui::colourDistance(colours.route, players[1]) >= 100);
  }
};

QTEST_MAIN(EmpireMapTest)
#include "test_empire_map.moc"
