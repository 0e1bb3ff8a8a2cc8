#pragma once
// The layout step of the older recalculation pass (hosts up to 8.3.10): the room of the scale
// labels and the data table, the value step, the category steps and the isometric projection of
// the axis types, and the round figure of the pie, radar and gauge types.
//   ChartLegacyLayout.cpp        prologue, column, bar and graph families, category steps
//   ChartLegacyRoundLayout.cpp   pie and donut, radar, gauge
#include <cstdint>
#include <vector>

#include "platform/core/Font.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculator;
class ChartSource;
class ChartScaleView;
enum class ChartType : int32_t;

/// The arrangement of a row of labels of widths measured against a room of est pixels each: 1
/// every label, -1 two staggered rows (only when allowed), k >= 2 every k-th label, 0 none when
/// est leaves no room. count bounds k.
int32_t chooseLabelArrangement(const std::vector<int32_t>& widths, double est, bool staggerAllowed,
                               int32_t count);

/// Step, group gap and gap of count items along length by space mode (0 none, 1 half, 2 full); a
/// negative step becomes 0 with its gaps; a count of 0 or less gives all three 0.
void legacySpaceItems(int32_t spaceMode, double length, int32_t count, double& step,
                      double& groupGap, double& gap);

/// One run of the layout step over a calculator whose data, fonts and value scale are ready. It
/// uses the target only to make fonts and measure text. Nothing is reported; a plot without
/// width or height leaves every field as it was.
class LegacyLayout {
 public:
  LegacyLayout(ChartCalculator& calculation, grphcs::IGraphics* target);
  void run();

 private:
  void layoutColumns();
  void layoutBars();
  void layoutGraphs();
  void layoutCategorySteps();
  void layoutPie();
  void layoutRadar();
  void layoutGauge();

  /// Shared by the families: the widths (+ 4) of the value labels and the base step index.
  void measureValueLabels(bool addMeasured);
  /// The widest title (+ extra) of the drawn series in font; 0 without a font.
  int32_t widestSeriesTitle(const core::KyLogFont& font, bool hasFont, int32_t extra) const;
  /// The key and line terms that a data table's header column adds to a title width.
  int32_t dataTableHeaderTerms(int32_t width) const;
  /// Display indexes whose series is drawn.
  std::vector<int32_t> drawnSeries() const;
  int32_t textWidth(const tql::WString& text, const core::KyLogFont& font, bool hasFont) const;
  tql::WString pointTitle(int32_t point) const;
  tql::WString seriesTitle(int32_t displayIndex) const;
  bool labelsShown(ChartScaleView scale) const;
  bool locationNotNone(ChartScaleView scale) const;
  bool isPercentType() const;
  double spanSteps() const;

  ChartCalculator& m_calc;
  const ChartSource& m_source;
  grphcs::IGraphics* m_target;
  ChartType m_type;
  tql::WString m_language;
  core::KyLogFont m_plotFont;
  core::KyLogFont m_valuesFont;
  core::KyLogFont m_pointsFont;
  core::KyLogFont m_seriesFont;
  bool m_hasPlotFont = false;
  bool m_hasValuesFont = false;
  bool m_hasPointsFont = false;
  bool m_hasSeriesFont = false;
  int32_t m_wrapRows = 1;
};

}  // namespace chart
