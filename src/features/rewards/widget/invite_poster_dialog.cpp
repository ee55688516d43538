/*
 * Runs the invitation poster dialog: theme chips, a preview, and a share and a save button around
 * one shared PosterDialog. Picking a chip goes through selectTheme, which sets the theme state and
 * stores the choice; the chips and the preview follow that state. Preview and export both take
 * their input from poster(), so they agree on code, theme and language. An export marks the state
 * busy, which disables both buttons, and holds its own reference to the state in case the dialog
 * closes first.
 */
#include "features/rewards/widget/invite_poster_dialog.h"

#include <QDir>
#include <QFileInfo>

#include "base/files.h"
#include "core/localization/auth_i18n.h"
#include "core/preferences/preference_store.h"
#include "features/rewards/model/invite_rules.h"
#include "features/rewards/widget/invite_poster_painter.h"
#include "features/rewards/widget/invite_sharing.h"
#include "features/rewards/widget/reward_controls.h"
#include "platform/share_sheet.h"
#include "ui/overlay/file_dialogs.h"
#include "ui/view/animation.h"

namespace vesk {
namespace {

constexpr char kPosterThemeKey[] = "vesk_poster_theme";
constexpr int kPreviewWidth = 270;

// Shared by the views, their callbacks and a running export, and alive as long as one of them
// holds it. The container is held by reference and must outlive them.
struct PosterDialog {
  Container& container;
  QString code;
  QString domain;
  QString fallbackDomain;
  State<QString> theme;
  State<bool> busy{false};
  std::function<bool()> isOpen = [] { return true; };

  // Theme and language are read at the moment of the call. The result points to the theme's spec
  // rather than copying it, which relies on resolvePosterTheme returning a lasting object.
  InvitePoster poster() const {
    return {code, domain, fallbackDomain, &resolvePosterTheme(theme.get()),
            AuthI18n::normalizeLang(AuthI18n::currentLang())};
  }
  QString fileName() const { return posterFileName(code, theme.get()); }
};
using SharedDialog = std::shared_ptr<PosterDialog>;

void selectTheme(const SharedDialog& dialog, const QString& id) {
  // Resolved first, so an alias such as "light" is set and stored as "dawn", the id that the chips
  // compare against.
  const QString resolved = resolvePosterTheme(id).id;
  dialog->theme.set(resolved);
  dialog->container.get(sharedPreferencesProvider).setString(kPosterThemeKey, resolved);
}

// One export at a time; a failure reaches the error reporting once busy is clear.
Task<void> exportPoster(SharedDialog dialog, bool share) {
  if (dialog->busy.get()) co_return;
  dialog->busy.set(true);
  // Clears busy on each way out, early returns and exceptions included; otherwise the buttons
  // would stay disabled.
  const auto clear = qScopeGuard([dialog] { dialog->busy.set(false); });
  // Rendered before anything is awaited, so the file holds the theme chosen when the button was
  // pressed, even if it changes while the file dialog is open.
  const QByteArray png = renderInvitePosterPng(dialog->poster());
  if (png.isEmpty()) co_return;
  if (share) {
    // The share sheet takes a path, so the picture goes through the temporary folder and is left
    // there afterwards.
    const QString path = QDir::temp().filePath(dialog->fileName());
    replaceFile(path, png);
    const QString subject = serviceTextOr("inviteShareSubject", "Vesk");
    tellShareOutcome(
        dialog->container,
        co_await dialog->container.get(shareSheetProvider).shareFile(path, "image/png", subject));
    co_return;
  }
  const auto path = co_await dialog->container.get(fileDialogsProvider).saveFile(dialog->fileName(), "png");
  if (!path) co_return;
  QDir().mkpath(QFileInfo(*path).absolutePath());
  replaceFile(*path, png);
  // The file is written either way; the message is left out once the dialog has closed.
  if (dialog->isOpen()) toast(dialog->container, serviceText("invPosterSaved"), true);
}

View themeChip(const SharedDialog& dialog, const PosterThemeSpec& theme) {
  const Observable<bool> selected = [dialog, id = theme.id] { return dialog->theme.get() == id; };
  QList<Color> swatch;
  for (const Argb colour : theme.swatch) swatch.append(Color(colour));
  const View dot =
      View(new Element).size(14).round().gradient(Gradient{swatch}).border(Color(0x29000000), 0.8);
  const Text label = [key = theme.labelKey, fallback = theme.fallbackLabel] {
    return serviceTextOr(key, fallback);
  };
  const View chip = row(dot, text(label)
                                 .font(12.5, 500)
                                 .weight([selected] { return selected.get() ? 700 : 500; })
                                 .color([selected] { return selected.get() ? kAccent : colors::onSurface; }))
                        .spacing(6)
                        .align(Align::center)
                        .padding(10, 6)
                        .round();
  // Moves between 0 and 1 in 160 ms and drives fill, border colour and border width together: at
  // 0.5 the border is 1.2 wide.
  const Observable<double> on = animated(chip, [selected] { return selected.get() ? 1.0 : 0.0; }, 160ms);
  return chip.background([on] { return Color(colors::transparent).mixed(kAccent.opacity(0.1), on.get()); })
      .border([on] { return colors::outlineVariant.mixed(kAccent, on.get()); },
              [on] { return 1.0 + (0.4 * on.get()); })
      .onTap([dialog, id = theme.id] { selectTheme(dialog, id); })
      .named("poster-theme-" + theme.id);
}

// The export's own pixels, scaled down: the preview is exactly what gets saved.
View preview(const SharedDialog& dialog) {
  // Both lambdas hold the same state: the binding below writes the picture and the canvas draws
  // it.
  const State<QImage> picture;
  const View poster = canvas([picture](QPainter& painter, const QRectF& area) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, picture.get());
  });
  // Theme and language are joined into one value, so a change of either draws the poster anew.
  const Observable<QString> look = [dialog] { return dialog->theme.get() + AuthI18n::langNotifier().get(); };
  poster.element()->bind(
      look, [dialog, picture](const QString&) { picture.set(renderInvitePoster(dialog->poster())); });
  // Three to four: 270 wide gives 360 high.
  return center(poster.size(kPreviewWidth, kPreviewWidth * 4 / 3)
                    .radius(8)
                    .clip()
                    .border(colors::outlineVariant))
      .named("poster-canvas");
}

View posterDialog(const SharedDialog& dialog, const Close<>& close) {
  dialog->isOpen = [close] { return close.isOpen(); };
  Views chips;
  for (const PosterThemeSpec& theme : posterThemes()) chips.append(themeChip(dialog, theme));
  const View header = row(center(icon(icons::qrCode2, 18).color(kAccent))
                              .size(32)
                              .radius(9)
                              .background(kAccent.opacity(0.12)),
                          text(live("invPosterTitle"), Type::titleLarge).expand(),
                          iconButton(icons::close, TR(common.close), close).named("poster-close"))
                          .spacing(10)
                          .align(Align::center);
  // Makes the handler for either button. The export is spawned on the overlays, not on a view of
  // this dialog, and so exportPoster asks isOpen before its message.
  const auto run = [dialog](bool share) {
    return [dialog, share] {
      spawn(&dialog->container.get(overlaysProvider),
            [dialog, share] { return exportPoster(dialog, share); });
    };
  };
  const View buttons = row(outlinedButton(live("invPosterShareBtn"), run(true), {.icon = icons::share})
                               .disabledWhile(dialog->busy)
                               .named("poster-share-btn")
                               .expand(),
                           filledButton(live("invPosterSaveBtn"), run(false), {.icon = icons::download})
                               .background(kAccent)
                               .color(colors::white)
                               .disabledWhile(dialog->busy)
                               .named("poster-save-btn")
                               .expand())
                           .spacing(10);
  return scrollView(column(header, scrollView(row(chips).spacing(8), {.axis = Qt::Horizontal}),
                           preview(dialog),
                           text(live("invPosterTip"), Type::caption).textAlign(Align::center), buttons)
                        .spacing(14)
                        .padding(18));
}

}  // namespace

// A stored choice wins over the dark setting. The default is not written back, so it goes on
// following that setting until a chip is tapped.
QString initialPosterTheme(const std::optional<QString>& stored, bool dark) {
  if (stored && !stored->isEmpty()) return resolvePosterTheme(stored).id;
  return dark ? "obsidian" : "dawn";
}

Task<void> showInvitePosterDialog(Container& container, QString code, QString domain,
                                  QString fallbackDomain) {
  const auto dialog =
      std::make_shared<PosterDialog>(PosterDialog{container, code, domain, fallbackDomain, {}, {}});
  // Set before the dialog is built, so that chips and preview start from the right theme.
  dialog->theme.set(initialPosterTheme(container.get(sharedPreferencesProvider).getString(kPosterThemeKey),
                                       AppTheme::isDark()));
  co_await container.get(overlaysProvider)
      .showDialog<std::monostate>([dialog](const Close<>& close) { return posterDialog(dialog, close); },
                                  {.maxWidth = 460, .maxHeight = 0.95, .radius = 22});
}

}  // namespace vesk
