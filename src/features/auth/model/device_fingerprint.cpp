/*
 * Builds a repeatable hash of a machine from its version, processor count, hardware parts and host
 * name. The order of the parts and the bar between them go into the hash, so changing either gives
 * machines new fingerprints.
 */
#include "features/auth/model/device_fingerprint.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

namespace vesk {
namespace {

QStringList filledLines(const QString& output) {
  QStringList lines;
  for (const QString& line : output.split('\n')) lines.append(line.trimmed());
  lines.removeAll(QString());
  return lines;
}

}  // namespace

QString shortHash(const QString& text) {
  return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
}

std::optional<QString> normalizeWindowsMachineGuid(const QString& guid) {
  static const QRegularExpression form("^[0-9a-f-]{16,64}$");
  QString text = guid.trimmed().toLower();
  if (text.startsWith('{') && text.endsWith('}')) text = text.sliced(1).chopped(1).trimmed();
  const QString digits = QString(text).remove('-');
  // The pattern alone would accept sixteen dashes, so the digits are counted without them. Fewer
  // than four different digits, as in a GUID of zeros, is too uniform.
  const bool varied = QSet<QChar>(digits.begin(), digits.end()).size() >= 4;
  return form.match(text).hasMatch() && digits.size() >= 16 && varied ? std::optional(text) : std::nullopt;
}

QStringList collectWindowsHardwareParts(const MachineFacts& machine) {
  QStringList parts;
  const auto addLastLine = [&](const QString& output, qsizetype leastLines) {
    if (const QStringList lines = filledLines(output); lines.size() >= leastLines) parts.append(lines.last());
  };
  addLastLine(machine.baseboardSerials, 1);
  addLastLine(machine.processorIds, 1);
  // A single line of disk output adds nothing, whereas one line is enough for the board and the
  // processor.
  addLastLine(machine.diskSerials, 2);

  const auto guid = normalizeWindowsMachineGuid(machine.machineGuid);
  // The GUID stands in only when no serial was found, and the prefix keeps it distinct from a
  // serial.
  if (parts.isEmpty() && guid) parts.append("mguid:" + *guid);
  return parts;
}

QString getHardwareFingerprint(const MachineFacts& machine) {
  QStringList parts{machine.osVersion, QString::number(machine.processors)};
  parts << collectWindowsHardwareParts(machine) << machine.hostName;
  return shortHash(parts.join('|'));
}

}  // namespace vesk
