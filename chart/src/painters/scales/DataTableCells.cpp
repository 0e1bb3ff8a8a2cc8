/*
 * Shared pieces for drawing a data table: line and text colours, the text of one value cell and
 * the coloured key square of a series. The functions keep no state of their own and take
 * everything from the chart, its calculation or the paint context passed in.
 */
#include "painters/scales/DataTableCells.h"

#include <memory>

#include "engine/ChartProperties.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "paint/ValueColors.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

}  // namespace

uint32_t dataTableColor(const ChartSource& chart, const core::Color& color, bool monochrome) {
  if (monochrome) return kOpaqueBlack;
  // Black is preset, so it is the result if resolveColor leaves the argument unwritten.
  uint32_t argb = kOpaqueBlack;
  chart.styleObject().resolveColor(argb, color);
  return argb;
}

tql::WString formatDataTableValue(const ChartSource& chart, const ChartCalculator& calculation,
                                  int32_t series, int32_t point) {
  core::Numeric value;
  calculation.getPointNumeric(series, point, value);
  // Values are looked up by display index, but series records by model index, hence the
  // conversion.
  const int32_t model = calculation.toModelSeriesIndex(series);
  const core::LocalWString* format = &chart.properties().DataTableFormat;
  if (const SeriesData* record = chart.renderSeries(model)) {
    // A series format that is empty in the current language leaves the chart's format in force.
    if (!record->DataTableFormat.selectString(chart.currentLanguage()).empty())
      format = &record->DataTableFormat;
  }
  return chart.formatScaleNumber(*format, value);
}

void fillDataTableKey(const PaintContext& context, const grphcs::PenSpec& keyPen,
                      const core::Rect& box, int32_t series) {
  const ValueColors colors(context);
  // seriesColor takes the display index, the highlight the model index.
  const uint32_t color = colors.applySelectionHighlight(
      colors.seriesColor(series), context.calculation->toModelSeriesIndex(series), false);
  if (context.monochrome) {
    // Serves when the context has no cache; declared before the brush, it outlives it.
    MonochromeBrushCache ownCache;
    MonochromeBrushCache& cache = context.monochromeBrushes ? *context.monochromeBrushes : ownCache;
    std::unique_ptr<grphcs::BrushBase> brush;
    cache.brushFor(color, brush);
    context.target->fillRectangle(brush.get(), box, &keyPen);
  } else {
    const grphcs::BrushSpec brush(color);
    context.target->fillRectangle(&brush, box, &keyPen);
  }
}

}  // namespace chart
