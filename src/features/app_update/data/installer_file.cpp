#include "features/app_update/data/installer_file.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include "base/files.h"
#include "base/text.h"

namespace vesk {

InstallerFile::InstallerFile(const QDir& tempDir, const QString& version)
    : m_folder(tempDir.filePath("vesk_update")) {
  static const QRegularExpression unsafe("[^0-9A-Za-z._-]");
  const QString safeVersion = version.trimmed().replace(unsafe, "_");
  m_name = concat("vesk-update", safeVersion.isEmpty() ? "" : "-", safeVersion, ".exe");
}

void InstallerFile::prepareFolder() const {
  if (!m_folder.mkpath(".")) throw FileError("Cannot create " + m_folder.path());
  for (const QString& name : QDir(m_folder.path()).entryList({"vesk-update*"}, QDir::Files)) {
    if (name != m_name && name != m_name + ".ok") QFile::remove(m_folder.filePath(name));
  }
}

bool InstallerFile::isReady(const ReleaseArtifactManifest& manifest) const {
  return QFile::exists(markerPath()) && verifyInstaller(manifest);
}

Result<void, UpdateProblem> InstallerFile::accept(const ReleaseArtifactManifest& manifest) const {
  const auto verified = verifyInstaller(manifest);
  if (verified) {
    const QString marker = concat("size=", QFileInfo(path()).size(), "\nsha256=", manifest.sha256, "\n");
    (void)attempt([&] { replaceFile(markerPath(), marker.toLatin1()); });
  } else {
    QFile::remove(path());
    removeMarker();
  }
  return verified;
}

Result<void, UpdateProblem> InstallerFile::verifyInstaller(const ReleaseArtifactManifest& manifest) const {
  const auto problem = [](const char* reason, const auto&... err) {
    return fail(UpdateProblem{reason, concat(err...)});
  };
  QFile file(path());
  const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : 0;
  if (size == 0) return problem("empty", "");
  if (size < kMinInstallerBytes) return problem("size_too_small", "size=", size, " min=", kMinInstallerBytes);
  if (manifest.size && manifest.size != size)
    return problem("size_mismatch", "got=", size, " want=", manifest.size);
  if (const QByteArray header = file.peek(2).leftJustified(2, '\0'); header != "MZ") {
    return problem("bad_pe_header", "header=[", int(uchar(header[0])), ", ", int(uchar(header[1])), "]");
  }
  if (!manifest.sha256)
    return problem("missing_sha256", "sha256 manifest required for windows installer verification");

  QCryptographicHash hash(QCryptographicHash::Sha256);
  const QString digest = hash.addData(&file) ? hash.result().toHex() : "unreadable";
  if (digest != manifest.sha256) return problem("sha_mismatch", "got=", digest, " want=", manifest.sha256);
  return {};
}

}  // namespace vesk
