#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vesk {
namespace {

class QtClipboard : public Clipboard {
public:
  Task<QString> text() override { return readyTask(QGuiApplication::clipboard()->text()); }

  Task<void> clear() override {
    QGuiApplication::clipboard()->setText({});
    return readyTask();
  }
};

}  // namespace

constinit const Provider<Clipboard> clipboardProvider{"clipboardProvider",
                                                      implementedBy<Clipboard, QtClipboard>};

}  // namespace vesk
