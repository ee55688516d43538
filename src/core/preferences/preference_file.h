// The preference store's file: one JSON object, in which each secret is {"protected": BASE64}. These calls
// block.
#pragma once

#include <QMap>

#include "base/json.h"

namespace vesk {

using PreferenceValues = QMap<QString, Json>;

struct PreferenceFile {
  // A missing file is an empty store. Throws when the file is damaged or cannot be read.
  static PreferenceFile read(const QString& path);
  static void write(const QString& path, const PreferenceValues& values);

  PreferenceValues values;
  bool hasPlainSecrets = false;  // Left by a version that did not protect them.
};

}  // namespace vesk
