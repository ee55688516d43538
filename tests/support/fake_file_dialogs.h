// The file dialogs as a test answers them: an image to pick, and a folder that every save goes to.
#pragma once

#include <QDir>

#include "ui/overlay/file_dialogs.h"

namespace vesk {

struct FakeFileDialogs : FileDialogs {
  Task<std::optional<QString>> pickImage() override {
    return readyTask(image.isEmpty() ? std::nullopt : std::optional(image));
  }
  Task<std::optional<QString>> saveFile(QString suggestedName, QString) override {
    saved.append(suggestedName);
    return readyTask(std::optional(QDir(saveFolder).filePath(suggestedName)));
  }

  QString image;       // Empty: the user cancels.
  QString saveFolder;  // Where the user saves.
  QStringList saved;   // The names that were suggested.
};

}  // namespace vesk
