// What a crash reporter may send: no error of normal operation, and nothing about who the user is.
#pragma once

#include <QMap>
#include <optional>

#include "base/error.h"

namespace vesk {

struct CrashReport {
  struct User {
    QString username;
    QString email;
    QString ipAddress;

    bool operator==(const User&) const = default;
  };

  ErrorPtr error;
  QString message;
  QMap<QString, QString> tags;
  User user;
};

bool canSendEvent(const ErrorPtr& error);

// None when the report is to be dropped.
std::optional<CrashReport> crashReportBeforeSend(CrashReport report);

}  // namespace vesk
