#pragma once
// The scale element that draws a scale as a data table: column headings from
// the bound scale's labels, row headings from a second scale's labels, and the
// chart's values in the cells.
#include <cstdint>
#include <memory>

#include "painters/scales/ScaleElementBase.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct ChartHitRegion;
struct PaintContext;

/// Stands in for the points scale of column types (layout 0, under the plot)
/// and of horizontal bars (layout 3, turned, left of the plot), and for the
/// series scale of the 3-D graph and surface types (layout 1, or 2 when
/// mirrored). measure must run before the drawing, which reads the label angle,
/// multiplier and body height it leaves. Nothing is reported: without rows or
/// columns nothing is drawn.
class DataTableAxisElement : public ScaleElementBase {
 public:
  core::Rect measure(const core::Rect& plot, int32_t axisLength, double startFraction,
                     grphcs::IGraphics* target, double angle) override;
  /// Grid, scale line and value cells, without hit regions or markup (no paint
  /// context).
  void drawAxis(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                double scaleFactor) override;
  /// Column and row headings; cellOffset is not read.
  void drawLabels(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                  int32_t cellOffset, std::vector<TextQuadRecord>* regions) override;

  /// drawAxis with the paint's records (cell hit regions) and monochrome
  /// brushes.
  void drawTable(const PaintContext& context, const core::Rect& plot, double unit) const;
  /// drawLabels with the paint's markup tagger (one legend-item group per
  /// series key).
  void drawHeadings(const PaintContext& context, const core::Rect& plot, double unit,
                    std::vector<TextQuadRecord>* regions) const;

  int32_t tableLayout() const { return m_tableLayout; }
  int32_t bodyHeight() const { return m_bodyHeight; }
  const ScaleLabelGenerator* rowGenerator() const { return m_rowGenerator.get(); }

  /// The band of column headings for length pixels: sets label angle and
  /// multiplier; only the bottom of the result carries the band's height.
  core::Rect measureHeadingBand(int32_t length);
  /// Stores the body height (bottom of the result); the left of the result is
  /// the width of the row-heading column.
  core::Rect measureTableBody();
  /// The corner where the table body begins.
  core::Point tableOrigin(const core::Rect& plot) const;
  double gridInset() const;
  /// The value of series (display index) at point in the series' data-table
  /// format.
  tql::WString formatCellValue(int32_t series, int32_t point) const;
  /// A quadrilateral of the cell; a turned cell is given in the frame of the
  /// turned text.
  static void fillCellHitRegion(int32_t point, int32_t series, const core::Rect& cell, bool turned,
                                ChartHitRegion& region);

 protected:
  bool updateCellMode() override;
  bool updateReversed() override;
  int32_t axisLength(const core::Rect&) const override { return 0; }
  void createLabelGenerator(grphcs::IGraphics* target) override;

 private:
  void drawScaleLine(grphcs::IGraphics& target, bool monochrome) const;
  void drawTableGrid(grphcs::IGraphics& target, bool monochrome, const core::Point& origin,
                     const core::Rect& plot, double unit) const;
  void drawValueCells(const PaintContext& context, const core::Point& origin,
                      const core::Rect& plot, double unit, double pitch) const;
  void drawColumnHeadings(grphcs::IGraphics& target, const core::Point& origin, bool monochrome,
                          double unit, std::vector<TextQuadRecord>* regions) const;
  void drawRowHeadings(const PaintContext& context, const core::Point& origin,
                       const core::Rect& plot, double pitch,
                       std::vector<TextQuadRecord>* regions) const;
  void drawSeriesKey(const PaintContext& context, const grphcs::PenSpec& keyPen,
                     const core::Rect& box, int32_t series) const;
  int32_t columnCount() const;
  int32_t rowCount() const;
  /// (body height - inset) / rows; 0 without rows.
  double rowPitch() const;
  /// The top of the heading band of the 3-D graph layouts.
  int32_t depthBandTop() const;
  /// Opaque black when monochrome, else color resolved in the chart's style.
  uint32_t resolvedColor(const core::Color& color, bool monochrome) const;

  std::unique_ptr<ScaleLabelGenerator> m_rowGenerator;
  int32_t m_tableLayout = 0;
  int32_t m_bodyHeight = 0;
};

}  // namespace chart
