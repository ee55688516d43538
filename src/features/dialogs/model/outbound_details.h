// What the details dialog says about a node.
#pragma once

#include "kestrincore/model/outbound.h"

namespace vesk {

class Translations;

struct DetailRow {
  QString label;
  QString value;
  bool isLocation = false;  // Links to a map.
};

QString withoutTagSuffix(const QString& tag);

// "2 KB", "1.5 MB", "1.000 GB".
QString formatBytes(qint64 bytes);

// Without the rows that have nothing to say.
QList<DetailRow> detailRowsOf(const OutboundInfo& outbound, const Translations& texts);

}  // namespace vesk
