// What the plan still gives: the traffic left in the cycle and how long it is valid, with a way to upgrade.
#pragma once

#include "features/home/model/quota_figures.h"
#include "ui/view/view.h"

namespace vesk {

View homeQuotaCard(Observable<QuotaInput> input, Observable<DateTime> now, Action upgrade);         // Narrow.
View desktopQuotaCardsRow(Observable<QuotaInput> input, Observable<DateTime> now, Action upgrade);  // Wide.

}  // namespace vesk
