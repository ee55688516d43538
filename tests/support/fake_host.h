// A host without a process around it: `container.override(hostProvider, std::make_shared<FakeHost>())`.
#pragma once

#include <QStringList>
#include <QWidget>

#include "platform/host.h"

namespace vesk {

// Records what the client asks of its window and lets a test act as the user. The public fields
// are the very state that the overrides read and write, so a test may inspect them or set them
// directly.
class FakeHost final : public Host {
public:
  FakeHost();
  // Called here rather than left to a base class, because the end-of-life callback uses `root`,
  // which is gone once this destructor has finished.
  ~FakeHost() override { endLife(); }

  void embed(std::unique_ptr<QWidget> widget) override;
  void cancelForceShow() override { forceShowArmed = false; }
  Stream<QString> incomingLinks() override;
  Stream<std::monostate> closeRequests() override { return m_closeRequests.stream(); }
  Observable<WindowState> state() const override { return window; }
  QList<QRectF> workAreas() const override { return displays; }
  void show() override;
  void hide() override;
  void focus() override;
  void maximize() override;
  void setBounds(QRectF bounds) override;
  void setMinimumSize(QSize size) override { minimumSize = size; }
  // Only noted: the root widget and the streams stay usable until the host itself goes.
  void destroy() override { destroyed = true; }

  // What the user does.
  void openLink(const QString& link);
  void pressClose();

  std::unique_ptr<QWidget> root;
  State<WindowState> window{{.bounds = {10, 10, 1280, 720}}};
  // One display, on which the default window fits: it reaches from 10 to 1290 across and from 10
  // to 730 down.
  QList<QRectF> displays{QRectF(0, 0, 1920, 1040)};
  QSize minimumSize;
  // Starts armed, so a test can tell whether the client has called cancelForceShow().
  bool forceShowArmed = true;
  bool destroyed = false;

private:
  void deliverLinks();

  QStringList m_waitingLinks;
  Subject<QString> m_links;
  Subject<> m_closeRequests;
};

}  // namespace vesk
