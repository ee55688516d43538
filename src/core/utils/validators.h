// Checks of what a user typed or pasted.
#pragma once

#include <QString>

namespace vesk {

// 1 to 65535 in decimal, with no leading zero, sign or white space.
bool isPort(const QString& text);

// An http, https or ftp address whose host is an IPv4 address or a dotted name. Takes linear time.
bool isUrl(const QString& text);

}  // namespace vesk
