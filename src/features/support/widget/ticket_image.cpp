#include "features/support/widget/ticket_image.h"

#include "core/network/control_plane_http.h"
#include "features/support/data/support_tickets.h"
#include "features/support/notifier/support_chat.h"
#include "features/support/widget/zoomable_picture.h"
#include "ui/kit.h"
#include "ui/picture/outside_picture.h"

namespace vesk {
namespace {

enum class Loading { busy, shown, broken };

Task<QImage> fetch(Container& container, QStringList candidates) {
  for (const QString& url : candidates) {
    const auto answer =
        co_await settled(container.get(controlPlaneHttpProvider).endpointRequest("GET", QUrl(url)));
    if (!answer || answer->status != 200) continue;
    if (QImage picture = decodedPicture(answer->body); !picture.isNull()) co_return picture;
  }
  co_return QImage();
}

// `drawn` draws `picture`, and `across` and `down` size the box once it is known. A broken picture shows a
// mark in the colour of the text around it.
View pictureBox(Container& container, const QString& url, const State<QImage>& picture, const View& drawn,
                const Observable<int>& across, const Observable<int>& down) {
  const State<Loading> loading{Loading::busy};
  const View shown =
      stack(center(spinner(18)).visibleWhile([loading] { return loading.get() == Loading::busy; }),
            drawn.visibleWhile([loading] { return loading.get() == Loading::shown; })
                .named("ticketPicture:" + url),
            center(icon(icons::brokenImage, 36))
                .visibleWhile([loading] { return loading.get() == Loading::broken; })
                .named("brokenPicture:" + url))
          .width(across)
          .height(down)
          .radius(10)
          .clip()
          .named("ticketImage:" + url);
  const auto show = [picture, loading](QImage result) {
    picture.set(result);
    loading.set(result.isNull() ? Loading::broken : Loading::shown);
  };
  if (const auto local = SupportChat::localFileOf(url)) {
    show(decodedPictureFile(*local));
  } else {
    const QStringList candidates = container.get(supportTicketsProvider).reachableImageUrls(url);
    fetch(container, candidates).whenDone(shown.element(), [show](const Task<QImage>& done) {
      show(attempt([&] { return done.result(); }).value_or(QImage()));
    });
  }
  return shown;
}

}  // namespace

View ticketImage(Container& container, const QString& url, int width, int height, Fit fit) {
  const State<QImage> picture;
  return pictureBox(container, url, picture, image(picture, fit), width, height);
}

View messagePicture(Container& container, const QString& url, QSize most) {
  const State<QImage> picture;
  // Never enlarged; until it has come, the box is as wide as it may be and three quarters as high.
  const Observable<QSize> fitted = [picture, most] {
    const QSize size = picture.get().size();
    if (size.isEmpty()) return QSize(most.width(), std::min(most.height(), most.width() * 3 / 4));
    return size.width() <= most.width() && size.height() <= most.height()
               ? size
               : size.scaled(most, Qt::KeepAspectRatio).expandedTo({1, 1});
  };
  return pictureBox(container, url, picture, image(picture, Fit::cover),
                    fitted.map([](QSize size) { return size.width(); }),
                    fitted.map([](QSize size) { return size.height(); }));
}

void showFullImage(Container& container, const QString& url) {
  container.get(overlaysProvider)
      .showDialog<bool>(
          [&container, url](const Close<bool>& close) {
            const State<QImage> picture;
            return pictureBox(container, url, picture, zoomablePicture(picture, close), 720, 540)
                .color(colors::white)
                .onTap(close)
                .named("fullImage");
          },
          {.maxWidth = 760, .framed = false});
}

}  // namespace vesk
