// Qt's window inside the host's. It holds the client's root widget.
#pragma once

#include <QWidget>
#include <QWindow>
#include <memory>

#include "host/module_api.h"

namespace vesk {

class ContentWindow final : public QWidget {
public:
  ContentWindow(const VeskHost& api, std::unique_ptr<QWidget> root);
  ~ContentWindow() override;

  // Qt cannot tell when the host's window is hidden or minimised, and would go on animating.
  void setOnScreen(bool onScreen);

  // Nor does it notice a move to a screen of another scale.
  void followScreen();

private:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  const VeskHost& m_api;
  std::unique_ptr<QWindow> m_frame;
  std::unique_ptr<QWidget> m_root;
};

}  // namespace vesk
