// How the system is told to start this executable.
#pragma once

#include <QCoreApplication>
#include <QDir>

namespace vesk {

inline QString quotedProgramPath() {
  return '"' + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + '"';
}

}  // namespace vesk
