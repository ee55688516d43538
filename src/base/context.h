// What the running code inherits from whoever started it. A task keeps it across its awaits and hands it to
// the tasks that it starts; a listener, a timer or a provider starts afresh.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>

#include "base/error.h"
#include "base/owner.h"

namespace vesk {

class Watcher;

struct Context {
  struct Value {
    std::type_index type;
    std::shared_ptr<void> value;
    std::shared_ptr<const Value> outer;
  };

  static Context& current();

  Lifetime lifetime;  // Owns the tasks that name no owner of their own.
  std::shared_ptr<const Value> values;
  Watcher* watcher = nullptr;  // Notes the states that are read.
};

class ContextScope {
public:
  explicit ContextScope(Context context) : m_outer(std::exchange(Context::current(), std::move(context))) {}
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;
  ~ContextScope() { Context::current() = std::move(m_outer); }

private:
  Context m_outer;
};

// Runs `action` so that it, and every task started inside it, finds `value` with contextValue<T>().
template <class T, class Action>
auto withContextValue(std::shared_ptr<T> value, Action&& action) {
  Context context = Context::current();
  context.values =
      std::make_shared<Context::Value>(Context::Value{typeid(T), std::move(value), context.values});
  const ContextScope scope(std::move(context));
  return action();
}

template <class T>
std::shared_ptr<T> contextValue() {
  for (const auto* entry = Context::current().values.get(); entry; entry = entry->outer.get()) {
    if (entry->type == typeid(T)) return std::static_pointer_cast<T>(entry->value);
  }
  return nullptr;
}

// Runs an owner's callback in a fresh context, unless the owner has gone. What it throws is reported as
// uncaught.
template <class Callback>
void runCallback(const Lifetime& owner, Callback&& callback) {
  if (owner.ended()) return;
  const ContextScope scope({owner});
  try {
    callback();
  } catch (...) {
    reportUncaught(std::current_exception());
  }
}

// Runs its action at the end of the scope, unless the running task's owner has gone and its members with it.
template <class Action>
class [[nodiscard]] Finally {
public:
  explicit Finally(Action action) : m_action(std::move(action)) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;
  ~Finally() {
    if (!m_owner.ended()) m_action();
  }

private:
  Action m_action;
  Lifetime m_owner = Context::current().lifetime;
};

}  // namespace vesk
