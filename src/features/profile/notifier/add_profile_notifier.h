// Adds one profile at a time, from a text or a subscription address, and tells the user how it went. It
// outlives the sheet that starts it, so that an add finishes and is reported after the sheet has closed.
#pragma once

#include "base/container.h"
#include "core/network/http_message.h"
#include "features/profile/model/profile_entity.h"
#include "features/profile/model/profile_failure.h"

namespace vesk {

struct AddProfileState {
  enum class Phase { idle, loading, done, failed };

  Phase phase = Phase::idle;
  std::optional<ProfileFailure> failure;
};

class AddProfileNotifier : public Owner {
public:
  explicit AddProfileNotifier(Container& container) : m_container(container) {}

  Observable<AddProfileState> state() const { return m_state; }
  bool isLoading() const { return m_state.get().phase == AddProfileState::Phase::loading; }

  // Each does nothing while an add runs. A link becomes a subscription; any other text a local profile.
  Task<void> addClipboard(QString text);
  Task<void> addManual(QString url, std::optional<UserOverride> userOverride);

  // Back to idle at once. Only the download of a link stops; other adds go on and are still reported.
  void reset();

  // A sheet that shows the adds, while it lives. A minute after the last has gone, the notifier starts afresh
  // as reset() does, so that the download of a link that nobody waits for stops.
  void watchedBy(const Lifetime& sheet);

private:
  Task<void> finish(ProfileResult<> result, const char* success = "successfully added profile");

  Container& m_container;
  State<AddProfileState> m_state;
  std::optional<CancelToken> m_cancelToken;  // Of the latest link.
  int m_watchers = 0;
  Owner m_unwatched{lifetime()};  // The minute after the last sheet.
};

inline constexpr Provider<AddProfileNotifier> addProfileNotifierProvider{"addProfileNotifierProvider"};

}  // namespace vesk
