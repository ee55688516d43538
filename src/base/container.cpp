#include "base/container.h"

#include <QScopeGuard>

namespace vesk {

Container::~Container() {
  endLife();
  for (auto index = m_entries.size(); index-- > 0;) {
    if (Owner* owner = m_entries[index].owner) owner->endLife();
  }
  while (!m_entries.empty()) {
    const Entry last = std::move(m_entries.back());
    m_entries.pop_back();
    m_services.erase(last.key);
    if (m_observer) m_observer->didDisposeProvider(last.name);
  }
}

void* Container::find(const void* key) const {
  const auto found = m_services.find(key);
  return found == m_services.end() ? nullptr : found->second;
}

void* Container::create(const void* key, const char* name, const std::function<Entry()>& make) {
  if (!m_services.emplace(key, nullptr).second) {
    throw StateError(QString(name) + (find(key) ? " is already in use" : " depends on itself"));
  }
  auto undo = qScopeGuard([&] { m_services.erase(key); });
  const ContextScope scope({this});
  Entry made = make();
  undo.dismiss();

  made.key = key;
  made.name = name;
  m_entries.push_back(made);
  if (m_observer) m_observer->didAddProvider(name);
  return m_services[key] = made.service.get();
}

}  // namespace vesk
