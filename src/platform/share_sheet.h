// Hands a text or a file to whichever program the user chooses. Where the system offers no such sheet, the
// text goes to the clipboard and the file is copied or saved; the outcome says which, so that the caller can
// tell.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

struct ShareOutcome {
  enum Kind { shared, textCopied, fileCopied, fileSaved };
  Kind kind = shared;
  QString savedPath;  // Of fileSaved.
};

class ShareSheet {
public:
  virtual ~ShareSheet() = default;

  virtual Task<ShareOutcome> shareText(QString text, QString subject) = 0;
  // `mediaType` such as "image/png". The file may be removed once the task ends.
  virtual Task<ShareOutcome> shareFile(QString path, QString mediaType, QString subject) = 0;
};

extern const Provider<ShareSheet> shareSheetProvider;

}  // namespace vesk
