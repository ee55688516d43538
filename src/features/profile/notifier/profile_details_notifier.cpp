#include "features/profile/notifier/profile_details_notifier.h"

#include "core/localization/translations.h"
#include "core/logger/logger.h"
#include "core/model/error_presenter.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/model/profile_content.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ProfileDetailsNotifier"};

}  // namespace

ProfileDetailsNotifier::ProfileDetailsNotifier(Container& container, QString id) : m_container(container) {
  load(std::move(id));
}

Task<void> ProfileDetailsNotifier::load(QString id) {
  const auto found = co_await m_container.get(profileRepositoryProvider).getById(id);
  if (!found) {
    m_state.set(AsyncValue<ProfileDetailsState>::failed(asError(found.error())));
    co_return;
  }
  if (!*found) {
    loggy.warning("profile with id: [", id, "] does not exist");
    m_state.set(AsyncValue<ProfileDetailsState>::failed(asError(ProfileFailure::notFound())));
    co_return;
  }
  const std::shared_ptr<Content> content = co_await contentOf(id);
  m_opened = std::move(content->opened);
  m_state.set(ProfileDetailsState{.profile = **found, .configContent = content->text});
}

// The whole configuration as the core builds it, else the stored file. Neither is logged: both hold
// passwords.
Task<std::shared_ptr<ProfileDetailsNotifier::Content>> ProfileDetailsNotifier::contentOf(QString id) {
  ProfileRepository& profiles = m_container.get(profileRepositoryProvider);
  QString content;
  if (const auto generated = co_await profiles.generateConfig(id)) {
    content = *generated;
  } else {
    loggy.error("Error generating config for profile " + id, asError(generated.error()));
    const auto raw = co_await profiles.getRawConfig(id);
    content = raw ? *raw : QString();
  }
  const auto reduced = co_await settled(m_reducing.run([content] {
    QString text = reduceProfileContent(content);
    std::optional<Json> parsed = tryParseJson(text.toUtf8());
    return std::make_shared<Content>(std::move(text),
                                     parsed ? std::optional(OpenedJson(std::move(*parsed))) : std::nullopt);
  }));
  if (reduced) co_return *reduced;
  loggy.error("Error parsing profile-content JSON", reduced.error());
  co_return std::make_shared<Content>(content);
}

void ProfileDetailsNotifier::edit(const std::function<void(ProfileDetailsState&)>& change) {
  if (!m_state.get().hasValue()) return;
  ProfileDetailsState next = m_state.get().value();
  change(next);
  next.isDetailsChanged = true;
  m_state.set(std::move(next));
}

void ProfileDetailsNotifier::setContent(const QString& content) {
  edit([&content](ProfileDetailsState& state) { state.configContent = content; });
}

void ProfileDetailsNotifier::setUserOverride(const UserOverride& userOverride) {
  edit([&userOverride](ProfileDetailsState& state) { state.profile.userOverride = userOverride; });
}

Task<bool> ProfileDetailsNotifier::save() {
  if (!m_state.get().hasValue() || m_state.get().value().saving) co_return false;
  const ProfileDetailsState before = m_state.get().value();
  ProfileDetailsState saving = before;
  saving.saving = true;
  m_state.set(saving);
  const auto saved =
      co_await m_container.get(profileRepositoryProvider).offlineUpdate(before.profile, before.configContent);
  if (!saved) {
    co_await m_container.get(connectionDialogsProvider)
        .showCustomAlertFromErr(
            presentError(t(), asError(saved.error()), t().pages.profiles.msg.update.failure));
  }
  // What was edited meanwhile is dropped, as the page cannot tell it from what was saved.
  m_state.set(before);
  co_return bool(saved);
}

}  // namespace vesk
