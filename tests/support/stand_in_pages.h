// Plain pages and sheets in place of every real one, for tests of the shell itself.
#pragma once

#include "features/shell/widget/destinations.h"
#include "ui/controls/surfaces.h"
#include "ui/controls/text.h"
#include "ui/controls/text_field.h"
#include "ui/layout/layout.h"

namespace vesk {

// A page says "page:NAME" and its parameters, and has a field named "note". The sheet says "add:TEXT".
inline void useStandInPages(Container& container) {
  Destinations& all = container.overrideValue(destinationsProvider, {});
  for (const Page which : enumValues<Page>()) {
    all.pages[which] = [which](const PageContext& context) {
      const QString title = "page:" + toText(which) + context.parameters.values().join("");
      return page({.title = title, .onBack = context.onBack},
                  pageBody(column(listTile({.title = "First", .onTap = [] {}}),
                                  listTile({.title = "Second", .onTap = [] {}}),
                                  textField({}, {.label = "Note"}).named("note"))));
    };
  }
  all.addProfileModal = [](Container&, const Close<>&, const std::optional<QString>& link) {
    return text("add:" + link.value_or("")).padding(24);
  };
}

}  // namespace vesk
