// The bare editable text inside a field: Qt's editors without their frame, in the kit's font and colours.
#pragma once

#include "ui/controls/text_field.h"

namespace vesk {

// Its focus proxy is the Qt editor.
View editor(State<QString> value, const FieldOptions& options, Observable<bool> obscured = false);

}  // namespace vesk
