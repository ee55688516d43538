#include "sandbox/nodes/node_process.h"

#include <sys/prctl.h>

#include <QProcess>
#include <csignal>

namespace vesk::sandbox {

std::function<void()> startNodeProcess(const QStringList& arguments) {
  const auto process = std::make_shared<QProcess>();
  process->setStandardErrorFile(QProcess::nullDevice());
  process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process->start("microsocks", arguments);
  if (!process->waitForStarted())
    throw std::runtime_error("microsocks: " + process->errorString().toStdString());
  return [process] {
    process->kill();
    process->waitForFinished();
  };
}

}  // namespace vesk::sandbox
