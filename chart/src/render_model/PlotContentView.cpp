/*
 * Lays out an axis chart's plot, gathers its shapes for drawing and hit tests, and answers the
 * questions of its data table. layoutScales turns the margins that scales and table ask for into
 * the plot rectangle, then hands each of them its final area. The table is tied to one point scale
 * through m_tableScaleKey; its header texts, side and direction are derived from that scale on
 * request. The key must therefore be set before the table is rebuilt or measured, and cleared only
 * after the table is released. itemsAt tests the same elements that collectElements gathers.
 */
#include "render_model/PlotContentView.h"

#include <algorithm>

#include "engine/ChartProperties.h"
#include "engine/ChartValueData.h"
#include "engine/IChartScale.h"
#include "engine/SeriesData.h"
#include "paint/ChartSource.h"
#include "paint/LineStylePen.h"
#include "paint/PixelRounding.h"
#include "render_model/PlotContentHost.h"
#include "render_model/PointScale.h"
#include "render_model/PointViewBase.h"
#include "render_model/ScaleElement.h"
#include "render_model/ScaleView.h"
#include "render_model/SeriesView.h"
#include "render_model/ShapeElement.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

// ORed onto a colour, it forces the alpha byte to 255: 0x00123456 becomes 0xFF123456.
constexpr uint32_t kOpaqueAlpha = 0xFF000000u;
/// ScaleElement::orientation of a scale along a vertical edge.
constexpr int32_t kVerticalOrientation = 1;

/// The elements by z value, highest first; the earlier collected first among equals.
void orderTopmostFirst(std::vector<ShapeElement*>& elements) {
  std::stable_sort(
      elements.begin(), elements.end(),
      [](const ShapeElement* a, const ShapeElement* b) { return a->zValue() > b->zValue(); });
}

/// Holds the new layout of the elements' series while the plot's margins settle, and lets each
/// element's series lay out anew once at the end when its plot rectangle changed.
class SeriesLayoutHold {
 public:
  // Each hold here is matched by one release in the destructor, so early returns from layoutScales
  // release the series too.
  explicit SeriesLayoutHold(const std::vector<ScaleElement*>& elements) : m_elements(elements) {
    for (ScaleElement* element : m_elements) element->holdSeriesLayout();
  }
  // A copy would release the same elements a second time.
  SeriesLayoutHold(const SeriesLayoutHold&) = delete;
  SeriesLayoutHold& operator=(const SeriesLayoutHold&) = delete;
  ~SeriesLayoutHold() {
    for (ScaleElement* element : m_elements) element->releaseSeriesLayout();
  }

 private:
  // A reference, not a copy: the vector must outlive this object and keep the same elements until
  // the release.
  const std::vector<ScaleElement*>& m_elements;
};

}  // namespace

PlotContentView::PlotContentView(PlotContentHost* plot, AreaView* style)
    : PlotContentBase(plot, style), m_labels(plot) {}

// The table is released in the destructor's body, while the members and overrides it may call back
// are still intact.
PlotContentView::~PlotContentView() { releaseTable(); }

void PlotContentView::collectElements(const RenderTransform& context,
                                      std::vector<ShapeElement*>& elements) {
  prepare(context, true);
  // The order of collection matters beyond drawing: among elements of equal z, itemsAt takes the
  // earlier one as the upper one.
  elements.push_back(&background());
  elements.push_back(&frame());
  if (!plotArea()) return;
  if (plotArea()->showScale())
    for (const auto& scale : plotArea()->scaleViews())
      scale->drawElement()->collectShapes(context, elements);
  for (const auto& plotSeries : plotArea()->seriesViews())
    if (SeriesView* series = asSeriesView(plotSeries.get()))
      if (PointViewBase* points = series->pointView())
        points->collectElements(context, elements, false);
  m_labels.render(context, elements);
  if (m_table) m_table->collectElements(context, elements);
}

void PlotContentView::layout(const RenderTransform& context) {
  const core::Rect& b = bounds();
  const ParamGeometry geometry{static_cast<float>(b.left), static_cast<float>(b.top),
                               static_cast<float>(b.right), static_cast<float>(b.bottom), 0.0f};
  if (b != core::kEmptyRect) {
    background().setGeometry(geometry);
    frame().setGeometry(geometry);
  } else {
    background().animateGeometryTo(geometry);
    frame().animateGeometryTo(geometry);
  }
  layoutScales(context);
}

void PlotContentView::layoutScales(const RenderTransform& context) {
  const core::Rect content = contentBounds();
  // The plot starts as the whole content. The first measuring pass works against this rectangle,
  // and the early returns below leave it as the result.
  setPlotRect(content);
  if (!plotArea()) {
    releaseTable();
    return;
  }
  // The straight elements of the plot's scales; an arc has no side to take room on.
  std::vector<ScaleElement*> elements;
  for (const auto& scale : plotArea()->scaleViews())
    if (auto* element = dynamic_cast<ScaleElement*>(scale->drawElement().get()))
      elements.push_back(element);
  // Must be declared after elements, so that it is destroyed first. Until then the trial
  // rectangles set below do not each make the series lay out again.
  const SeriesLayoutHold hold(elements);
  // With the scales hidden no margins are taken: the series fill the content and the table goes
  // too.
  if (!plotArea()->showScale()) {
    releaseTable();
    for (ScaleElement* element : elements) element->setPlotRect(plotRect());
    return;
  }
  const int32_t W = content.width(), H = content.height();
  PointScale* points = nullptr;
  if (plotArea()->showDataTable())
    for (const auto& scale : plotArea()->scaleViews())
      if (scale->scaleType() == 1) {
        // The type check makes the cast valid, since type 1 is the point scale. The first such
        // scale in order carries the table.
        points = static_cast<PointScale*>(scale.get());
        break;
      }
  // The table shares its band with its point scale when the scale stands on the table's side;
  // otherwise it takes a strip of its own at the content's edge (extra).
  bool tableAtScale = false;
  if (points) {
    showTableOf(*points);
    m_table->setPlotRect(content);
    const core::Rect m = m_table->measure(context);
    // A chart too small for its table shows none.
    if (m.bottom > H / 3 || m.left > W / 3) {
      releaseTable();
    } else {
      // Set only once the table is kept, and before the passes below measure the scales.
      points->setPointPlacement(ScaleView::kSlotPlacement);
      const ScaleElement* element = tableScaleElement();
      tableAtScale = element && element->side() == tableSide();
    }
  } else {
    releaseTable();
  }
  const bool turned = m_table && isTurned();
  int32_t left = 0, top = 0, right = 0, bottom = 0, extra = 0;
  // Margins depend on the plot rectangle and the rectangle on the margins, so the second pass
  // measures against the result of the first. The maxima carry over: a scale that asked for 40 and
  // now asks for 35 keeps 40, while 45 widens the margin. Only extra is taken anew in each pass.
  for (int pass = 0; pass < 2; ++pass) {
    for (ScaleElement* element : elements) {
      element->setPlotRect(plotRect());
      const core::Rect m = element->requiredMargins(context);
      // A scale claims the band on its own side and the overhang past its two ends; what it
      // reports for the opposite side is not used.
      switch (element->side()) {
        case ScaleElement::kBottom:
          bottom = std::max(bottom, m.bottom);
          left = std::max(left, m.left);
          right = std::max(right, m.right);
          break;
        case ScaleElement::kTop:
          top = std::max(top, m.top);
          left = std::max(left, m.left);
          right = std::max(right, m.right);
          break;
        case ScaleElement::kLeft:
          top = std::max(top, m.top);
          bottom = std::max(bottom, m.bottom);
          left = std::max(left, m.left);
          break;
        default:
          top = std::max(top, m.top);
          bottom = std::max(bottom, m.bottom);
          right = std::max(right, m.right);
          break;
      }
    }
    if (m_table) {
      m_table->setPlotRect(plotRect());
      const core::Rect m = m_table->measure(context);
      right = std::max(right, m.right);
      // Under the plot the header column stands at the left; turned, the series names stand under
      // the plot.
      if (turned)
        bottom = std::max(bottom, m.bottom);
      else
        left = std::max(left, m.left);
      int32_t& across = turned ? left : bottom;
      const int32_t room = turned ? m.left : m.bottom;
      // With a scale margin of 30 and a table room of 50, a shared band is 50 deep, the larger of
      // the two. A table with its own strip leaves the 30 alone and adds 50 through extra, 80 in
      // all.
      if (tableAtScale)
        across = std::max(across, room);
      else
        extra = room;
    }
    // Saturated, as the general chart's areas are: a content inset by a huge border lies at the
    // edge of the int range.
    const int32_t extraLeft = turned ? extra : 0;
    const int32_t extraBottom = turned ? 0 : extra;
    // The margins are summed in 64 bits, so the sum cannot overflow before addPixels applies it.
    core::Rect plot(addPixels(content.left, int64_t{left} + extraLeft), addPixels(content.top, top),
                    addPixels(content.right, -int64_t{right}),
                    addPixels(content.bottom, -(int64_t{bottom} + extraBottom)));
    // Margins wider than the content would cross the edges: from 0 to 100 with 70 at the left and
    // 50 at the right, the plot becomes an empty span at 70. If nothing is left within the
    // content, it collapses to the content's top left corner.
    if (plot.right < plot.left) plot.right = plot.left;
    if (plot.bottom < plot.top) plot.bottom = plot.top;
    if (!plot.intersect(content))
      plot = core::Rect(content.left, content.top, content.left, content.top);
    setPlotRect(plot);
  }
  // The last pass changed the rectangle after measuring, so each element needs the settled one.
  // Its area runs from the content's edge to the plot's edge over the full length of that side,
  // corners included, which leaves room for labels that overhang the ends.
  for (ScaleElement* element : elements) {
    element->setPlotRect(plotRect());
    switch (element->side()) {
      case ScaleElement::kLeft:
        element->setAreaRect(
            core::Rect(content.left, content.top, plotRect().left, content.bottom));
        break;
      case ScaleElement::kTop:
        element->setAreaRect(core::Rect(content.left, content.top, content.right, plotRect().top));
        break;
      case ScaleElement::kRight:
        element->setAreaRect(
            core::Rect(plotRect().right, content.top, content.right, content.bottom));
        break;
      default:
        element->setAreaRect(
            core::Rect(content.left, plotRect().bottom, content.right, content.bottom));
        break;
    }
  }
  if (m_table) {
    m_table->setPlotRect(plotRect());
    // In its own strip the table lies at the content's edge, beyond the scale's band. With a
    // content bottom of 300, a scale margin of 30 and an extra of 50, the plot ends at 220 and the
    // table runs from 250 to 300.
    if (turned)
      m_table->setTableRect(
          tableAtScale ? core::Rect(content.left, content.top, plotRect().left, content.bottom)
                       : core::Rect(content.left, content.top, addPixels(content.left, extra),
                                    content.bottom));
    else
      m_table->setTableRect(
          tableAtScale ? core::Rect(content.left, plotRect().bottom, content.right, content.bottom)
                       : core::Rect(content.left, addPixels(content.bottom, -int64_t{extra}),
                                    content.right, content.bottom));
  }
}

void PlotContentView::showTableOf(PointScale& scale) {
  if (!m_table) m_table = std::make_shared<DataTableView>(static_cast<DataTableHost&>(*this));
  // When the table moves to another scale, the previous one gets its labels back first, because
  // tableScale() finds it through the key that is about to be replaced.
  if (scale.scaleKey().value() != m_tableScaleKey.value()) {
    if (PointScale* previous = tableScale()) previous->setLabelsSuppressed(false);
    m_tableScaleKey = scale.scaleKey();
  }
  // Rebuilt on each call, even for the same scale, and only after the key is set, as the header
  // answers go through it.
  m_table->rebuild();
}

void PlotContentView::releaseTable() {
  // The table's going tells its scale to show its own labels again.
  m_table.reset();
  // Cleared last: setTableAttached needs the key to find the scale whose labels are to return.
  m_tableScaleKey = kNoScaleKey;
}

PointScale* PlotContentView::tableScale() const {
  // The scale is looked up by key each time instead of being held by pointer, so a removed scale
  // view gives null here and the callers fall back.
  if (!plotArea() || !m_tableScaleKey.isSet()) return nullptr;
  ScaleView* scale = plotArea()->findScaleView(m_tableScaleKey);
  return scale && scale->scaleType() == 1 ? static_cast<PointScale*>(scale) : nullptr;
}

const ViewContext* PlotContentView::viewContext() const {
  return plotArea() ? plotArea()->viewContext() : nullptr;
}

std::vector<DataTableSeries> PlotContentView::tableSeries() const {
  std::vector<DataTableSeries> rows;
  if (!plotArea()) return rows;
  const ChartSource* chart = plotArea()->chart();
  // Without a chart the count is 0, and the series still get rows, but without numbers.
  const int32_t pointCount = chart ? chart->pointCountInUse() : 0;
  for (const auto& plotSeries : plotArea()->seriesViews()) {
    const SeriesView* series = asSeriesView(plotSeries.get());
    if (!series || !series->isShown()) continue;
    DataTableSeries row;
    row.id = series->key();
    row.isData = series->seriesIndex() != kSummarySeriesIndex;
    row.name = series->title();
    row.format = series->dataTableFormat();
    row.keyStyle = series->defaultPointStyle();
    if (const SeriesData* data = series->renderSeries()) {
      std::vector<core::Numeric> values;
      // A negative count is raised to 0 before the cast; as an unsigned number it would be huge
      // and let all stored values through. With 5 stored values and 3 points in use, 3 are taken.
      const std::size_t count =
          std::min(data->Values.size(), static_cast<std::size_t>(std::max(pointCount, 0)));
      for (std::size_t p = 0; p < count; ++p) {
        const ChartValueData& cell = data->Values[p];
        // A cell without a number still adds an empty value, so that position p in the row remains
        // point p.
        values.push_back(cell.hasNumber() ? core::Numeric(cell.NumberCache) : core::Numeric());
      }
      row.values = std::move(values);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<tql::WString> PlotContentView::headerTexts() const {
  const PointScale* scale = tableScale();
  return scale ? scale->categoryLabels() : std::vector<tql::WString>();
}

std::vector<ChartItemRef> PlotContentView::headerItems() const {
  const PointScale* scale = tableScale();
  return scale ? scale->categoryItems() : std::vector<ChartItemRef>();
}

const ScaleElement* PlotContentView::tableScaleElement() const {
  const PointScale* scale = tableScale();
  // Null also when the scale's current element is not a straight one. The table then counts as not
  // turned and belongs at the bottom.
  return scale ? dynamic_cast<const ScaleElement*>(scale->currentDrawElement()) : nullptr;
}

int32_t PlotContentView::tableSide() const {
  // The side follows the scale's direction, not the edge it stands on. A vertical scale at the
  // right still puts the table at the left, so the two do not share a band.
  return isTurned() ? ScaleElement::kLeft : ScaleElement::kBottom;
}

void PlotContentView::setTableAttached(bool attached) {
  PointScale* scale = tableScale();
  if (!scale) return;
  // Only directly beside the table do the scale's labels give way to its headers.
  const ScaleElement* element = tableScaleElement();
  // Passing false always brings the labels back, wherever the scale stands.
  scale->setLabelsSuppressed(attached && element && element->side() == tableSide());
}

core::Font PlotContentView::rowFont() const { return owner() ? owner()->font() : core::Font(); }

core::Font PlotContentView::headerFont() const {
  const PointScale* scale = tableScale();
  IChartScale* settings = scale ? scale->chartScale() : nullptr;
  // The scale's own label font wins only when it was set; an automatic one gives way to the font
  // of the rows.
  if (settings && !settings->getLabelFont().isAutomatic()) return settings->getLabelFont();
  return rowFont();
}

uint32_t PlotContentView::rowTextColor() const {
  // Without an owner the colour is 0, which becomes opaque black.
  return (owner() ? owner()->textColor() : 0u) | kOpaqueAlpha;
}

uint32_t PlotContentView::headerTextColor() const {
  const PointScale* scale = tableScale();
  IChartScale* settings = scale ? scale->chartScale() : nullptr;
  const ViewContext* context = viewContext();
  if (!settings || !context) return kOpaqueAlpha;
  core::Color color = settings->getLabelColor();
  // An automatic colour is first replaced by the scale's default, and only then resolved to ARGB
  // through the style.
  if (color.isAutomatic()) settings->getDefaultLabelColor(color);
  return context->styleColorArgb(color) | kOpaqueAlpha;
}

bool PlotContentView::tableLinePen(grphcs::PenSpec& pen) const {
  const ChartSource* chart = plotArea() ? plotArea()->chart() : nullptr;
  const ViewContext* context = viewContext();
  // False means that no line is to be drawn: there is no chart or context, or the line style
  // yields no pen. The colour is set afterwards from the chart's scale colour, with full opacity.
  if (!chart || !context || !penFromLineStyle(chart->properties().ScaleLines, pen)) return false;
  pen.color = context->styleColorArgb(chart->properties().ScaleColor) | kOpaqueAlpha;
  return true;
}

bool PlotContentView::showHorizontalLines() const {
  const ChartSource* chart = plotArea() ? plotArea()->chart() : nullptr;
  return chart && chart->properties().HorizontalLinesInDataTable;
}

bool PlotContentView::showVerticalLines() const {
  const ChartSource* chart = plotArea() ? plotArea()->chart() : nullptr;
  return chart && chart->properties().VerticalLinesDataTable;
}

bool PlotContentView::showKeys() const {
  const ChartSource* chart = plotArea() ? plotArea()->chart() : nullptr;
  return chart && chart->properties().KeysInDataTable;
}

int32_t PlotContentView::alignDataTable() const {
  const ChartSource* chart = plotArea() ? plotArea()->chart() : nullptr;
  return chart ? chart->properties().AlignDataTable : 0;
}

bool PlotContentView::isTurned() const {
  const ScaleElement* element = tableScaleElement();
  return element && element->orientation() == kVerticalOrientation;
}

bool PlotContentView::pointsRunBackward() const {
  // A vertical scale that is not reversed starts at the plot's top, against the turned table.
  const PointScale* scale = tableScale();
  // The two conditions cancel out: a horizontal scale runs backward only when reversed, a vertical
  // one only when not reversed.
  return scale && isTurned() != scale->reversed();
}

std::vector<ChartItemRef> PlotContentView::itemsAt(const PointF& point, bool firstOnly) {
  std::vector<ChartItemRef> items;
  // The rounded point decides whether the content is hit at all; the elements below are tested
  // with the unrounded one.
  if (!contentBounds().contains(point.round())) return items;
  std::vector<ShapeElement*> elements;
  // Each query gathers the elements anew under a default transform, and so goes through prepare
  // just as drawing does.
  collectElements(RenderTransform(), elements);
  orderTopmostFirst(elements);
  for (const ShapeElement* element : elements) {
    // Parts of equal z in the order of collection, as the elements they stand for.
    const std::size_t parts = element->partCount();
    // An element without parts still gets one round, in which it is tested itself; one with parts
    // is tested only through them.
    for (std::size_t k = 0; k < std::max<std::size_t>(parts, 1); ++k) {
      const ShapeElement* hit = parts != 0 ? element->part(k) : element;
      if (!hit->hitTest(point)) continue;
      items.push_back(hit->itemRef());
      if (firstOnly) return items;
    }
  }
  return items;
}

}  // namespace chart
