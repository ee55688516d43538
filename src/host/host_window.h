// The client's one window with the application module inside it: its links and its watchdog.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/native_window.h"

namespace vesk::host {

// Where the module lies and what it is started with.
struct EngineProject {
  std::filesystem::path library;
  std::vector<std::string> arguments;
  std::string link;
};

class HostWindow final : private NativeWindow::Listener {
public:
  explicit HostWindow(EngineProject project);
  HostWindow(const HostWindow&) = delete;
  ~HostWindow();

  // Creates the window, hidden, and loads the module.
  bool open(const std::string& title, VeskRect logicalBounds);
  // Returns once the window has been closed.
  void run();

private:
  void onEvent(VeskEvent event) override;
  void onSecondStart(std::string link) override;
  void onTimer() override;

  VeskHost makeApi() const;
  bool handleWatchdogCall(std::string_view method);
  const char* takeLink();

  EngineProject m_project;
  std::vector<const char*> m_arguments;
  VeskHost m_api{};
  const VeskModule* m_module = nullptr;
  std::deque<std::string> m_links;
  std::string m_takenLink;
  bool m_forceShowArmed = false;
  std::unique_ptr<NativeWindow> m_window;
};

}  // namespace vesk::host
