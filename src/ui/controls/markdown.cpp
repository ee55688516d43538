// Qt only parses: its document is never laid out or painted, which is when it would load an image.
#include "ui/controls/text.h"

#include "ui/layout/layout.h"

#include <QTextDocument>
#include <QTextList>

namespace vesk {
namespace {

Span spanOf(const QTextFragment& fragment) {
  const QTextCharFormat format = fragment.charFormat();
  // An image is replaced by its alternative text, so its address is not used.
  Span span{
      .text = format.isImageFormat() ? format.stringProperty(QTextFormat::ImageAltText) : fragment.text(),
      .link = format.anchorHref()};
  if (format.fontWeight() > QFont::Normal) span.style.weight = 700;
  if (format.fontItalic()) span.style.italic = true;
  if (format.fontStrikeOut()) span.style.struckThrough = true;
  if (format.fontFixedPitch()) span.style.face = Face::monospace;
  return span;
}

View viewOf(const QTextBlock& block, const LinkHandler& onLink) {
  QList<Span> spans;
  for (auto part = block.begin(); !part.atEnd(); ++part) spans.append(spanOf(part.fragment()));
  // A block without fragments gives an empty view.
  if (spans.isEmpty()) return {};

  const View paragraph = richText(spans, onLink);
  const QTextBlockFormat format = block.blockFormat();
  // The first test that matches decides, so a heading inside a quote looks like a heading. Levels
  // 1 and 2 share the larger type.
  if (format.headingLevel() > 0)
    return paragraph.style(format.headingLevel() < 3 ? Type::titleLarge : Type::title);
  if (format.hasProperty(QTextFormat::BlockCodeLanguage)) return paragraph.monospace();
  if (format.hasProperty(QTextFormat::BlockQuoteLevel))
    return paragraph.color(colors::onSurfaceVariant).margin(12, 0);
  const QTextList* list = block.textList();
  if (!list) return paragraph;
  const QString marker = list->format().style() == QTextListFormat::ListDecimal ? list->itemText(block) : "•";
  // Lists arrive as flat blocks, and only the indent tells their depth. Level 1 gets a margin of
  // 18 - 14 = 4 and level 2 one of 22. A marker 14 wide and the spacing of 4 follow, so the text
  // starts at 22 and 40.
  return row(text(marker).minWidth(14), paragraph.expand())
      .spacing(4)
      .align(Align::start)
      .margin(18 * list->format().indent() - 14, 0, 0, 0);
}

}  // namespace

View markdown(Text source, LinkHandler onLink) {
  return dynamic([source = std::move(source), onLink = std::move(onLink)] {
    // Lives only during this build; the spans take the text and links out of it. Reading `source`
    // inside dynamic() makes a new text build the blocks again.
    QTextDocument document;
    document.setMarkdown(source.get(), {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
    Views blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      blocks.append(viewOf(block, onLink));
    return column(blocks).spacing(8);
  });
}

}  // namespace vesk
