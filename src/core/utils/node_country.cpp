#include "core/utils/node_country.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace vesk {
namespace {

const QHash<QString, QString> kCountryNameByCc{
    {"jp", "日本"},     {"sg", "新加坡"}, {"hk", "香港"},   {"tw", "台湾"},     {"us", "美国"},
    {"kr", "韩国"},     {"gb", "英国"},   {"de", "德国"},   {"fr", "法国"},     {"nl", "荷兰"},
    {"au", "澳大利亚"}, {"ca", "加拿大"}, {"in", "印度"},   {"ru", "俄罗斯"},   {"tr", "土耳其"},
    {"br", "巴西"},     {"ph", "菲律宾"}, {"th", "泰国"},   {"my", "马来西亚"}, {"vn", "越南"},
    {"id", "印尼"},     {"lt", "立陶宛"}, {"it", "意大利"},
};

// The words are lower case. Node lists run to thousands of names, so nothing here converts them anew.
bool containsAny(const QString& name, std::initializer_list<QStringView> words) {
  const QString lowered = name.toLower();
  return std::ranges::any_of(words, [&](QStringView word) { return lowered.contains(word); });
}

QString ccFromFlag(const QString& name) {
  constexpr uint kIndicatorA = 0x1F1E6;
  constexpr uint kIndicatorZ = 0x1F1FF;
  QString cc;
  for (const uint point : name.trimmed().toUcs4().mid(0, 2)) {
    if (point >= kIndicatorA && point <= kIndicatorZ) cc += QChar('a' + point - kIndicatorA);
  }
  return cc.size() == 2 ? cc : QString();
}

QString extractCountry(const QString& name) {
  static const QRegularExpression leadingIdeographs(R"(^[\p{So}\p{Cn}\s]*([一-鿿]+))",
                                                    QRegularExpression::UseUnicodePropertiesOption);
  if (const auto match = leadingIdeographs.match(name); match.hasMatch()) return match.captured(1);
  for (const QStringView country :
       {u"日本", u"新加坡", u"香港", u"台湾", u"美国", u"韩国", u"英国", u"德国", u"法国", u"澳大利亚"}) {
    if (name.contains(country)) return country.toString();
  }
  return "其他";
}

}  // namespace

NodeCountry nodeCountryOf(const QString& name) {
  const QString cc = ccFromFlag(name);
  const QString label = kCountryNameByCc.contains(cc) ? kCountryNameByCc[cc] : extractCountry(name);
  return {cc, cc.isEmpty() ? label : cc, label};
}

bool isNodeInCountry(const QString& name, const QString& country) {
  const NodeCountry found = nodeCountryOf(name);
  return found.key == country || found.key == countryLabelOf(country);
}

QString countryLabelOf(const QString& cc) {
  return kCountryNameByCc.value(cc);
}

QString countryCodeOfLabel(const QString& label) {
  static const QHash<QString, QString> ccByLabel = [] {
    QHash<QString, QString> inverse;
    for (auto entry = kCountryNameByCc.begin(); entry != kCountryNameByCc.end(); ++entry)
      inverse.insert(entry.value(), entry.key());
    return inverse;
  }();
  return ccByLabel.value(label);
}

bool isIpv6OnlyNodeName(const QString& name) {
  static const QRegularExpression code(R"((?:^|[^a-zA-Z0-9])n\d{1,3}v6(?:-\d+)?(?=$|[^a-zA-Z0-9]))",
                                       QRegularExpression::CaseInsensitiveOption);
  return name.contains(code) || containsAny(name, {u"ipv6"});
}

bool isFreeNodeName(const QString& name) {
  return containsAny(name, {u"免费", u"保底", u"共享", u"体验", u"free", u"shared"});
}

bool isSvipNodeName(const QString& name) {
  return !isFreeNodeName(name) &&
         containsAny(name, {u"尊享", u"臻选", u"家宽", u"svip", u"residential", u"premium"});
}

bool isResidentialNodeName(const QString& name) {
  static const QRegularExpression kResidentialNumRe(R"([nN](\d{1,3})(?!\d))");
  constexpr std::array kResidentialCodes{51, 52, 53, 75, 86, 88, 102, 103};

  if (containsAny(name, {u"hkt", u"hgc", u"hkbn", u"hinet", u"vnpt", u"residential", u"家宽", u"住宅"}))
    return true;
  if (isFreeNodeName(name)) return false;
  int lastCode = 0;
  for (const auto& match : kResidentialNumRe.globalMatch(name.section('|', 0, 0)))
    lastCode = match.captured(1).toInt();
  return std::ranges::count(kResidentialCodes, lastCode) > 0;
}

}  // namespace vesk
