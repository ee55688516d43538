// Texts that follow the language: TR(common.ok), TR(common.interval.day(days)), live("dmCleared", {{"n",
// 3}}).
#pragma once

#include "base/observable.h"
#include "core/localization/auth_i18n.h"
#include "core/localization/translations.h"

#define TR(...) [=] { return ::vesk::t().__VA_ARGS__; }

namespace vesk {

using Text = Observable<QString>;

inline Observable<bool> isFilled(const Text& content) {
  return [content] { return !content.get().isEmpty(); };
}

// A service text.
inline Text live(const QString& key, const TextVars& vars = {}) {
  return [key, vars] { return serviceText(key, vars); };
}

}  // namespace vesk
