// Who a task, a listener or a timer belongs to. Each ends with its owner, so nobody asks "am I still alive".
#pragma once

#include <QObject>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

namespace vesk {

class Owner;

// A copyable view of an owner's life. Pass `this` for one: an Owner, or any QObject such as a widget.
class Lifetime {
public:
  using Ticket = std::uint64_t;

  Lifetime() = default;  // Never ends.
  Lifetime(const Owner& owner);
  Lifetime(const Owner* owner) : Lifetime(*owner) {}
  Lifetime(const QObject* object);

  bool ended() const;

  // Clean-ups run newest first; at once when the life has already ended.
  Ticket onEnd(std::function<void()> cleanUp) const;
  void forget(Ticket ticket) const;

private:
  friend class Owner;
  struct Shared;

  std::shared_ptr<Shared> m_shared;
};

// Derive from it to own your member coroutines; hold one as a member for a shorter life, such as one
// subscription that is replaced from time to time.
class Owner {
public:
  explicit Owner(Lifetime parent = {});  // Ends at the latest when `parent` does.
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner();

  Lifetime lifetime() const { return m_lifetime; }

  void endLife();
  void renewLife();  // Ends everything owned so far, and is ready to own more.

private:
  void beginLife();

  Lifetime m_parent;
  Lifetime m_lifetime;
};

}  // namespace vesk
