#include "features/profile/widget/profile_details_page.h"

#include "core/model/error_presenter.h"
#include "core/notification/in_app_notification_controller.h"
#include "core/utils/formatters.h"
#include "features/profile/model/update_interval.h"
#include "features/profile/notifier/profile_details_notifier.h"
#include "features/profile/widget/json_editor.h"
#include "platform/host.h"
#include "ui/controls/editor.h"
#include "ui/kit.h"

namespace vesk {
namespace {

using Notifier = std::shared_ptr<ProfileDetailsNotifier>;

constexpr int kMaxIntervalHours = 96;

enum class Phase { loading, failed, loaded };

Phase phaseOf(const AsyncValue<ProfileDetailsState>& state) {
  if (state.isLoading()) return Phase::loading;
  return state.hasError() ? Phase::failed : Phase::loaded;
}

UserOverride overrideOf(const ProfileEntity& profile) {
  return profile.userOverride.value_or(UserOverride{});
}

View failedView(const ErrorPtr& error) {
  return column(icon(icons::errorOutline, 40).color(colors::error),
                text(presentShortError(t(), error), Type::title), text(toText(error), Type::muted))
      .spacing(8)
      .align(Align::center)
      .at(Qt::AlignCenter);
}

View autoUpdateRows(const Notifier& notifier, const ProfileEntity& profile) {
  const UserOverride initial = overrideOf(profile);
  const State<bool> disabled(initial.isAutoUpdateDisable);
  const qint64 ownHours =
      profile.options
          ? std::chrono::duration_cast<std::chrono::hours>(profile.options->updateInterval).count()
          : 0;
  const State<double> position(double(initial.updateInterval.value_or(ownHours)));
  const State<qint64> chosen(initial.updateInterval.value_or(0));
  const auto current = [notifier] { return overrideOf(notifier->state().get().value().profile); };
  const View interval =
      column(divider(),
             row(text(TR(pages.profileDetails.form.autoUpdateInterval)).expand(),
                 text([chosen] { return updateIntervalText(chosen.get(), t()); }, Type::muted)),
             slider(position,
                    [notifier, current, position, chosen](double hours) {
                      position.set(hours);
                      chosen.set(qint64(hours));
                      UserOverride next = current();
                      next.updateInterval = qint64(hours);
                      notifier->setUserOverride(next);
                    },
                    {.max = kMaxIntervalHours,
                     .divisions = kMaxIntervalHours / 2,
                     .label = [chosen](double) { return QString::number(chosen.get()); }})
                 .named("interval")
                 .onKey(tabByVerticalArrows))
          .spacing(8)
          .visibleWhile(disabled.map(std::logical_not()));
  const View toggleRow = switchTile({.title = TR(pages.profileDetails.form.disableAutoUpdate)}, disabled,
                                    [notifier, current, disabled](bool on) {
                                      disabled.set(on);
                                      UserOverride next = current();
                                      next.isAutoUpdateDisable = on;
                                      notifier->setUserOverride(next);
                                    })
                             .named("disableAutoUpdate");
  return column(divider(), toggleRow, interval).spacing(8);
}

View trafficRows(const ProfileEntity& profile) {
  if (!profile.isRemote() || !profile.subInfo) return {};
  const SubscriptionInfo& info = *profile.subInfo;
  const auto amount = [](Icon symbol, qint64 bytes, Text label) {
    return row(icon(symbol, 16).accessibleName(std::move(label)), text(ByteFormatter::size(bytes)))
        .spacing(4);
  };
  return column(divider(),
                row(amount(icons::arrowUpward, info.upload, TR(components.subscriptionInfo.upload)),
                    amount(icons::arrowDownward, info.download, TR(components.subscriptionInfo.download)),
                    amount(icons::dataUsage, info.total, TR(components.subscriptionInfo.total)))
                    .spacing(20),
                row(icon(icons::event, 16).accessibleName(TR(components.subscriptionInfo.expireDate)),
                    text([expire = info.expire] { return DateTimeFormatter::format(expire); }))
                    .spacing(4))
      .spacing(12);
}

View contentEditor(Container& container, const Notifier& notifier, const QString& content,
                   std::function<void()>& flush) {
  std::optional<OpenedJson> opened = notifier->takeOpenedContent();
  if (!opened) {
    if (std::optional<Json> parsed = tryParseJson(content.toUtf8())) opened.emplace(std::move(*parsed));
  }
  if (!opened) {
    // Empty: what failed to read as JSON is not worth editing, and is kept until the user types.
    const State<QString> plain;
    return editor(plain, {.minLines = 12,
                          .maxLines = 1 << 20,
                          .onChange = [notifier](const QString& typed) { notifier->setContent(typed); }})
        .padding(8)
        .named("plainContent");
  }
  JsonEditor jsonView = jsonEditor(container, std::move(*opened), [notifier](const Json& value) {
    notifier->setContent(QString::fromUtf8(encodeJson(value, 2)));
  });
  flush = jsonView.flush;
  return jsonView.view;
}

View loadedForm(Container& container, const Notifier& notifier, const Form& form,
                std::function<void()>& flush) {
  const ProfileDetailsState loaded = notifier->state().get().value();
  const ProfileEntity& profile = loaded.profile;
  const State<QString> name(overrideOf(profile).name.value_or(profile.name));
  const View nameField = form.customTextFormField(name,
                                                  [](const QString& typed) -> std::optional<QString> {
                                                    if (typed.isEmpty())
                                                      return t().pages.profileDetails.form.emptyName;
                                                    return std::nullopt;
                                                  },
                                                  {.label = TR(common.name),
                                                   .hint = TR(pages.profileDetails.form.nameHint),
                                                   .onChange = [notifier](const QString& typed) {
                                                     UserOverride next =
                                                         overrideOf(notifier->state().get().value().profile);
                                                     next.name = typed;
                                                     notifier->setUserOverride(next);
                                                   }});
  const View url =
      profile.isRemote() ? column(text(TR(common.url), Type::label), selectableText(profile.url)) : View();
  const View lastUpdate =
      row(icon(icons::update, 18), text(TR(pages.profileDetails.lastUpdate)).expand(),
          text([updated = profile.lastUpdate] { return DateTimeFormatter::format(updated); }, Type::muted))
          .spacing(8);
  const double height = container.get(hostProvider).state().get().bounds.height() * 0.7;
  return column(nameField.named("profileName"), url,
                profile.isRemote() ? autoUpdateRows(notifier, profile) : View(), divider(), lastUpdate,
                trafficRows(profile), divider(),
                contentEditor(container, notifier, loaded.configContent, flush)
                    .height(int(std::max(320.0, height))))
      .spacing(12);
}

Task<void> save(Container& container, Notifier notifier, Form form, std::function<void()> flush,
                Action close) {
  if (!form.validate()) co_return;
  if (flush) flush();  // An edit of the last 500 ms belongs to this save.
  if (!co_await notifier->save()) co_return;
  container.get(inAppNotificationControllerProvider).showSuccessToast(t().pages.profiles.msg.save.success);
  if (close) close();
}

}  // namespace

View profileDetailsPage(const PageContext& context) {
  Container& container = context.container;
  const auto notifier = std::make_shared<ProfileDetailsNotifier>(container, context.parameters.value("id"));
  const Form form;
  const auto flush = std::make_shared<std::function<void()>>();
  const State<Phase> phase(Phase::loading);
  const Observable<bool> canSave = [notifier] {
    const auto& state = notifier->state().get();
    return state.hasValue() && !state.value().saving && state.value().isDetailsChanged;
  };
  const View saveButton = textButton(TR(common.save),
                                     [&container, notifier, form, flush, close = context.onBack] {
                                       save(container, notifier, form, *flush, close);
                                     },
                                     {.icon = icons::check})
                              .disabledWhile(canSave.map(std::logical_not()))
                              .visibleWhile([phase] { return phase.get() == Phase::loaded; })
                              .named("saveProfile");
  const View body = dynamic([&container, notifier, form, flush, phase]() -> View {
    switch (phase.get()) {
      case Phase::loading: return spinner(32, 3).at(Qt::AlignCenter);
      case Phase::failed:
        return failedView(untracked([notifier] { return notifier->state().get().error(); }));
      case Phase::loaded:
        return pageBody(untracked([&] { return loadedForm(container, notifier, form, *flush); }));
    }
    return {};
  });
  notifier->state().listen(body.element(), [phase](const AsyncValue<ProfileDetailsState>& state) {
    if (phaseOf(state) != phase.get()) phase.set(phaseOf(state));
  });
  return page({TR(pages.profileDetails.title), context.onBack, {saveButton}}, body);
}

}  // namespace vesk
