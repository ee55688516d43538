#include "app/module/module.h"

#include <QApplication>

#include "app/module/process_host.h"
#include "base/post.h"
#include "ui/theme/typography.h"

namespace vesk {
namespace {

// The C interface carries no context, and a process attaches its module once.
struct {
  const VeskHost* api = nullptr;
  ModuleStart start = nullptr;
  ProcessHost* host = nullptr;
} attached;

void run() {
  // With MinGW, a thread that has run a compiled regular expression can crash as it ends: Qt frees that
  // thread's stack for them through a thread-local pointer whose storage has already gone.
  qputenv("QT_ENABLE_REGEXP_JIT", "0");

  // Qt would take options such as a plugin path from the command line, which a web link can fill.
  char name[] = "Vesk";
  char* arguments[] = {name, nullptr};
  int count = 1;
  const QApplication application(count, arguments);
  QApplication::setQuitOnLastWindowClosed(false);
  preloadFonts();

  Container container;
  const auto host = std::make_shared<ProcessHost>(*attached.api);
  container.override(hostProvider, host);
  attached.host = host.get();
  post(container, [&container] { attached.start(container); });
  QApplication::exec();
  attached.host = nullptr;
}

constexpr VeskModule kModule{
    .run = run,
    .stop = [] { QApplication::exit(); },
    .notify =
        [](VeskEvent event) {
          if (attached.host) attached.host->notify(event);
        },
};

}  // namespace

const VeskModule* attachModule(const VeskHost& host, ModuleStart start) {
  if (host.version != kVeskApiVersion) return nullptr;
  attached.api = &host;
  attached.start = start;
  return &kModule;
}

}  // namespace vesk
