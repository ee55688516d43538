/*
 * Feeds decodedPicture small pictures held here as bytes, along with damaged and oversized
 * variants cut or patched from them. The first test runs a table and compares sizes alone, with an
 * invalid size standing for a refused input. The second reads single pixels to check colour, alpha
 * and which frame of an animation comes back.
 */
#include "ui/picture/outside_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace vesk {
namespace {

// Made by libwebp's encoder. Three by two, lossless: red, green, blue over white, clear, half-clear grey.
const QByteArray kStill(
    "RIFF\x3c\x00\x00\x00WEBPVP8L\x2f\x00\x00\x00\x2f\x02\x40\x00\x10\x2f\x20\x10\x20\x48\x57\x6e\x43\x40\x50"
    "\x74\xdd\x72\x02\x01\x82\x74\xe5\x04\x04\x45\xd7\x2d\x17\x00\x7e\x72\x6c\x55\x50\x90\xb6\x01\x8b\xbb\xa7"
    "\x64\x11\xfd\x8f\xab\x03\x00",
    68);
// Four by four, lossy.
const QByteArray kLossy(
    "RIFF\x3c\x00\x00\x00WEBPVP8 \x30\x00\x00\x00\xd0\x01\x00\x9d\x01\x2a\x04\x00\x04\x00\x01\x40\x26\x25\xa0"
    "\x02\x74\xba\x01\xf8\x00\x03\xb0\x00\xfe\xf0\xc4\x0b\xff\x20\xbd\x5b\xe6\xdb\xb7\xff\x76\x4f\xf6\xc9\xfe"
    "\xd9\x3f\xf8\xc0\x00\x00\x00",
    68);
// Two by two, red for a tenth of a second and then blue; a chunk to a line.
const QByteArray kAnimation(
    "RIFF\x84\x00\x00\x00WEBP"
    "VP8X\x0a\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x01\x00\x00"
    "ANIM\x06\x00\x00\x00\xff\xff\xff\xff\x00\x00"
    "ANMF\x28\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x01\x00\x00\x64\x00\x00\x02"
    "VP8L\x0f\x00\x00\x00\x2f\x01\x40\x00\x00\x07\x10\xfd\x8f\xfe\x07\x22\xa2\xff\x01\x00"
    "ANMF\x28\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x01\x00\x00\x64\x00\x00\x00"
    "VP8L\x0f\x00\x00\x00\x2f\x01\x40\x00\x00\x07\x10\xd1\xff\xfe\x07\x22\xa2\xff\x01\x00",
    140);
// 8193 by 1, one pixel wider than the bound, yet whole and small.
const QByteArray kWide(
    "RIFF\x22\x00\x00\x00WEBPVP8L\x15\x00\x00\x00\x2f\x00\x20\x00\x00\x07\x10\x55\x88\xfe\x07\x80\x84\xf0\xff"
    "\xbe\x12\xd1\xff\xf4\x1f\x00",
    42);

// The still's header, saying 16384 by 16384: a gigabyte, were it decoded.
QByteArray enormous() {
  // From byte 21 the lossless header packs width less one and height less one, 14 bits each, then
  // an alpha bit and three version bits. These four bytes, 0x1fffffff as a little-endian number,
  // set both sizes to 16383 and keep alpha set and the version zero, so the header itself stays
  // well formed. The copy is needed because replace edits in place.
  return QByteArray(kStill).replace(21, 4, "\xff\xff\xff\x1f");
}

// The pixels are left uninitialised, so a test may rely on the size of the result but not on its
// colours.
QByteArray png(QSize size) {
  QBuffer file;
  file.open(QIODevice::WriteOnly);
  QImage(size, QImage::Format_RGB32).save(&file, "PNG");
  return file.data();
}

TEST(OutsidePicture, DecodesEveryFormatWithinTheBoundsAndNothingElse) {
  const struct {
    const char* name;
    QByteArray bytes;
    QSize size;  // Invalid: no picture.
  } cases[] = {
      {"PNG", png({5, 4}), {5, 4}},
      {"PNG wider than the bound", png({kPictureMostSide + 1, 1}), {}},
      {"lossless WebP", kStill, {3, 2}},
      {"lossy WebP", kLossy, {4, 4}},
      {"animated WebP", kAnimation, {2, 2}},
      {"WebP wider than the bound", kWide, {}},
      {"WebP declaring an enormous canvas", enormous(), {}},
      {"WebP cut short", kStill.first(40), {}},
      {"WebP whose picture is garbled", QByteArray(kStill).replace(30, 20, QByteArray(20, '\xff')), {}},
      {"WebP header alone", kStill.first(12), {}},
      {"more bytes than the bound", kStill + QByteArray(kPictureMostBytes, '\0'), {}},
      {"text", "RIFF, but a letter", {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const QImage picture = decodedPicture(each.bytes);
    // A null QImage reports 0 by 0, while QSize() is -1 by -1, so a refusal has to be mapped to
    // match the empty braces in the table.
    EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), each.size);
  }
}

TEST(OutsidePicture, KeepsTheColoursAndClearnessOfAWebpAndShowsAnAnimationsFirstFrame) {
  const QImage still = decodedPicture(kStill);
  EXPECT_EQ(still.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(still.pixelColor(2, 0), QColor(Qt::blue));
  EXPECT_EQ(still.pixelColor(0, 1), QColor(Qt::white));
  EXPECT_EQ(still.pixelColor(1, 1).alpha(), 0);
  EXPECT_EQ(still.pixelColor(2, 1).alpha(), 128);
  // At alpha 128 a premultiplied format keeps about half the colour steps, so the value read back
  // may be slightly off.
  EXPECT_NEAR(still.pixelColor(2, 1).red(), 128, 2);

  const QImage animation = decodedPicture(kAnimation);
  EXPECT_EQ(animation.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(animation.pixelColor(1, 1), QColor(Qt::red));
}

}  // namespace
}  // namespace vesk
