// One open update prompt: what it shows, and what its buttons do. Each choice is reported to the service.
#pragma once

#include "base/container.h"
#include "features/app_update/model/install_progress.h"
#include "features/app_update/model/update_offer.h"

namespace vesk {

class UpdatePrompt : public Owner {
public:
  UpdatePrompt(Container& container, UpdateOffer offer);

  const UpdateOffer& offer() const { return m_offer; }
  bool hasMirrorsLink() const { return !m_landingUrl.isEmpty() && m_landingUrl != m_offer.downloadUrl; }

  const InstallProgress& progress() const { return m_progress; }
  QString busyButtonLabel() const;

  Task<void> updateNow();
  void openMirrors();
  void putOff() { report("later"); }

private:
  Task<bool> fullDownload();
  void report(const char* action, const QString& error = {});

  Container& m_container;
  UpdateOffer m_offer;
  QString m_landingUrl;
  InstallProgress m_progress;
};

// Lets one prompt open at a time, and each version prompt once per run: once more when it becomes forced.
class UpdatePromptGate {
public:
  bool canAutoPromptUpdateDialog(const UpdateOffer& offer) const;

  // False when it may not open. Otherwise it counts as open until `prompt` ends.
  bool open(const UpdateOffer& offer, const Lifetime& prompt);

private:
  std::optional<Lifetime> m_prompt;
  QSet<QString> m_prompted;
  QSet<QString> m_forced;
};

inline constexpr Provider<UpdatePromptGate> updatePromptGateProvider{"updatePromptGateProvider"};

}  // namespace vesk
