#include "features/dialogs/widget/proxy_info_dialog.h"

#include "core/deployment/deployment.h"
#include "core/utils/uri_utils.h"
#include "features/dialogs/model/outbound_details.h"
#include "ui/controls/buttons.h"
#include "ui/controls/text.h"
#include "ui/controls/text_field.h"
#include "ui/layout/layout.h"

namespace vesk {
namespace {

View mapLink(Container& container, const QString& location) {
  QUrl map(container.get(deploymentProvider).webMapUrl);
  map.setQuery("ll=" + QString(location).remove(' '));
  return text(location)
      .style({.color = colors::primary, .underline = true})
      .leftToRight()
      .radius(4)
      .onTap([&container, map] { container.get(uriUtilsProvider).tryLaunch(map); });
}

View infoRow(Container& container, const DetailRow& detail) {
  const View value = detail.isLocation ? mapLink(container, detail.value) : selectableText(detail.value);
  return row(text(detail.label).weight(700).color(colors::onSurface), value)
      .spacing(8)
      .justify(Justify::spaceBetween);
}

}  // namespace

View proxyInfoDialog(Container& container, const OutboundInfo& outbound, const Close<>& close) {
  const View title =
      selectableText(withoutTagSuffix(outbound.tagDisplay)).style(Type::titleLarge).color(colors::onSurface);
  const View rows = dynamic([&container, outbound] {
    return column(each(detailRowsOf(outbound, t()),
                       [&](const DetailRow& detail) { return infoRow(container, detail); }))
        .spacing(6);
  });
  return dialog({}, column(row(title), rows).spacing(12), {textButton(TR(common.close), close)});
}

}  // namespace vesk
