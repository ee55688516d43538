#include "features/profile/model/profile_name.h"

#include <QRegularExpression>
#include <QUrl>

#include "base/base64.h"

namespace vesk {
namespace {

const QHash<QString, QString> kProtocolLabels{
    {"ss", "Shadowsocks"}, {"ssconf", "Shadowsocks"},  {"vmess", "VMess"},   {"vless", "VLESS"},
    {"trojan", "Trojan"},  {"tuic", "TUIC"},           {"hy2", "Hysteria2"}, {"hysteria2", "Hysteria2"},
    {"hy", "Hysteria"},    {"hysteria", "Hysteria"},   {"ssh", "SSH"},       {"wg", "WireGuard"},
    {"awg", "AWG"},        {"shadowtls", "ShadowTLS"}, {"mieru", "Mieru"},   {"warp", "Warp"},
};

QString nameFromTitle(const QString& title) {
  constexpr QStringView kEncoded = u"base64:";
  if (!title.startsWith(kEncoded)) return title.trimmed();
  const auto bytes = decodeBase64(title.sliced(kEncoded.size()));
  const auto name = bytes ? decodeUtf8(*bytes) : std::nullopt;
  if (!name) throw FormatError("Invalid Base64 in profile-title");
  return *name;
}

QString nameFromUrl(const QString& url) {
  static const QRegularExpression extension(R"(\.(json|yaml|yml|txt))");
  if (const QString fragment = QUrl(url).fragment(QUrl::FullyEncoded); !fragment.isEmpty()) return fragment;
  const QString file = url.section('/', -1);
  return file.contains(extension) ? file.left(file.indexOf(extension)) : QString();
}

QString announcedName(const ProfileEntity& profile) {
  static const QRegularExpression fileName(R"re(filename="([^"]*)")re");
  const auto header = [&](const char* key) {
    return jsonAs<QString>(profile.populatedHeaders.value_or(ProfileHeaders()).value(key)).value_or("");
  };
  if (profile.userOverride && profile.userOverride->hasName()) return *profile.userOverride->name;
  QString name = nameFromTitle(header("profile-title"));
  if (name.isEmpty()) name = fileName.match(header("content-disposition")).captured(1);
  return name.isEmpty() && profile.isRemote() ? nameFromUrl(profile.url) : name;
}

}  // namespace

bool revealsServiceDomain(const QString& name, const std::optional<UserOverride>& userOverride,
                          const QString& serviceDomain) {
  const bool isChosen = userOverride && userOverride->hasName();
  return !isChosen && !serviceDomain.isEmpty() && name.toLower().contains(serviceDomain);
}

QString deriveProfileName(const ProfileEntity& profile, const QString& content,
                          const QString& serviceDomain) {
  const QString name = announcedName(profile);
  if (name.trimmed().isEmpty()) return profile.isRemote() ? kDefaultProfileName : protocol(content);
  return revealsServiceDomain(name, profile.userOverride, serviceDomain) ? kDefaultProfileName : name;
}

QString protocol(const QString& content) {
  if (content.contains("[Interface]")) return "WireGuard";
  for (const QStringView line : QStringView(content).tokenize(u'\n')) {
    const QString link = line.trimmed().toString();
    const QString scheme = link.contains(':') ? link.section(':', 0, 0).toLower() : QString();
    if (!kProtocolLabels.contains(scheme)) continue;
    const QString ownName = QUrl::fromPercentEncoding(link.section('#', 1).toUtf8()).section(" -> ", 0, 0);
    return scheme == "vmess" || ownName.isEmpty() ? kProtocolLabels[scheme] : ownName;
  }
  return "Unknown";
}

}  // namespace vesk
