#pragma once
// The data table of an axis chart in the render model: a grid whose columns line up with the point
// scale, one header cell per point, one row per series (key, name, the value at every point), and
// its row and column lines, as elements that the plot content paints and hit-tests with its own.
// Under a horizontal point scale it stands under the plot; beside a vertical one (bar charts) it
// stands at the plot's left, turned a quarter turn.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "paint/ChartItemRef.h"
#include "paint/DrawStyle.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"
#include "platform/grphcs/Pen.h"
#include "platform/tql/BasicString.h"

namespace chart {

class PolylineShape;
class QuadShape;
class ShapeElement;
class TextElement;
class ViewContext;
struct RenderTransform;

/// One series as the table shows it.
struct DataTableSeries {
  int64_t id = 0;
  /// False for the summary series, which gets no row.
  bool isData = true;
  tql::WString name;
  /// The series' data-table format.
  tql::WString format;
  /// The legend key's style of the series.
  DrawStyle keyStyle;
  /// The series' values; none when the chart has no data for the series.
  std::optional<std::vector<core::Numeric>> values;
};

/// What the table reads of the plot it stands under; the plot content view speaks for the plot
/// area, its series views, its point scale and the chart.
class DataTableHost {
 public:
  virtual ~DataTableHost() = default;
  /// Animation timing and font resolution; null: no animation, fonts stay unresolved.
  virtual const ViewContext* viewContext() const = 0;
  /// The series in display order.
  virtual std::vector<DataTableSeries> tableSeries() const = 0;
  /// The point scale's label texts and their item references (one each per point).
  virtual std::vector<tql::WString> headerTexts() const = 0;
  virtual std::vector<ChartItemRef> headerItems() const = 0;
  /// Tells the point scale whether its labels give way to the table's headers (the scale stands
  /// at the bottom, directly above the table).
  virtual void setTableAttached(bool attached) = 0;
  /// The plot area's font; the points scale's label font (the area's when that is automatic).
  virtual core::Font rowFont() const = 0;
  virtual core::Font headerFont() const = 0;
  /// Opaque ARGB: the plot area's text colour; the points scale's label colour.
  virtual uint32_t rowTextColor() const = 0;
  virtual uint32_t headerTextColor() const = 0;
  /// The pen of the chart's ScaleLines at scale 1 in the effective scale colour; false when they
  /// describe no line.
  virtual bool tableLinePen(grphcs::PenSpec& pen) const = 0;
  virtual bool showHorizontalLines() const = 0;
  virtual bool showVerticalLines() const = 0;
  virtual bool showKeys() const = 0;
  virtual int32_t alignDataTable() const = 0;
  /// The point scale runs along a vertical edge: the table stands at the plot's left, turned, its
  /// columns running up the plot and every series a stripe.
  virtual bool isTurned() const = 0;
  /// The first point stands at the far end of the table's direction: at the right under the plot,
  /// at the top beside it.
  virtual bool pointsRunBackward() const = 0;
};

/// Owned by the plot content view through a shared holder; the host is borrowed and outlives it.
/// Elements are made on demand and kept across rebuilds, so an element that stays in the table
/// keeps its identity and animates. Nothing is reported: a row without series data keeps its
/// cells, a value that is not a number shows as 0 in its format.
class DataTableView {
 public:
  explicit DataTableView(DataTableHost& host);
  ~DataTableView();
  DataTableView(const DataTableView&) = delete;
  DataTableView& operator=(const DataTableView&) = delete;

  /// Rows from the host's series (summary left out), headers from the point scale's labels,
  /// names, keys and formatted values, the lines, and the animators.
  void rebuild();
  /// newToOld holds for each new column its old index or -1; headers and values follow.
  void reorderPoints(const std::vector<int32_t>& newToOld);
  /// The room the table needs beside the plot; the other two fields are 0. Under the plot: the
  /// row header column's width at the left (left) and the table's height (bottom); turned: the
  /// table's width at the left (left) and the series names' height under the plot (bottom).
  core::Rect measure(const RenderTransform& context);
  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& out);
  void setTableRect(const core::Rect& rect);
  void setPlotRect(const core::Rect& rect);
  void ensureLayout(const RenderTransform& context);

  /// The header texts are shorter than their columns are long along the point scale (or there
  /// are none).
  bool headersFit(const RenderTransform& context) const;
  /// With rotated headers, only every headerStep-th is shown when a column is narrower (along the
  /// point scale) than minimumWidth.
  void computeHeaderStep(int32_t minimumWidth);
  core::Size widestHeader(const RenderTransform& context) const;
  core::Size widestSeriesName(const RenderTransform& context) const;

  bool isValid() const { return m_valid; }
  bool headersFitLast() const { return m_headersFit; }
  int32_t headerStep() const { return m_headerStep; }
  std::size_t rowCount() const { return m_rows.size(); }
  const std::vector<std::shared_ptr<TextElement>>& headers() const { return m_headers; }
  const std::vector<std::shared_ptr<PolylineShape>>& horizontalLines() const {
    return m_horizontalLines;
  }
  const std::vector<std::shared_ptr<PolylineShape>>& verticalLines() const {
    return m_verticalLines;
  }

 private:
  struct Row {
    std::shared_ptr<QuadShape> key;
    std::shared_ptr<TextElement> name;
    std::vector<std::shared_ptr<TextElement>> values;
  };

  void updateFonts(const RenderTransform& context);
  void updateTextStyles();
  void updateKeyStyles();
  void updateLineStyle(const RenderTransform& context);
  void arrange(const RenderTransform& context);
  void bindAnimations();
  int32_t cellHeight(const RenderTransform& context, const core::KyLogFont& font) const;
  /// The plot's extent along the point scale.
  int32_t columnsLength() const;
  template <class Each>
  void forEachElement(Each each);

  DataTableHost& m_host;
  bool m_valid = false;
  core::Rect m_tableRect;
  core::Rect m_plotRect;
  std::vector<std::shared_ptr<PolylineShape>> m_horizontalLines;
  std::vector<std::shared_ptr<PolylineShape>> m_verticalLines;
  std::map<int64_t, Row> m_rows;
  std::vector<std::shared_ptr<TextElement>> m_headers;
  bool m_headersFit = true;
  int32_t m_headerStep = 1;
  core::KyLogFont m_rowFont;
  core::KyLogFont m_headerFont;
};

}  // namespace chart
