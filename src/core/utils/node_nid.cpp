#include "core/utils/node_nid.h"

namespace vesk {

const QRegularExpression kNidPattern(R"(§nid=([0-9.]+(?::\d+)?))");

std::optional<QString> nidFromTag(const QString& tag) {
  const auto match = kNidPattern.match(tag);
  return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

std::optional<QSet<QString>> entryIspsFromTag(const QString& tag) {
  static const QRegularExpression pattern("&isp=([a-z]+)");
  const QString letters = pattern.match(tag).captured(1);
  QSet<QString> operators;
  if (letters.contains('t')) operators.insert("telecom");
  if (letters.contains('u')) operators.insert("unicom");
  if (letters.contains('c')) operators.insert("mobile");
  return operators.isEmpty() ? std::nullopt : std::optional(operators);
}

bool isInfoPlaceholderHost(const std::optional<QString>& host) {
  return host && host->trimmed() == "0.0.0.0";
}

}  // namespace vesk
