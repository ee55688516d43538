// The system's dialogs that choose a file to open or a place to save one.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

class FileDialogs {
public:
  virtual ~FileDialogs() = default;

  // None when the user cancels.
  virtual Task<std::optional<QString>> pickImage() = 0;
  virtual Task<std::optional<QString>> saveFile(QString suggestedName, QString extension) = 0;
};

extern const Provider<FileDialogs> fileDialogsProvider;

}  // namespace vesk
