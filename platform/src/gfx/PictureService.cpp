/*
 * Turns a PNG picture into an off-screen Cairo target, scaled by a percentage. prepareImage reads
 * the size from the header, decodes the bytes through the readBytes callback, compares the two
 * sizes and paints the result into a new target. The decoded surface is a plain Cairo handle, so
 * each return after decoding has to destroy it. The caller's outputs are written only on success.
 */
#include "platform/grphcs/PictureService.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsContentSource.h"

namespace grphcs {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Widened before the shift, so a high first byte cannot reach an int's sign bit. The bytes 00 00
// 01 2C give 300.
uint32_t bigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

/// The image size a PNG's header announces, read before anything is decoded so that a hostile
/// header cannot make the decoder allocate without bound; false when the bytes are no PNG.
bool pngHeaderSize(const std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0)
    return false;
  // The signature takes bytes 0 to 7, the chunk length 8 to 11, the type 12 to 15, the width 16 to
  // 19 and the height 20 to 23, hence the minimum of 24.
  if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
  width = bigEndian32(bytes.data() + 16);
  height = bigEndian32(bytes.data() + 20);
  return true;
}

// Refers to the bytes without copying them, so they must outlive the decoding. The offset never
// passes their end.
struct ByteReader {
  const std::vector<uint8_t>& bytes;
  std::size_t offset = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<ByteReader*>(closure);
  // Compared with what remains, which cannot wrap while the offset is within the bytes. With 10
  // bytes and offset 8, a request for 3 fails and moves nothing.
  if (length > reader->bytes.size() - reader->offset) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes.data() + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

class PictureService : public com::ObjectRoot<PictureService>, public IPictureService {
 public:
  static constexpr com::InterfaceEntry<PictureService> kInterfaceMap[] = {
      com::entry<PictureService, IPictureService>()};

  HRESULT prepareImage(const core::KyPicture& picture, IUnknown*, int32_t percent,
                       IGraphics** image, core::Size* size) override {
    if (!image || !size || percent < 1 || percent > 10000) return E_INVALIDARG;
    // An empty picture is no error: S_FALSE tells the caller that there is no image, and the
    // outputs stay as they were.
    if (picture.isEmpty()) return S_FALSE;
    if (picture.kind() != core::PictureKind::Data || picture.format() != core::kPictureFormatPng)
      return E_NOTIMPL;
    uint32_t width = 0, height = 0;
    if (!pngHeaderSize(picture.data(), width, height)) return E_FAIL;
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide)
      return E_FAIL;

    ByteReader reader{picture.data()};
    cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(&readBytes, &reader);
    // Cairo reports a failed decode by a surface in an error state, not by null, so the status is
    // asked first and the surface is destroyed either way.
    const bool ok = cairo_surface_status(decoded) == CAIRO_STATUS_SUCCESS &&
                    static_cast<uint32_t>(cairo_image_surface_get_width(decoded)) == width &&
                    static_cast<uint32_t>(cairo_image_surface_get_height(decoded)) == height;
    if (!ok) {
      cairo_surface_destroy(decoded);
      return E_FAIL;
    }
    const double scale = percent / 100.0;
    // Rounded, then raised to at least 1: 3 x 200 at 10 percent becomes 1 x 20.
    const core::Size scaled(std::max(1, static_cast<int32_t>(std::lround(width * scale))),
                            std::max(1, static_cast<int32_t>(std::lround(height * scale))));
    IGraphics* target = nullptr;
    // Without a recording of its own the image is drawn by its pixels everywhere, the markup
    // target included.
    CairoGraphics::Options options;
    options.keepsRecording = false;
    options.isOffscreen = true;
    HRESULT hr = CairoGraphics::create(scaled, options, &target);
    com::ComPtr<IGraphics> owned = com::ComPtr<IGraphics>::adopt(target);
    com::ComPtr<GraphicsContentSource> content =
        SUCCEEDED(hr) ? com::queryInterface<GraphicsContentSource>(owned.get()) : nullptr;
    cairo_surface_t* pixels = content ? content->contentSurface() : nullptr;
    if (!pixels) {
      cairo_surface_destroy(decoded);
      // A target that was created but has no surface leaves a success code in hr, which must not
      // be returned.
      return FAILED(hr) ? hr : E_FAIL;
    }
    cairo_surface_flush(pixels);
    cairo_t* cr = cairo_create(pixels);
    // Scaled by the rounded size and not by the percentage, so the image fills the target exactly:
    // 3 x 200 on 1 x 20 takes 1/3 across and 1/10 down.
    cairo_scale(cr, static_cast<double>(scaled.width) / width,
                static_cast<double>(scaled.height) / height);
    cairo_set_source_surface(cr, decoded, 0.0, 0.0);
    // The filter belongs to the pattern that the line above creates, so it has to be set after it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // A Cairo context keeps its first error, so one test before it is destroyed covers all the
    // drawing.
    const bool painted = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_mark_dirty(pixels);
    cairo_surface_destroy(decoded);
    if (!painted) return E_FAIL;
    *image = owned.detach();
    *size = scaled;
    return S_OK;
  }
};

}  // namespace

com::ComPtr<IPictureService> createPictureService() {
  return com::makeObject<PictureService, IPictureService>();
}

}  // namespace grphcs
