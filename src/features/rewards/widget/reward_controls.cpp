/*
 * Supplies the small building blocks of the rewards pages: notices, copying, link opening, and
 * buttons, fields and boxes in the accent colours. copyWithToast() and openLink() both report
 * through toast(), which passes the message to the container's notices. The view builders keep no
 * state of their own; what changes, such as `busy` or a field's value, is owned by the caller.
 */
#include "features/rewards/widget/reward_controls.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/utils/uri_utils.h"

namespace vesk {
namespace {

// Several codes share a glyph, and a code that is not in the table gets the star, so a new code
// from the service still has an icon.
Icon taskIcon(const QString& code) {
  static const QMap<QString, Icon> glyphs{{"share", icons::share},
                                          {"video", icons::share},
                                          {"calendar", icons::eventAvailable},
                                          {"calendar-check", icons::eventAvailable},
                                          {"smartphone", icons::smartphone},
                                          {"download", icons::smartphone},
                                          {"user-plus", icons::personAdd},
                                          {"users", icons::forum},
                                          {"chat", icons::forum},
                                          {"telegram", icons::forum},
                                          {"x", icons::alternateEmail},
                                          {"repost", icons::repeat},
                                          {"refresh-cw", icons::repeat},
                                          {"heart", icons::repeat},
                                          {"gauge", icons::speed},
                                          {"star", icons::star},
                                          {"gift", icons::cardGiftcard}};
  return glyphs.value(code, icons::star);
}

}  // namespace

void toast(Container& container, const QString& message, bool success) {
  // Without success the background is left unset, and the notices decide on the colour.
  container.get(noticesProvider)
      .showSnackBar({.message = message, .background = success ? std::optional(kSuccess) : std::nullopt});
}

void copyWithToast(Container& container, const QString& text, const QString& notice) {
  QGuiApplication::clipboard()->setText(text);
  toast(container, notice, true);
}

Task<void> openLink(Container& container, QString url, QString failureText) {
  const QUrl link = QUrl::fromUserInput(url.trimmed());
  // The tests run from left to right, so the launcher is asked only about a valid link that is not
  // blank. Any of the three failures ends in the same toast.
  if (!link.isValid() || url.trimmed().isEmpty() ||
      !co_await container.get(uriUtilsProvider).tryLaunch(link)) {
    toast(container, failureText);
  }
}

// The sizes follow from `side`: 50 gives a glyph of 25 and a corner radius of 13.5.
View iconBox(const QString& code, int side) {
  return center(icon(taskIcon(code), side / 2).color(kAccent))
      .size(side)
      .radius(0.27 * side)
      .background(Color(0x14FF4F00));
}

View stepHeader(int number, Text title) {
  const View badge = center(text(QString::number(number)).font(11, 700).color(colors::white))
                         .size(20)
                         .round()
                         .background(kAccent);
  return row(badge, text(std::move(title)).weight(700).expand()).spacing(8).align(Align::center);
}

// `busy` both shows the loading state and disables the button, so a second tap cannot start the
// action again while it is set. With the default of false the button stays enabled.
View primaryButton(Text label, Action action, Observable<bool> busy, Color fill) {
  return filledButton(std::move(label), std::move(action), {.loading = busy})
      .fullWidth()
      .background(fill)
      .color(colors::white)
      .weight(700)
      .disabledWhile(busy);
}

// The primary form is filled and has wider side padding, 13 against 10; the other has a border
// instead.
View miniButton(Text label, Action action, bool primary) {
  const View button = textButton(std::move(label), std::move(action)).padding(primary ? 13 : 10, 7).round();
  if (primary) return button.background(kAccent).color(colors::white).weight(700);
  return button.background(colors::surface).border(colors::outlineVariant).color(colors::onSurface);
}

// The caller keeps the same state, so it can read what was typed and also replace it.
View inputField(State<QString> value, Text hint, const QString& name) {
  return textField(
             std::move(value), {.hint = std::move(hint)},
             FieldColors{
                 .fill = Color(0xFFF6F7F9, 0xFF23262D), .border = colors::outlineVariant, .focus = kAccent})
      .named(name);
}

View tintedBox(View content, Color fill) {
  return content.padding(12).radius(12).background(fill);
}

}  // namespace vesk
