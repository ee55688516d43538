#include "sandbox/core/system_proxy.h"

#include <windows.h>
#include <wininet.h>

#include <QSettings>

namespace vesk::sandbox {

bool setSystemProxy(std::optional<int> port) {
  QSettings settings(R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Internet Settings)",
                     QSettings::NativeFormat);
  if (port) settings.setValue("ProxyServer", "127.0.0.1:" + QString::number(*port));
  settings.setValue("ProxyEnable", port ? 1 : 0);
  settings.sync();
  InternetSetOptionW(nullptr, INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0);
  InternetSetOptionW(nullptr, INTERNET_OPTION_REFRESH, nullptr, 0);
  return settings.status() == QSettings::NoError;
}

}  // namespace vesk::sandbox
