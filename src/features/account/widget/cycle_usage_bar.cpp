/*
 * Draws the traffic of the billing cycle and holds the actions that extend it: buying a pack and
 * switching the automatic top-up. The bar shows the CycleUsage it is given, so new figures need a
 * new bar, whereas the top-up row reads the model's record live. Both actions end in that record,
 * the purchase through a reload and the switch through replaceRecord.
 */
#include "features/account/widget/cycle_usage_bar.h"

#include "features/checkout/data/traffic_packs.h"
#include "features/checkout/widget/traffic_pack_dialog.h"
#include "ui/kit.h"

namespace vesk {
namespace {

Color barColor(const CycleUsage& usage) {
  if (usage.isDanger()) return Color(0xFFD92D20);
  if (usage.isWarn()) return Color(0xFFC77700);
  return Color(0xFF1E9E5A);
}

QString topupHint(const Json& record) {
  const auto number = [&](const char* key, double otherwise) {
    return CycleUsage::num(field(record, key)).value_or(otherwise);
  };
  // Only a JSON false switches it off; an absent field counts as on. autoTopupRow reads the field
  // the same way, and the two must stay alike for the hint to match the switch.
  const bool enabled = field(record, "auto_topup_enabled") != false;
  const int bought = int(number("auto_packs_bought", 0));
  const int most = int(number("auto_packs_max", 0));
  if (!enabled) return serviceTextOr("autoTopupOffHint", "超额后不再自动扣款，需手动加购");
  // With 3 bought of at most 3 the cap hint shows; with 2 of 3 the normal hint does. Asking for at
  // least 1 keeps a record without these fields, 0 of 0, from counting as a reached cap.
  if (most >= 1 && bought >= most) {
    return serviceTextOr("autoTopupCapHint", "本周期已自动加购 {n} 次（上限），可手动继续", {{"n", bought}});
  }
  // The defaults of 50 GB and a price of 5 also stand in trafficPackBuyer. Change them together,
  // or the hint and the dialog will describe different packs.
  return serviceTextOr("autoTopupOnHint", "超额时自动扣余额加购 {gb}GB/¥{p}，本周期最多 {n} 次",
                       {{"gb", QString::number(number("pack_gb", 50), 'f', 0)},
                        {"p", QString::number(number("pack_price_cny", 5), 'f', 0)},
                        {"n", most}});
}

}  // namespace

View cycleUsageBar(const CycleUsage& usage, const Action& buy) {
  const Color ink = barColor(usage);
  const auto title = [] {
    return serviceTextOr("trafficThisCycle", serviceTextOr("trafficUsed", "本月流量"));
  };
  // Tested for presence, not for its value, so a reset in 0 days still gets its line.
  const View reset =
      usage.resetInDays
          ? text(serviceTextOr("trafficResetIn", "{days} 天后重置", {{"days", *usage.resetInDays}}),
                 Type::caption)
          : View();
  const View extra = usage.extraGb > 0
                         ? text(serviceTextOr("trafficExtraPack", "含已加购 {gb}GB · 本周期有效，不结转",
                                              {{"gb", QString::number(usage.extraGb, 'f', 0)}}),
                                Type::caption)
                         : View();
  return column(row(text(title, Type::muted), stretch(),
                    text(usage.label()).font(13, 600).color(usage.isWarn() ? ink : colors::onSurface))
                    .named("cycleUsage"),
                progressBar(usage.fraction(), 5).color(ink), reset, extra,
                usage.usedGb >= usage.totalGb && buy
                    ? tonalButton(live("packBuyNow"), buy).height(36).named("buyTrafficPack")
                    : View())
      .spacing(6);
}

Action trafficPackBuyer(Container& container, const std::shared_ptr<AccountPageModel>& model) {
  return [&container, model] {
    spawn(model->lifetime(), [&container, model]() -> Task<void> {
      // Read when the task runs, not when the action is made, so the offer carries the record's
      // figures at the tap.
      const Json record = model->record().get().value_or(Json());
      const auto number = [&](const char* key, double otherwise) {
        return CycleUsage::num(field(record, key)).value_or(otherwise);
      };
      const TrafficPackOffer offer{.packGb = number("pack_gb", 50),
                                   .priceCny = number("pack_price_cny", 5),
                                   .priceUsdt = number("pack_price_usdt", 0.7),
                                   .balanceUsdt = number("balance_usdt", 0),
                                   .reason = looseField<QString>(field(record, "traffic_pack"), "reason")};
      if (!co_await showTrafficPackDialog(container, offer)) co_return;
      container.get(noticesProvider)
          .showSnackBar({.message = serviceTextOr("packBoughtToast", "已加购 {gb}GB",
                                                  {{"gb", QString::number(offer.packGb, 'f', 0)}}),
                         .duration = 3s});
      co_await model->reload(true);
    });
  };
}

// The switch moves at once, and goes back when the service does not take the change.
View autoTopupRow(Container& container, const std::shared_ptr<AccountPageModel>& model) {
  const Observable<bool> enabled = [model] {
    return field(model->record().get().value_or(Json()), "auto_topup_enabled") != false;
  };
  const auto change = [&container, model](bool on) {
    // Reads the record afresh on each call and changes one field, so a reload that finishes while
    // the request is out is not overwritten with older figures.
    const auto write = [model](bool value) {
      Json record = model->record().get().value_or(Json::object());
      record["auto_topup_enabled"] = value;
      model->replaceRecord(record);
    };
    write(on);
    spawn(model->lifetime(), [&container, model, on, write]() -> Task<void> {
      const auto confirmed = co_await container.get(trafficPacksProvider).setAutoTopup(on);
      // Tests whether an answer came, not what it says: after switching off, an answer of false is
      // a success and is written as false. The service's value wins over the one asked for.
      // Without an answer the opposite of `on` goes back into the record.
      if (confirmed) co_return write(*confirmed);
      write(!on);
      container.get(noticesProvider)
          .showSnackBar({serviceTextOr("packNetworkError", "网络异常，请稍后重试")});
    });
  };
  return row(column(text([] { return serviceTextOr("autoTopup", "超额自动续量"); }, Type::caption),
                    text([model] { return topupHint(model->record().get().value_or(Json())); })
                        .fontSize(11)
                        .color(colors::onSurfaceVariant))
                 .spacing(2)
                 .expand(),
             toggle(enabled, change).named("autoTopup"))
      .spacing(12);
}

}  // namespace vesk
