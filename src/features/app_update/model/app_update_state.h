// What a check for a new version has found.
#pragma once

#include "base/date_time.h"
#include "core/model/environment.h"
#include "core/model/failure.h"

namespace vesk {

struct RemoteVersionEntity {
  bool operator==(const RemoteVersionEntity&) const = default;

  QString version;
  QString buildNumber;
  QString releaseTag;
  bool preRelease = false;
  QString url;
  DateTime publishedAt;
  Environment flavor = Environment::prod;
};

class AppUpdateFailure : public Failure {
public:
  static AppUpdateFailure unexpected(ErrorPtr error = nullptr);

  PresentedError present(const Translations& t) const override;
  // Only the messages count, not the exceptions behind them: two errors caught apart but with the
  // same text are equal, and so are the states that hold them.
  bool operator==(const AppUpdateFailure& other) const { return message() == other.message(); }

private:
  using Failure::Failure;
};

// The kind decides which optional is filled: a version for available and ignored, a failure for
// error, and neither for the rest. Code that builds a state has to keep to this, as the type does
// not enforce it.
struct AppUpdateState {
  enum class Kind { initial, disabled, checking, available, notAvailable, ignored, error };

  bool operator==(const AppUpdateState&) const = default;

  Kind kind = Kind::initial;
  std::optional<RemoteVersionEntity> versionInfo;  // When available or ignored.
  std::optional<AppUpdateFailure> error;
};

}  // namespace vesk
