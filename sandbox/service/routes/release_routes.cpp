// The download host's side of a release: the installer, its signed manifest and the appcast.
#include "sandbox/service/routes/routes.h"

#include <QCryptographicHash>

namespace vesk::sandbox {
namespace {

constexpr qsizetype kInstallerSize = 11 * 1024 * 1024;  // Clients refuse one below 10 MiB.

// Gives the installer and the manifest a common 404 until the first publishRelease().
const Release& published(const ServiceState& state) {
  if (!state.release) throw Refusal{404, "Nothing is published"};
  return *state.release;
}

// The server itself cuts the body down to the range.
Response installer(ServiceState& state, const Request& request) {
  return {request.headers.contains("range") ? 206 : 200, "application/octet-stream",
          published(state).installer};
}

Response manifest(ServiceState& state, const Request&) {
  return {200, "text/plain", published(state).manifest};
}

// Answers even before a release is published, as it reads the version and the changelog from the
// state. The changelog is escaped so that it cannot break the XML.
Response appcast(ServiceState& state, const Request&) {
  return {200, "application/rss+xml",
          QString(R"(<rss version="2.0"><channel><item><description>%2</description>)"
                  R"(<enclosure version="%1" os="windows"/></item></channel></rss>)")
              .arg(state.latestVersion, state.changelog.toHtmlEscaped())
              .toUtf8()};
}

}  // namespace

void ServiceState::publishRelease(const QString& version, const QByteArray& program, qsizetype minimumSize) {
  // Pads with zero bytes to the larger of the two sizes: a 3 MiB program grows to 11 MiB, or to 20
  // if the caller asks for that. A longer program is not cut. This must precede the digest and the
  // size, which describe the padded file.
  const QByteArray file = program.leftJustified(std::max(minimumSize, kInstallerSize), '\0');
  const QString digest = QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex();
  const QString size = QString::number(file.size());
  // The signature covers this one line and not the manifest's text, so a client has to rebuild it
  // exactly from the version, digest and size it reads there.
  const QString signature =
      releaseSigner.signature(QString("vesk-release-v1:exe:%1:%2:%3").arg(version, digest, size).toUtf8());
  // Installer and manifest are replaced together, so the digest matches the file being served.
  release = {file, QString("version=%1\nsha256=%2\nsize=%3\ned25519_sig=%4\n")
                       .arg(version, digest, size, signature)
                       .toUtf8()};
  latestVersion = version;
  // Rises with each call, even if the version text stays the same.
  ++latestVersionCode;
  changelog = "• Connects faster on crowded networks\n• Keeps your node across subscription updates";
}

void addReleaseRoutes(Router& router) {
  router.get("/vesk-latest.exe", installer);
  router.get("/vesk-latest.exe.txt", manifest);
  router.get("/appcast.xml", appcast);
}

}  // namespace vesk::sandbox
