// Where the service's website, landing page and downloads are now. Each has a built-in address, which signed
// documents and version answers replace.
#pragma once

#include <QStringList>

#include "base/container.h"
#include "base/json.h"
#include "base/task.h"

namespace vesk {

struct Deployment;
class Origins;
class PreferenceStore;

class WebAddresses : public Owner {
public:
  explicit WebAddresses(Container& container);

  // The "share" object of the last signed document; empty when there is none.
  Json dynamicShareConfig() const;

  QString webBase() const;
  QString webUrl(const QString& path) const;
  QString staticLandingUrl() const;

  QStringList staticDownloadMirrors() const;
  // The first of `url` and the mirrors whose host answers at all. Reports what it found.
  Task<QString> pickDownloadUrl(QString url);

  QString perAppListBase() const;
  QStringList egressProbeUrls() const;

private:
  QStringList configuredWebsiteOrigins() const;
  std::optional<QString> bestUnwalled(QStringList origins) const;

  Container& m_container;
  const Deployment& m_deployment;
  const PreferenceStore& m_store;
  const Origins& m_origins;
};

inline constexpr Provider<WebAddresses> webAddressesProvider{"webAddressesProvider"};

}  // namespace vesk
