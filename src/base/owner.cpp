#include "base/owner.h"

#include <QVariant>
#include <map>

namespace vesk {

struct Lifetime::Shared {
  void end() {
    ended = true;
    while (!cleanUps.empty()) cleanUps.extract(std::prev(cleanUps.end())).mapped()();
  }

  bool ended = false;
  Ticket lastTicket = 0;
  std::map<Ticket, std::function<void()>> cleanUps;
};

Lifetime::Lifetime(const Owner& owner) : Lifetime(owner.lifetime()) {}

Lifetime::Lifetime(const QObject* object) {
  constexpr const char* kProperty = "_q_veskOwner";
  auto owner = object->property(kProperty).value<std::shared_ptr<Owner>>();
  if (!owner) {
    owner = std::make_shared<Owner>();
    const_cast<QObject*>(object)->setProperty(kProperty, QVariant::fromValue(owner));
    QObject::connect(object, &QObject::destroyed, [owner] { owner->endLife(); });
  }
  *this = owner->lifetime();
}

bool Lifetime::ended() const {
  return m_shared && m_shared->ended;
}

Lifetime::Ticket Lifetime::onEnd(std::function<void()> cleanUp) const {
  if (!m_shared) return 0;
  if (m_shared->ended) {
    cleanUp();
    return 0;
  }
  m_shared->cleanUps.emplace(++m_shared->lastTicket, std::move(cleanUp));
  return m_shared->lastTicket;
}

void Lifetime::forget(Ticket ticket) const {
  // Extracted first: destroying a clean-up may forget others.
  if (m_shared) m_shared->cleanUps.extract(ticket);
}

Owner::Owner(Lifetime parent) : m_parent(std::move(parent)) {
  beginLife();
}

Owner::~Owner() {
  endLife();
}

void Owner::endLife() {
  // A clean-up may destroy this owner.
  const auto shared = m_lifetime.m_shared;
  shared->end();
}

void Owner::renewLife() {
  const auto previous = m_lifetime.m_shared;
  beginLife();
  previous->end();
}

void Owner::beginLife() {
  m_lifetime.m_shared = std::make_shared<Lifetime::Shared>();
  if (!m_parent.m_shared) return;
  const auto ticket = m_parent.onEnd([shared = m_lifetime.m_shared] { shared->end(); });
  m_lifetime.onEnd([parent = m_parent, ticket] { parent.forget(ticket); });
}

}  // namespace vesk
