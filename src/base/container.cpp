#include "base/container.h"

#include <cxxabi.h>
#include <QScopeGuard>

namespace vesk {

QString typeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  QString name = QString::fromUtf8(status == 0 ? demangled.get() : type.name());
  return name.remove("vesk::");
}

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
  if (m_observer) m_observer->didAddProvider(name, made.describe(made.service.get()));
  return m_services[key] = made.service.get();
}

}  // namespace vesk
