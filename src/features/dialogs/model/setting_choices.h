// What the setting dialogs work out from their texts.
#pragma once

#include <QStringList>
#include <optional>

namespace vesk {

// The values that contain the typed text; with fewer than two, the text itself and then every other value.
QStringList suggestionsFor(const QString& typed, const QStringList& values);

// "ir" for "Iran (ir)".
std::optional<QString> flagCodeOf(const QString& label);

}  // namespace vesk
