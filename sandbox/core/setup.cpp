// The library's one export. One process may hold several cores, one for each listen address.
#include "sandbox/core/backstage.h"
#include "sandbox/core/served_call.h"
#include "sandbox/core/services.h"

#include <grpcpp/impl/service_type.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server_builder.h>

namespace vesk::sandbox {
namespace {

enum Mode { kShutDown = 0, kServe = 3 };

class CoreServer {
public:
  CoreServer(const QString& workingDir, const QString& address, const std::string& token)
      : m_backstage(workingDir, token),
        m_services{makeCoreService(m_backstage), makeHelloService(m_backstage),
                   makeControlService(m_backstage)} {
    int port = 0;
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    for (const auto& service : m_services) builder.RegisterService(service.get());
    m_server = builder.BuildAndStart();
    if (!m_server) throw Refusal("the gRPC server did not start");
    m_backstage.openDoor(address, port);
  }

  ~CoreServer() {
    m_backstage.closeDoor();
    m_server->Shutdown(std::chrono::system_clock::now());
  }

  Outlets& outlets() { return m_backstage.outlets; }

private:
  Backstage m_backstage;
  std::array<std::unique_ptr<grpc::Service>, 3> m_services;
  std::unique_ptr<grpc::Server> m_server;
};

// Never destroyed: by the time a process ends, the threads that a core would wait for may be gone.
auto& servers() {
  static auto* const byAddress = new std::map<std::string, std::unique_ptr<CoreServer>>;
  return *byAddress;
}

}  // namespace
}  // namespace vesk::sandbox

// Mode 3 serves on `listen`, in place of an earlier core there. Mode 0 only ends that earlier core.
extern "C" Q_DECL_EXPORT const char* setup(const char* baseDir, const char* workingDir, const char* tempDir,
                                           int mode, const char* listen, const char* secret,
                                           long long statusPort, unsigned char debug) {
  using namespace vesk::sandbox;
  static std::string failure;
  const auto arrived = ServedCall::Clock::now();
  try {
    if (mode != kServe && mode != kShutDown) throw Refusal("unsupported mode");
    servers().erase(listen);
    if (mode == kShutDown) return "";
    if (*secret == '\0') throw Refusal("the secret is empty");

    auto server = std::make_unique<CoreServer>(workingDir, listen, secret);
    const ServedCall served(server->outlets(), "setup", arrived);
    server->outlets().journal("setup", {{"baseDir", baseDir},
                                        {"workingDir", workingDir},
                                        {"tempDir", tempDir},
                                        {"mode", mode},
                                        {"listen", listen},
                                        {"statusPort", statusPort},
                                        {"debug", debug}});
    servers()[listen] = std::move(server);
    return "";
  } catch (const std::exception& error) {
    failure = error.what();
    return failure.c_str();
  }
}
