// Where the profiles' configuration files lie. Every file of a profile begins with its id and a dot.
#pragma once

#include "core/directories/app_directories.h"

namespace vesk {

class ProfilePathResolver {
public:
  explicit ProfilePathResolver(Container& container)
      : m_directory(container.get(appDirectoriesProvider).workingDir.filePath("configs")) {}

  const QString& directory() const { return m_directory; }
  QString file(const QString& id) const { return m_directory + '/' + id + ".json"; }  // Written by the core.
  QString tempFile(const QString& id) const {
    return file(id + ".tmp");
  }  // The content while it is validated.

private:
  QString m_directory;
};

inline constexpr Provider<ProfilePathResolver> profilePathResolverProvider{"profilePathResolverProvider"};

}  // namespace vesk
