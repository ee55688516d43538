// Makes a folder read-only while it lives, even for root. Linux only.
#pragma once

#include <QString>

namespace vesk {

// Root's right to write anywhere is given up per thread, so make it before any Worker has run a job.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(QString path);
  ~ReadOnlyFolder();

private:
  QString m_path;
};

}  // namespace vesk
