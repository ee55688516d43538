// Between the system's UTF-16 and our UTF-8. Text that is not valid becomes empty.
#pragma once

#include <string>

namespace vesk::host {

std::string utf8FromWide(const wchar_t* text);
std::wstring wideFromUtf8(const std::string& text);

}  // namespace vesk::host
