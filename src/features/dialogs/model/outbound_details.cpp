#include "features/dialogs/model/outbound_details.h"

#include <QDateTime>
#include <QLocale>

#include "core/localization/translations.h"

namespace vesk {
namespace {

QString mark(bool value) {
  return value ? "✅" : "❌";
}

QString realText(double value) {
  const QString digits = QString::number(value, 'f', QLocale::FloatingPointShortest);
  return digits.contains('.') ? digits : digits + ".0";
}

QString localTimeText(const std::optional<DateTime>& time) {
  if (!time) return {};
  return QDateTime::fromMSecsSinceEpoch(inMilliseconds(time->sinceEpoch())).toString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace

QString withoutTagSuffix(const QString& tag) {
  return tag.section(u'§', 0, 0);
}

QString formatBytes(qint64 bytes) {
  constexpr std::array kUnits{" B", " KB", " MB", " GB", " TB"};
  constexpr std::array kDecimals{0, 0, 1, 3, 3};
  auto amount = double(std::max<qint64>(bytes, 0));
  std::size_t unit = 0;
  for (; amount >= 1024 && unit + 1 < kUnits.size(); ++unit) amount /= 1024;
  return QString::number(amount, 'f', kDecimals.at(unit)) + kUnits.at(unit);
}

QList<DetailRow> detailRowsOf(const OutboundInfo& outbound, const Translations& texts) {
  const auto& labels = texts.dialogs.proxyInfo;
  const IpInfo& egress = outbound.ipinfo;
  QList<DetailRow> rows{
      {labels.fullTag, withoutTagSuffix(outbound.tag)},
      {labels.type, outbound.type},
      {labels.testTime, localTimeText(outbound.urlTestTime)},
      {labels.testDelay, QString::number(outbound.urlTestDelay) + " ms"},
      {labels.ip, egress.ip},
      {labels.countryCode, egress.countryCode},
      {labels.region, egress.region},
      {labels.city, egress.city},
      {labels.asn, QString::number(egress.asn)},
      {labels.organization, egress.org},
      {labels.location, realText(egress.latitude) + ", " + realText(egress.longitude), true},
      {labels.postalCode, egress.postalCode},
      {labels.upload, formatBytes(outbound.upload)},
      {labels.download, formatBytes(outbound.download)},
      {labels.isSelected, mark(outbound.isSelected)},
      {labels.isGroup, mark(outbound.isGroup)},
      {labels.isSecure, mark(outbound.isSecure)},
      {labels.port, QString::number(outbound.port)},
      {labels.host, outbound.host}};
  rows.removeIf([](const DetailRow& row) {
    return row.value.isEmpty() || row.value == "0" || row.value == "0.0, 0.0";
  });
  return rows;
}

}  // namespace vesk
