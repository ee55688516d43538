#include "platform/url_opener.h"

#include <QProcess>
#include <QStandardPaths>

namespace vesk {
namespace {

class XdgOpener : public UrlOpener {
public:
  // xdg-open starts whether or not it knows the scheme, so only the schemes that every desktop has count.
  bool canOpen(const QUrl& url) const override {
    return QStringList{"http", "https", "file"}.contains(url.scheme()) &&
           !QStandardPaths::findExecutable("xdg-open").isEmpty();
  }

  Task<bool> open(QUrl url) override {
    return readyTask(QProcess::startDetached("xdg-open", {url.toString(QUrl::FullyEncoded)}));
  }
};

}  // namespace

constinit const Provider<UrlOpener> urlOpenerProvider{"urlOpenerProvider",
                                                      implementedBy<UrlOpener, XdgOpener>};

}  // namespace vesk
