// Where the two log files are, and keeping them small at start-up.
#pragma once

#include "core/directories/app_directories.h"
#include "core/model/failure.h"

namespace vesk {

class LogPathResolver {
public:
  explicit LogPathResolver(Container& container)
      : m_directory(container.get(appDirectoriesProvider).workingDir) {}

  const QDir& directory() const { return m_directory; }
  QString appFile() const;
  QString coreFile() const;

private:
  QDir m_directory;
};

inline constexpr Provider<LogPathResolver> logPathResolverProvider{"logPathResolverProvider"};

class LogFailure : public Failure {
public:
  static LogFailure unexpected(ErrorPtr error);

  PresentedError present(const Translations& t) const override;

private:
  using Failure::Failure;
};

class LogRepository {
public:
  explicit LogRepository(Container& container) : m_paths(container.get(logPathResolverProvider)) {}

  // Fails only when the folder cannot be made.
  Result<void, LogFailure> init() const;

private:
  const LogPathResolver& m_paths;
};

inline constexpr Provider<LogRepository> logRepositoryProvider{"logRepositoryProvider"};

}  // namespace vesk
