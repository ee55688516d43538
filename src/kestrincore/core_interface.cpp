/*
 * Brings up a client that reaches the core. The setup first greets whatever listens on the port
 * and keeps that core if it answers; otherwise it loads the native library, has it start the
 * server and greets again. The client is stored only after an answered greeting, so an initialized
 * object means that the core has answered at least once, not that it still runs.
 */
#include "kestrincore/core_interface.h"

#include <QLibrary>
#include <QOperatingSystemVersion>

#include "core/logger/logger.h"
#include "kestrincore/core_grpc_auth.h"

namespace vesk {
namespace {

constexpr Logger loggy{"CoreInterfaceDesktop"};
constexpr int kSetupMode = 3;
constexpr const char* kLibrarySuffix =
    QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows ? ".dll" : ".so";

// The first name wins when both files exist. It is also the result when neither does, so the
// loader's error then names that one.
QString libraryPath(const QDir& folder) {
  const QString first = folder.absoluteFilePath(concat("vesk-core", kLibrarySuffix));
  const QString second = folder.absoluteFilePath(concat("kestrin-core", kLibrarySuffix));
  return !QFile::exists(first) && QFile::exists(second) ? second : first;
}

QByteArray nativePath(const QDir& folder) {
  return QDir::toNativeSeparators(folder.absolutePath()).toUtf8();
}

}  // namespace

CoreSetupFunction loadCoreLibrary(const QString& folder) {
  const QString path = libraryPath(folder);
  Logger("KestrinCoreFFI").debug("vesk-core native libs path: \"", path, "\"");
  // Destroying a QLibrary does not unload the library, so the function stays valid after this
  // local object is gone.
  QLibrary library(path);
  const QFunctionPointer function = library.resolve("setup");
  // Resolving loads the library first, so a file that cannot be loaded and a missing export both
  // end here.
  if (!function) throw FileError(library.errorString());
  return reinterpret_cast<CoreSetupFunction>(function);
}

Task<Result<void, QString>> CoreInterface::setup(AppDirectories directories, bool debug) {
  const QString token = CoreGrpcAuth::loadOrCreateToken(directories.baseDir.path());
  CoreClient client(this, m_location.port, token);
  if (co_await settled(client.sayHello("test"))) {
    loggy.info("core is already started!");
  } else {
    if (const QString failure = setUpLibrary(directories, token, debug); !failure.isEmpty())
      co_return fail(failure);
    client = CoreClient(this, m_location.port, token);  // The first channel is backing off after its failure.
    // This greeting is not wrapped in settled, so its failure leaves setup as an exception, before
    // m_client is touched.
    loggy.info("message: ", co_await client.sayHello("test"));
  }
  m_client = client;
  co_return {};
}

const CoreClient& CoreInterface::client() const {
  if (!m_client) throw StateError("The core is not set up");
  return *m_client;
}

QString CoreInterface::setUpLibrary(const AppDirectories& directories, const QString& token,
                                    bool debug) const {
  const CoreSetupFunction nativeSetup = loadCoreLibrary(m_location.libraryFolder);
  const QByteArray listen = concat("127.0.0.1:", m_location.port).toUtf8();
  // The temporary byte arrays live until the whole expression ends, so their pointers hold during
  // the call. The returned text belongs to the library and is copied into the QString.
  return QString::fromUtf8(nativeSetup(nativePath(directories.baseDir), nativePath(directories.workingDir),
                                       nativePath(directories.tempDir), kSetupMode, listen, token.toUtf8(), 0,
                                       debug));
}

}  // namespace vesk
