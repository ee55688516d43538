// What stands behind the core's gRPC services: its thread, its engine, its token and the test's script.
#pragma once

#include "sandbox/core/engine.h"
#include "sandbox/core/script.h"

#include <grpcpp/server_context.h>

#include <QThread>
#include <future>

namespace vesk::sandbox {

class Backstage {
public:
  // How often a waiting call looks whether it was cancelled.
  static constexpr std::chrono::milliseconds kPatience{50};

  Backstage(const QString& workingDir, std::string token);
  ~Backstage();

  // Clients reach the gRPC server through a relay of ours, so that a test can cut their connections for real.
  // Throws Refusal when the address cannot be had.
  void openDoor(const QString& address, int serverPort);
  void closeDoor();

  bool hasToken(const grpc::ServerContext& call) const;

  // Checks the token, writes the journal and applies the script. Gives the fault that ends the call, if any.
  std::optional<Fault> admit(grpc::ServerContext& call, const std::string& method, Json request);

  // Runs `work` on the core's thread, and gives its result or throws its error.
  template <class Work>
  auto withEngine(Work work) {
    std::packaged_task<decltype(work(*m_engine))()> task([&] { return work(*m_engine); });
    QMetaObject::invokeMethod(m_onThread, [&task] { task(); }, Qt::BlockingQueuedConnection);
    return task.get_future().get();
  }

  // An object of the core's thread that lasts as long as the core.
  QObject* owner() const { return m_onThread; }

  Outlets outlets;
  Script script;

private:
  const std::string m_token;
  QThread m_thread;
  QObject* m_onThread = new QObject;
  std::optional<Engine> m_engine;
  std::optional<Listener> m_door;
};

}  // namespace vesk::sandbox
