// The window's application object.  Qt does not carry exceptions through
// its event loop: one that escapes an event handler is caught here, shown,
// and ends the program with status 1 instead of an abort.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace ledgerwick::ui {

class GuardedApplication : public QApplication {
 public:
  using FailureSink = std::function<void(const QString&)>;

  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Where the message of a failure goes: by default standard error and a
  // message box.  Tests record it instead.
  void setFailureSink(FailureSink sink) { showFailure_ = std::move(sink); }

 private:
  void fail(const QString& what);

  FailureSink showFailure_;
  bool failing_ = false;
};

// What a caught exception says, for the message.
QString describeCurrentException();

}  // namespace ledgerwick::ui
