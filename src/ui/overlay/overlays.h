// Dialogs, sheets and whole pages above the window's content. They stack, and each gives its result once:
//
//   const auto sure = co_await overlays.showDialog<bool>([](Close<bool> close) {
//     return dialog(title, text(message), {textButton(TR(common.cancel), close), textButton(TR(common.ok),
//     close.with(true))});
//   });
#pragma once

#include "base/container.h"
#include "ui/overlay/layer.h"

#include <variant>

namespace vesk {

class OverlayHost;

// Closes its own overlay, wherever that lies in the stack; later calls do nothing.
template <class T = std::monostate>
class Close {
public:
  Close(Layer* layer, Completer<std::optional<T>> result) : m_layer(layer), m_result(std::move(result)) {}

  void operator()(std::optional<T> value = std::nullopt) const {
    m_result.complete(std::move(value));
    if (m_layer) m_layer->close();
  }

  Action with(T value) const {
    return [close = *this, value = std::move(value)] { close(value); };
  }

  bool isOpen() const { return !m_result.isCompleted(); }
  Lifetime lifetime() const { return m_lifetime; }  // For work that ends with the overlay.

private:
  QPointer<Layer> m_layer;
  Lifetime m_lifetime{m_layer.data()};
  Completer<std::optional<T>> m_result;
};

class Overlays : public Owner {
public:
  explicit Overlays(Container& container) : m_container(container) {}

  // The root widget of the window. Until there is one, every overlay ends at once without a result.
  std::unique_ptr<QWidget> host(View content);
  bool isAnyOpen() const;
  void closeAll();

  template <class T = std::monostate, class Build>
  Task<std::optional<T>> showDialog(Build build, LayerOptions options = {}) {
    return show<T>(LayerKind::dialog, build, std::move(options));
  }

  template <class T = std::monostate, class Build>
  Task<std::optional<T>> showSheet(Build build, LayerOptions options = {}) {
    return show<T>(LayerKind::sheet, build, std::move(options));
  }

  template <class T = std::monostate, class Build>
  Task<std::optional<T>> showPage(Build build, LayerOptions options = {}) {
    return show<T>(LayerKind::page, build, std::move(options));
  }

private:
  template <class T, class Build>
  Task<std::optional<T>> show(LayerKind kind, Build& build, LayerOptions options) {
    const Completer<std::optional<T>> result;
    open(
        kind, std::move(options), [&](Layer* layer) { return View(build(Close<T>(layer, result))); },
        [result] { result.complete(std::nullopt); });
    return result.task();
  }

  void open(LayerKind kind, LayerOptions options, const std::function<View(Layer*)>& build,
            const Action& closed);

  Container& m_container;
  QPointer<QWidget> m_host;
};

inline constexpr Provider<Overlays> overlaysProvider{"overlaysProvider"};

// The usual dialog: a title (absent while empty), scrolling content, and buttons at the end.
View dialog(Text title, View content, QList<View> actions);

}  // namespace vesk
