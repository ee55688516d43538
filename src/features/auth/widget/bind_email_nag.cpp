/*
 * Reminds the user to bind an e-mail address, by a dialog and by a banner on the home page.
 * BindReminders says whether either is due and whether the wording for paid accounts applies. Both
 * lead to the same step, which reports the click and then opens the binding sheet. The banner
 * keeps the last answer of BindReminders in a State and asks again after a snooze, after the sheet
 * has closed and on account events.
 */
#include "features/auth/widget/bind_email_nag.h"

#include "features/auth/data/account_events.h"
#include "features/auth/widget/bind_email_sheet.h"
#include "features/control_plane/data/client_events.h"
#include "ui/kit.h"

namespace vesk {
namespace {

void reportClick(Container& container, const Json& detail) {
  container.get(clientEventsProvider).reportClientEvent({"bind_nag_click", detail});
}

// The click is reported before the sheet opens, so it counts even if the user then binds nothing.
Task<bool> openBindEmail(Container& container, const QString& where) {
  reportClick(container, {{"action", "bind"}, {"where", where}});
  return showBindEmailSheet(container, where);
}

View nagDialog(bool paid, const Close<QString>& close) {
  const View content = column(
      iconTile(icons::markEmailRead.outlined(), colors::primary, 56),
      text(paid ? live("bindNagPaidTitle") : live("bindNagTitle"), Type::titleLarge).color(colors::onSurface),
      text(paid ? live("bindNagPaidDesc") : live("bindNagDesc")));
  return dialog({}, content.spacing(12).align(Align::center).textAlign(Align::center),
                {textButton(live("bindNagSkip"), close.with("skip")),
                 filledButton(live("bindNagBtn"), close.with("bind")).minHeight(40)});
}

View banner(Container& container, BindBannerKind kind, const Action& refresh) {
  const bool paid = kind == BindBannerKind::paid;
  const Color tint = paid ? colors::error : colors::primary;
  // Snoozing changes what BindReminders would answer, not the kind shown here. The refresh fetches
  // the new answer and must come second.
  const Action snooze = [&container, kind, refresh] {
    container.get(bindRemindersProvider).snoozeBindHomeBanner(kind);
    refresh();
  };
  // Refreshes however the sheet ended. If no address was bound and the banner is still due, it
  // stays.
  const Action open = [&container, paid, refresh] {
    openBindEmail(container, paid ? "vip_banner" : "home_banner")
        .whenDone(container, [refresh](const Task<bool>&) { refresh(); });
  };
  return row(icon((paid ? icons::shield : icons::markEmailRead).outlined(), 18).color(tint),
             text(paid ? live("bindHomeBannerPaid") : live("bindHomeBanner")).font(13, 500).expand(),
             iconButton(icons::close, live("bindNagSkip"), snooze, 16).named("snoozeBindBanner"))
      .spacing(10)
      .padding(14, 6, 6, 6)
      .radius(12)
      .background(tint.opacity(0.08))
      .named("bindBanner")
      .onTap(open);
}

}  // namespace

Task<void> maybeShowBindEmailNag(Container& container) {
  // An empty claim means that no reminder is due.
  const auto nag = container.get(bindRemindersProvider).claimNag();
  if (!nag) co_return;
  const std::optional<QString> choice =
      co_await container.get(overlaysProvider)
          .showDialog<QString>([&](const Close<QString>& close) { return nagDialog(nag->paid, close); },
                               {.maxWidth = 400});
  if (choice == "bind") {
    co_await openBindEmail(container, "nag");
  } else {
    // Binding is left out here because openBindEmail reports it, which keeps it to one event per
    // choice. Closing the dialog without a button gives no choice: for nag number 3 that reports
    // action "dismiss", where "nag" and n 3, while the skip button gives "skip".
    reportClick(container, {{"action", choice.value_or("dismiss")}, {"where", "nag"}, {"n", nag->number}});
  }
}

View bindEmailHomeBanner(Container& container, Observable<bool> visible) {
  BindReminders& reminders = container.get(bindRemindersProvider);
  const State<std::optional<BindBannerKind>> kind;
  const Action refresh = [&reminders, kind] { kind.set(reminders.bindHomeBannerKind()); };
  // Fills in the kind before the view first reads it.
  untracked(refresh);
  const View view = dynamic([=, &container, &reminders] {
    if (!kind.get() || !visible.get()) return View();
    // Reached when a banner is due and visible, so a hidden one is not reported as seen. Being
    // untracked, the report does not make this view depend on what it reads.
    untracked([&] { reminders.reportExposure(*kind.get()); });
    return banner(container, *kind.get(), refresh);
  });
  // Tied to the view's element, as the listener is of no use after the banner has gone.
  container.get(accountEventsProvider).addListener(view.element(), refresh);
  return view;
}

}  // namespace vesk
