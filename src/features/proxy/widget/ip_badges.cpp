#include "features/proxy/widget/ip_badges.h"

#include "ui/kit.h"
#include "ui/theme/assets.h"

namespace vesk {
namespace {

// The first match counts. Each keyword also names a glyph of tools/ui_assets/.
constexpr OrgIconData kOrganisations[] = {
    {"cloudflare", 0xFFF38020}, {"hetzner", 0xFFD50C2D},      {"ovh", 0xFF123F6D},
    {"azure", 0xFF0078D4},      {"amazon", 0xFF232F3E},       {"oracle", 0xFFF80000},
    {"fastly", 0xFFFF282D},     {"digitalocean", 0xFF0080FF}, {"alibaba", 0xFFFF6A00},
    {"google", 0xFF4285F4},     {"starlink", colors::black},
};

View roundFlag(const QString& code, int side) {
  const View picture =
      code.toLower() == "ir" ? image(QImage(assetPath("flags/ir-shir.png"))) : flag(code, side);
  // The hairline keeps a white flag apart from a light page.
  return stack(picture, stack().round().border(colors::black.opacity(0.1))).size(side);
}

}  // namespace

std::optional<OrgIconData> orgIconOf(const QString& organization) {
  for (const OrgIconData& known : kOrganisations) {
    if (organization.contains(known.keyword, Qt::CaseInsensitive)) return known;
  }
  return std::nullopt;
}

View ipCountryFlag(Text countryCode, int size, Text organization) {
  // Through a state, so that the badge is built again only when one of the two has changed.
  const State<std::pair<QString, QString>> shown(
      {untracked([&] { return std::pair(countryCode.get(), organization.get()); })});
  const View badge = dynamic([shown, size] {
    const auto [code, organisation] = shown.get();
    if (code.isEmpty()) return icon(icons::public_, size - 8).size(size).color(colors::outline);
    return stack(roundFlag(code, size - 8).at(Qt::AlignCenter),
                 organisationFlag(organisation, qRound(size / 2.5)));
  });
  watch(badge.element(), [=] { shown.set({countryCode.get(), organization.get()}); });
  return badge.size(size).accessibleName(TR(pages.proxies.ipInfo.country));
}

View organisationFlag(const QString& organization, int size) {
  const auto known = orgIconOf(organization);
  if (!known) return {};
  const QImage glyph(assetPath(QString("brands/%1.png").arg(known->keyword)));
  return stack(image(glyph))
      .size(size)
      .padding(3)
      .round()
      .background(known->color)
      .at(Qt::AlignBottom | Qt::AlignRight)
      .accessibleName([organization] { return t().pages.proxies.ipInfo.organization + ' ' + organization; });
}

}  // namespace vesk
