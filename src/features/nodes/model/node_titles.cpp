/*
 * Makes the display names of nodes and regions. When the language is Chinese the names stay as
 * they are worded, otherwise the Chinese words that are known are swapped for English ones and the
 * remaining characters are copied. The language is read on each call, so a title that was kept
 * does not change with it.
 */
#include "features/nodes/model/node_titles.h"

#include <QLocale>
#include <QRegularExpression>

#include "core/localization/auth_i18n.h"
#include "core/utils/node_country.h"
#include "features/proxy/model/manual_node_pick.h"

namespace vesk {
namespace {

const QHash<QString, QString> kEnglishWords{
    {"东京", "Tokyo"},          {"大阪", "Osaka"},       {"首尔", "Seoul"},
    {"台北", "Taipei"},         {"曼谷", "Bangkok"},     {"雅加达", "Jakarta"},
    {"吉隆坡", "Kuala Lumpur"}, {"孟买", "Mumbai"},      {"伦敦", "London"},
    {"米兰", "Milan"},          {"巴黎", "Paris"},       {"法兰克福", "Frankfurt"},
    {"洛杉矶", "Los Angeles"},  {"圣何塞", "San Jose"},  {"西雅图", "Seattle"},
    {"纽约", "New York"},       {"悉尼", "Sydney"},      {"伊斯坦布尔", "Istanbul"},
    {"多伦多", "Toronto"},      {"莫斯科", "Moscow"},    {"其他", "Other"},
    {"免费", "Free"},           {"保底", "Backup"},      {"共享", "Shared"},
    {"体验", "Trial"},          {"尊享", "Premium"},     {"臻选", "Select"},
    {"家宽", "Residential"},    {"住宅", "Residential"}, {"专属", "Dedicated"},
    {"专线", "Private Line"},   {"中转", "Relay"},       {"直连", "Direct"},
    {"高速", "High-speed"},     {"节点", "Node"},        {"线路", "Line"},
    {"备用", "Spare"},          {"电信", "Telecom"},     {"联通", "Unicom"},
    {"移动", "Mobile"},         {"流媒体", "Streaming"},
};
// Length of the longest key above. inEnglish tries no longer piece, so a longer key needs a higher
// value here or it is never found.
constexpr qsizetype kLongestWord = 5;

bool readsChinese() {
  return AuthI18n::langNotifier().get() == "zh";
}

QString englishCountry(const QString& cc) {
  const QLocale::Territory territory = QLocale::codeToTerritory(cc);
  // A code that Qt does not know is shown in capitals: "xx" becomes "XX".
  return territory == QLocale::AnyTerritory ? cc.toUpper() : QLocale::territoryToString(territory);
}

QString englishWord(const QString& word) {
  // Country labels come before the table. An empty result means that the word is unknown, which
  // inEnglish relies on.
  const QString cc = countryCodeOfLabel(word);
  return cc.isEmpty() ? kEnglishWords.value(word) : englishCountry(cc);
}

QString inEnglish(const QString& title) {
  QString result;
  for (qsizetype at = 0; at < title.size();) {
    qsizetype length = title[at].script() == QChar::Script_Han ? kLongestWord : 1;
    while (length > 1 && englishWord(title.mid(at, length)).isEmpty()) --length;
    // The spaces keep neighbouring words apart, and simplified() removes the surplus.
    result += length > 1 ? ' ' + englishWord(title.mid(at, length)) + ' ' : title.mid(at, 1);
    at += length;
  }
  return result.simplified();
}

}  // namespace

QString localizeNodeTitle(const QString& title, bool keepUnchanged) {
  // Everything from the first '|' on is the suffix: "东京 01|A" gives "东京 01".
  const QString name = title.section('|', 0, 0).trimmed();
  return keepUnchanged ? name : inEnglish(name);
}

QString withoutFlag(const QString& name) {
  // The lookahead demands some text after the flag, so a name that is nothing but a flag is kept
  // and does not become empty.
  static const QRegularExpression flag(R"(^\s*[\x{1F1E6}-\x{1F1FF}]{2}\s*(?=\S))");
  return QString(name).remove(flag);
}

QString nodeTitle(const PlatformNode& node) {
  const QString name = withoutFlag(node.name);
  if (node.inCatalogue) return localizeNodeTitle(name, readsChinese());
  return readsChinese() ? name : inEnglish(name);  // Its suffix may be all that tells it from another.
}

QString regionTitle(const QString& cc) {
  if (cc == kAllRegions) return serviceText("nsAllRegions");
  if (cc.isEmpty()) return serviceText("nsOtherRegions");
  const QString label = readsChinese() ? countryLabelOf(cc) : QString();
  // The label is empty in any language but Chinese, and for a country that has none.
  return label.isEmpty() ? englishCountry(cc) : label;
}

}  // namespace vesk
