#include "platform/url_opener.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <QDir>

#include "base/worker.h"

namespace vesk {
namespace {

bool shellOpen(const std::wstring& target) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                            .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
                            .lpVerb = L"open",
                            .lpFile = target.c_str(),
                            .nShow = SW_SHOWNORMAL};
  const bool opened = ShellExecuteExW(&request);
  if (SUCCEEDED(com)) CoUninitialize();
  return opened;
}

class ShellOpener : public UrlOpener {
public:
  bool canOpen(const QUrl& url) const override {
    return url.isLocalFile() ||
           RegGetValueW(HKEY_CLASSES_ROOT, url.scheme().toStdWString().c_str(), L"URL Protocol", RRF_RT_ANY,
                        nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  }

  Task<bool> open(QUrl url) override {
    const QString target =
        url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString(QUrl::FullyEncoded);
    return m_worker.run([path = target.toStdWString()] { return shellOpen(path); });
  }

private:
  Worker m_worker;  // The shell may block, and pumps messages while it does.
};

}  // namespace

constinit const Provider<UrlOpener> urlOpenerProvider{"urlOpenerProvider",
                                                      implementedBy<UrlOpener, ShellOpener>};

}  // namespace vesk
