/*
 * Draws one SVG picture into memory with librsvg and Cairo, then converts the pixels for the
 * engine. Cairo writes straight into a vector of words, and Straightened turns each word into a
 * Pixel without multiplied alpha.
 */
#include "bake/art/rasterize.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/bake_error.h"

namespace lanefall::bake {
namespace {

// Takes over the error and frees it once the exception has been built from its message.
[[noreturn]] void Refuse(const Drawing& drawing, GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw BakeError(drawing.file, drawing.line, error->message);
}

// Cairo keeps a pixel as one word, with the alpha multiplied in.
Pixel Straightened(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Half of alpha is added to round to the nearest: a red of 64 under an alpha of 128 gives
    // (16320 + 64) / 128 = 128. The limit keeps a channel larger than its alpha from wrapping
    // round in eight bits.
    return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Picture Rasterize(const Drawing& drawing, float pixelsPerUnit) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(),
                                &error),
      g_object_unref);
  if (!svg) Refuse(drawing, error);

  // Rounded up so that no part is cut off: 101 units at 0.75 are 75.75, which makes 76 pixels.
  const int width = static_cast<int>(std::ceil(drawing.size.x * pixelsPerUnit));
  const int height = static_cast<int>(std::ceil(drawing.size.y * pixelsPerUnit));
  // Starts out as zeros, which is fully clear. The surface only borrows this memory, so the vector
  // is declared first and destroyed last.
  std::vector<std::uint32_t> words(static_cast<size_t>(width) * height);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                          width, height, width * sizeof(words[0])),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);

  // Each axis is scaled apart, so that the drawing fills the whole pixels that it was rounded up to.
  cairo_scale(canvas.get(), width / drawing.size.x, height / drawing.size.y);
  const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
  if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) Refuse(drawing, error);
  // Cairo may hold drawing back until the flush, so the words are read only after it.
  cairo_surface_flush(surface.get());

  Picture picture(width, height);
  std::ranges::transform(words, picture.Pixels().begin(), Straightened);
  return picture;
}

}  // namespace lanefall::bake
