// The texts that need something from their caller: values for placeholders, a count, or links for some words.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <concepts>
#include <functional>
#include <optional>

namespace vesk {

// The text form of a placeholder's value. A fraction has none: its caller chooses the digits.
struct TextArgument {
  TextArgument(QString value) : text(std::move(value)) {}
  TextArgument(const char* value) : text(value) {}
  TextArgument(std::integral auto value) : text(QString::number(value)) {}
  template <typename T>
  TextArgument(const std::optional<T>& value) : text(value ? TextArgument(*value).text : QString()) {}

  QString text;
};

struct TextVar {
  QString name;
  TextArgument value;
};
using TextVars = QList<TextVar>;

// Replaces "{name}" by its value, for one variable after the other. Other placeholders stay.
QString fillPlaceholders(QString text, const TextVars& vars);

// "Delay: {delay}ms"
struct ParameterText {
  QString pattern;

  QString fill(const TextVars& vars) const { return fillPlaceholders(pattern, vars); }
};

// One of several forms of "{n} days", chosen by the rule of the language.
struct PluralText {
  QString languageCode;
  QMap<QString, QString> forms;

  QString operator()(double n) const;
};

// A stretch of a rich text; a plain one has no link.
struct TextRun {
  QString text;
  QString link;

  bool operator==(const TextRun&) const = default;
};

using RunMaker = std::function<TextRun(const QString& words)>;

RunMaker linkTo(const QString& address);

// "You agree to the <tos>Terms of service</tos>.": the caller makes the run of each marked stretch.
struct RichText {
  QString pattern;

  QList<TextRun> runs(const QMap<QString, RunMaker>& makers) const;
};

}  // namespace vesk
