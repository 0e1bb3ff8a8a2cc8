// The Gantt chart's XML form: a chart with every kind of part comes back with the same binary
// form, the version gates hold, writing compacts colour tables without changing what is shown,
// and a broken document is refused without a result.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "chart/gantt/GanttFullChart.h"
#include "chart/xml/XmlTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "common/GoldenFile.h"
#include "engine/ChartAttributeEnumerations.h"
#include "gantt/BackgroundIntervalInterfaces.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/GanttIdObjects.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "gantt/IntervalListInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart::test {
namespace {

// Builds charts through the object model or from short documents written by hand, passes them
// through the XML writer and reader, and compares the results as documents, as saved bytes or by
// their parts. Many tests start from fullChart, and their expected counts and ids depend on what
// it holds. The hand-written documents reach states such as repeated keys, missing ids and damaged
// trees. Intervals and values are filed by a key with the point id in the upper 32 bits and the
// series id in the lower, so key(1, 1) is 4294967297, the Key many documents below give.
uint64_t key(uint32_t point, uint32_t series) { return (uint64_t{point} << 32) | series; }

class GanttChartXmlTest : public XmlFormTest {
 protected:
  // The cast is not checked at run time; it holds for charts that really are GanttChart objects,
  // such as those from GanttChart::create.
  static GanttChart& chartOf(IGanttChart* chart) { return static_cast<GanttChart&>(*chart); }


  /// The full chart of the binary form's tests, with more: point texts, values, colours and a
  /// font, a second data column, details and Edit on the value, a coloured interval, a second
  /// background interval and two more settings.
  com::ComPtr<IGanttChart> fullChart() {
    com::ComPtr<IGanttChart> made = GanttChart::create();
    EXPECT_TRUE(made);
    GanttChart& chart = chartOf(made.get());
    // This supplies the points, the series, the interval at (2, 1) and the value at (1, 1) that
    // the lines below change, so it has to come first.
    fillFullGanttChart(chart);
    com::ComPtr<IChartItem> p1 = chart.getPointStore()->getItem(1);
    p1->setText(core::LocalWString(u"en", u"Design"));
    p1->setColor(core::Color(0xFF0000));
    com::ComPtr<IChartItem> p2 = chart.getPointStore()->getItem(2);
    p2->setValue(core::GenericValue(core::Value(7)));
    com::queryInterface<IGanttChartPointAttributes>(p2.get())->setFont(
        core::Font::logical(tql::WString(u"Arial"), 12, true));
    chart.getSeriesStore()->getItem(2)->setColor(core::Color(0x00FF00));
    chart.getDataColumns()->append(u"Owner", u"Владелец",
                                   core::TypeDomainPattern(ids::kTYPE_String),
                                   core::LocalWString(u"en", u"owner"), kNullColumnId);
    chart.getIntervalRange(key(2, 1), false).first->second->setColor(core::Color(0x0000FF));
    // The value must already be there: with false as the last argument the call is not asked to
    // make one, as calls with true elsewhere in these tests are.
    com::ComPtr<IGanttChartValue> value = chart.getValue(key(1, 1), false, false);
    value->setDetails(core::GenericValue(core::Value(u"note")));
    value->setEdit(true);
    chart.getBackgroundIntervals()->addInterval(core::Date(2024, 2, 10), core::Date(2024, 3, 20));
    chart.setVerticalScroll(true);
    chart.setShowData(2);
    return made;
  }
};

TEST_F(GanttChartXmlTest, AFullChartReadBackHasTheSameBinaryForm) {
  com::ComPtr<IGanttChart> original = fullChart();
  const std::string xml = expectRoundTrip(original.get());
  const core::Value copy = read(xml);
  // The reference outlives the temporary ComPtr and stays valid because copy holds the chart. Its
  // name hides the reader from here on, hence this->read further down.
  GanttChart& read = chartOf(copy.queryObject<IGanttChart>().get());
  EXPECT_TRUE(read.isLoaded());
  // The table has two entries per link, one under each end, so 4 means two links.
  EXPECT_EQ(read.getLinks()->size(), 4u);
  EXPECT_EQ(read.getDataColumns()->count(), 2u);
  EXPECT_EQ(read.getTimeScale()->levelCount(), 3u);
  EXPECT_EQ(com::queryInterface<IntervalList>(read.getBackgroundIntervals())->count(), 2u);
  // Point 2 is the first child of point 1, so the tree has come back and not just the items in it.
  EXPECT_EQ(read.getPointStore()->getChildIdAt(1, 0), 2u);
  // Two reads give two independent charts.
  const core::Value second = this->read(xml);
  second.queryObject<IGanttChart>()->setScaleKeeping(1);
  EXPECT_EQ(read.getScaleKeeping(), 0);
}

/// The document without its chart engine part, which has golden files of its own.
std::string withoutEngine(std::string document) {
  const std::size_t begin = document.find("  <chm:Chart>");
  const std::size_t end = document.find("</chm:Chart>\n", begin);
  // Both marks must be found before anything is cut; a document without the part comes back
  // unchanged.
  if (begin == std::string::npos || end == std::string::npos) return document;
  // The closing tag has 12 characters and its line break is the 13th, so whole lines go and the
  // rest keeps its layout.
  document.erase(begin, end + 13 - begin);
  return document;
}

TEST_F(GanttChartXmlTest, ASmallChartWritesItsGoldenDocumentAndReadsItBack) {
  com::ComPtr<IGanttChart> made = GanttChart::create();
  GanttChart& chart = chartOf(made.get());
  // Item 0 is the root of the store, so this makes a top-level point. The ids are taken from the
  // new items and not assumed, since the key below is built from them.
  const uint32_t point = chart.getPointStore()->addItem(0)->getId();
  const uint32_t series = chart.getSeriesStore()->addItem(0)->getId();
  chart.getDataColumns()->append(u"Cost", u"Цена", core::TypeDomainPattern(ids::kTYPE_Number),
                                 core::LocalWString(u"en", u"cost"), kNullColumnId);
  addFullChartInterval(chart, key(point, series), 1, core::Date(2024, 5, 1));
  addFullChartInterval(chart, key(point, series), 2, core::Date(2024, 6, 1));
  chart.getValue(key(point, series), false, true)
      ->getData()
      ->setCell(u"Cost", 0, core::GenericValue(core::Value(5)));
  // The ends 1 and 2 are the ids of the two intervals added above.
  chart.addLink(1, 2, false, 2);
  chart.getBackgroundIntervals()->addInterval(core::Date(2024, 5, 10), core::Date(2024, 5, 20));
  chart.setRetainedDate(core::Date(2024, 5, 1));
  const std::string document = withoutEngine(write(valueOf(made.get())));
  EXPECT_TRUE(golden::matchesGolden("gantt_xml", "small_chart.xml", document));
  // The golden document reads as it is written.
  const std::string stored =
      golden::readFile(std::string(CHART_SOURCE_DIR) + "/tests/golden/gantt_xml/small_chart.xml");
  // The golden text has no chart engine part, so whatever the chart read from it has there is cut
  // from the new document too. This comparison tests the reader, which the comparison with the
  // golden file before it does not reach.
  EXPECT_TRUE(golden::sameLines(stored, withoutEngine(write(read(stored)))));
}

TEST_F(GanttChartXmlTest, TheTargetVersionGatesTheDataTableAndTheTextSettings) {
  com::ComPtr<IGanttChart> chart = fullChart();
  const struct {
    core::Version version;
    bool dataTable;
    bool textSettings;
  } cases[] = {
      {core::Version{8, 3, 21, 575}, false, false},
      {core::Version{8, 3, 21, 576}, true, false},
      {core::Version{8, 3, 22, 202}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version.toStdString());
    const std::string xml = write(valueOf(chart.get()), c.version);
    const std::string top = topLevelElements(xml);
    EXPECT_EQ(top.find("DataColumn") != std::string::npos, c.dataTable) << top;
    EXPECT_EQ(top.find("ShowPointsText") != std::string::npos, c.dataTable);
    // The data table's gate covers this element too. It is looked for in the whole document,
    // because it lies deeper than the top-level elements.
    EXPECT_EQ(xml.find("<chm:Flag>") != std::string::npos, c.dataTable);
    EXPECT_EQ(top.find("TextPlacement") != std::string::npos, c.textSettings);
    // Read back, the gated settings keep a new chart's defaults.
    com::ComPtr<IGanttChart> back = read(xml, c.version).queryObject<IGanttChart>();
    ASSERT_TRUE(back);
    // Two columns, and text placement 2 below, are what fullChart holds; no columns and placement
    // 0 are what a new chart starts with.
    EXPECT_EQ(back->getDataColumns()->count(), c.dataTable ? 2u : 0u);
    EXPECT_EQ(back->getTextPlacement(false), c.textSettings ? 2 : 0);
  }
}

// A cell is read by its column's English name alone, while the store keeps each cell under both
// names the column had: a column renamed since (or a stored store whose names no longer match)
// leaves cells that no read reaches, and a cell name without its cell. Each form, written and read
// again, writes the same document, and writing one leaves the chart's stored form as it was.
TEST_F(GanttChartXmlTest, CellsUnderNamesTheirColumnNoLongerHasWriteAsTheyRead) {
  const struct {
    const char* name;
    // It is given the chart's only data column and the cells of its only value, after the cell
    // Cost has been set to 5.
    std::function<void(IGanttChartDataColumn&, IGanttChartValueData&)> change;
    const char* written;  // the Data element of the value, empty for none
  } cases[] = {
      // The cell stays under the old English name and the Russian one: Price reads 0.
      {"English name changed",
       [](IGanttChartDataColumn& column, IGanttChartValueData&) { column.setName(u"Price", 0); },
       ""},
      // Removing the cell drops it and its English name; the old Russian name stays with a key
      // that has no cell, and reads as an empty cell once the column takes it as its English name.
      {"name left without its cell",
       [](IGanttChartDataColumn& column, IGanttChartValueData& cells) {
         // The second argument picks the name to change: 1 is the Russian one, 0 the English one.
         // The old Russian name comes back as the English name only after the cell is gone, so the
         // read finds the name but no cell.
         column.setName(u"Tax", 1);
         cells.removeCell(u"Cost", 0);
         column.setName(u"Цена", 0);
       },
       "<chm:Value xsi:type=\"core:Undefined\"/>"},
      {"nothing changed", [](IGanttChartDataColumn&, IGanttChartValueData&) {},
       "<chm:Value xsi:type=\"xs:decimal\">5</chm:Value>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGanttChart> made = GanttChart::create();
    GanttChart& chart = chartOf(made.get());
    const uint64_t value = key(chart.getPointStore()->addItem(0)->getId(),
                               chart.getSeriesStore()->addItem(0)->getId());
    chart.getDataColumns()->append(u"Cost", u"Цена", core::TypeDomainPattern(ids::kTYPE_Number),
                                   core::LocalWString(), kNullColumnId);
    addFullChartInterval(chart, value, 1, core::Date(2024, 5, 1));
    com::ComPtr<IGanttChartValueData> cells = chart.getValue(value, false, true)->getData();
    // The number is stored under both names of the column, Cost and Цена, which is what lets a
    // later renaming leave one of them behind.
    cells->setCell(u"Cost", 0, core::GenericValue(core::Value(5)));
    c.change(*chart.getDataColumns()->getAt(0), *cells);

    // Both saved forms are taken before the first write. The cells are compared right after it,
    // which shows that looking up a missing cell while writing does not add one.
    const std::vector<uint8_t> stored = saveBytes(made.get());
    const std::vector<uint8_t> storedCells = saveBytes(cells.get());
    const std::string first = write(valueOf(made.get()));
    EXPECT_EQ(saveBytes(cells.get()), storedCells) << "writing the document made a cell";
    const std::size_t data = first.find("<chm:Data>");
    // Comparing the two conditions checks both directions: a case with empty text must have no
    // Data element, and one with text must have it.
    EXPECT_EQ(data == std::string::npos, *c.written == 0) << first;
    if (*c.written) {
      // The search starts at the Data element, so a Value written earlier in the document cannot
      // satisfy it.
      EXPECT_NE(first.find(c.written, data), std::string::npos) << first;
    }
    EXPECT_EQ(write(read(first)), first);
    // The stored form read back writes the same document.
    com::ComPtr<IGanttChart> loaded = GanttChart::create();
    ASSERT_EQ(com::queryInterface<core::PersistentObject>(loaded.get())
                  ->load(core::MemoryInStorage::create(stored).get()),
              S_OK);
    // Equal bytes here show that loading kept the stale names as well; had it tidied them away,
    // the equal document below would prove less.
    EXPECT_EQ(saveBytes(loaded.get()), stored);
    EXPECT_EQ(write(valueOf(loaded.get())), first);
  }
}

// A value the layout gave a record before anything made it is written as one made at once.
TEST_F(GanttChartXmlTest, ValuesDueFromTheLayoutAreWrittenAsMadeOnes) {
  com::ComPtr<IGanttChart> made = GanttChart::create();
  com::ComPtr<IGanttChart> due = GanttChart::create();
  // Both charts get the same point, series, interval and layout record. The one difference is
  // whether a value was made before the record came.
  for (IGanttChart* chart : {made.get(), due.get()}) {
    const uint32_t point = chart->getPointStore()->addItem(0)->getId();
    const uint32_t series = chart->getSeriesStore()->addItem(0)->getId();
    const uint64_t value = uint64_t{point} << 32 | series;
    addFullChartInterval(*static_cast<GanttChart*>(chart), value, 1, core::Date(2024, 5, 1));
    // Passing true as the last argument makes the value at once; the other chart is left with
    // nothing but the layout record below.
    if (chart == made.get()) chart->getValue(value, false, true);
    GanttChartData::ValueLayoutRecord record;
    // Interval 1, the only one in the chart, is both the first and the last of the value.
    record.firstIntervalId = record.lastIntervalId = 1;
    static_cast<GanttChart*>(chart)->setValueLayout(value, true, record);
  }
  const std::string xml = write(valueOf(made.get()));
  // Without this check the comparison below would also hold if neither chart wrote a value at all.
  EXPECT_NE(xml.find("ChartValue"), std::string::npos) << xml;
  EXPECT_EQ(write(valueOf(due.get())), xml);
}

TEST_F(GanttChartXmlTest, AnAutomaticTextPlacementIsWrittenAsStored) {
  com::ComPtr<IGanttChart> chart = GanttChart::create();
  const std::string xml = write(valueOf(chart.get()));
  com::ComPtr<IGanttChart> back = read(xml).queryObject<IGanttChart>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->getTextPlacement(false), 0);
  EXPECT_EQ(back->getIntervalTextRepresentation(false), 0);
}

TEST_F(GanttChartXmlTest, WritingCompactsTheColourTablesWithoutChangingTheColoursShown) {
  com::ComPtr<IGanttChart> made = fullChart();
  GanttChart& chart = chartOf(made.get());
  // A colour given and taken back leaves an unused record behind in each table.
  com::ComPtr<IChartItem> point = chart.getPointStore()->getItem(1);
  // Two calls are needed: the first adds a record for the new colour, and the second returns the
  // point to its old colour and leaves that record without a user.
  point->setColor(core::Color(0x123456));
  point->setColor(core::Color(0xFF0000));
  IntervalListControl* background = chart.getBackgroundIntervals();
  com::ComPtr<IntervalColorTable> backgroundColors =
      com::queryInterface<IntervalColorTable>(background);
  // Asking for a slot is enough to add a record; no background interval is given this colour.
  backgroundColors->colorSlot(core::Color(0x654321));
  com::ComPtr<IGanttPointColorTable> pointColors =
      com::queryInterface<IGanttPointColorTable>(chart.getPointStore());
  const uint32_t pointRecords = pointColors->colorCount();
  const uint32_t backgroundRecords = backgroundColors->colorCount();

  // The text is dropped: the call is made for its effect on the tables, whose sizes were read just
  // before.
  write(valueOf(made.get()));
  EXPECT_LT(pointColors->colorCount(), pointRecords);
  EXPECT_LT(backgroundColors->colorCount(), backgroundRecords);
  // Compacting renumbers or drops records, so the items are asked for their colours through the
  // store, which would show an index left pointing at the wrong record.
  EXPECT_EQ(chart.getPointStore()->getItem(1)->getColor(), core::Color(0xFF0000));
  EXPECT_EQ(chart.getSeriesStore()->getItem(2)->getColor(), core::Color(0x00FF00));
  // Written again, the compacted chart gives the same text.
  EXPECT_EQ(write(valueOf(made.get())), write(valueOf(made.get())));
}

TEST_F(GanttChartXmlTest, AnItemKeyedAtTheLastIdDoesNotWrapTheStoreCounterOntoItemOne) {
  // The root, item 1 and the item at the last id.
  const std::string root =
      "<chm:Item><chm:Key>0</chm:Key><chm:Id>0</chm:Id><chm:FirstChildId>1</chm:FirstChildId>"
      "<chm:LastChildId>4294967295</chm:LastChildId><chm:Flags>4294901761</chm:Flags></chm:Item>";
  const std::string first =
      "<chm:Item><chm:Key>1</chm:Key><chm:Id>1</chm:Id><chm:NextSiblingId>4294967295</chm:NextSiblingId></chm:Item>";
  const std::string entry =
      "<chm:Item><chm:Key>4294967295</chm:Key><chm:Id>4294967295</chm:Id></chm:Item>";
  com::ComPtr<IGanttChart> chart =
      read(document("GanttChart", "<chm:Points>" + root + first + entry + "</chm:Points>"))
          .queryObject<IGanttChart>();
  ASSERT_TRUE(chart);
  ASSERT_TRUE(chart->getPointStore()->getItem(4294967295u));
  com::ComPtr<IChartItem> added = chart->getPointStore()->addItem(0);
  // Both outcomes are accepted: no item at all, or one with an id of its own. What must not happen
  // is a counter that steps past the largest id and comes round to give out item 1's id again.
  if (added) {
    EXPECT_NE(added->getId(), 1u);
  }
}

TEST_F(GanttChartXmlTest, IntervalIdsAndLinksAreTakenAsTheirElementsGiveThem) {
  // The Key is key(1, 1) for every interval, so all of them land in one cell and the table lists
  // them in document order.
  auto interval = [](int id) {
    return "<chm:Interval><chm:Key>4294967297</chm:Key><chm:Id>" + std::to_string(id) +
           "</chm:Id></chm:Interval>";
  };
  auto link = [](const char* rest) {
    return std::string("<chm:Link><chm:Begin>5</chm:Begin><chm:End>2</chm:End>") + rest +
           "</chm:Link>";
  };
  // The ids come as 5, 2 and 0 to show that the counter follows the largest id and not the last
  // one: 5 moves it to 6, 2 does not move it back, and the interval with 0 is given 6.
  const std::string content = interval(5) + interval(2) + interval(0) +
                              link(
                                  "<chm:BeginId>5</chm:BeginId><chm:Color>#FF0000</chm:Color>"
                                  "<chm:LinkType>BeginBegin</chm:LinkType>") +
                              link(
                                  "<chm:BeginId>5</chm:BeginId><chm:Color>#00FF00</chm:Color>"
                                  "<chm:LinkType>BeginBegin</chm:LinkType>") +
                              link("");
  com::ComPtr<IGanttChart> made = read(document("GanttChart", content)).queryObject<IGanttChart>();
  ASSERT_TRUE(made);
  GanttChart& chart = chartOf(made.get());
  std::vector<uint64_t> ids;
  for (const auto& [key, filed] : *chart.getIntervals()) ids.push_back(filed->getId());
  // An id read keeps its value and moves the counter past it; id 0 takes the counter's next.
  EXPECT_EQ(ids, (std::vector<uint64_t>{5, 2, 6}));
  // The number 6 went to the interval read with id 0, so a new one gets 7.
  EXPECT_EQ(chart.addInterval(key(1, 1), false, true)->getId(), 7u);
  // Two elements of the same ends and type are two links, each in its own colour (filed under
  // End 2 first); an element with only the two ends makes none.
  ASSERT_EQ(chart.getLinks()->size(), 4u);
  std::vector<core::Color> colors;
  // Interval 2 is the End of both links, so its range has each of them once; the whole table would
  // give each twice.
  for (auto [first, last] = chart.getLinkRange(2); first != last; ++first) {
    core::Color color;
    first->second->getColor(color);
    colors.push_back(color);
  }
  EXPECT_EQ(colors, (std::vector<core::Color>{core::Color::fromRgb({255, 0, 0}),
                                              core::Color::fromRgb({0, 255, 0})}));
}

TEST_F(GanttChartXmlTest, IntervalsWithoutAnIdAreNumberedAfterTheWholeDocument) {
  // One key for every interval keeps them in one cell, so the order of the ids read back is that
  // of the elements.
  const std::string k = "<chm:Key>4294967297</chm:Key>";
  auto interval = [](const std::string& content) {
    return "<chm:Interval>" + content + "</chm:Interval>";
  };
  auto id = [](int n) { return "<chm:Id>" + std::to_string(n) + "</chm:Id>"; };
  // The place in the table is fixed when an element is read, but a missing number is given only at
  // the end. With id 0 and then id 1, the first interval waits, 1 is taken, and it gets 2, so the
  // table reads 2, 1. With two such intervals before id 1, they get 2 and 3 in their order.
  const struct {
    const char* name;
    std::string content;
    std::vector<uint64_t> ids;  // in the order of the chart's interval table
  } cases[] = {
      {"id 0, then id 1", interval(k + id(0)) + interval(k + id(1)), {2, 1}},
      {"ids 5, 2 and 0",
       interval(k + id(5)) + interval(k + id(2)) + interval(k + id(0)),
       {5, 2, 6}},
      // The first Key makes an interval that no later property reaches: it has no id of its own.
      {"a Key given twice", interval(k + k + id(3)), {4, 3}},
      {"two without an id before id 1",
       interval(k + id(0)) + interval(k + id(0)) + interval(k + id(1)),
       {2, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Value value = read(document("GanttChart", c.content));
    com::ComPtr<IGanttChart> made = value.queryObject<IGanttChart>();
    ASSERT_TRUE(made);
    GanttChart& chart = chartOf(made.get());
    std::vector<uint64_t> ids;
    // The ids are collected and looked up in the same pass. If two intervals shared an id, the
    // lookup would return the same one for both and fail for the other.
    for (const auto& [key, filed] : *chart.getIntervals()) {
      ids.push_back(filed->getId());
      // Selection, links and dragging find an interval by its id alone.
      EXPECT_EQ(made->findIntervalById(filed->getId(), false).get(), filed.get());
    }
    EXPECT_EQ(ids, c.ids);
    // Write, read, write gives the same document.
    const std::string first = write(value);
    EXPECT_EQ(write(read(first)), first);
  }
}

TEST_F(GanttChartXmlTest, EveryValueTheFormsTakeIsAFixedPointOfWriteReadWriteInBoth) {
  using Apply = std::function<void(GanttChart&)>;
  // Each case is a label and one change to a full chart. They are all collected first, so that the
  // loop at the end puts every one of them through both forms.
  std::vector<std::pair<std::string, Apply>> cases;
  // Every item of each enumeration setting: the binary reader takes these and no other number.
  const struct {
    const char* name;
    CLSID type;
    // A pointer to the setter, so that one loop can serve all the settings in this table. A new
    // setting whose setter takes an int32_t needs just a row here.
    void (GanttChart::*set)(int32_t);
  } enumerations[] = {
      {"ScaleKeeping", ids::kTYPE_GanttChartScaleKeeping, &GanttChart::setScaleKeeping},
      {"PeriodicVariantUnit", ids::kTYPE_TimeScaleUnitType, &GanttChart::setPeriodicVariantUnit},
      {"IntervalRepresentation", ids::kTYPE_GanttChartIntervalRepresentation,
       &GanttChart::setIntervalRepresentation},
      {"FixedScaleUnit", ids::kTYPE_TimeScaleUnitType, &GanttChart::setFixedScaleUnit},
      {"VerticalStretch", ids::kTYPE_GanttChartVerticalStretch, &GanttChart::setVerticalStretch},
      {"ValueTextRepresentation", ids::kTYPE_GanttChartValueTextRepresentation,
       &GanttChart::setValueTextRepresentation},
      {"ShowPointsText", ids::kTYPE_ShowInGanttChart, &GanttChart::setShowPointsText},
      {"ShowData", ids::kTYPE_ShowInGanttChart, &GanttChart::setShowData},
      {"TextPlacement", ids::kTYPE_GanttChartTextPlacementType, &GanttChart::setTextPlacement},
      {"IntervalTextRepresentation", ids::kTYPE_GanttChartIntervalTextRepresentation,
       &GanttChart::setIntervalTextRepresentation},
  };
  // The numbers from -1 to 100 are tried and those that are items of the type are kept, so a new
  // item within that range is tested without a change here. An item outside it would not be.
  for (const auto& e : enumerations)
    for (int32_t n = -1; n <= 100; ++n)
      if (isEnumerationItem(e.type, n))
        cases.emplace_back(e.name + std::string(" ") + std::to_string(n),
                           [set = e.set, n](GanttChart& c) { (c.*set)(n); });
  for (bool on : {false, true}) {
    const std::string flag = on ? " true" : " false";
    cases.emplace_back("ShowEmptyValues" + flag, [on](GanttChart& c) { c.setShowEmptyValues(on); });
    cases.emplace_back("AutoDetectWholeInterval" + flag,
                       [on](GanttChart& c) { c.setAutoDetectWholeInterval(on); });
    cases.emplace_back("VerticalScroll" + flag, [on](GanttChart& c) { c.setVerticalScroll(on); });
  }
  // The ends of the unsigned range are included: a form that went through a signed 32-bit number
  // would lose the largest value.
  for (uint32_t n : {0u, 1u, 100u, std::numeric_limits<uint32_t>::max()})
    cases.emplace_back("PeriodicVariantRepetition " + std::to_string(n),
                       [n](GanttChart& c) { c.setPeriodicVariantRepetition(n); });
  // The widths include ones whose decimal text is delicate: 0.1 has no exact binary form, and 1e-7
  // and 1e15 are very small and large. The label keeps six decimals, so 0.0 and 1e-7 share one,
  // but the setter gets the exact number.
  for (double width : {0.0, 0.1, 0.25, 1e-7, 123456.789, -5.0, 1e15})
    cases.emplace_back("FixedScaleCellWidth " + std::to_string(width),
                       [width](GanttChart& c) { c.setFixedScaleCellWidth(width); });
  // The default date, the first day and the last hour-step of the year range, and a leap day with
  // a time of day.
  const core::Date dates[] = {core::Date(), core::Date(core::Date::kMinYear, 1, 1),
                              core::Date(2024, 2, 29, 13),
                              core::Date(core::Date::kMaxYear, 12, 31, 23)};
  for (const core::Date& date : dates) {
    const std::string at = " " + std::to_string(date.ticks());
    cases.emplace_back("BeginOfWholeInterval" + at,
                       [date](GanttChart& c) { c.setBeginOfWholeInterval(date); });
    cases.emplace_back("EndOfWholeInterval" + at,
                       [date](GanttChart& c) { c.setEndOfWholeInterval(date); });
    cases.emplace_back("interval dates" + at, [date](GanttChart& c) {
      // The first interval at point 1, series 1 of the full chart; the change relies on that cell
      // not being empty.
      IGanttChartInterval* interval = c.getIntervalRange(key(1, 1), false).first->second.get();
      interval->setBegin(date);
      interval->setEnd(date);
    });
  }
  cases.emplace_back("an empty plot-area title",
                     [](GanttChart& c) { c.setPlotAreaTitle(core::LocalWString()); });
  // The quotes, angle brackets and ampersand have to be escaped in the document and come back as
  // they were; the second language checks that no entry of the text is lost.
  cases.emplace_back("a plot-area title in two languages", [](GanttChart& c) {
    core::LocalWString title(u"en", u"Plan \"<&>\"");
    title.setString(u"ru", u"План");
    c.setPlotAreaTitle(title);
  });
  for (const core::Color& color : {core::Color(), core::Color(0x123456u)}) {
    cases.emplace_back("OutboundWholeIntervalColor",
                       [color](GanttChart& c) { c.setOutboundWholeIntervalColor(color); });
    cases.emplace_back("LinkLinesColor", [color](GanttChart& c) { c.setLinkLinesColor(color); });
  }
  for (const core::KyLine& line : {core::KyLine(), core::KyLine(0, 0), core::KyLine(3, 7)})
    cases.emplace_back("LinkLines", [line](GanttChart& c) { c.setLinkLines(line); });

  // The time scale's level and the scale itself, as their forms take them.
  auto level = [](GanttChart& c) { return c.getTimeScale()->level(0); };
  // Repetition is signed, so zero, a negative number and both ends of the 32-bit range are tried
  // as well as ordinary counts.
  for (int32_t n :
       {std::numeric_limits<int32_t>::min(), -3, 0, 1, 100, std::numeric_limits<int32_t>::max()})
    cases.emplace_back("level Repetition " + std::to_string(n),
                       [level, n](GanttChart& c) { level(c)->setRepetition(n); });
  // One pass over the same range of numbers serves three enumerations, each with its own test. A
  // number that is an item of several of them adds a case for each.
  for (int32_t n = -1; n <= 100; ++n) {
    if (isEnumerationItem(ids::kTYPE_TimeScaleUnitType, n))
      cases.emplace_back("level Unit " + std::to_string(n),
                         [level, n](GanttChart& c) { level(c)->setUnit(n); });
    if (isEnumerationItem(ids::kTYPE_TimeScaleDayFormat, n))
      cases.emplace_back("level DayFormat " + std::to_string(n),
                         [level, n](GanttChart& c) { level(c)->setDayFormat(n); });
    if (isEnumerationItem(ids::kTYPE_TimeScalePosition, n))
      cases.emplace_back("scale Location " + std::to_string(n),
                         [n](GanttChart& c) { c.getTimeScale()->setLocation(n); });
  }
  // These three properties are changed in one case, on a level that is also hidden, so that a
  // hidden level is seen to keep its other settings.
  cases.emplace_back("level Format and hidden level", [level](GanttChart& c) {
    level(c)->setFormat(core::LocalWString(u"en", u"dd.MM"));
    level(c)->setVisible(false);
    level(c)->setShowPeriodicalLabels(false);
  });

  for (const auto& [name, apply] : cases) {
    SCOPED_TRACE(name);
    // Each case gets a new chart. On a shared one the changes would pile up, and a failure could
    // no longer be put down to the case named in the trace.
    com::ComPtr<IGanttChart> made = fullChart();
    apply(chartOf(made.get()));
    // XML: write, read, write gives the same document, and what is read has the same binary form.
    expectRoundTrip(made.get());
    // Binary: save, load, save gives the same form.
    const std::vector<uint8_t> bytes = saveBytes(made.get());
    // Loading goes into a new chart, so equal bytes cannot come from values that were there
    // before.
    com::ComPtr<IGanttChart> loaded = GanttChart::create();
    ASSERT_EQ(loadBytes(loaded.get(), bytes), S_OK);
    EXPECT_EQ(saveBytes(loaded.get()), bytes);
  }
}

TEST_F(GanttChartXmlTest, DuplicateLinksComeBackAsManyAsTheyWere) {
  com::ComPtr<IGanttChart> made = fullChart();
  GanttChart& source = chartOf(made.get());
  const std::size_t before = source.getLinks()->size();
  // Each call adds a link of its own, even with the same ends and type as one already there.
  for (int i = 0; i < 5; ++i) source.addLink(1, 2, false, 2);
  // A link from an interval to itself still has two entries, here both under the id 3.
  source.addLink(3, 3, false, 1);
  source.addLink(3, 3, false, 1);
  // Five links and two more make seven, with two entries each: 14.
  ASSERT_EQ(source.getLinks()->size(), before + 14);
  const std::string document = write(valueOf(made.get()));
  com::ComPtr<IGanttChart> read = this->read(document).queryObject<IGanttChart>();
  ASSERT_TRUE(read);
  EXPECT_EQ(chartOf(read.get()).getLinks()->size(), before + 14);
  EXPECT_EQ(write(valueOf(read.get())), document) << "save, load, save";
}

TEST_F(GanttChartXmlTest, LinksOfEveryTypeBetweenTheSameIntervalsComeBackInTheirOrder) {
  // Links filed under the id 0 as well: the binary form keeps them, and so must the XML form.
  const struct {
    const char* name;
    uint64_t begin, end;
  } pairs[] = {{"1 and 2", 1, 2}, {"0 and 2", 0, 2}, {"2 and 0", 2, 0}, {"0 and 0", 0, 0}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.name);
    com::ComPtr<IGanttChart> made = fullChart();
    GanttChart& source = chartOf(made.get());
    const std::size_t before = source.getLinks()->size();
    // Type 3 comes twice and the types are out of order, so sorting the links by type or merging
    // equal ones would show.
    for (int32_t type : {3, 0, 2, 1, 3}) {
      source.addLink(pair.begin, pair.end, false, type);
      // A link the other way with the next type, 3 being followed by 0. Each id is then the Begin
      // of some links and the End of others. For 0 and 0 both links join the same ends.
      source.addLink(pair.end, pair.begin, false, (type + 1) % 4);
    }
    // Two entries per link, one under each id.
    const std::size_t added = 20u;
    ASSERT_EQ(source.getLinks()->size(), before + added);
    // The round trip compares the saved bytes as well as the document, so a change in the order of
    // the links is noticed, which the count below would not show.
    const std::string document = expectRoundTrip(made.get());
    com::ComPtr<IGanttChart> read = this->read(document).queryObject<IGanttChart>();
    ASSERT_TRUE(read);
    EXPECT_EQ(chartOf(read.get()).getLinks()->size(), before + added);
  }
}

TEST_F(GanttChartXmlTest, ABrokenDocumentIsRefusedAndLeavesTheHeldChartAsItWas) {
  com::ComPtr<IGanttChart> held = fullChart();
  const core::Value value = valueOf(held.get());
  // Written before the bytes are taken, because writing can drop unused colour records and so
  // change the chart's stored form.
  const std::string xml = write(value);
  // The temporary whose data is read lives until the string has been built. The length comes from
  // a second save, which gives the same size since nothing changes the chart between the two.
  const std::string bytesBefore(reinterpret_cast<const char*>(saveBytes(held.get()).data()),
                                saveBytes(held.get()).size());
  // Except for the last, each document has one fault in an otherwise small chart, so the code
  // belongs to that fault. The span count is 1 followed by 309 zeros, or 1e309, above the largest
  // double of about 1.8e308. The last is half of a full document and ends in the middle of its
  // content.
  const struct {
    const char* name;
    std::string document;
    // The code the reader must give. Text that its type cannot take, such as "many" for a number,
    // gives 6; a number that names no property, colour record, item or column gives 11.
    int32_t code;
  } cases[] = {
      {"a repetition that is no number",
       document("GanttChart",
                "<chm:PeriodicVariantRepetition>many</chm:PeriodicVariantRepetition>"),
       6},
      {"a flag that is no bool",
       document("GanttChart", "<chm:AutoDetectWholeInterval>2</chm:AutoDetectWholeInterval>"), 6},
      {"a property number beyond the type",
       document("GanttChart", "<chm:Property31>1</chm:Property31>"), 11},
      {"a point entry's property beyond the type",
       document(
           "GanttChart",
           "<chm:Series><chm:Item><chm:Font core:encoding=\"list\">AA==</chm:Font></chm:Item></chm:Series>"),
       11},
      {"a colour index naming no record",
       document(
           "GanttChart",
           "<chm:Points><chm:Item><chm:Key>0</chm:Key><chm:ColorId>5</chm:ColorId></chm:Item></chm:Points>"),
       11},
      {"an item tree with a dangling child",
       document(
           "GanttChart",
           "<chm:Points><chm:Item><chm:Key>0</chm:Key><chm:FirstChildId>9</chm:FirstChildId></chm:Item></chm:Points>"),
       11},
      {"a data cell before its column",
       document(
           "GanttChart",
           "<chm:Value><chm:Key>4294967297</chm:Key><chm:Data><chm:Value xsi:type=\"xs:int\">1</chm:Value></chm:Data></chm:Value>"),
       11},
      {"a data cell of no column",
       document(
           "GanttChart",
           "<chm:Value><chm:Key>4294967297</chm:Key><chm:Data><chm:ColumnId>77</chm:ColumnId><chm:Value xsi:type=\"xs:int\">1</chm:Value></chm:Data></chm:Value>"),
       11},
      {"a data column's type before its names",
       document(
           "GanttChart",
           "<chm:DataColumn><chm:Id>5</chm:Id><chm:ValueType></chm:ValueType></chm:DataColumn>"),
       11},
      {"a link colour before the link",
       document("GanttChart",
                "<chm:Link><chm:Begin>1</chm:Begin><chm:Color>auto</chm:Color></chm:Link>"),
       6},
      {"a background interval's end before its begin",
       document(
           "GanttChart",
           "<chm:BackgroundIntervals><chm:Collect><chm:Item><chm:End>2024-01-01T00:00:00</chm:End></chm:Item></chm:Collect></chm:BackgroundIntervals>"),
       6},
      {"an interval begin that is no date",
       document("GanttChart",
                "<chm:Interval><chm:Key>1</chm:Key><chm:Begin>soon</chm:Begin></chm:Interval>"),
       6},
      {"a span count beyond the double range, which no number could write again",
       document("GanttChart", "<chm:SpanCount>1" + std::string(309, '0') + "</chm:SpanCount>"), 6},
      {"a document cut short", xml.substr(0, xml.size() / 2), 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readErrorCode(c.document), c.code);
  }
  // No read was given the held chart, so equal bytes show that the refused ones changed nothing it
  // shares with the charts they were building. They are taken before the last write, for the
  // reason given above.
  const std::vector<uint8_t> after = saveBytes(held.get());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.data()), after.size()), bytesBefore);
  EXPECT_EQ(write(value), xml);
}

TEST_F(GanttChartXmlTest, DamagedDocumentsRaiseOnlyXmlErrors) {
  com::ComPtr<IGanttChart> chart = fullChart();
  // The chart engine's part has fuzz tests of its own; the Gantt parts are damaged here.
  const std::string valid = withoutEngine(write(valueOf(chart.get())));
  constexpr int kMutations = 300;
  // The fixed seed gives the same damaged documents in every run, so a failure can be repeated.
  Mutator mutator(20261227u);
  int refused = 0;
  for (int i = 0; i < kMutations; ++i) {
    const std::string damaged = mutator.mutate(valid);
    // A damaged document may still be readable. What comes of it then has to be fit for writing,
    // and an XML error from either step counts as a refusal.
    try {
      // What reads must write again.
      write(read(damaged));
    } catch (const xmob::XMOBException&) {
      ++refused;
    } catch (const std::exception& e) {
      // The damaged text is put in the message so that it can be made a case of its own, and the
      // test ends at the first such failure.
      ADD_FAILURE() << "not an XML error: " << e.what() << "\n" << damaged;
      return;
    }
  }
  // The loop alone would also pass with a reader that overlooked all damage, so at least 151 of
  // the 300 documents must be refused.
  EXPECT_GT(refused, kMutations / 2) << "most damage is noticed";
}

TEST_F(GanttChartXmlTest, AMissingPropertyKeepsTheDefaultOfANewChart) {
  const core::Value copy =
      read(document("GanttChart", "<chm:ShowEmptyValues>false</chm:ShowEmptyValues>"));
  com::ComPtr<IGanttChart> fresh = GanttChart::create();
  fresh->setShowEmptyValues(false);
  // A chart that has been read is marked as loaded and recalculated. The new chart has to be
  // brought to the same state, or the bytes would differ for reasons unrelated to the properties.
  fresh->setLoaded(true);
  chartOf(fresh.get()).recalculate();
  EXPECT_EQ(saveBytes(copy.queryObject<IGanttChart>().get()), saveBytes(fresh.get()));
}

TEST_F(GanttChartXmlTest, IdsRoundTripUpToTheLargestAndRefuseWhatIsNoId) {
  com::ComPtr<IGanttChartValueID> valueId = make<IGanttChartValueID>(ids::kCLSID_GanttChartValueID);
  // The largest id is beyond the signed 64-bit range, and 0 has to come back as an id like any
  // other.
  for (uint64_t id : {uint64_t{0}, uint64_t{42}, std::numeric_limits<uint64_t>::max()}) {
    SCOPED_TRACE(id);
    valueId->setId(id);
    const core::Value back = read(write(valueOf(valueId.get())));
    com::ComPtr<IGanttChartValueID> read = back.queryObject<IGanttChartValueID>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getId(), id);
  }
  valueId->setId(std::numeric_limits<uint64_t>::max());
  // The text is checked as well as the value: an id written as a signed number would appear as -1
  // and might still read back equal.
  EXPECT_NE(write(valueOf(valueId.get())).find(">18446744073709551615<"), std::string::npos);
  EXPECT_EQ(readErrorCode(document("GanttChartValueID", "<chm:Id>x</chm:Id>")), 6);
  // The id itself is good here; the refusal comes from the second property, which the type does
  // not have.
  EXPECT_EQ(readErrorCode(document("GanttChartIntervalID",
                                   "<chm:Id>1</chm:Id><chm:Property1>1</chm:Property1>")),
            11);
  com::ComPtr<IGanttChartIntervalID> intervalId =
      make<IGanttChartIntervalID>(ids::kCLSID_GanttChartIntervalID);
  intervalId->setId(5);
  const core::Value back = read(write(valueOf(intervalId.get())));
  ASSERT_TRUE(back.queryObject<IGanttChartIntervalID>());
  EXPECT_EQ(back.queryObject<IGanttChartIntervalID>()->getId(), 5u);
}

TEST_F(GanttChartXmlTest, ALinkWhoseRepeatedEndsDifferMovesThereAndIsWrittenAgain) {
  // The writer repeats Begin and End as BeginId and EndId; a document that gives others moves the
  // link to them, in whatever order its other properties come, and the link stays filed under
  // the ids it has, so that the next write keeps it.
  auto interval = [](int id) {
    return "<chm:Interval><chm:Key>4294967297</chm:Key><chm:Id>" + std::to_string(id) +
           "</chm:Id></chm:Interval>";
  };
  // Both the first ends, 5 and 2, and the ends moved to, 7 and 9, are intervals of the chart.
  const std::string intervals = interval(5) + interval(2) + interval(7) + interval(9);
  const struct {
    const char* name;
    std::string link;
    // The ends the link must have once all its properties are read: BeginId and EndId win over
    // Begin and End where they differ.
    uint64_t begin, end;
    // In these cases BeginEnd is 0, BeginBegin 1 and EndEnd 3; the first link names no type and
    // comes out as 2.
    int32_t type;
    // Empty where the document gives no colour; the colour is then not compared.
    std::optional<core::Color> color;
  } cases[] = {
      {"BeginId last", "<chm:Begin>5</chm:Begin><chm:End>2</chm:End><chm:BeginId>7</chm:BeginId>",
       7, 2, 2, std::nullopt},
      {"EndId, then colour and type",
       "<chm:Begin>5</chm:Begin><chm:End>2</chm:End><chm:BeginId>5</chm:BeginId>"
       "<chm:EndId>9</chm:EndId><chm:Color>#FF0000</chm:Color>"
       "<chm:LinkType>BeginBegin</chm:LinkType>",
       5, 9, 1, core::Color::fromRgb({255, 0, 0})},
      {"the type before BeginId",
       "<chm:Begin>5</chm:Begin><chm:End>2</chm:End><chm:Color>#00FF00</chm:Color>"
       "<chm:LinkType>EndEnd</chm:LinkType><chm:BeginId>7</chm:BeginId>",
       7, 2, 3, core::Color::fromRgb({0, 255, 0})},
      {"both ends moved, in the writer's order",
       "<chm:Begin>5</chm:Begin><chm:End>2</chm:End><chm:BeginId>7</chm:BeginId>"
       "<chm:EndId>9</chm:EndId><chm:Color>#0000FF</chm:Color>"
       "<chm:LinkType>BeginEnd</chm:LinkType>",
       7, 9, 0, core::Color::fromRgb({0, 0, 255})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGanttChart> made =
        read(document("GanttChart", intervals + "<chm:Link>" + c.link + "</chm:Link>"))
            .queryObject<IGanttChart>();
    ASSERT_TRUE(made);
    GanttChart& chart = chartOf(made.get());
    // Two entries are one link. If moving it left an entry under an old end, or made a second
    // link, there would be more.
    ASSERT_EQ(chart.getLinks()->size(), 2u);
    // The link is looked up from both of its ends, since a move has to refile both entries: with 5
    // and 2 moved to 7 and 9, it must be found under 7 and under 9.
    for (uint64_t id : {c.begin, c.end}) {
      auto [first, last] = chart.getLinkRange(id);
      // The range must not be empty before its first entry is used on the next line.
      ASSERT_NE(first, last) << "filed under " << id;
      IGanttChartLink* link = first->second.get();
      EXPECT_EQ(link->getBegin(), c.begin);
      EXPECT_EQ(link->getEnd(), c.end);
      EXPECT_EQ(link->getLinkType(), c.type);
      core::Color color;
      link->getColor(color);
      if (c.color) {
        EXPECT_EQ(color, *c.color);
      }
    }
    const std::string written = expectRoundTrip(made.get());
    // The link has two entries in the table but must be written once, with the end it was moved
    // to.
    EXPECT_EQ(occurrences(written, "<chm:BeginId>" + std::to_string(c.begin) + "</chm:BeginId>"),
              1);
  }
}

/// The interval of chart with id, or null.
IGanttChartInterval* intervalWithId(GanttChart& chart, uint64_t id) {
  // The table is ordered by cell and not by id, so every entry may have to be looked at. The
  // pointer returned is not an owning one and is good only while the chart keeps the interval.
  for (const auto& [cell, interval] : *chart.getIntervals())
    if (interval->getId() == id) return interval.get();
  return nullptr;
}

/// bytes with the last stream item written as from replaced by the item written as to (of the
/// same size).
template <class T>
std::vector<uint8_t> withItemReplaced(std::vector<uint8_t> bytes, const T& from, const T& to) {
  // Each value is put into a stream of its own to get the bytes a saved chart has for it, so no
  // offset into the chart's form needs to be known.
  core::ListOutStream was;
  was.put(from);
  core::ListOutStream now;
  now.put(to);
  // With unequal sizes the copy below would run into the next item or leave part of the old one.
  EXPECT_EQ(was.bytes().size(), now.bytes().size());
  const auto at = std::find_end(bytes.begin(), bytes.end(), was.bytes().begin(), was.bytes().end());
  EXPECT_NE(at, bytes.end());
  // If the item was not found, the failure has been recorded and the bytes go back unchanged;
  // copying to the end position would write past them.
  if (at != bytes.end()) std::copy(now.bytes().begin(), now.bytes().end(), at);
  return bytes;
}

TEST_F(GanttChartXmlTest, TheStreamsOfTheFuzzFindingsAreRefusedOrWriteAnXmlFormThatReadsBack) {
  // The fuzzer's two streams of the full chart, each with one item changed: the data column's
  // name made a text that is no script name, which the XML form's reader refuses (so the stream
  // is refused as damaged); an interval's Begin moved before the date range, which that reader
  // holds to the range (so the stream's reader does the same).
  const core::Date marker(2024, 3, 2, 3, 4, 5);
  // 0240-03-31T13:17:37.8688, below the years the platform's calendar constructor takes.
  const core::Date early =
      core::Date::fromTicks(core::Date(1000, 1, 1).ticks() - 277'495 * core::Date::kTicksPerDay +
                            (13 * 3600 + 17 * 60 + 37) * core::Date::kTicksPerSecond + 8688);
  com::ComPtr<IGanttChart> source = GanttChart::create();
  fillFullGanttChart(chartOf(source.get()));
  // The odd time of day makes the date's bytes easy to tell from those of the other dates, so the
  // replacement lands on this interval's Begin.
  intervalWithId(chartOf(source.get()), 3)->setBegin(marker);
  const std::vector<uint8_t> bytes = saveBytes(source.get());
  const std::u16string_view cost = u"Cost";

  com::ComPtr<IGanttChart> refusing = GanttChart::create();
  const std::vector<uint8_t> pristine = saveBytes(refusing.get());
  EXPECT_NE(
      loadBytes(refusing.get(), withItemReplaced(bytes, cost, std::u16string_view(u"\uF643nst"))),
      S_OK);
  // A refused load must leave its target as it was, here a new chart.
  EXPECT_EQ(saveBytes(refusing.get()), pristine);

  com::ComPtr<IGanttChart> reading = GanttChart::create();
  ASSERT_EQ(loadBytes(reading.get(), withItemReplaced(bytes, marker, early)), S_OK);
  // The early date is not refused but moved up to the first day of the range, which the XML form
  // can hold, so the round trip below succeeds.
  EXPECT_EQ(intervalWithId(chartOf(reading.get()), 3)->getBegin(), core::Date(1000, 1, 1));
  expectRoundTrip(reading.get());
}

}  // namespace
}  // namespace chart::test
