/*
 * Follows a secret from plain text in the preferences file to its protected form and back. The
 * first container converts it on opening, the file is then inspected, and a second container reads
 * it again.
 */
#include <gtest/gtest.h>

#include <QOperatingSystemVersion>

#include "base/files.h"
#include "support/test_container.h"

namespace vesk {
namespace {

TEST(SecretStore, ConvertsAPlainSecretAndReadsItBack) {
  const TestFolder folder = makeTestFolder();
  QString path;
  {
    // The store stays closed until the old file has been planted.
    TestContainer first(folder, TestContainer::Store::closed);
    path = first.path(PreferenceStore::kFileName);
    replaceFile(path,
                R"({"vesk_token":"s3cret-token","vesk_stashed_token":{"protected":"AAAA"},"locale":"fa"})");
    await(first.preferences().open());
    EXPECT_EQ(first.preferences().getString("vesk_token"), "s3cret-token");
  }

  const Json stored = parseJson(readFile(path));
  const QByteArray sealed =
      QByteArray::fromBase64(requiredField<QString>(stored["vesk_token"], "protected").toLatin1());
  // On Windows the protected bytes must not show the secret; elsewhere the test asks that group
  // and others cannot read the file.
  if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
    EXPECT_FALSE(sealed.contains("s3cret"));
  } else {
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
  }

  TestContainer second(folder);
  EXPECT_EQ(second.preferences().getString("vesk_token"), "s3cret-token");
  // A protected value that cannot be opened reads as absent and does not disturb its neighbours.
  EXPECT_EQ(second.preferences().getString("vesk_stashed_token"), std::nullopt) << "it was not ours to read";
  EXPECT_EQ(second.preferences().getString("locale"), "fa");
}

}  // namespace
}  // namespace vesk
