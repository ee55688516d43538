#include "features/support/widget/ticket_image.h"

#include <QBuffer>
#include <QImageReader>

#include "core/network/control_plane_http.h"
#include "features/support/data/support_tickets.h"
#include "features/support/notifier/support_chat.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr qsizetype kMostBytes = 12 << 20;
constexpr int kMostSide = 8192;

enum class Loading { busy, shown, broken };

// Null for what is not a picture, or one too large to decode safely.
QImage decoded(QIODevice& source) {
  QImageReader reader(&source);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMostSide || size.height() > kMostSide) return {};
  reader.setAutoTransform(true);
  return reader.read();
}

QImage decodedFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return decoded(file);
}

Task<QImage> fetch(Container& container, QStringList candidates) {
  for (const QString& url : candidates) {
    const auto answer =
        co_await settled(container.get(controlPlaneHttpProvider).endpointRequest("GET", QUrl(url)));
    if (!answer || answer->status != 200 || answer->body.size() > kMostBytes) continue;
    QBuffer buffer;
    buffer.setData(answer->body);
    buffer.open(QIODevice::ReadOnly);
    if (QImage picture = decoded(buffer); !picture.isNull()) co_return picture;
  }
  co_return QImage();
}

}  // namespace

View ticketImage(Container& container, const QString& url, int width, int height, Fit fit) {
  const State<QImage> picture;
  const State<Loading> loading{Loading::busy};
  const View shown =
      stack(center(spinner(18)).visibleWhile([loading] { return loading.get() == Loading::busy; }),
            image(picture, fit).visibleWhile([loading] { return loading.get() == Loading::shown; }),
            center(icon(icons::brokenImage, 36).color(colors::onSurfaceVariant)).visibleWhile([loading] {
              return loading.get() == Loading::broken;
            }))
          .size(width, height)
          .radius(10)
          .clip()
          .named("ticketImage:" + url);
  const auto show = [picture, loading](QImage result) {
    picture.set(result);
    loading.set(result.isNull() ? Loading::broken : Loading::shown);
  };
  if (const auto local = SupportChat::localFileOf(url)) {
    show(decodedFile(*local));
  } else {
    const QStringList candidates = container.get(supportTicketsProvider).reachableImageUrls(url);
    fetch(container, candidates).whenDone(shown.element(), [show](const Task<QImage>& done) {
      show(attempt([&] { return done.result(); }).value_or(QImage()));
    });
  }
  return shown;
}

void showFullImage(Container& container, const QString& url) {
  container.get(overlaysProvider)
      .showDialog<bool>(
          [&container, url](const Close<bool>& close) {
            return ticketImage(container, url, 720, 540, Fit::contain).onTap(close).named("fullImage");
          },
          {.maxWidth = 760, .framed = false});
}

}  // namespace vesk
