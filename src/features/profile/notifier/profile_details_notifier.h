// One profile as the editor page holds it: loaded, edited, and saved through the core's check.
#pragma once

#include "base/async_value.h"
#include "base/container.h"
#include "base/observable.h"
#include "base/worker.h"
#include "features/profile/model/json_tree.h"
#include "features/profile/model/profile_entity.h"

namespace vesk {

struct ProfileDetailsState {
  bool saving = false;
  ProfileEntity profile;  // With the user's edits in its override.
  QString configContent;  // Reduced where the configuration allows it.
  bool isDetailsChanged = false;

  bool operator==(const ProfileDetailsState&) const = default;
};

class ProfileDetailsNotifier : public Owner {
public:
  ProfileDetailsNotifier(Container& container, QString id);

  Observable<AsyncValue<ProfileDetailsState>> state() const { return m_state; }

  // Both do nothing until the profile is loaded.
  void setContent(const QString& content);
  void setUserOverride(const UserOverride& userOverride);

  // True once the core has accepted the content and it is stored. A refusal is shown in a dialog.
  Task<bool> save();

  // The loaded content as the editor opens it, once: none for a text that is no JSON, or when it was taken.
  std::optional<OpenedJson> takeOpenedContent() { return std::exchange(m_opened, std::nullopt); }

private:
  struct Content {
    QString text;
    std::optional<OpenedJson> opened;
  };

  Task<void> load(QString id);
  // Shared, as a task's result is copied out to each of its waiters.
  Task<std::shared_ptr<Content>> contentOf(QString id);
  void edit(const std::function<void(ProfileDetailsState&)>& change);

  Container& m_container;
  State<AsyncValue<ProfileDetailsState>> m_state;
  std::optional<OpenedJson> m_opened;
  Worker m_reducing;  // Thousands of nodes take tens of milliseconds to go through.
};

}  // namespace vesk
