// Runs the sandbox service until the process is ended: vesk-sandbox-service DEPLOYMENT_FILE CONTROL_FILE
// It points the deployment file at itself, and then writes the address of its control site to the other.
#include "base/files.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"

#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>

namespace {

using namespace vesk;
using namespace vesk::sandbox;

void print(const QString& line) {
  std::printf("[service] %s\n", qUtf8Printable(line));
  std::fflush(stdout);
}

void writeDeployment(const Service& service, const QString& path) {
  Json deployment = QFile::exists(path) ? parseJson(readFile(path)) : Json::object();
  deployment.update(service.deployment());
  replaceFile(path, encodeJson(deployment, 2));
}

QString demoPairingCode(Service& service) {
  const auto state = service.state();
  return state->issuePairingCode(*state->accounts.withEmail(kDemoEmail));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: vesk-sandbox-service DEPLOYMENT_FILE CONTROL_FILE\n", stderr);
    return 2;
  }
  // Blocked before any thread starts, so that only sigwait receives them.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endSignals, number);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

  const QCoreApplication application(argc, argv);
  Service service;
  service.state()->announce = print;
  try {
    service.state()->fleet.start(Fleet::kAll);
    writeDeployment(service, QString::fromLocal8Bit(argv[1]));
    replaceFile(QString::fromLocal8Bit(argv[2]), service.url(kControl).toUtf8());
  } catch (const std::exception& error) {
    print(error.what());
    return 1;
  }
  print(QString("Serving at %1, controlled at %2")
            .arg(service.url(kBuiltInOrigins.first()), service.url(kControl)));
  print(QString("Demo account: %1, password %2, pairing code %3")
            .arg(kDemoEmail, kDemoPassword, demoPairingCode(service)));

  int received = 0;
  sigwait(&endSignals, &received);
  return 0;
}
