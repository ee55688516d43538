#include "host/program.h"

#include <cctype>
#include <cstdlib>

#include "host/host_window.h"
#include "host/system.h"

namespace vesk::host {
namespace {

constexpr char kTitle[] = "Vesk";
constexpr VeskRect kInitialBounds{10, 10, 1280, 720};

constexpr char kAlreadyRunning[] =
    "Vesk appears to be already running but its window is not visible.\n\n"
    "Please open Task Manager, end any \"Vesk.exe\" process, then try again.\n"
    "(Check the system tray near the clock as well.)";
constexpr char kFailedToStart[] =
    "Failed to start Vesk.\n\n"
    "Please re-download and fully extract the package (keep the data folder next to Vesk.exe), or reinstall. "
    "Also check that antivirus did not quarantine files.";

// A web page can choose our arguments, so they are never more than one link. A drive letter is no scheme.
std::string linkIn(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return {};
  const std::string& text = arguments.front();
  size_t length = 0;
  for (const unsigned char c : text) {
    const bool inScheme =
        std::isalpha(c) || (length > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
    if (!inScheme) return c == ':' && length > 1 ? text : "";
    ++length;
  }
  return {};
}

}  // namespace

int runProgram(std::vector<std::string> arguments) {
  const InstanceLock lock;
  const std::string link = linkIn(arguments);
  if (activateRunningInstance(kTitle, link)) return EXIT_SUCCESS;
  if (lock.heldByAnother()) {
    showMessage(MessageKind::information, kTitle, kAlreadyRunning);
    return EXIT_SUCCESS;
  }

  attachConsole();
  {
    HostWindow window({executablePath().parent_path() / "data" / "app.so", std::move(arguments), link});
    if (window.open(kTitle, kInitialBounds)) {
      window.run();
      return EXIT_SUCCESS;
    }
  }
  // The window has gone by now, so that a second start does not bring up an empty one.
  showMessage(MessageKind::error, kTitle, kFailedToStart);
  return EXIT_FAILURE;
}

}  // namespace vesk::host
