/*
 * Recognises WebP data and decodes it with libwebp. The header is read first, and its size and
 * animation flag decide between refusal, a direct decode of a still and a composed first frame.
 * Failures give a null image.
 */
#include "ui/picture/webp_picture.h"

#include <bit>
#include <memory>

#include <webp/decode.h>
#include <webp/demux.h>

namespace vesk {
namespace {

// What Qt paints without converting: premultiplied 0xAARRGGBB words, stored as B, G, R, A on our machines.
static_assert(std::endian::native == std::endian::little);
// The Qt format and the libwebp mode describe the same bytes, so they must change together.
constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr auto kMode = MODE_bgrA;

const uint8_t* bytesOf(QByteArrayView bytes) {
  return reinterpret_cast<const uint8_t*>(bytes.data());
}

QImage still(QByteArrayView bytes, QSize size) {
  QImage picture(size, kFormat);
  WebPDecoderConfig config;
  // The image is null if its pixels could not be allocated, and then there is no buffer to decode
  // into.
  if (picture.isNull() || !WebPInitDecoderConfig(&config)) return {};
  config.output.colorspace = kMode;
  // libwebp writes into the image's own buffer and does not own it, so there is no output buffer
  // to release afterwards.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {picture.bits(), int(picture.bytesPerLine()), size_t(picture.sizeInBytes())};
  return WebPDecode(bytesOf(bytes), bytes.size(), &config) == VP8_STATUS_OK ? picture : QImage();
}

// Drawn onto the animation's canvas as its first moment shows it.
QImage firstFrame(QByteArrayView bytes) {
  // This only points at the caller's bytes, which must outlive the decoder.
  const WebPData data{bytesOf(bytes), size_t(bytes.size())};
  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) return {};
  options.color_mode = kMode;
  const std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> decoder(
      WebPAnimDecoderNew(&data, &options), &WebPAnimDecoderDelete);
  WebPAnimInfo info;
  uint8_t* canvas = nullptr;
  int shownAt = 0;
  if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info) ||
      !WebPAnimDecoderGetNext(decoder.get(), &canvas, &shownAt))
    return {};
  // Canvas rows are four bytes a pixel without padding: 500 pixels take 2000 bytes.
  const int width = int(info.canvas_width);
  // The canvas is the decoder's, and goes with it.
  return QImage(canvas, width, int(info.canvas_height), width * 4, kFormat).copy();
}

}  // namespace

bool isWebp(QByteArrayView head) {
  // The signature is "RIFF", four bytes of length that are ignored here, then "WEBP" at offset 8.
  // The size check comes first because the slices need all 12 bytes.
  return head.size() >= kWebpSignatureBytes && head.first(4) == "RIFF" && head.sliced(8, 4) == "WEBP";
}

QImage decodedWebp(QByteArrayView bytes, int mostSide) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(bytesOf(bytes), bytes.size(), &features) != VP8_STATUS_OK) return {};
  if (features.width > mostSide || features.height > mostSide) return {};
  return features.has_animation ? firstFrame(bytes) : still(bytes, {features.width, features.height});
}

}  // namespace vesk
