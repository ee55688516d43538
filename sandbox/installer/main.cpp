// A stand-in for a release's installer. It installs nothing: it writes its arguments, one to a line, into
// "installer_arguments.txt" in its working folder.
#include <cstdio>

int main(int count, char** arguments) {
  std::FILE* record = std::fopen("installer_arguments.txt", "wb");
  if (!record) return 1;
  for (int index = 1; index < count; ++index) std::fprintf(record, "%s\n", arguments[index]);
  return std::fclose(record) == 0 ? 0 : 1;
}
