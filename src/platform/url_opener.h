// Hands an address to the program that the system has for it. Go through UriUtils, which checks the scheme.
#pragma once

#include <QUrl>

#include "base/container.h"
#include "base/task.h"

namespace vesk {

class UrlOpener {
public:
  virtual ~UrlOpener() = default;

  virtual bool canOpen(const QUrl& url) const = 0;
  virtual Task<bool> open(QUrl url) = 0;
};

extern const Provider<UrlOpener> urlOpenerProvider;

}  // namespace vesk
