// How the device list writes one device.
#pragma once

#include <QString>

namespace vesk {

enum class DeviceKind { android, iphone, windows, mac, linux, other };

// From the name that the device reported; the first word that it holds decides.
DeviceKind deviceKind(const QString& name);
// "just now", "12 minutes ago", "3 hours ago".
QString lastActiveText(qint64 secondsAgo);

}  // namespace vesk
