#pragma once
// The drawing target: every picture of a chart is painted through it.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/core/CompositeID.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/DrawOperations.h"
#include "platform/grphcs/GraphicsPath.h"

namespace grphcs {

/// A reference-counted drawing target in device pixels, y growing downwards. Angles are degrees,
/// counterclockwise from +x with y up (an arc from 0 sweeping 90 runs through the upper right
/// quadrant of its box). Colours are packed 0xAARRGGBB; alpha 0 draws nothing.
///
/// Fills cover the pixels inside their edges (a rectangle (0, 0, 10, 10) covers columns and rows
/// 0 to 9). A stroke whose width in device pixels is odd is centred on the pixels of its integer
/// coordinates (a one-pixel line from (0, 5) to (9, 5) covers row 5), an even one on the pixel
/// edge, so that both stay sharp; a framed rectangle's one-pixel frame therefore lies one pixel
/// beyond the fill on the right and at the bottom. A rectangle whose right is not beyond its left
/// or whose bottom is not below its top is empty and draws nothing (S_FALSE), as does a box of
/// negative width or height; coordinates far outside the target are clamped, not wrapped.
///
/// Text takes a logical font in device pixels (negative height: the character height, positive:
/// the cell height) and TextOptions; it is measured along its baseline, whatever the font's
/// escapement, and drawn turned by the escapement (tenths of a degree, counterclockwise): about
/// the anchor point of drawTextAt and drawTextAtN, about the centre of drawText's box. Measuring
/// and drawing lay text out the same way, so drawn text stays inside its measured box.
///
/// Every operation checks its arguments (see DrawOperations.h) and answers E_INVALIDARG or
/// E_POINTER without drawing or changing state; no exception leaves an operation.
struct IGraphics : IUnknown {
  static constexpr IID iid = ids::kIID_IGraphics;

  /// Exports what was drawn: core::kPictureFormatPng (PNG of the target's size) or
  /// core::kPictureFormatMarkup (an SVG document whose groups carry the markup attributes). A
  /// format the target cannot make leaves the picture empty and answers E_NOTIMPL.
  virtual HRESULT getPicture(core::KyPicture* picture, int32_t format) = 0;
  /// Fills a logical font in device pixels from a font setting: a logical font's tenths of a
  /// point at the DPI (1..10000), times the zoom percent (1..10000) and the font's own scale; the
  /// other kinds resolve to the target's default font (DejaVu Sans, 10 points) at the same scale.
  /// Escapement and orientation become the angle in tenths of a degree. The style object and
  /// entry are the host's style set, which this platform has none of to resolve against; flag 0
  /// and 1 are accepted alike. Draws nothing.
  virtual HRESULT createLogicalFont(const core::Font& font, core::KyLogFont* logFont, int32_t dpi,
                                    IUnknown* style, const core::CompositeID& styleEntry,
                                    int32_t zoomPercent, double angle, int32_t flag) = 0;
  /// The height of one text line in pixels.
  virtual HRESULT getFontHeight(const core::KyLogFont& font, int32_t* height) = 0;

  /// The drawing mode (kDrawingMode...) and the text rendering mode (0 to 5), kept until set
  /// again.
  GRPHCS_MODE_OPERATIONS(GRPHCS_DECLARE_PURE)
  virtual int32_t getDrawingMode() = 0;
  virtual int32_t getTextRenderingMode() = 0;

  /// Lines, outlines and fills. Fills take a brush (null: no fill) and most take a frame pen
  /// (null: no frame), drawn over the fill. fillPolygon's mode is the fill rule;
  /// fillRectangleFramed shades the colour across y (direction 0) or x (direction 1), lighter at
  /// the top or left; arcs and pies take the angle convention above.
  GRPHCS_SHAPE_OPERATIONS(GRPHCS_DECLARE_PURE)
  /// drawText lays the text out in its box by the options (clipped to it with optionA, turned
  /// about its centre); drawTextAt places it at the point as measureTextEx does; drawTextAtN draws
  /// a run of characters on one line, its top-left corner at the point. Their flag words (0 or 1)
  /// are accepted alike.
  GRPHCS_TEXT_OPERATIONS(GRPHCS_DECLARE_PURE)

  /// Lays the text out in *box by the options and writes back the box it needs (its lines
  /// aligned inside the given box; taller or wider than it when the text does not fit); with
  /// kDrawTextExDraw it also draws as drawText does.
  virtual HRESULT drawTextEx(const char16_t* text, int32_t length, core::Rect* box,
                             const core::KyLogFont& font, const BrushBase* brush,
                             const TextOptions& options, int32_t mode) = 0;
  /// The box that the text needs when laid out in bounds by the options; a bound of width or
  /// height 0 or less does not limit that direction. Draws nothing.
  virtual HRESULT measureTextBlock(const char16_t* text, int32_t length, const core::Rect& bounds,
                                   const core::KyLogFont& font, const TextOptions& options,
                                   core::Rect* box) = 0;
  /// The box of the text placed at (x, y) as drawTextAt places it, unbounded; mode 0 to 2 are
  /// accepted alike.
  virtual HRESULT measureTextEx(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                const core::KyLogFont& font, const TextOptions& options,
                                core::Rect* box, int32_t mode) = 0;
  /// The box of the text with its top-left corner at (x, y); line breaks in the text start new
  /// lines. Empty text gives the empty box at (x, y). Flag 0 and 1 are accepted alike.
  virtual HRESULT measureText(const char16_t* text, int32_t length, int32_t x, int32_t y,
                              const core::KyLogFont& font, int32_t flag, core::Rect* box) = 0;
  /// The cell of a run of characters on one line (no line breaks): its advance by one line
  /// height, top-left at (x, y).
  virtual HRESULT measureTextCell(const char16_t* characters, int32_t count, int32_t x, int32_t y,
                                  const core::KyLogFont& font, int32_t flag, core::Rect* box) = 0;

  /// Keeps a reference to a host object riding on the target (null drops it).
  virtual HRESULT attachObject(IUnknown* object) = 0;
  /// The attached object, borrowed, or null.
  virtual IUnknown* attachedObject() = 0;

  /// A new empty path; the caller owns the reference.
  virtual HRESULT createPath(GraphicsPath** path) = 0;
  /// Strokes, fills (by the path's fill mode) and gradient fills of paths made by targets of this
  /// platform; the gradient is laid over the path's bounds, see DrawBuffers, and mapped by the
  /// matrix.
  GRPHCS_PATH_OPERATIONS(GRPHCS_DECLARE_PURE)

  /// setClip replaces the clip by the rectangle; setClipPath replaces it by the path or, with
  /// kClipIntersect, narrows it. Both take user coordinates under the current transformation. A
  /// clip never reaches outside the clip in force where a replayed picture began.
  GRPHCS_CLIP_OPERATIONS(GRPHCS_DECLARE_PURE)
  /// setTransform replaces the map from user to device coordinates; multiplyTransform applies
  /// the given map first, then the current one. A matrix that cannot be inverted is refused.
  GRPHCS_TRANSFORM_OPERATIONS(GRPHCS_DECLARE_PURE)
  virtual HRESULT getTransform(Matrix* matrix) = 0;
  /// Draws what another target of this platform drew, its origin at the user origin under the
  /// current transformation and clip; a target cannot draw itself (E_INVALIDARG) and pictures
  /// nest at most kMaxPictureNesting deep (E_FAIL).
  GRPHCS_PICTURE_OPERATIONS(GRPHCS_DECLARE_PURE)
  /// saveState keeps the clip and the transformation (at most kMaxStateDepth deep, E_FAIL
  /// beyond); restoreState without a matching save answers E_UNEXPECTED and changes nothing.
  GRPHCS_STATE_OPERATIONS(GRPHCS_DECLARE_PURE)
  /// Markup groups nest (at most kMaxGroupDepth deep); an endGroup without an open group answers
  /// E_UNEXPECTED. Malformed attribute text, or an attribute name that is not an XML name or
  /// names an event handler (on...), answers E_INVALIDARG. Only the markup and SVG outputs show
  /// groups.
  GRPHCS_GROUP_OPERATIONS(GRPHCS_DECLARE_PURE)

  static constexpr int32_t kMaxStateDepth = 1024;
  static constexpr int32_t kMaxGroupDepth = 1024;
  static constexpr int32_t kMaxPictureNesting = 8;

 protected:
  ~IGraphics() = default;
};

}  // namespace grphcs
