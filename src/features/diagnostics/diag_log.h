// The ends of both logs, cleaned of account and node details, for the support staff.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk::DiagLog {

QString redact(QString text);

// Empty when both logs are.
QString collect(Container& container);

// The identifier that the service gives the log; none on any failure.
Task<std::optional<QString>> upload(Container& container, QString note);

}  // namespace vesk::DiagLog
