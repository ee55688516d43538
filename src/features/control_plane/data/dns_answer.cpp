#include "features/control_plane/data/dns_answer.h"

#include "base/json.h"

namespace vesk {

QStringList txtRecords(const QByteArray& dnsAnswer) {
  constexpr int kTxtRecord = 16;
  const Json answers = field(tryParseJson(dnsAnswer).value_or(Json()), "Answer");
  if (!answers.is_array()) return {};
  QStringList records;
  for (const Json& answer : answers) {
    if (field(answer, "type") != kTxtRecord) continue;
    QString data = looseField<QString>(answer, "data").value_or(QString());
    records.append(data.removeIf([](QChar c) { return c == '"' || c.isSpace(); }));
  }
  return records;
}

}  // namespace vesk
