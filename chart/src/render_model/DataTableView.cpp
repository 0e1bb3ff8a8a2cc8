/*
 * Turns the host's series and point labels into a grid of text cells, key squares and lines.
 * rebuild pulls the contents and creates or reuses elements; measure works out the room needed and
 * decides how headers are shown; collectElements lays the grid out if it is stale and hands out
 * the elements. Layout is computed in a frame where the table always lies under the plot, and
 * TableFrame maps the result to the screen. The plot rectangle has to be set before measure, and
 * measure run before the layout, because arrange reuses its header decision.
 */
#include "render_model/DataTableView.h"

#include <cmath>

#include "paint/PixelRounding.h"
#include "paint/TextFitting.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/NumberText.h"
#include "render_model/PolylineShape.h"
#include "render_model/QuadShape.h"
#include "render_model/RenderTransform.h"
#include "render_model/ShapeGeometry.h"
#include "render_model/TextElement.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

constexpr float kQuarterTurn = 1.5707964f;

// A coordinate that rounds to 10 becomes 9.5, the middle of a pixel.
double snapToPixelCenter(double x) { return roundPixel(x) - 0.5; }

// Fills an empty slot and leaves a filled one alone. This is what lets an element survive a
// rebuild and animate from its old place.
template <class T>
std::shared_ptr<T>& made(std::shared_ptr<T>& slot) {
  if (!slot) slot = std::make_shared<T>();
  return slot;
}

/// A rectangle of doubles: the table's frame may lie beyond the int range's negated edge.
struct Box {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

/// The table's own frame: x runs along the point scale, y across the table away from the plot.
/// Under the plot it is the screen's. A turned table (at the plot's left) is the same table
/// mirrored about the diagonal: frame x runs up the screen and frame y leftward, a frame point
/// (x, y) is (-y, -x) on the screen and back, and a text upright in the frame is turned on the
/// screen.
class TableFrame {
 public:
  explicit TableFrame(bool turned) : m_turned(turned) {}
  bool isTurned() const { return m_turned; }
  Box toFrame(const core::Rect& r) const {
    return mapped(Box{1.0 * r.left, 1.0 * r.top, 1.0 * r.right, 1.0 * r.bottom});
  }
  /// The same rectangle in the other frame (the map is its own inverse).
  Box mapped(const Box& b) const {
    // Negation reverses order, so bottom supplies the new left and top the new right, which keeps
    // left <= right. Box {10, 20, 30, 50} becomes {-50, -30, -20, -10}, and mapping that again
    // gives back the first.
    return m_turned ? Box{-b.bottom, -b.right, -b.top, -b.left} : b;
  }
  /// A line along frame y at x, and one along frame x at y, on pixel centres of the screen.
  void placeAcross(PolylineShape& line, double x, double y1, double y2) const {
    // The coordinate is negated before it is snapped, so the line lands on a pixel centre of the
    // screen rather than of the frame. Only the fixed coordinate is snapped; the ends stay exact.
    if (m_turned)
      line.animateGeometryTo(PathGeometry{-y1, snapToPixelCenter(-x), -y2, snapToPixelCenter(-x)});
    else
      line.animateGeometryTo(PathGeometry{snapToPixelCenter(x), y1, snapToPixelCenter(x), y2});
  }
  void placeAlong(PolylineShape& line, double y, double x1, double x2) const {
    if (m_turned)
      line.animateGeometryTo(PathGeometry{snapToPixelCenter(-y), -x1, snapToPixelCenter(-y), -x2});
    else
      line.animateGeometryTo(PathGeometry{x1, snapToPixelCenter(y), x2, snapToPixelCenter(y)});
  }
  /// Places the text in the frame's cell; turnedInFrame: it reads up the frame's cell.
  void placeText(TextElement& element, const Box& cell, bool turnedInFrame) const {
    const Box screen = mapped(cell);
    TextGeometry geometry;
    // The table's turn and the text's own turn cancel out: a rotated header in a turned table
    // reads upright on the screen, while an ordinary cell there needs the quarter turn.
    if (turnedInFrame == m_turned) {
      geometry.values = {screen.left, screen.top, screen.right, screen.bottom};
    } else {
      // The element turns its text about the centre of its box: the box that, turned a quarter
      // turn, covers the cell.
      const core::Rect box =
          TextFitting::upwardTextBox(roundPixel(screen.left), roundPixel(screen.bottom),
                                     int64_t{roundPixel(screen.bottom)} - roundPixel(screen.top),
                                     int64_t{roundPixel(screen.right)} - roundPixel(screen.left));
      geometry.values = {1.0 * box.left, 1.0 * box.top, 1.0 * box.right, 1.0 * box.bottom};
      geometry.angle = kQuarterTurn;
    }
    element.animateGeometryTo(geometry);
  }
  // Maps a single point as mapped does a box. The size is left for the caller to fill in.
  QuadGeometry keyAt(double x, double y) const {
    QuadGeometry key;
    key.x = static_cast<float>(m_turned ? -y : x);
    key.y = static_cast<float>(m_turned ? -x : y);
    return key;
  }

 private:
  bool m_turned;
};

// Without a target, or when measuring fails, the size is empty, so such a text counts as having no
// width in the searches for the widest one.
core::Size measured(const RenderTransform& context, const tql::WString& text,
                    const core::KyLogFont& font) {
  core::Rect box;
  if (!context.target || FAILED(context.target->measureText(text.data(), -1, 0, 0, font, 1, &box)))
    return {};
  return core::Size(box.width(), box.height());
}

}  // namespace

DataTableView::DataTableView(DataTableHost& host) : m_host(host) {}

// Lets the scale show its own labels again. This calls into the host, which therefore has to be
// alive still.
DataTableView::~DataTableView() { m_host.setTableAttached(false); }

// Skips empty slots, which reorderPoints leaves for columns that had no old index.
template <class Each>
void DataTableView::forEachElement(Each each) {
  for (auto& header : m_headers)
    if (header) each(*header);
  for (auto& line : m_verticalLines)
    if (line) each(*line);
  for (auto& line : m_horizontalLines)
    if (line) each(*line);
  for (auto& [id, row] : m_rows) {
    if (row.key) each(*row.key);
    if (row.name) each(*row.name);
    for (auto& value : row.values)
      if (value) each(*value);
  }
}

void DataTableView::rebuild() {
  m_valid = false;
  const std::vector<DataTableSeries> series = m_host.tableSeries();
  // Rows are matched by series id, not by position, so a series that moves in the order keeps its
  // elements. Rows whose id is no longer among the data series are dropped when this map replaces
  // m_rows.
  std::map<int64_t, Row> rows;
  for (const DataTableSeries& s : series) {
    if (!s.isData) continue;
    auto old = m_rows.find(s.id);
    rows[s.id] = old != m_rows.end() ? std::move(old->second) : Row{};
  }
  const std::vector<tql::WString> texts = m_host.headerTexts();
  const std::vector<ChartItemRef> items = m_host.headerItems();
  // Headers, unlike rows, are matched by index. Shrinking drops the last ones; growing adds empty
  // slots that the loop fills.
  m_headers.resize(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    TextElement& header = *made(m_headers[i]);
    header.setText(texts[i]);
    // Fewer items than texts is tolerated: the remaining headers get an empty reference.
    header.setItemRef(i < items.size() ? items[i] : ChartItemRef());
    header.setVisible(true);
  }
  for (const DataTableSeries& s : series) {
    if (!s.isData) continue;
    Row& row = rows[s.id];
    TextElement& name = *made(row.name);
    name.setText(s.name);
    name.setItemRef(ChartItemRef().setSeries(s.id));
    name.setVisible(true);
    QuadShape& key = *made(row.key);
    key.setMarkerKind(QuadShape::Square);
    key.setItemRef(ChartItemRef().setSeries(s.id));
    key.setVisible(true);
    // A series the chart has no data for keeps the cells it had.
    if (!s.values) continue;
    row.values.resize(s.values->size());
    for (std::size_t j = 0; j < s.values->size(); ++j) {
      TextElement& cell = *made(row.values[j]);
      cell.setText(formatNumberText(s.format, (*s.values)[j]));
      cell.setItemRef(ChartItemRef().setSeriesPoint(s.id, static_cast<int64_t>(j)));
      cell.setVisible(true);
    }
  }
  m_rows = std::move(rows);
  // Vertical lines are the table's left edge, the plot's left edge and the right edge of each
  // column, so 3 headers need 5. Horizontal lines are the top of the rows and the bottom of each
  // row, so 2 rows need 3. arrange indexes by these counts.
  m_verticalLines.resize(m_headers.size() + 2);
  m_horizontalLines.resize(m_rows.size() + 1);
  for (auto& line : m_verticalLines) made(line);
  for (auto& line : m_horizontalLines) made(line);
  m_host.setTableAttached(true);
  // Comes last so that elements created above receive their animators too.
  bindAnimations();
}

// With newToOld {2, -1, 0}, cells a, b, c become c, empty, a. Empty slots stay so until the next
// rebuild fills them, which is why loops over cells test for null. Lines are not touched.
void DataTableView::reorderPoints(const std::vector<int32_t>& newToOld) {
  auto reorder = [&](std::vector<std::shared_ptr<TextElement>>& cells) {
    std::vector<std::shared_ptr<TextElement>> moved(newToOld.size());
    for (std::size_t k = 0; k < newToOld.size(); ++k) {
      const int32_t old = newToOld[k];
      if (old >= 0 && static_cast<std::size_t>(old) < cells.size())
        moved[k] = cells[static_cast<std::size_t>(old)];
    }
    cells = std::move(moved);
  };
  reorder(m_headers);
  for (auto& [id, row] : m_rows) reorder(row.values);
}

void DataTableView::setTableRect(const core::Rect& rect) {
  // An unchanged rectangle keeps the layout valid and avoids arranging again.
  if (rect == m_tableRect) return;
  m_tableRect = rect;
  m_valid = false;
}

void DataTableView::setPlotRect(const core::Rect& rect) {
  if (rect == m_plotRect) return;
  m_plotRect = rect;
  m_valid = false;
}

// Has to run before anything is measured, because cell heights and text widths are taken with the
// two fonts resolved here. Without a view context the fonts keep their previous values but are
// still handed to the elements.
void DataTableView::updateFonts(const RenderTransform& context) {
  if (const ViewContext* view = m_host.viewContext()) {
    view->makeElementLogicalFont(context, m_host.rowFont(), m_rowFont);
    view->makeElementLogicalFont(context, m_host.headerFont(), m_headerFont);
  }
  for (auto& [id, row] : m_rows) {
    if (row.name) row.name->setFont(m_rowFont);
    for (auto& value : row.values)
      if (value) value->setFont(m_rowFont);
  }
  for (auto& header : m_headers)
    if (header) header->setFont(m_headerFont);
}

// One letter stands for the whole font, so rows are equally tall whatever their texts hold.
// Returns 0 when nothing can be measured.
int32_t DataTableView::cellHeight(const RenderTransform& context,
                                  const core::KyLogFont& font) const {
  core::Rect box;
  if (!context.target || FAILED(context.target->measureTextCell(u"X", 1, 0, 0, font, 1, &box)))
    return 0;
  return box.height();
}

core::Size DataTableView::widestHeader(const RenderTransform& context) const {
  core::Size widest;
  for (const auto& header : m_headers) {
    if (!header) continue;
    const core::Size size = measured(context, header->text(), m_headerFont);
    // Compares widths alone and keeps the first of equals; the height returned belongs to that
    // same text.
    if (size.width > widest.width) widest = size;
  }
  return widest;
}

core::Size DataTableView::widestSeriesName(const RenderTransform& context) const {
  core::Size widest;
  for (const auto& [id, row] : m_rows) {
    if (!row.name) continue;
    const core::Size size = measured(context, row.name->text(), m_rowFont);
    if (size.width > widest.width) widest = size;
  }
  return widest;
}

int32_t DataTableView::columnsLength() const {
  return m_host.isTurned() ? m_plotRect.height() : m_plotRect.width();
}

bool DataTableView::headersFit(const RenderTransform& context) const {
  if (m_headers.empty()) return true;
  // Integer division rounds down, and the comparison is strict: 100 pixels for 3 headers give 33
  // each, and a text 33 wide does not fit.
  const int32_t column = columnsLength() / static_cast<int32_t>(m_headers.size());
  return widestHeader(context).width < column;
}

void DataTableView::computeHeaderStep(int32_t minimumWidth) {
  m_headerStep = 1;
  if (m_headers.empty()) return;
  // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
  // column width.
  const uint32_t column = static_cast<uint32_t>(std::max(columnsLength(), 0)) / m_headers.size();
  if (static_cast<int64_t>(column) >= minimumWidth) return;
  // Columns of no width show the first header only.
  if (column == 0) {
    m_headerStep = static_cast<int32_t>(m_headers.size());
    return;
  }
  // Adding a half before rounding pushes fractions upward: for a minimum of 20 and columns of 8,
  // 2.5 + 0.5 gives 3, and three columns offer 24.
  m_headerStep = std::max(1, roundPixel(static_cast<double>(minimumWidth) / column + 0.5));
}

// With 3 rows of 12, a header height of 14, fitting headers, names up to 40 wide, keys shown and a
// line of 1, the height is 36 + 14 + 1 = 51 and the width 14 + 40 + 12 + 1 = 67. The result is
// (67, 0, 0, 51), or (51, 0, 0, 67) when turned.
core::Rect DataTableView::measure(const RenderTransform& context) {
  updateFonts(context);
  const int32_t cellH = cellHeight(context, m_rowFont);
  const int32_t headH = cellHeight(context, m_headerFont);
  int32_t height = static_cast<int32_t>(m_rows.size()) * cellH;
  // Remembered for arrange, which does not decide again. When headers fit, the header step keeps
  // its old value, and arrange does not read it in that case.
  m_headersFit = headersFit(context);
  if (m_headersFit) {
    height += headH;
  } else {
    // Rotated headers: the row is as tall as the widest text.
    computeHeaderStep(headH);
    height += widestHeader(context).width;
  }
  // The header height is added to the widest name as spare room, and keys take a further square of
  // one row height.
  int32_t width = headH + widestSeriesName(context).width;
  if (m_host.showKeys()) width += cellH;
  grphcs::PenSpec pen;
  // Without a line pen, room is still reserved for a line of width 1 at the current scale.
  const double line =
      m_host.tableLinePen(pen) ? pen.width * context.lineWidthScale : context.lineWidthScale;
  width += roundPixel(line);
  height += roundPixel(line);
  // Turned, the table's height lies across the plot's left and its header column under the plot.
  if (m_host.isTurned()) return core::Rect(height, 0, 0, width);
  return core::Rect(width, 0, 0, height);
}

void DataTableView::updateTextStyles() {
  DrawStyle header;
  header.brush().color = m_host.headerTextColor();
  // Gives the full style back to headers that an earlier layout blanked; arrange then blanks those
  // its step skips.
  for (auto& h : m_headers)
    if (h) h->setDrawStyle(header);
  DrawStyle cell;
  cell.brush().color = m_host.rowTextColor();
  const int32_t align = m_host.alignDataTable();
  // Whole lines only: a value that wraps in its cell shows its first line, ended with dots, and
  // keeps to its row.
  const grphcs::TextOptions valueOptions{
      align == 1 || align == 2 ? align : 0, 1, true, true, true, 0, 3};
  for (auto& [id, row] : m_rows) {
    if (row.name) row.name->setDrawStyle(cell);
    for (auto& value : row.values) {
      if (!value) continue;
      value->setDrawStyle(cell);
      value->setTextOptions(valueOptions);
    }
  }
}

void DataTableView::updateKeyStyles() {
  for (const DataTableSeries& s : m_host.tableSeries()) {
    // Looked up by id, so series without a row, such as the summary, are passed over.
    auto row = m_rows.find(s.id);
    if (row != m_rows.end() && row->second.key) row->second.key->setDrawStyle(s.keyStyle);
  }
}

void DataTableView::updateLineStyle(const RenderTransform& context) {
  grphcs::PenSpec pen;
  // Stays empty when the host describes no line; the lines are still placed but get no pen.
  DrawStyle style;
  if (m_host.tableLinePen(pen)) {
    pen.width = static_cast<float>(pen.width * context.lineWidthScale);
    style = DrawStyle(pen, 0u);
  }
  for (auto& line : m_verticalLines)
    if (line) line->setDrawStyle(style);
  for (auto& line : m_horizontalLines)
    if (line) line->setDrawStyle(style);
}

void DataTableView::arrange(const RenderTransform& context) {
  updateFonts(context);
  // A and B: the table's and the plot's rectangles in the table's frame.
  const TableFrame frame(m_host.isTurned());
  const Box A = frame.toFrame(m_tableRect);
  const Box B = frame.toFrame(m_plotRect);
  const int32_t cellH = cellHeight(context, m_rowFont);
  const int32_t headH = cellHeight(context, m_headerFont);
  const std::size_t n = m_headers.size();
  // Kept fractional so that rounding does not add up across columns. With no headers the plot's
  // width counts as one column, which avoids dividing by zero.
  const double colW = n > 0 ? B.width() / static_cast<double>(n) : B.width();
  const int32_t r = static_cast<int32_t>(m_rows.size());
  const bool backward = m_host.pointsRunBackward();
  // The column of point u, counted along the frame.
  auto column = [&](std::size_t u) { return static_cast<double>(backward ? n - 1 - u : u); };
  double rowsTop = A.top + headH;
  if (m_headersFit) {
    const grphcs::TextOptions headerOptions = grphcs::TextOptions{1, 1, false, true, false, 0, 1};
    frame.placeAcross(*m_verticalLines[1], B.left, A.top, A.bottom);
    for (std::size_t u = 0; u < n; ++u) {
      if (!m_headers[u]) continue;
      const double c = column(u);
      frame.placeText(*m_headers[u],
                      Box{1.0 * roundPixel(B.left + c * colW), A.top,
                          1.0 * roundPixel(B.left + (c + 1) * colW), A.top + headH},
                      false);
      m_headers[u]->setTextOptions(headerOptions);
      // Positioned by u rather than by the point's column, since the grid is the same in both
      // directions.
      frame.placeAcross(*m_verticalLines[u + 2], B.left + (u + 1) * colW, A.top, A.bottom);
    }
  } else {
    // Rotated headers take whatever height the rows leave: a table 100 high with 4 rows of 12
    // leaves 52.
    const double headerH = A.height() - static_cast<double>(r) * cellH;
    rowsTop = A.top + headerH;
    const grphcs::TextOptions headerOptions = grphcs::TextOptions{2, 1, true, true, false, 0, 1};
    // Once headers are thinned out, one header spans several columns, and separators running to
    // the top would cut through it. They start at the rows instead.
    const double top = m_headerStep == 1 ? A.top : rowsTop;
    frame.placeAcross(*m_verticalLines[1], B.left, top, A.bottom);
    for (std::size_t u = 0; u < n; ++u) {
      if (!m_headers[u]) continue;
      // A skipped header is blanked but still placed, so it is already in position if a later
      // layout shows it.
      if (u % static_cast<std::size_t>(m_headerStep) != 0) m_headers[u]->setDrawStyle(DrawStyle());
      // A header spans headerStep columns from its own on, in the points' direction.
      const double first = backward ? column(u) + 1 - m_headerStep : column(u);
      const double left = B.left + first * colW;
      frame.placeText(*m_headers[u], Box{left, A.top, left + m_headerStep * colW, rowsTop}, true);
      m_headers[u]->setTextOptions(headerOptions);
      frame.placeAcross(*m_verticalLines[u + 2], B.left + (u + 1) * colW, top, A.bottom);
    }
  }
  // Starts below the header row, which leaves the corner above the series names without a left
  // edge.
  frame.placeAcross(*m_verticalLines[0], A.left, rowsTop, A.bottom);
  const bool keys = m_host.showKeys();
  // Counts just the series that have a row. Row positions follow the host's display order, whereas
  // m_rows is sorted by id.
  int32_t k = 0;
  for (const DataTableSeries& s : m_host.tableSeries()) {
    auto found = m_rows.find(s.id);
    if (found == m_rows.end()) continue;
    Row& row = found->second;
    const double y0 = rowsTop + static_cast<double>(k) * cellH;
    if (row.key) {
      // The key is centred in a square at the row's start: with rows 12 high it lies 6 from the
      // left edge and has size 3. With keys off it shrinks to size 0 at the edge, and the name
      // moves into its place.
      QuadGeometry key =
          frame.keyAt(std::roundf(static_cast<float>(A.left)) + (keys ? cellH / 2 : 0),
                      std::roundf(static_cast<float>((k + 0.5) * cellH + rowsTop)));
      key.size = keys ? cellH / 4 : 0;
      row.key->animateGeometryTo(key);
    }
    if (row.name)
      frame.placeText(*row.name, Box{A.left + (keys ? cellH : 0), y0, B.left, y0 + cellH}, false);
    for (std::size_t j = 0; j < row.values.size(); ++j) {
      if (!row.values[j]) continue;
      const double c = column(j);
      frame.placeText(*row.values[j],
                      Box{B.left + c * colW, y0, B.left + (c + 1) * colW, y0 + cellH}, false);
    }
    ++k;
  }
  // The loop includes r, so the last line closes the table at the bottom. ensureLayout has checked
  // that enough lines exist.
  for (int32_t v = 0; v <= r; ++v)
    frame.placeAlong(*m_horizontalLines[static_cast<std::size_t>(v)],
                     rowsTop + static_cast<double>(v) * cellH, A.left, B.right);
}

// Does nothing until rebuild or a changed rectangle clears m_valid, so new colours, fonts or pens
// at the host take effect with the next of these.
void DataTableView::ensureLayout(const RenderTransform& context) {
  if (m_valid) return;
  // Before the first rebuild there are no lines to place.
  if (m_verticalLines.size() < m_headers.size() + 2 || m_horizontalLines.size() < m_rows.size() + 1)
    return;
  // Styles go first because arrange overwrites those of skipped headers; in the opposite order the
  // skipped headers would be painted over their neighbours.
  updateTextStyles();
  updateKeyStyles();
  updateLineStyle(context);
  arrange(context);
  m_valid = true;
}

// The pointers handed out are borrowed: the table owns the elements, and a later rebuild or
// reorder may release them. Rows are appended in order of series id, not display order.
void DataTableView::collectElements(const RenderTransform& context,
                                    std::vector<ShapeElement*>& out) {
  ensureLayout(context);
  if (!m_valid || (m_headers.empty() && m_rows.empty())) return;
  for (auto& header : m_headers)
    if (header) out.push_back(header.get());
  if (m_host.showHorizontalLines())
    for (auto& line : m_horizontalLines) out.push_back(line.get());
  if (m_host.showVerticalLines())
    for (auto& line : m_verticalLines) out.push_back(line.get());
  const bool keys = m_host.showKeys();
  for (auto& [id, row] : m_rows) {
    if (keys && row.key) out.push_back(row.key.get());
    if (row.name) out.push_back(row.name.get());
    for (auto& value : row.values)
      if (value) out.push_back(value.get());
  }
}

// Without a view context the elements are left as they are, and geometry or style changes made
// through them get no animator from here.
void DataTableView::bindAnimations() {
  const ViewContext* view = m_host.viewContext();
  if (!view) return;
  forEachElement([&](ShapeElement& element) {
    view->bindGeometryAnimator(element, &view->geometryTiming());
    view->bindStyleAnimator(element, &view->styleTiming());
  });
}

}  // namespace chart
