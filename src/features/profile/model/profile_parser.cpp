#include "features/profile/model/profile_parser.h"

#include <cmath>

#include "base/base64.h"
#include "base/text.h"
#include "core/utils/validators.h"
#include "features/profile/model/profile_name.h"

namespace vesk::ProfileParser {
namespace {

constexpr const char* kDescribingHeaders[] = {
    "profile-title", "content-disposition",  "subscription-userinfo", "profile-update-interval",
    "support-url",   "profile-web-page-url", "enable-warp",           "enable-fragment",
};
constexpr int kHeaderLines = 10;

// What a subscription without a limit is stored with.
constexpr qint64 kUnlimitedTraffic = 920'233'720'369;
constexpr qint64 kNoExpiry = 92'233'720'368;
constexpr qint64 kLatestExpiry = 8'640'000'000'000;

ProfileHeaders parseHeadersFromContent(const QString& content) {
  ProfileHeaders headers;
  for (const QString& line : safeDecodeBase64(content).split('\n').mid(0, kHeaderLines)) {
    const int marker = line.startsWith('#') ? 1 : line.startsWith("//") ? 2 : 0;
    if (marker == 0 || !line.contains(':')) continue;
    headers[line.section(':', 0, 0).mid(marker).trimmed().toLower()] = line.section(':', 1).trimmed();
  }
  return headers;
}

std::optional<qint64> parseFigure(const QString& text) {
  if (const auto whole = parseInteger(text)) return whole;
  bool isNumber = false;
  const double real = text.toDouble(&isNumber);
  if (!std::isfinite(real) || text.endsWith("Infinity"))
    throw FormatError("A subscription's figure is not finite");
  return isNumber ? jsonWholeNumber(real) : std::nullopt;
}

ProfileOptions everyHours(qint64 hours) {
  constexpr qint64 kLongest = 1'000'000;  // Keeps the arithmetic on times from overflowing.
  return {std::clamp(hours, -kLongest, kLongest) * 1h};
}

std::optional<ProfileOptions> updateOptions(const ProfileHeaders& headers, const UserOverride& user) {
  if (user.isAutoUpdateDisable) return std::nullopt;
  if (user.updateInterval > 0) return everyHours(*user.updateInterval);
  const auto announced = jsonAs<QString>(headers["profile-update-interval"]);
  if (!announced) return std::nullopt;
  const auto hours = parseInteger(*announced);
  if (!hours) throw FormatError("Invalid profile-update-interval");
  return everyHours(*hours);
}

std::optional<SubscriptionInfo> subscriptionInfo(const ProfileHeaders& headers) {
  const auto text = jsonAs<QString>(headers["subscription-userinfo"]);
  auto info = text ? parseSubscriptionInfo(*text) : std::nullopt;
  const auto link = [&](const char* key) {
    const auto url = jsonAs<QString>(headers[key]);
    return url && isUrl(*url) ? url : std::nullopt;
  };
  if (info) {
    info->webPageUrl = link("profile-web-page-url");
    info->supportUrl = link("support-url");
  }
  return info;
}

QString optionOverride(const ProfileHeaders& headers, const UserOverride& user) {
  Json options = Json::object();
  if (headers["enable-warp"] == "true" || user.enableWarp == true) {
    for (const char* key : {"warp", "warp2"}) options[key] = {{"enable", true}, {"mode", "warp_over_proxy"}};
  }
  if (headers["enable-fragment"] == "true" || user.enableFragment == true) {
    options["tls-tricks"] = {{"enable-fragment", true}};
  }
  return toText(options);
}

}  // namespace

ProfileHeaders populateHeaders(const QString& content, const ProfileHeaders& remoteHeaders) {
  const ProfileHeaders comments = parseHeadersFromContent(content);
  ProfileHeaders kept;
  for (const char* key : kDescribingHeaders) {
    const Json value = remoteHeaders.value(key, comments[key]);
    if (!value.is_null() && value != "") kept[key] = value;
  }
  return kept;
}

ProfileEntity parse(ProfileEntity profile, const QString& content, const QString& serviceDomain) {
  const ProfileHeaders headers = profile.populatedHeaders.value_or(ProfileHeaders());
  const UserOverride user = profile.userOverride.value_or(UserOverride());
  const auto options = updateOptions(headers, user);
  const auto info = subscriptionInfo(headers);

  profile.name = deriveProfileName(profile, content, serviceDomain);
  profile.profileOverride = optionOverride(headers, user);
  if (profile.isRemote()) {
    profile.options = options;
    profile.subInfo = info;
  }
  return profile;
}

std::optional<SubscriptionInfo> parseSubscriptionInfo(const QString& text) {
  QHash<QString, std::optional<qint64>> figures;
  for (const QString& part : text.split(';')) {
    if (part.trimmed().isEmpty()) continue;
    if (!part.contains('=')) throw FormatError("Invalid subscription-userinfo");
    figures[part.section('=', 0, 0).trimmed()] = parseFigure(part.section('=', 1, 1).trimmed());
  }
  if (!figures["upload"] || !figures["download"] || !figures.contains("total") ||
      !figures.contains("expire")) {
    return std::nullopt;
  }

  const qint64 total = figures["total"].value_or(0);
  const qint64 expire = figures["expire"].value_or(0);
  if (expire > kLatestExpiry || expire < -kLatestExpiry)
    throw FormatError("A subscription's expiry is out of range");
  return SubscriptionInfo{.upload = *figures["upload"],
                          .download = *figures["download"],
                          .total = total != 0 ? total : kUnlimitedTraffic,
                          .expire = DateTime::fromSeconds(expire != 0 ? expire : kNoExpiry)};
}

}  // namespace vesk::ProfileParser
