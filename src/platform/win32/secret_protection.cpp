#include "platform/secret_protection.h"

#include <windows.h>

#include <dpapi.h>

#include "base/error.h"
#include "base/text.h"

namespace vesk {
namespace {

DATA_BLOB view(const QByteArray& bytes) {
  return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData()))};
}

QByteArray take(const DATA_BLOB& blob) {
  QByteArray bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
  LocalFree(blob.pbData);
  return bytes;
}

}  // namespace

QByteArray protectSecret(const QByteArray& secret) {
  DATA_BLOB in = view(secret);
  DATA_BLOB out{};
  if (!CryptProtectData(&in, L"Vesk", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    throw Error(concat("CryptProtectData failed with error ", GetLastError()));
  }
  return take(out);
}

std::optional<QByteArray> unprotectSecret(const QByteArray& protectedBytes) {
  DATA_BLOB in = view(protectedBytes);
  DATA_BLOB out{};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    return std::nullopt;
  }
  return take(out);
}

}  // namespace vesk
