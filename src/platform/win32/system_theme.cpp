#include "platform/system_theme.h"

#include "base/post.h"
#include "platform/win32/hidden_window.h"
#include "platform/win32/user_registry.h"

namespace vesk {
namespace {

constexpr char kThemeKey[] = R"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)";

class WindowsTheme : public SystemTheme {
public:
  WindowsTheme() { read(); }

private:
  void read() {
    isDark.set(user_registry::bytes(kThemeKey, "AppsUseLightTheme") == QByteArray(sizeof(DWORD), 0));
  }

  HiddenWindow m_window{L"VeskTheme", [this](UINT message, WPARAM, LPARAM) {
                          if (message == WM_SETTINGCHANGE) post(this, [this] { read(); });
                        }};
};

}  // namespace

constinit const Provider<SystemTheme> systemThemeProvider{"systemThemeProvider",
                                                          implementedBy<SystemTheme, WindowsTheme>};

}  // namespace vesk
