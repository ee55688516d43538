#include "core/network/multipart_file.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace vesk {
namespace {

// The head, the file and the tail one after the other. It cannot rewind, so a dropped connection does not send
// it twice.
class FileFormBody : public QIODevice {
public:
  FileFormBody(QByteArray head, const QString& path, QByteArray tail)
      : m_head(std::move(head)), m_file(path), m_tail(std::move(tail)) {}

  bool openAll() { return m_file.open(QIODevice::ReadOnly) && QIODevice::open(ReadOnly | Unbuffered); }
  qint64 size() const override { return m_head.size() + m_file.size() + m_tail.size(); }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return size() - m_sent + QIODevice::bytesAvailable(); }

protected:
  qint64 readData(char* data, qint64 limit) override {
    qint64 read = 0;
    while (read < limit && m_sent < size()) {
      const qint64 fileEnd = m_head.size() + m_file.size();
      qint64 piece = 0;
      if (m_sent < m_head.size()) {
        piece = std::min(limit - read, m_head.size() - m_sent);
        std::copy_n(m_head.constData() + m_sent, piece, data + read);
      } else if (m_sent < fileEnd) {
        piece = m_file.read(data + read, std::min(limit - read, fileEnd - m_sent));
        if (piece <= 0) return read > 0 ? read : -1;
      } else {
        piece = std::min(limit - read, size() - m_sent);
        std::copy_n(m_tail.constData() + (m_sent - fileEnd), piece, data + read);
      }
      read += piece;
      m_sent += piece;
    }
    return read;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

private:
  QByteArray m_head;
  QFile m_file;
  QByteArray m_tail;
  qint64 m_sent = 0;
};

QByteArray quoted(QString text) {
  return text.remove('"').remove('\r').remove('\n').toUtf8();
}

}  // namespace

MultipartFile multipartFile(const QString& path, const QString& field, const QString& mediaType) {
  const QByteArray boundary = "vesk-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
  const QByteArray head = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(field) +
                          "\"; filename=\"" + quoted(QFileInfo(path).fileName()) + "\"\r\nContent-Type: " +
                          mediaType.toLatin1() + "\r\n\r\n";
  const auto body = std::make_shared<FileFormBody>(head, path, "\r\n--" + boundary + "--\r\n");
  if (!body->openAll()) return {};
  return {body, "multipart/form-data; boundary=" + QString::fromLatin1(boundary), body->size()};
}

}  // namespace vesk
