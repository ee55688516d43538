// A multipart form of one file, read from disk while it is sent.
#pragma once

#include <QIODevice>
#include <memory>

namespace vesk {

struct MultipartFile {
  std::shared_ptr<QIODevice> body;  // Null when the file cannot be opened.
  QString contentType;              // "multipart/form-data; boundary=..."
  qint64 size = 0;
};

MultipartFile multipartFile(const QString& path, const QString& field, const QString& mediaType);

}  // namespace vesk
