#pragma once
// The calculation state of a chart: what its last recalculation produced for painters, hit tests
// and scale painters to read (value range, display order, angles, point-title kinds).
#include <cstdint>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class Chart;

/// Extremes of one series' counted values, written by the data preparation.
struct SeriesExtremes {
  double minValue = 0.0;
  double maxValue = 0.0;
  double minAbsValue = 0.0;
  double maxAbsValue = 0.0;
  bool hasValues = false;
  bool displayed = true;
};

/// Embedded in every chart, which owns it; the calculator never outlives nor owns its chart.
/// Fields keep the results of the last recalculation that got past its guards.
class ChartCalculator {
 public:
  /// Stores the owner (borrowed) and reads the host's compatibility version.
  explicit ChartCalculator(Chart* owner);

  /// The update entry. Does nothing while the chart is presented through the render model, while
  /// the chart's refresh is suspended, or (for the chart's own calculator) while the chart
  /// rectangle has no width or no height; every field then stays as it was. A null target is
  /// replaced by a 1 x 1 measuring target; without a graphics factory nothing happens either.
  void recalculate(grphcs::IGraphics* target);
  /// Records whether all examined point titles read as dates and whether all read as numbers;
  /// looks at no more than the first 200 points.
  void classifyPointValues();
  /// The model series index of a display index; -1 (the summary series) stays -1. Without a
  /// display order in use the index maps to itself; an index outside the order gives -1.
  int32_t toModelSeriesIndex(int32_t displayIndex) const;
  /// The extremes of a model series (-1 the summary series) from the last recalculation; null
  /// for an index that the last recalculation did not see.
  const SeriesExtremes* seriesExtremes(int32_t modelIndex) const;

  Chart* chart;
  bool keepAreaRects = false;
  core::Rect plotRect;
  bool categoryColumns = false;
  core::Numeric baseValue;
  double dataMin = 0.0;
  double dataMax = 0.0;
  double dataMinAbs = 0.0;
  double dataMaxAbs = 0.0;
  core::Numeric scaleStep{1};
  bool columns3D = false;
  int32_t pointLabelStep = 1;
  int32_t seriesLabelStep = 1;
  double stepLength = 1.0;
  bool radarAngles = false;
  double radarAngleStep = 0.0;
  bool gaugeAngles = false;
  double gaugeBeginAngle = 0.0;
  double gaugeEndAngle = 0.0;
  core::Date earliestPointDate;
  bool hasEarliestPointDate = false;
  bool pointTitlesAreDates = false;
  bool pointTitlesAreNumbers = false;
  int32_t displaySeriesCount = 0;
  bool summarySeriesShown = false;
  bool seriesHidden = false;
  std::vector<int32_t> displayOrder;
  int32_t hostVersion = 0;

 private:
  bool isOwnCalculator() const;
  void runPass();
  void computeSeriesExtremes(int32_t modelIndex);
  void foldSummarySeries();
  void buildDisplayOrder();
  void computeDataRange();
  void computeRadarAngles();
  void computeGaugeAngles();
  void resolveSeriesColors();

  /// Index 0 is the summary series, index i + 1 model series i.
  std::vector<SeriesExtremes> m_extremes;
};

}  // namespace chart
