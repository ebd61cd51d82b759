// An exception that escapes an event handler ends the program with a
// message and status 1, never an abort.
#include <QTimer>
#include <QtTest>
#include <new>
#include <stdexcept>

#include "core/ledgerwick_error.h"
#include "ui/guarded_application.h"

namespace {

// Throws what it was given from its event handler.
class Thrower : public QObject {
 public:
  // Stores the callable by move, so each data row's throwing lambda becomes this object's own
  // copy.
  explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}
  // Only a QEvent::User event calls raise_; the exception then leaves event() before
  // QObject::event runs, so it escapes into the event loop, where the application's guard has to
  // deal with it.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) raise_();
    return QObject::event(event);
  }

 private:
  std::function<void()> raise_;
};

}  // namespace

class GuardedApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a thrown value with the text the failure message must end with: a
  // LedgerwickError supplies its own text, while std::bad_alloc and a thrown int, which is not an
  // exception class, each get a fixed phrase.
  void escapedExceptionEndsTheLoopWithAMessage_data() {
    QTest::addColumn<std::function<void()>>("raise");
    QTest::addColumn<QString>("said");
    QTest::newRow("LedgerwickError") << std::function<void()>([] { throw ledgerwick::LedgerwickError("bad city"); })
                                     << "bad city";
    QTest::newRow("bad_alloc") << std::function<void()>([] { throw std::bad_alloc(); }) << "not enough memory";
    QTest::newRow("anything") << std::function<void()>([] { throw 42; }) << "an unknown exception";
  }
  void escapedExceptionEndsTheLoopWithAMessage() {
    QFETCH(std::function<void()>, raise);
    QFETCH(QString, said);
    // The cast holds only because main constructs a GuardedApplication before the tests run.
    auto* app = static_cast<ledgerwick::ui::GuardedApplication*>(QCoreApplication::instance());
    QStringList messages;
    // Each failure message goes into this list instead of being shown, so the test can count the
    // messages and read them.
    app->setFailureSink([&](const QString& message) { messages << message; });
    Thrower thrower(raise);
    // Posting only queues the event; it is delivered once exec() below starts the loop.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTimer giveUp;  // fires only when the guard fails
    giveUp.setSingleShot(true);
    // Status 2 tells a stuck loop apart from the expected guarded exit with status 1.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    giveUp.start(5000);
    QCOMPARE(QCoreApplication::exec(), 1);
    QCOMPARE(messages.size(), 1);
    // Only the part after the last ": " is pinned; on failure, qPrintable prints the whole
    // message.
    QVERIFY2(messages.front().endsWith(": " + said), qPrintable(messages.front()));
  }
};

// The application is built here rather than through QTEST_MAIN, so that
// QCoreApplication::instance() is a GuardedApplication for the cast in the test.
int main(int argc, char** argv) {
  ledgerwick::ui::GuardedApplication app(argc, argv);
  GuardedApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_guarded_application.moc"
