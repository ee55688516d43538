// The token that every call to the core must carry. It stays the same for as long as its file does.
#pragma once

#include <QString>

namespace vesk {

class CoreGrpcAuth {
public:
  // Never fails: a token that cannot be stored is used all the same.
  static QString loadOrCreateToken(const QString& baseDir);

  // In lower case, two digits for each byte.
  static QString generateSecureTokenHex(int bytes = 32);
};

}  // namespace vesk
