#pragma once
// The drawing target that really draws: a Cairo image surface, with text through Pango.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/com/ObjectRoot.h"
#include "platform/grphcs/GraphicsContentSource.h"
#include "platform/grphcs/GraphicsDispatch.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/PngEncoder.h"
#include "platform/grphcs/Recording.h"

typedef struct _cairo cairo_t;

namespace grphcs {

struct CairoTargetDetail;
namespace cairopaint {
class LineAfterFill;
}
struct FillStamp;
class FillStamps;
class HeldColumns;
class PathData;

/// Whether the drawing call may change pixels (shapes, texts, paths, pictures), not only the
/// state they are drawn in.
#define GRPHCS_IS_CALL(Type, ...) std::is_same_v<Call, ops::Type> ||
template <class Call>
constexpr bool kDrawsPixels = GRPHCS_SHAPE_OPERATIONS(GRPHCS_IS_CALL)
    GRPHCS_TEXT_OPERATIONS(GRPHCS_IS_CALL) GRPHCS_PATH_OPERATIONS(GRPHCS_IS_CALL)
        GRPHCS_PICTURE_OPERATIONS(GRPHCS_IS_CALL) false;
#undef GRPHCS_IS_CALL

/// Draws into a premultiplied 32-bit image of a fixed size, transparent at first. Text uses the
/// DejaVu faces through fontconfig with hinting off, laid out by the platform's shared layout, so
/// that it measures the same on every machine. Unless made without, the target also keeps the
/// recording of what it drew (up to Recording::kMaxOperations calls), which is what its SVG
/// export and its replay into vector targets are made from; PNG export uses the pixels.
class PLATFORM_API CairoGraphics : public com::ObjectRoot<CairoGraphics>,
                                   public GraphicsDispatch<CairoGraphics>,
                                   public GraphicsOffscreenFlag,
                                   public GraphicsRenderVersion,
                                   public GraphicsContentSource,
                                   public GraphicsPixelReader {
 public:
  static constexpr com::InterfaceEntry<CairoGraphics> kInterfaceMap[] = {
      com::entry<CairoGraphics, IGraphics>(), com::entry<CairoGraphics, GraphicsOffscreenFlag>(),
      com::entry<CairoGraphics, GraphicsRenderVersion>(),
      com::entry<CairoGraphics, GraphicsContentSource>(),
      com::entry<CairoGraphics, GraphicsPixelReader>()};

  struct Options {
    /// Keep the recording (needed for SVG export); a target that only rasterises can go without.
    bool keepsRecording = true;
    /// What GraphicsOffscreenFlag reports.
    bool isOffscreen = false;
    /// Dense outlines on whole pixels are stroked with the nodes inside each pixel column's run
    /// left out, the same pixels at a fraction of the cost; off, the tests draw them whole.
    bool reducesColumnRuns = true;
    /// Small opaque path fills are written through stamps of their coverage, as small polygons
    /// are; off, the tests have Cairo fill every path.
    bool stampsPathFills = true;
  };

  /// A target of the size; raises core::Exception for a size below 1 x 1, beyond
  /// IGraphicsFactory's limits (checked before anything is allocated) or when no surface can be
  /// made.
  static com::ComPtr<IGraphics> create(core::Size size, const Options& options);
  static com::ComPtr<IGraphics> create(core::Size size) { return create(size, Options{}); }
  /// The same through an HRESULT: E_POINTER, E_INVALIDARG (below 1 x 1), E_OUTOFMEMORY (too large
  /// or no surface).
  static HRESULT create(core::Size size, const Options& options, IGraphics** target) noexcept;
  /// The Cairo target behind an interface, or null.
  static CairoGraphics* from(IGraphics* graphics);
  /// S_OK, E_INVALIDARG or E_OUTOFMEMORY for a target size, as create answers.
  static HRESULT checkSize(core::Size size) noexcept;

  CairoGraphics(core::Size size, const Options& options);
  ~CairoGraphics();
  /// Makes the surface; E_OUTOFMEMORY when Cairo cannot.
  HRESULT finalConstruct();

  core::Size size() const { return m_size; }
  /// The colour of a pixel as unpremultiplied 0xAARRGGBB; raises core::Exception outside the
  /// image.
  uint32_t pixel(int32_t x, int32_t y) const;
  /// The wholly covered pixels that large translucent fills left out as settled so far.
  int64_t settledPixelsLeftOut() const;
  /// The strokes written through their stamps so far.
  int64_t stampedStrokes() const;
  /// The translucent stamps written from the last one of a run back (TranslucentStamps).
  int64_t translucentStampsWrittenBackwards() const;
  /// The image as PNG bytes with the settings of pictures, or with settings; raises
  /// core::Exception when encoding fails.
  std::vector<uint8_t> encodePng() const;
  std::vector<uint8_t> encodePng(const PngSettings& settings) const;
  /// The recording as an SVG document (UTF-8); raises core::Exception when the target keeps no
  /// complete recording.
  std::vector<uint8_t> encodeSvg();

  // IGraphics queries.
  HRESULT getPicture(core::KyPicture* picture, int32_t format) override;
  HRESULT createLogicalFont(const core::Font& font, core::KyLogFont* logFont, int32_t dpi,
                            IUnknown* style, const core::CompositeID& styleEntry,
                            int32_t zoomPercent, double angle, int32_t flag) override;
  HRESULT getFontHeight(const core::KyLogFont& font, int32_t* height) override;
  int32_t getDrawingMode() override { return m_drawingMode; }
  int32_t getTextRenderingMode() override { return m_textRenderingMode; }
  HRESULT drawTextEx(const char16_t* text, int32_t length, core::Rect* box,
                     const core::KyLogFont& font, const BrushBase* brush,
                     const TextOptions& options, int32_t mode) override;
  HRESULT measureTextBlock(const char16_t* text, int32_t length, const core::Rect& bounds,
                           const core::KyLogFont& font, const TextOptions& options,
                           core::Rect* box) override;
  HRESULT measureTextEx(const char16_t* text, int32_t length, int32_t x, int32_t y,
                        const core::KyLogFont& font, const TextOptions& options, core::Rect* box,
                        int32_t mode) override;
  HRESULT measureText(const char16_t* text, int32_t length, int32_t x, int32_t y,
                      const core::KyLogFont& font, int32_t flag, core::Rect* box) override;
  HRESULT measureTextCell(const char16_t* characters, int32_t count, int32_t x, int32_t y,
                          const core::KyLogFont& font, int32_t flag, core::Rect* box) override;
  HRESULT attachObject(IUnknown* object) override;
  IUnknown* attachedObject() override { return m_attached.get(); }
  HRESULT createPath(GraphicsPath** path) override;
  HRESULT getTransform(Matrix* matrix) override;

  // GraphicsOffscreenFlag, GraphicsRenderVersion.
  bool isOffscreen() override { return m_isOffscreen; }
  HRESULT setRenderVersion(int32_t version) override;
  int32_t renderVersion() override { return m_renderVersion; }

  // GraphicsContentSource.
  core::Size contentSize() override { return m_size; }
  const Recording* contentRecording() override;
  cairo_surface_t* contentSurface() override {
    flushBoxes();
    forgetSettledPixels();
    return m_surface;
  }
  const char* contentKind() override { return "cairo"; }
  const TextMeasurer& textMeasurer() override;

  // GraphicsPixelReader.
  bool readPixels(const core::Rect& box, std::vector<uint32_t>& out) override;

  /// The drawing operations, from GraphicsDispatch: draws, then keeps the call (not while a
  /// picture is being replayed into this target).
  template <class Call>
  HRESULT execute(Call& call) {
    // A fill held back is drawn before anything else touches the surface but the stroke of a
    // path, which draws it itself.
    if constexpr (!std::is_same_v<Call, ops::DrawPath>) {
      if (m_fillPending) settlePendingFill();
    }
    // Batched fills are written before anything else touches the surface; the calls that may
    // batch write them themselves before they draw otherwise.
    if constexpr (!std::is_same_v<Call, ops::FillRectangle> &&
                  !std::is_same_v<Call, ops::DrawPath> && !std::is_same_v<Call, ops::FillEllipse> &&
                  !std::is_same_v<Call, ops::FillPolygon> && !std::is_same_v<Call, ops::FillPath> &&
                  !std::is_same_v<Call, ops::DrawLineXY> &&
                  !std::is_same_v<Call, ops::DrawRectangle>)
      flushBoxes();
    // A polygon tells SettledFills itself what it draws; any other drawing may change any pixel.
    if constexpr (kDrawsPixels<Call> && !std::is_same_v<Call, ops::FillPolygon>)
      forgetSettledPixels();
    HRESULT hr = run(call);
    if (SUCCEEDED(hr) && m_keepsRecording && m_replayDepth == 0)
      m_recording.tryAppend(DrawOp(std::move(call)));
    return hr;
  }
  void onCallFailed(const char*, HRESULT) {}

 private:
#define GRPHCS_DECLARE_RUN(Type, ...) HRESULT run(const ops::Type& call);
  GRPHCS_DRAW_OPERATIONS(GRPHCS_DECLARE_RUN)
#undef GRPHCS_DECLARE_RUN

  void applyClip();
  void applyTransform();
  /// The clip in force as one rectangle of whole device pixels within the image, when it is one
  /// (no clip, or upright rectangles on pixel edges); false for any other clip.
  bool pixelClip(core::Rect& out) const;
  /// Writes the batched boxes into the image in order and empties the batch (after the fill
  /// held back, where one is).
  void flushBoxes() const;
  /// Holds back a long plain fill without a frame until the next call, where no boxes are
  /// batched: a stroke of an opaque line right after it (a dense area's line over its band)
  /// paints over the pixels where the fill's edges are densest, which the fill may then leave
  /// out. False, holding nothing, where the fill does not qualify.
  bool holdBackFill(const ops::FillPath& fill);
  /// Draws the fill held back as it would have been drawn at once.
  void settlePendingFill() const;
  /// Draws the fill held back, leaving out the pixels that the stroke of call paints over
  /// wholly, where it can.
  void settlePendingFillBeneath(const ops::DrawPath& call);
  /// Draws a fill call (and its frame) as it comes, the pixels held by a line stroked right
  /// after it left out where given.
  void drawFill(const ops::FillPath& c, cairopaint::LineAfterFill* lineAfter) const;
  /// Cuts from the batched opaque boxes the rows that a later plain box of the same pixel
  /// columns replaces, and empties those it replaces wholly; translucent boxes stay as they are.
  void trimCoveredBoxes() const;
  /// Batches an opaque plain fill of a small outline as a stamp of its coverage (see
  /// FillStamps), when the stamp lies wholly inside a clip of whole pixels and nothing but the
  /// surface itself is drawn on; false when Cairo has to fill it.
  bool batchStampedFill(const PathData& outline, const ops::BrushValue& brush, int32_t fillRule,
                        bool framed);
  /// The same for an opaque fill of a path, its stamps in a table of their own.
  bool batchStampedPathFill(const PathData& path, const ops::BrushValue& brush, bool framed);
  /// batchStampedFill's part for an opaque colour, through the stamps of the table.
  bool batchOpaqueStamp(const PathData& outline, uint32_t color, int32_t fillRule,
                        FillStamps& stamps);
  /// Batches a translucent plain fill the same way, cut to the clip of whole pixels (see
  /// TranslucentStamps); false when Cairo has to fill it.
  bool batchTranslucentFill(const PathData& outline, uint32_t color, int32_t fillRule);
  /// Writes a large translucent plain fill through SettledFills, when its stamp lies wholly
  /// inside a clip of whole pixels and nothing but the surface itself is drawn on; false when
  /// Cairo has to fill it.
  bool writeSettledFill(const PathData& outline, const ops::BrushValue& brush, int32_t fillRule);
  /// The frame of a polygon among settled fills written through its stroke stamp, the pixels
  /// it covers no longer known settled; false, having drawn nothing, where Cairo is to stroke it.
  bool writeStampedStroke(const std::vector<core::Point>& corners, const PenSpec& pen);
  /// Tells SettledFills that anything may have been drawn.
  void forgetSettledPixels();
  /// Tells SettledFills what fillPolygon drew: its fill's box (where filled) or its frame.
  void forgetUnderPolygon(const ops::FillPolygon& polygon, bool filled,
                          bool strokeForgotten = false);
  /// Batches a translucent plain fill of a box of whole device pixels, already clipped, to be
  /// blended pixel by pixel as Cairo blends it; false when Cairo has to fill it.
  bool batchTranslucentBox(const core::Rect& box, uint32_t color);
  /// Batches an opaque solid line along a pixel row or column (thin columns by the hundred
  /// thousand) as the boxes of what Cairo's stroke covers: its whole pixels written, the part
  /// pixels at its ends as stamps of their coverage. False when Cairo has to stroke it.
  bool batchUprightLine(const ops::DrawLineXY& line);
  /// The same for a line of the pen from (x1, y1) to (x2, y2).
  bool batchUprightLine(const PenSpec& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  /// Batches fillPolygon of corners all on one pixel row or column (walls of dense isometric
  /// graphs seen edge on), which fills nothing, as the upright line its mitred frame strokes
  /// from end to end. False when Cairo has to draw it.
  bool batchUprightOutline(const ops::FillPolygon& polygon);
  /// Batches a plain fill of a rectangle on whole pixels, opaque or translucent, framed by an
  /// opaque solid pen of one pixel (columns by the hundred thousand) as the boxes of the fill and
  /// of the frame's four sides, which cover whole pixels, and the frame's corners as stamps of
  /// their join. False when Cairo has to draw it.
  bool batchFramedBox(const core::Rect& rect, uint32_t color, const PenSpec& frame);
  /// The same with the fill's colour, or null for the frame alone.
  bool batchFrame(const core::Rect& rect, const uint32_t* fill, const PenSpec& frame);
  /// batchFrame's part for a translucent mitred frame of the colour.
  bool batchTranslucentFrame(const core::Rect& rect, const uint32_t* fill, uint32_t frame);
  /// Batches fillPolygon of a rectangle on whole pixels as the box it is: framed as
  /// batchFramedBox does, else as batchSolidBox does.
  bool batchFramedRectangle(const ops::FillPolygon& polygon);
  /// Batches the frame of a small polygon whose fill was batched just before as the stamp of
  /// Cairo's stroke of it (see FrameStamps). False when Cairo has to stroke it.
  bool batchFrameStamp(const ops::FillPolygon& polygon);
  /// Batches fillPolygon of four corners A, B, B, A along one pixel row or column, at least two
  /// pixels apart, with a solid pen one pixel wide: the fill encloses nothing, and the stroke is
  /// the whole pixels between the ends and stamps of what Cairo's joins leave at them. False
  /// when Cairo has to draw it.
  bool batchEdgeOnOutline(const ops::FillPolygon& polygon);
  /// Batches a plain fill of the device box from (x0, y0) to (x1, y1) on whole pixels under a
  /// clip of whole pixels, cut to the clip: opaque as a plain box, translucent as
  /// batchTranslucentBox does. False when Cairo has to fill it.
  bool batchSolidBox(double x0, double y0, double x1, double y1, uint32_t color);

  /// An opaque fill of whole device pixels, already clipped: such fills cover each pixel wholly
  /// or not at all, so writing their colour gives the pixels that Cairo's fill gives.
  struct Box {
    core::Rect rect;
    uint32_t color;
    /// With a stamp, the pixels of rect are blended by its coverage instead of replaced.
    const FillStamp* stamp = nullptr;
    /// A translucent stamp: color is Cairo's premultiplied pixel of the colour, and only the
    /// pixels of within (the stamp cut to the clip) are blended.
    bool isTranslucent = false;
    core::Rect within{};
  };
  /// Enough for a run to pay off, few enough that a batch holds 224 KB and not megabytes: a
  /// flush writes the same pixels in the same order whenever it comes.
  static constexpr std::size_t kMaxBatchedBoxes = 1 << 12;
  /// Writes the run of translucent stamps of one colour that begins at m_boxes[first] through
  /// TranslucentStamps::writeBackwards, the held columns' pixels there written back first; the
  /// boxes written, none where they are left to the forward writes.
  std::size_t writeTranslucentRun(unsigned char* data, int stride, std::size_t first,
                                  HeldColumns& held) const;
  /// Blends the translucent stamp of box into the held columns it reaches and into the image
  /// around them; false, having done nothing, where it reaches none or is wider than 32 columns.
  bool writeAroundHeldColumns(unsigned char* data, int stride, const Box& box,
                              HeldColumns& held) const;
  /// Adds a box without a stamp. The batched boxes without a stamp that it contains are emptied
  /// first: it replaces every pixel they would write, whatever was blended into those in between.
  void batchPlainBox(const core::Rect& rect, uint32_t color);
  mutable std::vector<Box> m_boxes;
  /// Indexes of boxes without a stamp in m_boxes by their left and right edge, each one not
  /// within any box of the same edges added after it: the next plain box of those edges empties
  /// those on top that it contains.
  mutable std::unordered_map<uint64_t, std::vector<uint32_t>> m_plainBoxes;
  /// The entries of m_plainBoxes that boxes of this batch went into.
  mutable std::vector<std::vector<uint32_t>*> m_columnsInBatch;

  core::Size m_size;
  bool m_keepsRecording;
  bool m_isOffscreen;
  bool m_reducesColumnRuns;
  /// Whether a fill is held back (holdBackFill).
  mutable bool m_fillPending = false;
  bool m_stampsPathFills;
  int32_t m_renderVersion = 0;
  int32_t m_drawingMode = kDrawingModeDefault;
  int32_t m_textRenderingMode = 0;
  int32_t m_groupDepth = 0;
  int32_t m_replayDepth = 0;
  cairo_surface_t* m_surface = nullptr;
  cairo_t* m_cr = nullptr;
  com::ComPtr<IUnknown> m_attached;
  std::unique_ptr<CairoTargetDetail> m_detail;
  Recording m_recording;
};

}  // namespace grphcs
