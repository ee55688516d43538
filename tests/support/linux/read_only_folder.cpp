/*
 * Makes a folder read-only for as long as an object lives, even for a process with root's rights:
 * the mode is changed and the capability that overrides it is switched off.
 */
#include "support/read_only_folder.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vesk {
namespace {

void allowOverridingPermissions(bool allowed) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct rights[2]{};
  syscall(SYS_capget, &header, rights);
  // Only the effective set loses the right. It stays in the permitted set, from which the
  // destructor's call can take it back.
  rights[0].effective = allowed ? rights[0].permitted : rights[0].effective & ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  syscall(SYS_capset, &header, rights);
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(QString path) : m_path(std::move(path)) {
  chmod(qPrintable(m_path), 0500);
  allowOverridingPermissions(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
  allowOverridingPermissions(true);
  chmod(qPrintable(m_path), 0700);
}

}  // namespace vesk
