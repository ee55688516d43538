// What the fuzz programs share: the fuzzer's bytes in the forms in which the client receives them.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace vesk {

inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

// Outside text arrives as UTF-8, whatever its bytes.
inline QString fuzzText(const uint8_t* data, size_t size) {
  return QString::fromUtf8(fuzzBytes(data, size));
}

}  // namespace vesk
