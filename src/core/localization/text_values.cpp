#include "core/localization/text_values.h"

#include "core/localization/plural_rules.h"

#include <QLocale>
#include <QRegularExpression>

namespace vesk {

QString fillPlaceholders(QString text, const TextVars& vars) {
  for (const auto& [name, value] : vars) text.replace('{' + name + '}', value.text);
  return text;
}

QString PluralText::operator()(double n) const {
  const QString count = QString::number(n, 'f', QLocale::FloatingPointShortest);
  for (const QString& category : pluralCategories(languageCode, n)) {
    if (forms.contains(category)) return fillPlaceholders(forms[category], {{"n", count}});
  }
  return count;
}

RunMaker linkTo(const QString& address) {
  return [address](const QString& words) { return TextRun{words, address}; };
}

QList<TextRun> RichText::runs(const QMap<QString, RunMaker>& makers) const {
  static const QRegularExpression kMarked(R"((?s)<(\w+)>(.*?)</\1>)");
  QList<TextRun> result;
  qsizetype position = 0;
  const auto addPlainUpTo = [&](qsizetype end) {
    if (end > position) result.append({pattern.sliced(position, end - position)});
  };

  for (const QRegularExpressionMatch& match : kMarked.globalMatch(pattern)) {
    addPlainUpTo(match.capturedStart());
    const RunMaker maker = makers.value(match.captured(1));
    result.append(maker ? maker(match.captured(2)) : TextRun{match.captured(2)});
    position = match.capturedEnd();
  }
  addPlainUpTo(pattern.size());
  return result;
}

}  // namespace vesk
