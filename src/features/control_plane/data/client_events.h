// Tells the service what happens on this machine. Reporting returns at once and never fails; an event that
// finds no origin is queued, and sent after the next one that gets through.
#pragma once

#include "base/container.h"
#include "base/single_flight.h"
#include "features/control_plane/model/api_response.h"
#include "features/control_plane/model/client_event.h"

namespace vesk {

class AuthService;
class PreferenceStore;

class ClientEvents : public Owner {
public:
  explicit ClientEvents(Container& container);

  void reportClientEvent(const ClientEvent& event);

  // For a detail that lists the sender's fields in a place of their own; see senderFields().
  Json sender(std::initializer_list<const char*> keys) const { return senderFields(m_sender, keys); }

  // The ready-made reports. An empty `err` is left out.
  void reportApiFail(const QString& op, const QString& stage, const QString& err, Duration throttle);
  void reportUpdateCheckFail(const QString& stage, const QString& err, const QString& app);
  void reportSubFetchFailure(const QString& reason);

private:
  Task<void> deliver(Json body);
  Task<ApiResponse> send(QByteArray body, Duration timeout, bool& reauthTried);
  QStringList telemetryQueue() const;
  void enqueueTelemetry(const QString& entry);
  Task<void> flushTelemetryQueue();

  bool passesThrottle(const QString& name, Duration window);
  void reportFailure(const QString& event, Json detail, const QString& err, const QString& app);
  QString appVersion() const { return m_sender.version + '+' + m_sender.build; }

  Container& m_container;
  PreferenceStore& m_store;
  AuthService& m_auth;
  EventSender m_sender;
  SingleFlight<void> m_flush{this};
};

inline constexpr Provider<ClientEvents> clientEventsProvider{"clientEventsProvider"};

}  // namespace vesk
