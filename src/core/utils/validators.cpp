#include "core/utils/validators.h"

#include <QRegularExpression>
#include <algorithm>

namespace vesk {
namespace {

// A pattern for the whole address backtracks exponentially on hostile text, so the host is scanned by hand.

bool isDigit(QChar unit) {
  return unit >= u'0' && unit <= u'9';
}

bool isLetter(QChar unit) {
  return (unit >= u'a' && unit <= u'z') || unit.unicode() >= 0xa1;
}

bool isLabelUnit(QChar unit) {
  return isLetter(unit) || isDigit(unit);
}

bool isLineBreak(QChar unit) {
  return unit == u'\n' || unit == u'\r' || unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator;
}

qsizetype runLength(QStringView text, qsizetype from, bool (*belongs)(QChar)) {
  return std::find_if_not(text.begin() + from, text.end(), belongs) - (text.begin() + from);
}

// The length of the IPv4 address that `text` starts with, or 0.
qsizetype addressLength(QStringView text) {
  qsizetype at = 0;
  for (int part = 0; part < 3; ++part) {
    const qsizetype digits = runLength(text, at, isDigit);
    at += digits;
    if (digits < 1 || digits > 3 || !text.sliced(at).startsWith(u'.')) return 0;
    ++at;
  }
  return runLength(text, at, isDigit) > 0 ? at + 1 : 0;
}

// The length of the longest dotted name that `text` starts with and that ends in two or more letters, or 0.
qsizetype nameLength(QStringView text) {
  qsizetype longest = 0;
  for (qsizetype at = 0;;) {
    const qsizetype run = runLength(text, at, isLabelUnit);
    at += run;
    if (run == 0 || at == text.size() || (text[at] != u'-' && text[at] != u'.')) return longest;
    if (text[at++] != u'.') continue;
    if (const qsizetype letters = runLength(text, at, isLetter); letters >= 2) longest = at + letters;
  }
}

}  // namespace

bool isPort(const QString& text) {
  static const QRegularExpression digits(R"(\A[1-9][0-9]{0,4}\z)");
  return digits.match(text).hasMatch() && text.toInt() <= 65535;
}

bool isUrl(const QString& text) {
  static const QRegularExpression scheme(R"(\A(?:https?|ftp)://)");
  const QString lowered = text.trimmed().toLower();
  const auto match = scheme.match(lowered);
  if (!match.hasMatch()) return false;

  // Anything but a line break may follow the host, which starts here or after user information.
  const QStringView rest = QStringView(lowered).sliced(match.capturedEnd());
  const qsizetype lastBreak = rest.rend() - std::find_if(rest.rbegin(), rest.rend(), isLineBreak) - 1;
  const auto isHostAt = [&](qsizetype start) {
    const qsizetype length = std::max(addressLength(rest.sliced(start)), nameLength(rest.sliced(start)));
    return length > 0 && start + length > lastBreak;
  };
  if (isHostAt(0)) return true;
  for (qsizetype at = 0; at < rest.size() && !rest[at].isSpace(); ++at) {
    if (at > 0 && rest[at] == u'@' && isHostAt(at + 1)) return true;
  }
  return false;
}

}  // namespace vesk
