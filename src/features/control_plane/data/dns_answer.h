// Reads the answer of a DNS-over-HTTPS resolver in its JSON form.
#pragma once

#include <QStringList>

namespace vesk {

// The TXT records, each joined from the quoted strings into which a long one is cut. Never throws.
QStringList txtRecords(const QByteArray& dnsAnswer);

}  // namespace vesk
