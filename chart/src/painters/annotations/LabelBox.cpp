/*
 * Sizes, places and draws data labels, either as boxes turned about their centre or as sectors of
 * a ring. For a box, inflateLabelBox grows the text size by padding, marker and border and yields
 * the offsets that drawLabelText later applies from the box corner. computeLabelRect adds a
 * collision test over the paint's records and leaves the position to placeLabelBox, which works
 * with the turned extent but normally returns the unturned box. drawLabelText then turns box,
 * marker and text by the same angle. Ring labels take their own path through drawRingLabelBox and
 * drawArcLabelContent, sharing the colour, border and marker helpers.
 */
#include "painters/annotations/LabelBox.h"

#include <cmath>
#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "module/ColorShading.h"
#include "paint/AreaBorderPainter.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "paint/HitGeometry.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/PointMarker.h"
#include "paint/ServiceDrawing.h"
#include "painters/CornerLabelFlow.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Border.h"
#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

/// A hit region meets a candidate box. Beyond the region's own rectangle test, a box lying wholly
/// inside a quadrilateral region (a wide column, a bar) collides too.
bool regionMeetsBox(const ChartHitRegion& region, const core::Rect& box) {
  // The coordinates hold four x values followed by four y values, hence the pointers to elements 0
  // and 4.
  if (region.kind == ChartHitRegion::kQuadrilateral)
    return quadMeetsRect(&region.coordinates[0], &region.coordinates[4], box);
  return region.intersectsRect(box);
}

constexpr int32_t kMarkerNone = 0;
constexpr int32_t kMarkerAuto = 4;
constexpr int32_t kMarkerAlternation = 5;
constexpr int32_t kMarkerItemCode = 3;
constexpr int32_t kTurnedTextMode = 4;

// In placeLabelBox the first four start from the anchor, kAuto and kEmptySpace search for room,
// the next four name a corner, and kLeftAndTopSpecified reads fractions of the bounds.
enum Location : int32_t {
  kEdge = 0,
  kCenter = 1,
  kEdgeInside = 2,
  kEdgeAuto = 3,
  kAuto = 4,
  kLeftTop = 5,
  kLeftBottom = 6,
  kRightTop = 7,
  kRightBottom = 8,
  kLeftAndTopSpecified = 9,
  kEmptySpace = 10,
};

// Truncates, so 41 gives 20; two halves of an odd size add up to one less than the size.
int32_t halfOf(int32_t value) { return value / 2; }

uint32_t resolved(const PaintContext& context, const core::Color& color) {
  uint32_t argb = 0;
  return context.chart->styleObject().resolveColor(argb, color);
}

int32_t resolvedMarker(ChartLabelAreaView area) {
  int32_t marker = area.getMarker();
  // Auto is the owner's own marker (none for reference bands and lines); it may itself be an
  // alternation, which takes the marker cycled from the owner's index.
  if (marker == kMarkerAuto) marker = area.ownerCode();
  if (marker == kMarkerAlternation) marker = area.autoMarkerType();
  return marker;
}

core::KyBorderDescription resolvedBorder(const PaintContext& context, ChartLabelAreaView area) {
  core::KyBorderDescription border;
  // Style 0 reaches the default cases of the border switches below, where it draws nothing and
  // adds no room.
  border.style = 0;
  border.width = 0;
  context.chart->styleObject().resolveBorder(area.getBorder(), border);
  return border;
}

// An automatic colour means the area's own default, which still goes through the style object.
// Monochrome output skips both.
uint32_t textColor(const PaintContext& context, ChartLabelAreaView area) {
  if (context.monochrome) return kOpaqueBlack;
  const core::Color& color = area.getTextColor();
  return resolved(context, color.isAutomatic() ? area.defaultTextColor() : color);
}

/// Background and border colours of a label box.
std::pair<uint32_t, uint32_t> boxColors(const PaintContext& context, ChartLabelAreaView area) {
  if (context.monochrome) return {kOpaqueWhite, kOpaqueBlack};
  const core::Color& back = area.getBackColor();
  const core::Color& border = area.getBorderColor();
  return {resolved(context, back.isAutomatic() ? area.defaultBackColor() : back),
          resolved(context, border.isAutomatic() ? area.defaultBorderColor() : border)};
}

/// The turn of a label about the centre of its box, in single precision as the target turns.
struct BoxTurn {
  // The translation is chosen so that the centre maps to itself. For centre (10,20) and a quarter
  // turn, c is 0 and s is 1, so tx is 30 and ty is 10; (10,20) stays put while (15,20) goes to
  // (10,25), which is clockwise on screen.
  BoxTurn(const core::Rect& box, double angle) {
    const float a = static_cast<float>(angle);
    c = std::cos(a);
    s = std::sin(a);
    const core::Point centre = box.center();
    const float cx = static_cast<float>(centre.x);
    const float cy = static_cast<float>(centre.y);
    tx = cx - c * cx + s * cy;
    ty = cy - s * cx - c * cy;
  }
  core::Point map(const core::Point& p) const {
    const float x = static_cast<float>(p.x);
    const float y = static_cast<float>(p.y);
    return core::Point(roundPixel(c * x - s * y + tx), roundPixel(s * x + c * y + ty));
  }
  float c;
  float s;
  float tx;
  float ty;
};

void drawLabelBox(const PaintContext& context, ChartLabelAreaView area, const core::Rect& box,
                  double angle) {
  grphcs::IGraphics& target = *context.target;
  const auto [background, borderColor] = boxColors(context, area);
  if (!area.getTransparent()) {
    const grphcs::BrushSpec brush(background);
    // Only an unturned box can be filled as a plain rectangle; a turned one needs its four sides
    // as a path.
    if (angle == 0.0) {
      target.fillRectangle(&brush, box, nullptr);
    } else {
      com::ComPtr<grphcs::GraphicsPath> path;
      if (SUCCEEDED(target.createPath(path.put())) && path) {
        path->addLinePoints(box.topLeft(), box.topRight());
        path->addLinePoints(box.topRight(), box.bottomRight());
        path->addLinePoints(box.bottomRight(), box.bottomLeft());
        path->addLinePoints(box.bottomLeft(), box.topLeft());
        path->closeFigure();
        const BoxTurn turn(box, angle);
        // The arguments are the matrix of BoxTurn::map column by column. They must agree with it,
        // or marker and text would leave the turned background.
        path->transform(turn.c, turn.s, -turn.s, turn.c, turn.tx, turn.ty);
        target.fillPath(&brush, path.get(), nullptr);
      }
    }
  }
  // Outside the transparency test, so a box without a background still gets its border.
  AreaBorderPainter(&target).draw(resolvedBorder(context, area), box, background, borderColor,
                                  angle);
}

/// The label's marker centred on at, outlined in the text colour.
void drawLabelMarker(const PaintContext& context, ChartLabelAreaView area, uint32_t textArgb,
                     const core::Point& at, int32_t size, double angle) {
  std::unique_ptr<grphcs::BrushBase> markerBrush;
  // Resolved for monochrome output too, because the brush cache picks its brush by this colour.
  const uint32_t markerArgb = resolved(context, area.defaultBackColor());
  if (context.monochrome && context.monochromeBrushes)
    context.monochromeBrushes->brushFor(markerArgb, markerBrush);
  else
    markerBrush = std::make_unique<grphcs::BrushSpec>(markerArgb);
  grphcs::PenSpec outline;
  outline.color = textArgb;
  outline.width = 0.5f;
  draw_marker(resolvedMarker(area), markerBrush.get(), *context.target, at.x, at.y, size, &outline,
              angle);
}

constexpr double kToDegrees = 180.0 / 3.141592653589793;
// Bits that combine into the masks of drawRingLabelBorder: 15 is all four sides, 5 the outer arc
// with the start edge, 10 the inner arc with the end edge.
constexpr uint32_t kOuterArc = 1;
constexpr uint32_t kInnerArc = 2;
constexpr uint32_t kStartEdge = 4;
constexpr uint32_t kEndEdge = 8;

/// The point at distance r and angle a (counter-clockwise from +x, y up) about centre.
grphcs::PointF ringPoint(const core::Point& centre, double a, double r) {
  return grphcs::PointF(static_cast<float>(centre.x + r * std::cos(a)),
                        static_cast<float>(centre.y - r * std::sin(a)));
}

void addRingArc(grphcs::GraphicsPath& path, const core::Point& centre, int32_t r, double from,
                double sweep) {
  // An arc is given by its bounding square: the corner lies r left of and above the centre, and
  // the sides are r + r. Widening r first lets even the smallest int32_t be negated. Angles arrive
  // in radians and leave in degrees.
  path.addArc(addPixels(centre.x, -int64_t{r}), addPixels(centre.y, -int64_t{r}), addPixels(r, r),
              addPixels(r, r), from * kToDegrees, sweep * kToDegrees);
}

/// Strokes the sides of the ring sector named by mask with pen.
void strokeRingSides(grphcs::IGraphics& target, const grphcs::PenSpec& pen,
                     const core::Point& centre, int32_t inner, int32_t outer, uint32_t mask,
                     double start, double end) {
  // All chosen sides go into one path and are stroked once. startFigure after a side keeps the
  // next one from being joined to it by a stray line; the end edge comes last and needs none.
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(target.createPath(path.put())) || !path) return;
  if (mask & kOuterArc) {
    addRingArc(*path, centre, outer, end, start - end);
    path->startFigure();
  }
  if (mask & kInnerArc) {
    addRingArc(*path, centre, inner, end, start - end);
    path->startFigure();
  }
  if (mask & kStartEdge) {
    path->addLinePointsF(ringPoint(centre, start, inner), ringPoint(centre, start, outer));
    path->startFigure();
  }
  if (mask & kEndEdge)
    path->addLinePointsF(ringPoint(centre, end, inner), ringPoint(centre, end, outer));
  target.drawPath(&pen, path.get());
}

}  // namespace

// Maps a border style to ring sides and pens. Styles 2 and 3 split the outline into a lighter and
// a darker half, both shaded from the fill colour, and differ only in which half gets which pen.
// Styles 4, 5 and 7 stroke arcs alone, and an unlisted style draws nothing.
void drawRingLabelBorder(grphcs::IGraphics& target, const core::KyBorderDescription& border,
                         uint32_t fillColour, uint32_t borderColour, const core::Point& centre,
                         int32_t inner, int32_t outer, double start, double end) {
  const int32_t w = border.width;
  uint32_t lighter = fillColour;
  shadeColorLighter(lighter, 30);
  uint32_t darker = fillColour;
  shadeColorDarker(darker, 30);
  const auto pen = [w](uint32_t argb) { return grphcs::PenSpec(argb, w); };
  grphcs::PenSpec inset = pen(borderColour);
  inset.alignment = grphcs::kPenInset;
  // The second line of a double border lies two widths further in, which leaves a gap of one
  // width: with width 3 and radii 40 and 100, the second radii are 46 and 94.
  const int32_t innerDouble = addPixels(inner, 2 * int64_t{w});
  const int32_t outerDouble = addPixels(outer, -2 * int64_t{w});
  switch (border.style) {
    case 1:
      strokeRingSides(target, inset, centre, inner, outer, 15, start, end);
      break;
    case 2:
      strokeRingSides(target, pen(lighter), centre, inner, outer, 5, start, end);
      strokeRingSides(target, pen(darker), centre, inner, outer, 10, start, end);
      break;
    case 3:
      strokeRingSides(target, pen(darker), centre, inner, outer, 5, start, end);
      strokeRingSides(target, pen(lighter), centre, inner, outer, 10, start, end);
      break;
    case 4:
      strokeRingSides(target, pen(borderColour), centre, inner, outer, 2, start, end);
      break;
    case 5:
      strokeRingSides(target, pen(borderColour), centre, inner, outer, 2, start, end);
      // Mask 2 picks the inner arc alone, so outerDouble has no effect on this stroke.
      strokeRingSides(target, pen(borderColour), centre, innerDouble, outerDouble, 2, start, end);
      break;
    case 7:
      strokeRingSides(target, pen(borderColour), centre, inner, outer, 1, start, end);
      break;
    case 200: {
      strokeRingSides(target, inset, centre, inner, outer, 15, start, end);
      const double middle = (static_cast<double>(inner) + outer) * 0.5;
      // The second outline is also moved in at its ends. The shift is an angle, so the width is
      // divided by the middle radius: width 7 with radii 40 and 100 gives 7/70 times 1.5708, about
      // 0.157 radians. A middle radius of zero would divide by zero and gets no shift.
      const double d = middle == 0.0 ? 0.0 : w / middle * 1.5707963267948966;
      // Subtracting at start and adding at end narrows the sector when start is the greater angle.
      strokeRingSides(target, inset, centre, innerDouble, outerDouble, 15, start - d, end + d);
      break;
    }
    default:
      break;
  }
}

void drawRingLabelBox(const PaintContext& context, ChartLabelAreaView area,
                      const core::Point& centre, int32_t inner, int32_t outer, double start,
                      double end) {
  if (!context.target || !context.chart) return;
  grphcs::IGraphics& target = *context.target;
  const core::KyBorderDescription border = resolvedBorder(context, area);
  // With no border to stroke, a transparent or monochrome label leaves nothing on the target,
  // background included.
  if ((area.getTransparent() || context.monochrome) && border.style == 0) return;
  const auto [background, borderColor] = boxColors(context, area);
  if (!area.getTransparent()) {
    com::ComPtr<grphcs::GraphicsPath> path;
    if (SUCCEEDED(target.createPath(path.put())) && path) {
      // The outer arc runs from end to start and the inner one back, so the outline does not cross
      // itself and closeFigure completes it.
      addRingArc(*path, centre, outer, end, start - end);
      addRingArc(*path, centre, inner, start, end - start);
      path->closeFigure();
      const grphcs::BrushSpec brush(background);
      target.fillPath(&brush, path.get(), nullptr);
    }
  }
  drawRingLabelBorder(target, border, background, borderColor, centre, inner, outer, start, end);
}

// Draws the marker at its own radius and angle, then the text along an arc. a0 and a1 are handed
// on to drawTextOnArc by reference; without a target or chart they keep the caller's values.
void drawArcLabelContent(const PaintContext& context, ChartLabelAreaView area,
                         const core::KyLogFont& font, const tql::WString& text,
                         const core::Point& centre, double markerRadius, double markerAngle,
                         int32_t textRadius, double textStart, double& a0, double& a1) {
  if (!context.target || !context.chart) return;
  const uint32_t textArgb = textColor(context, area);
  // A font height may be negative, so its magnitude is used. std::abs of INT32_MIN would overflow,
  // which is why that value is mapped to INT32_MAX first.
  const int32_t fontHeight = font.lfHeight == INT32_MIN ? INT32_MAX : std::abs(font.lfHeight);
  const core::Point marker(roundPixel(centre.x + markerRadius * std::cos(markerAngle)),
                           roundPixel(centre.y - markerRadius * std::sin(markerAngle)));
  // The marker size is a quarter of the font height, so a height of -16 gives 4. The angle is
  // negated because markerAngle is measured with y pointing up, while drawLabelText passes angles
  // that turn clockwise on screen.
  drawLabelMarker(context, area, textArgb, marker, fontHeight / 4, -markerAngle);
  ServiceDrawing::drawTextOnArc(*context.target, font, textArgb, centre.x, centre.y, textRadius, a0,
                                a1, text, textStart, false);
}

namespace {

/// The text split at line feeds; the parts are drawn as they are, never read as markup.
std::vector<tql::WString> linesOf(const tql::WString& text) {
  // There is always one part more than there are line feeds: an empty text gives one empty line,
  // and a trailing feed gives an empty last line.
  std::vector<tql::WString> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(u'\n', from);
    if (at == tql::WString::npos) {
      lines.push_back(text.substr(from));
      return lines;
    }
    lines.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

}  // namespace

// Size of the upright rectangle that encloses a turned one. The absolute sine and cosine make it
// hold in every quadrant: 100 by 20 becomes 20 by 100 at a quarter turn, and about 84.85 both ways
// at an eighth.
void turnedExtent(const core::Size& size, double angle, float& width, float& height) {
  const float a = static_cast<float>(angle);
  const float c = std::fabs(std::cos(a));
  const float s = std::fabs(std::sin(a));
  const float w = static_cast<float>(size.width);
  const float h = static_cast<float>(size.height);
  width = w * c + h * s;
  height = w * s + h * c;
}

core::Size turnedSize(const core::Size& size, double angle) {
  float w = 0.0f;
  float h = 0.0f;
  turnedExtent(size, angle, w, h);
  return core::Size(roundPixel(w), roundPixel(h));
}

// Turns a bare text size into a full label size, and sets where marker and text go, measured from
// the box corner. The steps build on each other: padding first, then the marker column, then the
// border, which shifts both offsets together.
void inflateLabelBox(const PaintContext& context, ChartLabelAreaView area, int32_t markerSize,
                     core::Size& size, core::Point& markerOffset, core::Point& textOffset) {
  // Two pixels at scale factor 1, added on every side, so a text of 100 by 20 becomes 104 by 24.
  // Without an area this padding is all that is added.
  const int32_t m = roundPixel(2.0 * context.chart->scaleFactor());
  size.width = addPixels(size.width, 2 * int64_t{m});
  size.height = addPixels(size.height, 2 * int64_t{m});
  markerOffset = textOffset = core::Point(m, m);
  if (!area) return;
  const int32_t marker = resolvedMarker(area);
  // A marker still automatic after resolving is treated as none and takes no room.
  if (marker != kMarkerNone && marker != kMarkerAuto) {
    // The marker gets a column to the left of the text. With size 8 and the 104 by 24 above, the
    // width becomes 112, the text starts at x 10 and the marker is centred on (6,12).
    size.width = addPixels(size.width, markerSize);
    textOffset.x = addPixels(textOffset.x, markerSize);
    markerOffset.x = addPixels(markerOffset.x, halfOf(markerSize));
    // Set, not added to, since the height already includes the padding. It has to happen before
    // the border grows the height, because grow moves this offset itself.
    markerOffset.y = halfOf(size.height);
  }
  const core::KyBorderDescription border = resolvedBorder(context, area);
  const int64_t w = border.width;
  auto grow = [&](int64_t dw, int64_t dh, int64_t offset) {
    size.width = addPixels(size.width, dw);
    size.height = addPixels(size.height, dh);
    for (core::Point* p : {&markerOffset, &textOffset})
      *p = core::Point(addPixels(p->x, offset), addPixels(p->y, offset));
  };
  // Room by style, in border widths. Styles 1 to 3 take one on each side, 4 and 7 one in height, 5
  // three in height for two lines and their gap, and 200 three on each side. With width 1, style
  // 200 turns 104 by 24 into 110 by 30 and moves the offsets by 3.
  switch (border.style) {
    case 1:
    case 2:
    case 3:
      grow(2 * w, 2 * w, w);
      break;
    case 4:
      grow(0, w, 0);
      break;
    case 5:
      grow(0, 3 * w, 0);
      break;
    case 7:
      grow(0, w, w);
      break;
    case 200:
      grow(6 * w, 6 * w, 3 * w);
      break;
    default:
      break;
  }
}

// Breadth-first search over a grid of top-left corners. Positions fewer steps away from start are
// tried first, so the label stays close to where it was wanted.
core::Point findFreeLabelPosition(const core::Rect& bounds, const core::Size& size,
                                  const core::Point& start, bool diagonal,
                                  const LabelCollision& collides) {
  const int32_t width = rectWidth(bounds);
  const int32_t height = rectHeight(bounds);
  // One step is a fiftieth of the bounds but at least one pixel: a width of 400 gives 8, a height
  // of 30 gives 1. A step of zero would never leave the start.
  const int32_t dx = width >= 50 ? width / 50 : 1;
  const int32_t dy = height >= 50 ? height / 50 : 1;
  std::deque<core::Point> queue{start};
  // Keeps a position reached by several routes from being queued again, which together with the
  // edge tests below makes the search end.
  std::set<std::pair<int32_t, int32_t>> visited;
  while (!queue.empty()) {
    const core::Point p = queue.front();
    queue.pop_front();
    const core::Rect r(p.x, p.y, addPixels(p.x, size.width), addPixels(p.y, size.height));
    bool inside = true;
    // A move is offered only while the two edges it names are within bounds. Between them the four
    // tests cover every edge, so inside stays true just when the whole box fits. A start beyond
    // the right edge still has its down and left moves, or their diagonal forms, to come back by.
    const struct {
      bool holds;
      int32_t straightX, straightY, diagonalX, diagonalY;
    } moves[4] = {
        {r.top >= bounds.top && r.right <= bounds.right, 0, -dy, dx, -dy},
        {r.bottom <= bounds.bottom && r.left >= bounds.left, 0, dy, -dx, dy},
        {r.right <= bounds.right && r.bottom <= bounds.bottom, dx, 0, dx, dy},
        {r.left >= bounds.left && r.top >= bounds.top, -dx, 0, -dx, -dy},
    };
    for (const auto& move : moves) {
      if (!move.holds) {
        inside = false;
        continue;
      }
      const core::Point next(addPixels(p.x, diagonal ? move.diagonalX : move.straightX),
                             addPixels(p.y, diagonal ? move.diagonalY : move.straightY));
      if (visited.insert({next.x, next.y}).second) queue.push_back(next);
    }
    // Neighbours are queued before this test, so a blocked position still leads on to others. With
    // an empty collides the first position inside the bounds is taken.
    if (inside && !(collides && collides(r))) return p;
  }
  // Nothing was free: start comes back even if it collides or lies outside, and placeLabelBox then
  // clamps it.
  return start;
}

// Works on the centre of the label, kept in x and y, until the box is built at the end. Most
// branches may leave it outside the bounds and rely on the clamp.
core::Rect placeLabelBox(ChartLabelAreaView area, const core::Rect& bounds, const core::Size& size,
                         int32_t mode, const core::Point& anchor, double angle,
                         CornerLabelFlow* flow, const LabelCollision& collides) {
  const core::Size turned = turnedSize(size, angle);
  core::Rect result;
  int32_t x = anchor.x;
  int32_t y = anchor.y;
  int32_t location = area.getLocation();
  area.resolveLocation(location);
  switch (location) {
    case kEdge:
      // Lifts the centre by half the height, which puts the lower edge of an unturned label on the
      // anchor.
      if (mode == 0) y = addPixels(y, -int64_t{halfOf(size.height)});
      if (mode == 2) y = bounds.top;
      break;
    case kCenter:
    case kEdgeInside:
      if (mode == 2) {
        x = midpoint(bounds.left, bounds.right);
        y = midpoint(bounds.top, bounds.bottom);
      }
      break;
    case kEdgeAuto:
      // Lifts the label only if its new centre stays below the top of the bounds. With top 10 and
      // height 20, an anchor at 30 moves to 20 while one at 15 is not lifted.
      if (mode == 0 && int64_t{y} - halfOf(size.height) > bounds.top)
        y = addPixels(y, -int64_t{halfOf(size.height)});
      if (mode == 2) y = bounds.top;
      break;
    case kAuto:
    case kEmptySpace: {
      // The search handles corners, so the centre is moved by half the turned extent here and
      // moved back by the same halves afterwards.
      const core::Point from(addPixels(x, -int64_t{halfOf(turned.width)}),
                             addPixels(y, -int64_t{halfOf(turned.height)}));
      const core::Point p = findFreeLabelPosition(bounds, turned, from, mode == 0, collides);
      x = addPixels(p.x, halfOf(turned.width));
      y = addPixels(p.y, halfOf(turned.height));
      break;
    }
    case kLeftTop:
    case kLeftBottom:
    case kRightTop:
    case kRightBottom:
      if (mode == 0) {
        if (flow) result = flow->place(location, location == kRightBottom ? size : turned);
        // Without a flow, or with an empty placement, a default point stands in and the clamp
        // brings it into the bounds.
        const core::Point centre = result.isEmpty() ? core::Point() : result.center();
        x = centre.x;
        y = centre.y;
      } else {
        // The centre is put right on the corner; the clamp then pulls it in by half the turned
        // extent. With right at 200 and a turned width of 40, x ends at 180.
        x = location == kLeftTop || location == kLeftBottom ? bounds.left : bounds.right;
        y = location == kLeftTop || location == kRightTop ? bounds.top : bounds.bottom;
      }
      break;
    case kLeftAndTopSpecified: {
      const double left = area.getLeft().toDouble();
      const double top = area.getTop().toDouble();
      // The fraction places the centre, not the edge: 0.25 between 100 and 300 gives 150.
      // Subtracting in double keeps very wide bounds from overflowing.
      x = truncatePixel(bounds.left + (static_cast<double>(bounds.right) - bounds.left) * left);
      y = truncatePixel(bounds.top + (static_cast<double>(bounds.bottom) - bounds.top) * top);
      break;
    }
    default:
      break;
  }
  // A placement made by the corner flow is returned as it is, without the clamp.
  if (!result.isEmpty()) return result;
  const int32_t hw = halfOf(turned.width);
  const int32_t hh = halfOf(turned.height);
  // Right and bottom are corrected before left and top, so a label larger than the bounds keeps
  // its left and top edges visible. With bounds 0 to 30 and a half width of 20, x first becomes 10
  // and then 20. The sums are formed in 64 bits so the comparisons cannot overflow.
  if (int64_t{x} + hw > bounds.right) x = addPixels(bounds.right, -int64_t{hw});
  if (int64_t{y} + hh > bounds.bottom) y = addPixels(bounds.bottom, -int64_t{hh});
  if (int64_t{x} - hw < bounds.left) x = addPixels(bounds.left, hw);
  if (int64_t{y} - hh < bounds.top) y = addPixels(bounds.top, hh);
  // The box is rebuilt from the unturned size, because drawing turns it about this same centre.
  const int32_t sw = halfOf(size.width);
  const int32_t sh = halfOf(size.height);
  return core::Rect(addPixels(x, -int64_t{sw}), addPixels(y, -int64_t{sh}), addPixels(x, sw),
                    addPixels(y, sh));
}

core::Rect computeLabelRect(const PaintContext& context, ChartLabelAreaView area,
                            const core::Rect& bounds, const core::Size& size, int32_t mode,
                            const core::Point& anchor, double angle) {
  if (!area) return core::Rect();
  // A free place avoids what this paint recorded as drawn: the items, the scale texts and the
  // legend's items with their texts. A paint that records nothing avoids nothing.
  const PaintRecords* records = context.records;
  // Handed over for every location but called only by the search for kAuto and kEmptySpace. It
  // holds a plain pointer to the records, which is enough because it does not outlive this call.
  const LabelCollision collides = [records](const core::Rect& candidate) {
    if (!records) return false;
    for (const ChartHitRegion& region : records->hitRegions())
      if (regionMeetsBox(region, candidate)) return true;
    for (const TextQuadRecord& text : records->textRegions())
      if (quadMeetsRect(text.cornerX, text.cornerY, candidate)) return true;
    for (const LegendRegion& legend : records->legendRegions())
      if (quadMeetsRect(legend.x.data(), legend.y.data(), candidate)) return true;
    return false;
  };
  return placeLabelBox(area, bounds, size, mode, anchor, angle, context.cornerLabelFlow, collides);
}

// Draws the background and border, then the marker, then the text, so that each lies over what
// came before. The offsets must be those computed for this box, since they are added to its
// unturned corner.
void drawLabelText(const PaintContext& context, const tql::WString& text,
                   const core::KyLogFont& font, ChartLabelAreaView area, const core::Rect& box,
                   const core::Point& textOffset, const core::Point& markerOffset, double angle) {
  if (!area || !context.target || !context.chart) return;
  grphcs::IGraphics& target = *context.target;
  drawLabelBox(context, area, box, angle);
  const uint32_t textArgb = textColor(context, area);
  const grphcs::BrushSpec textBrush(textArgb);
  const BoxTurn turn(box, angle);
  const int32_t fontHeight = font.lfHeight == INT32_MIN ? INT32_MAX : std::abs(font.lfHeight);

  // The offset is applied first and the result turned, so the marker keeps its place relative to
  // the turned box.
  const core::Point marker = turn.map(
      core::Point(addPixels(box.left, markerOffset.x), addPixels(box.top, markerOffset.y)));
  drawLabelMarker(context, area, textArgb, marker, fontHeight / 4, angle);

  // Escapement counts tenths of a degree counter-clockwise, while angle is in radians and turns
  // clockwise, hence the negative factor: 0.5 radians gives -286. The change is made on a copy,
  // leaving the caller's font alone.
  core::KyLogFont turnedFont = font;
  // The target turns text by the escapement; the orientation turns each glyph alike.
  turnedFont.lfEscapement = turnedFont.lfOrientation =
      truncatePixel(angle * -180.0 / 3.141592653589793 * 10.0);
  // The mode belongs to the target, which others draw on too, so it is saved here and put back
  // after the last line.
  const int32_t savedMode = target.getTextRenderingMode();
  // Multiples of 900 are quarter turns, upright text included, and keep the current mode.
  if (turnedFont.lfOrientation % 900 != 0) target.setTextRenderingMode(kTurnedTextMode);
  const grphcs::TextOptions options;
  int64_t lineTop = int64_t{box.top} + textOffset.y;  // wide: many lines of a tall font
  for (const tql::WString& line : linesOf(text)) {
    // Each line start is turned separately, so the lines follow one another across the turned text
    // direction. With box top 10, offset 3 and font height 16, the starts before turning are 13,
    // 29 and 45.
    const core::Point at =
        turn.map(core::Point(addPixels(box.left, textOffset.x), addPixels(lineTop, 0)));
    target.drawTextAt(line.c_str(), -1, at.x, at.y, turnedFont, &textBrush, options, 1);
    lineTop += fontHeight;
  }
  target.setTextRenderingMode(savedMode);
}

}  // namespace chart
