/*
 * Builds the ready-made surfaces, rows and page frames by chaining modifiers onto layout, text and
 * icon views. None of the functions keeps state of its own: what may change later, such as a tint,
 * a count or a message, comes in as an observable value and is read inside a bound closure, so the
 * view follows it without being built again. Optional parts are passed on as an empty View. page()
 * sets an appBar() above a body that takes the remaining height, and pageBody() makes the
 * scrolling kind of body.
 */
#include "ui/controls/surfaces.h"

#include "ui/controls/buttons.h"
#include "ui/controls/graphics.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"
#include "ui/layout/scroll_view.h"

namespace vesk {
namespace {

struct CardLook {
  Color fill;
  Color border;
  // Stays 1 where lookOf() leaves it out of the braces; the selected look alone sets 2.
  double borderWidth = 1;
};

CardLook lookOf(AppCardVariant variant) {
  if (variant == AppCardVariant::tinted) return {colors::primary.opacity(0.08), colors::primary.opacity(0.2)};
  if (variant == AppCardVariant::selected) return {colors::accent.opacity(0.08), colors::primary, 2};
  return {colors::surfaceContainerLow, colors::outlineVariant};
}

// The closure holds its own copy of the observable, because the reference ends with this call
// while the background goes on reading the tint.
View tinted(View view, const Observable<Color>& tint) {
  return view.hug().color(tint).background([tint] { return tint.get().opacity(0.12); });
}

}  // namespace

View card(View content, Observable<AppCardVariant> variant) {
  // One mapped look feeds fill, border and width, so all three change together with the variant.
  const Observable<CardLook> look = variant.map(lookOf);
  return stack(content)
      .padding(16)
      .radius(16)
      .clip()
      .background(look.map(&CardLook::fill))
      .border(look.map(&CardLook::border), look.map(&CardLook::borderWidth));
}

View pill(Text label, Observable<Color> tint, std::optional<Icon> symbol) {
  const View content = row(symbol ? icon(*symbol, 13) : View(), text(std::move(label))).spacing(4);
  return tinted(content, tint).font(11, 700).maxLines(1).padding(8, 3).round();
}

View iconTile(Observable<Icon> symbol, Observable<Color> tint, int side) {
  // Multiplies before dividing, since 11 / 20 alone would be 0 in integers. A side of 40 gives an
  // icon of 22 and a radius of 12.
  return tinted(icon(std::move(symbol), side * 11 / 20), tint).size(side).radius(side * 0.3);
}

View badge(Observable<int> count) {
  // 99 is still written out and 100 becomes "99+", which bounds the width of the badge.
  return text([count] { return count.get() > 99 ? "99+" : QString::number(count.get()); })
      .font(10, 700)
      .textAlign(Align::center)
      .color(colors::white)
      .background(colors::danger)
      .padding(4, 0)
      .minWidth(16)
      .height(16)
      .round()
      .hug()
      .at(Qt::AlignTop | Qt::AlignRight)
      .ignorePointer()
      .visibleWhile([count] { return count.get() > 0; });
}

View dot(Observable<Color> fill, int side) {
  return stack().size(side).round().background(std::move(fill));
}

View divider() {
  return stack().height(1).alignSelf(Align::stretch).background(colors::outlineVariant.opacity(0.6));
}

View verticalDivider() {
  return stack().width(1).alignSelf(Align::stretch).background(colors::outlineVariant.opacity(0.6));
}

View listTile(ListTile tile) {
  const View texts = column(text(tile.title).font(15, 500),
                            text(tile.subtitle, Type::muted).visibleWhile(isFilled(tile.subtitle)));
  // An empty slot is handed on as an empty View, not as a stack around nothing.
  const auto side = [](View view) { return view ? stack(view).color(colors::onSurfaceVariant) : View(); };
  return row(side(tile.leading), texts.spacing(1).expand(), side(tile.trailing))
      .spacing(16)
      .padding(16, 8)
      .minHeight(56)
      .radius(12)
      .onTap(std::move(tile.onTap));
}

View chevron() {
  return icon(icons::chevronRight, 20).color(colors::outline);
}

View appBar(AppBar bar) {
  const View back =
      bar.onBack ? iconButton(icons::arrowBack, live("uiBack"), bar.onBack).named("back") : View();
  return row(back, text(bar.title, Type::headline).fontSize(20).maxLines(1).margin(8, 0).expand(),
             bar.actions)
      .spacing(2)
      .padding(8, 0)
      .height(60);
}

View page(AppBar bar, View body) {
  return column(appBar(std::move(bar)), body.expand()).background(colors::background);
}

View pageBody(View content, int maxWidth) {
  return pageBody(std::move(content), {}, maxWidth);
}

View pageBody(View content, ScrollOptions options, int maxWidth) {
  return scrollView(stack(content).padding(16, 4, 16, 24).maxWidth(maxWidth), std::move(options));
}

View inlineError(Text message) {
  // The message is copied here, not moved, because isFilled() reads it again further down the
  // chain.
  return row(icon(icons::errorOutline, 16).margin(0, 1), text(message).fontSize(13).lineHeight(1.45).expand())
      .spacing(8)
      .align(Align::start)
      .color(colors::danger)
      .visibleWhile(isFilled(message));
}

View emptyState(Icon symbol, Text message, Text actionLabel, Action action) {
  // Without an action there is no button, and the label given for it goes unused.
  const View retry =
      action ? appButton(std::move(actionLabel), action, AppButtonVariant::secondary).margin(0, 24, 0, 0)
             : View();
  return column(icon(symbol, 48).color(colors::onSurfaceVariant.opacity(0.6)), gap(16),
                text(std::move(message), Type::body).lineHeight(1.5).textAlign(Align::center), retry)
      .align(Align::center)
      .justify(Justify::center)
      .padding(24);
}

}  // namespace vesk
