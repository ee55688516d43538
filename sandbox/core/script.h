// The faults that a test has ordered. Safe to use from any thread.
#pragma once

#include "sandbox/core/common.h"

#include <grpcpp/support/status.h>

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <optional>

namespace vesk::sandbox {

struct Fault {
  enum class Kind {
    refuse,  // Answers with `code` as its message type, or with FAILED.
    error,   // Fails with `code` as its gRPC status.
    hang,    // Waits until the script is cleared, and is then served.
    drop,    // Cuts every connection.
  };

  std::string method;
  Kind kind = Kind::error;
  int code = 0;
  std::string message;
  int after = 0;  // So many calls pass first.
  int times = 1;
};

class Script {
public:
  void add(Fault fault);

  // Forgets the faults, and lets hanging calls go on.
  void clear();
  int clearings() const { return m_clearings; }

  // The fault for the call that is arriving.
  std::optional<Fault> take(const std::string& method);

  // A stream ends when the count of its method's endings has moved since it opened.
  struct Ending {
    int count = 0;
    grpc::Status status;
  };
  void endStreams(const std::string& method, const grpc::Status& status);
  Ending lastEnding(const std::string& method);

  std::atomic<bool> grantsWarp = false;

private:
  std::mutex m_mutex;
  std::list<Fault> m_faults;
  std::map<std::string, Ending> m_endings;
  std::atomic<int> m_clearings = 0;
};

}  // namespace vesk::sandbox
