#include "features/profile/widget/free_profiles_grid.h"

#include "base/async_value.h"
#include "core/localization/locale_preferences.h"
#include "features/common/widget/custom_text_scroll.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "features/profile/data/free_profiles_source.h"
#include "features/profile/notifier/add_profile_notifier.h"
#include "kestrincore/options/config_options.h"
#include "platform/host.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr int kTileHeight = 72;
constexpr int kTwoColumnsFrom = 456;

using Entries = AsyncValue<QList<FreeProfile>>;

bool inPersian(Container& container) {
  return toText(container.get(localePreferencesProvider).locale().get()) == "fa";
}

// The question follows a change of language while it is open; the profile takes the language of the answer.
Task<void> choose(Container& container, FreeProfile entry) {
  const bool agreed =
      co_await container.get(dialogNotifierProvider)
          .showFreeProfileConsent([&container, entry] { return entry.title.in(inPersian(container)); },
                                  [&container, entry] { return entry.consent.in(inPersian(container)); });
  if (!agreed) co_return;
  co_await container.get(addProfileNotifierProvider)
      .addManual(entry.sublink, entry.userOverride(inPersian(container)));
}

View feature(Icon symbol, Text label) {
  return row(icon(symbol, 12), text(std::move(label), Type::caption)).spacing(4).color(colors::primary);
}

View tile(Container& container, const FreeProfile& entry) {
  const bool persian = inPersian(container);
  const View badges =
      column(entry.needs("warp_over_proxies") ? feature(icons::shield, "WARP") : View(),
             entry.needs("fragment") ? feature(icons::contentCut, TR(common.fragment)) : View());
  const QStringList tags = persian ? entry.tagsFa : entry.tagsEn;
  return column(row(text(entry.title.in(persian), Type::title).maxLines(1).expand(), badges).spacing(8),
                customTextScroll(tags.join(" · "), TextStyle::of(Type::muted)))
      .spacing(6)
      .padding(10)
      .height(kTileHeight)
      .radius(18)
      .border(colors::outlineVariant)
      .onTap([&container, entry] { choose(container, entry); })
      .named("free:" + entry.title.en);
}

View message(Text words) {
  return text(std::move(words), Type::muted).at(Qt::AlignCenter).margin(16, 16);
}

View entriesView(Container& container, const Entries& entries, Region region) {
  if (entries.isLoading()) return spinner(28, 3).at(Qt::AlignCenter).margin(16, 16);
  if (entries.hasError()) return message(TR(pages.profiles.failedToLoad));
  const QList<FreeProfile>& all = entries.value();
  const bool anyFits =
      std::ranges::any_of(all, [region](const FreeProfile& each) { return each.fits(region); });
  if (all.isEmpty()) return message(TR(pages.profiles.freeSubNotFound));
  if (!anyFits) {
    return message([region] { return t().pages.profiles.freeSubNotFoundForRegion(present(region, t())); });
  }
  Views tiles;
  for (const FreeProfile& entry : all) tiles.append(tile(container, entry));
  const Observable<WindowState> window = container.get(hostProvider).state();
  const Observable<int> columns = [window, several = all.size() >= 2] {
    return several && window.get().bounds.width() > kTwoColumnsFrom ? 2 : 1;
  };
  return grid(columns, tiles).spacing(8);
}

}  // namespace

View freeProfilesGrid(Container& container) {
  const State<Entries> entries;
  const View holder = dynamic([&container, entries] {
    return entriesView(container, entries.get(), container.get(ConfigOptions::region).get());
  });
  spawn(holder.element(), [&container, entries]() -> Task<void> {
    const auto fetched = co_await settled(fetchFreeProfiles(container));
    entries.set(fetched ? Entries(*fetched) : Entries::failed(fetched.error()));
  });
  return holder;
}

}  // namespace vesk
