// The render model's data table: rows without the summary series, formatted cells, the measured
// room, rotated headers and their step, the arrangement of keys, names and lines, the turned table
// beside a vertical point scale, and elements that keep their identity across rebuilds.
#include "render_model/DataTableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "RenderModelTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "render_model/PolylineShape.h"
#include "render_model/QuadShape.h"
#include "render_model/TextElement.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

// Feeds canned series, headers and switches to a data table view and checks what the view builds,
// measures and paints. The tests change this host's public fields and the view reads them back
// through the interface, so a change shows at the next rebuild or collect. A typical run calls
// rebuild, sets the plot rectangle, measures, sets the table rectangle from the measured room and
// then collects the elements. Some tests then paint the collected texts into a recording context
// and compare the boxes they cover.
class FakeTableHost final : public DataTableHost {
 public:
  const ViewContext* viewContext() const override { return &view; }
  std::vector<DataTableSeries> tableSeries() const override { return series; }
  std::vector<tql::WString> headerTexts() const override { return headers; }
  // Makes one reference per header, numbered by its index, so the list stays as long as the
  // headers when a test replaces them.
  std::vector<ChartItemRef> headerItems() const override {
    std::vector<ChartItemRef> items;
    for (std::size_t i = 0; i < headers.size(); ++i)
      items.push_back(ChartItemRef{ChartItemRef::Point, 0, int64_t(i)});
    return items;
  }
  // Records the call, so a test can see that the view attached itself to its host.
  void setTableAttached(bool value) override { attached = value; }
  core::Font rowFont() const override { return core::Font(); }
  core::Font headerFont() const override { return core::Font(); }
  uint32_t rowTextColor() const override { return 0xFF000000u; }
  uint32_t headerTextColor() const override { return 0xFF101010u; }
  bool tableLinePen(grphcs::PenSpec& pen) const override {
    pen = grphcs::PenSpec(0xFF808080u, 1);
    return true;
  }
  bool showHorizontalLines() const override { return horizontal; }
  bool showVerticalLines() const override { return vertical; }
  bool showKeys() const override { return keys; }
  int32_t alignDataTable() const override { return align; }
  bool isTurned() const override { return turned; }
  bool pointsRunBackward() const override { return backward; }

  ViewContext view;
  std::vector<DataTableSeries> series;
  std::vector<tql::WString> headers;
  bool attached = false;
  bool horizontal = true;
  bool vertical = true;
  bool keys = true;
  int32_t align = 0;
  bool turned = false;
  bool backward = false;
};

// The default marks an ordinary data series; passing false makes a summary series, which the view
// must leave out of its rows.
DataTableSeries seriesOf(int64_t id, const char16_t* name, std::vector<core::Numeric> values,
                         bool isData = true) {
  DataTableSeries s;
  s.id = id;
  s.isData = isData;
  s.name = name;
  s.values = std::move(values);
  return s;
}

class DataTableViewTest : public ::testing::Test {
 protected:
  DataTableViewTest() {
    m_host.headers = {u"Jan", u"Feb", u"Mar"};
    // The ids run 7, 3, so insertion order differs from ascending id order and a view that skipped
    // the sort would put North first. The summary's -1 would sort ahead of both if it were not
    // filtered out.
    m_host.series = {seriesOf(7, u"North", {core::Numeric(1), core::Numeric(2), core::Numeric(3)}),
                     seriesOf(3, u"South", {core::Numeric(4), core::Numeric(5), core::Numeric(6)}),
                     seriesOf(-1, u"Total", {}, false)};
  }
  /// The table's elements, laid out under the plot (100, 0, 400, 200) at the height it measures.
  std::vector<ShapeElement*> layOut(DataTableView& table) {
    // The order matters: the rows and headers must exist before they are measured, column widths
    // come from the plot rectangle, and the table's bottom comes from the measured height. The
    // returned pointers belong to the table, which must outlive them.
    table.rebuild();
    table.setPlotRect(core::Rect(100, 0, 400, 200));
    const core::Rect room = table.measure(m_paint.context);
    table.setTableRect(core::Rect(10, 200, 400, 200 + room.bottom));
    std::vector<ShapeElement*> elements;
    table.collectElements(m_paint.context, elements);
    return elements;
  }

  test::RecordingContext m_paint;
  FakeTableHost m_host;
};

TEST_F(DataTableViewTest, RowsHeadersAndCells) {
  DataTableView table(m_host);
  table.rebuild();
  EXPECT_TRUE(m_host.attached);
  EXPECT_EQ(table.rowCount(), 2u) << "the summary series gets no row";
  ASSERT_EQ(table.headers().size(), 3u);
  EXPECT_EQ(table.headers()[1]->text(), tql::WString(u"Feb"));
  // Three columns need four lines, and the fifth closes the row header column on its outer left
  // side.
  EXPECT_EQ(table.verticalLines().size(), 5u);
  // Two rows need three lines; the first one separates the headers from the rows.
  EXPECT_EQ(table.horizontalLines().size(), 3u);

  table.setPlotRect(core::Rect(100, 0, 400, 200));
  // The result is used as the room needed on each side of the plot, not as a rectangle with a
  // position: left is a width and bottom a height.
  const core::Rect room = table.measure(m_paint.context);
  EXPECT_GT(room.left, 0) << "the row header column";
  EXPECT_GT(room.bottom, 0) << "the table's height";
  EXPECT_EQ(room.top, 0);
  EXPECT_EQ(room.right, 0);
  EXPECT_TRUE(table.headersFitLast());

  table.setTableRect(core::Rect(10, 200, 400, 200 + room.bottom));
  std::vector<ShapeElement*> elements;
  table.collectElements(m_paint.context, elements);
  // 3 headers, 3 row lines, 5 column lines, then per row key, name and 3 values.
  EXPECT_EQ(elements.size(), 3u + 3u + 5u + 2u * 5u);
  // Rows in ascending series id: South (3) first.
  const auto* firstName = dynamic_cast<const TextElement*>(elements[3 + 3 + 5 + 1]);
  ASSERT_NE(firstName, nullptr);
  EXPECT_EQ(firstName->text(), tql::WString(u"South"));
  // Eleven headers and lines come first, then the row's key at 11, its name at 12 and its first
  // value at 13.
  const auto* cell = dynamic_cast<const TextElement*>(elements[3 + 3 + 5 + 2]);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(), tql::WString(u"4"));
  EXPECT_EQ(cell->itemRef().kind, ChartItemRef::Value);
  // A cell refers to its series by id, here 3, and not by row number, which would be 0; the second
  // number is the point's index.
  EXPECT_EQ(cell->itemRef().first, 3);
  EXPECT_EQ(cell->itemRef().second, 0);

  // The table is not rebuilt here, so the switches must take effect when the elements are
  // collected.
  m_host.horizontal = m_host.vertical = m_host.keys = false;
  elements.clear();
  table.collectElements(m_paint.context, elements);
  // Without lines and keys, 3 headers remain plus a name and 3 values for each of 2 rows, 11 in
  // all.
  EXPECT_EQ(elements.size(), 3u + 2u * 4u);
}

TEST_F(DataTableViewTest, RotatedHeadersAndTheirStep) {
  struct Case {
    int32_t width;
    int32_t minimum;
    int32_t step;
  };
  // 10 columns of 8 pixels under a 20-pixel header font: every third header.
  const Case cases[] = {{80, 20, 3}, {80, 12, 2}, {80, 8, 1}, {0, 20, 10}};
  m_host.headers.assign(10, u"A long month name");
  DataTableView table(m_host);
  table.rebuild();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minimum);
    table.setPlotRect(core::Rect(0, 0, c.width, 100));
    // The step is the minimum divided by the column width, rounded up: 20 / 8 gives 3, 12 / 8
    // gives 2 and 8 / 8 gives 1. A plot of zero width has no column width to divide by, and the
    // step becomes the full count of 10.
    table.computeHeaderStep(c.minimum);
    EXPECT_EQ(table.headerStep(), c.step);
  }
  table.setPlotRect(core::Rect(0, 0, 80, 100));
  const core::Rect room = table.measure(m_paint.context);
  EXPECT_FALSE(table.headersFitLast());
  EXPECT_GE(room.bottom, table.widestHeader(m_paint.context).width)
      << "the header row is as tall as the widest text";
}

TEST_F(DataTableViewTest, KeysNamesAndLinesArePlaced) {
  DataTableView table(m_host);
  const std::vector<ShapeElement*> elements = layOut(table);
  // Index 11 is the first row's key, right after 3 headers, 3 row lines and 5 column lines.
  const auto* key = dynamic_cast<const QuadShape*>(elements[3 + 3 + 5]);
  const auto* name = dynamic_cast<const TextElement*>(elements[3 + 3 + 5 + 1]);
  ASSERT_NE(key, nullptr);
  ASSERT_NE(name, nullptr);
  const double nameLeft = name->geometry().values[0];
  EXPECT_GT(nameLeft, 10.0) << "keys push the names right by a cell height";
  EXPECT_GT(key->geometry().x, 10.0f);
  EXPECT_LT(key->geometry().x, nameLeft);
  EXPECT_EQ(name->geometry().values[2], 100.0) << "names end where the plot begins";
  // Row lines run from the table's left to the plot's right, on pixel centres.
  const PathGeometry& top = table.horizontalLines()[0]->geometry();
  // A line is two points stored flat as x, y, x, y, so indexes 0 and 2 are its ends and index 1
  // its height.
  ASSERT_EQ(top.size(), 4u);
  EXPECT_EQ(top[0], 10.0);
  EXPECT_EQ(top[2], 400.0);
  EXPECT_EQ(top[1] - std::floor(top[1]), 0.5);
}

/// The box that a text element covers on the screen when it paints, as the target turns it;
/// none when it draws nothing.
std::optional<test::ScreenBox> paintedBox(test::RecordingContext& paint, TextElement& element) {
  // The recording keeps earlier calls, so the count before painting tells whether this element
  // drew anything. Without it, an element that draws nothing would be given the box of the one
  // painted before.
  const std::size_t before = test::drawTextCalls(paint.target.get()).size();
  element.paint(paint.context);
  const std::vector<grphcs::ops::DrawText> calls = test::drawTextCalls(paint.target.get());
  if (calls.size() == before) return std::nullopt;
  return test::onScreen(calls.back());
}

TEST_F(DataTableViewTest, RotatedHeadersStandInTheirColumnsAboveTheRows) {
  // Three columns of 100 pixels under headers of 136: rotated, every one shown.
  m_host.headers.assign(3, u"A long month name");
  DataTableView table(m_host);
  // Called for its effect on the table; the elements are read through the table's own accessors
  // below.
  layOut(table);
  ASSERT_FALSE(table.headersFitLast());
  ASSERT_EQ(table.headerStep(), 1);
  const double rowsTop = table.horizontalLines()[0]->geometry()[1];
  for (std::size_t u = 0; u < 3; ++u) {
    SCOPED_TRACE(u);
    const std::optional<test::ScreenBox> box = paintedBox(m_paint, *table.headers()[u]);
    ASSERT_TRUE(box);
    const test::ScreenBox column{table.verticalLines()[u + 1]->geometry()[0], 200.0,
                                 table.verticalLines()[u + 2]->geometry()[0], rowsTop};
    EXPECT_TRUE(column.holds(*box, 1.0)) << box->text() << " beyond " << column.text();
  }
}

/// A rectangle mirrored about the diagonal x + y = kMirror, as a turned table stands to one under
/// its plot.
constexpr int32_t kMirror = 600;
// A point (x, y) goes to (600 - y, 600 - x), so each edge comes from the opposite edge of the
// other axis and left stays below right. The plot (100, 0, 400, 200) becomes (400, 200, 600, 500).
core::Rect mirrored(const core::Rect& r) {
  return core::Rect(kMirror - r.bottom, kMirror - r.right, kMirror - r.top, kMirror - r.left);
}
test::ScreenBox mirrored(const test::ScreenBox& b) {
  return test::ScreenBox{kMirror - b.bottom, kMirror - b.right, kMirror - b.top, kMirror - b.left};
}

TEST_F(DataTableViewTest, ATurnedTableIsTheTableUnderThePlotMirroredAboutTheDiagonal) {
  struct Case {
    const char* name;
    tql::WString header;
  };
  // Headers that fit their columns turn with the table; rotated ones stand upright beside it.
  const Case cases[] = {{"headers fit", u"Jan"}, {"headers rotated", u"A long month name"}};
  constexpr double kTolerance = 1.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_host.headers.assign(3, c.header);
    const core::Rect plot(100, 0, 400, 200);
    // The texts run parallel to the elements, with an empty entry for a line, a key or a text that
    // draws nothing.
    struct Drawn {
      std::vector<ShapeElement*> elements;
      std::vector<std::optional<test::ScreenBox>> texts;
      core::Rect room;
    };
    // The host is shared by both tables, so the direction is set before each rebuild.
    auto lay = [&](DataTableView& table, bool turned) {
      m_host.turned = turned;
      table.rebuild();
      table.setPlotRect(turned ? mirrored(plot) : plot);
      Drawn drawn;
      drawn.room = table.measure(m_paint.context);
      // The table's thickness is the bottom room under the plot but the left room beside it. The
      // rectangle is first built as if under the plot and then mirrored, which puts a turned table
      // against the plot's left edge at 400.
      const core::Rect under(10, 200, 400, 200 + (turned ? drawn.room.left : drawn.room.bottom));
      table.setTableRect(turned ? mirrored(under) : under);
      table.collectElements(m_paint.context, drawn.elements);
      for (ShapeElement* element : drawn.elements) {
        auto* text = dynamic_cast<TextElement*>(element);
        drawn.texts.push_back(text ? paintedBox(m_paint, *text) : std::nullopt);
      }
      return drawn;
    };
    DataTableView underPlot(m_host);
    const Drawn under = lay(underPlot, false);
    DataTableView besidePlot(m_host);
    const Drawn beside = lay(besidePlot, true);
    m_host.turned = false;
    // Mirroring swaps the two rooms: the height under the plot becomes the left room, and the row
    // header column's width becomes the bottom room.
    EXPECT_EQ(beside.room, core::Rect(under.room.bottom, 0, 0, under.room.left));
    ASSERT_EQ(beside.elements.size(), under.elements.size());
    for (std::size_t k = 0; k < under.elements.size(); ++k) {
      SCOPED_TRACE(k);
      if (under.texts[k]) {
        ASSERT_TRUE(beside.texts[k]);
        const test::ScreenBox expected = mirrored(*under.texts[k]);
        // Each box must hold the other within the tolerance; one direction alone would also accept
        // a text that is too small.
        EXPECT_TRUE(expected.holds(*beside.texts[k], kTolerance) &&
                    beside.texts[k]->holds(expected, kTolerance))
            << beside.texts[k]->text() << " is not " << expected.text();
      } else if (const auto* line = dynamic_cast<const PolylineShape*>(under.elements[k])) {
        const PathGeometry& a = line->geometry();
        // The cast relies on both tables collecting their elements in the same order, so that
        // index k has the same kind in each.
        const PathGeometry& b = static_cast<const PolylineShape*>(beside.elements[k])->geometry();
        ASSERT_EQ(a.size(), 4u);
        ASSERT_EQ(b.size(), 4u);
        // The index i ^ 1 swaps x and y within a point: b[0] is compared with 600 - a[1], and b[1]
        // with 600 - a[0].
        for (std::size_t i = 0; i < 4; ++i)
          EXPECT_NEAR(b[i], kMirror - a[i ^ 1], kTolerance) << "coordinate " << i;
      } else if (const auto* key = dynamic_cast<const QuadShape*>(under.elements[k])) {
        const QuadGeometry& b = static_cast<const QuadShape*>(beside.elements[k])->geometry();
        // No size enters the sum, since the key's position mirrors as a centre does; a corner
        // would be off by the key's size.
        EXPECT_NEAR(b.x, kMirror - key->geometry().y, kTolerance);
        EXPECT_NEAR(b.y, kMirror - key->geometry().x, kTolerance);
        EXPECT_EQ(b.size, key->geometry().size);
      }
    }
  }
}

TEST_F(DataTableViewTest, PointsRunningBackwardTakeTheColumnsFromTheFarEnd) {
  DataTableView forward(m_host);
  layOut(forward);
  // The first table is already laid out and keeps its geometry, so the two tables can be compared
  // although they share the host.
  m_host.backward = true;
  DataTableView backward(m_host);
  layOut(backward);
  for (std::size_t u = 0; u < 3; ++u)
    EXPECT_EQ(backward.headers()[u]->geometry(), forward.headers()[2 - u]->geometry()) << u;
}

TEST_F(DataTableViewTest, ElementsKeepTheirIdentityAcrossRebuildsAndReorders) {
  DataTableView table(m_host);
  table.rebuild();
  std::vector<ShapeElement*> before;
  table.setPlotRect(core::Rect(100, 0, 400, 200));
  table.setTableRect(core::Rect(10, 200, 400, 260));
  table.collectElements(m_paint.context, before);
  const TextElement* feb = table.headers()[1].get();
  table.rebuild();
  EXPECT_EQ(table.headers()[1].get(), feb);
  // Each entry names the old column that the new one takes over, and -1 names none. Column 1 keeps
  // old column 1, so its header must be the same object.
  table.reorderPoints({2, 1, -1});
  EXPECT_EQ(table.headers()[1].get(), feb);
  EXPECT_EQ(table.headers()[2], nullptr) << "a new column without an old one";

  // A series gone loses its row; the summary series never had one.
  m_host.series.erase(m_host.series.begin());
  table.rebuild();
  EXPECT_EQ(table.rowCount(), 1u);
}

}  // namespace
}  // namespace chart
