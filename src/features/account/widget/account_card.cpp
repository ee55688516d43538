#include "features/account/widget/account_card.h"

#include <QClipboard>
#include <QGuiApplication>

#include "features/account/model/cycle_usage.h"
#include "features/account/widget/cycle_usage_bar.h"
#include "features/account/widget/order_history.h"
#include "features/shell/widget/destinations.h"
#include "ui/kit.h"

namespace vesk {
namespace {

using Model = std::shared_ptr<AccountPageModel>;

View statCell(Text label, Text value, Observable<Color> ink) {
  return column(text(label, Type::caption).maxLines(1), text(value).font(15, 700).maxLines(1).color(ink))
      .spacing(4)
      .padding(12, 10)
      .radius(12)
      .background(colors::onSurface.opacity(0.04))
      .expand();
}

View infoRow(Text label, Text value, Observable<Color> ink = colors::onSurface) {
  return row(text(label, Type::muted), stretch(), text(value).font(13, 500).maxLines(1).color(ink))
      .spacing(12);
}

View identityRow(Container& container, const Observable<AccountSummary>& summary) {
  const auto id = [summary] {
    const AccountSummary account = summary.get();
    const QString shortened = shortId(account.deviceId);
    if (account.hasEmail()) return "ID: " + shortened;
    return account.deviceId.isEmpty() ? serviceText("notBound")
                                      : serviceText("notBound") + " · ID: " + shortened;
  };
  const Action copy = [&container, summary] {
    const QString deviceId = summary.get().deviceId.trimmed();
    if (deviceId.isEmpty()) return;
    QGuiApplication::clipboard()->setText(deviceId);
    container.get(noticesProvider)
        .showSnackBar({serviceTextOr("deviceIdCopied", "设备编号已复制，报障时发给客服即可"), 2s});
  };
  const View idLine =
      row(text(id, Type::caption).maxLines(1),
          icon(icons::contentCopy, 13).visibleWhile([summary] { return !summary.get().deviceId.isEmpty(); }))
          .spacing(4)
          .named("accountId")
          .onTap(copy)
          .visibleWhile([summary] {
            const AccountSummary account = summary.get();
            return !account.hasEmail() || !account.deviceId.isEmpty();
          });
  const View avatar =
      iconTile([summary] { return summary.get().hasEmail() ? icons::person : icons::phoneAndroid; },
               [summary] {
                 const AccountSummary account = summary.get();
                 return account.plan == PlanState::active ? Color(account.tierColor()) : colors::accent;
               },
               44);
  const View tierPill = dynamic([summary] {
    const AccountSummary account = summary.get();
    if (account.svip()) {
      return text("SVIP")
          .font(12, 800)
          .color(colors::white)
          .padding(10, 4)
          .round()
          .gradient(Gradient{{Color(0xFF7B1FA2), Color(0xFFD4A017)}, {0, 0}, {1, 0}});
    }
    return pill(account.tierLabel(), Color(account.tierColor()));
  });
  return row(avatar,
             column(text([summary] {
                      const AccountSummary account = summary.get();
                      return account.hasEmail() ? account.email : serviceText("deviceUser");
                    })
                        .font(16, 700)
                        .maxLines(1)
                        .named("accountName"),
                    idLine)
                 .spacing(2)
                 .expand(),
             tierPill)
      .spacing(12);
}

View planSection(Container& container, const Model& model) {
  const Observable<AccountSummary> summary = model->summary();
  const Clock& clock = container.get(clockProvider);
  const auto expiry = [summary, &clock] {
    return formatExpiryWithDays(summary.get().expireDate, clock.now());
  };
  return dynamic([&container, model, summary, expiry] {
    const AccountSummary account = summary.get();
    if (account.plan == PlanState::active) {
      const auto usage = CycleUsage::from(model->record().get(), container.get(clockProvider).now());
      if (!usage)
        return column(infoRow(live("expireDate"), expiry),
                      infoRow(live("trafficUsed"), live("unlimitedTraffic")))
            .spacing(10);
      return column(infoRow(live("expireDate"), expiry),
                    cycleUsageBar(*usage, trafficPackBuyer(container, model)), autoTopupRow(container, model))
          .spacing(10);
    }
    return column(account.plan == PlanState::expired ? infoRow(live("expireDate"), expiry, Color(0xFFEF5350))
                                                     : View(),
                  infoRow(live("freeNodeLimit"), live("freeNodeLimitVal"), colors::accent))
        .spacing(10);
  });
}

View statistics(const Model& model) {
  const Observable<AccountSummary> summary = model->summary();
  const Observable<Color> planInk = [summary] {
    const AccountSummary account = summary.get();
    if (account.plan == PlanState::expired) return Color(0xFFEF5350);
    return account.plan == PlanState::active ? Color(account.tierColor()) : colors::onSurface;
  };
  const View expiryCell =
      statCell([] { return serviceTextOr("expireDate", "到期时间"); },
               [summary] { return formatExpiryDate(summary.get().expireDate); },
               [summary] {
                 return summary.get().plan == PlanState::expired ? Color(0xFFEF5350) : colors::onSurface;
               })
          .visibleWhile([summary] { return summary.get().plan != PlanState::free; });
  const auto bonus = [model] {
    const int days =
        int(looseField<double>(model->invitation().get().value_or(Json()), "bonus_days").value_or(0));
    return "+" + QString::number(days) + serviceTextOr("inviteBonusDays", "天");
  };
  return row(statCell(
                 live("currentPlan"), [summary] { return summary.get().tierLabel(); }, planInk),
             expiryCell,
             statCell([] { return serviceTextOr("inviteBonusReward", "获赠时长"); }, bonus, colors::accent))
      .spacing(8);
}

View planButtons(Container& container, const Model& model) {
  const Observable<AccountSummary> summary = model->summary();
  const Action plans = [&container, model] {
    const auto& show = container.get(destinationsProvider).showPlansSheet;
    spawn(model->lifetime(), [&container, model, show]() -> Task<void> {
      co_await show(container, "profile", std::nullopt);
      co_await model->reload(true);
    });
  };
  const View main =
      appButton(
          [summary] {
            return serviceText(summary.get().plan == PlanState::free ? "upgradePlan" : "pfRenewOrChange");
          },
          container.get(destinationsProvider).showPlansSheet ? plans : Action())
          .named("planButton")
          .expand(3);
  const View orders =
      appButton([] { return serviceTextOr("orderHistory", "订单记录"); },
                [&container] { showOrderHistorySheet(container); }, AppButtonVariant::tertiary)
          .border(colors::accent.opacity(0.6))
          .named("orderHistory")
          .expand(2);
  return row(main, orders).spacing(10);
}

View signInPrompts(const Model& model) {
  const Observable<AccountSummary> summary = model->summary();
  const Action flip = [model] { model->panelOpen.set(!model->panelOpen.get()); };
  const View expired =
      row(icon(icons::warningAmber, 18).color(colors::accent),
          text(live("pfSessionExpiredBanner")).fontSize(13).expand(), textButton(live("pfReSignIn"), flip))
          .spacing(8)
          .padding(12, 6)
          .radius(12)
          .background(colors::accent.opacity(0.1))
          .visibleWhile(
              [model, summary] { return model->sessionExpired().get() && summary.get().hasEmail(); });
  const View signIn = outlinedButton(
                          [model] {
                            const QString remembered = model->rememberedEmail().get();
                            return remembered.isEmpty()
                                       ? serviceText("pfSignInOrBind")
                                       : serviceText("pfSignInRemembered", {{"email", remembered}});
                          },
                          flip, {.icon = Observable<Icon>([model] {
                                   return model->panelOpen.get() ? icons::expandLess : icons::login;
                                 })})
                          .color(colors::accent)
                          .fullWidth()
                          .named("signInButton")
                          .visibleWhile([summary] { return !summary.get().hasEmail(); });
  return column(expired, signIn).spacing(10);
}

}  // namespace

View accountCard(Container& container, const Model& model) {
  const Observable<AccountSummary> summary = model->summary();
  return column(identityRow(container, summary), statistics(model), planSection(container, model),
                planButtons(container, model), signInPrompts(model))
      .spacing(14)
      .padding(18)
      .radius(20)
      .background(colors::surfaceContainerLowest)
      .gradient([summary] {
        return summary.get().svip() ? Gradient{{Color(0x147B1FA2), Color(0x14D4A017)}} : Gradient{};
      })
      .border([summary] {
        const AccountSummary account = summary.get();
        return account.plan == PlanState::active ? Color(account.tierColor()) : colors::outlineVariant;
      })
      .named("accountCard");
}

}  // namespace vesk
