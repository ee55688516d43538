#include "platform/system_proxy.h"

#include <windows.h>

#include <wininet.h>

namespace vesk {
namespace {

constexpr wchar_t kKey[] = LR"(Software\Microsoft\Windows\CurrentVersion\Internet Settings)";

std::optional<quint32> readNumber(const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
    return {};
  return value;
}

std::optional<QString> readText(const wchar_t* name) {
  DWORD size = 0;
  const auto read = [&](void* buffer) {
    return RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_SZ, nullptr, buffer, &size) ==
           ERROR_SUCCESS;
  };
  if (!read(nullptr) || size == 0) return {};
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  if (!read(text.data())) return {};
  return QString::fromWCharArray(text.c_str());
}

bool writeNumber(const wchar_t* name, DWORD value) {
  return RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name, REG_DWORD, &value, sizeof value) == ERROR_SUCCESS;
}

bool writeText(const wchar_t* name, const std::optional<QString>& text) {
  if (!text) {
    const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, name);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  }
  const auto size = static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t));
  return RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name, REG_SZ, text->utf16(), size) == ERROR_SUCCESS;
}

class InternetSettings : public SystemProxySettings {
public:
  WinProxyState read() const override {
    return {readNumber(L"ProxyEnable"), readText(L"ProxyServer"), readText(L"AutoConfigURL")};
  }

  bool write(const WinProxyState& state) override {
    bool written = !state.proxyEnable || writeNumber(L"ProxyEnable", *state.proxyEnable);
    written &= writeText(L"ProxyServer", state.proxyServer);
    written &= writeText(L"AutoConfigURL", state.autoConfigUrl);
    return written;
  }

  bool announceChange() override {
    // Loaded only now: WinInet costs memory and start-up time, and most runs never need it.
    const HMODULE library = LoadLibraryExW(L"wininet.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    auto* const address =
        library ? reinterpret_cast<void*>(GetProcAddress(library, "InternetSetOptionW")) : nullptr;
    const auto setOption = reinterpret_cast<decltype(&InternetSetOptionW)>(address);
    return setOption && setOption(nullptr, INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0) &&
           setOption(nullptr, INTERNET_OPTION_REFRESH, nullptr, 0);
  }
};

}  // namespace

constinit const Provider<SystemProxySettings> systemProxySettingsProvider{
    "systemProxySettingsProvider", implementedBy<SystemProxySettings, InternetSettings>};

}  // namespace vesk
