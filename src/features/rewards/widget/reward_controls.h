// The pieces that the task wall, its sheets and the invitation page share: their colours, toasts, copying
// and the link opener.
#pragma once

#include "base/container.h"
#include "ui/kit.h"

namespace vesk {

inline const Color kAccent(0xFFFF4F00);
inline const Color kSuccess(0xFF1E9E5A);

// A floating notice at the bottom; green for a success.
void toast(Container& container, const QString& message, bool success = false);
void copyWithToast(Container& container, const QString& text, const QString& notice);

// Through the checked launcher; a refusal says so in `failureText`.
Task<void> openLink(Container& container, QString url, QString failureText);

// An accent square with the glyph of a task's icon code.
View iconBox(const QString& code, int side);

View stepHeader(int number, Text title);
View primaryButton(Text label, Action action, Observable<bool> busy = false, Color fill = kAccent);
View miniButton(Text label, Action action, bool primary);
View inputField(State<QString> value, Text hint, const QString& name);
View tintedBox(View content, Color fill = Color(0x0A000000, 0x14FFFFFF));

}  // namespace vesk
