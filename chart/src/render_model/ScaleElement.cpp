/*
 * Keeps the shapes of a straight scale in step with its scale view and hands them out for drawing.
 * labelMargins rebuilds tick lines, labels and title from the current ticks, sets the label font
 * and measures. collectShapes later prepares the element if its prepared flag is down, which
 * styles and places those shapes, and then appends them. Both passes share the maps of tick lines
 * and labels, keyed by tick position. The marker has its own state: showMarker and hideMarker
 * change it, and the next collectShapes that has a drawing target lays it out.
 */
#include "render_model/ScaleElement.h"

#include <algorithm>
#include <cmath>

#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/LineStylePen.h"
#include "paint/PixelRounding.h"
#include "paint/ValueLabelFitting.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/AnimationTiming.h"
#include "render_model/ReferenceBandView.h"
#include "render_model/ReferenceLineView.h"
#include "render_model/ScaleView.h"
#include "render_model/TickPositions.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

constexpr double kDoubleEpsilon = 2.220446049250313e-16;

/// Z values of the scale's shapes.
constexpr int32_t kGridZ = 1000;
constexpr int32_t kHighlightZ = 3999;
constexpr int32_t kMarkerBandZ = 4000;
constexpr int32_t kAxisZ = 14000;
constexpr int32_t kLabelZ = 16000;
constexpr int32_t kMarkerLineZ = 19000;

/// The ChartScale items these elements read.
constexpr int32_t kGridShow = 0;
constexpr int32_t kGridAuto = 2;
constexpr int32_t kTitleAuto = 0;
constexpr int32_t kTitleShow = 2;
constexpr int32_t kTitleWithAxis = 0;
constexpr int32_t kTitlePlotArea = 1;
constexpr int32_t kTitleSpecialArea = 2;

constexpr AnimationTiming kMarkerGeometryTiming{0.0, 0.5, 3, 2, true};
constexpr AnimationTiming kMarkerStyleTiming{0.0, 0.0, 4, 0, false};
constexpr AnimationTiming kMarkerHideAtOnce{0.0, 0.0, 4, 2, false};
constexpr AnimationTiming kMarkerFadeOut{0.5, 0.5, 4, 2, false};


}  // namespace

// The base is constructed first, so presenter() can already reach the owner here. The title starts
// without a label area; updateTitle supplies it.
ScaleElement::ScaleElement(ScaleView& owner)
    : ScaleDrawElement(owner), m_title(nullptr, presenter()) {}

ScaleElement::~ScaleElement() = default;

IChartScale* ScaleElement::chartScale() const { return owner().chartScale(); }

void ScaleElement::bindAnimators(ShapeElement& element) const {
  if (ViewContext* context = presenter()) {
    context->bindGeometryAnimator(element, nullptr);
    context->bindStyleAnimator(element, nullptr);
  }
}

uint32_t ScaleElement::labelColor() const {
  IChartScale* scale = chartScale();
  ViewContext* context = presenter();
  // Opaque black stands in when there is no scale or no presenter to resolve a colour.
  if (!scale || !context) return 0xFF000000u;
  core::Color color = scale->getLabelColor();
  if (color.isAutomatic()) scale->getDefaultLabelColor(color);
  return context->styleColorArgb(color);
}

// A depth of 10 gives (10, -10), which moves the marker band right and up in a 3D chart.
void ScaleElement::setDepth(int32_t depth) {
  m_depth = {static_cast<float>(depth), static_cast<float>(-depth)};
}

void ScaleElement::collectShapes(const RenderTransform& context, std::vector<ShapeElement*>& out) {
  if (!isPrepared()) {
    setPrepared(prepare(context));
    if (!isPrepared()) return;
  }
  // Visibility governs only the scale's own lines, labels and title. Reference views, marker and
  // highlight bands are appended for a hidden scale too.
  if (owner().isVisible()) {
    for (auto& [key, pair] : m_tickLines) {
      out.push_back(&pair->grid);
      out.push_back(&pair->tick);
    }
    out.push_back(&m_edgeLines.grid);
    out.push_back(&m_edgeLines.tick);
    out.push_back(&m_axisLine);
    if (labelsVisible())
      for (auto& [key, label] : m_labels) out.push_back(label.get());
    if (titleVisible()) m_title.collectElements(context, out);
  }
  for (const auto& view : m_referenceBandViews) view->collectElements(context, out);
  for (const auto& view : m_referenceLineViews) view->collectElements(context, out);
  // Placed here and not in prepare, so that showing a marker does not force the whole element to
  // prepare anew. It has to follow the preparation check, because it maps its value by the range
  // and the plot.
  placeMarker(context);
  if (m_marker) {
    out.push_back(m_marker.get());
    m_markerLabel->collectElements(context, out);
  }
  for (const auto& band : m_highlightBands) out.push_back(band.get());
}

// Fails only when a visible scale has no range; a hidden scale counts as prepared. Highlight bands
// and reference views are synced in either case.
bool ScaleElement::prepare(const RenderTransform& context) {
  bool prepared = true;
  if (owner().isVisible()) {
    prepared = updateAxis(context);
    if (labelsVisible()) {
      for (auto& [key, label] : m_labels) styleLabel(*label, context);
      layoutLabels(context);
    }
    layoutTitle(context);
  }
  syncHighlightBands();
  syncReferenceViews();
  return prepared;
}

// Brings the set of shapes and their texts up to date, but leaves the prepared flag alone; pens
// and positions are the work of prepare.
void ScaleElement::rebuild() {
  const std::vector<ScaleTick>& ticks = owner().ensureComputed();
  syncTickLines(ticks);
  syncLabels(ticks);
  updateTitle();
}

void ScaleElement::pruneTickLines(const std::vector<ScaleTick>& ticks) {
  const TickPositions positions(ticks, kDoubleEpsilon);
  // Only entries without a tick near their position go. The survivors stay in the map untouched,
  // which is what lets their animations run on.
  std::erase_if(m_tickLines,
                [&positions](const auto& entry) { return !positions.near(entry.first); });
}

void ScaleElement::pruneLabels(const std::vector<ScaleTick>& ticks) {
  const TickPositions positions(ticks, kDoubleEpsilon);
  std::erase_if(m_labels, [&positions](const auto& entry) { return !positions.near(entry.first); });
}

void ScaleElement::syncTickLines(const std::vector<ScaleTick>& ticks) {
  pruneTickLines(ticks);
  for (const ScaleTick& tick : ticks)
    if (!m_tickLines.contains(tick.position))
      m_tickLines.emplace(tick.position, std::make_shared<LinePair>());
}

void ScaleElement::syncLabels(const std::vector<ScaleTick>& ticks) {
  pruneLabels(ticks);
  for (const ScaleTick& tick : ticks) {
    // A new position yields an empty pointer here, which the next line fills; a known one yields
    // the label already in use.
    std::shared_ptr<TextElement>& label = m_labels[tick.position];
    if (!label) label = std::make_shared<TextElement>();
    // Set on kept labels too: prepareLabels may have shortened the text, and each rebuild must
    // start again from the tick's full text.
    label->setText(tick.label);
    // A tick that stands for no chart item shows its text but answers no point hit.
    const bool isItem = tick.item.kind != ChartItemRef::None;
    label->setVisible(isItem);
    if (isItem) label->setItemRef(tick.item);
  }
}

// Category index i lies at scale position i + 1, hence the + 1.0 in both keys. With newToOld = {1,
// -1, 0} the shapes at position 2 move to 1, position 2 gets none, and those at 1 move to 3.
void ScaleElement::remapPoints(const std::vector<int32_t>& newToOld) {
  if (owner().scaleType() != 1) return;
  // The moved entries are gathered in fresh maps because old and new positions overlap; renaming
  // keys in place could overwrite a shape that has yet to move. Whatever is not carried over is
  // dropped with the old maps.
  std::map<double, std::shared_ptr<TextElement>> labels;
  std::map<double, std::shared_ptr<LinePair>> tickLines;
  for (std::size_t i = 0; i < newToOld.size(); ++i) {
    if (newToOld[i] == -1) continue;
    const double oldKey = static_cast<double>(newToOld[i]) + 1.0;
    const double newKey = static_cast<double>(i) + 1.0;
    auto label = m_labels.find(oldKey);
    // Without a label at the old position the tick line is passed over as well; the next
    // syncTickLines makes a new pair if the position still has a tick.
    if (label == m_labels.end()) continue;
    labels[newKey] = label->second;
    auto lines = m_tickLines.find(oldKey);
    if (lines != m_tickLines.end()) tickLines[newKey] = lines->second;
  }
  m_labels = std::move(labels);
  m_tickLines = std::move(tickLines);
}

void ScaleElement::axisPen(const RenderTransform& context, grphcs::PenSpec& pen) const {
  IChartScale* scale = chartScale();
  ViewContext* presenter = this->presenter();
  if (!scale || !presenter) return;
  core::KyLine line;
  scale->getEffectiveScaleLine(line);
  // The attempt runs on a copy, so a line style that gives no pen leaves the caller's pen as it
  // was.
  grphcs::PenSpec candidate = pen;
  if (!penFromLineStyle(line, candidate)) return;
  pen = candidate;
  pen.width = static_cast<float>(pen.width * context.lineWidthScale);
  core::Color color = scale->getScaleLineColor();
  if (color.isAutomatic()) scale->getDefaultScaleLineColor(color);
  pen.color = presenter->styleColorArgb(color);
}

void ScaleElement::gridPen(const RenderTransform& context, grphcs::PenSpec& pen) const {
  IChartScale* scale = chartScale();
  ViewContext* presenter = this->presenter();
  if (!scale || !presenter) return;
  const int32_t mode = scale->getGridLinesShowMode();
  // In automatic mode the scale view's flag decides. When grid lines do not show, the pen stays as
  // the caller made it: the grid shapes remain in the map and simply take on the empty style.
  const bool shows = mode == kGridShow || (mode == kGridAuto && owner().auxFlag());
  if (!shows) return;
  core::KyLine line;
  scale->getEffectiveGridLine(line);
  grphcs::PenSpec candidate = pen;
  if (!penFromLineStyle(line, candidate)) return;
  pen = candidate;
  pen.width = static_cast<float>(pen.width * context.lineWidthScale);
  core::Color color = scale->getGridLineColor();
  if (color.isAutomatic()) scale->getDefaultGridLineColor(color);
  pen.color = presenter->styleColorArgb(color);
}

void ScaleElement::styleLine(const RenderTransform& context, PolylineShape& line) {
  bindAnimators(line);
  DrawStyle style;
  axisPen(context, style.pen());
  line.animateDrawStyleTo(style);
  line.setZValue(kAxisZ);
}

void ScaleElement::styleGridLine(PolylineShape& line, const RenderTransform& context) {
  bindAnimators(line);
  DrawStyle style;
  gridPen(context, style.pen());
  line.animateDrawStyleTo(style);
  line.setZValue(kGridZ);
}

void ScaleElement::styleTickMark(PolylineShape& line, const RenderTransform& context) {
  bindAnimators(line);
  DrawStyle style;
  axisPen(context, style.pen());
  line.animateDrawStyleTo(style);
  line.setZValue(kAxisZ);
}

void ScaleElement::styleLabel(TextElement& label, const RenderTransform&) {
  bindAnimators(label);
  label.setDrawStyle(fillStyle(labelColor()));
  label.setZValue(kLabelZ);
}

void ScaleElement::applyLabelFont(const RenderTransform& context) {
  ViewContext* presenter = this->presenter();
  IChartScale* scale = chartScale();
  // Without a presenter or a target no font can be resolved, so the former font and its measured
  // sizes stay in force.
  if (!presenter || !context.target) return;
  core::Font font = scale ? scale->getLabelFont() : core::Font();
  if (font.isAutomatic() && owner().owner()) font = owner().owner()->font();
  core::KyLogFont resolved = m_labelFont;
  presenter->makeElementLogicalFont(context, font, resolved);
  // Cached sizes hold for one font only and must go when it changes. The flag makes the first call
  // store its font even if that equals the default-made one.
  if (!m_hasLabelFont || !(resolved == m_labelFont)) {
    m_labelSizes.clear();
    m_labelFont = resolved;
    m_hasLabelFont = true;
  }
  // Done even when the font is unchanged, since a rebuild may have added labels that do not have
  // it yet.
  for (auto& [key, label] : m_labels) label->setFont(m_labelFont);
}

core::Size ScaleElement::measureLabel(const tql::WString& text, grphcs::IGraphics* target) {
  if (text.empty()) return core::Size();
  const std::u16string key(text.data(), text.size());
  auto found = m_labelSizes.find(key);
  if (found != m_labelSizes.end()) return found->second;
  // A cached size is answered even without a target. A miss without one returns an empty size and
  // is not cached, so a later call with a target still measures.
  if (!target) return core::Size();
  core::Rect box;
  target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, m_labelFont, 1, &box);
  const core::Size size(rectWidth(box), rectHeight(box));
  m_labelSizes.emplace(key, size);
  return size;
}

core::Size ScaleElement::labelSize(const TextElement& label, grphcs::IGraphics* target) {
  return measureLabel(label.text(), target);
}

core::Size ScaleElement::measureTitle(const RenderTransform& context) {
  // Text and angle must be current before measuring, as the size returned is that of the turned
  // title.
  updateTitle();
  if (!titleVisible() || !context.target || m_title.text().empty()) return core::Size();
  return m_title.measure(context, core::kEmptySize).turned;
}

double ScaleElement::axisPosition() const {
  const core::Rect& plot = plotRect();
  switch (m_side) {
    case kLeft:
      return plot.left;
    case kTop:
      return plot.top;
    case kRight:
      return plot.right;
    default:
      return plot.bottom;
  }
}

// The order matters: rebuild makes the labels, applyLabelFont gives them their font, and only then
// can placeLabels measure them. Tick lines and title are rebuilt even when labels are hidden.
core::Rect ScaleElement::labelMargins(const RenderTransform& context) {
  rebuild();
  core::Rect margins;
  if (!labelsVisible()) return margins;
  applyLabelFont(context);
  placeLabels(margins, context, true);
  return margins;
}

void ScaleElement::layoutLabels(const RenderTransform& context) {
  // Margins are filled in measure mode only; here the rectangle just satisfies the parameter.
  core::Rect scratch;
  placeLabels(scratch, context, false);
}

// NaN and infinities become 0, and -90 becomes 270. A single turn is added at most, so input is
// taken to lie between -360 and 360.
double ScaleElement::normalizeLabelAngle(double angle) {
  if (!std::isfinite(angle)) return 0.0;
  if (angle < 0.0) angle += 360.0;
  if (angle == 360.0) angle = 0.0;
  return angle;
}

void ScaleElement::prepareLabels(grphcs::IGraphics* target) {
  // The labels were just made for the ticks: labelMargins, the only way here, rebuilds first.
  for (auto& [key, label] : m_labels) label->setFont(m_labelFont);
  // Only value scales have their labels shortened. The width limit depends on the number of labels
  // before thinning, so this step must come before thinLabels.
  if (target && owner().scaleType() == 0) {
    const int32_t limit = valueLabelWidthLimit(plotRect(), orientation() != 1, m_labels.size());
    for (auto& [key, label] : m_labels) {
      tql::WString text = label->text();
      fitValueLabel(*target, m_labelFont, limit, text, measureLabel(text, target).width);
      if (text != label->text()) label->setText(text);
    }
  }
  double angle = 0.0;
  IChartScale* scale = chartScale();
  if (scale && scale->getLabelAngleDegrees(angle)) {
    m_labelAngle = normalizeLabelAngle(angle);
  } else {
    // Reset first, so that an automatic angle starts from 0 and not from the one chosen last time.
    m_labelAngle = 0.0;
    chooseLabelAngle(target);
  }
  // Last, because whether labels collide depends on their final texts and angle.
  thinLabels(labelStep(target));
}

// Relies on the map being visited in key order, each entry once. With labels at 1 to 7 and a step
// of 3, those at 1, 4 and 7 stay. Tick lines are not thinned, and the next syncLabels restores the
// labels removed here.
void ScaleElement::thinLabels(int32_t step) {
  if (step <= 1) return;
  int32_t counter = 0;
  std::erase_if(m_labels, [&counter, step](const auto&) { return counter++ % step != 0; });
}

bool ScaleElement::titleVisible() const {
  IChartScale* scale = chartScale();
  if (!scale || !owner().isVisible()) return false;
  const int32_t show = scale->getShowTitle();
  return show == kTitleAuto || show == kTitleShow;
}

bool ScaleElement::titleInOwnArea() const {
  IChartScale* scale = chartScale();
  return scale && scale->getTitlePlacement() == kTitleSpecialArea;
}

void ScaleElement::updateTitle() {
  IChartScale* scale = chartScale();
  tql::WString text;
  if (scale) {
    scale->getEffectiveTitleText(text);
    // A scale without a title area leaves the title with the area it had.
    if (IChartLabelArea* area = scale->getTitleArea(); area && area != m_title.labelArea())
      m_title.setLabelArea(area);
  }
  if (text != m_title.text()) m_title.setText(text);
  m_title.setAngle(titleAngle());
}

void ScaleElement::layoutTitle(const RenderTransform& context) {
  IChartScale* scale = chartScale();
  if (!scale) return;
  const core::Rect& plot = plotRect();
  const core::Rect& area = areaRect();
  const auto [width, height] = m_titleExtent;
  core::Rect rect;
  switch (scale->getTitlePlacement()) {
    case kTitleWithAxis:
      rect = titleRectWithAxis(context);
      break;
    case kTitlePlotArea:
      rect = plot;
      break;
    // The title runs along the full plot and lies against the outer edge of the area rectangle. On
    // the left, with area.left 10 and a title width of 20, it spans 10 to 30; on the right, with
    // area.right 500, it spans 480 to 500. The extent is widened to 64 bits before it is negated,
    // so the negation cannot overflow.
    case kTitleSpecialArea:
      if (m_side == kLeft)
        rect = core::Rect(area.left, plot.top, addPixels(area.left, width), plot.bottom);
      else if (m_side == kTop)
        rect = core::Rect(plot.left, area.top, plot.right, addPixels(area.top, height));
      else if (m_side == kRight)
        rect =
            core::Rect(addPixels(area.right, -int64_t{width}), plot.top, area.right, plot.bottom);
      else
        rect = core::Rect(plot.left, addPixels(area.bottom, -int64_t{height}), plot.right,
                          area.bottom);
      break;
    default:
      break;
  }
  m_title.setZValue(kLabelZ);
  m_title.setLimits(rect);
  m_title.invalidate();
}

bool ScaleElement::updateAxis(const RenderTransform& context) {
  const auto range = owner().range();
  // Without a range there is nothing to map by; the false travels through prepare to
  // collectShapes, which then appends nothing.
  if (!range) return false;
  placeAxisLine(context, axisPosition(), range->first, range->second);
  const auto [from, to] = crossSpan();
  buildGridLines(context, axisPosition(), from, to);
  return true;
}

void ScaleElement::buildGridLines(const RenderTransform& context, double position, double from,
                                  double to) {
  if (m_tickLines.empty()) return;
  const double length = tickLength() * context.lineWidthScale;
  IChartScale* scale = chartScale();
  int32_t marks = scale ? scale->getScaleMarkLocation() : 0;
  // Location 0, also used when there is no scale, is handled as 1.
  if (marks == 0) marks = 1;
  // Tick mark and grid line of a pair always share the same value along the scale.
  auto dress = [&](LinePair& pair, double at) {
    styleTickMark(pair.tick, context);
    placeTickMark(pair.tick, marks, at, length, position);
    styleGridLine(pair.grid, context);
    placeGridLine(pair.grid, context, at, from, to);
  };
  if (owner().pointPlacement() == ScaleView::kSlotPlacement) {
    // Lines run between the slots: one before the first category, one after each.
    const auto range = owner().range();
    // A single tick has no neighbour to take a spacing from, so the two ends of the range serve.
    // Without a range the lines go half a unit to each side: a tick at 1 gives 0.5 and 1.5.
    if (m_tickLines.size() == 1) {
      dress(m_edgeLines, range ? range->first : m_tickLines.begin()->first - 0.5);
      dress(*m_tickLines.begin()->second, range ? range->second : m_tickLines.begin()->first + 0.5);
      return;
    }
    auto it = m_tickLines.begin();
    const double first = it->first;
    const double second = std::next(it)->first;
    // Each line lies halfway between neighbouring ticks, whatever their spacing. Ticks at 1, 4 and
    // 7 put the edge line at -0.5 and the others at 2.5, 5.5 and 8.5.
    dress(m_edgeLines, first - (second - first) / 2.0);
    for (; it != m_tickLines.end(); ++it) {
      auto next = std::next(it);
      if (next != m_tickLines.end()) {
        dress(*it->second, (it->first + next->first) / 2.0);
      } else {
        // The last tick has no successor, so half the gap before it is repeated after it.
        // std::prev is valid because at least two ticks exist here.
        const double previous = std::prev(it)->first;
        dress(*it->second, it->first + (it->first - previous) / 2.0);
      }
    }
    return;
  }
  for (auto& [key, pair] : m_tickLines) dress(*pair, key);
  // Without slots the edge lines have no place: they fade out.
  bindAnimators(m_edgeLines.tick);
  bindAnimators(m_edgeLines.grid);
  m_edgeLines.tick.animateDrawStyleTo(DrawStyle());
  m_edgeLines.grid.animateDrawStyleTo(DrawStyle());
}

// Views are matched to models by index: with five views and three lines, the last two views go and
// the first three get the current models. A null collection leaves the existing views as they are.
void ScaleElement::syncReferenceViews() {
  if (IReferenceItemCollection* lines = owner().referenceLines()) {
    const std::size_t n = lines->count();
    if (m_referenceLineViews.size() > n) m_referenceLineViews.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      com::ComPtr<IReferenceLine> model =
          com::queryInterface<IReferenceLine>(lines->item(static_cast<int32_t>(i)));
      const ChartItemRef ref{ChartItemRef::ReferenceLine, owner().key(), static_cast<int64_t>(i)};
      if (i < m_referenceLineViews.size()) {
        m_referenceLineViews[i]->setModel(model.get());
      } else {
        m_referenceLineViews.push_back(std::make_shared<ReferenceLineView>(*this, presenter()));
        m_referenceLineViews.back()->setModel(model.get());
      }
      // Refreshed for kept views too, as the reference holds the scale's key and the index, and
      // the view may now show another line.
      m_referenceLineViews[i]->setItemRef(ref);
    }
  }
  if (IReferenceItemCollection* bands = owner().referenceBands()) {
    const std::size_t n = bands->count();
    if (m_referenceBandViews.size() > n) m_referenceBandViews.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      com::ComPtr<IReferenceBand> model =
          com::queryInterface<IReferenceBand>(bands->item(static_cast<int32_t>(i)));
      const ChartItemRef ref{ChartItemRef::ReferenceBand, owner().key(), static_cast<int64_t>(i)};
      if (i < m_referenceBandViews.size()) {
        m_referenceBandViews[i]->setModel(model.get());
      } else {
        m_referenceBandViews.push_back(std::make_shared<ReferenceBandView>(*this, presenter()));
        m_referenceBandViews.back()->setModel(model.get());
      }
      m_referenceBandViews[i]->setItemRef(ref);
    }
  }
}

// Marker and label are made together, on the first showMarker that passes its range check. Code
// that finds m_marker set may therefore use m_markerLabel without a test of its own.
void ScaleElement::createMarker() {
  m_marker = std::make_shared<RectShape>();
  m_markerLabel = std::make_shared<PointLabelView>(owner().labelArea(), presenter());
  m_markerLabel->setZValue(kMarkerLineZ);
  m_markerLabel->setGeometryTiming(kMarkerGeometryTiming);
  m_markerLabel->setStyleTiming(kMarkerStyleTiming);
  if (ViewContext* context = presenter()) {
    context->bindGeometryAnimator(*m_marker, &kMarkerGeometryTiming);
    context->bindStyleAnimator(*m_marker, &kMarkerStyleTiming);
  }
}

void ScaleElement::showMarker(double value, const tql::WString& text) {
  const auto range = owner().range();
  if (!range) return;
  // The range may run downwards, so its ends are sorted before the comparison.
  const double low = std::min(range->first, range->second);
  const double high = std::max(range->first, range->second);
  // A value outside the range changes nothing; a marker already shown stays at its old value.
  if (value < low || value > high) return;
  if (!m_marker) createMarker();
  m_markerShown = true;
  m_markerValue = value;
  // Makes the next collectShapes with a target style and lay out the marker at the new value.
  m_markerPlaced = false;
  // The timing is bound again each time because hideMarker leaves its own fade timing on the
  // shape.
  if (ViewContext* context = presenter())
    context->bindStyleAnimator(*m_marker, &kMarkerStyleTiming);
  m_markerLabel->setStyleTiming(kMarkerStyleTiming);
  m_markerLabel->setText(text);
  m_markerLabel->show();
}

void ScaleElement::hideMarker(bool instantly) {
  // m_markerShown is set only after createMarker has run, so this check also ensures that marker
  // and label exist below.
  if (!m_markerShown) return;
  const AnimationTiming& timing = instantly ? kMarkerHideAtOnce : kMarkerFadeOut;
  if (ViewContext* context = presenter()) context->bindStyleAnimator(*m_marker, &timing);
  // The shape is not removed: it stays among the collected shapes while it animates to the empty
  // style.
  m_marker->animateDrawStyleTo(DrawStyle());
  m_markerLabel->setStyleTiming(timing);
  m_markerLabel->hide();
  m_markerShown = false;
  // Keeps placeMarker from laying the marker out again while it fades.
  m_markerPlaced = true;
}

void ScaleElement::placeMarker(const RenderTransform& context) {
  // Without a target the flag stays false, so placement waits for a later pass that has one.
  if (!m_marker || m_markerPlaced || !context.target) return;
  styleMarker(context);
  layoutMarker(context);
  m_markerPlaced = true;
}

void ScaleElement::styleMarker(const RenderTransform& context) {
  if (!m_markerShown) return;
  if (owner().pointPlacement() == ScaleView::kSlotPlacement) {
    // On slots the marker is a filled band, stacked just above the highlight bands; otherwise it
    // is a line drawn by the pen, above the labels.
    m_marker->setZValue(kMarkerBandZ);
    m_marker->animateDrawStyleTo(fillStyle(0x1E000000u));
  } else {
    m_marker->setZValue(kMarkerLineZ);
    DrawStyle style;
    style.pen().color = 0x64000000u;
    style.pen().width = static_cast<float>(context.lineWidthScale);
    m_marker->animateDrawStyleTo(style);
  }
}

void ScaleElement::layoutMarker(const RenderTransform& context) {
  const auto [crossFrom, crossTo] = crossSpan();
  const bool slots = owner().pointPlacement() == ScaleView::kSlotPlacement;
  // On slots the marker covers the whole category: value 3 spans 2.5 to 3.5. Otherwise both ends
  // are equal and the rectangle collapses to a line.
  const float a = std::round(valueToCoordinate(slots ? m_markerValue - 0.5 : m_markerValue));
  const float b = std::round(valueToCoordinate(slots ? m_markerValue + 0.5 : m_markerValue));
  // A scale whose key is not 0 stops its marker short of the far side of the plot, by 10 pixels at
  // a line width scale of 2.
  const float inset = owner().key() != 0 ? static_cast<float>(5.0 * context.lineWidthScale) : 0.0f;
  ParamGeometry geometry{};
  if (orientation() == 1) {
    // crossSpan runs from the axis side to the far side, so for the opposite side the two ends are
    // swapped and the inset changes sign; it still falls at the far end.
    geometry = m_side == kLeft ? ParamGeometry{crossFrom, a, crossTo - inset, b, 0.0f}
                               : ParamGeometry{crossTo + inset, a, crossFrom, b, 0.0f};
  } else {
    geometry = m_side == kTop ? ParamGeometry{a, crossFrom, b, crossTo - inset, 0.0f}
                              : ParamGeometry{a, crossTo + inset, b, crossFrom, 0.0f};
  }
  // Entries 0 and 2 are horizontal and 1 and 3 vertical, so the band moves by the depth without
  // changing its size.
  if (slots && owner().is3D()) {
    const float dx = static_cast<float>(m_depth.first * context.lineWidthScale);
    const float dy = static_cast<float>(m_depth.second * context.lineWidthScale);
    geometry[0] += dx;
    geometry[2] += dx;
    geometry[1] += dy;
    geometry[3] += dy;
  }
  m_marker->animateGeometryTo(geometry);

  const float p = valueToCoordinate(m_markerValue);
  const core::Size size = m_markerLabel->measure(context, core::kEmptySize).box;
  const int32_t w = size.width;
  const int32_t h = size.height;
  const int32_t gap = static_cast<int32_t>(std::lround(tickLength() * context.lineWidthScale));
  const core::Rect& plot = plotRect();
  core::Rect rect;
  if (m_side == kLeft || m_side == kRight) {
    // Halves are integer divisions. A label 16 high at coordinate 100 spans 92 to 108.
    const int32_t top = static_cast<int32_t>(std::trunc(p - h / 2 + 0.5));
    const int32_t bottom = static_cast<int32_t>(std::trunc(p + h / 2 + 0.5));
    rect = m_side == kLeft ? core::Rect(plot.left - w - gap, top, plot.left - gap, bottom)
                           : core::Rect(plot.right + gap, top, plot.right + w + gap, bottom);
  } else {
    // Unlike the vertical case, half a pixel is taken off on the left and added on the right: a
    // label 20 wide at 100 spans 89 to 110.
    const int32_t left = static_cast<int32_t>(std::trunc(p - w / 2 - 0.5));
    const int32_t right = static_cast<int32_t>(std::trunc(p + w / 2 + 0.5));
    rect = m_side == kTop ? core::Rect(left, plot.top - h - gap, right, plot.top - gap)
                          : core::Rect(left, plot.bottom + gap, right, plot.bottom + h + gap);
  }
  const core::Rect& area = context.area;
  auto shift = [&rect](int32_t dx, int32_t dy) {
    rect = core::Rect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
  };
  // Bottom and right are corrected first, top and left last, so a label larger than the area keeps
  // its top left corner inside. In an area from 0 to 100, a label from 10 to 130 moves to -20 to
  // 100 and then to 0 to 120.
  if (rect.bottom > area.bottom) shift(0, area.bottom - rect.bottom);
  if (rect.right > area.right) shift(area.right - rect.right, 0);
  if (rect.top < area.top) shift(0, area.top - rect.top);
  if (rect.left < area.left) shift(area.left - rect.left, 0);
  m_markerLabel->setLimits(rect);
  m_markerLabel->invalidate();
}

void ScaleElement::bandsChanged() {
  // An unprepared element needs nothing now, since prepare syncs the bands itself.
  if (isPrepared()) syncHighlightBands();
}

void ScaleElement::syncHighlightBands() {
  const auto& bands = owner().bands();
  if (m_highlightBands.size() > bands.size()) m_highlightBands.resize(bands.size());
  m_highlightBands.resize(bands.size());
  const auto [crossFrom, crossTo] = crossSpan();
  const bool slots = owner().pointPlacement() == ScaleView::kSlotPlacement;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    double from = bands[i].first;
    double to = bands[i].second;
    // A band takes in the whole slots of its first and last category: 2 to 4 covers 1.5 to 4.5.
    if (slots) {
      from -= 0.5;
      to += 0.5;
    }
    const float a = std::round(valueToCoordinate(from));
    const float b = std::round(valueToCoordinate(to));
    const ParamGeometry geometry =
        orientation() == 1 ? ParamGeometry{std::round(crossFrom), a, std::round(crossTo), b, 0.0f}
                           : ParamGeometry{a, std::round(crossFrom), b, std::round(crossTo), 0.0f};
    // Entries added by the resize are null until here. The style is fixed and set once, while the
    // geometry is renewed on every sync, so a kept band moves from its old place to the new one.
    if (!m_highlightBands[i]) {
      m_highlightBands[i] = std::make_shared<RectShape>();
      styleHighlightBand(*m_highlightBands[i]);
    }
    m_highlightBands[i]->animateGeometryTo(geometry);
  }
}

void ScaleElement::styleHighlightBand(RectShape& band) {
  bindAnimators(band);
  band.animateDrawStyleTo(fillStyle(0x14000000u));
  band.setZValue(kHighlightZ);
}

}  // namespace chart
