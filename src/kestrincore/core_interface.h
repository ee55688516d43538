// Makes the core reachable: loads its library, has it start its gRPC server, and holds the client for that.
#pragma once

#include <QCoreApplication>

#include "core/directories/app_directories.h"
#include "kestrincore/core_client.h"

namespace vesk {

struct CoreLocation {
  // The program runs elevated, so it loads the core from beside itself and nowhere else.
  QString libraryFolder = QCoreApplication::applicationDirPath();
  int port = 17078;
};

inline constexpr Provider<CoreLocation> coreLocationProvider{"coreLocationProvider"};

// The library's one export. It gives an error text, which is empty on success and stays the library's.
using CoreSetupFunction = const char* (*)(const char* baseDir, const char* workingDir, const char* tempDir,
                                          int mode, const char* listen, const char* secret,
                                          long long statusPort, unsigned char debug);

// The library is never unloaded. Throws a FileError with the loader's reason.
CoreSetupFunction loadCoreLibrary(const QString& folder);

class CoreInterface : public Owner {
public:
  CoreInterface(Lifetime owner, CoreLocation location)
      : Owner(std::move(owner)), m_location(std::move(location)) {}

  // Gives the library's error text, or throws when it cannot be loaded or does not answer. Success replaces
  // the client; a failure leaves it as it was.
  Task<Result<void, QString>> setup(AppDirectories directories, bool debug);

  bool isInitialized() const { return m_client.has_value(); }

  // Throws a StateError before the first successful setup.
  const CoreClient& client() const;

private:
  QString setUpLibrary(const AppDirectories& directories, const QString& token, bool debug) const;

  CoreLocation m_location;
  std::optional<CoreClient> m_client;
};

}  // namespace vesk
