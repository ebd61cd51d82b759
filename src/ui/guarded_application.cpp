/*
 * Catches any exception thrown while Qt delivers an event, turns it into a message and ends the
 * event loop with status 1. notify wraps the normal dispatch, and fail reports only once, through
 * the sink that can be replaced. describeCurrentException rethrows the active exception, so it may
 * only be called inside a catch block.
 */
#include "ui/guarded_application.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <new>

namespace ledgerwick::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
  showFailure_ = [](const QString& message) {
    std::fprintf(stderr, "ledgerwick: %s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, QStringLiteral("Ledgerwick"), message);
  };
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    fail(describeCurrentException());
  }
  // Reached only after fail; the event then counts as not handled.
  return false;
}

void GuardedApplication::fail(const QString& what) {
  // The message box handles events, which could fail again: one message is
  // enough.
  if (failing_) return;
  failing_ = true;
  showFailure_(QStringLiteral("an unexpected failure ends the program: ") + what);
  failing_ = false;
  exit(1);
}

QString describeCurrentException() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return QStringLiteral("not enough memory");
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("an unknown exception");
  }
}

}  // namespace ledgerwick::ui
