// On Linux the protection is the file that holds the secret: only its owner can read it.
#include "platform/secret_protection.h"

namespace vesk {

QByteArray protectSecret(const QByteArray& secret) {
  return secret;
}

std::optional<QByteArray> unprotectSecret(const QByteArray& protectedBytes) {
  return protectedBytes;
}

}  // namespace vesk
