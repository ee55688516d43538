#include "features/profile/notifier/add_profile_notifier.h"

#include "base/base64.h"
#include "base/clock.h"
#include "core/localization/translations.h"
#include "core/logger/logger.h"
#include "core/model/error_presenter.h"
#include "core/notification/in_app_notification_controller.h"
#include "core/utils/link_parser.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/profile/data/profile_repository.h"

namespace vesk {
namespace {

using Phase = AddProfileState::Phase;

constexpr Logger loggy{"AddProfileNotifier"};
constexpr Duration kLinger = 60s;

}  // namespace

Task<void> AddProfileNotifier::addClipboard(QString text) {
  if (isLoading()) co_return;
  m_state.set({Phase::loading});
  ProfileRepository& profiles = m_container.get(profileRepositoryProvider);
  const std::optional<ProfileLink> link = LinkParser::parse(text);
  if (!link) {
    loggy.debug("adding profile, content");
    co_await finish(co_await profiles.addLocal(safeDecodeBase64(text)));
    co_return;
  }
  // Neither the address nor the content is logged: both carry the user's credentials.
  loggy.debug("adding profile from a link");
  std::optional<UserOverride> userOverride;
  if (!link->name.isEmpty()) userOverride = UserOverride{.name = link->name};
  if (m_cancelToken) m_cancelToken->cancel();
  const CancelToken token;
  m_cancelToken = token;
  co_await finish(
      co_await profiles.upsertRemote(link->url, {.userOverride = userOverride, .cancelToken = token}));
}

Task<void> AddProfileNotifier::addManual(QString url, std::optional<UserOverride> userOverride) {
  if (isLoading()) co_return;
  m_state.set({Phase::loading});
  co_await finish(
      co_await m_container.get(profileRepositoryProvider).upsertRemote(url, {.userOverride = userOverride}),
      "successfully added profile, mark as active? [true]");
}

void AddProfileNotifier::reset() {
  loggy.debug("disposing");
  if (m_cancelToken) m_cancelToken->cancel();
  m_cancelToken.reset();
  m_state.set({Phase::idle});
}

void AddProfileNotifier::watchedBy(const Lifetime& sheet) {
  ++m_watchers;
  m_unwatched.renewLife();
  sheet.onEnd([this, alive = lifetime()] {
    if (alive.ended() || --m_watchers > 0) return;
    m_container.get(clockProvider).schedule(m_unwatched, kLinger, [this] { reset(); });
  });
}

Task<void> AddProfileNotifier::finish(ProfileResult<> result, const char* success) {
  if (result) {
    loggy.info(success);
    m_state.set({Phase::done});
    m_container.get(inAppNotificationControllerProvider)
        .showSuccessToast(t().pages.profiles.msg.save.success);
    co_return;
  }
  loggy.warning("failed to add profile", asError(result.error()));
  m_state.set({Phase::failed, result.error()});
  if (result.error().kind() == ProfileFailure::Kind::cancelByUser) co_return;
  co_await m_container.get(connectionDialogsProvider)
      .showCustomAlertFromErr(presentError(t(), asError(result.error()), t().pages.profiles.msg.add.failure));
}

}  // namespace vesk
