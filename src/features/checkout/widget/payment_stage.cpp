// The third stage: how to pay the order, and the wait until the service has seen the money.
#include <QClipboard>
#include <QGuiApplication>

#include "features/checkout/model/money.h"
#include "features/checkout/model/payment_details.h"
#include "features/checkout/notifier/payment_status_poll.h"
#include "features/checkout/widget/checkout_marks.h"
#include "features/checkout/widget/checkout_stages.h"
#include "features/checkout/widget/pay_link.h"

namespace vesk {
namespace {

// Width in pixels from which the instructions and the code stand side by side.
constexpr int kSideBySideFrom = 680;
// The box keeps this size whether it shows the waiting dots, the retry or the code, so the card
// does not jump between them.
constexpr int kCodeBox = 212;
// Centred in the box, the code leaves (212 - 192) / 2 = 10 pixels of white on each side.
constexpr int kCodeSide = 192;

// Makes a handler that copies `content` and confirms it in a snack bar. The content is stored by
// value, but the key is only a pointer and must outlive the handler, as the string literals passed
// here do. The notice is worded at the tap, in the language of that moment.
Action copier(Container& container, const QString& content, const char* noticeKey) {
  return [&container, content, noticeKey] {
    QGuiApplication::clipboard()->setText(content);
    container.get(noticesProvider).showSnackBar({serviceText(noticeKey)});
  };
}

View step(const QString& number, const QString& words) {
  return row(center(text(number).fontSize(12).weight(700).color(checkout::onAccent))
                 .size(22)
                 .background(checkout::accent)
                 .round(),
             text(words).expand())
      .spacing(10)
      .align(Align::start);
}

// Shows one of three things: the error with a retry, the note that the money has arrived, or the
// wait. An error takes the place of both others. Without one, both pills are built and opposite
// visibility conditions leave one showing, so a confirmation swaps them without rebuilding the
// card.
View statusLine(CheckoutNotifier& sheet, const Observable<bool>& confirmedPaid) {
  if (const auto error = sheet.payError.get()) {
    return row(icon(icons::error, 18), text(*error).expand(),
               textButton(live("plRetryBtn"), [&sheet] { sheet.startPaymentExecution(); })
                   .named("retryPayment"))
        .spacing(8)
        .padding(12, 8)
        .color(checkout::failure)
        .background(checkout::failure.opacity(0.1))
        .radius(12);
  }
  const View paidPill = row(icon(icons::checkCircle, 18), text(live("plPaidRefreshing")))
                            .spacing(8)
                            .padding(12, 8)
                            .color(checkout::confirmed)
                            .background(checkout::confirmed.opacity(0.12))
                            .round()
                            .visibleWhile(confirmedPaid);
  const View waiting = row(checkout::animatedThreeDots(5.5), text(live("plPollingWait"), Type::muted))
                           .spacing(10)
                           .padding(12, 8)
                           .background(colors::surfaceContainerHigh)
                           .round()
                           .visibleWhile(confirmedPaid.map(std::logical_not()));
  return column(paidPill.hug(), waiting.hug());
}

// Tells the user what to pay and how, and holds the ways out of this stage. The type of method
// decides its shape: crypto adds the exact-amount hint and the address to copy, other methods the
// button for the payment page.
View instructionCard(Container& container, CheckoutNotifier& sheet, const PaymentDetails& details,
                     const Observable<bool>& confirmedPaid) {
  const QString& name = details.method.shortName;
  // Until the order has a number, the line says that it is being created; the stage reads
  // `orderNo`, so the number appears by a rebuild.
  const QString meta = sheet.orderNo.get().isEmpty()
                           ? serviceText("plPayCreatingMeta", {{"m", name}})
                           : serviceText("plPayOrderMeta", {{"m", name}, {"no", sheet.orderNo.get()}});
  const bool coin = details.method.isCrypto;
  // An address that has not arrived yet leaves the row out, so nothing empty can be copied.
  const View address = coin && !details.address.isEmpty()
                           ? row(text(details.address).monospace().expand(), icon(icons::contentCopy, 18))
                                 .spacing(8)
                                 .padding(12, 10)
                                 .background(colors::surfaceContainerHigh)
                                 .radius(10)
                                 .named("copyAddress")
                                 .onTap(copier(container, details.address, "plAddrCopied"))
                           : View();
  // Needs a link, and is left out for crypto, which is paid to an address instead.
  const View openPage =
      !coin && !sheet.payUrl.get().isEmpty()
          ? outlinedButton(live("plOpenPayPageBtn"),
                           [&container, &sheet] {
                             // The link, plan and session are read at the tap, not when the button
                             // was built.
                             launchPayUrl(container, sheet.payUrl.get(),
                                          field(sheet.selectedPlan.get().value_or(Json()), "id"),
                                          sheet.sessionId());
                           })
                .named("openPayPage")
          : View();
  return checkout::checkoutCard(
      column(
          row(checkout::payChannelBrandLogo(details.method.id, 22), text(meta, Type::muted).expand())
              .spacing(10),
          text(details.amountText).fontSize(34).weight(700).tabular().named("payAmount"),
          coin ? text(serviceText("plCryptoExactHint",
                                  {{"chain", details.chainLabel}, {"cny", fixedDecimals(details.cny, 2)}}))
                     .color(checkout::exactAmber)
               : View(),
          step("1", coin ? serviceText("plPayStep1Crypto") : serviceText("plPayStep1Fiat", {{"m", name}})),
          step("2", serviceText("plPayStep2")), address, statusLine(sheet, confirmedPaid),
          wrap(outlinedButton(live("plChangeMethodBtn"), [&sheet] { sheet.changeMethod(); })
                   .named("changeMethod"),
               textButton(live("plCancelOrderBtn"), [&sheet] { sheet.cancelOrder(); }).named("cancelOrder"),
               openPage)
              .spacing(10))
          .spacing(14));
}

// Fills the fixed box according to how far the order has come. The test for `creating` comes
// first, so that a request in progress shows the dots and not the message that there is no code,
// or a code left from before.
View codeArea(CheckoutNotifier& sheet, const PaymentDetails& details) {
  if (sheet.creating.get()) {
    return center(column(checkout::animatedThreeDots(6.5).alignSelf(Align::center),
                         text(live("plFetchingQr"), Type::muted))
                      .spacing(12))
        .size(kCodeBox)
        .background(colors::surfaceContainerHigh)
        .radius(16);
  }
  // No request is running and there is still nothing to encode, so the box offers to start the
  // payment again.
  if (details.qrContent.isEmpty()) {
    return center(column(icon(icons::qrCode2, 40).color(colors::onSurfaceVariant).alignSelf(Align::center),
                         text(live("plQrUnavailable"), Type::muted).alignSelf(Align::center),
                         textButton(live("plTapToRetry"), [&sheet] { sheet.startPaymentExecution(); })
                             .alignSelf(Align::center))
                      .spacing(8))
        .size(kCodeBox)
        .background(colors::surfaceContainerHigh)
        .radius(16);
  }
  // The logo on its white tile, 26 + 2 × 3 = 32 pixels wide, covers the middle of the code.
  const View logo = center(checkout::payChannelBrandLogo(details.method.id, 26))
                        .padding(3)
                        .background(colors::white)
                        .radius(9)
                        .at(Qt::AlignCenter);
  // Medium error correction lets scanners recover what the logo hides. Ink and ground are the same
  // dark on white in both themes, because many scanners fail on inverted or weak contrast. The
  // logo comes last in the stack to lie on top.
  return stack(qrCode(details.qrContent, kCodeSide,
                      {.mediumCorrection = true, .ink = checkout::qrInk, .margin = 10})
                   .at(Qt::AlignCenter)
                   .named("paymentQrCode"),
               logo)
      .size(kCodeBox)
      .background(colors::white)
      .radius(16);
}

// Puts the code together with words that fit the app to scan it with. `scanKind` tells Alipay and
// WeChat apart; any other kind gets the crypto wording, with its token and chain.
View qrCard(Container& container, CheckoutNotifier& sheet, const PaymentDetails& details) {
  const QString kind = scanKind(details.method.id);
  const QString title = kind == "alipay"   ? serviceText("plScanAlipay")
                        : kind == "wechat" ? serviceText("plScanWechat")
                                           : serviceText("plScanCrypto", {{"token", details.token}});
  const QString hint = kind == "alipay"   ? serviceText("plScanHintAlipay")
                       : kind == "wechat" ? serviceText("plScanHintWechat")
                                          : serviceText("plScanHintCrypto", {{"chain", details.chainLabel}});
  const bool coin = details.method.isCrypto;
  // Offered under the same conditions as the code itself: content exists and no order is being
  // created. It copies exactly the text that the code encodes.
  const View copy =
      !details.qrContent.isEmpty() && !sheet.creating.get()
          ? textButton(live(coin ? "plCopyAddr" : "plCopyPayLink"),
                       copier(container, details.qrContent, coin ? "plAddrCopied" : "plLinkCopied"),
                       {.icon = icons::contentCopy})
                .alignSelf(Align::center)
                .named("copyQrContent")
          : View();
  return checkout::checkoutCard(
      column(codeArea(sheet, details).alignSelf(Align::center),
             row(checkout::payChannelBrandLogo(details.method.id, 16), text(title).weight(700))
                 .spacing(8)
                 .alignSelf(Align::center),
             text(hint, Type::caption).color(checkout::accentInk).textAlign(Align::center), copy)
          .spacing(12));
}

}  // namespace

// Creates the poll once, outside the dynamic part, so redraws go on with the same one instead of
// starting another. The closure holds both it and the notifier, which ties them to the life of
// this view.
View paymentStage(Container& container, const std::shared_ptr<CheckoutNotifier>& checkout) {
  const auto poll = std::make_shared<PaymentStatusPoll>(container, *checkout);
  return dynamic([&container, checkout, poll] {
    CheckoutNotifier& sheet = *checkout;
    // Amount, address and code content are derived afresh from the notifier's state on each
    // redraw, so they cannot drift apart from the chosen plan and method.
    const PaymentDetails details =
        paymentDetailsOf({.plan = sheet.selectedPlan.get().value_or(Json::object()),
                          .methodId = sheet.methodId.get(),
                          .discountActive = sheet.discountActive().get(),
                          .payUrl = sheet.payUrl.get(),
                          .cryptoInfo = sheet.cryptoInfo.get(),
                          .amountCny = sheet.orderAmountCny.get()});
    // Passed on as an observable and not read here, so a confirmation changes just the status
    // pills.
    const Observable<bool> confirmedPaid = poll->confirmedPaid();
    // These three are used only by the cards, which the callback below builds; reading them here
    // makes their changes redraw the stage.
    sheet.creating.get();
    sheet.orderNo.get();
    sheet.payError.get();
    return responsive(kSideBySideFrom, [&container, &sheet, details, confirmedPaid](bool wide) {
      const View instructions = instructionCard(container, sheet, details, confirmedPaid);
      const View code = qrCard(container, sheet, details);
      // The code's card has a fixed width, since its box does not grow, and the instructions take
      // the rest: at 680 pixels, 680 - 268 - 16 = 396.
      if (wide) return row(instructions.expand(14), code.width(268)).spacing(16).align(Align::start);
      return column(instructions, code).spacing(14);
    });
  });
}

}  // namespace vesk
