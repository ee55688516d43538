#include "features/auth/widget/wireframe_globe.h"

#include <QMatrix4x4>
#include <QtMath>

#include "features/nodes/widget/world_map.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Duration kTurn = 120s;
constexpr int kFramesPerTurn = 2400;  // Twenty a second are smooth at this pace, and cost little.
constexpr double kSmallestSide = 64;
constexpr Color kWarmWhite{0xFFFFE3D6};

// Longitude and latitude.
constexpr QPointF kCities[] = {{114, 22},  {140, 36},  {104, 1},   {55, 25},  {9, 50}, {-74, 41},
                               {-118, 34}, {151, -34}, {-47, -24}, {28, -26}, {73, 19}};
constexpr std::pair<int, int> kRoutes[] = {{0, 1}, {0, 2}, {0, 4}, {2, 7}, {2, 10}, {3, 4}, {3, 9},
                                           {4, 5}, {5, 6}, {6, 1}, {5, 8}, {10, 3}, {8, 9}};

// On the unit sphere, with y downwards and z towards the viewer.
QVector3D onSphere(QPointF place) {
  const float longitude = qDegreesToRadians(place.x());
  const float latitude = qDegreesToRadians(place.y());
  return {std::cos(latitude) * std::sin(longitude), -std::sin(latitude),
          std::cos(latitude) * std::cos(longitude)};
}

QList<QVector3D> landDots() {
  constexpr double kStep = 2.4;
  QList<QPointF> places;
  for (int ring = -24; ring <= 33; ++ring) {
    const double latitude = ring * kStep;
    const int count = qRound(360 / kStep * std::cos(qDegreesToRadians(latitude)));
    for (int index = 0; index < count; ++index) places.append({360.0 * index / count, latitude});
  }
  QList<QVector3D> dots;
  for (const QPointF& place : placesOnLand(places)) dots.append(onSphere(place));
  return dots;
}

// Paints around the origin.
struct GlobePainter {
  QPainter& painter;
  double radius;
  QMatrix4x4 turn;

  void disc(QPointF centre, double size, const QBrush& fill) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, size, size);
  }

  QPointF flat(const QVector3D& point) const { return point.toPointF() * radius; }

  static bool isHidden(const QVector3D& point) {
    return point.z() < 0 && point.toVector2D().lengthSquared() < 1.001F;
  }

  // The visible stretches of the line that `pointAt` gives from 0 to 1.
  void curve(const auto& pointAt, const QPen& pen) const {
    constexpr int kSteps = 48;
    QPainterPath path;
    bool drawing = false;
    for (int step = 0; step <= kSteps; ++step) {
      const QVector3D point = turn.map(pointAt(float(step) / kSteps));
      if (!isHidden(point)) drawing ? path.lineTo(flat(point)) : path.moveTo(flat(point));
      drawing = !isHidden(point);
    }
    painter.strokePath(path, pen);
  }

  void body() const {
    QRadialGradient glow({0, 0}, radius * 1.19);
    glow.setStops({{0.8, colors::accent.opacity(0.3).resolve()},
                   {0.9, colors::accent.opacity(0.07).resolve()},
                   {1, colors::accent.opacity(0).resolve()}});
    disc({}, glow.radius(), glow);
    QRadialGradient shade({0, 0}, radius, {-0.3 * radius, -0.35 * radius});
    shade.setStops({{0, QColor(0x211A19)}, {0.8, QColor(0x110D0E)}, {1, QColor(0x34160B)}});
    disc({}, radius, shade);
  }

  void graticule() const {
    const QPen pen(colors::accent.opacity(0.14).resolve(), 0);
    for (int degrees = 0; degrees < 360; degrees += 30)
      curve([=](float along) { return onSphere({double(degrees), 180 * along - 90}); }, pen);
    for (int degrees = -60; degrees <= 60; degrees += 30)
      curve([=](float along) { return onSphere({360 * along, double(degrees)}); }, pen);
  }

  void land(const QList<QVector3D>& dots) const {
    for (const QVector3D& dot : dots) {
      const QVector3D point = turn.map(dot);
      const double facing = point.z();
      if (facing <= 0) continue;
      disc(flat(point), radius * (0.005 + 0.005 * facing),
           colors::accent.mixed(kWarmWhite, facing).opacity(0.25 + 0.55 * facing).resolve());
    }
  }

  void light(const QVector3D& place, double size, Color core) const {
    const QVector3D point = turn.map(place);
    if (isHidden(point)) return;
    disc(flat(point), radius * size * 2.4, colors::accent.opacity(0.28).resolve());
    disc(flat(point), radius * size, core.resolve());
  }

  // Each arches above the surface, with a spark on its way along it.
  void routes(double travel) const {
    for (const auto& [first, second] : kRoutes) {
      const QVector3D from = onSphere(kCities[first]);
      const QVector3D way = onSphere(kCities[second]) - from;
      const auto pointAt = [&](float along) {
        return (from + way * along).normalized() * (1 + 0.5F * way.length() * along * (1 - along));
      };
      curve(pointAt, QPen(colors::accent.opacity(0.85).resolve(), radius * 0.008));
      light(pointAt(std::fmod(travel + 0.37 * (first + second), 1)), 0.01, colors::white);
    }
    for (const QPointF& city : kCities) light(onSphere(city), 0.018, colors::accent);
  }
};

}  // namespace

View wireframeGlobe(Observable<double> maxSide) {
  const State<int> frame;
  const View view = canvas([frame, maxSide, dots = landDots()](QPainter& painter, const QRectF& area) {
    const double side = std::min({area.width(), area.height(), maxSide.get()});
    if (side < kSmallestSide) return;
    const float phase = float(frame.get()) / kFramesPerTurn;
    GlobePainter globe{painter, side * 0.42};
    globe.turn.rotate(-20, 1, 0, 0);
    globe.turn.rotate(360 * phase + 136, 0, 1, 0);
    painter.translate(area.center());
    globe.body();
    globe.graticule();
    globe.land(dots);
    globe.routes(phase * 24);
  });
  view.element()->bind(looping(view, kTurn),
                       [frame](double phase) { frame.set(int(phase * kFramesPerTurn)); });
  return view;
}

}  // namespace vesk
