#include "platform/share_sheet.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace vesk {
namespace {

// The system's share charm needs a packaged application, which the client is not: the text, or the file
// itself, goes on the clipboard, from which any chat program pastes it.
class WindowsShareSheet : public ShareSheet {
public:
  Task<ShareOutcome> shareText(QString text, QString) override {
    QGuiApplication::clipboard()->setText(text);
    return readyTask(ShareOutcome{ShareOutcome::textCopied});
  }

  Task<ShareOutcome> shareFile(QString path, QString, QString) override {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    QGuiApplication::clipboard()->setMimeData(data);
    return readyTask(ShareOutcome{ShareOutcome::fileCopied});
  }
};

}  // namespace

constinit const Provider<ShareSheet> shareSheetProvider{"shareSheetProvider",
                                                        implementedBy<ShareSheet, WindowsShareSheet>};

}  // namespace vesk
