#pragma once
// What the calculator, the layout pass, the scale elements and the painters may read of a chart,
// without seeing the chart engine object itself. The chart implements it; nothing here changes
// the chart. Painters get it inside their PaintContext (paint/PaintContext.h).
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace core {
class Color;
class LocalWString;
class Font;
class KyLogFont;
}  // namespace core
namespace grphcs {
struct IGraphics;
struct PenSpec;
}

namespace chart {

class ChartAreasLayout;
class ChartAxisView;
class ChartScaleView;
class ChartStyleView;
class GaugeQualityBandsView;
class ReferenceCollectionView;
class ScatterDataModel;
class ScatterPlot;
class ChartSelectedObjects;
class ItemEmphasis;
class PointData;
class SeriesData;
class TypeRendererRef;
struct AnimationTransform;
struct AreaPlacementHolder;
struct ChartPainters;
struct ChartProperties;
class SeriesTitleProviderView;
template <class Record>
class RecordList;

/// The chart's scales by their role, in the order the chart keeps them.
enum class ChartScaleRole : int32_t { Points = 0, Values = 1, Series = 2, AdditionalValues = 3 };

/// The chart's reference collections: the four of the scales, and the three that the interactive
/// presenter fills while a value is dragged.
enum class ReferenceCollectionRole : int32_t {
  ValuesLines,
  ValuesBands,
  PointsLines,
  PointsBands,
  InteractivePointBands,
  InteractivePointLines,
  InteractiveValueLines,
};

/// Borrowed for as long as the chart lives. Series indexes are those of the data in use, -1 the
/// summary series; an index outside the data reads as null or false, never past the end.
class ChartSource {
 public:
  // --- What the calculation reads: attributes, data in use, sub-objects, version ---

  /// The chart's attributes as stored.
  virtual const ChartProperties& properties() const = 0;
  /// The host's compatibility version, which keeps older hosts' behaviour where it differs.
  virtual int32_t hostCompatibilityVersion() const = 0;
  /// Device pixels per chart pixel: zoom and DPI, or the ratio of a foreign target while the
  /// chart draws into one.
  virtual double scaleFactor() const = 0;
  /// The language code the multi-language texts are read in.
  virtual tql::WString currentLanguage() const = 0;
  /// The chart's style, read-only, that style colours and borders resolve in (a null view: the
  /// application's style).
  virtual ChartStyleView styleObject() const = 0;

  /// The data set in use (the own data or the sample data the host shows without it).
  virtual const RecordList<SeriesData>& seriesInUse() const = 0;
  virtual const RecordList<PointData>& pointsInUse() const = 0;
  /// The summary series of the data set in use: the series that stands for the chart as a whole
  /// and that small series are folded into.
  virtual const SeriesData& summaryInUse() const = 0;
  /// The point count the data set in use keeps beside its list of point records.
  virtual int32_t dataSetPointCount() const = 0;
  virtual int32_t activeSeriesInUse() const = 0;
  virtual int32_t activePointInUse() const = 0;
  /// Point record index of the data in use; null outside.
  virtual const PointData* pointInUse(int32_t index) const = 0;
  /// Series record index of the data in use (-1: the summary series); null outside.
  virtual const SeriesData* renderSeries(int32_t series) const = 0;
  /// Whether series of the data in use is drawn as a line by the current chart type.
  virtual bool isLineSeries(int32_t series) const = 0;
  /// The palette colour of item k among n (line or fill colour), k = -1 for the summary series;
  /// false without a palette, for k below -1 or a negative n.
  virtual bool paletteColor(int32_t k, int32_t n, bool isLine, core::Color& out) const = 0;
  /// The text of a value label of series (display of labelType, the series' formats, else the
  /// chart's); empty for a series outside the data in use.
  virtual tql::WString valueLabelText(int32_t series, int32_t labelType,
                                      const tql::WString& seriesText, const tql::WString& pointText,
                                      const core::Numeric& value,
                                      const core::Numeric& percent) const = 0;

  /// The painters of the chart's parts (the built-in ones unless a test replaced them), which the
  /// layout asks for the room of label boxes.
  virtual const ChartPainters& chartPainters() const = 0;
  /// Read-only views of the chart's scales and axes (sub-objects, borrowed); null views when the
  /// chart has none. The calculation publishes its results to the scales through its sink, and
  /// keeps what it places in its own result.
  virtual ChartScaleView scale(ChartScaleRole role) const = 0;
  virtual ChartAxisView valuesAxis() const = 0;
  virtual ChartAxisView pointsAxis() const = 0;
  /// The base values of the values axis and of the points axis; 0 without the axis.
  virtual core::Numeric baseValue() const = 0;
  virtual core::Numeric pointsAxisBaseValue() const = 0;

  /// The placement of the title, legend and plot areas as the chart keeps it.
  virtual const ChartAreasLayout& areasLayout() const = 0;
  /// The plot area's content rectangle less the strips of the visible scroll bars.
  virtual void plotViewRect(core::Rect& out) const = 0;
  /// A font of target in device pixels at the chart's zoom, DPI and style: font, or the plot
  /// area's font when null; an automatic font becomes the runtime's default. E_POINTER without
  /// a target.
  virtual HRESULT createFont(grphcs::IGraphics* target, bool vertical, const core::Font* font,
                             core::KyLogFont& out) const = 0;
  /// The value labels' font as stored, automatic or not.
  virtual HRESULT createLabelFont(grphcs::IGraphics* target, core::KyLogFont& out) const = 0;
  /// The host's drawing resource that targets made for the chart carry; empty without a host
  /// extension or when it has none.
  virtual com::ComPtr<IUnknown> hostDrawingResource() const = 0;
  /// Whether the chart paints itself rather than being presented through the render model.
  virtual bool rendersClassically() const = 0;
  /// Whether the chart's refresh is suspended, which keeps recalculation idle.
  virtual bool isRefreshSuspended() const = 0;

  // --- What painters read: fonts, colours, pens, palettes, titles, legend items ---

  /// The fonts of the title and the legend, made by target in device pixels; an automatic font
  /// is the chart service's default. A null target gives E_POINTER.
  virtual HRESULT titleFont(grphcs::IGraphics* target, core::KyLogFont& out) const = 0;
  virtual HRESULT legendFont(grphcs::IGraphics* target, core::KyLogFont& out) const = 0;
  /// The title text in the current language.
  virtual tql::WString titleText() const = 0;

  /// The area placement's rectangles of the title, legend and plot areas, and the chart's.
  virtual const AreaPlacementHolder& titleArea() const = 0;
  virtual const AreaPlacementHolder& legendArea() const = 0;
  virtual const AreaPlacementHolder& plotArea() const = 0;
  virtual const core::Rect& chartRect() const = 0;

  /// The data in use (own or sample data), by model index.
  virtual int32_t seriesCountInUse() const = 0;
  virtual int32_t pointCountInUse() const = 0;
  /// The summary series' record of the data in use.
  virtual const SeriesData* summaryRenderSeries() const = 0;
  /// The data in display order: the calculation's series count while a display order is in
  /// force, else the series in use; the series at a display index (negative: the summary).
  virtual int32_t displayedSeriesCount() const = 0;
  virtual const SeriesData* displayedSeries(int32_t displayIndex) const = 0;

  /// The series' points are joined by lines (the chart's setting, or its chart type's default).
  virtual bool pointsConnected() const = 0;
  /// The legend lists the series from the last to the first.
  virtual bool legendOrderReversed() const = 0;
  /// The trend-line collections by series id (TrendlineMap), one reference per entry.
  virtual const std::map<int64_t, com::ComPtr<IUnknown>>& trendlines() const = 0;
  /// The first legend item that the legend's scroll bar shows.
  virtual int32_t legendFirstVisibleItem() const = 0;
  /// The width of the host's vertical scroll bar; nothing without a host extension.
  virtual std::optional<int32_t> hostScrollBarWidth() const = 0;
  /// The height that a custom model keeps above the legend items; nothing without a model.
  virtual std::optional<int32_t> customLegendHeadingHeight() const = 0;
  /// The three candidate heights of the point label band when a custom model lays out the point
  /// labels itself; nothing otherwise.
  virtual std::optional<std::array<int32_t, 3>> customPointLabelHeights(
      bool temporary, double categoryWidth) const = 0;
  /// The data roles of Scatter and Bubble charts as the last calculation left them; null when the
  /// chart has none.
  virtual const ScatterDataModel* scatterData() const = 0;
  /// The renderer object registered for the current chart type when it still accepts the type.
  virtual TypeRendererRef findTypeRenderer() const = 0;

  /// Hit regions are recorded in this paint (no animation runs, the custom model asks for them).
  virtual bool isInteractive() const = 0;
  /// The texts of the scales and the data table are recorded in this paint: their list is empty
  /// and no animation runs.
  virtual bool isCollectingSecondaryRegions() const = 0;
  /// The chart draws into a foreign target, on a temporary layout and calculation, and with the
  /// scroll bars reported for a picture.
  virtual bool isDrawingToForeignTarget() const = 0;
  virtual bool isDrawingOnTemporaryLayout() const = 0;
  virtual bool isReportingPictureScrollBars() const = 0;
  /// 0 and 1 the host's paints, 2 the in-place draw, which leaves out frames and selection.
  virtual int32_t paintMode() const = 0;

  // --- What the scale elements and their label generators read ---

  /// The label font of scale turned by angle degrees: its LabelFont, the plot area's font when
  /// that is automatic, the chart service's default when both are. E_POINTER without a target
  /// or scale.
  virtual HRESULT scaleLabelFont(grphcs::IGraphics* target, ChartScaleView scale, double angle,
                                 core::KyLogFont& out) const = 0;
  /// The scale's label colour as packed ARGB; opaque black when monochrome or without a scale.
  virtual uint32_t scaleLabelColor(ChartScaleView scale, bool monochrome) const = 0;
  /// The pen of the scale's line; false (pen untouched) when the line has no style or there is
  /// no scale.
  virtual bool makeScaleLinePen(ChartScaleView scale, bool monochrome,
                                grphcs::PenSpec& pen) const = 0;
  /// The pen of the scale's grid lines (its GridLine, else the chart's ScaleLines) with round
  /// dashes; false (pen untouched) when that line has no style or there is no scale.
  virtual bool makeScaleGridPen(ChartScaleView scale, bool monochrome,
                                grphcs::PenSpec& pen) const = 0;
  /// A scale number in the format (taken in the chart's language); a format the platform
  /// refuses gives the number's plain text.
  virtual tql::WString formatScaleNumber(const core::LocalWString& format,
                                         const core::Numeric& value) const = 0;
  /// The points of a horizontal bar chart run from the top down.
  virtual bool isBarPointsOrderTopDown() const = 0;
  // --- What the paint pipeline reads beyond the single painters: the running animation, the
  // --- legend's regions, tree and custom part, the selection and the pointer's item, the
  // --- reference collections and the selected points' bands ---

  /// The entrance animation was in progress at the start of this paint.
  virtual bool isAnimationRunning() const = 0;
  /// What the running animation answers for one item (point -2: the whole series); the default
  /// transform (drawn as if no animation ran) without one.
  virtual void animationTransform(int32_t series, int32_t point, AnimationTransform& out) const = 0;
  /// False when animationTransform answers the default transform for every item (no animation
  /// is attached), so that a painter of many items need not ask it per item.
  virtual bool mayAnimateItems() const = 0;
  /// The next legend paint records the legend regions (once after each layout).
  virtual bool areLegendRegionsPending() const = 0;
  /// The host's item store that supplies the legend entries (a tree legend), read-only; a null
  /// view without one.
  virtual SeriesTitleProviderView seriesTitleProvider() const = 0;
  /// The height the custom model keeps at the bottom of the legend (temporary: drawing at another
  /// size); 0 without a model.
  virtual int32_t customLegendExtraHeight(bool temporary) const = 0;
  /// Hands that part of the legend to the custom model to paint.
  virtual void paintCustomLegendExtra(bool temporary, grphcs::IGraphics* target,
                                      const core::Rect& rect, bool recordRegions,
                                      bool monochrome) const = 0;
  /// The chart's set of selected series, points and values (borrowed); null without one.
  virtual const ChartSelectedObjects* selectedObjects() const = 0;
  /// What the render model's item tracker tells of the item under the pointer (borrowed); null
  /// while the chart has no tracker.
  virtual const ItemEmphasis* itemEmphasis() const = 0;
  /// A reference collection of the chart, read-only but for the geometry its items were last
  /// painted with; a null view when the chart has none.
  virtual ReferenceCollectionView referenceCollection(ReferenceCollectionRole role) const = 0;
  /// The scatter data model of Scatter and Bubble charts has series and points to draw.
  virtual bool scatterModelHasData() const = 0;
  /// The plot of Scatter and Bubble charts, which the chart lays out; its painter keeps its own
  /// caches across paints. Null before construction made it.
  virtual const ScatterPlot* scatterPlot() const = 0;
  /// The point bands over the selected points that the chart makes before it paints the plot
  /// background and drops after it (borrowed); null outside that paint, without a selection or
  /// when the process makes no collection. They highlight the selected points under the data.
  virtual ReferenceCollectionView selectedPointBands() const = 0;
  /// The gauge's quality bands (its GaugeChartQualityBands collection), read-only; a null view
  /// when the chart has none.
  virtual GaugeQualityBandsView gaugeQualityBands() const = 0;

  // --- What the series painters read: the paint deadline and the animation's start ---

  /// A paint deadline is installed and has expired; false without one, and for an installed
  /// object that is no paint deadline.
  virtual bool isPaintDeadlineExpired() const = 0;
  /// An object is installed as the paint deadline (it stays so for the whole paint), so that a
  /// painter of many items need not ask isPaintDeadlineExpired per item when none is.
  virtual bool hasPaintDeadline() const = 0;
  /// The chart's animation has not progressed yet, so the series draw nothing; false without one.
  virtual bool isAnimationAtStart() const = 0;

 protected:
  ~ChartSource() = default;
};

}  // namespace chart
