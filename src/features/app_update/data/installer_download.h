// Fetches a release from one mirror after another. Nothing that it brings is trusted yet, except a manifest
// whose signature it has checked. It never goes through the core, which the installer is about to replace.
#pragma once

#include "core/http_client/routed_http_client.h"
#include "features/app_update/data/installer_file.h"

namespace vesk {

class InstallerDownload {
public:
  using OnProgress = std::function<void(double fraction)>;

  InstallerDownload(RoutedHttpClient& client, QStringList candidates)
      : m_client(client), m_candidates(std::move(candidates)) {}

  // The first manifest of that version with a good signature. An empty one when no mirror has any.
  Task<Result<ReleaseArtifactManifest, UpdateProblem>> resolveFromCandidates(QString version,
                                                                             QStringList publicKeys);

  // Goes on from whatever the file already holds. Gives the size that it should now have.
  Task<Result<qint64, UpdateProblem>> downloadWithFailover(QString path, std::optional<qint64> expectedSize,
                                                           OnProgress onProgress);

  int attempts = 0;
  int resumed = 0;

private:
  enum class Next { done, sameMirror, nextMirror };

  Task<Next> attemptOn(QString url, QString path, OnProgress onProgress);
  Task<qint64> transfer(QString url, QString path, qint64 existing, OnProgress onProgress);

  RoutedHttpClient& m_client;
  QStringList m_candidates;
  std::optional<qint64> m_size;
  QString m_lastError;
};

}  // namespace vesk
