/*
 * Maps platform codes to display names; "other" is looked up in the task texts, while the named
 * platforms have fixed names here.
 */
#include "features/rewards/model/platform_labels.h"

#include <QHash>

#include "core/localization/auth_i18n.h"

namespace vesk {

QString platformLabel(const QString& platform) {
  static const QHash<QString, QString> names{
      {"instagram", "Instagram"}, {"x", "X"},           {"youtube", "YouTube"},
      {"tiktok", "TikTok"},       {"reddit", "Reddit"}, {"xiaohongshu", "小红书"},
      {"douyin", "抖音"},         {"bilibili", "B站"},  {"kuaishou", "快手"}};
  return platform == "other" ? taskText("platOther") : names.value(platform, platform);
}

QString platformShortLabel(const QString& platform) {
  // Just "other" has a shorter form; the rest share the full label.
  return platform == "other" ? taskText("platOtherShort") : platformLabel(platform);
}

}  // namespace vesk
