// Whole-file reading and writing. These block: give them to a Worker unless the file is small and rarely
// touched.
#pragma once

#include <QByteArray>
#include <QString>

namespace vesk {

enum class FileAccess { usual, ownerOnly };

// All three throw a FileError.
QByteArray readFile(const QString& path);

// Writes a temporary file, syncs it and renames it: a reader, or a crash, finds the old content or the new.
void replaceFile(const QString& path, const QByteArray& content, FileAccess access = FileAccess::usual);

// A file that is already missing is no error.
void removeFile(const QString& path);

}  // namespace vesk
