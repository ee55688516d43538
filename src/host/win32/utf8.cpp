#include "host/win32/utf8.h"

#include <windows.h>

namespace vesk::host {

std::string utf8FromWide(const wchar_t* text) {
  if (!text) return {};
  const auto convert = [text](char* output, int size) {
    return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, output, size, nullptr, nullptr);
  };
  const int size = convert(nullptr, 0);
  if (size <= 1) return {};
  std::string result(size - 1, '\0');
  return convert(result.data(), size) ? result : "";
}

std::wstring wideFromUtf8(const std::string& text) {
  const auto convert = [&text](wchar_t* output, int size) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.c_str(), -1, output, size);
  };
  const int size = convert(nullptr, 0);
  if (size <= 1) return {};
  std::wstring result(size - 1, L'\0');
  return convert(result.data(), size) ? result : L"";
}

}  // namespace vesk::host
