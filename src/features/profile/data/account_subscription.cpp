/*
 * Fetches the address of the account's subscription and decides whether a profile belongs to the
 * service. A successful fetch stores the host of the address, and isServiceSubscription() later
 * compares profiles with it.
 */
#include "features/profile/data/account_subscription.h"

#include "core/preferences/preference_store.h"
#include "features/auth/data/auth_service.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/subscription_hosts.h"

namespace vesk {
namespace {

// Kept, so that a sign-out without a network still knows the account's subscriptions from other providers'.
constexpr const char* kHostKey = "vesk_account_subscription_host";

}  // namespace

Task<std::optional<QString>> AccountSubscription::getSubscription(Duration timeout) {
  AuthService& auth = m_container.get(authServiceProvider);
  Clock& clock = m_container.get(clockProvider);
  // Taken before the request, to notice a change of account while it runs.
  const int account = auth.session().accountGeneration().get();
  QString reason;
  try {
    const ApiResponse response = (co_await auth.withReauth([&] {
                                   // The limit sits inside the callback, so a repeated request
                                   // gets the full time again.
                                   return clock.withTimeout(auth.get("/api/user/subscription"), timeout);
                                 })).response;
    // The answer is the previous account's.
    if (account != auth.session().accountGeneration().get()) {
      // With someone signed in, the fetch starts over for that account; otherwise the result is
      // none, and nothing is reported.
      co_return auth.session().isLoggedIn() ? co_await getSubscription(timeout) : std::nullopt;
    }
    if (hasStatus(response, 200)) {
      const Json body = jsonBody(response);
      // Caught below and reported as "unexpected".
      if (!body.is_object()) throw FormatError("The subscription answer is no JSON object");
      const QString url = optionalField<QString>(body, "subscription_url").value_or("");
      // An empty address leaves the last known host in place.
      if (!url.isEmpty()) m_container.get(sharedPreferencesProvider).setString(kHostKey, QUrl(url).host());
      co_return url;
    }
    // A 503 becomes "http_503"; no response at all becomes "network".
    reason = response ? concat("http_", response->status) : "network";
  } catch (const TimeoutError&) {
    reason = "timeout";
  } catch (const std::exception&) {
    reason = "unexpected";
  }
  m_container.get(clientEventsProvider).reportSubFetchFailure(reason);
  co_return std::nullopt;
}

bool AccountSubscription::isServiceSubscription(const ProfileEntity& profile) const {
  // Without a subscription UUID in its address, a profile is not the service's, even on a matching
  // host.
  if (!profile.isRemote() || !subUuidOf(profile.url)) return false;
  return m_container.get(subscriptionHostsProvider).subscriptionPolicy().owns(profile.url) ||
         m_container.get(sharedPreferencesProvider).getString(kHostKey) == QUrl(profile.url).host();
}

}  // namespace vesk
