#include "platform/system_tray.h"

#include "base/post.h"
#include "platform/win32/hidden_window.h"

// After windows.h, which they need.
#include <shellapi.h>
#include <windowsx.h>

namespace vesk {
namespace {

constexpr UINT kIconMessage = WM_APP + 1;
constexpr UINT kOpenMenuMessage = WM_APP + 2;
constexpr int kFirstIconResource = 110;  // They follow in the order of TrayIcon: host/win32/resource.h.

class NotifyIcon : public SystemTray {
public:
  NotifyIcon() {
    m_data.hWnd = m_window.handle();
    // The taskbar is not elevated, as we are.
    for (const UINT message : {kIconMessage, m_taskbarCreated}) {
      ChangeWindowMessageFilterEx(m_window.handle(), message, MSGFLT_ALLOW, nullptr);
    }
  }

  ~NotifyIcon() override {
    NotifyIcon::remove();
    if (m_data.hIcon) DestroyIcon(m_data.hIcon);
  }

  bool isAvailable() const override { return true; }

  void setIcon(TrayIcon icon) override {
    const int side = GetSystemMetrics(SM_CXSMICON);
    const HANDLE loaded =
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kFirstIconResource + int(icon)), IMAGE_ICON,
                   side, side, 0);
    const HICON previous = std::exchange(m_data.hIcon, static_cast<HICON>(loaded));
    publish();
    if (previous) DestroyIcon(previous);
  }

  void setToolTip(const QString& text) override {
    m_data.szTip[text.left(std::size(m_data.szTip) - 1).toWCharArray(m_data.szTip)] = 0;
    publish();
  }

  void setMenu(const QList<TrayMenuItem>& items) override { m_items = items; }

  // The menu runs a message loop of its own, which must not start inside the caller.
  void popUpContextMenu() override { PostMessageW(m_window.handle(), kOpenMenuMessage, 0, 0); }

  void remove() override {
    if (!std::exchange(m_removed, true)) Shell_NotifyIconW(NIM_DELETE, &m_data);
  }

private:
  // Also adds the icon: at logon the taskbar may come up after us, and it forgets its icons when it restarts.
  void publish() {
    if (m_removed || Shell_NotifyIconW(NIM_MODIFY, &m_data)) return;
    if (Shell_NotifyIconW(NIM_ADD, &m_data)) Shell_NotifyIconW(NIM_SETVERSION, &m_data);
  }

  void receive(UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == m_taskbarCreated) post(this, [this] { publish(); });
    if (message == kOpenMenuMessage) trackMenu();
    if (message != kIconMessage) return;

    const UINT event = LOWORD(lparam);
    if (event == WM_LBUTTONDOWN || event == NIN_KEYSELECT) post(this, [this] { leftClicks.add(); });
    if (event == WM_CONTEXTMENU) {
      m_menuPlace = {GET_X_LPARAM(wparam), GET_Y_LPARAM(wparam)};
      post(this, [this] { rightClicks.add(); });
    }
  }

  void trackMenu() {
    const QList<TrayMenuItem> items = m_items;  // They may change while the menu is open.
    const HMENU menu = CreatePopupMenu();
    for (UINT_PTR id = 0; const TrayMenuItem& item : items) {
      const UINT flags = item.key.isEmpty() ? MF_SEPARATOR : item.enabled ? MF_ENABLED : MF_GRAYED;
      AppendMenuW(menu, flags, ++id, QString(item.label).replace('&', "&&").toStdWString().c_str());
    }
    // Otherwise a click elsewhere leaves the menu open.
    SetForegroundWindow(m_window.handle());
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, m_menuPlace.x,
                                      m_menuPlace.y, 0, m_window.handle(), nullptr);
    PostMessageW(m_window.handle(), WM_NULL, 0, 0);
    DestroyMenu(menu);
    if (chosen > 0) post(this, [this, key = items[chosen - 1].key] { chosenItems.add(key); });
  }

  const UINT m_taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  NOTIFYICONDATAW m_data{.cbSize = sizeof(NOTIFYICONDATAW),
                         .uID = 1,
                         .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP,
                         .uCallbackMessage = kIconMessage,
                         .uVersion = NOTIFYICON_VERSION_4};
  QList<TrayMenuItem> m_items;
  POINT m_menuPlace{};
  bool m_removed = false;
  HiddenWindow m_window{L"VeskTray", std::bind_front(&NotifyIcon::receive, this)};
};

}  // namespace

constinit const Provider<SystemTray> systemTrayProvider{"systemTrayProvider",
                                                        implementedBy<SystemTray, NotifyIcon>};

}  // namespace vesk
