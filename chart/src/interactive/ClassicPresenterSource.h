#pragma once
// What the classic presenter reads of the chart it shows beyond the presenters' source, and what
// it tells the chart: the size and zoom it paints at, the paint passes, the hover's popup
// reference lines and the selection's repaint.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "interactive/PresenterSource.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace core {
class GenericValue;
}
namespace grphcs {
struct IGraphics;
}

namespace chart {

struct ChartHitRegion;
struct DrawnPoint;
struct HitTestResult;
struct IChartToolTipSettings;
struct IGaugeQualityBandCollection;
class PaintLayer;
struct PointInfo;
using PaintLayerTable = std::array<std::shared_ptr<PaintLayer>, 6>;

/// Read-only, borrowed by the presenter for as long as it shows the chart. The paint records
/// behind the regions, points and hit tests are the last paint's.
struct ClassicPresenterSource : PresenterSource {
  /// The frame of the title, legend or plot area as the chart placed it.
  virtual core::Rect areaFrame(int32_t area) const = 0;
  /// Whether the entrance animation is still to come.
  virtual bool isAnimationRunning() const = 0;
  virtual void hitTest(const core::Point& point, HitTestResult& result, bool allPointValues,
                       bool hoverOnly) const = 0;
  /// The value, or the label of a series or point, under point; false when there is none.
  virtual bool findValueAtPoint(const core::Point& point, int32_t& series, int32_t& pointIndex,
                                int32_t& kind) const = 0;
  /// The gauge band under point and whether point lies on the band itself.
  virtual bool findSectorAtPoint(const core::Point& point, int32_t& band,
                                 uint8_t& coversBand) const = 0;
  virtual bool isPointsAxisCategorical() const = 0;
  /// The rectangle spanned by the scales.
  virtual core::Rect presenterPlotRect() const = 0;
  virtual std::vector<ChartHitRegion> plotHitRegions() const = 0;
  virtual std::vector<ChartHitRegion> legendHitRegions() const = 0;
  virtual std::vector<DrawnPoint> drawnPoints() const = 0;
  virtual void pointInfo(int32_t point, PointInfo& out) const = 0;
  /// The pie's bounding rectangle; false for other types.
  virtual bool pieEllipse(double& left, double& top, double& right, double& bottom) const = 0;
  /// For scatter and bubble charts: the axis series, each series' bubble-size series and each
  /// point's points-axis value; false for other types.
  virtual bool scatterRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                            std::vector<core::GenericValue>& pointsAxisValues) const = 0;
  /// The legend text of trend line number of the series with the whole key; empty without it.
  virtual tql::WString trendlineLegendText(int64_t seriesKey, int32_t number) const = 0;
  virtual tql::WString pointTitle(int32_t point) const = 0;
  virtual tql::WString seriesTitle(int32_t series) const = 0;
  /// The identifier of the series at index; 0 for an index out of range.
  virtual int64_t seriesIdAt(int32_t series) const = 0;
  /// Null when the chart has none.
  virtual com::ComPtr<IGaugeQualityBandCollection> gaugeQualityBands() const = 0;
  virtual com::ComPtr<IChartToolTipSettings> toolTipSettings() const = 0;
  /// The chart's own bounds; null before it has any.
  virtual const core::Rect* bounds() const = 0;
  /// The zoom in percent.
  virtual int32_t zoom() const = 0;
  virtual double scaleFactor() const = 0;
  virtual int32_t bubbleNegativeValuesShowMode() const = 0;

 protected:
  ~ClassicPresenterSource() = default;
};

/// What the classic presenter tells the chart it shows.
struct ClassicPresenterSink : PresenterSink {
  /// percent: the zoom; resetBounds: the chart lays itself out again.
  virtual void setZoom(int32_t percent, bool resetBounds) = 0;
  virtual void setBounds(const core::Rect& rect) = 0;
  /// The object that names the chart's items in the target's markup; null detaches it.
  virtual void setMarkupTagger(IUnknown* tagger) = 0;
  /// Whether the next paint is monochrome.
  virtual void setPaintPassFlag(bool monochrome) = 0;
  /// refresh: the chart tells its subscribers as well.
  virtual void recalculateAndRefresh(bool refresh, grphcs::IGraphics* target) = 0;
  /// Steps the entrance animation within plotRect.
  virtual void animationTick(const core::Rect& plotRect) = 0;
  /// The layers painted last are painted again.
  virtual void dropPaintLayers() = 0;
  /// The layers of one interactive paint into target within rect; null when there are none.
  virtual const PaintLayerTable* paintFrame(grphcs::IGraphics* target, const core::Rect& rect) = 0;
  /// Repaints the selection after the host changed the selected objects.
  virtual void refreshSelection() = 0;
  /// The hover's popup reference item (line or band) on the points axis and line on the value
  /// axis; null removes it.
  virtual void setOverlayReferenceItem(IUnknown* item) = 0;
  virtual void setOverlayReferenceLine(IUnknown* line) = 0;

 protected:
  ~ClassicPresenterSink() = default;
};

}  // namespace chart
