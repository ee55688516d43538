/*
 * Reads a manifest of key=value lines and checks its signature. Parsing drops fields that it
 * cannot use, so a missing digest or signature is refused only in verifyManifestSignature. What is
 * verified is a line rebuilt from the parsed values, not the text as received.
 */
#include "features/app_update/model/release_manifest.h"

#include <QHash>
#include <QRegularExpression>

#include "base/base64.h"
#include "base/text.h"
#include "core/network/signed_config.h"

namespace vesk {

std::optional<ReleaseArtifactManifest> ReleaseArtifactManifest::tryParse(const QString& text) {
  static const QRegularExpression lineBreak("[\r\n]");
  static const QRegularExpression digest(R"(\A[0-9a-f]{64}\z)");

  QHash<QString, QString> values;
  for (const QString& raw : text.split(lineBreak)) {
    const QString line = raw.trimmed();
    // An index of 0 means an empty key and -1 means no '=' at all. The empty pieces between \r and
    // \n end here too.
    if (line.startsWith('#') || line.indexOf('=') < 1) continue;
    // Only the first '=' splits, so "sig=ab==" keeps the value "ab==". A repeated key takes its
    // last value.
    values[line.section('=', 0, 0).trimmed()] = line.section('=', 1).trimmed();
  }

  ReleaseArtifactManifest manifest{values.value("version")};
  if (manifest.version.isEmpty()) return std::nullopt;
  if (const QString hex = values.value("sha256").toLower(); hex.contains(digest)) manifest.sha256 = hex;
  if (const auto bytes = parseInteger(values.value("size")); bytes > 0) manifest.size = bytes;
  if (const QString sig = values.value("ed25519_sig", values.value("sig")); !sig.isEmpty())
    manifest.signature = sig;
  return manifest;
}

QByteArray ReleaseArtifactManifest::canonicalSigningBytes() const {
  // An absent size is written as 0, so a manifest without one can still be verified if it was
  // signed that way.
  return concat("vesk-release-v1:exe:", version, ":", sha256.value_or(""), ":", size.value_or(0)).toUtf8();
}

bool ReleaseArtifactManifest::verifyManifestSignature(const QStringList& publicKeys) const {
  return sha256 && signature &&
         verifyConfigSignature(canonicalSigningBytes(), withBase64Padding(*signature), publicKeys);
}

}  // namespace vesk
