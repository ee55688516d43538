#include "base/random_hex.h"

#include <QList>
#include <QRandomGenerator>

namespace vesk {

QString randomHex(qsizetype bytes) {
  QList<quint32> words((bytes + 3) / 4);
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.constData()), bytes).toHex());
}

}  // namespace vesk
