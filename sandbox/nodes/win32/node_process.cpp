#include "sandbox/nodes/node_process.h"

#include <windows.h>

#include <QTemporaryFile>

namespace vesk::sandbox {

// Wine starts a Linux program but gives no handle to it. So a script stands by the node, and ends it when the
// script's own file is deleted, or after ten minutes.
std::function<void()> startNodeProcess(const QStringList& arguments) {
  auto script = std::make_shared<QTemporaryFile>("Z:/tmp/vesk-node-XXXXXX.sh");
  if (!script->open()) throw std::runtime_error("The sandbox's nodes need Wine's drive Z:");
  script->write("exec >/dev/null 2>&1\n/usr/bin/timeout 600 /usr/bin/microsocks " +
                arguments.join(' ').toUtf8() +
                " &\nwhile [ -e \"$0\" ] && kill -0 $!; do /bin/sleep 0.1; done\nkill $!\n");
  script->flush();

  std::wstring command = ("Z:\\bin\\bash " + script->fileName().mid(2)).toStdWString();
  STARTUPINFOW startUp{.cb = sizeof(STARTUPINFOW)};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\bash", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startUp, &process)) {
    throw std::runtime_error("Cannot start a Linux shell");
  }
  return [script] { script->remove(); };
}

}  // namespace vesk::sandbox
