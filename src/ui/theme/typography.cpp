#include "ui/theme/typography.h"

#include "ui/theme/assets.h"

#include <QFontDatabase>
#include <QResource>
#include <future>

namespace vesk {
namespace {

std::shared_future<void>& fontsLoaded() {
  static std::shared_future<void> loaded;
  return loaded;
}

void loadFonts() {
  QFontDatabase::families();
  for (const QFileInfo& file : QDir(assetPath("fonts")).entryInfoList()) {
    QFontDatabase::addApplicationFontFromData(QResource(file.filePath()).uncompressedData());
  }
}

// Chinese comes from whichever of these the system has.
QStringList familiesOf(Face face) {
  static const QStringList sans = [] {
    preloadFonts();
    fontsLoaded().wait();
    return QStringList{"Inter",          "Vazirmatn",       "Microsoft YaHei UI", "Noto Sans CJK SC",
                       "Segoe UI Emoji", "Noto Color Emoji"};
  }();
  if (face == Face::tabular) return QStringList{"InterTabular"} + sans;
  if (face == Face::monospace) return QStringList{"Consolas", "DejaVu Sans Mono"} + sans;
  return sans;
}

}  // namespace

// Reading the system's list of fonts and adding ours takes some 10 ms, which a thread of its own spends
// while the start-up goes on. The fonts are Qt's, so the application waits for that thread before it ends.
void preloadFonts() {
  if (fontsLoaded().valid()) return;
  fontsLoaded() = std::async(std::launch::async, loadFonts).share();
  qAddPostRoutine([] { fontsLoaded().wait(); });
}

TextStyle TextStyle::of(Type type) {
  switch (type) {
    case Type::display: return {.size = 28, .weight = 800, .lineHeight = 1.25, .letterSpacing = -0.5};
    case Type::headline: return {.size = 22, .weight = 700, .lineHeight = 1.3, .letterSpacing = -0.3};
    case Type::titleLarge: return {.size = 18, .weight = 700, .letterSpacing = -0.2};
    case Type::title: return {.size = 15, .weight = 600};
    case Type::body: return {.size = 14, .weight = 400};
    case Type::label: return {.size = 14, .weight = 600, .lineHeight = 1.2};
    case Type::muted: return {.size = 13, .weight = 400, .color = colors::onSurfaceVariant};
    case Type::caption: return {.size = 12, .weight = 400, .color = colors::onSurfaceVariant};
  }
  return {};
}

TextStyle TextStyle::over(TextStyle outer) const {
  const auto keep = [&](auto... field) {
    ((outer.*field = this->*field ? this->*field : outer.*field), ...);
  };
  keep(&TextStyle::size, &TextStyle::weight, &TextStyle::color, &TextStyle::lineHeight,
       &TextStyle::letterSpacing, &TextStyle::face, &TextStyle::italic, &TextStyle::underline,
       &TextStyle::struckThrough, &TextStyle::align, &TextStyle::maxLines);
  return outer;
}

QFont TextStyle::font() const {
  QFont result;
  result.setFamilies(familiesOf(face.value_or(Face::sans)));
  result.setPixelSize(qRound(fontSize()));
  result.setWeight(static_cast<QFont::Weight>(weight.value_or(400)));
  result.setItalic(italic.value_or(false));
  result.setUnderline(underline.value_or(false));
  result.setStrikeOut(struckThrough.value_or(false));
  if (letterSpacing) result.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
  // Unhinted widths are the same at every scale, so a layout is too.
  result.setHintingPreference(QFont::PreferVerticalHinting);
  result.setStyleStrategy(QFont::NoSubpixelAntialias);
  return result;
}

}  // namespace vesk
