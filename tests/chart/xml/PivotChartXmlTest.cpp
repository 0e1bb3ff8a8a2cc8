// The pivot chart's XML form: which settings each scale keeping writes, a round trip of every
// setting, and documents that are refused without a result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "chart/xml/XmlTestSupport.h"
#include "chartobject/ChartItemStore.h"
#include "engine/IChart.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotValueKeys.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Picture.h"
#include "platform/host/ScriptDriver.h"

namespace chart::test {
namespace {

// Takes pivot charts through their XML form and, in two tests, their binary form, and checks which
// settings, series and pictures survive. configured supplies a chart with its settings changed,
// and pivotChartWithItsOwnData one with points, series and values but no source. Tests that alter
// a document edit the written text, so they depend on the exact spelling of the elements the
// writer produces. A second write of what was read serves as the broad check, because it covers
// settings that are not compared one by one.
class PivotChartXmlTest : public XmlFormTest {
 protected:
  void SetUp() override {
    XmlFormTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
  }
  static core::Value valueOf(const com::ComPtr<IPivotChart>& chart) {
    return core::Value(com::queryInterface<core::IValue>(chart.get()));
  }
  // Both the value count and the minimum width are set whatever the keeping is, so a test can tell
  // a setting that was left out from one that was never changed. With keeping 1, for example, the
  // XML holds the count 9 but not the width 25, and the copy falls back to the default width.
  static com::ComPtr<IPivotChart> configured(int32_t keeping) {
    com::ComPtr<IPivotChart> chart = PivotChart::create();
    chart->setHorizontalScaleKeeping(keeping);
    chart->setHorizontalScaleValueCount(9);
    chart->setHorizontalScaleValueMinWidth(25.0);
    chart->setHorizontalScaleLabelsOrientation(1);
    chart->setHorizontalScaleTopLevelCount(3);
    chart->setFieldAreasTransparent(true);
    chart->setFieldAreasBackColor(core::Color::fromRgb({10, 20, 30}));
    chart->setFieldAreasTextColor(core::Color::fromRgb({1, 2, 3}));
    chart->setShowFields(false);
    chart->setSeriesValuesShowMode(0);
    return chart;
  }
};

bool holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

TEST_F(PivotChartXmlTest, EachScaleKeepingWritesItsOwnSettingAndARoundTripKeepsEverySetting) {
  struct Case {
    const char* name;
    int32_t keeping;
    bool count, width;
  };
  const Case cases[] = {{"all values", 0, false, false},
                        {"value count", 1, true, false},
                        {"minimum width", 2, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Value original = valueOf(configured(c.keeping));
    const std::string xml = write(original);
    EXPECT_EQ(holds(xml, "<chm:HorizontalScaleValueCount>"), c.count);
    EXPECT_EQ(holds(xml, "<chm:HorizontalScaleValueMinWidth>"), c.width);
    EXPECT_TRUE(holds(xml, "<chm:Chart"));
    EXPECT_TRUE(holds(xml, "<chm:ShowFields>false<"));

    const core::Value copy = read(xml);
    com::ComPtr<IPivotChart> chart = copy.queryObject<IPivotChart>();
    ASSERT_TRUE(chart);
    EXPECT_NE(copy.getIValue(), original.getIValue());
    EXPECT_TRUE(chart->isLoaded());
    EXPECT_EQ(chart->getDataSource(), nullptr);
    EXPECT_EQ(chart->getHorizontalScaleKeeping(), c.keeping);
    // What was not written keeps a new chart's value.
    EXPECT_EQ(chart->getHorizontalScaleValueCount(), c.count ? 9 : PivotChart::kDefaultValueCount);
    EXPECT_EQ(chart->getHorizontalScaleValueMinWidth(),
              c.width ? 25.0 : PivotChart::kDefaultValueMinWidth);
    EXPECT_EQ(chart->getHorizontalScaleTopLevelCount(), 3);
    EXPECT_EQ(chart->getSeriesValuesShowMode(), 0);
    EXPECT_FALSE(chart->getShowFields());
    core::Color text;
    chart->getFieldAreasTextColor(text);
    EXPECT_EQ(text, core::Color::fromRgb({1, 2, 3}));
    // Equal text also covers what is not asked for above, such as the transparency and the back
    // colour of the field areas.
    EXPECT_EQ(write(copy), xml);
  }
}

TEST_F(PivotChartXmlTest, ANewChartReadsBackToTheSameDocumentAtDesignTimeAndAtRunTime) {
  for (const bool runtime : {false, true}) {
    SCOPED_TRACE(runtime ? "run time" : "design time");
    // The mode is set before the chart is created, so creating, writing and reading all happen
    // under the same mode; this replaces the run-time mode from SetUp.
    process().hostExtensionSettings().runtimeMode = runtime;
    const std::string xml = write(valueOf(PivotChart::create()));
    const core::Value copy = read(xml);
    ASSERT_TRUE(copy.queryObject<IPivotChart>());
    EXPECT_EQ(write(copy), xml) << "save, load, save";
  }
}

/// Three points and two series with values of their own, no data source: the chart filled from
/// the data model's stores.
core::Value pivotChartWithItsOwnData() {
  com::ComPtr<IPivotChart> made = PivotChart::create();
  PivotChart& chart = static_cast<PivotChart&>(*made);
  // The point texts are stored under the language code of the chart's own factory.
  const tql::WString language = chart.xmobFactory()->languageCode();
  std::vector<uint32_t> points;
  for (const char16_t* text : {u"North", u"South", u"East"}) {
    // The ids are kept because setPivotValue files each value under a pair of point id and series
    // id, not under positions.
    points.push_back(chart.getPointsStore()->addItem(0)->getId());
    chart.getPointsStore()
        ->getItem(points.back())
        ->setText(core::LocalWString(language.view(), tql::WString(text)));
  }
  // The values count on from series to series: the first gets 1, 2 and 3 for North, South and
  // East, the second 4, 5 and 6. No two are equal, so a mixed-up point or series would show in the
  // picture.
  for (int s = 0; s < 2; ++s) {
    const uint32_t series = chart.getSeriesStore()->addItem(0)->getId();
    for (std::size_t p = 0; p < points.size(); ++p)
      setPivotValue(*chart.getDataModel()->getValueMap(), points[p], series,
                    core::Value(core::Numeric(static_cast<int32_t>(3 * s + p + 1))));
  }
  // This comes last, when the stores already hold their items and values. No refresh() is called
  // here, and the test that uses the chart expects its two series straight away.
  chart.setDataSource(nullptr);
  return core::Value(com::queryInterface<core::IValue>(made.get()));
}

// Counts the series stored in the engine chart inside the pivot chart, not those in the data
// model's store; the two can differ after reading XML. The value must hold a chart object. -1
// means that it gave no engine chart, which no real count can equal.
int32_t seriesCountOf(const core::Value& value) {
  com::ComPtr<IChartObject> object = value.queryObject<IChartObject>();
  com::ComPtr<IChart> engine = com::queryInterface<IChart>(object->getChartUnknown());
  return engine ? engine->getStoredSeriesCount() : -1;
}

TEST_F(PivotChartXmlTest, AChartWithItsOwnItemsAndValuesKeepsItsSeriesThroughItsDocument) {
  host::ScriptDriver driver(process());
  // Paints through the script method GetPicture at 160 by 120 and returns the bytes of the PNG. If
  // the result holds no picture, taken stays as constructed.
  auto png = [&](const core::Value& of) {
    const core::Value result = driver.call(
        of, u"GetPicture",
        {core::Value(160), core::Value(120), driver.enumValue(u"PictureFormat", u"PNG")});
    com::ComPtr<core::IPictureValue> picture = result.queryObject<core::IPictureValue>();
    core::KyPicture taken;
    if (picture) picture->get(taken);
    return taken.data();
  };
  const core::Value original = pivotChartWithItsOwnData();
  ASSERT_EQ(seriesCountOf(original), 2);
  const std::vector<uint8_t> painted = png(original);
  const std::string xml = write(original);

  // The document carries the chart, not the stores: the copy shows the chart it read.
  const core::Value copy = read(xml);
  EXPECT_EQ(seriesCountOf(copy), 2);
  const std::vector<uint8_t> picture = png(copy);
  // Without this check two pictures that both came out empty would pass as equal below.
  EXPECT_FALSE(picture.empty());
  EXPECT_EQ(picture, painted) << "the copy paints as the original";
  EXPECT_EQ(write(copy), xml) << "save, load, save";
  const core::Value again = read(write(copy));
  EXPECT_EQ(png(again), picture);
  EXPECT_EQ(write(again), xml);

  // Items of its own, added later, fill the chart again as on a new chart.
  PivotChart& chart = static_cast<PivotChart&>(*copy.queryObject<IPivotChart>());
  // The copy's own stores hold nothing from the document, so this is their first series and first
  // point. refresh() fills the chart from the stores again, and the two series that were read give
  // way to this one: the count is 1, not 3.
  chart.getSeriesStore()->addItem(0);
  chart.getPointsStore()->addItem(0);
  chart.refresh();
  EXPECT_EQ(seriesCountOf(copy), 1);

  // The binary form carries the stores and reads back as before.
  const std::vector<uint8_t> stream = saveBytes(original.getIValue());
  // loadBytes fills an object that already exists, whereas read creates one, so a new pivot chart
  // is made first.
  const core::Value reread =
      core::Value(com::queryInterface<core::IValue>(PivotChart::create().get()));
  ASSERT_TRUE(SUCCEEDED(loadBytes(reread.getIValue(), stream)));
  EXPECT_EQ(seriesCountOf(reread), 2);
  // The picture itself is not used. Painting comes before the second save to show that it leaves
  // the saved bytes as they were.
  png(reread);
  EXPECT_EQ(saveBytes(reread.getIValue()), stream);
}

/// bytes with the first run of from's bytes replaced by to's; the test fails when there is none.
template <class T>
std::vector<uint8_t> patched(std::vector<uint8_t> bytes, T from, T to) {
  // Both values have the same type, so the replacement is as long as what it replaces and nothing
  // else in the stream moves. The search compares the bytes as they lie in memory and takes the
  // first match at any offset, so from should be a value unlikely to occur elsewhere in the
  // stream.
  uint8_t was[sizeof(T)], now[sizeof(T)];
  std::memcpy(was, &from, sizeof(T));
  std::memcpy(now, &to, sizeof(T));
  const auto at = std::search(bytes.begin(), bytes.end(), std::begin(was), std::end(was));
  EXPECT_NE(at, bytes.end());
  if (at != bytes.end()) std::copy(std::begin(now), std::end(now), at);
  return bytes;
}

TEST_F(PivotChartXmlTest, BothFormsTakeTheSameValueCountAndMinimumWidth) {
  // Outside the setters' ranges a value keeps what a new chart has, from either form; inside, it
  // is taken as it is.
  constexpr uint32_t kCount = 123457;
  // 25.125 is 201/8 and so exact in binary: its bytes can be found in the stream, and its decimal
  // text in the XML is exactly 25.125.
  constexpr double kWidth = 25.125;
  struct Case {
    const char* name;
    int32_t keeping;
    uint32_t count;
    double width;
    int32_t expectedCount;
    double expectedWidth;
  };
  // Each row changes only the value that its keeping uses. The other one repeats kCount or kWidth,
  // so patching it swaps the bytes for themselves, and the loop does not compare it directly. The
  // width rows show the limit from both sides: 0.25, 0 and -5 fall back to the default, 1 is
  // taken.
  const Case cases[] = {
      {"count 0", 1, 0, kWidth, PivotChart::kDefaultValueCount, kWidth},
      {"count 1", 1, 1, kWidth, 1, kWidth},
      {"width 0.25", 2, kCount, 0.25, kCount, PivotChart::kDefaultValueMinWidth},
      {"width 0", 2, kCount, 0.0, kCount, PivotChart::kDefaultValueMinWidth},
      {"width -5", 2, kCount, -5.0, kCount, PivotChart::kDefaultValueMinWidth},
      {"width 1", 2, kCount, 1.0, kCount, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IPivotChart> source = configured(c.keeping);
    source->setHorizontalScaleValueCount(static_cast<int32_t>(kCount));
    source->setHorizontalScaleValueMinWidth(kWidth);
    // The stream is patched because the refused values have to reach the reader without passing
    // through the setters. The inner call exchanges the four bytes of the count, the outer one the
    // eight bytes of the width.
    const std::vector<uint8_t> form =
        patched(patched(saveBytes(source.get()), kCount, c.count), kWidth, c.width);
    // The writer emits only the setting that belongs to the keeping, so there is a single element
    // to replace in the XML.
    const std::string element =
        c.keeping == 1 ? "HorizontalScaleValueCount" : "HorizontalScaleValueMinWidth";
    const std::string written = c.keeping == 1 ? "123457" : "25.125";
    std::string document = write(valueOf(source));
    const std::string open = "<chm:" + element + ">" + written + "<";
    const std::size_t at = document.find(open);
    ASSERT_NE(at, std::string::npos);
    std::ostringstream value;
    // Both branches become double and are printed in the stream's default format, which gives
    // short texts for these rows: 0, 1, 0.25 and -5.
    value << (c.keeping == 1 ? static_cast<double>(c.count) : c.width);
    document.replace(at, open.size(), "<chm:" + element + ">" + value.str() + "<");

    const com::ComPtr<IPivotChart> fromBinary = PivotChart::create();
    ASSERT_EQ(loadBytes(fromBinary.get(), form), S_OK);
    const core::Value fromXml = read(document);
    // The list holds plain pointers; fromBinary and fromXml keep the two charts alive throughout
    // the loop.
    for (IPivotChart* chart : {fromBinary.get(), fromXml.queryObject<IPivotChart>().get()}) {
      ASSERT_TRUE(chart);
      if (c.keeping == 1) {
        EXPECT_EQ(chart->getHorizontalScaleValueCount(), c.expectedCount);
      } else {
        EXPECT_EQ(chart->getHorizontalScaleValueMinWidth(), c.expectedWidth);
      }
    }
    EXPECT_EQ(write(valueOf(fromBinary)), write(fromXml)) << "one chart from both forms";
  }
}

TEST_F(PivotChartXmlTest, PivotChartTypeGivesTheChartItsTypeWhereverItStandsOrWhenItIsMissing) {
  const std::string xml = write(valueOf(configured(0)));
  const std::string chartType = "<chm:ChartType>Column3D</chm:ChartType>";
  const std::string pivotType = "<chm:PivotChartType>Column3D</chm:PivotChartType>";
  const std::string chartStart = "<chm:Chart>";
  // The writer puts the pivot chart's type after the chart's end tag. Cutting it out gives the
  // document without a type, from which three of the cases below are made.
  const std::string withoutType = replaced(xml, "</chm:Chart>", pivotType, "");
  const std::string column = "<chm:PivotChartType>Column</chm:PivotChartType>";
  struct Case {
    const char* name;
    std::string document;
    int32_t shown;
  };
  // Type 6 goes with Column3D and 4 with Column. In the first case the chart inside says
  // StackedColumn3D, but the pivot type after it wins, giving 6. With no pivot type a new pivot
  // chart's own type applies, even over StackedColumn, so again 6. In the last case Column stands
  // before a Column3D chart and still decides, giving 4.
  const Case cases[] = {
      {"after a chart of another type",
       replaced(xml, chartStart, chartType, "<chm:ChartType>StackedColumn3D</chm:ChartType>"), 6},
      {"missing, a chart of a new pivot chart's type", withoutType, 6},
      {"missing, a chart of another type",
       replaced(withoutType, chartStart, chartType, "<chm:ChartType>StackedColumn</chm:ChartType>"),
       6},
      {"before a chart of another type",
       replaced(withoutType, chartStart, chartStart, column + chartStart), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Value copy = read(c.document);
    // Giving the chart another type must not cost it any series, so the count is compared with
    // that of the untouched document.
    EXPECT_EQ(seriesCountOf(copy), seriesCountOf(read(xml)));
    com::ComPtr<IChartObject> object = copy.queryObject<IChartObject>();
    ASSERT_TRUE(object);
    com::ComPtr<IChart> engine = com::queryInterface<IChart>(object->getChartUnknown());
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->getChartType(), c.shown);
    const std::string own = write(copy);
    // The comparison is with the copy's own text, not with c.document, since the type elements
    // there were altered or removed.
    EXPECT_EQ(write(read(own)), own) << "reads back as written";
  }
}

TEST_F(PivotChartXmlTest, TheChartsScalesKeepAnAutomaticLabelFontWithAScaleOfItsOwn) {
  expectChartScalesKeepTheirLabelFont(
      [] { return com::ComPtr<IUnknown>(PivotChart::create().get()); });
}

TEST_F(PivotChartXmlTest, ABrokenDocumentIsRefused) {
  const std::string xml = write(valueOf(configured(1)));
  struct Case {
    const char* name;
    const char* element;
    const char* replacement;
    int32_t code;
  };
  // Code 11 stands for an element the type does not know, code 6 for a known element whose value
  // is of the wrong kind.
  const Case cases[] = {
      {"an element that is no property of the type", "ShowFields",
       "<chm:Width>1</chm:Width><chm:ShowFields>false</chm:ShowFields>", 11},
      {"a value count that is no number", "HorizontalScaleValueCount",
       "<chm:HorizontalScaleValueCount xsi:type=\"xs:string\">nine</chm:HorizontalScaleValueCount>",
       6},
      {"a colour given as a number", "FieldAreasTextColor",
       "<chm:FieldAreasTextColor xsi:type=\"xs:decimal\">4</chm:FieldAreasTextColor>", 6},
      {"a flag that is no Boolean", "ShowFields",
       "<chm:ShowFields xsi:type=\"xs:decimal\">2</chm:ShowFields>", 6},
      {"a chart that is a number", "Chart", "<chm:Chart xsi:type=\"xs:decimal\">2</chm:Chart>", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole element, from its start tag to its end tag, is replaced.
    const std::string open = std::string("<chm:") + c.element,
                      close = std::string("</chm:") + c.element + ">";
    // The name must be followed by a bracket or a space. Searching for the bare start would let
    // Chart match ChartType too, and the wrong stretch of text would be replaced.
    std::size_t begin = xml.find(open + ">");
    if (begin == std::string::npos) begin = xml.find(open + " ");
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = xml.find(close, begin);
    ASSERT_NE(end, std::string::npos);
    std::string broken = xml;
    broken.replace(begin, end + close.size() - begin, c.replacement);
    EXPECT_EQ(readErrorCode(broken), c.code);
  }
  // A minimum width beyond the double range, which no number could write again: digits put
  // before the written width.
  std::string beyondDouble =
      write(valueOf(configured(static_cast<int32_t>(PivotScaleKeeping::MinimumWidth))));
  const std::string open = "<chm:HorizontalScaleValueMinWidth>";
  const std::size_t at = beyondDouble.find(open);
  ASSERT_NE(at, std::string::npos);
  // The digits go directly before the written width, so the number is at least 10 to the power of
  // 309, while the largest double is about 1.8 times 10 to the power of 308.
  beyondDouble.insert(at + open.size(), "1" + std::string(309, '0'));
  EXPECT_EQ(readErrorCode(beyondDouble), 6);
}

}  // namespace
}  // namespace chart::test
