#include "host/host_window.h"

#include <utility>

#include "host/system.h"

namespace vesk::host {
namespace {

constexpr std::chrono::milliseconds kForceShowDelay{10'000};

// A process has one window, so the C interface carries no handle to it.
HostWindow* current = nullptr;

}  // namespace

HostWindow::HostWindow(EngineProject project) : m_project(std::move(project)) {
  current = this;
  for (const auto& argument : m_project.arguments) m_arguments.push_back(argument.c_str());
  m_arguments.push_back(nullptr);
  if (!m_project.link.empty()) m_links.push_back(m_project.link);
}

HostWindow::~HostWindow() {
  current = nullptr;
}

bool HostWindow::open(const std::string& title, VeskRect logicalBounds) {
  if (activateRunningInstance(title, "")) return false;
  m_window = openNativeWindow(title, logicalBounds, *this);
  if (!m_window) return false;

  const VeskModuleEntry entry = loadModule(m_project.library);
  if (!entry) return false;
  m_api = makeApi();
  m_module = entry(&m_api);
  if (!m_module) return false;

  m_forceShowArmed = m_window->startTimer(kForceShowDelay);
  return true;
}

void HostWindow::run() {
  m_module->run();
  m_module = nullptr;
}

void HostWindow::onEvent(VeskEvent event) {
  if (m_module) m_module->notify(event);
}

void HostWindow::onSecondStart(std::string link) {
  // Only we know whether a window that was never shown is to come up maximised.
  if (m_window) m_window->show();
  if (link.empty()) return;
  m_links.push_back(std::move(link));
  onEvent(veskLinkArrived);
}

void HostWindow::onTimer() {
  if (!std::exchange(m_forceShowArmed, false) || m_window->state().visible) return;
  m_window->show();
  m_window->focus();
}

bool HostWindow::handleWatchdogCall(std::string_view method) {
  if (method != VESK_CANCEL_FORCE_SHOW) return false;
  if (std::exchange(m_forceShowArmed, false)) m_window->stopTimer();
  return true;
}

const char* HostWindow::takeLink() {
  if (m_links.empty()) return nullptr;
  m_takenLink = std::move(m_links.front());
  m_links.pop_front();
  return m_takenLink.c_str();
}

VeskHost HostWindow::makeApi() const {
  return {
      .version = kVeskApiVersion,
      .arguments = m_arguments.data(),
      .window = m_window->handle(),
      .eventSource = m_window->eventSource(),
      .dispatchEvents = [] { current->m_window->dispatchEvents(); },
      .setContent = [](uintptr_t child) { current->m_window->setContent(child); },
      .firstFrame = [] { current->m_window->endSplash(); },
      .call =
          [](const char* channel, const char* method) {
            return std::string_view(channel) == VESK_WATCHDOG_CHANNEL && current->handleWatchdogCall(method);
          },
      .takeLink = [] { return current->takeLink(); },
      .state = [] { return current->m_window->state(); },
      .show = [] { current->m_window->show(); },
      .hide = [] { current->m_window->hide(); },
      .focus = [] { current->m_window->focus(); },
      .maximize = [] { current->m_window->maximize(); },
      .setBounds = [](VeskRect bounds) { current->m_window->setBounds(bounds); },
      .setMinimumSize = [](int width, int height) { current->m_window->setMinimumSize(width, height); },
      .destroy = [] { current->m_module->stop(); },
  };
}

}  // namespace vesk::host
