/*
 * Builds the parts of a reward task's sheet, from copy boxes and reply texts to a platform picker,
 * material rows and a screenshot field. What the user picks lives in State handles that the caller
 * passes in: taps write to them, and the closures that read them redraw. Button actions copy the
 * strings they need but hold the container by reference, so it must outlive the views.
 */
#include "features/rewards/widget/task_sheet_controls.h"

#include "core/localization/auth_i18n.h"
#include "features/rewards/data/task_service.h"
#include "features/rewards/model/platform_labels.h"
#include "features/rewards/model/task_rules.h"
#include "features/rewards/widget/reward_controls.h"
#include "ui/picture/outside_picture.h"

namespace vesk {
namespace {

constexpr int kSideBySide = 460;
const Color kGreyBox(0xFFF4F5F7, 0xFF23262D);

// With fullWidth the code takes the spare room and pushes the button to the far edge; without it
// the box stays as wide as its content and leaves the rest of the row to the link.
View codeBox(Container& container, const QString& code, bool fullWidth) {
  const View box =
      row(text(taskText("invCodeLbl"), Type::caption),
          fullWidth ? text(code).weight(700).monospace().maxLines(1).expand()
                    : text(code).weight(700).monospace().maxLines(1),
          miniButton(
              taskText("copyCode"),
              [&container, code] { copyWithToast(container, code, taskText("codeCopied")); }, true)
              .named("copyCode"))
          .spacing(8)
          .align(Align::center);
  return tintedBox(box, Color(0x14FF4F00)).padding(10, 6);
}

View linkBox(Container& container, const QString& link, bool primary) {
  return tintedBox(
             row(text(link).monospace().maxLines(1).expand(),
                 miniButton(
                     taskText("copyLink"),
                     [&container, link] { copyWithToast(container, link, taskText("invCopied")); }, primary)
                     .named("copyLink"))
                 .spacing(8)
                 .align(Align::center),
             kGreyBox)
      .padding(10, 6);
}

View modePill(bool linkMode) {
  const Color fill = linkMode ? Color(0xFFEFF6FF) : Color(0xFFECFDF3);
  const Color border = linkMode ? Color(0xFFBFDBFE) : Color(0xFFA6F4C5);
  const Color ink = linkMode ? Color(0xFF1D4ED8) : Color(0xFF027A48);
  const QString label = linkMode ? "🌐 " + taskText("tplModeLink") : "🛡️ " + taskText("tplModeSafe");
  return text(label).font(11, 600).color(ink).padding(8, 3).round().background(fill).border(border);
}

View tab(const QString& label, bool current, const Action& onTap) {
  const View chip = text(label).font(12, current ? 700 : 500).padding(10, 5).round();
  return (current ? chip.background(kAccent).color(colors::white)
                  : chip.background(colors::surface).border(colors::outlineVariant))
      .onTap(onTap);
}

struct Brand {
  Color fill;
  QString glyph;
  std::optional<Icon> symbol;
  Color ink = colors::white;
};

// Codes are matched exactly, case included: "x" has its own badge, while "X" or an unknown code
// falls through to the forum badge at the end.
Brand brandOf(const QString& code) {
  if (code == "reddit") return {Color(0xFFFF4500), {}, icons::forum};
  if (code == "x") return {Color(0xFF111318), "𝕏"};
  if (code == "youtube") return {Color(0xFFFF0000), {}, icons::playArrow};
  if (code == "xiaohongshu") return {Color(0xFFFF2442), "小红书"};
  if (code == "douyin" || code == "tiktok")
    return {Color(0xFF161823), {}, icons::musicNote, Color(0xFF25F4EE)};
  if (code == "bilibili") return {Color(0xFF00AEEC), {}, icons::tv};
  if (code == "instagram") return {Color(0xFFDD2A7B), {}, icons::photoCamera.outlined()};
  if (code == "kuaishou") return {Color(0xFFFF4906), {}, icons::videocam};
  return {Color(0xFF4F46E5), {}, icons::forum};
}

// The tile is built once. Its background, border, colour and check mark are closures over chosen,
// so a new choice updates the old and the new tile without building the grid again.
View platformTile(const QString& code, State<QString> selected) {
  const Observable<bool> chosen = [selected, code] { return selected.get() == code; };
  const View check = center(icon(icons::check, 11).color(colors::white))
                         .size(15)
                         .round()
                         .background(kAccent)
                         .at(Qt::AlignTop | Qt::AlignRight)
                         .visibleWhile(chosen);
  const View tile =
      row(platformBrandIcon(code), text(platformShortLabel(code)).weight(700).maxLines(1).expand())
          .spacing(6)
          .align(Align::center)
          .padding(10, 9)
          .radius(10)
          .background([chosen] { return chosen.get() ? Color(0x14FF4F00) : kGreyBox; })
          .border([chosen] { return chosen.get() ? kAccent : colors::outlineVariant; },
                  [chosen] { return chosen.get() ? 1.5 : 1.0; })
          .color([chosen] { return chosen.get() ? Color(0xFFC2410C, 0xFFFFB088) : colors::onSurface; });
  // A tap stores the code and never clears it, so tapping the chosen tile again leaves it chosen.
  return stack(tile, check).onTap([selected, code] { selected.set(code); }).named("plat_tile_" + code);
}

}  // namespace

// An empty part is left out, and with both empty the result is an empty View. A code alone gets
// the full width; a link alone gets the primary flag that a code beside it would otherwise have.
View inviteCodeAndLinkBar(Container& container, const QString& code, const QString& link) {
  if (code.isEmpty() && link.isEmpty()) return {};
  if (code.isEmpty()) return linkBox(container, link, true);
  if (link.isEmpty()) return codeBox(container, code, true);
  return responsive(kSideBySide, [&container, code, link](bool wide) {
    if (wide)
      return row(codeBox(container, code, false), linkBox(container, link, false).expand()).spacing(8);
    return column(codeBox(container, code, true), linkBox(container, link, false)).spacing(6);
  });
}

// The box is built again when index or linkMode changes, since both are read inside dynamic. It
// needs at least one template: the clamp's upper bound is the size less one, and the entry is then
// read without a check.
View replyTemplates(Container& container, const QList<Json>& templates, State<int> index,
                    Observable<bool> linkMode) {
  return dynamic([&container, templates, index, linkMode] {
    // An index past the end falls on the last template, and the state itself is not rewritten:
    // with 3 templates, index 5 gives position 2.
    const int current = std::clamp(index.get(), 0, static_cast<int>(templates.size()) - 1);
    const Json& chosen = templates[current];
    const bool hasLinkText = !textOf(chosen, "text_link").trimmed().isEmpty();
    // The text on screen and the copy action share this one string, so they cannot differ. When it
    // is empty the copy button is left out.
    const QString shown = shownTemplate(chosen, linkMode.get());
    Views tabs;
    if (templates.size() > 1) {
      for (int position = 0; position < templates.size(); ++position) {
        const QString title = textOf(templates[position], "title").trimmed();
        tabs.append(tab(title.isEmpty() ? taskText("tplN", {{"n", position + 1}}) : title,
                        position == current, [index, position] { index.set(position); }));
      }
    }
    if (hasLinkText) tabs.append(modePill(linkMode.get()));
    return tintedBox(
        column(tabs.isEmpty() ? View() : wrap(tabs).spacing(6), text(shown).lineHeight(1.55),
               shown.isEmpty()
                   ? View()
                   : miniButton(
                         taskText("copyTpl"),
                         [&container, shown] { copyWithToast(container, shown, taskText("captionCopied")); },
                         true)
                         .hug()
                         .named("copyTemplate"))
            .spacing(10),
        kGreyBox);
  });
}

View platformTileGrid(const QStringList& platforms, State<QString> selected) {
  // Five columns from 500 wide, three from 340, else two: 420 fails the outer test but passes the
  // inner one and gives three, 320 fails both. The inner limit must stay below the outer one to
  // matter.
  return responsive(500, [platforms, selected](bool wide) {
    if (wide)
      return grid(5,
                  each(platforms, [selected](const QString& code) { return platformTile(code, selected); }))
          .spacing(8);
    return responsive(340, [platforms, selected](bool medium) {
      return grid(medium ? 3 : 2,
                  each(platforms, [selected](const QString& code) { return platformTile(code, selected); }))
          .spacing(8);
    });
  });
}

// A symbol wins over a text glyph. Instagram alone swaps its plain fill for a gradient.
View platformBrandIcon(const QString& code) {
  const Brand brand = brandOf(code);
  const View content =
      brand.symbol ? icon(*brand.symbol, 15) : text(brand.glyph).font(brand.glyph.size() > 1 ? 7 : 13, 900);
  const View badge = center(content.color(brand.ink)).size(24).radius(7);
  if (code != "instagram") return badge.background(brand.fill);
  return badge.gradient(Gradient{{Color(0xFFF58529), Color(0xFFDD2A7B), Color(0xFF8134AF)}, {0, 1}, {1, 0}});
}

// The movie glyph stays until the picture has come, and for good when it cannot.
View materialThumb(Container& container, const QString& url) {
  const View glyph = center(icon(icons::movie, 24).color(kAccent)).background(Color(0x14FF4F00));
  // Starts without an image, so the glyph beneath shows; once set, the picture covers it because
  // it is stacked on top.
  const State<QImage> picture;
  const View thumb = stack(glyph, image(picture, Fit::cover)).size(56).radius(8).clip();
  // Without an address nothing is requested. The bytes arrive after this function has returned, so
  // the callback keeps its own handle to the state that the image reads.
  if (!url.isEmpty()) {
    container.get(taskServiceProvider)
        .fetchThumbnail(url)
        .whenDone(thumb.element(),
                  [picture](const Task<QByteArray>& done) { picture.set(decodedPicture(done.result())); });
  }
  return thumb;
}

// The index counts from zero and only names a material without a title: index 0 passes n = 1.
// Missing values shrink the row: no caption drops both its line and its copy button, no video
// address drops the download button.
View materialRow(Container& container, const Json& material, int index) {
  const QString title = textOf(material, "title").isEmpty() ? taskText("videoN", {{"n", index + 1}})
                                                            : textOf(material, "title");
  const QString caption = textOf(material, "caption");
  const QString video = textOf(material, "video_url");
  return tintedBox(
      row(materialThumb(container, textOf(material, "thumb_url")),
          column(text(title).weight(700).maxLines(1),
                 caption.isEmpty() ? View() : text(caption, Type::caption).maxLines(1))
              .spacing(2)
              .expand(),
          video.isEmpty()
              ? View()
              : miniButton(
                    taskText("download"),
                    [&container, video] { openLink(container, video, taskText("openFail")); }, false),
          caption.isEmpty()
              ? View()
              : miniButton(
                    taskText("caption"),
                    [&container, caption] { copyWithToast(container, caption, taskText("captionCopied")); },
                    false))
          .spacing(10)
          .align(Align::center),
      kGreyBox);
}

// Stores no file itself: onTap has to bring the path into what file reads, and icon, caption,
// border and colour follow from there.
View shotPicker(Observable<QString> file, Action onTap, const QString& label) {
  const Observable<bool> chosen = file.map([](const QString& path) { return !path.isEmpty(); });
  const Text caption = [file, label] {
    // Cuts the path to its file name for both separators: C:\shots\a.png becomes a.png in the
    // first step, while /home/me/a.png has no backslash, passes that step whole and is cut in the
    // second.
    const QString path = file.get();
    return path.isEmpty() ? label : taskText("selected", {{"name", path.section('\\', -1).section('/', -1)}});
  };
  return row(icon([chosen] { return chosen.get() ? icons::checkCircle : icons::photoCamera; }, 20),
             text(caption).maxLines(1))
      .spacing(8)
      .justify(Justify::center)
      .align(Align::center)
      .padding(12, 14)
      .radius(12)
      .border([chosen] { return chosen.get() ? kAccent : colors::outline; }, 1.5)
      .color([chosen] { return chosen.get() ? kAccent : colors::onSurfaceVariant; })
      .onTap(std::move(onTap))
      .named("pickShot");
}

// Only approved and rejected have colours of their own; any other status, a missing one included,
// is drawn neutral. The wording comes separately from submissionStatus.
View submissionRow(const Json& submission) {
  const QString status = textOf(submission, "status");
  const Color ink = status == "approved"   ? kSuccess
                    : status == "rejected" ? kAccent
                                           : colors::onSurfaceVariant;
  return tintedBox(
             row(text(submissionDate(textOf(submission, "created_at")), Type::caption),
                 text(submissionStatus(submission)).font(12, 600).color(ink).textAlign(Align::end).expand())
                 .spacing(12),
             kGreyBox)
      .padding(12, 8);
}

}  // namespace vesk
