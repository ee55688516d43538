#include "features/dialogs/model/setting_choices.h"

#include <QRegularExpression>

namespace vesk {

QStringList suggestionsFor(const QString& typed, const QStringList& values) {
  if (QStringList matches = values.filter(typed, Qt::CaseInsensitive); matches.size() >= 2) return matches;
  QStringList all = values;
  all.removeAll(typed);
  all.prepend(typed);
  return all;
}

std::optional<QString> flagCodeOf(const QString& label) {
  static const QRegularExpression code(R"(\((\w{2})\)\s*$)");
  const auto match = code.match(label);
  return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

}  // namespace vesk
