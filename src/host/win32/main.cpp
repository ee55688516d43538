#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include "host/program.h"
#include "host/win32/utf8.h"

namespace {

std::vector<std::string> commandLineArguments() {
  int count = 0;
  wchar_t** const parts = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!parts) return {};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(vesk::host::utf8FromWide(parts[i]));
  LocalFree(parts);
  return arguments;
}

}  // namespace

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int exitCode = vesk::host::runProgram(commandLineArguments());
  CoUninitialize();
  return exitCode;
}
