#include "core/preferences/actions_at_closing.h"

#include "core/localization/translations.h"

namespace vesk {

QString present(ActionsAtClosing action, const Translations& t) {
  switch (action) {
    case ActionsAtClosing::ask: return t.dialogs.windowClosing.askEachTime;
    case ActionsAtClosing::hide: return t.common.hide;
    case ActionsAtClosing::exit: break;
  }
  return t.common.exit;
}

}  // namespace vesk
