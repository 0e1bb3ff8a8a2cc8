#pragma once
// What the calculator, the layout pass, the scale elements and the painters may read of a chart,
// without seeing the chart engine object itself. The chart implements it; nothing here changes
// the chart. Painters get it inside their PaintContext (paint/PaintContext.h).
#include <cstdint>
#include <map>
#include <optional>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace core {
class KyLogFont;
}
namespace grphcs {
struct IGraphics;
}

namespace chart {

class PointData;
class SeriesData;
class TypeRendererRef;
struct AreaPlacementHolder;
struct ChartProperties;

class ChartSource {
 public:
  // --- What the calculation reads: attributes, data in use, sub-objects, version ---

  // --- What painters read: fonts, colours, pens, palettes, titles, legend items ---

  /// The host's compatibility version that the chart paints for (80309 for 8.3.9).
  virtual int32_t compatibilityVersion() const = 0;
  /// The chart's attributes as stored (automatic colours and fonts unresolved).
  virtual const ChartProperties& properties() const = 0;
  /// The style object that colours, fonts and borders resolve against (borrowed; may be null).
  virtual IUnknown* styleObject() const = 0;
  /// Zoom percent x host DPI / 96 / 100, or the scale of the draw into a foreign target.
  virtual double scaleFactor() const = 0;
  /// The fonts of the title and the legend, made by target in device pixels; an automatic font
  /// is the chart service's default. A null target gives E_POINTER.
  virtual HRESULT titleFont(grphcs::IGraphics* target, core::KyLogFont& out) const = 0;
  virtual HRESULT legendFont(grphcs::IGraphics* target, core::KyLogFont& out) const = 0;
  /// The title text in the current language.
  virtual tql::WString titleText() const = 0;
  /// The language code that texts of series and points are read in.
  virtual tql::WString currentLanguageCode() const = 0;

  /// The area placement's rectangles of the title, legend and plot areas, and the chart's.
  virtual const AreaPlacementHolder& titleArea() const = 0;
  virtual const AreaPlacementHolder& legendArea() const = 0;
  virtual const AreaPlacementHolder& plotArea() const = 0;
  virtual const core::Rect& chartRect() const = 0;

  /// The data in use (own or sample data), by model index.
  virtual int32_t seriesCountInUse() const = 0;
  virtual int32_t pointCountInUse() const = 0;
  virtual int32_t activeSeriesInUse() const = 0;
  virtual int32_t activePointInUse() const = 0;
  /// The series record (-1: the summary series); null outside the data in use.
  virtual const SeriesData* renderSeries(int32_t series) const = 0;
  virtual const SeriesData* summaryRenderSeries() const = 0;
  /// The point record; null outside the data in use.
  virtual const PointData* pointInUse(int32_t point) const = 0;
  /// The data in display order: the calculation's series count while a display order is in
  /// force, else the series in use; the series at a display index (negative: the summary).
  virtual int32_t displayedSeriesCount() const = 0;
  virtual const SeriesData* displayedSeries(int32_t displayIndex) const = 0;
  /// The values axis' base value (0 without the axis).
  virtual core::Numeric baseValue() const = 0;

  /// The series' points are joined by lines (the chart's setting, or its chart type's default).
  virtual bool pointsConnected() const = 0;
  /// The legend lists the series from the last to the first.
  virtual bool legendOrderReversed() const = 0;
  /// The trend-line collections by series id (TrendlineMap), one reference per entry.
  virtual const std::map<int64_t, com::ComPtr<IUnknown>>& trendlines() const = 0;
  /// Series titles come from a hierarchical item store of the host.
  virtual bool hasSeriesTitleProvider() const = 0;
  /// The first legend item that the legend's scroll bar shows.
  virtual int32_t legendFirstVisibleItem() const = 0;
  /// The width of the host's vertical scroll bar; nothing without a host extension.
  virtual std::optional<int32_t> hostScrollBarWidth() const = 0;
  /// The height that a custom model keeps above the legend items; nothing without a model.
  virtual std::optional<int32_t> customLegendHeadingHeight() const = 0;
  /// The renderer object registered for the current chart type when it still accepts the type.
  virtual TypeRendererRef findTypeRenderer() const = 0;

  /// Hit regions are recorded in this paint (no animation runs, the custom model asks for them).
  virtual bool isInteractive() const = 0;
  /// The chart draws into a foreign target, on a temporary layout and calculation, and with the
  /// scroll bars reported for a picture.
  virtual bool isDrawingToForeignTarget() const = 0;
  virtual bool isDrawingOnTemporaryLayout() const = 0;
  virtual bool isReportingPictureScrollBars() const = 0;
  /// 0 and 1 the host's paints, 2 the in-place draw, which leaves out frames and selection.
  virtual int32_t paintMode() const = 0;

 protected:
  ~ChartSource() = default;
};

}  // namespace chart
