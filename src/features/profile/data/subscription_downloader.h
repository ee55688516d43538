// Fetches a subscription into a file, trying one address after another, and follows the links that it lists.
#pragma once

#include "base/worker.h"
#include "core/http_client/routed_http_client.h"
#include "features/profile/model/profile_entity.h"

namespace vesk {

struct DownloadedProfile {
  QString content;  // As it now stands in the file.
  ProfileHeaders headers;
};

// Both operations throw: a ProfileFailure where it is known what went wrong.
class SubscriptionDownloader : public Owner {
public:
  static constexpr qint64 kSizeLimit = 16 * 1024 * 1024;

  explicit SubscriptionDownloader(Container& container);

  Task<DownloadedProfile> downloadProfile(QString url, QString path, CancelToken cancelToken);

  // Writes `content` to the file, with each line that is a web link replaced by what lies behind it.
  Task<QString> expandRemoteLinesInParallel(QString content, QString path, CancelToken cancelToken);

private:
  Task<DownloadedProfile> unpack(QString url, QString path);
  Task<DownloadedProfile> fetchFirstGood(QString url, QString path, CancelToken cancelToken);
  Task<DownloadedProfile> fetch(QString url, QString path, FetchOptions options);
  Task<QString> fetchLine(QString url, QString partPath, CancelToken cancelToken);
  Task<FetchOptions> fetchOptions(CancelToken cancelToken);

  Container& m_container;
  RoutedHttpClient& m_client;
  Worker m_files;
};

inline constexpr Provider<SubscriptionDownloader> subscriptionDownloaderProvider{
    "subscriptionDownloaderProvider"};

}  // namespace vesk
