/*
 * Paints the distance scale, the leaf labels and the links of a dendrogram into a plot rectangle.
 * The layout model supplies margins, scale, leaves and accepted links; the source supplies
 * settings, fonts, pens and texts. Both passes build the same geometry from the same inputs, which
 * lets links meet the leaves and lets one piece of link code serve every orientation. The scale
 * and leaves are painted first, so the links lie on top. When a regions object is passed, leaf
 * cells and link pieces are also recorded in it by id.
 */
#include "dendrogram/DendrogramPainter.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "chartobject/DendrogramText.h"
#include "dendrogram/DendrogramDrawnRegions.h"
#include "dendrogram/DendrogramLayoutModel.h"
#include "dendrogram/DendrogramSource.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/PixelRounding.h"
#include "paint/TextFitting.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

/// Where the tree lies on the plot: the leaf axis, the distance axis growing from the leaf
/// baseline toward the root, and the tree area (the plot shrunk by the margins).
struct TreeGeometry {
  TreeGeometry(DendrogramOrientation orientation, const core::Rect& plot,
               const DendrogramMargins& margins)
      : orientation(orientation), horizontalLeaves(hasHorizontalLeafAxis(orientation)) {
    // Saturated: a plot inset by a huge border lies at the edge of the int range.
    tree = {addPixels(plot.left, margins.left), addPixels(plot.top, margins.top),
            addPixels(plot.right, -int64_t{margins.right}),
            addPixels(plot.bottom, -int64_t{margins.bottom})};
    // The baseline is the edge of the tree area opposite the root, and direction is the sign by
    // which screen coordinates change on the way to the root.
    switch (orientation) {
      case DendrogramOrientation::Bottom:
        baseline = tree.top;
        direction = 1;
        break;
      case DendrogramOrientation::Right:
        baseline = tree.left;
        direction = 1;
        break;
      case DendrogramOrientation::Left:
        baseline = tree.right;
        direction = -1;
        break;
      // Top and unknown values: the leaves sit at the lower edge and levels grow upward, against
      // the screen's y axis.
      default:
        baseline = tree.bottom;
        direction = -1;
        break;
    }
    leafStart = horizontalLeaves ? tree.left : tree.top;
    leafEnd = horizontalLeaves ? tree.right : tree.bottom;
  }

  /// The screen point at a place along the leaf axis and a level (pixels from the baseline).
  core::Point at(int32_t along, int32_t level) const {
    // With Left and a tree area ending at x = 400, level 50 lies at x = 350.
    const int32_t distance = addPixels(baseline, int64_t{level} * direction);
    return horizontalLeaves ? core::Point{along, distance} : core::Point{distance, along};
  }

  DendrogramOrientation orientation;
  bool horizontalLeaves;
  core::Rect tree{};
  int32_t baseline = 0;
  int32_t direction = 1;
  int32_t leafStart = 0;
  int32_t leafEnd = 0;
};

// Each flag tells whether the source delivered that font; text is drawn only with a font whose
// flag is set.
struct Fonts {
  core::KyLogFont horizontal;
  core::KyLogFont vertical;
  bool hasHorizontal = false;
  bool hasVertical = false;
};

Fonts plotAreaFonts(const DendrogramSource& source, grphcs::IGraphics& graphics) {
  Fonts fonts;
  fonts.hasHorizontal = source.plotAreaFont(graphics, false, fonts.horizontal);
  fonts.hasVertical = source.plotAreaFont(graphics, true, fonts.vertical);
  return fonts;
}

// Text and box are kept together because the boxes are compared with each other before the first
// label is drawn.
struct ScaleLabel {
  tql::WString text;
  core::Rect box{};
};

// A value that is not finite gets an empty text but still takes its place in the list, so a
// label's index stays equal to its step number.
tql::WString scaleLabelText(const DendrogramSource& source, double value) {
  if (!std::isfinite(value)) return {};
  return source.formatScaleNumber(core::Numeric(value).round(2));
}

}  // namespace

void DendrogramPainter::draw(grphcs::IGraphics& graphics, bool monochrome, const core::Rect& plot,
                             DendrogramDrawnRegions* regions) const {
  drawScaleAndLeaves(graphics, monochrome, plot, regions);
  drawLinks(graphics, monochrome, plot, regions);
}

void DendrogramPainter::drawScaleAndLeaves(grphcs::IGraphics& graphics, bool monochrome,
                                           const core::Rect& plot,
                                           DendrogramDrawnRegions* regions) const {
  const DendrogramMargins& m = m_layout.margins();
  const TreeGeometry geometry(m_source.orientation(), plot, m);
  const DendrogramDistanceScale& scale = m_layout.distanceScale();
  const int32_t fontHeight = m_layout.labelFontHeight();
  // Half the scale line's width, used to keep the labels on the left clear of that line.
  const int32_t h = m_source.scaleLineWidth() / 2;
  const Fonts fonts = plotAreaFonts(m_source, graphics);
  const uint32_t textColor = m_source.textColor(monochrome);

  grphcs::PenSpec scalePen;
  if (m_source.scalePen(monochrome, scalePen)) {
    const core::Rect& t = geometry.tree;
    if (geometry.horizontalLeaves) {
      graphics.drawLine(&scalePen, {t.left, geometry.baseline}, {t.right, geometry.baseline});
      graphics.drawLine(&scalePen, {t.left, t.top}, {t.left, t.bottom});
    } else {
      graphics.drawLine(&scalePen, {geometry.baseline, t.top}, {geometry.baseline, t.bottom});
      // With Left the baseline stands at the right edge, so this line ends one pixel beyond it.
      const int32_t end =
          geometry.orientation == DendrogramOrientation::Left ? addPixels(t.right, 1) : t.right;
      graphics.drawLine(&scalePen, {t.left, t.bottom}, {end, t.bottom});
    }
  }

  // Scale labels, bottom first; label 0 is always drawn and the first run of labels that reach
  // past its inner edge decides how many are skipped between two drawn ones.
  std::vector<ScaleLabel> labels;
  // Both ends of the scale get a label, so 4 intervals give 5 labels. A negative count must not
  // get to reserve, where the conversion to an unsigned size would make it huge.
  if (fonts.hasHorizontal && scale.intervalCount >= 0) {
    labels.reserve(static_cast<std::size_t>(scale.intervalCount) + 1);
    for (int32_t i = 0; i <= scale.intervalCount; ++i) {
      ScaleLabel label;
      // Each value is computed from its whole tick number instead of by adding up steps, so
      // rounding errors don't pile up: bottomTick 2, step 0.5 and i = 3 give 2.5.
      label.text = scaleLabelText(m_source, (int64_t{scale.bottomTick} + i) * scale.step);
      const int32_t position =
          roundPixel(geometry.baseline + i * scale.pixelsPerStep * geometry.direction);
      if (geometry.horizontalLeaves) {
        // Subtracting the rounded-down half keeps the full height for odd sizes: a font height of
        // 11 gives a box from position - 6 to position + 5.
        label.box = {addPixels(plot.left, 1), addPixels(position, fontHeight / 2 - fontHeight),
                     addPixels(plot.left, int64_t{m.left} - h - 1),
                     addPixels(position, fontHeight / 2)};
      } else {
        core::Rect cell{};
        const std::u16string_view view = label.text.view();
        int32_t width = 0;
        // When measuring fails the width stays 0 and the box collapses to the tick's position.
        // Otherwise a width of 15 is split into 7 pixels to the left and 8 to the right.
        if (graphics.measureTextCell(view.data(), static_cast<int32_t>(view.size()), 0, 0,
                                     fonts.horizontal, 0, &cell) >= 0) {
          width = rectWidth(cell);
        }
        label.box = {addPixels(position, -(width / 2)),
                     addPixels(plot.bottom, 1 - int64_t{m.bottom}),
                     addPixels(position, int64_t{width} - width / 2), addPixels(plot.bottom, -1)};
      }
      labels.push_back(std::move(label));
    }
  }
  if (!labels.empty()) {
    const core::Rect& first = labels.front().box;
    // Compares the label's side toward the leaves with the first label's side toward the root,
    // which is why each orientation uses another pair of edges.
    const auto overlapsFirst = [&](const core::Rect& box) {
      switch (geometry.orientation) {
        case DendrogramOrientation::Bottom:
          return box.top < first.bottom;
        case DendrogramOrientation::Right:
          return box.left < first.right;
        case DendrogramOrientation::Left:
          return box.right > first.left;
        default:
          return box.bottom > first.top;
      }
    };
    // With Top, labels 12 pixels high and 5 apart, labels 1 and 2 reach into label 0 and label 3
    // does not; skipped becomes 2 and labels 0, 3 and 6 are drawn. If all of them overlap, only
    // label 0 remains.
    std::size_t skipped = 0;
    while (skipped + 1 < labels.size() && overlapsFirst(labels[skipped + 1].box)) ++skipped;
    for (std::size_t i = 0; i < labels.size(); i += skipped + 1) {
      const core::Rect& box = labels[i].box;
      TextFitting::drawWrappedText(graphics, fonts.horizontal, textColor, false, 2, 2,
                                   labels[i].text, box.left, box.top, box.right, box.bottom);
    }
  }

  // Leaves in view: labels when a line of text fits the pitch, stubs under the unlinked ones.
  const std::vector<DendrogramLeaf>& leaves = m_layout.leaves();
  const double pitch = m_layout.leafPitch();
  const int32_t firstLeaf = m_source.firstLeafInView();
  const int32_t visible = m_source.visibleLeafCount();
  // When the leaves are packed closer than a text line, neither labels nor item regions are
  // produced; the stubs are still drawn.
  const bool drawsLabels = fontHeight <= pitch;
  const bool verticalText = m_source.hasVerticalLabels();
  const core::KyLogFont& labelFont = verticalText ? fonts.vertical : fonts.horizontal;
  const bool hasLabelFont = verticalText ? fonts.hasVertical : fonts.hasHorizontal;
  // True for horizontal text with horizontal leaves and for vertical text with vertical leaves; it
  // selects an argument of the text drawing below.
  const bool textAlongLeafAxis = geometry.horizontalLeaves != verticalText;
  grphcs::PenSpec linkPen;
  const bool hasLinkPen = m_source.linkPen(monochrome, linkPen);
  const int32_t stubLength = roundPixel(m_source.scaleFactor() * 5.0);
  double position = geometry.leafStart;
  // The position advances in the loop header so that a skipped index still uses up its pitch: with
  // firstLeaf -2 the first two places stay blank and leaf 0 takes the third.
  for (int64_t j = 0; j < visible; ++j, position += pitch) {
    const int64_t index = int64_t{firstLeaf} + j;
    if (index >= static_cast<int64_t>(leaves.size())) break;
    if (index < 0) continue;
    const DendrogramLeaf& leaf = leaves[static_cast<std::size_t>(index)];
    // Both edges are rounded from the unrounded position, so neighbouring cells share an edge: a
    // pitch of 10.4 gives 0 to 10, then 10 to 21.
    const int32_t from = roundPixel(position);
    const int32_t to = roundPixel(position + pitch);
    core::Rect cell{};
    switch (geometry.orientation) {
      case DendrogramOrientation::Bottom:
        cell = {from, addPixels(plot.top, 1), to, addPixels(plot.top, int64_t{m.top} - 1)};
        break;
      case DendrogramOrientation::Right:
        cell = {addPixels(plot.left, 1), from, addPixels(plot.left, int64_t{m.left} - 1), to};
        break;
      case DendrogramOrientation::Left:
        cell = {addPixels(plot.right, 1 - int64_t{m.right}), from, addPixels(plot.right, -1), to};
        break;
      default:
        cell = {from, addPixels(plot.bottom, 1 - int64_t{m.bottom}), to,
                addPixels(plot.bottom, -1)};
        break;
    }
    if (drawsLabels) {
      if (hasLabelFont) {
        core::Rect box = cell;
        // The box loses a pixel at each end of the direction in which the text runs.
        if (verticalText) {
          box.top = addPixels(box.top, 1);
          box.bottom = addPixels(box.bottom, -1);
        } else {
          box.left = addPixels(box.left, 1);
          box.right = addPixels(box.right, -1);
        }
        TextFitting::drawWrappedText(graphics, labelFont, textColor, verticalText, 1,
                                     textAlongLeafAxis ? 1 : 0, m_source.itemText(leaf.itemId),
                                     box.left, box.top, box.right, box.bottom);
      }
      // The region is the whole cell, not the narrowed text box, and is recorded even when there
      // was no font to draw with.
      if (regions)
        regions->items.push_back({cell.left, cell.top, cell.right, cell.bottom, leaf.itemId});
    }
    // A leaf that no accepted link names gets a short line from the baseline toward the root, at
    // the same centre that drawLinks uses for its nodes.
    if (!leaf.linked && hasLinkPen) {
      const int32_t centre = roundPixel(position + pitch * 0.5);
      graphics.drawLine(&linkPen, geometry.at(centre, 0), geometry.at(centre, stubLength));
    }
  }
}

void DendrogramPainter::drawLinks(grphcs::IGraphics& graphics, bool monochrome,
                                  const core::Rect& plot, DendrogramDrawnRegions* regions) const {
  const TreeGeometry geometry(m_source.orientation(), plot, m_layout.margins());
  const DendrogramDistanceScale& scale = m_layout.distanceScale();

  // The links grow from the leaves toward the root while the entrance animation runs.
  GraphicsClipGuard clip;
  const double progress = m_source.animationProgress();
  // At 1.0 or more nothing is clipped. Below that the kept strip starts at the leaf baseline: with
  // Top, a tree 200 pixels high and progress 0.25, the lowest 50 pixels remain. A negative
  // progress counts as 0.
  if (progress < 1.0) {
    core::Rect kept = geometry.tree;
    const int32_t extent = geometry.horizontalLeaves ? rectHeight(kept) : rectWidth(kept);
    const int32_t length = roundPixel(extent * std::max(progress, 0.0));
    switch (geometry.orientation) {
      case DendrogramOrientation::Bottom:
        kept.bottom = addPixels(kept.top, length);
        break;
      case DendrogramOrientation::Right:
        kept.right = addPixels(kept.left, length);
        break;
      case DendrogramOrientation::Left:
        kept.left = addPixels(kept.right, -int64_t{length});
        break;
      default:
        kept.top = addPixels(kept.bottom, -int64_t{length});
        break;
    }
    clip.resetToRect(kept, &graphics);
  }

  // The point where the next link attaches to a leaf or a joined cluster: an unrounded screen
  // position along the leaf axis and a level in pixels from the baseline.
  struct Node {
    double position;
    int32_t level;
  };
  const std::vector<DendrogramLeaf>& leaves = m_layout.leaves();
  const double pitch = m_layout.leafPitch();
  const int32_t firstLeaf = m_source.firstLeafInView();
  std::vector<Node> nodes;
  nodes.reserve(leaves.size());
  std::unordered_map<uint32_t, std::size_t> nodeOf;
  nodeOf.reserve(leaves.size());
  // Leaves outside the view get nodes too, because a visible link may join clusters that reach
  // beyond it. With pitch 20, firstLeaf 3 and leafStart 10, leaf 3 is centred at 20 and leaf 0 at
  // -40.
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    nodes.push_back(
        {(static_cast<double>(i) - firstLeaf) * pitch + pitch * 0.5 + geometry.leafStart, 0});
    nodeOf[leaves[i].itemId] = i;
  }
  std::vector<DendrogramLinkEntry> links;
  m_source.links(links);
  std::unordered_map<uint32_t, const DendrogramLinkEntry*> linkOf;
  linkOf.reserve(links.size());
  // For a repeated link id the first entry counts, as emplace keeps what is there. The map points
  // into links, which must therefore not change from here on.
  for (const DendrogramLinkEntry& link : links) linkOf.emplace(link.id, &link);

  grphcs::PenSpec pen;
  const bool hasPen = m_source.linkPen(monochrome, pen);
  const int32_t lo = geometry.leafStart;
  const int32_t hi = geometry.leafEnd;
  const auto inside = [&](int32_t value) { return lo < value && value < hi; };
  // Pixels per unit of distance. A step of 0 would divide by zero, so every link then falls on the
  // baseline.
  const double levelScale = scale.step != 0.0 ? scale.pixelsPerStep / scale.step : 0.0;
  std::vector<core::Point> points;
  // The order matters: each link starts from the positions and levels that the links before it
  // have left in nodes.
  for (uint32_t linkId : m_layout.acceptedLinks()) {
    const auto found = linkOf.find(linkId);
    if (found == linkOf.end()) continue;
    const DendrogramLinkEntry& link = *found->second;
    const auto first = nodeOf.find(link.firstItem);
    const auto second = nodeOf.find(link.secondItem);
    if (first == nodeOf.end() || second == nodeOf.end()) continue;
    Node& a = nodes[first->second];
    const Node& b = nodes[second->second];
    const int32_t roundedA = roundPixel(a.position);
    const int32_t roundedB = roundPixel(b.position);
    // The rounded places decide whether a leg is visible, the clamped ones where the crossbar
    // ends. The inner max keeps the bounds valid for std::clamp when the margins leave no room and
    // hi is below lo.
    const int32_t pa = std::clamp(roundedA, lo, std::max(lo, hi));
    const int32_t pb = std::clamp(roundedB, lo, std::max(lo, hi));
    // With a scale bottom of 1, a step of 0.5 and 20 pixels per step, a distance of 3.5 lies at
    // level 2.5 x 40 = 100.
    const int32_t level = roundPixel((link.distance - m_layout.scaleBottom()) * levelScale);

    points.clear();
    // A corner shared by two pieces enters the polyline once, so two legs and a crossbar make four
    // points, while each piece still gets its own region under the link's id.
    const auto addPiece = [&](core::Point from, core::Point to) {
      if (points.empty() || !(points.back() == from)) points.push_back(from);
      points.push_back(to);
      if (regions) regions->links.push_back({from.x, from.y, to.x, to.y, linkId});
    };
    if (inside(roundedA)) addPiece(geometry.at(pa, a.level), geometry.at(pa, level));
    // The crossbar is drawn when an end lies inside or when it spans the view from edge to edge.
    // If both ends were clamped to the same edge, the link lies wholly outside and has none.
    if (inside(pa) || inside(pb) || (std::min(pa, pb) == lo && std::max(pa, pb) == hi)) {
      addPiece(geometry.at(pa, level), geometry.at(pb, level));
    }
    if (inside(roundedB)) addPiece(geometry.at(pb, level), geometry.at(pb, b.level));
    if (hasPen && points.size() >= 2) {
      graphics.drawPolyline(&pen, points.data(), static_cast<int32_t>(points.size()));
    }
    // Only the second item's entry moves to the joined node; others of its cluster keep theirs.
    a.position = (a.position + b.position) / 2.0;
    a.level = level;
    // Example: leaves at 20 and 40 joined at level 60 now both lead to a node at 30, level 60. A
    // later link from either of them to a leaf at 60 starts its leg there and leaves a node at 45.
    second->second = first->second;
  }
}

}  // namespace chart
