// The records the chart's own form writes inside its properties: the value-cell list and items,
// the area rectangle, and the selections that travel between two copies of a chart. They are
// written and read here inside a holder type of the test's own.
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "ChartService.h"
#include "XmlTestSupport.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "common/ChartBody.h"
#include "engine/ChartValueData.h"
#include "engine/IChart.h"
#include "xml/DoubleRectXml.h"
#include "xml/SelectionXml.h"
#include "xml/ValueCellXml.h"

namespace chart::test {
namespace {

// Properties of the holder type (see XmlTestSupport.cpp).
constexpr int32_t kAny = 0;
// A write handler names the holder property to write by one of these numbers, and a read handler
// gets the number back to tell which property it stands on.
constexpr int32_t kCells = 1;
constexpr int32_t kCell = 2;
constexpr int32_t kRect = 3;
constexpr int32_t kSelection = 4;
constexpr int32_t kValuesSelection = 5;

core::Numeric decimal(const char* text) {
  return core::Numeric::fromString(std::string_view(text));
}

class ChartRecordXmlTest : public XmlFormTest {
 protected:
  com::ComPtr<IChart> newChart(int32_t series, int32_t points) {
    com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
    test::ChartBuilder(test::chartBody(chart.get())).data(series, points);
    return chart;
  }
  // Wraps the content in a Holder root whose own elements carry the prefix t. The content is read
  // by the handler that onRead installed last, so a test has to install its handler before it
  // calls this.
  int32_t holderReadErrorCode(const std::string& content) {
    return readErrorCode(document("Holder", content, "t", kHolderNamespace));
  }

  // An undefined value becomes "-", which keeps it apart from an empty string in the compared
  // text. A value that is neither undefined nor numeric is taken as a string, which suits the
  // cells these tests fill.
  static std::string describe(const core::Value& value) {
    if (value.isUndefined()) return "-";
    if (value.isNumeric()) return value.getNumeric().toStdString();
    return utf8(value.getString());
  }
  /// Cells of a chart as text, series by series, for comparisons.
  static std::string cellsOf(IChart& chart) {
    std::string text;
    // The loops use the stored counts and take series outside, points inside, so charts of
    // different shapes give different text.
    for (int32_t s = 0; s < chart.getStoredSeriesCount(); ++s)
      for (int32_t p = 0; p < chart.getStoredPointCount(); ++p) {
        const ChartValueData* cell = chart.getValueData(s, p);
        // For the formatted cell of series 0, point 1 in the first test the text begins "[1 db
        // <b>bold</b> tip F": value, details, tool tip, the mark for a formatted tip, and then the
        // edit mode.
        text += "[" + describe(cell->getValue()) + " " + describe(cell->getDetails()) + " " +
                utf8(cell->getToolTip().getData().getString(u"#")) +
                (cell->getToolTip().getFormatted() ? " F" : "") + " " +
                std::to_string(cell->getEditMode()) + "]";
      }
    return text;
  }
};

TEST_F(ChartRecordXmlTest, ValueCellsGoSeriesBySeriesAndFillTheSameCells) {
  com::ComPtr<IChart> source = newChart(2, 3);
  for (int32_t s = 0; s < 2; ++s)
    for (int32_t p = 0; p < 3; ++p) {
      ChartValueData* cell = source->getValueData(s, p);
      // The value encodes its position: 12 can only be series 1, point 2. A list written point by
      // point would therefore show up as 0, 10, 1 and so on.
      cell->setValue(core::Value(10 * s + p));
      // The letter runs on through the series, with 3 as the number of points: series 0 gets "da"
      // to "dc", series 1 gets "dd" to "df".
      cell->setDetails(core::Value(u"d" + std::u16string(1, char16_t(u'a' + 3 * s + p))));
    }
  source->getValueData(0, 1)->setToolTipFormattedText(tql::WString(u"<b>bold</b> tip"));
  source->getValueData(1, 2)->setToolTipText(tql::WString(u"plain tip"));
  source->getValueData(1, 0)->setEditMode(1);
  // Only the value is cleared; the details "dc" set above stay, so the cell has to be written with
  // an undefined value and not skipped.
  source->getValueData(0, 2)->setValue(core::Value());

  onWrite(
      [&](XmlObjectWriter& out) { writeRealDataItemsXml(out, kCells, *source, core::Value()); });
  std::string xml = writeHolder();
  EXPECT_EQ(occurrences(xml, "<chm:Item>"), 6) << xml;
  EXPECT_EQ(writeHolder(), xml) << "two writes give the same text";
  std::vector<std::string> values;
  // Group 1 is the type and group 3 the text. The self-closing branch leaves group 3 unmatched,
  // which reads as an empty string; that is why the undefined cell is expected as "core:Undefined
  // " with a trailing space.
  static const std::regex kValue(
      "<chm:Value xsi:type=\"([a-z]+:[A-Za-z]+)\"(/>|>([^<]*)</chm:Value>)");
  for (std::sregex_iterator it(xml.begin(), xml.end(), kValue), end; it != end; ++it)
    values.push_back((*it)[1].str() + " " + (*it)[3].str());
  EXPECT_EQ(values, (std::vector<std::string>{"xs:decimal 0", "xs:decimal 1", "core:Undefined ",
                                              "xs:decimal 10", "xs:decimal 11", "xs:decimal 12"}))
      << "(s0 p0) .. (s1 p2), each value with its type\n"
      << xml;

  // The target has to have the source's shape, since a list whose item count differs from the cell
  // count is refused.
  com::ComPtr<IChart> target = newChart(2, 3);
  onRead([&](XmlObjectReader& in, int32_t number) {
    if (number != kCells) return false;
    readRealDataItemsXml(in, *target);
    return true;
  });
  readHolder(xml);
  EXPECT_EQ(cellsOf(*target), cellsOf(*source));
  EXPECT_FALSE(target->getValueData(0, 2)->hasNumber()) << "an empty value comes back empty";
  // The cached number has to follow the value that was read: 0 for the emptied cell, and 11 for
  // series 1, point 1, from 10 * 1 + 1.
  EXPECT_EQ(target->getValueData(0, 2)->NumberCache, 0.0);
  EXPECT_TRUE(target->getValueData(1, 1)->hasNumber());
  EXPECT_EQ(target->getValueData(1, 1)->NumberCache, 11.0);
}

// One dimension of zero is enough to leave no cells, and then the list element itself is missing
// rather than written empty.
TEST_F(ChartRecordXmlTest, AChartWithoutSeriesOrPointsWritesNoList) {
  for (auto [series, points] : {std::pair{2, 0}, std::pair{0, 3}, std::pair{0, 0}}) {
    SCOPED_TRACE(std::to_string(series) + " x " + std::to_string(points));
    com::ComPtr<IChart> chart = newChart(series, points);
    onWrite(
        [&](XmlObjectWriter& out) { writeRealDataItemsXml(out, kCells, *chart, core::Value()); });
    EXPECT_EQ(topLevelElements(writeHolder()), "");
  }
}

TEST_F(ChartRecordXmlTest, ToolTipMarkupAndEditModeFollowTheTargetVersion) {
  ChartValueData cell;
  cell.setValue(core::Value(5));
  cell.setToolTipFormattedText(tql::WString(u"<i>five</i>"));
  cell.setEditMode(2);
  struct Case {
    core::Version version;
    const char* toolTip;
    bool formatted;
    // A 0 here stands for a target that gets no EditMode element at all, not for one that gets the
    // element with 0 in it.
    int32_t editMode;
  } cases[] = {
      {core::Version(8, 3, 14, 377), "five", false, 0},
      {core::Version(8, 3, 14, 378), "<i>five</i>", true, 0},
      {core::Version(8, 3, 16, 385), "<i>five</i>", true, 0},
      {core::Version(8, 3, 16, 386), "<i>five</i>", true, 2},
  };
  // One handler serves all versions, because writeHolder runs it anew for each target and the cell
  // does not change in between.
  onWrite([&](XmlObjectWriter& out) { writeRealDataItemXml(out, kCell, cell); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version.toStdString());
    std::string xml = writeHolder(c.version);
    EXPECT_EQ(occurrences(xml, "<chm:EditMode>"), c.editMode ? 1 : 0) << xml;
    ChartValueData back;
    // The reader leaves the edit mode alone when its element is missing, so it is set to a known 0
    // for the cases that expect 0.
    back.setEditMode(0);
    onRead([&](XmlObjectReader& in, int32_t number) {
      if (number != kCell) return false;
      readRealDataItemXml(in, back);
      return true;
    });
    readHolder(xml, c.version);
    EXPECT_EQ(utf8(back.getToolTip().getData().getString(u"#")), c.toolTip);
    EXPECT_EQ(back.getToolTip().getFormatted(), c.formatted);
    EXPECT_EQ(back.getEditMode(), c.editMode);
    EXPECT_TRUE(back.getValue().equals(core::Value(5)));
  }
}

// The reader has to check the whole list before it changes the first cell. Each case starts with a
// valid item, so a reader that stored items as it met them would have altered cell 0 by the time
// it failed.
TEST_F(ChartRecordXmlTest, AValueCellListThatDoesNotFitTheChartChangesNoCell) {
  com::ComPtr<IChart> source = newChart(1, 2);
  source->getValueData(0, 0)->setValue(core::Value(7));
  source->getValueData(0, 1)->setValue(core::Value(8));
  onWrite(
      [&](XmlObjectWriter& out) { writeRealDataItemsXml(out, kCells, *source, core::Value()); });
  const std::string xml = writeHolder();
  // The 9 differs from the 7 and 8 that the target holds, so a single stored item changes the
  // compared text.
  const std::string item = "<chm:Item><chm:Value xsi:type=\"xs:decimal\">9</chm:Value></chm:Item>";
  struct Case {
    const char* name;
    std::string content;
    // In these cases 11 stands for a list or item whose structure does not fit, and 6 for a
    // property whose value has the wrong type.
    int32_t code;
  } cases[] = {
      {"fewer items than cells", "<t:Cells>" + item + "</t:Cells>", 11},
      {"more items than cells", "<t:Cells>" + item + item + item + "</t:Cells>", 11},
      {"an element of another number", "<t:Cells>" + item + "<chm:Value>1</chm:Value></t:Cells>",
       11},
      {"an unknown property of an item",
       "<t:Cells>" + item + "<chm:Item><chm:Colour/></chm:Item></t:Cells>", 11},
      {"a tool tip that is no string",
       "<t:Cells>" + item +
           "<chm:Item><chm:ToolTip xsi:type=\"xs:decimal\">1</chm:ToolTip></chm:Item></t:Cells>",
       6},
      {"a formatted flag that is no Boolean",
       "<t:Cells>" + item +
           "<chm:Item><chm:ToolTipFormatted xsi:type=\"xs:string\">yes</chm:ToolTipFormatted></chm:Item></t:Cells>",
       6},
  };
  com::ComPtr<IChart> target = newChart(1, 2);
  onRead([&](XmlObjectReader& in, int32_t number) {
    if (number != kCells) return false;
    readRealDataItemsXml(in, *target);
    return true;
  });
  // A good read comes first: it proves that the handler works and gives the cells the known values
  // 7 and 8 against which each failed read is compared.
  readHolder(xml);
  const std::string before = cellsOf(*target);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(holderReadErrorCode(c.content), c.code);
    EXPECT_EQ(cellsOf(*target), before);
  }
}

TEST_F(ChartRecordXmlTest, ARectangleKeepsWhatTheElementLeavesOut) {
  const XmlDoubleRect written{decimal("0.125"), decimal("0.25"), decimal("0.875"),
                              core::Numeric(1)};
  onWrite([&](XmlObjectWriter& out) { writeDoubleRectXml(out, kRect, written); });
  std::string xml = writeHolder();
  EXPECT_EQ(occurrences(xml, "<chm:Left>0.125</chm:Left>"), 1) << xml;
  XmlDoubleRect rect;
  onRead([&](XmlObjectReader& in, int32_t number) {
    if (number != kRect) return false;
    readDoubleRectXml(in, rect);
    return true;
  });
  readHolder(xml);
  EXPECT_EQ(rect, written);

  // Four different numbers show which members a read touches. With only Left and Bottom in the
  // element, 1, 2, 3, 4 becomes 9, 2, 3, 8: the first and the last are replaced and the middle two
  // stay.
  rect = XmlDoubleRect{core::Numeric(1), core::Numeric(2), core::Numeric(3), core::Numeric(4)};
  readHolder(document("Holder", "<t:Rect><chm:Left>9</chm:Left><chm:Bottom>8</chm:Bottom></t:Rect>",
                      "t", kHolderNamespace));
  EXPECT_EQ(rect, (XmlDoubleRect{core::Numeric(9), core::Numeric(2), core::Numeric(3),
                                 core::Numeric(8)}));

  // Both bad elements begin with a valid Left of 1 while the rectangle holds 9, so a reader that
  // stored members one at a time would be caught. The members may be assigned only after the whole
  // element has been read.
  const XmlDoubleRect before = rect;
  EXPECT_EQ(
      holderReadErrorCode(
          "<t:Rect><chm:Left>1</chm:Left><chm:Top xsi:type=\"xs:string\">x</chm:Top></t:Rect>"),
      6);
  EXPECT_EQ(holderReadErrorCode("<t:Rect><chm:Left>1</chm:Left><chm:Width>2</chm:Width></t:Rect>"),
            11);
  EXPECT_EQ(rect, before) << "a failed read leaves the rectangle as it was";
}

class SelectionXmlTest : public ChartRecordXmlTest {
 protected:
  com::ComPtr<ChartSelectedObjects> newSelection() {
    return make<ChartSelectedObjects>(ids::kCLSID_ChartSelectedObjects);
  }
  /// The holder writes selection and reads it back into read.
  std::string writeSelection(ChartSelectedObjects* selection) {
    // The lambda copies the raw pointer and does not own the set, so the selection has to live
    // until writeHolder returns. A temporary in the caller's argument does, as it lasts to the end
    // of the full expression.
    onWrite([=](XmlObjectWriter& out) {
      writeChartSelectedObjectsXml(out.serializer(), out.writer(), out.context(),
                                   out.property(kSelection), selection);
    });
    return writeHolder();
  }
  // Stays null when the document has no Selection element, so callers assert the result before
  // they use it.
  com::ComPtr<ChartSelectedObjects> readSelection(const std::string& xml) {
    com::ComPtr<ChartSelectedObjects> read;
    onRead([&](XmlObjectReader& in, int32_t number) {
      if (number != kSelection) return false;
      read = readChartSelectedObjectsXml(in.serializer(), in.reader(), in.context());
      return true;
    });
    readHolder(xml);
    return read;
  }
};

TEST_F(SelectionXmlTest, AnEmptySetWritesNoElementAndAnEmptyElementReadsAsAnEmptySet) {
  // No set and a set without entries are written alike. On reading, an element that is present but
  // empty still gives an object, not null.
  EXPECT_EQ(topLevelElements(writeSelection(nullptr)), "");
  EXPECT_EQ(topLevelElements(writeSelection(newSelection().get())), "");
  com::ComPtr<ChartSelectedObjects> read =
      readSelection(document("Holder", "<t:Selection/>", "t", kHolderNamespace));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->isEmpty());
}

// A cell is packed as series * 65536 + point: series 5, point 3 gives 327683, and series 1, point
// 65535 gives 131071. The point has 16 bits and the series the other 48; a cell with a larger id
// is written with separate Series and Point elements.
TEST_F(SelectionXmlTest, CellsKeepTheirIdsWhateverTheirSize) {
  com::ComPtr<ChartSelectedObjects> selection = newSelection();
  selection->addPoint(12);
  selection->addPoint(-3);
  selection->addSeries(int64_t{1} << 40);
  struct Cell {
    const char* name;
    int64_t series;
    int64_t point;
    const char* written;
  } cells[] = {
      {"a small cell travels as its packed key", 5, 3, "<chm:Value>327683</chm:Value>"},
      {"point id 65535 still fits the key", 1, 65535, "<chm:Value>131071</chm:Value>"},
      {"point id 65536 does not", 1, 65536, "<chm:Point>65536</chm:Point>"},
      {"a large point id", 2, int64_t{1} << 33, "<chm:Point>8589934592</chm:Point>"},
      {"a series id beyond 48 bits", int64_t{1} << 50, 4,
       "<chm:Series>1125899906842624</chm:Series>"},
  };
  for (const Cell& c : cells) selection->addValue(c.series, c.point);
  std::string xml = writeSelection(selection.get());
  EXPECT_EQ(writeSelection(selection.get()), xml);
  com::ComPtr<ChartSelectedObjects> read = readSelection(xml);
  ASSERT_TRUE(read);
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(xml.find(c.written), std::string::npos) << xml;
    EXPECT_TRUE(read->containsValue(c.series, c.point));
  }
  // The checks above would not notice additional cells, such as one produced by unpacking a key
  // wrongly; the count does.
  EXPECT_EQ(read->values().size(), std::size(cells));
  EXPECT_TRUE(read->containsPoint(12) && read->containsPoint(-3));
  EXPECT_TRUE(read->containsSeries(int64_t{1} << 40));
  EXPECT_EQ(topLevelElements(xml), "Selection");
}

// Entries that lack a usable number are passed over without failing the read: the series "x" and
// the cell that has no Point. The last value, 65538, is 1 * 65536 + 2 and unpacks to series 1,
// point 2.
TEST_F(SelectionXmlTest, ValuesWithoutANumberAreDroppedAndUnknownElementsRefused) {
  com::ComPtr<ChartSelectedObjects> read = readSelection(document(
      "Holder",
      "<t:Selection><chm:Point>4</chm:Point><chm:Series xsi:type=\"xs:string\">x</chm:Series>"
      "<chm:ValueCell><chm:Series>1</chm:Series></chm:ValueCell><chm:Value>65538</chm:Value></t:Selection>",
      "t", kHolderNamespace));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->containsPoint(4));
  EXPECT_TRUE(read->hasNoSeries());
  EXPECT_EQ(read->values().size(), 1u) << "a cell without its point id is dropped";
  EXPECT_TRUE(read->containsValue(1, 2));
  EXPECT_EQ(holderReadErrorCode("<t:Selection><chm:Anchor>1</chm:Anchor></t:Selection>"), 11);
}

TEST_F(SelectionXmlTest, TheChartServiceWritesAndReadsTheSelection) {
  ChartService* service = process().getServiceAs<ChartService>(ids::kSID_ChartService);
  ASSERT_TRUE(service);
  com::ComPtr<ChartSelectedObjects> selection = newSelection();
  // Point 70000 does not fit 16 bits, so the service has to use the separate elements too. Packed,
  // the sum 7 * 65536 + 70000 would be 528752 and unpack to series 8, point 4464.
  selection->addValue(7, 70000);
  onWrite([&](XmlObjectWriter& out) {
    service->selectedObjectsToXml(selection.get(), out.property(kSelection), out.serializer(),
                                  out.writer(), out.context());
  });
  std::string xml = writeHolder();
  com::ComPtr<ChartSelectedObjects> read;
  onRead([&](XmlObjectReader& in, int32_t number) {
    if (number != kSelection) return false;
    read = service->selectedObjectsFromXml(in.serializer(), in.reader(), in.context());
    return true;
  });
  readHolder(xml);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->containsValue(7, 70000));
}

TEST_F(SelectionXmlTest, GanttSelectionsWriteTheirIdsAscendingAndAddToWhatIsRead) {
  GanttSelectionParams params;
  params.anchor = 5;
  // The handler refers to params instead of copying it, so the ids inserted further down reach the
  // second writeHolder without a new handler.
  onWrite([&](XmlObjectWriter& out) {
    writeGanttSelectionXml(out.serializer(), out.writer(), out.context(),
                           out.property(kValuesSelection), GanttSelectionKind::Values, params);
  });
  EXPECT_EQ(topLevelElements(writeHolder()), "") << "no ids: nothing, whatever the anchor";

  // The repeated 10 is kept once by the set, which leaves three ids. UINT64_MAX shows that ids are
  // written unsigned, as 18446744073709551615 and not as -1.
  for (uint64_t id : {uint64_t{30}, uint64_t{10}, UINT64_MAX, uint64_t{10}}) params.ids.insert(id);
  std::string xml = writeHolder();
  EXPECT_LT(xml.find("<chm:Id>10</chm:Id>"), xml.find("<chm:Id>30</chm:Id>")) << xml;
  EXPECT_LT(xml.find("<chm:Id>30</chm:Id>"), xml.find("<chm:Id>18446744073709551615</chm:Id>"));
  // The order checks compare positions, and a missing id has the position npos, larger than any
  // real one. The count makes sure that the last id is there.
  EXPECT_EQ(occurrences(xml, "<chm:Id>"), 3);

  GanttSelectionParams read;
  // The 99 is there before the read and has to survive it: ids are added to the set, while the
  // anchor is replaced by the one read.
  read.ids.insert(99);
  onRead([&](XmlObjectReader& in, int32_t number) {
    if (number != kValuesSelection) return false;
    readGanttSelectionXml(in.serializer(), in.reader(), in.context(), read);
    return true;
  });
  readHolder(xml);
  EXPECT_EQ(read.ids, (std::set<uint64_t>{10, 30, 99, UINT64_MAX}));
  EXPECT_EQ(read.anchor, 5u);
  // The valid id 7 comes before the unknown element, so the ids have to be gathered apart and
  // merged only once the element has been read to its end.
  EXPECT_EQ(
      holderReadErrorCode(
          "<t:ValuesSelection><chm:Id>7</chm:Id><chm:Point>1</chm:Point></t:ValuesSelection>"),
      11);
  EXPECT_EQ(read.ids, (std::set<uint64_t>{10, 30, 99, UINT64_MAX})) << "a failed read adds nothing";
}

}  // namespace
}  // namespace chart::test
