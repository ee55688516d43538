// A request as the sandbox service sees it, and the answers it gives.
#pragma once

#include "base/json.h"

#include <QMap>
#include <QString>

namespace vesk::sandbox {

struct UploadedFile {
  QString name;
  QString contentType;
  QByteArray content;
};

struct Request {
  QString site;  // The name of the site that received it.
  QString method;
  QString path;  // As sent, still percent-encoded.
  QMap<QString, QString> query;
  QMap<QString, QString> headers;  // Names in lower case.
  QByteArray body;
  QMap<QString, UploadedFile> files;  // The parts of a multipart body, by field.
  QMap<QString, QString> params;      // The decoded values of the route's {placeholders}.

  // The body, refused with 422 unless it is a JSON object that was declared as JSON.
  Json json() const;
  // A text member of the body, refused with 422 when it is missing or something else.
  QString text(const char* key) const;
  QString textOr(const char* key, const QString& fallback = {}) const;
  QString bearerToken() const;
};

struct Response {
  int status = 200;
  QString contentType;
  QByteArray body;
  QMap<QString, QString> headers;
};

// Thrown by a route to answer with {"detail": ...}.
struct Refusal {
  int status;
  Json detail;
};

Response jsonResponse(const Json& body, int status = 200);
Response okResponse();
Response detailResponse(int status, const Json& detail);
Response htmlResponse(int status, const QString& heading);

}  // namespace vesk::sandbox
