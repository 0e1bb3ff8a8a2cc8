#pragma once
// The one list of the drawing target's drawing operations and of the path object's building
// operations. Every entry names the record type, the operation and its parameters as
// (kind, name) pairs. From the lists come: the pure declarations in IGraphics and the overrides
// that every target inherits from GraphicsDispatch, the records that RecordingGraphics keeps, their
// text form (DrawOperations.cpp) and their replay onto any target (Recording.cpp). Adding an
// operation is one line here and its execution in each target.
//
// A parameter kind fixes the C++ parameters of the operation, the type it is kept as and the
// check made when a call is captured (a failed check is the call's HRESULT):
//   Int, Float, Double     int32_t, float, double; Float and Double must be finite
//   Flag, FillRule, ClipMode, DrawingMode, TextMode, ShadeDirection
//                          int32_t restricted to 0..1, 0..1, 0..1, 0..2, 0..5, 0..1
//   Color                  uint32_t packed 0xAARRGGBB
//   Pen, Brush             const PenSpec*, const BrushBase*; null draws no stroke, no fill
//   Rect, Point, PointF    const core::Rect&, const core::Point&, const PointF&
//   Points                 const core::Point* points, int32_t pointsCount (0..kMaxPoints)
//   Text                   const char16_t* text, int32_t textLength (-1: up to the terminating
//                          zero; at most kMaxTextLength code units)
//   Attributes             const tql::WString&: markup attributes "name=value" or
//                          name="value" separated by blanks
//   Font, Options          const core::KyLogFont&, const TextOptions&
//   Path                   GraphicsPath* made by a target of this platform
//   Gradient, Matrix       const DrawBuffers&, const Matrix&
//   Picture                IGraphics*: another target whose content is drawn
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/DrawBuffers.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/Pen.h"
#include "platform/tql/BasicString.h"

// ---- the lists ------------------------------------------------------------------------------

#define GRPHCS_MODE_OPERATIONS(OP)                        \
  OP(SetDrawingMode, setDrawingMode, (DrawingMode, mode)) \
  OP(SetTextRenderingMode, setTextRenderingMode, (TextMode, mode))

#define GRPHCS_SHAPE_OPERATIONS(OP)                                                              \
  OP(DrawLineXY, drawLineXY, (Pen, pen), (Int, x1), (Int, y1), (Int, x2), (Int, y2))             \
  OP(DrawLine, drawLine, (Pen, pen), (Point, from), (Point, to))                                 \
  OP(DrawArc, drawArc, (Pen, pen), (Int, x), (Int, y), (Int, width), (Int, height),              \
     (Double, startAngle), (Double, sweepAngle))                                                 \
  OP(DrawPolyline, drawPolyline, (Pen, pen), (Points, points))                                   \
  OP(DrawPolygon, drawPolygon, (Pen, pen), (Points, points))                                     \
  OP(DrawRectangle, drawRectangle, (Pen, pen), (Rect, rect))                                     \
  OP(DrawEllipse, drawEllipse, (Pen, pen), (Int, x), (Int, y), (Int, width), (Int, height))      \
  OP(DrawEllipseRect, drawEllipseRect, (Pen, pen), (Rect, rect))                                 \
  OP(FillRectangle, fillRectangle, (Brush, brush), (Rect, rect), (Pen, framePen))                \
  OP(FillRectangleFramed, fillRectangleFramed, (Rect, rect), (Color, color),                     \
     (ShadeDirection, direction), (Pen, framePen))                                               \
  OP(FillPolygon, fillPolygon, (Brush, brush), (Points, points), (FillRule, fillMode),           \
     (Pen, framePen))                                                                            \
  OP(FillEllipse, fillEllipse, (Brush, brush), (Int, x), (Int, y), (Int, width), (Int, height),  \
     (Pen, framePen))                                                                            \
  OP(FillEllipseRect, fillEllipseRect, (Brush, brush), (Rect, rect), (Pen, framePen))            \
  OP(FillPie, fillPie, (Brush, brush), (Rect, rect), (Double, startAngle), (Double, sweepAngle), \
     (Pen, framePen))

#define GRPHCS_TEXT_OPERATIONS(OP)                                                             \
  OP(DrawText, drawText, (Text, text), (Rect, box), (Font, font), (Brush, brush),              \
     (Options, options))                                                                       \
  OP(DrawTextAt, drawTextAt, (Text, text), (Int, x), (Int, y), (Font, font), (Brush, brush),   \
     (Options, options), (Flag, flag))                                                         \
  OP(DrawTextAtN, drawTextAtN, (Text, text), (Int, x), (Int, y), (Font, font), (Brush, brush), \
     (Flag, flag))

#define GRPHCS_PATH_OPERATIONS(OP)                                      \
  OP(DrawPath, drawPath, (Pen, pen), (Path, path))                      \
  OP(FillPath, fillPath, (Brush, brush), (Path, path), (Pen, framePen)) \
  OP(FillPathGradient, fillPathGradient, (Path, path), (Gradient, gradient), (Matrix, matrix))

#define GRPHCS_CLIP_OPERATIONS(OP)   \
  OP(SetClip, setClip, (Rect, rect)) \
  OP(SetClipPath, setClipPath, (Path, path), (ClipMode, combineMode))

#define GRPHCS_TRANSFORM_OPERATIONS(OP)            \
  OP(SetTransform, setTransform, (Matrix, matrix)) \
  OP(MultiplyTransform, multiplyTransform, (Matrix, matrix))

#define GRPHCS_PICTURE_OPERATIONS(OP) OP(DrawPicture, drawPicture, (Picture, picture))

#define GRPHCS_STATE_OPERATIONS(OP) \
  OP(SaveState, saveState)          \
  OP(RestoreState, restoreState)

#define GRPHCS_GROUP_OPERATIONS(OP)                                          \
  OP(BeginGroup, beginGroup, (Attributes, attributes))                       \
  OP(BeginRectGroup, beginRectGroup, (Rect, rect), (Attributes, attributes)) \
  OP(EndGroup, endGroup)

/// Every drawing operation, in the order of the interface.
#define GRPHCS_DRAW_OPERATIONS(OP) \
  GRPHCS_MODE_OPERATIONS(OP)       \
  GRPHCS_SHAPE_OPERATIONS(OP)      \
  GRPHCS_TEXT_OPERATIONS(OP)       \
  GRPHCS_PATH_OPERATIONS(OP)       \
  GRPHCS_CLIP_OPERATIONS(OP)       \
  GRPHCS_TRANSFORM_OPERATIONS(OP)  \
  GRPHCS_PICTURE_OPERATIONS(OP)    \
  GRPHCS_STATE_OPERATIONS(OP)      \
  GRPHCS_GROUP_OPERATIONS(OP)

/// The building operations of GraphicsPath (its queries containsPoint and getBounds are not
/// recorded).
#define GRPHCS_PATH_CALLS(OP)                                                                   \
  OP(SetFillMode, setFillMode, (FillRule, mode))                                                \
  OP(AddLine, addLine, (Int, x1), (Int, y1), (Int, x2), (Int, y2))                              \
  OP(AddLinePoints, addLinePoints, (Point, from), (Point, to))                                  \
  OP(AddLineF, addLineF, (Float, x1), (Float, y1), (Float, x2), (Float, y2))                    \
  OP(AddLinePointsF, addLinePointsF, (PointF, from), (PointF, to))                              \
  OP(AddArc, addArc, (Int, x), (Int, y), (Int, width), (Int, height), (Double, startAngle),     \
     (Double, sweepAngle))                                                                      \
  OP(AddArcRect, addArcRect, (Rect, rect), (Double, startAngle), (Double, sweepAngle))          \
  OP(AddArcF, addArcF, (Float, x), (Float, y), (Float, width), (Float, height),                 \
     (Double, startAngle), (Double, sweepAngle))                                                \
  OP(AddBezier, addBezier, (Point, p0), (Point, c1), (Point, c2), (Point, p1))                  \
  OP(AddBezierF, addBezierF, (PointF, p0), (PointF, c1), (PointF, c2), (PointF, p1))            \
  OP(CloseFigure, closeFigure)                                                                  \
  OP(StartFigure, startFigure)                                                                  \
  OP(AddPie, addPie, (Rect, rect), (Double, startAngle), (Double, sweepAngle))                  \
  OP(Transform, transform, (Float, m11), (Float, m12), (Float, m21), (Float, m22), (Float, dx), \
     (Float, dy))                                                                               \
  OP(AddPath, addPath, (Path, other))

// ---- the macro machinery --------------------------------------------------------------------

#define GRPHCS_PARENS ()
#define GRPHCS_EXPAND(...) \
  GRPHCS_EXPAND3(GRPHCS_EXPAND3(GRPHCS_EXPAND3(GRPHCS_EXPAND3(__VA_ARGS__))))
#define GRPHCS_EXPAND3(...) \
  GRPHCS_EXPAND2(GRPHCS_EXPAND2(GRPHCS_EXPAND2(GRPHCS_EXPAND2(__VA_ARGS__))))
#define GRPHCS_EXPAND2(...) \
  GRPHCS_EXPAND1(GRPHCS_EXPAND1(GRPHCS_EXPAND1(GRPHCS_EXPAND1(__VA_ARGS__))))
#define GRPHCS_EXPAND1(...) __VA_ARGS__

/// m(p) for every parameter pair p, side by side.
#define GRPHCS_FOR_EACH(m, ...) __VA_OPT__(GRPHCS_EXPAND(GRPHCS_FOR_EACH_STEP(m, __VA_ARGS__)))
#define GRPHCS_FOR_EACH_STEP(m, p, ...) \
  m(p) __VA_OPT__(GRPHCS_FOR_EACH_AGAIN GRPHCS_PARENS(m, __VA_ARGS__))
#define GRPHCS_FOR_EACH_AGAIN() GRPHCS_FOR_EACH_STEP

/// m(p) for every parameter pair p, separated by commas.
#define GRPHCS_FOR_EACH_LIST(m, ...) \
  __VA_OPT__(GRPHCS_EXPAND(GRPHCS_FOR_EACH_LIST_STEP(m, __VA_ARGS__)))
#define GRPHCS_FOR_EACH_LIST_STEP(m, p, ...) \
  m(p) __VA_OPT__(, GRPHCS_FOR_EACH_LIST_AGAIN GRPHCS_PARENS(m, __VA_ARGS__))
#define GRPHCS_FOR_EACH_LIST_AGAIN() GRPHCS_FOR_EACH_LIST_STEP

// C++ parameters of each kind.
#define GRPHCS_PARAM_Int(n) int32_t n
#define GRPHCS_PARAM_Float(n) float n
#define GRPHCS_PARAM_Double(n) double n
#define GRPHCS_PARAM_Flag(n) int32_t n
#define GRPHCS_PARAM_FillRule(n) int32_t n
#define GRPHCS_PARAM_ClipMode(n) int32_t n
#define GRPHCS_PARAM_DrawingMode(n) int32_t n
#define GRPHCS_PARAM_TextMode(n) int32_t n
#define GRPHCS_PARAM_ShadeDirection(n) int32_t n
#define GRPHCS_PARAM_Color(n) uint32_t n
#define GRPHCS_PARAM_Pen(n) const ::grphcs::PenSpec* n
#define GRPHCS_PARAM_Brush(n) const ::grphcs::BrushBase* n
#define GRPHCS_PARAM_Rect(n) const ::core::Rect& n
#define GRPHCS_PARAM_Point(n) const ::core::Point& n
#define GRPHCS_PARAM_PointF(n) const ::grphcs::PointF& n
#define GRPHCS_PARAM_Points(n) const ::core::Point *n, int32_t n##Count
#define GRPHCS_PARAM_Text(n) const char16_t *n, int32_t n##Length
#define GRPHCS_PARAM_Attributes(n) const ::tql::WString& n
#define GRPHCS_PARAM_Font(n) const ::core::KyLogFont& n
#define GRPHCS_PARAM_Options(n) const ::grphcs::TextOptions& n
#define GRPHCS_PARAM_Path(n) ::grphcs::GraphicsPath* n
#define GRPHCS_PARAM_Gradient(n) const ::grphcs::DrawBuffers& n
#define GRPHCS_PARAM_Matrix(n) const ::grphcs::Matrix& n
#define GRPHCS_PARAM_Picture(n) ::grphcs::IGraphics* n

// The type each kind is kept as.
#define GRPHCS_STORED_Int int32_t
#define GRPHCS_STORED_Float float
#define GRPHCS_STORED_Double double
#define GRPHCS_STORED_Flag int32_t
#define GRPHCS_STORED_FillRule int32_t
#define GRPHCS_STORED_ClipMode int32_t
#define GRPHCS_STORED_DrawingMode int32_t
#define GRPHCS_STORED_TextMode int32_t
#define GRPHCS_STORED_ShadeDirection int32_t
#define GRPHCS_STORED_Color ::grphcs::ops::ArgbColor
#define GRPHCS_STORED_Pen std::optional<::grphcs::PenSpec>
#define GRPHCS_STORED_Brush ::grphcs::ops::BrushValue
#define GRPHCS_STORED_Rect ::core::Rect
#define GRPHCS_STORED_Point ::core::Point
#define GRPHCS_STORED_PointF ::grphcs::PointF
#define GRPHCS_STORED_Points std::vector<::core::Point>
#define GRPHCS_STORED_Text ::tql::WString
#define GRPHCS_STORED_Attributes ::tql::WString
#define GRPHCS_STORED_Font ::core::KyLogFont
#define GRPHCS_STORED_Options ::grphcs::TextOptions
#define GRPHCS_STORED_Path ::grphcs::ops::PathSnapshot
#define GRPHCS_STORED_Gradient ::grphcs::DrawBuffers
#define GRPHCS_STORED_Matrix ::grphcs::Matrix
#define GRPHCS_STORED_Picture ::grphcs::ops::PictureRef

// From the C++ parameters to the kept value, checking the input.
#define GRPHCS_CAPTURE_Int(n) n
#define GRPHCS_CAPTURE_Float(n) ::grphcs::ops::captureFinite(n)
#define GRPHCS_CAPTURE_Double(n) ::grphcs::ops::captureFinite(n)
#define GRPHCS_CAPTURE_Flag(n) ::grphcs::ops::captureRange(n, 0, 1)
#define GRPHCS_CAPTURE_FillRule(n) ::grphcs::ops::captureRange(n, 0, 1)
#define GRPHCS_CAPTURE_ClipMode(n) ::grphcs::ops::captureRange(n, 0, 1)
#define GRPHCS_CAPTURE_DrawingMode(n) ::grphcs::ops::captureRange(n, 0, 2)
#define GRPHCS_CAPTURE_TextMode(n) \
  ::grphcs::ops::captureRange(n, 0, ::grphcs::kTextRenderingModeCount - 1)
#define GRPHCS_CAPTURE_ShadeDirection(n) ::grphcs::ops::captureRange(n, 0, 1)
#define GRPHCS_CAPTURE_Color(n) \
  ::grphcs::ops::ArgbColor { n }
#define GRPHCS_CAPTURE_Pen(n) ::grphcs::ops::capturePen(n)
#define GRPHCS_CAPTURE_Brush(n) ::grphcs::ops::captureBrush(n)
#define GRPHCS_CAPTURE_Rect(n) n
#define GRPHCS_CAPTURE_Point(n) n
#define GRPHCS_CAPTURE_PointF(n) ::grphcs::ops::captureFinite(n)
#define GRPHCS_CAPTURE_Points(n) ::grphcs::ops::capturePoints(n, n##Count)
#define GRPHCS_CAPTURE_Text(n) ::grphcs::ops::captureText(n, n##Length)
#define GRPHCS_CAPTURE_Attributes(n) ::grphcs::ops::captureAttributes(n)
#define GRPHCS_CAPTURE_Font(n) ::grphcs::ops::captureFont(n)
#define GRPHCS_CAPTURE_Options(n) ::grphcs::ops::captureOptions(n)
#define GRPHCS_CAPTURE_Path(n) ::grphcs::ops::capturePath(n)
#define GRPHCS_CAPTURE_Gradient(n) ::grphcs::ops::captureGradient(n)
#define GRPHCS_CAPTURE_Matrix(n) ::grphcs::ops::captureMatrix(n)
#define GRPHCS_CAPTURE_Picture(n) ::grphcs::ops::capturePicture(n)

// From the kept value back to C++ arguments, on the target named `target`.
#define GRPHCS_PASS_Int(v) v
#define GRPHCS_PASS_Float(v) v
#define GRPHCS_PASS_Double(v) v
#define GRPHCS_PASS_Flag(v) v
#define GRPHCS_PASS_FillRule(v) v
#define GRPHCS_PASS_ClipMode(v) v
#define GRPHCS_PASS_DrawingMode(v) v
#define GRPHCS_PASS_TextMode(v) v
#define GRPHCS_PASS_ShadeDirection(v) v
#define GRPHCS_PASS_Color(v) (v).value
#define GRPHCS_PASS_Pen(v) ((v) ? &*(v) : nullptr)
#define GRPHCS_PASS_Brush(v) (v).get()
#define GRPHCS_PASS_Rect(v) v
#define GRPHCS_PASS_Point(v) v
#define GRPHCS_PASS_PointF(v) v
#define GRPHCS_PASS_Points(v) (v).data(), static_cast<int32_t>((v).size())
#define GRPHCS_PASS_Text(v) (v).c_str(), static_cast<int32_t>((v).size())
#define GRPHCS_PASS_Attributes(v) v
#define GRPHCS_PASS_Font(v) v
#define GRPHCS_PASS_Options(v) v
#define GRPHCS_PASS_Path(v) ::grphcs::ops::rebuildPath(target, v).get()
#define GRPHCS_PASS_Gradient(v) v
#define GRPHCS_PASS_Matrix(v) v
#define GRPHCS_PASS_Picture(v) (v).graphics.get()

#define GRPHCS_PARAM_OF(p) GRPHCS_PARAM_OF_ p
#define GRPHCS_PARAM_OF_(k, n) GRPHCS_PARAM_##k(n)
#define GRPHCS_FIELD_OF(p) GRPHCS_FIELD_OF_ p
#define GRPHCS_FIELD_OF_(k, n) GRPHCS_STORED_##k n;
#define GRPHCS_CAPTURE_OF(p) GRPHCS_CAPTURE_OF_ p
#define GRPHCS_CAPTURE_OF_(k, n) GRPHCS_CAPTURE_##k(n)
#define GRPHCS_PASS_OF(p) GRPHCS_PASS_OF_ p
#define GRPHCS_PASS_OF_(k, n) GRPHCS_PASS_##k(call.n)
#define GRPHCS_VISIT_OF(p) GRPHCS_VISIT_OF_ p
#define GRPHCS_VISIT_OF_(k, n) visit(n);

/// The parameter list of an operation.
#define GRPHCS_PARAMS(...) GRPHCS_FOR_EACH_LIST(GRPHCS_PARAM_OF, __VA_ARGS__)
/// The captured record of a call, from the parameters in scope.
#define GRPHCS_CAPTURES(...) GRPHCS_FOR_EACH_LIST(GRPHCS_CAPTURE_OF, __VA_ARGS__)
/// The arguments of a call, from a record named `call`.
#define GRPHCS_PASSES(...) GRPHCS_FOR_EACH_LIST(GRPHCS_PASS_OF, __VA_ARGS__)

/// A pure declaration in an interface.
#define GRPHCS_DECLARE_PURE(Type, name, ...) virtual HRESULT name(GRPHCS_PARAMS(__VA_ARGS__)) = 0;

/// A record type: the operation's name and its kept parameters; forEachField visits them in order.
#define GRPHCS_DECLARE_RECORD(Type, name, ...)                  \
  struct Type {                                                 \
    static constexpr const char* kName = #name;                 \
    GRPHCS_FOR_EACH(GRPHCS_FIELD_OF, __VA_ARGS__)               \
    template <class Visitor>                                    \
    void forEachField([[maybe_unused]] Visitor&& visit) const { \
      GRPHCS_FOR_EACH(GRPHCS_VISIT_OF, __VA_ARGS__)             \
    }                                                           \
  };

#define GRPHCS_VARIANT_OPERATION(Type, ...) , ::grphcs::ops::Type
#define GRPHCS_VARIANT_PATH_CALL(Type, ...) , ::grphcs::pathops::Type

namespace grphcs {

struct IGraphics;
struct GraphicsPath;
class PathData;

namespace ops {

/// Largest point list and text that a call takes.
constexpr int32_t kMaxPoints = 1 << 22;
constexpr int32_t kMaxTextLength = 1 << 20;
/// Largest font height in pixels, either sign.
constexpr int32_t kMaxFontHeight = 10000;

struct ArgbColor {
  uint32_t value = 0;
  friend bool operator==(const ArgbColor& a, const ArgbColor& b) = default;
};

/// A copy of a brush of a known kind, or none.
class PLATFORM_API BrushValue {
 public:
  BrushValue() = default;
  explicit BrushValue(const BrushSpec& solid) : m_brush(solid) {}
  explicit BrushValue(const HatchBrushSpec& hatch) : m_brush(hatch) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(m_brush); }
  /// The brush, or null.
  const BrushBase* get() const;
  const BrushSpec* solid() const { return std::get_if<BrushSpec>(&m_brush); }
  const HatchBrushSpec* hatch() const { return std::get_if<HatchBrushSpec>(&m_brush); }

  friend bool operator==(const BrushValue& a, const BrushValue& b) = default;

 private:
  std::variant<std::monostate, BrushSpec, HatchBrushSpec> m_brush;
};

/// The geometry of a path as it stood when the call was made; later changes of the path object do
/// not reach it.
struct PathSnapshot {
  std::shared_ptr<const PathData> data;
};

/// A reference to the target whose content a drawPicture call draws (its content as it is when
/// the record is replayed).
struct PictureRef {
  com::ComPtr<IGraphics> graphics;
};

// Captures. Each raises com::HResultException with E_INVALIDARG or E_POINTER on bad input.
PLATFORM_API float captureFinite(float value);
PLATFORM_API double captureFinite(double value);
PLATFORM_API PointF captureFinite(const PointF& point);
PLATFORM_API int32_t captureRange(int32_t value, int32_t low, int32_t high);
PLATFORM_API std::optional<PenSpec> capturePen(const PenSpec* pen);
PLATFORM_API BrushValue captureBrush(const BrushBase* brush);
PLATFORM_API std::vector<core::Point> capturePoints(const core::Point* points, int32_t count);
/// The checks of capturePoints, answering a view of the caller's points instead of a copy: for
/// targets that use the points only during the call.
PLATFORM_API std::span<const core::Point> checkedPoints(const core::Point* points, int32_t count);
PLATFORM_API tql::WString captureText(const char16_t* text, int32_t length);
/// The checks of captureText, answering a view of the caller's text instead of a copy: for
/// queries that read the text only during the call.
PLATFORM_API std::u16string_view checkedText(const char16_t* text, int32_t length);
PLATFORM_API tql::WString captureAttributes(const tql::WString& attributes);
PLATFORM_API core::KyLogFont captureFont(const core::KyLogFont& font);
/// The checks of captureFont, answering the caller's font itself.
PLATFORM_API const core::KyLogFont& checkedFont(const core::KyLogFont& font);
PLATFORM_API TextOptions captureOptions(const TextOptions& options);
PLATFORM_API PathSnapshot capturePath(GraphicsPath* path);
PLATFORM_API DrawBuffers captureGradient(const DrawBuffers& gradient);
PLATFORM_API Matrix captureMatrix(const Matrix& matrix);
PLATFORM_API PictureRef capturePicture(IGraphics* graphics);

/// A new path of target holding the snapshot's geometry (null when the target makes none).
PLATFORM_API com::ComPtr<GraphicsPath> rebuildPath(IGraphics& target, const PathSnapshot& snapshot);

GRPHCS_DRAW_OPERATIONS(GRPHCS_DECLARE_RECORD)

}  // namespace ops

namespace pathops {
GRPHCS_PATH_CALLS(GRPHCS_DECLARE_RECORD)
}  // namespace pathops

/// One recorded drawing call.
using DrawOp = std::variant<std::monostate GRPHCS_DRAW_OPERATIONS(GRPHCS_VARIANT_OPERATION)>;
/// One recorded path-building call.
using PathCall = std::variant<std::monostate GRPHCS_PATH_CALLS(GRPHCS_VARIANT_PATH_CALL)>;

/// The text form of a call: its name, then each argument after one blank. Arguments read:
///   numbers             decimal; floats and doubles in their shortest exact form (90, 0.35)
///   colours             #AARRGGBB
///   pens                pen(#AARRGGBB w=W) plus " align= dash= join= caps=start/end dashcap="
///                       for words that are not 0, " pattern=[a,b]" and " offset=" when set;
///                       pen(null) for none
///   brushes             solid(#AARRGGBB), hatch(P #first #second), brush(null)
///   rectangles, points  rect(l,t,r,b), (x,y); point lists points[n](x,y)(x,y)...
///   texts               in double quotes; \" \\ \n \r \t escaped, other controls and lone
///                       surrogates as \u{XXXX}, everything else in UTF-8
///   fonts               font("Face" h=H weight=W) plus " width= esc= orient=" when not 0,
///                       " italic underline strikeout" when set and " charset= out= clip=
///                       quality= pitch=" when not 0
///   options             opts(anchorMode,lineMode,wordWrap,optionA,optionB,optionC,optionD)
///   matrices            matrix(m11,m12,m21,m22,dx,dy)
///   gradients           gradient(kind=K stops=[#c@p,...] center=(x,y) focus=(x,y) scale=S
///                       opacity=O) plus " transform=matrix(...)" when not the identity
///   paths               path{call; call; ...}: the calls that built the path, in this form
///   pictures            picture(KIND WxH) of the drawn target, KIND being recording, cairo,
///                       markup or other
PLATFORM_API std::string formatOperation(const DrawOp& op);
PLATFORM_API std::string formatPathCall(const PathCall& call);

/// Argument formatters of the text form, shared with the log of the recording target's queries.
namespace format {
PLATFORM_API void appendInt(std::string& out, int64_t value);
PLATFORM_API void appendFloat(std::string& out, float value);
/// Room that one number of appendFloat or appendDouble needs.
inline constexpr std::size_t kNumberTextCapacity = 32;
/// What appendFloat appends, written at out (kNumberTextCapacity chars of room); returns its end.
PLATFORM_API char* writeFloat(char* out, float value);
/// The two digits of each number below 100.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
/// What writeFloat writes for the whole numbers of up to four digits (value > -10000 and
/// < 10000), written forward from the digit count, without a scratch buffer; returns its end.
inline char* writeSmallWhole(char* out, int32_t value) {
  if (value < 0) *out++ = '-';
  // Unsigned digits divide without the sign fix-ups; pairs of digits halve the divisions.
  const uint32_t magnitude = static_cast<uint32_t>(value < 0 ? -value : value);
  auto pair = [](char* at, uint32_t n) {
    at[0] = kDigitPairs[2 * n];
    at[1] = kDigitPairs[2 * n + 1];
  };
  if (magnitude < 10) {
    *out = static_cast<char>('0' + magnitude);
    return out + 1;
  }
  if (magnitude < 100) {
    pair(out, magnitude);
    return out + 2;
  }
  if (magnitude < 1000) {
    *out = static_cast<char>('0' + magnitude / 100);
    pair(out + 1, magnitude % 100);
    return out + 3;
  }
  pair(out, magnitude / 100);
  pair(out + 2, magnitude % 100);
  return out + 4;
}
PLATFORM_API void appendDouble(std::string& out, double value);
PLATFORM_API void appendColor(std::string& out, uint32_t argb);
PLATFORM_API void appendPen(std::string& out, const PenSpec* pen);
PLATFORM_API void appendBrush(std::string& out, const BrushBase* brush);
PLATFORM_API void appendRect(std::string& out, const core::Rect& rect);
PLATFORM_API void appendRectF(std::string& out, const RectF& rect);
PLATFORM_API void appendPoint(std::string& out, const core::Point& point);
PLATFORM_API void appendPointF(std::string& out, const PointF& point);
PLATFORM_API void appendText(std::string& out, std::u16string_view text);
PLATFORM_API void appendFont(std::string& out, const core::KyLogFont& font);
PLATFORM_API void appendOptions(std::string& out, const TextOptions& options);
PLATFORM_API void appendMatrix(std::string& out, const Matrix& matrix);
PLATFORM_API void appendGradient(std::string& out, const DrawBuffers& gradient);
PLATFORM_API void appendPath(std::string& out, const PathData* path);
}  // namespace format

}  // namespace grphcs
