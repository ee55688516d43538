// The signed text file beside every installer, which fixes its version, digest and size.
#pragma once

#include <QStringList>
#include <optional>

namespace vesk {

struct ReleaseArtifactManifest {
  // None without a version. A digest, size or signature that is malformed counts as absent.
  static std::optional<ReleaseArtifactManifest> tryParse(const QString& text);

  QByteArray canonicalSigningBytes() const;

  // Whether one of the Ed25519 keys signed it. Without a key nothing is trusted.
  bool verifyManifestSignature(const QStringList& publicKeys) const;

  bool operator==(const ReleaseArtifactManifest&) const = default;

  QString version;
  std::optional<QString> sha256;  // In lower-case hexadecimal.
  std::optional<qint64> size;
  std::optional<QString> signature;
};

}  // namespace vesk
