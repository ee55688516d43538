// What the executable needs of the operating system; win32/ and linux/ each define it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/native_window.h"

namespace vesk::host {

inline constexpr char kInstanceLockName[] = "VeskMutex";

// Marks the first instance of a user session for as long as it lives.
class InstanceLock {
public:
  InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  ~InstanceLock();

  bool heldByAnother() const { return m_heldByAnother; }

private:
  uintptr_t m_handle = 0;
  bool m_heldByAnother = false;
};

// Hands the link to the window that has both our class and this title, and brings it forward.
// False when there is no such window.
bool activateRunningInstance(const std::string& title, const std::string& link);

// The bounds are in logical pixels. Null when the window cannot be created.
std::unique_ptr<NativeWindow> openNativeWindow(const std::string& title, VeskRect bounds,
                                               NativeWindow::Listener& listener);

enum class MessageKind { information, error };
void showMessage(MessageKind kind, const std::string& title, const std::string& text);

// Lets the module's log reach the prompt that started us, or a debugger.
void attachConsole();

std::filesystem::path executablePath();

// Null when the library or its entry is missing. The library stays loaded until the process ends.
VeskModuleEntry loadModule(const std::filesystem::path& library);

}  // namespace vesk::host
