/*
 * Draws recorded operations into a Cairo image surface, and gives the result back as single
 * pixels, PNG or SVG. The run overloads change the clip, transformation and group depth held in
 * m_detail->state, and applyClip and applyTransform then copy that state to the Cairo context.
 * Boxes don't reach the image at once: they wait in m_boxes until flushBoxes writes them, in
 * order, straight into the surface's memory. Code that reads the image therefore flushes first, as
 * pixel and encodePng do. SVG is made from the recording instead, and so needs one that was kept
 * and not truncated.
 */
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "CairoTranslucentBoxes.h"
#include "PathObject.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/grphcs/MarkupGraphics.h"

namespace grphcs {

namespace {

/// Columns whose emptied entries a flush keeps for the boxes that follow.
constexpr std::size_t kMaxKeptColumns = 64;

// A Cairo context keeps its first error, so this reports a failure of any earlier call on cr too,
// not just of the last one.
HRESULT statusOf(cairo_t* cr) { return cairo_status(cr) == CAIRO_STATUS_SUCCESS ? S_OK : E_FAIL; }

// Pictures drawn inside pictures, on this thread.
thread_local int32_t t_pictureNesting = 0;

// Counts one level for as long as it lives, so that each return from a picture brings the count
// down again. It can't be copied, as a copy would count down twice for one step up.
struct PictureNesting {
  PictureNesting() { ++t_pictureNesting; }
  ~PictureNesting() { --t_pictureNesting; }
  PictureNesting(const PictureNesting&) = delete;
  PictureNesting& operator=(const PictureNesting&) = delete;
};

// The clip as one rectangle of whole device pixels within the image, when it is one.
std::optional<core::Rect> pixelClipOf(const std::vector<ClipShape>& clips, core::Size size) {
  // Without clips the whole image is the answer. Clips that don't meet leave an inverted
  // rectangle: columns 0 to 10 and 20 to 30 give left 20 and right 10. Users must therefore test
  // left < right before they draw.
  core::Rect out(0, 0, size.width, size.height);
  for (const ClipShape& clip : clips) {
    if (!clip.path) return std::nullopt;
    const std::vector<PointF>& points = clip.path->points();
    if (points.size() != 4) return std::nullopt;
    float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (std::size_t i = 0; i < 4; ++i) {
      const PointF& a = points[i];
      const PointF& b = points[(i + 1) % 4];
      // An upright rectangle on pixel edges: every edge changes one coordinate, all whole.
      if ((a.x != b.x && a.y != b.y) || a.x != std::floor(a.x) || a.y != std::floor(a.y))
        return std::nullopt;
      left = std::min(left, a.x);
      right = std::max(right, a.x);
      top = std::min(top, a.y);
      bottom = std::max(bottom, a.y);
    }
    // Held to the image first, so that the conversions are exact.
    const float width = static_cast<float>(size.width);
    const float height = static_cast<float>(size.height);
    // Converting a float beyond the range of int32_t is undefined, hence the clamp before the
    // cast. In an image 100 wide, a clip from -20 to 1e10 becomes 0 to 100.
    out.left = std::max(out.left, static_cast<int32_t>(std::clamp(left, 0.0f, width)));
    out.top = std::max(out.top, static_cast<int32_t>(std::clamp(top, 0.0f, height)));
    out.right = std::min(out.right, static_cast<int32_t>(std::clamp(right, 0.0f, width)));
    out.bottom = std::min(out.bottom, static_cast<int32_t>(std::clamp(bottom, 0.0f, height)));
  }
  return out;
}

}  // namespace

// Tells a size that makes no sense (E_INVALIDARG) from one that is too large (E_OUTOFMEMORY); the
// throwing create picks its message by this. The pixel count is worked out in 64 bits, so that two
// large sides can't overflow.
HRESULT CairoGraphics::checkSize(core::Size size) noexcept {
  if (size.width < 1 || size.height < 1) return E_INVALIDARG;
  if (size.width > IGraphicsFactory::kMaxDimension ||
      size.height > IGraphicsFactory::kMaxDimension ||
      int64_t{size.width} * size.height > IGraphicsFactory::kMaxPixels)
    return E_OUTOFMEMORY;
  return S_OK;
}

com::ComPtr<IGraphics> CairoGraphics::create(core::Size size, const Options& options) {
  com::ComPtr<IGraphics> target;
  HRESULT hr = create(size, options, target.put());
  if (hr == E_INVALIDARG)
    core::throwPlatformError(u"A drawing target needs a size of at least 1 x 1");
  if (FAILED(hr)) core::throwPlatformError(u"No drawing surface of this size can be made");
  return target;
}

HRESULT CairoGraphics::create(core::Size size, const Options& options,
                              IGraphics** target) noexcept {
  if (!target) return E_POINTER;
  *target = nullptr;
  HRESULT hr = checkSize(size);
  if (FAILED(hr)) return hr;
  return com::createPlain<CairoGraphics>(IGraphics::iid, reinterpret_cast<void**>(target), size,
                                         options);
}

// Null when the target is of another kind, or is itself null.
CairoGraphics* CairoGraphics::from(IGraphics* graphics) {
  return dynamic_cast<CairoGraphics*>(graphics);
}

CairoGraphics::CairoGraphics(core::Size size, const Options& options)
    : m_size(size),
      m_keepsRecording(options.keepsRecording),
      m_isOffscreen(options.isOffscreen),
      m_reducesColumnRuns(options.reducesColumnRuns),
      m_stampsPathFills(options.stampsPathFills),
      m_detail(std::make_unique<CairoTargetDetail>()) {}

CairoGraphics::~CairoGraphics() {
  // The detail holds patterns; they go before the context that last used them.
  m_detail.reset();
  // Either may be missing, as finalConstruct returns early when the surface can't be made.
  if (m_cr) cairo_destroy(m_cr);
  if (m_surface) cairo_surface_destroy(m_surface);
}

// Makes the surface and context apart from the constructor, so that a failure comes back as a
// result code. The pixel clip is worked out here as well, because pixelClip only reads the kept
// value and may be asked before any clip is set.
HRESULT CairoGraphics::finalConstruct() {
  m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_size.width, m_size.height);
  if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) return E_OUTOFMEMORY;
  m_cr = cairo_create(m_surface);
  if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS) return E_OUTOFMEMORY;
  m_detail->pixelClip = pixelClipOf(m_detail->state.state().clips, m_size);
  m_detail->curvedClipCellsKnown = false;
  return S_OK;
}

uint32_t CairoGraphics::pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= m_size.width || y >= m_size.height)
    core::throwPlatformError(u"The pixel lies outside the image");
  // Boxes still waiting are not in the image yet, and Cairo may hold back drawing of its own; both
  // must be written before the memory is read.
  flushBoxes();
  cairo_surface_flush(m_surface);
  const unsigned char* data = cairo_image_surface_get_data(m_surface);
  int stride = cairo_image_surface_get_stride(m_surface);
  uint32_t premultiplied = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
  uint32_t a = premultiplied >> 24;
  if (a == 0) return 0;
  auto channel = [&](int shift) {
    // Undoes the premultiplication, rounding to nearest. With alpha 128 a stored red of 64 gives
    // (64 * 255 + 64) / 128 = 128. The limit of 255 holds for a channel stored larger than its
    // alpha, which would otherwise spill into the next channel.
    return std::min<uint32_t>(255, (((premultiplied >> shift) & 0xFF) * 255 + a / 2) / a);
  };
  return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

std::vector<uint8_t> CairoGraphics::encodePng() const {
  return encodePng(PngSettings::forPictures());
}

std::vector<uint8_t> CairoGraphics::encodePng(const PngSettings& settings) const {
  flushBoxes();
  cairo_surface_flush(m_surface);
  return grphcs::encodePng(cairo_image_surface_get_data(m_surface), m_size.width, m_size.height,
                           cairo_image_surface_get_stride(m_surface), settings);
}

std::vector<uint8_t> CairoGraphics::encodeSvg() {
  const Recording* recording = contentRecording();
  if (!recording)
    throw com::HResultException(m_keepsRecording ? E_OUTOFMEMORY : E_NOTIMPL,
                                u"The target keeps no complete recording to make SVG from");
  return MarkupGraphics::renderSvg(*recording, m_size, this);
}

const Recording* CairoGraphics::contentRecording() {
  // A truncated recording counts as none, so that part of a drawing is never replayed or exported
  // as if it were whole.
  return m_keepsRecording && !m_recording.isTruncated() ? &m_recording : nullptr;
}

HRESULT CairoGraphics::getPicture(core::KyPicture* picture, int32_t format) {
  return com::hresultOf([&]() -> HRESULT {
    if (!picture) return E_POINTER;
    // Emptied before the format is looked at, so a format that isn't supported leaves an empty
    // picture rather than the old one.
    picture->clear();
    if (format == core::kPictureFormatPng) {
      picture->setData(encodePng(), core::kPictureFormatPng);
      return S_OK;
    }
    if (format == core::kPictureFormatMarkup) {
      picture->setData(encodeSvg(), core::kPictureFormatMarkup);
      return S_OK;
    }
    return E_NOTIMPL;
  });
}

HRESULT CairoGraphics::attachObject(IUnknown* object) {
  m_attached = com::ComPtr<IUnknown>(object);
  return S_OK;
}

HRESULT CairoGraphics::createPath(GraphicsPath** path) {
  return com::hresultOf([&]() -> HRESULT {
    if (!path) return E_POINTER;
    // Pixels are drawn from a path's geometry alone: a dense line's calls, one a segment, would
    // take seven times the memory of its points.
    *path = PathObject::createGeometryOnly().detach();
    return S_OK;
  });
}

HRESULT CairoGraphics::getTransform(Matrix* matrix) {
  return com::hresultOf([&]() -> HRESULT {
    if (!matrix) return E_POINTER;
    *matrix = m_detail->state.userTransform();
    return S_OK;
  });
}

HRESULT CairoGraphics::setRenderVersion(int32_t version) {
  m_renderVersion = version;
  return S_OK;
}

void CairoGraphics::applyTransform() {
  cairo_matrix_t m = cairopaint::toCairo(m_detail->state.transform());
  cairo_set_matrix(m_cr, &m);
}

// Rebuilds the clip from nothing, since Cairo can only narrow a clip it has. The shapes are kept
// in device space, so they are built under the identity, and each cairo_clip intersects with those
// before it. The transformation is set again at the end, which callers such as RestoreState rely
// on. What was derived from the old clips, the pixel clip and the curved clip's cells, is renewed
// or marked unknown here; any new way of changing the clips must come through this method.
void CairoGraphics::applyClip() {
  cairo_reset_clip(m_cr);
  for (const ClipShape& shape : m_detail->state.state().clips) {
    cairopaint::buildDevicePath(m_cr, *shape.path, Matrix{}, 0.0);
    cairo_set_fill_rule(m_cr, shape.fillRule == kFillModeWinding ? CAIRO_FILL_RULE_WINDING
                                                                 : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(m_cr);
  }
  cairo_new_path(m_cr);
  applyTransform();
  m_detail->pixelClip = pixelClipOf(m_detail->state.state().clips, m_size);
  m_detail->curvedClipCellsKnown = false;
}

bool CairoGraphics::pixelClip(core::Rect& out) const {
  if (!m_detail->pixelClip) return false;
  out = *m_detail->pixelClip;
  return true;
}

void CairoGraphics::flushBoxes() const {
  if (m_fillPending) settlePendingFill();
  if (m_boxes.empty()) return;
  trimCoveredBoxes();
  cairo_surface_flush(m_surface);
  unsigned char* data = cairo_image_surface_get_data(m_surface);
  const int stride = cairo_image_surface_get_stride(m_surface);
  // Boxes one column wide are written in held columns; whatever else reaches their pixels has
  // them written back first.
  HeldColumns& held = m_detail->heldColumns;
  // Three writers share the image from here on: the held columns, the translucent stamps and the
  // direct writes below. Each may keep pixels back, so before one touches a box, the others'
  // pixels there are settled or released. Skipping that would blend over stale pixels, or let a
  // late write-back undo a newer box.
  held.begin(data, stride, m_size);
  for (std::size_t i = 0; i < m_boxes.size(); ++i) {
    const Box& box = m_boxes[i];
    // Boxes that batchPlainBox found covered by a later one stay in the list as empty rectangles.
    if (box.rect.isEmpty()) continue;
    if (box.isTranslucent && !box.stamp) {
      m_detail->translucent.settle(data, stride);
      if (held.take(box.rect, box.color, true)) continue;
      held.release(box.rect);
      blendWholeBox(data, stride, box.rect, box.color);
      continue;
    }
    if (box.isTranslucent) {
      if (const std::size_t written = writeTranslucentRun(data, stride, i, held)) {
        // The run has used up several boxes and the loop adds one itself: three written from index
        // 5 make i 7, and the next turn starts at 8. Zero means that no run was taken, and the box
        // is drawn alone below.
        i += written - 1;
        continue;
      }
      if (writeAroundHeldColumns(data, stride, box, held)) continue;
      held.release(box.rect);
      m_detail->translucent.write(data, stride, m_size, *box.stamp, box.rect.topLeft(), box.within,
                                  box.color);
      continue;
    }
    m_detail->translucent.settle(data, stride);
    // Opaque, so the premultiplied pixel is the colour itself.
    if (box.stamp) {
      held.release(box.rect);
      cairopaint::writeStamp(data, stride, *box.stamp, core::Point(box.rect.left, box.rect.top),
                             box.color);
      continue;
    }
    if (held.take(box.rect, box.color, false)) continue;
    held.release(box.rect);
    if (box.rect.right - box.rect.left == 1) {
      // The sides of frames by the hundred thousand: a pixel a row, down the column.
      unsigned char* at = data + static_cast<std::ptrdiff_t>(box.rect.top) * stride +
                          static_cast<std::ptrdiff_t>(box.rect.left) * 4;
      for (int32_t y = box.rect.top; y < box.rect.bottom; ++y, at += stride)
        *reinterpret_cast<uint32_t*>(at) = box.color;
      continue;
    }
    for (int32_t y = box.rect.top; y < box.rect.bottom; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      std::fill(row + box.rect.left, row + box.rect.right, box.color);
    }
  }
  held.end();
  m_detail->translucent.settle(data, stride);
  // Cairo must be told that the memory changed behind its back, or it may go on using what it knew
  // of the old pixels.
  cairo_surface_mark_dirty(m_surface);
  m_boxes.clear();
  // Flushes come a few boxes apart, over the same columns: their entries are kept, emptied.
  if (m_plainBoxes.size() <= kMaxKeptColumns) {
    for (std::vector<uint32_t>* boxes : m_columnsInBatch) boxes->clear();
  } else {
    m_plainBoxes.clear();
  }
  // These pointers lead into m_plainBoxes, so they are dropped in the same flush that may erase
  // its entries, and only after the loop above has used them.
  m_columnsInBatch.clear();
}

void CairoGraphics::batchPlainBox(const core::Rect& rect, uint32_t color) {
  // Must come before the column is looked up: a flush may erase the map's entries and restarts the
  // indices, which would leave the reference below dangling.
  if (m_boxes.size() >= kMaxBatchedBoxes) flushBoxes();
  // Thin columns by the hundred thousand draw over one another in each pixel column: those a
  // later one covers are never written.
  std::vector<uint32_t>& column = m_plainBoxes[(uint64_t{static_cast<uint32_t>(rect.left)} << 32) |
                                               static_cast<uint32_t>(rect.right)];
  // Walks back from the latest box of exactly these columns and drops those whose rows lie within
  // the new one. A box over rows 20 to 30 goes when one over 15 to 40 arrives, but stays under one
  // over 25 to 40, and the walk stops there. Dropping is right only because the new box is opaque:
  // it also hides whatever was drawn there in between.
  while (!column.empty()) {
    core::Rect& below = m_boxes[column.back()].rect;
    if (below.top < rect.top || below.bottom > rect.bottom) break;
    // Emptied, not erased: the columns hold indices into m_boxes, which an erasure would shift.
    below = core::Rect();
    column.pop_back();
  }
  // A column whose boxes were all dropped is listed a second time; the flush then clears it twice,
  // which does no harm.
  if (column.empty()) m_columnsInBatch.push_back(&column);
  column.push_back(static_cast<uint32_t>(m_boxes.size()));
  m_boxes.push_back(Box{rect, color});
}

// ---- modes, state, clip, transformation, pictures and groups ---------------------------------

HRESULT CairoGraphics::run(const ops::SetDrawingMode& c) {
  m_drawingMode = c.mode;
  cairo_set_antialias(m_cr, c.mode == kDrawingModeAliased   ? CAIRO_ANTIALIAS_NONE
                            : c.mode == kDrawingModePicture ? CAIRO_ANTIALIAS_BEST
                                                            : CAIRO_ANTIALIAS_DEFAULT);
  return S_OK;
}

HRESULT CairoGraphics::run(const ops::SetTextRenderingMode& c) {
  m_textRenderingMode = c.mode;
  return S_OK;
}

HRESULT CairoGraphics::run(const ops::SetClip& c) {
  // An empty rectangle still replaces the clip, with an empty outline, instead of lifting it.
  PathData outline = c.rect.isEmpty() ? PathData() : shapes::rectangle(c.rect);
  m_detail->state.replaceClip(m_detail->state.clipShape(outline, kFillModeWinding));
  applyClip();
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::SetClipPath& c) {
  ClipShape shape = m_detail->state.clipShape(*c.path.data, c.path.data->fillMode());
  if (c.combineMode == kClipIntersect)
    m_detail->state.intersectClip(std::move(shape));
  else
    m_detail->state.replaceClip(std::move(shape));
  applyClip();
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::SetTransform& c) {
  // Clips already set stay where they are, being kept in device space, so neither they nor the
  // pixel clip need renewing.
  m_detail->state.setTransform(c.matrix);
  applyTransform();
  return S_OK;
}

HRESULT CairoGraphics::run(const ops::MultiplyTransform& c) {
  m_detail->state.multiplyTransform(c.matrix);
  applyTransform();
  return S_OK;
}

HRESULT CairoGraphics::run(const ops::SaveState&) {
  m_detail->state.save();
  return S_OK;
}

HRESULT CairoGraphics::run(const ops::RestoreState&) {
  m_detail->state.restore();
  applyClip();
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::BeginGroup&) {
  if (m_groupDepth >= kMaxGroupDepth) return E_FAIL;
  ++m_groupDepth;
  return S_OK;
}

HRESULT CairoGraphics::run(const ops::BeginRectGroup&) {
  if (m_groupDepth >= kMaxGroupDepth) return E_FAIL;
  ++m_groupDepth;
  return S_OK;
}

HRESULT CairoGraphics::run(const ops::EndGroup&) {
  // A picture being replayed may close only the groups it opened itself. If it began at depth 2,
  // the floor is 2, and an EndGroup at that depth fails instead of closing a group of the drawing
  // around it.
  int32_t floor = m_detail->groupFloors.empty() ? 0 : m_detail->groupFloors.back();
  if (m_groupDepth <= floor) return E_UNEXPECTED;
  --m_groupDepth;
  return S_OK;
}

HRESULT CairoGraphics::run(const ops::DrawPicture& c) {
  com::ComPtr<GraphicsContentSource> source =
      com::queryInterface<GraphicsContentSource>(c.picture.graphics.get());
  if (!source) return E_INVALIDARG;
  if (source.get() == static_cast<GraphicsContentSource*>(this)) return E_INVALIDARG;
  // The test above catches only a target drawn into itself. Pictures that contain one another in a
  // ring are stopped by this limit.
  if (t_pictureNesting >= kMaxPictureNesting) return E_FAIL;
  PictureNesting nesting;
  // A source with pixels is painted as an image under the current transformation. The save and
  // restore keep the source pattern from outliving this call.
  if (cairo_surface_t* pixels = source->contentSurface()) {
    cairo_save(m_cr);
    applyTransform();
    cairo_set_source_surface(m_cr, pixels, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
    return statusOf(m_cr);
  }
  const Recording* recording = source->contentRecording();
  if (!recording) return E_INVALIDARG;
  // The picture's own transformations and clips apply inside the current ones, and whatever
  // state it leaves open is closed when it ends.
  m_detail->state.beginFrame();
  m_detail->groupFloors.push_back(m_groupDepth);
  ++m_replayDepth;
  HRESULT hr = replay(*recording, *this);
  --m_replayDepth;
  // Groups the picture left open are dropped by going back to the depth it began at. This and the
  // steps after it run before the result is looked at, so a failed replay also leaves the outer
  // state and clip in place.
  m_groupDepth = m_detail->groupFloors.back();
  m_detail->groupFloors.pop_back();
  m_detail->state.endFrame();
  applyClip();
  return FAILED(hr) ? hr : statusOf(m_cr);
}

}  // namespace grphcs
