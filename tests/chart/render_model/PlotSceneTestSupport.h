#pragma once
// Whole plot scenes of a chart's sample data: the chart's series handed to a fake plot as the
// presenter converts them, and the scene's elements painted in z order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "SeriesViewTestSupport.h"
#include "engine/ChartValueData.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/ChartSource.h"
#include "platform/grphcs/CairoGraphics.h"
#include "render_model/QuadShape.h"
#include "render_model/SceneOrder.h"

namespace chart::test {

/// Every series of the chart as a series view of the kind, its values on the points and values
/// scales, its palette colour, and the chart's categories. Columns stand in the middle of their
/// categories' slots, line points on the categories.
inline void convertChart(FakePlot& plot, const ChartSource& chart, int32_t kind) {
  const int32_t seriesCount = chart.seriesCountInUse(), pointCount = chart.pointCountInUse();
  for (int32_t s = 0; s < seriesCount; ++s) {
    const SeriesData* data = chart.renderSeries(s);
    std::vector<std::optional<double>> values;
    for (int32_t p = 0; p < pointCount; ++p) {
      const ChartValueData& cell = data->Values[static_cast<std::size_t>(p)];
      values.push_back(cell.hasNumber() ? std::optional<double>(cell.NumberCache) : std::nullopt);
    }
    SeriesView& series = plot.addSeries(data->Id, s, kind, values);
    core::Color colour;
    chart.paletteColor(s, seriesCount, kind == SeriesView::Line, colour);
    const uint32_t argb = plot.viewContext()->styleColorArgb(colour);
    series.setTitle(data->getText(u"en"));
    series.setDefaultPointStyle(fillStyle(argb));
    if (kind == SeriesView::Line) {
      series.setSeriesStyle(DrawStyle(grphcs::PenSpec(argb, 2), 0x00FFFFFFu));
      series.setMarkerKind(QuadShape::Circle);
      series.setMarkerSize(4.0);
    }
  }
  std::vector<tql::WString> labels;
  std::vector<ChartItemRef> items;
  for (int32_t p = 0; p < pointCount; ++p) {
    labels.push_back(chart.pointInUse(p)->getText(u"en"));
    items.push_back(ChartItemRef{ChartItemRef::Point, chart.pointInUse(p)->Id, 0});
  }
  plot.points().setCategories(labels, items);
  const bool columns = kind == SeriesView::Column || kind == SeriesView::Column3D;
  plot.points().setPointPlacement(columns ? ScaleView::kSlotPlacement : 0);
  plot.update();
}

/// The log of the elements painted in z order.
inline std::vector<std::string> paintSorted(RecordingContext& paint,
                                            std::vector<ShapeElement*> elements) {
  sortByZValue(elements);
  paint.takeLog();
  paintElements(paint.context, elements);
  return paint.takeLog();
}

/// The elements painted in the order given into a new Cairo target of the size, as pictures are
/// drawn, as PNG bytes; bounds takes each element's bounds after.
inline std::vector<uint8_t> paintedPng(RenderTransform context,
                                       const std::vector<ShapeElement*>& elements, core::Size size,
                                       std::vector<grphcs::RectF>& bounds) {
  com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(size);
  target->setDrawingMode(grphcs::kDrawingModePicture);
  context.target = target.get();
  paintElements(context, elements);
  bounds.clear();
  for (const ShapeElement* element : elements) bounds.push_back(element->bounds());
  return grphcs::CairoGraphics::from(target.get())->encodePng();
}

}  // namespace chart::test
