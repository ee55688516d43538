// A window with one view in it, for tests and screens that do not need the whole client.
#pragma once

#include "support/test_container.h"
#include "support/user.h"
#include "ui/kit.h"

namespace vesk {

struct KitWindow {
  explicit KitWindow(View content, QSize size = {600, 500}) : root(overlays.host(content)) {
    root->resize(size);
    settleViews();
  }

  TestContainer container;
  Overlays& overlays = container.get(overlaysProvider);
  std::unique_ptr<QWidget> root;
  User user{*root};
};

}  // namespace vesk
