/*
 * Lists the account's devices and lets the user remove one or all of them. DeviceList holds the
 * page's state and talks to the service; the views read that state and call its methods. Removing
 * and clearing follow one path: ask, send the request, tell the outcome and, after a success, load
 * the list again rather than edit it in place. While a load runs a spinner replaces the body, and
 * a failed load keeps the earlier devices.
 */
#include "features/account/widget/devices_page.h"

#include "features/account/data/account_devices.h"
#include "features/account/model/device_rows.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kCurrent{0xFF1E9E5A};

class DeviceList : public Owner {
public:
  explicit DeviceList(Container& container) : Owner(container.lifetime()), m_container(container) {}

  const State<QList<Json>> devices;
  const State<int> limit{1};
  const State<bool> loading{true};
  const State<bool> loadFailed;  // The last load got no list: no reason to say there are no devices.
  const State<bool> clearing;

  // What the answer leaves out has its default; what has another type keeps what is shown.
  Task<void> load() {
    loading.set(true);
    const auto answer = co_await m_container.get(accountDevicesProvider).getDevices();
    // A missing answer and a missing field both leave `list` null, so the next line also looks at
    // `answer`. An answer with only a limit of 5 is a success without devices; one with a text
    // under `devices` is a failure, and the earlier rows stay.
    const Json list = answer ? field(*answer, "devices") : Json();
    loadFailed.set(!answer || !(list.is_null() || list.is_array()));
    // Past this test `answer` is known to hold a value, which is what allows dereferencing it for
    // the limit.
    if (!loadFailed.get()) {
      devices.set(objectsIn(list));
      const Json& most = field(*answer, "limit");
      if (most.is_null()) {
        limit.set(1);
      } else if (const auto value = jsonAs<int>(most)) {
        limit.set(*value);
      }
    }
    loading.set(false);
  }

  // The strings come by value because the coroutine can outlive the row whose button started it:
  // the question may stay open for long, and the load at the end replaces the rows.
  Task<void> remove(QString fingerprint, QString name) {
    const Text message = [name] {
      return serviceTextOr("dmRemoveConfirm",
                           "确定要移除「{name}」吗？\n\n该设备下次刷新订阅时需要重新占用名额。",
                           {{"name", name}});
    };
    if (!co_await confirm([] { return serviceTextOr("dmRemoveDevice", "移除设备"); }, message,
                          [] { return serviceTextOr("dmRemove", "移除"); })) {
      co_return;
    }
    if (const ErrorText error = co_await m_container.get(accountDevicesProvider).removeDevice(fingerprint)) {
      co_return notify(*error, true);
    }
    notify(serviceTextOr("dmRemoved", "设备已移除"), false);
    co_await load();
  }

  Task<void> clearAll() {
    if (!co_await confirm([] { return serviceTextOr("dmClearAllTitle", "清除全部设备"); },
                          [] {
                            return serviceTextOr(
                                "dmClearAllConfirm",
                                "确定要清除所有设备记录吗？\n\n清除后所有设备需要重新刷新订阅才能连接。");
                          },
                          [] { return serviceTextOr("dmClearAll", "全部清除"); })) {
      co_return;
    }
    // Set only once the user has agreed, and reset before the result is judged, so the button is
    // enabled again after a failure as well.
    clearing.set(true);
    const ServiceResult result = co_await m_container.get(accountDevicesProvider).clearAllDevices();
    clearing.set(false);
    // Success needs an answer whose `ok` is true; an answer without `ok` fails too. The message is
    // then the answer's `detail` or the request's own error, with a general text where that is
    // empty.
    if (!result || looseField<bool>(*result, "ok") != true) {
      const QString detail = result ? toText(field(*result, "detail")) : result.error().message();
      co_return notify(detail.isEmpty() ? serviceTextOr("dmOpFailed", "操作失败") : detail, true);
    }
    notify(serviceTextOr("dmCleared", "已清除 {n} 台设备记录",
                         {{"n", jsonWholeNumber(field(*result, "devices_cleared")).value_or(0)}}),
           false);
    co_await load();
  }

private:
  // The texts are formulas, so that an open question follows a change of language.
  Task<bool> confirm(Text title, Text message, Text action) {
    const auto sure =
        co_await m_container.get(overlaysProvider).showDialog<bool>([=](const Close<bool>& close) {
          return dialog(title, text(message),
                        {textButton([] { return serviceTextOr("cancel", "取消"); }, close.with(false)),
                         textButton(action, close.with(true)).color(colors::danger).named("confirmRemove")});
        });
    // Only an explicit true is consent, so a dialog closed without choosing a button counts as a
    // no.
    co_return sure == true;
  }

  void notify(const QString& message, bool failed) const {
    m_container.get(noticesProvider)
        .showSnackBar({.message = message,
                       .duration = 2s,
                       .background = failed ? std::optional(colors::danger) : std::nullopt});
  }

  Container& m_container;
};

Icon deviceIcon(const QString& name) {
  // Without a default case, a compiler that checks switches over enums can point out a kind added
  // later. `other` leaves the switch for the general icon below.
  switch (deviceKind(name)) {
    case DeviceKind::android: return icons::phoneAndroid;
    case DeviceKind::iphone: return icons::phoneIphone;
    case DeviceKind::windows: return icons::desktopWindows;
    case DeviceKind::mac: return icons::laptopMac;
    case DeviceKind::linux: return icons::computer;
    case DeviceKind::other: break;
  }
  return icons::devicesOther;
}

View deviceTile(const std::shared_ptr<DeviceList>& list, const Json& device, bool current) {
  const QString name =
      looseField<QString>(device, "device_name").value_or(serviceTextOr("dmUnknownDevice", "未知设备"));
  const QString ip = looseField<QString>(device, "ip").value_or("");
  const QString fingerprint = looseField<QString>(device, "fingerprint").value_or("");
  const QString seen =
      serviceTextOr("dmLastActive", "{t}活跃",
                    {{"t", lastActiveText(jsonWholeNumber(field(device, "seconds_ago")).value_or(0))}});
  // The current device gets a mark and no button of its own for removal; the other rows get the
  // button and no mark.
  const View mark = current ? pill(serviceTextOr("dmCurrent", "当前"), kCurrent) : View();
  const View remove = current ? View()
                              : iconButton(icons::close, serviceTextOr("dmRemoveDevice", "移除设备"),
                                           [list, fingerprint, name] { list->remove(fingerprint, name); })
                                    .color(colors::danger)
                                    .named("removeDevice:" + name);
  return row(iconTile(deviceIcon(name), current ? kCurrent : colors::outline, 40),
             column(row(text(name).font(14, 600).maxLines(1).hug(), mark, stretch()).spacing(6),
                    text(ip.isEmpty() ? seen : ip + " · " + seen, Type::caption).maxLines(1))
                 .spacing(2)
                 .expand(),
             remove)
      .spacing(12)
      .padding(14, 10)
      .named("device:" + name);
}

View summary(const std::shared_ptr<DeviceList>& list) {
  // Reads both states in a formula: 3 devices with a limit of 5 give "3 / 5".
  const auto online = [list] {
    return serviceTextOr("dmOnline", "在线设备 {n} / {max}",
                         {{"n", list->devices.get().size()}, {"max", list->limit.get()}});
  };
  return row(iconTile(icons::devices, colors::accent),
             column(text(online).font(15, 700).named("devicesOnline"),
                    text([] { return serviceTextOr("dmReleaseHint", "设备超过1小时未活跃会自动释放名额"); },
                         Type::caption))
                 .spacing(2)
                 .expand())
      .spacing(12)
      .padding(16)
      .radius(16)
      .background(colors::accent.opacity(0.08));
}

View deviceBody(const std::shared_ptr<DeviceList>& list) {
  return dynamic([list] {
    // The order of these tests matters. A failed load is reported only when there are no earlier
    // rows to draw, and it is tested before the plain empty case, or a failure would read as an
    // account without devices.
    if (list->loading.get()) return center(spinner()).padding(60);
    const QList<Json> devices = list->devices.get();
    if (devices.isEmpty() && list->loadFailed.get()) {
      return emptyState(icons::cloudOff, live("dmLoadFailed"), live("retry"), [list] { list->load(); })
          .named("devicesLoadFailed");
    }
    if (devices.isEmpty()) {
      return column(summary(list),
                    emptyState(icons::devices, serviceTextOr("dmNoDevices", "暂无在线设备"),
                               serviceTextOr("dmNoDevicesHint", "刷新订阅后设备会自动出现在这里")))
          .spacing(16);
    }
    const View rows = column().spacing(0);
    for (int i = 0; i < devices.size(); ++i) {
      // 66 is the row's padding of 14, the icon's 40 and the spacing of 12 in deviceTile, so the
      // line starts where the name does. Change them together.
      if (i > 0) rows.element()->add(divider().margin(66, 0, 0, 0).element());
      // The first entry is taken for the current device, so the order of `devices` must be kept up
      // to here.
      rows.element()->add(deviceTile(list, devices[i], i == 0).element());
    }
    return column(summary(list), card(rows).padding(0)).spacing(16);
  });
}

}  // namespace

// The account's online devices against its limit; the user frees slots by removing them.
View devicesPage(const PageContext& context) {
  const auto list = std::make_shared<DeviceList>(context.container);
  list->load();
  // Hidden while the list is empty, and disabled while a clearing runs, so that a second one
  // cannot be started meanwhile.
  const View clearAll =
      textButton([] { return serviceTextOr("dmClearAll", "全部清除"); }, [list] { list->clearAll(); })
          .color(colors::danger)
          .disabledWhile(list->clearing)
          .visibleWhile([list] { return !list->devices.get().isEmpty(); })
          .named("clearAllDevices");
  const View refresh =
      iconButton(icons::refresh, live("refreshNow"), [list] { list->load(); }).named("refreshDevices");
  // `onRefresh` returns the load's task instead of merely starting it, which lets the page body
  // follow the refresh to its end.
  return page({[] { return serviceTextOr("dmTitle", "设备管理"); }, context.onBack, {refresh, clearAll}},
              pageBody(deviceBody(list), {.onRefresh = [list] { return list->load(); }}))
      .background(colors::white)
      .alwaysLight()
      .named("devicesPage");
}

}  // namespace vesk
