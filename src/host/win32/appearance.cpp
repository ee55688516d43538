#include "host/win32/appearance.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

#include "host/win32/resource.h"

namespace vesk::host {
namespace {

constexpr wchar_t kThemeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr DWORD kImmersiveDarkMode = 20;

void drawCentered(HDC target, const RECT& area, HBITMAP bitmap) {
  BITMAP size{};
  GetObjectW(bitmap, sizeof size, &size);
  const HDC source = CreateCompatibleDC(target);
  const HGDIOBJ previous = SelectObject(source, bitmap);
  BitBlt(target, (area.right - size.bmWidth) / 2, (area.bottom - size.bmHeight) / 2, size.bmWidth,
         size.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
}

// Windows 7 and 8 lack some of the scaling functions, and the executable must still start there to explain
// itself, so these are looked up when they are needed.
template <class Function>
Function* systemFunction(const wchar_t* library, const char* name) {
  const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!module) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

void paintSplash(HWND window) {
  PAINTSTRUCT paint;
  const HDC target = BeginPaint(window, &paint);
  RECT area;
  GetClientRect(window, &area);
  FillRect(target, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (const HBITMAP bitmap = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VESK_SPLASH))) {
    drawCentered(target, area, bitmap);
    DeleteObject(bitmap);
  }
  EndPaint(window, &paint);
}

void applySystemTheme(HWND window) {
  DWORD light = 0;
  DWORD size = sizeof light;
  const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, kThemeKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD,
                                      nullptr, &light, &size);
  if (status != ERROR_SUCCESS) return;
  const BOOL dark = light == 0;
  DwmSetWindowAttribute(window, kImmersiveDarkMode, &dark, sizeof dark);
}

void scaleFrameWithMonitor(HWND window) {
  static auto* const enable =
      systemFunction<decltype(EnableNonClientDpiScaling)>(L"user32.dll", "EnableNonClientDpiScaling");
  if (enable) enable(window);
}

double scaleOf(HMONITOR monitor) {
  static auto* const dpiOf = systemFunction<decltype(GetDpiForMonitor)>(L"shcore.dll", "GetDpiForMonitor");
  UINT horizontal = 0;
  UINT vertical = 0;
  if (!dpiOf || FAILED(dpiOf(monitor, MDT_EFFECTIVE_DPI, &horizontal, &vertical))) return 1;
  return static_cast<double>(horizontal) / USER_DEFAULT_SCREEN_DPI;
}

}  // namespace vesk::host
