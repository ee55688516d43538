/*
 * Shows announcements in two forms: a one-line strip with the first title of the list, and a sheet
 * with all entries. A tap on the strip passes the current list to showAnnouncementSheet, which
 * builds an entry for each announcement. Titles and contents are given as functions that read the
 * language through langNow, so they are worked out when shown and not stored in one language.
 */
#include "features/home/widget/announcements.h"

#include "core/localization/auth_i18n.h"
#include "features/home/model/announcement_texts.h"
#include "features/shell/notifier/window_size.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kAccent = colors::accent;

QString langNow() {
  return AuthI18n::normalizeLang(AuthI18n::langNotifier().get());
}

View megaphone(int side) {
  return icon(icons::campaign, side).color(kAccent);
}

View pinnedBadge() {
  return text(live("homePinned"))
      .font(10.5, 700)
      .color(kAccent)
      .padding(6, 2)
      .radius(4)
      .background(kAccent.opacity(0.14))
      .hug();
}

View entry(const Json& announcement, qsizetype count, bool first) {
  const Text title = [announcement] { return announcementTitle(announcement, langNow()); };
  // A lone announcement without a title goes without a heading. Among several, each keeps its
  // heading row, and only there can the pinned badge appear, as it sets one entry apart from
  // others.
  const bool showsTitle = count > 1 || !announcementTitle(announcement, langNow()).isEmpty();
  const View heading = showsTitle ? row(count > 1 && isPinned(announcement) ? pinnedBadge() : View(),
                                        text(title).font(14, 700).expand())
                                        .spacing(6)
                                  : View();
  const View body = text([announcement] { return announcementContent(announcement, langNow()); })
                        .fontSize(13.5)
                        .lineHeight(1.6)
                        .color(colors::onSurfaceVariant);
  // The divider belongs to the entry below it, so the first one has none and no line trails the
  // last. Empty views stand in for the parts left out.
  return column(first ? View() : divider().margin(0, 12), heading, showsTitle ? gap(6) : View(), body);
}

}  // namespace

View announcementStrip(Container& container, Observable<QList<Json>> announcements, bool wide) {
  const Text title = [announcements] {
    const QList<Json> list = announcements.get();
    // Calling first() on an empty list is invalid, and hiding the strip does not rule out that
    // this function runs, so it checks for itself.
    return list.isEmpty() ? QString() : announcementTitle(list.first(), langNow());
  };
  // The tap reads the list anew, so the sheet gets what is current then and not what was there
  // when the strip was built.
  return row(center(megaphone(13)).size(22).round().background(kAccent.opacity(0.12)),
             text(title).font(12, 500).maxLines(1).expand(),
             icon(icons::chevronRight, 18).color(colors::outline))
      .spacing(8)
      .padding(12, wide ? 7 : 8)
      .round()
      .background(colors::surface)
      .border(colors::outlineVariant)
      .named("home_announcement_strip")
      .onTap([&container, announcements] { showAnnouncementSheet(container, announcements.get()); })
      .visibleWhile(announcements.map([](const QList<Json>& list) { return !list.isEmpty(); }));
}

// The list is taken by value because the coroutine goes on using it for as long as the sheet is
// open, after the caller's temporary is gone.
Task<void> showAnnouncementSheet(Container& container, QList<Json> announcements) {
  const QList<Json> list = announcements.isEmpty() ? builtInAnnouncements() : announcements;
  const State<std::optional<QSize>> window = container.get(windowSizeProvider);
  // The list alone takes this share of the window; the header and the paddings come on top.
  const Observable<int> listHeight = [window] {
    // A window 1000 high gives the list at most 620. Until the size is known there is no cap.
    return window.get() ? qRound(0.62 * window.get()->height()) : kUnbounded;
  };
  // Captures this coroutine's locals by reference. They live until the sheet is done only because
  // showSheet is awaited below; starting it without waiting would leave the references dangling.
  const auto build = [&](const Close<>& close) {
    Views entries;
    for (qsizetype index = 0; index < list.size(); ++index)
      entries.append(entry(list[index], list.size(), index == 0));
    const View header = row(megaphone(22), text(live("homeAnnouncement")).font(17, 800).expand(),
                            iconButton(icons::close, TR(common.close), close))
                            .spacing(8);
    // Only the entries scroll; the header stays outside the scroll view, so the close button
    // remains in reach in a long list.
    return column(header,
                  scrollView(column(entries)).maxHeight(listHeight).expand().named("announcement_list"))
        .spacing(8)
        .padding(20, 16, 20, 24)
        .named("announcement_sheet");
  };
  co_await container.get(overlaysProvider).showSheet(build, {.radius = 20});
}

}  // namespace vesk
