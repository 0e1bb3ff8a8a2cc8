#pragma once
// The scales of hosts up to 8.3.10: the grid under the data (values and points grid lines, the
// back walls of the 3-D columns and bars, the radar rings), then over it the axis lines, tick
// marks and value labels, and the row of point labels along the base line.
//   LegacyScaleGrid.cpp       paintScalesLegacy
//   LegacyScaleAxes.cpp       paintAxesLegacy
//   LegacyPointLabelRow.cpp   paintPointScaleTexts
//   LegacyScaleIsometric.cpp  the scale frame of the 3-D graph types
#include <cstdint>

#include "paint/ChartScaleView.h"
#include "paint/PaintContext.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"

namespace chart {

enum class ChartType : int32_t;

/// The label step of the 0-100 scale of the normalized types for labels of size size along a
/// scale of length: 100, 50, 25, 20, 10, 5, 2 or 1.
int32_t legacyPercentStep(double size, double length);

/// Thins a row of labels or rings: while nothing is kept, items too close to the start are
/// skipped and counted; from the first kept item on, that many are skipped between two kept ones.
class LegacyStepThinning {
 public:
  bool keep(bool tooClose) {
    if (!m_started) {
      if (tooClose) {
        ++m_skipped;
        return false;
      }
      m_started = true;
      m_left = m_skipped;
      return true;
    }
    if (m_left > 0) {
      --m_left;
      return false;
    }
    m_left = m_skipped;
    return true;
  }

 private:
  bool m_started = false;
  int32_t m_skipped = 0;
  int32_t m_left = 0;
};

/// Built over a paint context for one call; reads the calculation the older layout left and the
/// chart's scales, and draws nothing without series or points in use. An absent pen skips the
/// lines drawn with it; labels whose location is None are left out, their lines are not.
/// Nothing is reported.
class LegacyScalePainter {
 public:
  explicit LegacyScalePainter(const PaintContext& context);

  /// The grid of the chart type under the data.
  void paintScalesLegacy() const;
  /// Axis lines, tick marks and value labels over the grid, with the point label row.
  void paintAxesLegacy() const;
  /// The point labels along the base line at y (x the start of the first category) with a tick
  /// per point; the bar types place theirs along originX and ignore y and x.
  void paintPointScaleTexts(int32_t y, int32_t x) const;

 private:
  struct Pen {
    grphcs::PenSpec spec;
    bool present = false;
    const grphcs::PenSpec* get() const { return present ? &spec : nullptr; }
  };

  void line(const Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
  void polyline(const Pen& pen, const core::Point& a, const core::Point& b,
                const core::Point& c) const;
  bool valuesGridHidden() const;
  bool labelsOff(ChartScaleView scale) const;
  /// The formatted value of step i of the value scale; with percent, v followed by "%".
  tql::WString stepText(int32_t i) const;
  tql::WString percentText(int32_t value) const;
  int32_t textWidth(const tql::WString& text, const core::KyLogFont& font) const;

  // Grid.
  void valuesGridFlat() const;
  void valuesGridBars() const;
  void valuesGridColumns3D() const;
  void valuesGridPercentColumns() const;
  void valuesGridBars3D() const;
  void valuesGridPercentBars() const;
  void pointsGrid() const;
  void radarRings() const;

  // The 3-D graph types.
  /// The isometric corners: O the back corner, Q the end of the series direction, R the end of
  /// the points direction.
  void isometricCorners(core::Point& O, core::Point& Q, core::Point& R) const;
  /// Where the plane of the base value cuts the box (R', F', Q'); false when it lies on the floor.
  bool isometricBasePlane(core::Point& R, core::Point& F, core::Point& Q) const;
  void isometricFrame() const;
  void isometricPointLabels(const core::Point& Q) const;
  void isometricSeriesLabels(const core::Point& R, const core::Point& F) const;
  void isometricGrids(const core::Point& R) const;
  void isometricBaseEdges() const;

  // Axes.
  void axesColumns() const;
  void axesBars() const;
  void axesPercentColumns() const;
  void axesPercentBars() const;
  void axesRadar() const;
  /// The base line from x1 at y to the value scale's end, with the 3-D edge.
  void baseLine(int32_t x1, int32_t y) const;

  // Point label row.
  void labelRowLines(int32_t y, int32_t x) const;
  void labelRowColumns(int32_t y, int32_t x) const;
  void labelRowBars() const;
  void labelRowStock(int32_t y, int32_t x) const;
  tql::WString pointTitle(int32_t point) const;
  int32_t labelBoxBottom(int32_t top) const;

  PaintContext m_context;
  ChartType m_type;
  ChartScaleView m_values;
  ChartScaleView m_points;
  Pen m_valuesGrid;
  Pen m_valuesLine;
  Pen m_pointsGrid;
  Pen m_pointsLine;
  /// The line pens as the grid draws edges and base lines with them: square caps, round dashes.
  Pen m_valuesEdge;
  Pen m_pointsEdge;
  core::KyLogFont m_valuesFont;
  core::KyLogFont m_pointsFont;
  core::KyLogFont m_pointsTurnedFont;
  bool m_hasValuesFont = false;
  bool m_hasPointsFont = false;
  bool m_hasPointsTurnedFont = false;
  uint32_t m_valuesColor = 0;
  uint32_t m_pointsColor = 0;
  int32_t m_seriesCount = 0;
  int32_t m_pointCount = 0;
  int32_t m_depth = 0;
  int32_t m_beyondLastStep = 0;
};

/// The painters' slots: the grid, and the axes with their labels.
void paintLegacyScales(const PaintContext& context);
void paintLegacyAxes(const PaintContext& context);

}  // namespace chart
