// One dialog, sheet, menu or page above the window's content, with its barrier.
#pragma once

#include "ui/view/view.h"

namespace vesk {

enum class LayerKind { dialog, sheet, menu, page };

struct LayerOptions {
  int maxWidth = 0;                     // None: 560 for a dialog, 456 for a sheet.
  double maxHeight = 1;                 // As a fraction of the window.
  int radius = 0;                       // None: 20 for a dialog, 24 for a sheet.
  bool dragHandle = false;              // A sheet can be dragged down either way.
  bool framed = true;                   // False when the content paints its own surface.
  Observable<bool> dismissible = true;  // By the barrier, Escape or a drag.
};

class Layer : public Element {
public:
  Layer(LayerKind kind, LayerOptions options, QRect anchor = {});

  void setContent(View content);
  bool isOpen() const { return m_open; }

  void close();
  void dismiss();  // Closes it if the user may.

  Action onClosed;

protected:
  QSize measureContent(int) override { return {0, 0}; }
  void arrange(const QRect& area) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  View framed(View content) const;
  QRect panelRect(const QRect& area) const;
  QRect menuRect(const QRect& area) const;

  LayerKind m_kind;
  LayerOptions m_options;
  QRect m_anchor;
  Element* m_panel = nullptr;
  bool m_open = true;
  State<double> m_wanted;
  Observable<double> m_shown;
  std::optional<int> m_grabbedAt;
  int m_dragged = 0;
};

}  // namespace vesk
