// The two reminders to bind an e-mail address. BindReminders decides when they are due.
#pragma once

#include "features/auth/notifier/bind_reminders.h"
#include "ui/view/view.h"

namespace vesk {

Task<void> maybeShowBindEmailNag(Container& container);

// Takes no space while it is not due, or not `visible`.
View bindEmailHomeBanner(Container& container, Observable<bool> visible);

}  // namespace vesk
