// One HTTP request, with the road it takes and its limits, and the answer to it.
#pragma once

#include <QIODevice>
#include <QMap>
#include <QUrl>

#include "base/date_time.h"
#include "base/observable.h"

namespace vesk {

// A later header replaces an earlier one of the same name.
using HttpHeaders = QList<std::pair<QString, QString>>;

struct HttpResponse {
  int status = 0;
  QMap<QString, QString> headers;  // Names in lower case.
  QByteArray body;

  bool isSuccess() const { return status >= 200 && status < 300; }
  bool operator==(const HttpResponse&) const = default;
};

// Copies share the one flag.
class CancelToken {
public:
  void cancel() const { m_cancelled.set(true); }
  bool isCancelled() const { return m_cancelled.get(); }
  void onCancel(const Lifetime& owner, std::function<void()> callback) const {
    m_cancelled.listen(owner, std::move(callback));
  }

private:
  State<bool> m_cancelled;
};

// Takes the body of a 2xx answer piece by piece. What it throws ends the exchange.
using BodySink = std::function<void(const HttpResponse& head, const QByteArray& piece)>;

struct HttpRequest {
  QString method = "GET";
  QUrl url;
  HttpHeaders headers;
  std::optional<QByteArray> body;
  std::optional<Duration> timeout;       // For the whole exchange.
  std::optional<Duration> silenceLimit;  // For each wait within it.
  std::optional<Duration> connectLimit;  // Until the request has been sent.
  std::optional<int> proxyPort;          // An HTTP proxy on 127.0.0.1. Without one, no proxy at all.
  CancelToken cancelToken;
  BodySink sink;
  std::shared_ptr<QIODevice> bodyStream;  // In place of `body`, read as it is sent.
};

}  // namespace vesk
