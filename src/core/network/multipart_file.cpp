#include "core/network/multipart_file.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace vesk {
namespace {

// The head, the file and the tail one after the other. It cannot rewind, so a dropped connection does not
// send it twice.
class FileFormBody : public QIODevice {
public:
  FileFormBody(QByteArray head, const QString& path, QByteArray tail)
      : m_head(std::move(head)), m_file(path), m_tail(std::move(tail)) {}

  bool openAll() { return m_file.open(QIODevice::ReadOnly) && QIODevice::open(ReadOnly | Unbuffered); }
  qint64 size() const override { return m_head.size() + m_file.size() + m_tail.size(); }
  bool reset() override { return false; }

protected:
  qint64 readData(char* data, qint64 limit) override {
    const qint64 at = pos();
    const qint64 fileEnd = m_head.size() + m_file.size();
    if (at < m_head.size()) return copied(m_head, at, data, limit);
    if (at >= fileEnd) return copied(m_tail, at - fileEnd, data, limit);
    if (m_file.pos() != at - m_head.size() && !m_file.seek(at - m_head.size())) return -1;
    return m_file.read(data, std::min(limit, fileEnd - at));
  }
  qint64 writeData(const char*, qint64) override { return -1; }

private:
  static qint64 copied(const QByteArray& bytes, qint64 from, char* data, qint64 limit) {
    const qint64 count = std::max<qint64>(0, std::min(limit, bytes.size() - from));
    std::copy_n(bytes.constData() + from, count, data);
    return count;
  }

  QByteArray m_head;
  QFile m_file;
  QByteArray m_tail;
};

QByteArray quoted(QString text) {
  return text.remove('"').remove('\r').remove('\n').toUtf8();
}

}  // namespace

MultipartFile multipartFile(const QString& path, const QString& field, const QString& mediaType) {
  const QByteArray boundary = "vesk-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
  const QByteArray head = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(field) +
                          "\"; filename=\"" + quoted(QFileInfo(path).fileName()) +
                          "\"\r\nContent-Type: " + mediaType.toLatin1() + "\r\n\r\n";
  const auto body = std::make_shared<FileFormBody>(head, path, "\r\n--" + boundary + "--\r\n");
  if (!body->openAll()) return {};
  return {body, "multipart/form-data; boundary=" + QString::fromLatin1(boundary), body->size()};
}

}  // namespace vesk
