#include "core/analytics/provider_log_observer.h"

#include <QLoggingCategory>

namespace vesk {
namespace {

Q_LOGGING_CATEGORY(providers, "vesk.providers", QtWarningMsg)

}  // namespace

void ProviderLogObserver::didAddProvider(const char* name, const QString& value) {
  qCDebug(providers, "didAddProvider : %s : %s", name, qUtf8Printable(value));
}

void ProviderLogObserver::didUpdateProvider(const char* name, const QString& previous, const QString& next) {
  qCDebug(providers, "didUpdateProvider : %s : %s -> %s", name, qUtf8Printable(previous),
          qUtf8Printable(next));
}

void ProviderLogObserver::didDisposeProvider(const char* name) {
  qCDebug(providers, "didDisposeProvider : %s", name);
}

}  // namespace vesk
