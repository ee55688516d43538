// A picture of the support chat: the user's own file when it was uploaded in this run, otherwise fetched
// from one origin after the other, without the account's token. A broken or enormous one shows a mark.
#pragma once

#include "base/container.h"
#include "ui/controls/graphics.h"

namespace vesk {

View ticketImage(Container& container, const QString& url, int width, int height, Fit fit = Fit::cover);
// A picture in a message: in its own proportions, and no larger than `most`.
View messagePicture(Container& container, const QString& url, QSize most);

// Over the window, to be enlarged with the wheel and moved about by dragging; a click closes it.
void showFullImage(Container& container, const QString& url);

}  // namespace vesk
