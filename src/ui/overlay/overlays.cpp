/*
 * Creates the host widget and opens layers in it, building each one's content once the layer is in
 * place. The host is held weakly, so before it exists or after it is gone nothing counts as open
 * and new overlays end at once.
 */
#include "ui/overlay/overlays.h"

#include "ui/controls/text.h"
#include "ui/layout/layout.h"
#include "ui/layout/scroll_view.h"
#include "ui/overlay/notices.h"
#include "ui/overlay/overlay_host.h"

namespace vesk {

std::unique_ptr<QWidget> Overlays::host(View content) {
  auto root = std::make_unique<OverlayHost>(content, m_container.get(noticesProvider).view());
  m_host = root.get();
  return root;
}

bool Overlays::isAnyOpen() const {
  const OverlayHost* root = OverlayHost::around(m_host);
  return root && root->topLayer();
}

// The loop ends because topLayer() skips a layer that is no longer open, so close() must have
// cleared that state when it returns.
void Overlays::closeAll() {
  while (isAnyOpen()) OverlayHost::around(m_host)->topLayer()->close();
}

void Overlays::open(LayerKind kind, LayerOptions options, const std::function<View(Layer*)>& build,
                    const Action& closed) {
  OverlayHost* root = OverlayHost::around(m_host);
  if (!root) return closed();
  auto* layer = new Layer(kind, std::move(options));
  layer->onClosed = closed;
  // This also covers a layer destroyed without being closed, so `closed` must bear being called
  // twice.
  Lifetime(layer).onEnd(closed);
  root->open(layer);
  View content;
  runCallback(layer, [&] { content = build(layer); });
  layer->setContent(content);
  // A build that gives no view ends the overlay instead of leaving an empty layer.
  if (!content) layer->close();
}

View dialog(Text title, View content, QList<View> actions) {
  const View heading = text(title, Type::titleLarge).margin(24, 0, 24, 12).visibleWhile(isFilled(title));
  const View body =
      content ? scrollView(stack(content).padding(24, 0).color(colors::onSurfaceVariant).lineHeight(1.5))
              : View();
  return column(heading, body,
                wrap(actions).justify(Justify::end).margin(16, actions.isEmpty() ? 8 : 20, 16, 0))
      .padding(0, 24, 0, 16)
      .minWidth(320);
}

}  // namespace vesk
