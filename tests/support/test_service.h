// The sandbox service of a journey: on Linux one of its own, under Wine the program that all tests share.
#pragma once

#include <memory>

#include "core/deployment/deployment.h"

namespace vesk {

namespace sandbox {
class Service;
}

class TestService {
public:
  // Runs that many of the service's nodes, and lists no others. Under Wine all of them always run.
  explicit TestService(int nodes);

  Deployment deployment() const;
  QString mailedCode(const QString& email) const;  // The last code e-mailed there, or empty.

  sandbox::Service& operator*() const { return *m_service; }  // These two only on Linux.
  sandbox::Service* operator->() const { return m_service.get(); }

private:
  std::shared_ptr<sandbox::Service> m_service;
};

}  // namespace vesk
