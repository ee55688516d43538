#include <gtest/gtest.h>

#include <aclapi.h>
#include <windows.h>

#include <QTemporaryDir>

#include "base/files.h"
#include "kestrincore/core_grpc_auth.h"

namespace vesk {
namespace {

bool letsOthersIn(const QString& path) {
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  EXPECT_EQ(GetNamedSecurityInfoW(path.toStdWString().data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                  nullptr, nullptr, &list, nullptr, &descriptor),
            DWORD{ERROR_SUCCESS});
  bool found = false;
  void* entry = nullptr;
  for (DWORD index = 0; GetAce(list, index, &entry); ++index) {
    PSID who = &static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart;
    for (const auto group : {WinWorldSid, WinBuiltinUsersSid, WinBuiltinAdministratorsSid}) {
      found = found || IsWellKnownSid(who, group);
    }
  }
  LocalFree(descriptor);
  return found;
}

TEST(CoreToken, AFileFromAnEarlierVersionIsClosedToOthers) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(".grpc_auth_token");
  replaceFile(path, QByteArray(32, 'a'));
  ASSERT_TRUE(letsOthersIn(path));
  CoreGrpcAuth::loadOrCreateToken(folder.path());
  EXPECT_FALSE(letsOthersIn(path));
  EXPECT_EQ(readFile(path), QByteArray(32, 'a'));
}

}  // namespace
}  // namespace vesk
