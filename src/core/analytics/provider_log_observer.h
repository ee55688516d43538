// Tells a developer what the container does. Silent unless QT_LOGGING_RULES has "vesk.providers.debug=true".
#pragma once

#include "base/container.h"

namespace vesk {

class ProviderLogObserver : public ProviderObserver {
public:
  void didAddProvider(const char* name, const QString& value) override;
  void didUpdateProvider(const char* name, const QString& previous, const QString& next) override;
  void didDisposeProvider(const char* name) override;
};

}  // namespace vesk
