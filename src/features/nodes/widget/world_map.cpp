/*
 * Draws the map as a canvas that covers its box, with one country tinted and pinned, and sifts out
 * places that lie off land. Country outlines are read from a JSON asset in map units, and fit()
 * gives the transform from these to the box. One paint uses that transform three times: for the
 * land layer, for the marked shape and for the pin's position. The canvases share one World, while
 * each call of worldMap() has its own cached land layer.
 */
#include "features/nodes/widget/world_map.h"

#include <QFile>
#include <QtMath>

#include "base/json.h"
#include "ui/kit.h"
#include "ui/theme/assets.h"
#include "ui/view/pixels.h"

namespace vesk {
namespace {

constexpr Color kLand = colors::outline.opacity(0.26);

struct Country {
  QString cc;
  QPointF centre;
  QPainterPath shape;  // Empty for one that is too small to draw.
};

struct World {
  QSizeF size;
  QList<Country> countries;
};

// Reads x, y pairs. The test on index + 1 drops an odd last number and also holds for an empty
// list, where size() - 1 would wrap round.
QPolygonF pointsOf(const Json& numbers) {
  QPolygonF points;
  for (size_t index = 0; index + 1 < numbers.size(); index += 2)
    points.append({numbers[index].get<double>(), numbers[index + 1].get<double>()});
  return points;
}

World readWorld() {
  QFile file(assetPath("map/world.json"));
  file.open(QIODevice::ReadOnly);
  const Json json = parseJson(file.readAll());
  World world{{requiredField<double>(json, "width"), requiredField<double>(json, "height")}};
  for (const Json& entry : field(json, "countries")) {
    Country country{requiredField<QString>(entry, "cc"), pointsOf(field(entry, "centre")).value(0)};
    // The rings share one path with Qt's default odd-even fill, so a ring inside another one is a
    // hole, both when filled and in contains().
    for (const Json& ring : field(entry, "rings")) country.shape.addPolygon(pointsOf(ring));
    world.countries.append(country);
  }
  return world;
}

// The Miller projection, with the western and northern edges that the map was made with.
QPointF project(const QPointF& place, double mapWidth) {
  // The left and top edges of the map, as longitude and latitude. Adding 360 before fmod keeps its
  // operand positive: longitude 0 gives 168.5, or 0.47 of the width, and -170 gives 358.5, close
  // to the right edge.
  constexpr QPointF kCorner{-168.5, 80};
  const auto miller = [](double latitude) {
    return 1.25 * std::log(std::tan(qDegreesToRadians(45 + 0.4 * latitude)));
  };
  return QPointF(qDegreesToRadians(std::fmod(place.x() - kCorner.x() + 360, 360)),
                 miller(kCorner.y()) - miller(place.y())) *
         (mapWidth / qDegreesToRadians(360.0));
}

// The larger ratio makes the map cover the box. A 1000 by 500 map in a 400 by 300 box gets scale
// 0.6 and is 600 wide.
QTransform fit(const QSizeF& map, const QRectF& area, const QPointF& focus) {
  const double scale = std::max(area.width() / map.width(), area.height() / map.height());
  // Centres the point, then clamps so that no gap opens at either side. In that example a focus at
  // x 800 asks for 200 - 480 = -280, but -200 is the limit at which the right edges meet.
  const auto shift = [scale](double box, double whole, double point) {
    return std::max(std::min(box / 2 - point * scale, 0.0), box - whole * scale);
  };
  return QTransform::fromTranslate(area.x() + shift(area.width(), map.width(), focus.x()),
                                   area.y() + shift(area.height(), map.height(), focus.y()))
      .scale(scale, scale);
}

void paintPin(QPainter& painter, const QPointF& point, Color tint) {
  // From the largest to the smallest, since each disc is painted over the one before.
  const std::pair<double, Color> discs[] = {
      {15, tint.opacity(0.14)}, {9, tint.opacity(0.24)}, {5, colors::white}, {3.5, tint}};
  painter.setPen(Qt::NoPen);
  for (const auto& [radius, fill] : discs) {
    painter.setBrush(fill.resolve());
    painter.drawEllipse(point, radius, radius);
  }
}

void paintLand(QPainter& painter, const World& world, const QString& markedCc) {
  const QColor land = kLand.resolve();
  for (const Country& country : world.countries) {
    if (country.cc != markedCc) painter.fillPath(country.shape, land);
  }
}

// Every country but the marked one, drawn once for each box, theme and marked country: drawing them all takes
// most of a frame, and a connect changes only the tint.
class Land {
public:
  void paint(QPainter& painter, const World& world, const QString& markedCc, const QTransform& toArea,
             const QRectF& area) {
    // Here the outlines are filled directly, on top of the painter's own transform, and the cached
    // layer stays as it is.
    if (!isPixelAligned(painter, area.topLeft())) {
      painter.save();
      painter.setTransform(toArea, true);
      paintLand(painter, world, markedCc);
      return painter.restore();
    }
    // The transform is not part of the key because it follows from the area and the marked
    // country. If it comes to depend on anything else, that must be added here.
    const Key key{markedCc, area, painter.device()->devicePixelRatio(), kLand.resolve().rgba()};
    if (key != m_key) {
      m_key = key;
      // Sized in device pixels: a 400 by 300 box at ratio 1.5 needs 600 by 450. Setting the ratio
      // then lets the layer be painted in the box's units.
      m_pixmap = QPixmap((area.size() * key.pixelRatio).toSize());
      m_pixmap.setDevicePixelRatio(key.pixelRatio);
      // A new pixmap has undefined contents.
      m_pixmap.fill(Qt::transparent);
      QPainter layer(&m_pixmap);
      layer.setRenderHint(QPainter::Antialiasing);
      layer.setTransform(toArea * QTransform::fromTranslate(-area.x(), -area.y()));
      paintLand(layer, world, markedCc);
    }
    painter.drawPixmap(area.topLeft(), m_pixmap);
  }

private:
  struct Key {
    QString markedCc;
    QRectF area;
    qreal pixelRatio = 0;
    QRgb land = 0;
    bool operator==(const Key&) const = default;
  };

  // The default ratio of 0 fits no real device, so the first cached paint fills the pixmap.
  Key m_key;
  QPixmap m_pixmap;
};

}  // namespace

View worldMap(Text markedCc, Observable<Color> tint) {
  return canvas([markedCc, tint, land = std::make_shared<Land>()](QPainter& painter, const QRectF& area) {
    static const World world = readWorld();
    const QString cc = markedCc.get();
    // An empty or unknown code ends up as end(), which means no mark.
    const auto marked =
        cc.isEmpty() ? world.countries.end() : std::ranges::find(world.countries, cc, &Country::cc);
    const bool hasMark = marked != world.countries.end();
    const QTransform toArea =
        fit(world.size, area,
            hasMark ? marked->centre : QPointF(world.size.width() / 2, world.size.height() * 0.4));

    // An unknown code is passed on as empty, so it shares the layer of the unmarked map.
    land->paint(painter, world, hasMark ? cc : QString(), toArea, area);
    if (!hasMark) return;
    painter.save();
    painter.setTransform(toArea, true);
    painter.fillPath(marked->shape, tint.get().opacity(0.6).resolve());
    painter.restore();
    // Painted after restore(), so that the map's scale moves the pin but does not resize it.
    paintPin(painter, toArea.map(marked->centre), tint.get());
  });
}

// Reads the map anew on each call. A country without a shape contains no point, so places there
// are dropped too.
QList<QPointF> placesOnLand(QList<QPointF> places) {
  const World world = readWorld();
  places.removeIf([&](const QPointF& place) {
    const QPointF point = project(place, world.size.width());
    return std::ranges::none_of(world.countries,
                                [&](const Country& country) { return country.shape.contains(point); });
  });
  return places;
}

}  // namespace vesk
