#include "platform/file_protection.h"

#include <aclapi.h>
#include <windows.h>

#include <QDir>

namespace vesk {

// Qt's permissions only reach the read-only attribute here; it takes an access list that inherits nothing.
// That names the user, since the owner of an elevated process's files is the administrators' group.
bool restrictToOwner(const QString& path) {
  wchar_t currentUser[] = L"CURRENT_USER";
  EXPLICIT_ACCESSW access{};
  BuildExplicitAccessWithNameW(&access, currentUser, FILE_ALL_ACCESS, SET_ACCESS, NO_INHERITANCE);
  PACL list = nullptr;
  if (SetEntriesInAclW(1, &access, nullptr, &list) != ERROR_SUCCESS) return false;

  std::wstring name = QDir::toNativeSeparators(path).toStdWString();
  const DWORD result = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                             DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                             nullptr, nullptr, list, nullptr);
  LocalFree(list);
  return result == ERROR_SUCCESS;
}

}  // namespace vesk
