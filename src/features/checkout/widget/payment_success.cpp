/*
 * Shows the two dialogs that follow a payment, each as a coroutine that ends once its dialog has
 * closed. The success sheet names the plan and, if the account data has a readable expiry, the
 * date it runs to. The e-mail prompt offers to bind an address now or later, and on consent starts
 * the binding sheet as a task of its own.
 */
#include "features/checkout/widget/payment_success.h"

#include "features/auth/widget/bind_email_sheet.h"
#include "features/checkout/model/order_summary.h"
#include "features/checkout/widget/checkout_marks.h"

namespace vesk {
namespace {

// Returns an empty string when the user data, the expiry or a readable date is missing. A value
// that is not a string is parsed as empty text, so it ends the same way.
QString validUntilLine(const std::optional<Json>& userInfo) {
  const Json expiry = field(userInfo.value_or(Json()), "expire_date");
  const auto until = DateTime::parse(expiry.is_string() ? toText(expiry) : QString());
  if (!until) return {};
  return serviceText("validUntil") + ' ' + until->toQDateTime().date().toString("yyyy-MM-dd");
}

View successSheet(const Json& plan, const std::optional<Json>& userInfo, const Close<>& close) {
  const QString name = looseField<QString>(plan, "name").value_or("");
  // Computed once to decide whether the line exists; the text itself calls the function again, so
  // its wording can follow the language.
  const QString until = validUntilLine(userInfo);
  return column(center(icon(icons::check, 36).color(checkout::confirmed))
                    .size(64)
                    .background(checkout::confirmed.opacity(0.16))
                    .round()
                    .alignSelf(Align::center),
                text(live("paySuccessTitle"), Type::headline).alignSelf(Align::center),
                name.isEmpty() ? View() : text(name, Type::title).alignSelf(Align::center),
                until.isEmpty() ? View()
                                : text([userInfo] { return validUntilLine(userInfo); })
                                      .tabular()
                                      .alignSelf(Align::center)
                                      .named("validUntil"),
                text(live("payRefreshHint"), Type::muted).textAlign(Align::center),
                checkout::accentButton(
                    live("startUsing"), [close] { close(); }, 48)
                    .named("startUsing"))
      .spacing(14)
      .padding(24, 8, 24, 24);
}

}  // namespace

// Plan and user data are held by value in the coroutine, so the builder's references stay valid
// while the sheet is open.
Task<void> showPaymentSuccessSheet(Container& container, Json plan, std::optional<Json> userInfo) {
  co_await container.get(overlaysProvider)
      .showSheet([&](const Close<>& close) { return successSheet(plan, userInfo, close); },
                 {.dragHandle = true});
}

Task<void> showBindEmailPrompt(Container& container) {
  const auto choice =
      co_await container.get(overlaysProvider).showDialog<QString>([](const Close<QString>& close) {
        return dialog(live("bindEmailAfterPayTitle"),
                      row(icon(icons::lock.outlined(), 28).color(checkout::accentInk),
                          text(live("bindEmailAfterPayDesc")).expand())
                          .spacing(12),
                      {textButton(live("bindEmailAfterPaySkip"), close.with("skip")).named("bindLater"),
                       filledButton(live("bindEmailAfterPayBtn"), close.with("bind")).named("bindNow")});
      });
  // Leaving the dialog in any other way does nothing. The binding sheet runs on the overlays'
  // lifetime and is not awaited, so whoever awaits this prompt is not held up by it.
  if (choice == "bind")
    spawn(container.get(overlaysProvider).lifetime(),
          [&container]() -> Task<void> { co_await showBindEmailSheet(container, "after_pay"); });
}

}  // namespace vesk
