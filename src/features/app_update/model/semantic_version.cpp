/*
 * Parses and orders version texts, and decides whether the service offers a newer release. parse
 * yields three numbers and a list of pre-release identifiers, which the comparison takes in that
 * order. isServerUpdateNewer compares two parsed versions and turns to build numbers where that
 * settles nothing.
 */
#include "features/app_update/model/semantic_version.h"

#include <QRegularExpression>

#include "base/text.h"
#include "version.h"

namespace vesk {
namespace {

// Numbers by value and below words; words by their character codes.
std::weak_ordering compareIdentifiers(const QString& left, const QString& right) {
  const auto leftNumber = parseInteger(left);
  const auto rightNumber = parseInteger(right);
  if (leftNumber && rightNumber) return *leftNumber <=> *rightNumber;
  // The sides are swapped on purpose: for 2 against "beta" this compares false with true, which
  // makes the number the lesser.
  if (leftNumber || rightNumber) return rightNumber.has_value() <=> leftNumber.has_value();
  return left.compare(right) <=> 0;
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(const QString& text) {
  // Eighteen digits at most always fit a qint64, so the conversion below cannot overflow. The
  // build suffix is matched but not captured, so "1.7+5" equals "1.7".
  static const QRegularExpression form(
      R"(\A(\d{1,18}(?:\.\d{1,18})*)(?:-([0-9A-Za-z.-]+))?(?:\+[0-9A-Za-z.-]+)?\z)");
  const auto match = form.match(text);
  if (!match.hasMatch()) return std::nullopt;

  SemanticVersion version;
  const QStringList numbers = match.captured(1).split('.');
  for (qsizetype index = 0; index < 3; ++index) version.m_core[index] = numbers.value(index).toLongLong();
  version.m_preRelease = match.captured(2).split('.', Qt::SkipEmptyParts);
  return version;
}

std::weak_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const {
  if (m_core != other.m_core) return m_core <=> other.m_core;
  // True is above false, so a version without a pre-release wins: 1.7.0 is newer than 1.7.0-beta.
  if (m_preRelease.isEmpty() || other.m_preRelease.isEmpty())
    return m_preRelease.isEmpty() <=> other.m_preRelease.isEmpty();
  for (qsizetype index = 0; index < std::min(m_preRelease.size(), other.m_preRelease.size()); ++index) {
    if (const auto order = compareIdentifiers(m_preRelease[index], other.m_preRelease[index]); order != 0)
      return order;
  }
  return std::weak_ordering::equivalent;
}

bool isServerUpdateNewer(const QString& runningBuild, const QString& runningVersion, const Json& answer) {
  const auto offered =
      SemanticVersion::parse(looseField<QString>(answer, "latest_version").value_or("").trimmed());
  const auto running = SemanticVersion::parse(runningVersion.trimmed());
  const qint64 offeredCode = jsonWholeNumber(field(answer, "latest_version_code")).value_or(0);
  const auto runningCode = parseInteger(runningBuild);

  if (!offered || !running)
    return offeredCode > runningCode.value_or(QString(VESK_BUILD_NUMBER).toLongLong());
  if (const auto order = *offered <=> *running; order != 0) return order > 0;
  // An unreadable or zero running build fails the first test, so an equal version is then not
  // offered. With equal versions, build 121 is newer than a running 120.
  return runningCode >= 1 && offeredCode > runningCode;
}

}  // namespace vesk
