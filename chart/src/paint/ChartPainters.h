#pragma once
// The painters of a chart's parts that the paint pipeline calls: one slot per part, written once
// here for the built-in painters and walked by the layers, the one-pass paints and the chart-type
// dispatcher. An empty slot is a part whose painter this build does not have: that part is left
// out of the picture, and the coverage queries say so.
#include <cstdint>

#include "paint/ReferenceItemViews.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace core {
class KyLogFont;
}

namespace chart {

class FunnelRenderer;
class ChartLabelAreaView;
struct PaintContext;

struct ChartPainters {
  using Painter = void (*)(const PaintContext& context);

  // The chart body, by family of chart types (paint/TypeDispatch.h).
  Painter lineAreaColumn = nullptr;
  /// Which types of its family the lineAreaColumn painter draws; null: all of them.
  bool (*lineAreaColumnDraws)(int32_t chartType) = nullptr;
  Painter bars = nullptr;
  /// Pie and Pie3D with the extents of the pie's label room.
  void (*pie)(const PaintContext& context, double innerExtent, double outerExtent) = nullptr;
  Painter stock = nullptr;
  Painter isometric = nullptr;
  /// Which types of its family the isometric painter draws; null: all of them.
  bool (*isometricDraws)(int32_t chartType) = nullptr;
  /// WireframeSurface and Honeycomb, then the filled surfaces; called only with at least one
  /// displayed series and one point.
  Painter wireframeSurface = nullptr;
  Painter surface = nullptr;
  Painter radar = nullptr;
  Painter gauge = nullptr;
  Painter donut = nullptr;
  /// The body of a funnel chart for the renderer registered for its type.
  void (*funnel)(const PaintContext& context, const FunnelRenderer& renderer) = nullptr;

  // Scatter and bubble charts, which their own plot draws in place of the dispatcher.
  Painter scatterPlot = nullptr;
  Painter scatterAxisBackground = nullptr;
  Painter scatterScaleMarks = nullptr;
  Painter scatterAxisLines = nullptr;

  // Scales and the data table of the other types; each painter picks its form by the host's
  // version.
  Painter scales = nullptr;
  Painter pointScaleLabels = nullptr;
  Painter dataTable = nullptr;
  /// Per-type overlays after the series, inside the plot's content rectangle.
  void (*pointOverlays)(const PaintContext& context, const core::Rect& plotContent) = nullptr;

  /// The quality bands of a Gauge chart, under its reference bands.
  Painter gaugeQualityBands = nullptr;

  // Reference bands and lines of the annotations; any collection may be null.
  void (*referenceBands)(const PaintContext& context, ReferenceCollectionView valueBands,
                         ReferenceCollectionView pointBands) = nullptr;
  void (*referenceLines)(const PaintContext& context, ReferenceCollectionView valueBands,
                         ReferenceCollectionView pointBands, ReferenceCollectionView valueLines,
                         ReferenceCollectionView pointLines) = nullptr;
  void (*referenceLabels)(const PaintContext& context, const core::Rect& plot,
                          ReferenceCollectionView valueBands, ReferenceCollectionView pointBands,
                          ReferenceCollectionView valueLines,
                          ReferenceCollectionView pointLines) = nullptr;

  // Label boxes: a label area's border and marker around a text, placed by the area's location
  // and turned by an angle (scale titles and reference labels use them).
  /// Grows size (the text's) by the area's border and marker; the offsets of marker and text
  /// inside the box.
  void (*inflateLabelBox)(const PaintContext& context, ChartLabelAreaView area, int32_t markerSize,
                          core::Size& size, core::Point& markerOffset,
                          core::Point& textOffset) = nullptr;
  /// The box of size placed in bounds about anchor by the area's location (mode 1: a label of
  /// an area of its own), turned by angle (radians).
  core::Rect (*computeLabelRect)(const PaintContext& context, ChartLabelAreaView area,
                                 const core::Rect& bounds, const core::Size& size, int32_t mode,
                                 const core::Point& anchor, double angle) = nullptr;
  /// The area's box, marker and text in box.
  void (*drawLabelText)(const PaintContext& context, const tql::WString& text,
                        const core::KyLogFont& font, ChartLabelAreaView area, const core::Rect& box,
                        const core::Point& textOffset, const core::Point& markerOffset,
                        double angle) = nullptr;
};

/// The painters of this build (a constant table; chart-type painters register here).
const ChartPainters& builtInPainters();

/// Whether painters draws the series of chartType: the family's painter, the funnel painter for
/// the funnel types (39 to 42) and the scatter plot for Scatter and Bubble. A type outside 0..46
/// is drawn by nothing.
bool drawsSeriesOf(const ChartPainters& painters, int32_t chartType);

}  // namespace chart
