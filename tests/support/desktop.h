// A desktop on which a test starts the real executable, and sees and handles its window as a user would.
// On Linux it is an X server of the test's own; under Wine it is the one that `./dev windows` provides.
#pragma once

#include <QColor>
#include <QProcess>
#include <QRect>
#include <memory>

namespace vesk {

class Desktop {
public:
  Desktop();
  ~Desktop();

  // For the programs that are to appear on it.
  QProcessEnvironment environment() const;

  // Another program's window with this title.
  void openForeignWindow(const QString& title);

  // What a hung instance leaves behind.
  void holdInstanceLock();

  // The message that `program` shows, which is then dismissed; empty while there is none.
  QString takeMessage(QProcess& program);

  // The rest is about the client's window.
  bool windowVisible() const;
  QRect windowContent() const;
  QColor colorAt(QPoint inContent) const;
  void type(char letter);
  void pressClose();

private:
  struct Native;

  std::unique_ptr<Native> m_native;
};

}  // namespace vesk
