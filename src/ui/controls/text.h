// Text. It wraps, follows the style of the views around it, and is never read as markup unless asked.
#pragma once

#include "ui/view/view.h"

namespace vesk {

struct Span {
  QString text;
  TextStyle style;
  QString link;

  bool operator==(const Span&) const = default;
};

using LinkHandler = std::function<void(const QString& link)>;

View text(Text content);
View text(Text content, Type type);

// Each link is a stop of the keyboard, opened by a click or Enter. Hand it to UriUtils::tryLaunch().
View richText(Observable<QList<Span>> spans, LinkHandler onLink = {});
View richText(Observable<QList<TextRun>> runs, LinkHandler onLink);

// Shows an image as its description, and HTML as text: nothing is ever loaded.
View markdown(Text source, LinkHandler onLink);

}  // namespace vesk
