// The state of the invitation page, and the loading and custom-code work that changes it.
#pragma once

#include "base/container.h"
#include "base/observable.h"
#include "base/task.h"
#include "features/rewards/model/invite_rules.h"

namespace vesk {

struct InviteScreen {
  explicit InviteScreen(Container& container);

  QString displayedCode() const;
  bool exclusive() const;  // A custom code of its own is shown in place of the service's.
  QString inviteLink() const;
  QString customLink() const;
  QString shareText() const;

  // The last known information at once, then the service's; nothing is cleared when a request fails.
  Task<void> load(bool showSpinner);
  Task<void> submitCustomCode();

  Container& container;
  QString fallbackDomain;
  State<InviteInfo> info;
  State<bool> loading{true};
  State<bool> eligible{false};
  State<qint64> remaining{5};
  State<QString> customCode;
  State<QString> input;
  State<bool> submitting{false};
  State<QString> error;
  State<int> scenario{0};
  State<bool> withLink{false};
};

}  // namespace vesk
