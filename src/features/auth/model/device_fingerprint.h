// Turns the facts of a machine into a hash. Only hashes ever leave the client.
#pragma once

#include <QStringList>

#include "platform/machine_info.h"

namespace vesk {

// The first 32 hexadecimal digits of the SHA-256.
QString shortHash(const QString& text);

// None for a GUID that is malformed, or too uniform to tell machines apart.
std::optional<QString> normalizeWindowsMachineGuid(const QString& guid);

// The serials; without any, the machine's GUID.
QStringList collectWindowsHardwareParts(const MachineFacts& machine);

QString getHardwareFingerprint(const MachineFacts& machine);

}  // namespace vesk
