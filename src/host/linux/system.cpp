#include "host/system.h"

#include <dlfcn.h>

#include <iostream>

#include "host/linux/x11_window.h"

namespace vesk::host {

// An X selection belongs to one session and is released when its owner dies, as a named mutex is.
InstanceLock::InstanceLock() {
  const Atom selection = atom(kInstanceLockName);
  m_handle = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 1, 1, 0, 0, 0);
  XGrabServer(display());
  m_heldByAnother = XGetSelectionOwner(display(), selection) != None;
  if (!m_heldByAnother) XSetSelectionOwner(display(), selection, m_handle, CurrentTime);
  XUngrabServer(display());
  XFlush(display());
}

InstanceLock::~InstanceLock() {
  XDestroyWindow(display(), m_handle);
  XSync(display(), False);
}

bool activateRunningInstance(const std::string& title, const std::string& link) {
  const Window window = findHostWindow(title);
  if (!window) return false;
  XChangeProperty(display(), window, atom(kLinksProperty), atom("UTF8_STRING"), 8, PropModeAppend,
                  reinterpret_cast<const unsigned char*>(link.c_str()), static_cast<int>(link.size() + 1));
  XSync(display(), False);
  return true;
}

std::unique_ptr<NativeWindow> openNativeWindow(const std::string& title, VeskRect bounds,
                                               NativeWindow::Listener& listener) {
  return std::make_unique<X11Window>(title, bounds, listener);
}

void showMessage(MessageKind, const std::string&, const std::string& text) {
  std::cerr << text << '\n';
}

// A process inherits its terminal here.
void attachConsole() {}

std::filesystem::path executablePath() {
  return std::filesystem::read_symlink("/proc/self/exe");
}

VeskModuleEntry loadModule(const std::filesystem::path& library) {
  // Symbols are bound as they are first called: binding every one of the module's libraries up front took a
  // third of the time that loading them takes.
  void* const module = dlopen(library.c_str(), RTLD_LAZY);
  void* const entry = module ? dlsym(module, VESK_MODULE_ENTRY) : nullptr;
  if (!entry) std::cerr << dlerror() << '\n';
  return reinterpret_cast<VeskModuleEntry>(entry);
}

}  // namespace vesk::host
