#include "render_model/Column3DPointView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ChartProperties.h"
#include "paint/ChartSource.h"
#include "painters/isometric/SettledFaceRows.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/DepthFaceStyle.h"
#include "render_model/FacePiece.h"
#include "render_model/PolygonRowSpans.h"
#include "render_model/SeriesView.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

constexpr int32_t kFaceShade = 25;
/// The order of a face that no layout has placed since its view stopped holding faces.
constexpr int32_t kUnplaced = std::numeric_limits<int32_t>::min();

}  // namespace

Column3DPointView::Column3DPointView(SeriesView* owner) : ColumnPointView(owner) {}

Column3DPointView::~Column3DPointView() = default;

void Column3DPointView::collectElements(const RenderTransform& context,
                                        std::vector<ShapeElement*>& elements, bool withChildren) {
  ColumnPointView::collectElements(context, elements, withChildren);
  forgetFrontCover();
  if (!owner()->isShown()) return;
  if (m_faceRuns.isPainting()) {
    m_faceRuns.appendRuns(*this, elements, [this](FaceRuns& runs) { buildFaceRuns(runs); });
    return;
  }
  for (const FacePair& pair : m_faces) {
    if (pair.sideFace) elements.push_back(pair.sideFace.get());
    if (pair.topFace) elements.push_back(pair.topFace.get());
  }
}

void Column3DPointView::layout(const RenderTransform& context) {
  forgetFrontCover();
  const ViewContext* views = PointViewBase::context();
  if (m_faceRuns.choose(!(views && views->animates()), owner()->pointCount()))
    // Faces that were held are let go; faces to be held are made by the layout.
    std::vector<FacePair>().swap(m_faces);
  ColumnPointView::layout(context);
}

void Column3DPointView::buildFaceRuns(FaceRuns& runs) const {
  // Each run takes its faces in the order held faces are collected in.
  runs.records().forEachRun([&](std::size_t from, std::size_t to, const FaceOrder& order) {
    if (order.side == kUnplaced) return;
    for (std::size_t i = from; i < to; ++i) {
      if (!hasColumn(i)) continue;
      runs.runAt(order.side).add(static_cast<int32_t>(i), false);
      runs.runAt(order.top).add(static_cast<int32_t>(i), true);
    }
  });
}

void Column3DPointView::placeFace(int32_t index, bool top, int32_t z, DepthFacePart& part) const {
  const ColumnShape* front = column(index);
  if (!front) return;
  RenderTransform laidOut;
  laidOut.lineWidthScale = lineWidthScale();
  const ParamGeometry& rect = front->geometry();
  part.place(top ? topFaceGeometry(laidOut, rect) : sideFaceGeometry(laidOut, rect),
             faceStyle(front->drawStyle(), top), front->itemRef(), front->isVisible(), z);
}

DrawStyle Column3DPointView::faceStyle(const DrawStyle& frontStyle, bool top) const {
  // A hidden point's faces were reset with its front, to the plain style.
  return frontStyle == defaultDrawStyle()
             ? frontStyle
             : litStyle(frontStyle, m_light, top ? -kFaceShade : kFaceShade);
}

void Column3DPointView::buildFrontCover(grphcs::IGraphics* target) const {
  m_coverBuilt = true;
  m_cover.clear();
  // Until a front counts, no face is below all of them.
  m_coverZ = std::numeric_limits<int32_t>::min();
  m_image = core::Rect();
  m_hiddenFrom.clear();
  m_behindFaces.clear();
  if (!m_faceRuns.isPainting()) return;
  const com::ComPtr<grphcs::GraphicsPixelReader> reader = SettledFaceRows::pixelReaderOf(target);
  if (!reader) return;
  m_image = imageOf(*reader);
  int32_t lowest = std::numeric_limits<int32_t>::max();
  const std::size_t n = m_faceRuns.records().size();
  for (std::size_t i = 0; i < n; ++i) {
    const ColumnShape* front = hasColumn(i) ? column(static_cast<int32_t>(i)) : nullptr;
    core::Point from, to;
    grphcs::PenSpec pen;
    if (!front || !front->isVisible() || !front->thinLine(from, to, pen)) continue;
    m_cover.add(from, to, pen);
    lowest = std::min(lowest, static_cast<int32_t>(front->zValue()));
  }
  if (lowest != std::numeric_limits<int32_t>::max()) m_coverZ = lowest;
  buildFaceCover();
}

namespace {

/// Faces of more rows (a column's, of more rows above its head) are not looked at: a bar's faces
/// span its depth and its width.
constexpr int32_t kMostFaceRows = 64;
/// After this many faces looked at, fewer than one in kFewestFound left out whole or in part
/// (bars of one length, whose ends stand in a wall; columns of one height, whose tops stand in a
/// row) stops the look: it would cost more than it saves.
constexpr int64_t kTrialFaces = 16384;
constexpr int64_t kFewestFound = 64;

/// Moves leftEnd right and rightFrom left past every sloped edge of the polygon that crosses
/// them (with a margin for Cairo's fixed point); false once they meet.
bool clearOfSlopes(std::span<const double> g, int32_t& leftEnd, int32_t& rightFrom) {
  constexpr double kMargin = 1.0 / 64.0;
  const std::size_t n = g.size() / 2;
  for (std::size_t i = 0; i < n && leftEnd < rightFrom; ++i) {
    const std::size_t j = (i + 1) % n;
    const double x1 = grphcs::saturatedFloat(g[2 * i]), y1 = grphcs::saturatedFloat(g[2 * i + 1]);
    const double x2 = grphcs::saturatedFloat(g[2 * j]), y2 = grphcs::saturatedFloat(g[2 * j + 1]);
    // Cairo keeps no level edge, and an upright one lies on one side of a boundary.
    if (y1 == y2 || x1 == x2) continue;
    const double low = std::min(x1, x2) - kMargin, high = std::max(x1, x2) + kMargin;
    if (low < leftEnd && high > leftEnd) leftEnd = static_cast<int32_t>(std::ceil(high));
    if (low < rightFrom && high > rightFrom) rightFrom = static_cast<int32_t>(std::floor(low));
  }
  return leftEnd < rightFrom;
}

/// Whether cover holds every pixel from column column on that the polygon, grown by reach, may
/// touch, row by row from the bottom up (where a face the fronts cover but for its foot fails).
bool coversFrom(const PolygonRowSpans& spans, double reach, int32_t column,
                const WholeLineCover& cover) {
  const int32_t grow = static_cast<int32_t>(std::ceil(reach));
  for (int32_t y = spans.endRow() + grow; y-- > spans.firstRow() - grow;) {
    int32_t from = 0, to = 0;
    if (!spans.touched(y, reach, from, to)) continue;
    from = std::max(from, column);
    if (from >= to) continue;
    int32_t coveredFrom = 0, coveredTo = 0;
    cover.rowRun(y, coveredFrom, coveredTo);
    if (from < coveredFrom || to > coveredTo) return false;
  }
  return true;
}

/// Whether every pixel the polygon may touch in rows [spans.firstRow(), head) is covered in
/// cover, by the runs of its rows or, outside them, by its upright lines.
bool coversAbove(const PolygonRowSpans& spans, int32_t head, const WholeLineCover& cover) {
  for (int32_t y = spans.firstRow(); y < head; ++y) {
    int32_t from = 0, to = 0;
    if (!spans.touched(y, 0.0, from, to)) continue;
    int32_t coveredFrom = 0, coveredTo = 0;
    cover.rowRun(y, coveredFrom, coveredTo);
    if (coveredFrom >= coveredTo) coveredFrom = coveredTo = from;
    const int32_t leftEnd = std::min(to, std::max(from, coveredFrom));
    const int32_t rightFrom = std::max(from, std::min(to, coveredTo));
    if ((from < leftEnd && !cover.covers(core::Rect(from, y, leftEnd, y + 1))) ||
        (rightFrom < to && !cover.covers(core::Rect(rightFrom, y, to, y + 1))))
      return false;
  }
  return true;
}

}  // namespace

void Column3DPointView::buildFaceCover() const {
  if (m_image.isEmpty()) return;
  // The runs in the order they are painted, each in its faces' order.
  std::vector<const DepthFaceRun*> runs;
  runs.reserve(m_faceRuns.runCount());
  for (std::size_t k = 0; k < m_faceRuns.runCount(); ++k) runs.push_back(&m_faceRuns.run(k));
  std::sort(runs.begin(), runs.end(),
            [](const DepthFaceRun* a, const DepthFaceRun* b) { return a->zValue() < b->zValue(); });
  // Of a column's faces only those left out are marked, a bit each: a million columns' faces
  // would take a number each otherwise.
  const std::size_t faceCount = 2 * m_faceRuns.records().size();
  if (m_bars)
    m_hiddenFrom.assign(faceCount, kShown);
  else
    m_behindFaces.assign(faceCount, false);
  // What the fronts and the faces already gone through (painted later) cover wholly. A face
  // below every front is painted before all of them; the others are painted whole.
  WholeLineCover later = m_cover;
  RenderTransform laidOut;
  laidOut.lineWidthScale = lineWidthScale();
  const std::pair<float, float> depth = scaledDepth(laidOut);
  PolygonRowSpans spans;
  // The fronts made for the moment share one shape: their styles are compared, not their places.
  bool styled = false;
  DrawStyle lastFront;
  DrawStyle styles[2];
  int64_t looked = 0, found = 0;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (looked >= kTrialFaces && found * kFewestFound < looked) break;
    const bool beforeFronts = (*run)->zValue() < static_cast<float>(m_coverZ);
    (*run)->eachFaceBackward([&](int32_t point, bool top) {
      const ColumnShape* front = column(point);
      const std::size_t at = 2 * static_cast<std::size_t>(point) + (top ? 1 : 0);
      if (!front || !front->isVisible() || at >= faceCount) return;
      if (!styled || !(front->drawStyle() == lastFront)) {
        styled = true;
        lastFront = front->drawStyle();
        styles[0] = faceStyle(lastFront, false);
        styles[1] = faceStyle(lastFront, true);
      }
      const DrawStyle& style = styles[top ? 1 : 0];
      const std::array<float, 8> corners = faceCorners(front->geometry(), top, depth);
      std::array<double, 8> g, fixed;
      std::copy(corners.begin(), corners.end(), g.begin());
      core::Rect reach;
      const bool reached = faceReach(g, style, reach);
      // As paintFace finds it; its pixels add nothing to what the fronts cover.
      if (beforeFronts && reached && m_cover.covers(reach)) {
        if (m_bars) m_hiddenFrom[at] = kBehindFronts;
        return;
      }
      if (!FacePiece::fixedCopy(g, fixed) || !spans.set(fixed)) return;
      if (!m_bars) {
        coverColumnFace(spans, reach, style, beforeFronts && reached, later, at, looked, found);
        return;
      }
      if (spans.endRow() - spans.firstRow() > kMostFaceRows) return;
      // A stroke reaches up to its miter tips (a limit of 10) beyond the corners.
      const double stroke = style.strokes() ? 5.0 * style.pen().width : 0.0;
      if (beforeFronts && reached && stroke <= kMostFaceRows) {
        ++looked;
        if (coversFrom(spans, stroke, std::numeric_limits<int32_t>::min(), later)) {
          // Every pixel it may touch is covered already: so are those it fills.
          m_hiddenFrom[at] = kBehindFaces;
          ++found;
          return;
        }
        // The columns right of what the fronts hide in all its rows, as paintPieces finds them.
        int32_t leftEnd = 0, rightFrom = 0;
        if (!style.strokes() && m_cover.openColumns(reach, leftEnd, rightFrom) &&
            clearOfSlopes(g, leftEnd, rightFrom) && rightFrom < reach.right &&
            coversFrom(spans, 0.0, rightFrom, later)) {
          m_hiddenFrom[at] = rightFrom;
          ++found;
        }
      }
      if (style.fills() && (style.brush().color >> 24) == 0xFFu)
        spans.forFilledRows(
            [&](int32_t y, int32_t from, int32_t to) { later.addRowPixels(y, from, to); });
    });
  }
}

void Column3DPointView::coverColumnFace(const PolygonRowSpans& spans, const core::Rect& reach,
                                        const DrawStyle& style, bool mayLeaveOut,
                                        WholeLineCover& later, std::size_t at, int64_t& looked,
                                        int64_t& found) const {
  // Below its head the fronts hide a column's face; above it, where the fronts of lower columns
  // leave it open, the faces of the columns painted after it may hide it.
  const int32_t head = std::min(m_cover.openRowsEnd(reach), spans.endRow());
  if (head - spans.firstRow() > kMostFaceRows) return;
  if (mayLeaveOut && !style.strokes()) {
    ++looked;
    if (coversAbove(spans, head, later)) {
      m_behindFaces[at] = true;
      ++found;
      return;
    }
  }
  // The faces before it look at their own heads, which lie a face's rows around this one.
  if (style.fills() && (style.brush().color >> 24) == 0xFFu)
    spans.forFilledRows(
        spans.firstRow(), head + kMostFaceRows,
        [&](int32_t y, int32_t from, int32_t to) { later.addRowPixels(y, from, to); });
}

bool Column3DPointView::leavesOut(const RenderTransform& context, int32_t index, bool top) const {
  if (!m_coverBuilt) buildFrontCover(context.target);
  m_nextHiddenFrom = kShown;
  const std::size_t at = 2 * static_cast<std::size_t>(index) + (top ? 1 : 0);
  if (index >= 0 && at < m_behindFaces.size() && m_behindFaces[at]) {
    ++m_facesLeftOut;
    ++m_facesBehindFaces;
    return true;
  }
  if (index < 0 || at >= m_hiddenFrom.size()) return false;
  const int32_t hiddenFrom = m_hiddenFrom[at];
  if (hiddenFrom == kBehindFronts || hiddenFrom == kBehindFaces) {
    ++m_facesLeftOut;
    if (hiddenFrom == kBehindFaces) ++m_facesBehindFaces;
    return true;
  }
  m_nextHiddenFrom = hiddenFrom;
  return false;
}

namespace {

/// The largest extent in [0, kMaxDimension] whose last pixel along x (or y) the reader reads.
int32_t readableExtent(grphcs::GraphicsPixelReader& reader, bool across) {
  std::vector<uint32_t> pixel;
  int32_t low = 0, high = grphcs::IGraphicsFactory::kMaxDimension;
  while (low < high) {
    const int32_t mid = low + (high - low + 1) / 2;
    const core::Rect box = across ? core::Rect(mid - 1, 0, mid, 1) : core::Rect(0, mid - 1, 1, mid);
    if (reader.readPixels(box, pixel))
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

}  // namespace

core::Rect Column3DPointView::imageOf(grphcs::GraphicsPixelReader& reader) {
  // Read once per paint: a face's pieces are drawn only where Cairo cuts neither them nor it.
  return core::Rect(0, 0, readableExtent(reader, true), readableExtent(reader, false));
}

bool Column3DPointView::faceReach(std::span<const double> g, const DrawStyle& style,
                                  core::Rect& reach) {
  if (g.size() < 2) return false;
  // The corners as the path holds them; Cairo's fixed point rounds a coordinate to the nearest
  // step, never across a whole pixel, so the fill touches only pixels its corners' box meets.
  double left = grphcs::saturatedFloat(g[0]), right = left;
  double top = grphcs::saturatedFloat(g[1]), bottom = top;
  for (std::size_t i = 2; i + 1 < g.size(); i += 2) {
    const double x = grphcs::saturatedFloat(g[i]), y = grphcs::saturatedFloat(g[i + 1]);
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  // A stroke reaches up to its miter tips (a limit of 10) beyond them.
  const double stroke = style.strokes() ? 5.0 * style.pen().width : 0.0;
  left = std::floor(left - stroke);
  top = std::floor(top - stroke);
  right = std::ceil(right + stroke);
  bottom = std::ceil(bottom + stroke);
  constexpr double kLimit = 1.0e7;
  if (!(left > -kLimit && top > -kLimit && right < kLimit && bottom < kLimit)) return false;
  reach = core::Rect(static_cast<int32_t>(left), static_cast<int32_t>(top),
                     static_cast<int32_t>(right), static_cast<int32_t>(bottom));
  return true;
}

namespace {

void addBox(grphcs::GraphicsPath& path, const core::Rect& box) {
  path.startFigure();
  path.addLinePoints(box.topLeft(), box.topRight());
  path.addLinePoints(box.topRight(), box.bottomRight());
  path.addLinePoints(box.bottomRight(), box.bottomLeft());
  path.closeFigure();
}

}  // namespace

bool Column3DPointView::faceClip(const DepthFacePart& part, const core::Rect& reach,
                                 FaceClip& clip) const {
  // Below its head the upright fronts hide it: a clip of whole rows, wider than the face, cuts
  // its edges at whole rows only, where Cairo's rows inside stay as they are.
  const int32_t head = m_cover.openRowsEnd(reach);
  clip.count = 0;
  if (head < reach.bottom) {
    clip.boxes[clip.count++] = core::Rect(reach.left - 1, reach.top, reach.right + 1, head);
  } else {
    // Level fronts hide its middle: a clip of whole columns, taller than the face, whose sides
    // cross none of its sloped edges (a stroke's outline has edges of its own).
    int32_t leftEnd = 0, rightFrom = 0;
    if (part.drawStyle().strokes() || !m_cover.openColumns(reach, leftEnd, rightFrom) ||
        !clearOfSlopes(part.geometry(), leftEnd, rightFrom))
      return false;
    if (leftEnd > reach.left)
      clip.boxes[clip.count++] =
          core::Rect(reach.left - 1, reach.top - 1, leftEnd, reach.bottom + 1);
    if (rightFrom < reach.right)
      clip.boxes[clip.count++] =
          core::Rect(rightFrom, reach.top - 1, reach.right + 1, reach.bottom + 1);
  }
  return clip.count != 0;
}

bool Column3DPointView::paintPieces(const RenderTransform& context, const DepthFacePart& part,
                                    const core::Rect& reach, int32_t hiddenFrom) const {
  // What the fronts hide is left out as a clip would leave it, the rest drawn as pieces of the
  // face with no clip to set: above the head below which upright fronts hide it, or left and
  // right of the middle that level fronts hide in every row.
  const PathGeometry& g = part.geometry();
  if (part.drawStyle().strokes() || !m_image.contains(reach)) return false;
  PathGeometry pieces[2];
  bool sides[2] = {false, false};
  const int32_t head = m_cover.openRowsEnd(reach);
  if (head < reach.bottom) {
    if (!FacePiece::makeAbove(g, head, pieces[0])) return false;
    sides[0] = true;
  } else {
    int32_t leftEnd = 0, rightFrom = 0;
    if (!m_cover.openColumns(reach, leftEnd, rightFrom) || !clearOfSlopes(g, leftEnd, rightFrom))
      return false;
    sides[0] = leftEnd > reach.left;
    sides[1] = rightFrom < reach.right;
    if (!sides[0] && !sides[1]) return false;
    // What is painted after the face hides its pixels from hiddenFrom on.
    if (rightFrom >= hiddenFrom) sides[1] = false;
    if ((sides[0] && !FacePiece::make(g, leftEnd, true, pieces[0])) ||
        (sides[1] && !FacePiece::make(g, rightFrom, false, pieces[1])))
      return false;
  }
  endFaces();
  for (int32_t k = 0; k < 2; ++k) {
    if (!sides[k]) continue;
    m_piece.place(std::move(pieces[k]), part.drawStyle(), part.itemRef(), part.isVisible(),
                  static_cast<int32_t>(part.zValue()));
    m_piece.paint(context);
  }
  return true;
}

bool Column3DPointView::FaceClip::operator==(const FaceClip& other) const {
  if (count != other.count) return false;
  for (std::size_t k = 0; k < count; ++k)
    if (!(boxes[k] == other.boxes[k])) return false;
  return true;
}

bool Column3DPointView::FaceClip::holds(const core::Rect& reach) const {
  for (std::size_t k = 0; k < count; ++k) {
    const core::Rect& box = boxes[k];
    if (box.left <= reach.left && box.top <= reach.top && reach.right <= box.right &&
        reach.bottom <= box.bottom)
      return true;
  }
  return false;
}

bool Column3DPointView::holdClip(grphcs::IGraphics* target, const FaceClip& clip) const {
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(target->createPath(path.put())) || !path) return false;
  for (std::size_t k = 0; k < clip.count; ++k) addBox(*path, clip.boxes[k]);
  if (FAILED(target->saveState())) return false;
  target->setClipPath(path.get(), grphcs::kClipIntersect);
  m_heldClip = clip;
  m_clipTarget = target;
  return true;
}

void Column3DPointView::endFaces() const {
  if (!m_clipTarget) return;
  m_clipTarget->restoreState();
  m_clipTarget = nullptr;
}

void Column3DPointView::paintFace(const RenderTransform& context, DepthFacePart& part) const {
  if (!m_coverBuilt) buildFrontCover(context.target);
  const int32_t hiddenFrom = m_nextHiddenFrom;
  m_nextHiddenFrom = kShown;
  core::Rect reach;
  // A face of the fronts' z or above is painted after some of them.
  if (!context.target || !(part.zValue() < static_cast<float>(m_coverZ)) ||
      !faceReach(part.geometry(), part.drawStyle(), reach)) {
    endFaces();
    paintWhole(context, part);
    return;
  }
  // A face the fronts hide wholly would leave no trace in the picture.
  if (m_cover.covers(reach)) {
    ++m_facesLeftOut;
    return;
  }
  if (paintPieces(context, part, reach, hiddenFrom)) {
    ++m_facesCut;
    return;
  }
  // A clip held for the faces before stays while the faces drawn fit it: a cut face of the
  // same clip, or a face drawn whole whose pixels all lie in one of its boxes.
  const bool held = m_clipTarget == context.target;
  FaceClip clip;
  if (!faceClip(part, reach, clip)) {
    if (!(held && !part.drawStyle().strokes() && m_heldClip.holds(reach))) endFaces();
    paintWhole(context, part);
    return;
  }
  if (!(held && m_heldClip == clip)) {
    endFaces();
    if (!holdClip(context.target, clip)) {
      paintWhole(context, part);
      return;
    }
  }
  ++m_facesCut;
  paintWhole(context, part);
}

void Column3DPointView::paintWhole(const RenderTransform& context, DepthFacePart& part) const {
  // On a pixel target, corners rounded as Cairo rounds them draw every pixel the same and let
  // faces a whole number of pixels apart share the coverage Cairo worked out for one of them.
  PathGeometry fixed;
  if (m_image.isEmpty() || !FacePiece::fixedCopy(part.geometry(), fixed)) {
    part.paint(context);
    return;
  }
  m_piece.place(std::move(fixed), part.drawStyle(), part.itemRef(), part.isVisible(),
                static_cast<int32_t>(part.zValue()));
  m_piece.paint(context);
}

void Column3DPointView::invalidate() {
  ColumnPointView::invalidate();
  forgetFrontCover();
  m_depthVector = {m_depth, -m_depth};
  if (const ChartSource* chart = owner()->chart()) m_light = chart->properties().Light;
}

void Column3DPointView::remapPoints(const std::vector<int32_t>& order) {
  ColumnPointView::remapPoints(order);
  forgetFrontCover();
  remapEntries(m_faces, order);
  RunLengthTable<FaceOrder>& orders = m_faceRuns.records();
  if (!orders.empty()) {
    // A new point has no faces until it is laid out.
    RunLengthTable<FaceOrder> remapped;
    remapped.resize(order.size(), FaceOrder{kUnplaced, kUnplaced});
    for (std::size_t k = 0; k < order.size(); ++k)
      if (order[k] >= 0 && static_cast<std::size_t>(order[k]) < orders.size())
        remapped.set(k, orders[static_cast<std::size_t>(order[k])]);
    orders.swap(remapped);
  }
  m_faceRuns.invalidate();
}

void Column3DPointView::resizePoints(int32_t n) {
  ColumnPointView::resizePoints(n);
  forgetFrontCover();
  if (m_faceRuns.isPainting())
    m_faceRuns.records().resize(static_cast<std::size_t>(n), FaceOrder{kUnplaced, kUnplaced});
  else
    m_faces.resize(static_cast<std::size_t>(n));
  m_faceRuns.invalidate();
}

DrawStyle Column3DPointView::sideFaceStyle(int32_t index) const {
  return litStyle(pointStyle(index), m_light, kFaceShade);
}

DrawStyle Column3DPointView::topFaceStyle(int32_t index) const {
  return litStyle(pointStyle(index), m_light, -kFaceShade);
}

void Column3DPointView::refreshPoint(int32_t index) {
  ColumnPointView::refreshPoint(index);
  forgetFrontCover();
  // Faces drawn from the fronts take the front's new style when painted.
  if (!isLaidOut() || m_faceRuns.isPainting()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= m_faces.size()) {
    invalidateLayout();
    return;
  }
  // The faces of a front out of the range stay plain, as the front does.
  const ColumnShape* front = column(index);
  if (front && !front->isVisible()) return;
  const FacePair& pair = m_faces[static_cast<std::size_t>(index)];
  if (pair.sideFace) pair.sideFace->animateDrawStyleTo(sideFaceStyle(index));
  if (pair.topFace) pair.topFace->animateDrawStyleTo(topFaceStyle(index));
}

const FacePair& Column3DPointView::faces(int32_t index) const {
  static const FacePair kNone;
  if (index < 0 || static_cast<std::size_t>(index) >= m_faces.size()) return kNone;
  return m_faces[static_cast<std::size_t>(index)];
}

FacePair& Column3DPointView::ensureFaces(int32_t index) {
  FacePair& pair = m_faces[static_cast<std::size_t>(index)];
  if (!pair.sideFace) pair.sideFace = std::make_shared<PolygonShape>();
  if (!pair.topFace) pair.topFace = std::make_shared<PolygonShape>();
  return pair;
}

ColumnShape& Column3DPointView::columnElement(int32_t index, bool& created) {
  ColumnShape& front = ColumnPointView::columnElement(index, created);
  if (m_faceRuns.isPainting()) return front;
  FacePair& pair = ensureFaces(index);
  const ChartItemRef item{ChartItemRef::Value, owner()->key(), index};
  configureDepthFace(*pair.sideFace, context(), item, sideFaceStyle(index));
  configureDepthFace(*pair.topFace, context(), item, topFaceStyle(index));
  return front;
}

void Column3DPointView::hidePoint(int32_t index) {
  ColumnPointView::hidePoint(index);
  if (m_faceRuns.isPainting()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= m_faces.size()) return;
  const FacePair& pair = m_faces[static_cast<std::size_t>(index)];
  if (pair.sideFace) resetShape(*pair.sideFace);
  if (pair.topFace) resetShape(*pair.topFace);
}

std::pair<float, float> Column3DPointView::scaledDepth(const RenderTransform& context) const {
  const float s = static_cast<float>(context.lineWidthScale);
  return {m_depthVector.first * s, m_depthVector.second * s};
}

std::array<float, 8> Column3DPointView::faceCorners(const ParamGeometry& r, bool top,
                                                    std::pair<float, float> depth) {
  const auto [ddx, ddy] = depth;
  if (top) {
    const float ye = ddy > 0.0f ? std::max(r[1], r[3]) : std::min(r[1], r[3]);
    return {r[0], ye, r[0] + ddx, ye + ddy, r[2] + ddx, ye + ddy, r[2], ye};
  }
  const float xe = ddx > 0.0f ? std::max(r[0], r[2]) : std::min(r[0], r[2]);
  return {xe, r[1], xe + ddx, r[1] + ddy, xe + ddx, r[3] + ddy, xe, r[3]};
}

PathGeometry Column3DPointView::sideFaceGeometry(const RenderTransform& context,
                                                 const ParamGeometry& r) const {
  const std::array<float, 8> c = faceCorners(r, false, scaledDepth(context));
  return PathGeometry(c.begin(), c.end());
}

PathGeometry Column3DPointView::topFaceGeometry(const RenderTransform& context,
                                                const ParamGeometry& r) const {
  const std::array<float, 8> c = faceCorners(r, true, scaledDepth(context));
  return PathGeometry(c.begin(), c.end());
}

int32_t Column3DPointView::faceZOrder(const RenderTransform& context, const PathGeometry& g,
                                      bool horizontal) const {
  if (g.size() < 6) return 0;
  const core::Rect& a = context.area;
  double extent = 0.0, distance = 0.0;
  if (!horizontal) {
    const double m = (g[0] + g[4]) / 2.0;
    extent = static_cast<double>(a.right) - a.left;
    distance = m_depthVector.first < 0.0f ? m - a.left : a.right - m;
  } else {
    const double m = (g[1] + g[5]) / 2.0;
    extent = static_cast<double>(a.bottom) - a.top;
    distance = m_depthVector.second < 0.0f ? m - a.top : a.bottom - m;
  }
  // An area without extent has no place across it to order by.
  if (!(extent > 0.0)) return 0;
  const double order = 1000.0 - std::trunc(distance * 1000.0 / extent);
  if (!std::isfinite(order)) return 0;
  return static_cast<int32_t>(std::clamp(order, -1.0e6, 1.0e6));
}

void Column3DPointView::layoutColumn(const RenderTransform& context, int32_t index, float across1,
                                     float across2, float start, float end, bool endCut,
                                     bool startCut, bool bars) {
  ParamGeometry collapsed{}, target{};
  // Faces made for a front that is there already (the view has just begun to hold faces) start
  // where that front stands.
  const ColumnShape* before = m_faceRuns.isPainting() ? nullptr : column(index);
  const bool facesMissing = before && !faces(index).sideFace;
  const ParamGeometry standing = before ? before->geometry() : ParamGeometry{};
  const bool created =
      placeFront(index, across1, across2, start, end, endCut, startCut, bars, collapsed, target);
  m_bars = bars;
  const PathGeometry side = sideFaceGeometry(context, target);
  const PathGeometry top = topFaceGeometry(context, target);
  const int32_t sideZ = kFaceZ + faceZOrder(context, side, bars);
  const int32_t topZ = kFaceZ + faceZOrder(context, top, bars);
  if (m_faceRuns.isPainting()) {
    m_faceRuns.records().set(static_cast<std::size_t>(index), FaceOrder{sideZ, topZ});
    return;
  }
  FacePair& pair = ensureFaces(index);
  if (created || facesMissing) {
    const ParamGeometry& from = created ? collapsed : standing;
    pair.sideFace->setGeometry(sideFaceGeometry(context, from));
    pair.topFace->setGeometry(topFaceGeometry(context, from));
  }
  pair.sideFace->animateGeometryTo(side);
  pair.sideFace->setZValue(sideZ);
  pair.topFace->animateGeometryTo(top);
  pair.topFace->setZValue(topZ);
}

}  // namespace chart
