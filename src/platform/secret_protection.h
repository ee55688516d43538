// Protects a secret at rest, so that only this user on this machine can read it back. Any thread may call
// these.
#pragma once

#include <QByteArray>
#include <optional>

namespace vesk {

// Throws an Error when the system refuses.
QByteArray protectSecret(const QByteArray& secret);

// None when the bytes were altered, or protected by somebody else.
std::optional<QByteArray> unprotectSecret(const QByteArray& protectedBytes);

}  // namespace vesk
