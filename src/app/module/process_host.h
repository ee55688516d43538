// The real Host: the executable's window, reached through its C interface.
#pragma once

#include "app/module/content_window.h"
#include "host/module_api.h"
#include "platform/host.h"

namespace vesk {

class ProcessHost final : public Host {
public:
  explicit ProcessHost(const VeskHost& api);
  ~ProcessHost() override { endLife(); }

  void notify(VeskEvent event);

  void embed(std::unique_ptr<QWidget> root) override;
  void cancelForceShow() override { m_api.call(VESK_WATCHDOG_CHANNEL, VESK_CANCEL_FORCE_SHOW); }
  Stream<QString> incomingLinks() override;
  Stream<std::monostate> closeRequests() override { return m_closeRequests.stream(); }
  Observable<WindowState> state() const override { return m_state; }
  QList<QRectF> workAreas() const override;
  void show() override { command(m_api.show); }
  void hide() override { command(m_api.hide); }
  void focus() override { command(m_api.focus); }
  void maximize() override { command(m_api.maximize); }
  void setBounds(QRectF bounds) override;
  void setMinimumSize(QSize size) override { m_api.setMinimumSize(size.width(), size.height()); }
  void destroy() override { m_api.destroy(); }

private:
  void serveEventSource();
  void command(void (*call)());
  void readState();
  void deliverLinks();

  const VeskHost& m_api;
  QObject m_connections;
  std::unique_ptr<ContentWindow> m_content;
  State<WindowState> m_state;
  Subject<QString> m_links;
  Subject<> m_closeRequests;
};

}  // namespace vesk
