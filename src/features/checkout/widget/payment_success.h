// What follows a confirmed payment: the success sheet, and for an account without e-mail a prompt to bind
// one.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "base/task.h"

namespace vesk {

Task<void> showPaymentSuccessSheet(Container& container, Json plan, std::optional<Json> userInfo);
Task<void> showBindEmailPrompt(Container& container);

}  // namespace vesk
