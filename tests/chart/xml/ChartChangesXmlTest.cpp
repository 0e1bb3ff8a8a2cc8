// The "ChartChanges" delta between two copies of a chart: script changes on one copy, written as a
// delta and applied to the other, leave both with the same binary stream; a delta that does not
// fit the chart it is applied to changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Chart.h"
#include "XmlTestSupport.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/script/ItemScriptTestSupport.h"
#include "common/ChartBody.h"
#include "engine/ChartChangeLog.h"
#include "engine/ChartChangeTransfer.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartContextInterfaces.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/IChartToolTipSettings.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "platform/host/ScriptDriver.h"
#include "xml/ChartChangesXml.h"
#include "xml/CompactChartXml.h"

namespace chart::test {
namespace {

constexpr int32_t kStreamMode = 1;

class ChartChangesXmlTest : public XmlFormTest {
 protected:
  void SetUp() override {
    XmlFormTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_driver = std::make_unique<host::ScriptDriver>(process());
    m_language = com::makeObject<ItemTestLanguageContext, xmob::IXmobFactory>();
    m_source = newChart();
    m_copy = newChart();
  }
  void TearDown() override {
    m_source.reset();
    m_copy.reset();
    m_language.reset();
    m_driver.reset();
    XmlFormTest::TearDown();
  }

  com::ComPtr<IChart> newChart() {
    com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
    com::queryInterface<ServiceInjection>(chart.get())
        ->setService(m_language.get(), xmob::IXmobFactory::iid);
    return chart;
  }
  Chart& source() { return test::chartBody(m_source.get()); }
  Chart& copy() { return test::chartBody(m_copy.get()); }
  host::ScriptDriver& driver() { return *m_driver; }

  static core::Value asValue(const com::ComPtr<core::IContext>& context) {
    return core::Value(context.as<core::IValue>());
  }
  core::Value part(int32_t index) {
    return core::Value(com::queryInterface<core::IValue>(source().partScriptObject(index).get()));
  }
  core::Value points() { return part(3); }
  core::Value seriesCollection() { return part(4); }
  core::Value pointObject(int32_t index) { return asValue(source().makePointObject(index)); }
  core::Value seriesObject(int32_t index) { return asValue(source().makeSeriesObject(index)); }
  core::Value valueObject(int32_t point, int32_t series) {
    com::ComPtr<IUnknown> out;
    source().getValueObject(out, point, series);
    return core::Value(com::queryInterface<core::IValue>(out.get()));
  }

  /// The delta of chart's change log written for a peer of version; empty when the chart answers
  /// that it cannot write one (hr tells which).
  std::string writeDelta(Chart& chart, HRESULT& hr,
                         const core::Version& version = kCurrentVersion) {
    com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
    com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry());
    com::ComPtr<xmob::IXmobWriteContext> context = xmob::createXmobContext(version);
    com::ComPtr<ChartChangeTransfer> transfer =
        com::queryInterface<ChartChangeTransfer>(static_cast<IChart*>(&chart));
    hr = transfer->writeChartChanges(serializer.as<xmob::IXmobFactory>().get(), writer.get(),
                                     context.get(), nullptr);
    return hr == S_OK ? writer->takeDocument() : std::string();
  }
  std::string writeDelta(Chart& chart) {
    HRESULT hr = S_OK;
    std::string delta = writeDelta(chart, hr);
    EXPECT_EQ(hr, S_OK);
    return delta;
  }
  /// Applies delta to chart; the code of the XML error it raises, -1 for none, kNoXmlError for
  /// another platform exception (one the chart raises itself).
  int32_t readDelta(Chart& chart, const std::string& delta) {
    com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
    try {
      com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(registry(), delta);
      readChartChangesXml(
          chart.xmlParts(), serializer.get(), reader.get(),
          xmob::createXmobContext(kCurrentVersion).as<xmob::IXmobReadContext>().get());
    } catch (const xmob::XMOBException& error) {
      return error.code();
    } catch (const core::Exception&) {
      return kNoXmlError;
    }
    return -1;
  }
  /// Hands the source's changes to the copy through the chart's own interface and resets the log.
  std::string sync() {
    const std::string delta = writeDelta(source());
    com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
    com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(registry(), delta);
    com::ComPtr<ChartChangeTransfer> transfer =
        com::queryInterface<ChartChangeTransfer>(m_copy.get());
    EXPECT_EQ(transfer->readChartChanges(serializer.as<xmob::IXmobFactory>().get(), reader.get(),
                                         nullptr),
              S_OK)
        << delta;
    source().changeLog().resetChanges();
    return delta;
  }
  void expectInSync(const std::string& delta) {
    const std::vector<uint8_t> copied = writeChartBytes(copy(), kStreamMode);
    const std::vector<uint8_t> original = writeChartBytes(source(), kStreamMode);
    if (copied == original) return;
    std::size_t at = 0;
    while (at < copied.size() && at < original.size() && copied[at] == original[at]) ++at;
    ADD_FAILURE() << "the streams differ from byte " << at << " of " << original.size() << " ("
                  << (at < copied.size() ? int(copied[at]) : -1) << " instead of "
                  << (at < original.size() ? int(original[at]) : -1) << ")\n"
                  <<
        [&] {
          std::string context;
          for (std::size_t i = at > 60 ? at - 60 : 0; i < at + 20 && i < original.size(); ++i)
            context += std::to_string(original[i]) + (i == at ? "* " : " ");
          return context;
        }() << "\n"
                  << delta;
  }
  /// The source with 3 series and 4 points, handed whole to the copy. A value set by a script
  /// ends the chart's sample values, which new cells would otherwise get at random on either side.
  void startInSync() {
    test::ChartBuilder(source()).data(3, 4);
    driver().set(valueObject(0, 0), u"Value", core::Value(7));
    expectInSync(sync());
  }

  /// One change a script makes to the source.
  struct Step {
    const char* name;
    std::function<void()> change;
  };

  std::unique_ptr<host::ScriptDriver> m_driver;
  com::ComPtr<xmob::IXmobFactory> m_language;
  com::ComPtr<IChart> m_source;
  com::ComPtr<IChart> m_copy;
};

TEST_F(ChartChangesXmlTest, ANewChartTravelsWholeInItsCompactForm) {
  test::ChartBuilder(source()).data(2, 3);
  const std::string delta = sync();
  EXPECT_EQ(topLevelElements(delta), "Chart") << delta;
  EXPECT_EQ(occurrences(delta, "<chm:BinaryForm>"), 1);
  expectInSync(delta);
}

TEST_F(ChartChangesXmlTest, ScriptChangesKeepTwoChartsInSync) {
  startInSync();
  const Step steps[] = {
      {"a series added",
       [&] { driver().call(seriesCollection(), u"Add", {core::Value(u"North")}); }},
      {"a point inserted",
       [&] {
         driver().call(points(), u"Insert", {core::Value(1), core::Value(u"Feb")});
       }},
      {"a point moved",
       [&] {
         driver().call(points(), u"Move", {pointObject(0), core::Value(2)});
       }},
      {"a series moved back",
       [&] {
         driver().call(seriesCollection(), u"Move", {seriesObject(3), core::Value(-2)});
       }},
      {"a point renamed", [&] { driver().set(pointObject(2), u"Text", core::Value(u"Mar")); }},
      {"a value set", [&] { driver().set(valueObject(1, 2), u"Value", core::Value(42)); }},
      {"a series deleted", [&] { driver().call(seriesCollection(), u"Delete", {core::Value(0)}); }},
      {"a point added and deleted",
       [&] {
         driver().call(points(), u"Add");
         driver().call(points(), u"Delete", {core::Value(source().getStoredPointCount() - 1)});
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    ASSERT_EQ(source().changeLog().changeFlags(), ChartChangeLog::kIncrementalChanges);
    const std::string delta = sync();
    EXPECT_EQ(occurrences(delta, "<chm:BinaryForm>"), 0) << delta;
    expectInSync(delta);
  }
}

// Many insertions at one place in one delta: the copy takes them in one pass (recalculated once,
// the identifier index settled once) and ends as the source did, item by item.
TEST_F(ChartChangesXmlTest, ManyInsertionsAtOnePlaceInOneDeltaKeepTwoChartsInSync) {
  startInSync();
  for (int32_t i = 0; i < 40; ++i) {
    driver().call(points(), u"Insert", {core::Value(i % 2), core::Value(u"P")});
    driver().call(seriesCollection(), u"Insert", {core::Value(i % 3 == 0 ? 0 : 1)});
    if (i % 7 == 6) driver().call(points(), u"Delete", {core::Value(2)});
    if (i % 5 == 4) driver().set(valueObject(1, 1), u"Value", core::Value(i));
  }
  const std::string delta = sync();
  EXPECT_EQ(occurrences(delta, "<chm:BinaryForm>"), 0) << delta;
  expectInSync(delta);
}

// Runs of insertions without a text after one item (the first, none, the last) are applied in
// the order they end in; each item keeps the default record of an insertion one by one (its
// generated title numbered by the run's place), with the chart's sample values or its own.
TEST_F(ChartChangesXmlTest, RunsOfInsertionsAtOnePlaceEndAsInsertionsOneByOne) {
  for (const bool pristine : {false, true}) {
    SCOPED_TRACE(pristine ? "sample values" : "own values");
    m_source = newChart();
    m_copy = newChart();
    if (pristine) {
      test::ChartBuilder(source()).data(3, 4);
      ASSERT_TRUE(source().getValuesPristine());
      expectInSync(sync());
    } else {
      startInSync();
    }
    const auto insertions = [&](const core::Value& collection, int32_t at, int32_t count) {
      for (int32_t i = 0; i < count; ++i) driver().call(collection, u"Insert", {core::Value(at)});
    };
    insertions(points(), 1, 30);
    insertions(points(), 0, 12);
    insertions(points(), source().getStoredPointCount(), 9);
    driver().call(points(), u"Insert", {core::Value(2), core::Value(u"P")});
    insertions(points(), 2, 5);
    insertions(seriesCollection(), 1, 20);
    insertions(seriesCollection(), 0, 6);
    driver().call(seriesCollection(), u"Delete", {core::Value(3)});
    insertions(seriesCollection(), 1, 4);
    const std::string delta = sync();
    EXPECT_EQ(occurrences(delta, "<chm:BinaryForm>"), 0) << delta;
    expectInSync(delta);
  }
}

TEST_F(ChartChangesXmlTest, TwoCopiesWithSampleValuesStayInSync) {
  auto chart = [&] {
    return core::Value(com::queryInterface<core::IValue>(source().ensureScriptObject()));
  };
  const Step steps[] = {
      {"a series added",
       [&] { driver().call(seriesCollection(), u"Add", {core::Value(u"North")}); }},
      {"a point inserted",
       [&] {
         driver().call(points(), u"Insert", {core::Value(1), core::Value(u"Feb")});
       }},
      {"the series count raised", [&] { driver().set(chart(), u"SeriesCount", core::Value(5)); }},
      {"the first value set clears the others",
       [&] { driver().set(valueObject(1, 1), u"Value", core::Value(7)); }},
      {"the first SetValue clears the others",
       [&] {
         driver().call(chart(), u"SetValue", {core::Value(0), core::Value(1), core::Value(9)});
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    m_source = newChart();
    m_copy = newChart();
    source().setSeriesCount(2, CountOptions());
    source().setPointCount(3, CountOptions());
    ASSERT_TRUE(source().getValuesPristine());
    expectInSync(sync());
    step.change();
    const std::string delta = sync();
    expectInSync(delta);
    // Further sample cells come after a change that the copy took.
    driver().call(points(), u"Add");
    expectInSync(sync());
  }
}

TEST_F(ChartChangesXmlTest, ALogThatOutgrowsTheChartSendsAllData) {
  startInSync();
  for (int32_t point = 0; point < 4; ++point)
    for (int32_t series = 0; series < 3; ++series)
      driver().set(valueObject(point, series), u"Value", core::Value(point * 10 + series));
  EXPECT_TRUE(source().changeLog().hasAllDataChanged());
  const std::string delta = sync();
  EXPECT_EQ(topLevelElements(delta), "Chart");
  expectInSync(delta);
}

TEST_F(ChartChangesXmlTest, TwoWritesOfOneLogGiveTheSameText) {
  startInSync();
  for (int32_t point = 0; point < 2; ++point)
    driver().set(valueObject(point, 1), u"Value", core::Value(point));
  driver().set(pointObject(3), u"Text", core::Value(u"Apr"));
  const std::string first = writeDelta(source());
  EXPECT_EQ(writeDelta(source()), first);
  EXPECT_EQ(topLevelElements(first), "Point Value Value NextSeriesId NextPointId") << first;
}

/// A context whose chart keeps to the XML form.
struct XmlFormOnlyContext final : XmlFormSwitch {
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = iid == IUnknown::iid || iid == XmlFormSwitch::iid ? static_cast<XmlFormSwitch*>(this)
                                                             : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  // Lives on the test's stack.
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  void hostOperation() override {}
  bool isXmlFormOnly() override { return true; }
};

TEST_F(ChartChangesXmlTest, TheWholeChartGoesInItsFullFormWhereTheCompactOneCannotGo) {
  test::ChartBuilder(source()).data(2, 2);
  driver().set(valueObject(0, 0), u"Value", core::Value(3));
  struct Case {
    const char* name;
    core::Version peer;
    bool xmlFormOnly;
    bool compact;
  };
  const Case cases[] = {
      {"a peer before 8.3.14.1070", {8, 3, 14, 1069}, false, false},
      {"a peer from 8.3.14.1070", {8, 3, 14, 1070}, false, true},
      {"a chart that keeps to the XML form", {8, 3, 14, 1070}, true, false},
  };
  XmlFormOnlyContext xmlFormOnly;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().attachContext(c.xmlFormOnly ? &xmlFormOnly : nullptr);
    source().changeLog().markAllChanged();
    HRESULT hr = E_FAIL;
    const std::string delta = writeDelta(source(), hr, c.peer);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(topLevelElements(delta), "Chart") << delta;
    EXPECT_EQ(occurrences(delta, "<chm:BinaryForm>"), c.compact ? 1 : 0) << delta;
    EXPECT_EQ(occurrences(delta, "<chm:Series>"), c.compact ? 0 : 2) << delta;
    m_copy = newChart();
    EXPECT_EQ(readDelta(copy(), delta), -1);
    expectInSync(delta);
  }
  source().attachContext(nullptr);
}

TEST_F(ChartChangesXmlTest, ChangedSettingsTravelInTheFullFormBeforeTheIncrementalPart) {
  startInSync();
  driver().set(valueObject(1, 1), u"Value", core::Value(5));
  // As the script object's property writes do.
  source().setChartTypeNotify(3);
  source().setShowLegendNotify(false);
  source().markPropertiesChanged();
  ASSERT_TRUE(source().changeLog().havePropertiesChanged());
  ASSERT_FALSE(source().changeLog().hasAllDataChanged());
  const std::string delta = sync();
  EXPECT_EQ(topLevelElements(delta), "Chart Value NextSeriesId NextPointId") << delta;
  EXPECT_EQ(occurrences(delta, "<chm:BinaryForm>"), 0);
  EXPECT_EQ(occurrences(delta, "<chm:SeriesCount>"), 0)
      << "settings only: no data in the whole chart";
  EXPECT_EQ(occurrences(delta, "<chm:ChartType>"), 1);
  expectInSync(delta);

  // The whole chart renews the copy's sub-objects: its reference items arrive once, not twice.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 0) fillReferenceItems(source());
    source().setShowLegendNotify(round == 0);
    source().markPropertiesChanged();
    const std::string again = sync();
    EXPECT_EQ(occurrences(again, "<chm:ValuesReferenceLines>"), 1) << again;
    expectInSync(again);
  }
}

TEST_F(ChartChangesXmlTest, ASettingSetBackAndASelectionClearedTravelToo) {
  // The whole chart leaves out a setting at its default and an empty selection: the copy must
  // not keep what the previous delta gave it.
  startInSync();
  auto settingsOf = [](Chart& chart) {
    return com::queryInterface<IChartToolTipSettings>(chart.getCommonSettings());
  };
  auto selectionOf = [](Chart& chart) {
    return com::queryInterface<ChartSelectedObjects>(chart.getSelectedObjects());
  };
  const int64_t pointId = [&] {
    PointData record;
    source().getPointDataAt(1, record);
    return record.Id;
  }();
  const int64_t seriesId = [&] {
    SeriesData record;
    source().getSeriesDataAt(1, record);
    return record.Id;
  }();
  struct Case {
    const char* name;
    std::function<void(Chart&, bool)> change;
    std::function<bool(Chart&)> isSet;
  };
  const Case cases[] = {
      {"values tool tip show mode 1, then 0",
       [&](Chart& chart, bool on) { settingsOf(chart)->setValuesToolTipShowMode(on ? 1 : 0); },
       [&](Chart& chart) { return settingsOf(chart)->getValuesToolTipShowMode() != 0; }},
      {"point 1 selected, then cleared",
       [&](Chart& chart, bool on) {
         if (on)
           selectionOf(chart)->addPoint(pointId);
         else
           selectionOf(chart)->clear();
       },
       [&](Chart& chart) { return selectionOf(chart)->containsPoint(pointId); }},
      // The copy the delta is applied on gives back its records before the chart reads its
      // stream: the selection the chart takes is the one the copy had with them.
      {"series 1 and its cell at point 1 selected, then cleared",
       [&](Chart& chart, bool on) {
         if (on) {
           selectionOf(chart)->addSeries(seriesId);
           selectionOf(chart)->addValue(seriesId, pointId);
         } else {
           selectionOf(chart)->clear();
         }
       },
       [&](Chart& chart) {
         return selectionOf(chart)->containsSeries(seriesId) &&
                selectionOf(chart)->containsValue(seriesId, pointId);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool on : {true, false}) {
      c.change(source(), on);
      source().markPropertiesChanged();
      const std::string delta = sync();
      EXPECT_EQ(c.isSet(copy()), on) << delta;
    }
  }
}

TEST_F(ChartChangesXmlTest, ASelectionClearedTravelsWithTheCompactFormToo) {
  // The compact form carries the whole chart, its selection included: the copy must not keep the
  // point it had selected, which no longer exists once all data were replaced.
  auto chart = [&] {
    return core::Value(com::queryInterface<core::IValue>(source().ensureScriptObject()));
  };
  auto selectionOf = [](Chart& of) {
    return com::queryInterface<ChartSelectedObjects>(of.getSelectedObjects());
  };
  const Step allDataChanged[] = {
      {"cleared and counted again by script",
       [&] {
         driver().call(chart(), u"Clear");
         driver().set(chart(), u"SeriesCount", core::Value(2));
         driver().set(chart(), u"PointCount", core::Value(3));
       }},
      {"the log marked all changed", [&] { source().changeLog().markAllChanged(); }},
  };
  for (const Step& step : allDataChanged) {
    SCOPED_TRACE(step.name);
    m_source = newChart();
    m_copy = newChart();
    startInSync();
    PointData record;
    source().getPointDataAt(2, record);
    selectionOf(source())->addPoint(record.Id);
    driver().set(chart(), u"ShowLegend", core::Value(false));
    source().markPropertiesChanged();
    expectInSync(sync());
    ASSERT_TRUE(selectionOf(copy())->containsPoint(record.Id));

    selectionOf(source())->clear();
    step.change();
    ASSERT_TRUE(source().changeLog().hasAllDataChanged());
    const std::string delta = sync();
    ASSERT_EQ(occurrences(delta, "<chm:BinaryForm>"), 1) << delta;
    EXPECT_TRUE(selectionOf(copy())->isEmpty()) << delta;
    expectInSync(delta);
  }
}

TEST_F(ChartChangesXmlTest, ADeltaThatDoesNotFitChangesNothing) {
  startInSync();
  const std::vector<uint8_t> before = writeChartBytes(copy(), kStreamMode);
  const std::string series = std::to_string(copy().getNextSeriesId());
  const std::string earlierSeries = std::to_string(copy().getNextSeriesId() - 1);
  struct Case {
    const char* name;
    std::string content;
    int32_t code;
  };
  const Case cases[] = {
      {"a series counter that goes backwards",
       "<chm:NextSeriesId>" + earlierSeries + "</chm:NextSeriesId>", 11},
      {"a deletion of an unknown point",
       "<chm:PointChange><chm:Deleted>999</chm:Deleted></chm:PointChange>", 11},
      {"an added series it has already",
       "<chm:SeriesChange><chm:Added><chm:ItemId>10</chm:ItemId><chm:FirstRefId>-1</chm:FirstRefId></chm:Added>"
       "</chm:SeriesChange>",
       11},
      {"an added point of the identifier of no item",
       "<chm:PointChange><chm:Added><chm:ItemId>-1</chm:ItemId><chm:FirstRefId>-1</chm:FirstRefId></chm:Added>"
       "</chm:PointChange>",
       11},
      {"a move of an unknown series",
       "<chm:SeriesChange><chm:Moved><chm:ItemId>77</chm:ItemId><chm:FirstRefId>-1</chm:FirstRefId>"
       "<chm:SecondRefId>-1</chm:SecondRefId></chm:Moved></chm:SeriesChange>",
       11},
      {"two changes in one record",
       "<chm:PointChange><chm:Deleted>100</chm:Deleted><chm:Deleted>101</chm:Deleted></chm:PointChange>",
       11},
      {"a change of an unknown point", "<chm:Point><chm:Id>555</chm:Id></chm:Point>", 11},
      {"a cell of an unknown series",
       "<chm:Value><chm:SeriesId>99</chm:SeriesId><chm:PointId>100</chm:PointId></chm:Value>", 11},
      {"a counter that is no number", "<chm:NextPointId xsi:type=\"xs:string\">x</chm:NextPointId>",
       6},
      {"an element of no property", "<chm:Width>1</chm:Width>", 11},
      // What the chart or the decoder refuses passes as they raise it.
      {"a damaged binary form", "<chm:Chart><chm:BinaryForm>AAAA</chm:BinaryForm></chm:Chart>",
       kNoXmlError},
      {"binary text that is no Base64",
       "<chm:Chart><chm:BinaryForm>A*A=</chm:BinaryForm></chm:Chart>", kNoXmlError},
      {"a whole chart with a setting of the wrong kind",
       "<chm:Chart><chm:ChartType>Pie</chm:ChartType><chm:ShowLegend xsi:type=\"xs:decimal\">1</chm:ShowLegend>"
       "</chm:Chart>",
       6},
      {"a whole chart with a count beyond the limits",
       "<chm:Chart><chm:SeriesCount>4000000000</chm:SeriesCount></chm:Chart>", kNoXmlError},
      {"a whole chart with a million points and no records",
       "<chm:Chart><chm:SeriesCount>8</chm:SeriesCount><chm:PointCount>1000000</chm:PointCount></chm:Chart>",
       11},
      {"a whole chart naming 128 x 65,536 cells and carrying none",
       "<chm:Chart><chm:SeriesCount>128</chm:SeriesCount><chm:PointCount>65536</chm:PointCount></chm:Chart>",
       11},
      // A valid change before the fault is not applied either.
      {"a good change, then a bad one",
       "<chm:PointChange><chm:Deleted>100</chm:Deleted></chm:PointChange><chm:NextSeriesId>" +
           earlierSeries + "</chm:NextSeriesId>",
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readDelta(copy(), document("ChartChanges", c.content)), c.code);
    EXPECT_EQ(writeChartBytes(copy(), kStreamMode), before);
  }
  EXPECT_EQ(readDelta(copy(), document("ChartChanges",
                                       "<chm:NextSeriesId>" + series + "</chm:NextSeriesId>")),
            -1)
      << "a counter that stays where it is";
  EXPECT_EQ(
      readDelta(copy(), "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" +
                            document("ChartChanges", "<chm:NextSeriesId>&e;</chm:NextSeriesId>")),
      11);
  EXPECT_EQ(writeChartBytes(copy(), kStreamMode), before);
}

TEST_F(ChartChangesXmlTest, AnAdditionPastTheCountersMovesThemPastIt) {
  startInSync();
  for (const bool series : {true, false}) {
    SCOPED_TRACE(series ? "series" : "points");
    const int64_t added = (series ? copy().getNextSeriesId() : copy().getNextPointId()) + 10;
    const char* change = series ? "SeriesChange" : "PointChange";
    EXPECT_EQ(readDelta(copy(), document("ChartChanges",
                                         std::string("<chm:") + change +
                                             "><chm:Added><chm:ItemId>" + std::to_string(added) +
                                             "</chm:ItemId><chm:FirstRefId>-1</chm:FirstRefId>"
                                             "</chm:Added></chm:" +
                                             change + ">")),
              -1);
    EXPECT_EQ(series ? copy().getNextSeriesId() : copy().getNextPointId(), added);
    // The next item the copy makes itself takes an identifier that no item has.
    if (series) {
      copy().setSeriesCount(copy().getStoredSeriesCount() + 1, CountOptions());
      EXPECT_EQ(copy().getSeriesIdAt(copy().getStoredSeriesCount() - 1), added + 1);
    } else {
      copy().setPointCount(copy().getStoredPointCount() + 1, CountOptions());
      EXPECT_EQ(copy().getPointIdAt(copy().getStoredPointCount() - 1), added + 1);
    }
  }
}

TEST_F(ChartChangesXmlTest, TheLimitsHoldOnTheScriptTheXmlAndTheDeltaPaths) {
  startInSync();
  auto chart = [&] {
    return core::Value(com::queryInterface<core::IValue>(source().ensureScriptObject()));
  };
  // Each limit as the counts that pass it; the larger count comes second.
  struct Limit {
    const char* name;
    int64_t series;
    int64_t points;
    bool scriptMayMake;
    // The chart's own limits raise its error, which the readers pass on as it is; what only a
    // document can do wrong is the read error.
    int32_t code;
  };
  const Limit limits[] = {
      {"series beyond the count limit", int64_t{kMaxCollectionCount} + 1, 1, false, kNoXmlError},
      {"points beyond the count limit", 1, int64_t{kMaxCollectionCount} + 1, false, kNoXmlError},
      {"cells beyond the grid limit", 4096, 4096, false, kNoXmlError},
      // A script pays for its cells with its own calls; a document must carry them.
      {"cells named without being carried", 128, 65536, true, 11},
  };
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.name);
    const std::string counts = "<chm:SeriesCount>" + std::to_string(limit.series) +
                               "</chm:SeriesCount><chm:PointCount>" + std::to_string(limit.points) +
                               "</chm:PointCount>";
    EXPECT_EQ(readErrorCode(document("Chart", counts)), limit.code) << "the chart's own document";
    const std::vector<uint8_t> before = writeChartBytes(copy(), kStreamMode);
    EXPECT_EQ(readDelta(copy(), document("ChartChanges", "<chm:Chart>" + counts + "</chm:Chart>")),
              limit.code)
        << "a delta";
    EXPECT_EQ(writeChartBytes(copy(), kStreamMode), before);
    if (limit.scriptMayMake) continue;
    const bool seriesFirst = limit.series <= limit.points;
    driver().set(chart(), seriesFirst ? u"SeriesCount" : u"PointCount",
                 core::Value(static_cast<int32_t>(seriesFirst ? limit.series : limit.points)));
    const std::vector<uint8_t> script = writeChartBytes(source(), kStreamMode);
    const int64_t second = seriesFirst ? limit.points : limit.series;
    EXPECT_ANY_THROW(driver().set(chart(), seriesFirst ? u"PointCount" : u"SeriesCount",
                                  core::Value(core::Numeric(second))))
        << "a script";
    EXPECT_EQ(writeChartBytes(source(), kStreamMode), script);
  }
}

// A chart at the point limit is heavy to make and copy: a suite of its own runs beside the others.
class ChartFullListTest : public ChartChangesXmlTest {};

TEST_F(ChartFullListTest, AnInsertIntoAFullListIsRefusedWhereverItStands) {
  auto chart = [&] {
    return core::Value(com::queryInterface<core::IValue>(source().ensureScriptObject()));
  };
  // One series keeps the chart at the point limit cheap: its cells stay far below theirs.
  driver().set(chart(), u"SeriesCount", core::Value(1));
  driver().set(chart(), u"PointCount", core::Value(kMaxCollectionCount));
  const std::vector<uint8_t> full = writeChartBytes(source(), kStreamMode);
  const int64_t nextId = source().getNextPointId();
  for (const int32_t index : {0, 1, kMaxCollectionCount / 2, kMaxCollectionCount - 1}) {
    SCOPED_TRACE(index);
    EXPECT_ANY_THROW(driver().call(points(), u"Insert", {core::Value(index)})) << "a script";
    EXPECT_EQ(source().getStoredPointCount(), kMaxCollectionCount);
  }
  EXPECT_EQ(source().getNextPointId(), nextId);

  // What the chart holds, its own stream reader takes back. A delta copies the chart it changes
  // twice: the one addition, before the first point, keeps the test cheap (the script above tried
  // the other places).
  readChartBytes(copy(), full, kStreamMode);
  ASSERT_EQ(copy().getStoredPointCount(), kMaxCollectionCount);
  EXPECT_EQ(readDelta(copy(), document("ChartChanges",
                                       "<chm:PointChange><chm:Added><chm:ItemId>" +
                                           std::to_string(nextId + 1) +
                                           "</chm:ItemId><chm:FirstRefId>-1</chm:FirstRefId>"
                                           "</chm:Added></chm:PointChange>")),
            kNoXmlError)
      << "a delta: the chart's own limit error";
  EXPECT_EQ(copy().getStoredPointCount(), kMaxCollectionCount);
  EXPECT_EQ(copy().getNextPointId(), nextId);
}

TEST_F(ChartChangesXmlTest, ATextAtTheLimitIsKeptOnEveryPathAndOneLongerRefused) {
  // One point text at the limit, 32 MB: each path takes it once, and one code unit more once.
  startInSync();
  const tql::WString kept(kMaxTextLength, u'x');
  auto textOf = [&](Chart& chart) {
    return driver().get(asValue(chart.makePointObject(0)), u"Text");
  };

  // Adds one code unit to the run of kept text in a document or stream.
  auto lengthen = [](auto form, std::size_t at, std::size_t unit) {
    form.insert(form.begin() + static_cast<std::ptrdiff_t>(at), unit, 'x');
    return form;
  };

  // A script: the component's error, the object unchanged.
  for (const auto& [object, property] :
       {std::pair{pointObject(0), u"Text"}, std::pair{valueObject(0, 0), u"ToolTip"}}) {
    SCOPED_TRACE(tql::toUtf8(std::u16string_view(property)));
    const core::Value was = driver().get(object, property);
    try {
      driver().set(object, property, core::Value(tql::WString(kept + u"x")));
      ADD_FAILURE() << "a longer text is taken";
    } catch (const core::Exception& error) {
      EXPECT_EQ(error.message(), tql::WString(u"Text too long"));
    }
    EXPECT_EQ(driver().get(object, property), was) << "a refused text changes nothing";
  }
  const std::vector<uint8_t> copyBefore = writeChartBytes(copy(), kStreamMode);
  driver().set(pointObject(0), u"Text", core::Value(kept));
  EXPECT_EQ(driver().get(pointObject(0), u"Text").getString().size(), kMaxTextLength);

  // A delta: one code unit more is refused with the copy unchanged, the text at the limit taken.
  const std::string delta = writeDelta(source());
  const std::size_t run = delta.find(std::string(64, 'x'));
  ASSERT_NE(run, std::string::npos);
  EXPECT_EQ(readDelta(copy(), lengthen(delta, run, 1)), 11);
  EXPECT_EQ(writeChartBytes(copy(), kStreamMode), copyBefore);
  EXPECT_EQ(readDelta(copy(), delta), -1);
  EXPECT_EQ(textOf(copy()).getString().size(), kMaxTextLength);
  source().changeLog().resetChanges();

  // The binary stream: the count of the point text's wide string is raised by one and one code
  // unit added after it.
  const std::vector<uint8_t> stream = writeChartBytes(source(), kStreamMode);
  const uint8_t head[] = {0x08, 0x00, 0x00, 0x00, 0x01};
  const auto found = std::search(stream.begin(), stream.end(), std::begin(head), std::end(head));
  ASSERT_NE(found, stream.end());
  const std::size_t at = static_cast<std::size_t>(found - stream.begin());
  std::vector<uint8_t> longer = lengthen(stream, at + 5 + 2 * std::size_t{kMaxTextLength}, 2);
  longer[at + 5 + 2 * std::size_t{kMaxTextLength} + 1] = 0;
  longer[at + 1] = 0x01;
  readChartBytes(copy(), copyBefore, kStreamMode);
  const std::vector<uint8_t> copyHolds = writeChartBytes(copy(), kStreamMode);
  EXPECT_ANY_THROW(readChartBytes(copy(), longer, kStreamMode));
  EXPECT_EQ(writeChartBytes(copy(), kStreamMode), copyHolds) << "a refused stream changes nothing";
  readChartBytes(copy(), stream, kStreamMode);
  EXPECT_EQ(textOf(copy()).getString().size(), kMaxTextLength);

  // The chart's XML form.
  const std::string document = write(valueOf(static_cast<IChart*>(&source())));
  const std::size_t xml = document.find(std::string(64, 'x'));
  ASSERT_NE(xml, std::string::npos);
  EXPECT_EQ(readErrorCode(lengthen(document, xml, 1)), 11);
  const core::Value read = XmlFormTest::read(document);
  com::ComPtr<IChart> chart = read.queryObject<IChart>();
  ASSERT_TRUE(chart);
  EXPECT_EQ(textOf(test::chartBody(chart.get())).getString().size(), kMaxTextLength);
}

TEST_F(ChartChangesXmlTest, ASetValueToolTipAtTheTextLimitIsKeptAndOneLongerRefused) {
  startInSync();
  const tql::WString kept(kMaxTextLength, u'x');
  const core::Value chart(com::queryInterface<core::IValue>(source().ensureScriptObject()));
  auto setValue = [&](const tql::WString& toolTip) {
    driver().call(
        chart, u"SetValue",
        {core::Value(0), core::Value(0), core::Value(1), core::Value(), core::Value(toolTip)});
  };
  const std::vector<uint8_t> before = writeChartBytes(source(), kStreamMode);
  try {
    setValue(kept + u"x");
    ADD_FAILURE() << "a longer tool tip is taken";
  } catch (const core::Exception& error) {
    EXPECT_EQ(error.message(), tql::WString(u"Text too long"));
  }
  EXPECT_EQ(writeChartBytes(source(), kStreamMode), before) << "a refused text changes nothing";
  setValue(kept);
  EXPECT_EQ(driver().get(valueObject(0, 0), u"ToolTip").getString().size(), kMaxTextLength);
}

TEST(ChartCollectionLimitsTest, AnInsertCountsTheItemItAddsAndTheLinksStopAtTheirLimit) {
  // The same rule holds for series and points: the count after the insert, wherever it stands.
  struct Case {
    int64_t index;
    int32_t count;
    int64_t other;
    bool refused;
  };
  constexpr int32_t kFull = kMaxCollectionCount;
  constexpr int64_t kCellsFullAt8 = kMaxValueCells / 8;
  const Case cases[] = {
      {0, kFull - 1, 1, false},
      {kFull - 1, kFull - 1, 1, false},
      {0, kFull, 1, true},
      {kFull / 2, kFull, 1, true},
      {kFull, kFull, 1, true},
      {kFull - 1, 0, 1, false},
      {kFull, 0, 1, true},
      {0, 7, kCellsFullAt8, false},
      {0, 8, kCellsFullAt8, true},
      {3, 8, kCellsFullAt8, true},
      {-1, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " into " << c.count << " x " << c.other);
    if (c.refused)
      EXPECT_ANY_THROW(checkInsertRoom(c.index, c.count, c.other));
    else
      EXPECT_NO_THROW(checkInsertRoom(c.index, c.count, c.other));
  }
  EXPECT_NO_THROW(checkLinkCountRoom(0));
  EXPECT_NO_THROW(checkLinkCountRoom(kMaxLinkCount - 1));
  EXPECT_ANY_THROW(checkLinkCountRoom(kMaxLinkCount));
  EXPECT_ANY_THROW(checkLinkCountRoom(-1));
}

TEST_F(ChartChangesXmlTest, DamagedDeltasRaiseOnlyPlatformErrorsAndChangeNothing) {
  startInSync();
  driver().call(seriesCollection(), u"Add", {core::Value(u"East")});
  driver().call(points(), u"Move", {pointObject(0), core::Value(2)});
  driver().set(valueObject(1, 1), u"Value", core::Value(5));
  driver().set(pointObject(3), u"Text", core::Value(u"Apr"));
  const std::string incremental = writeDelta(source());
  source().changeLog().markAllChanged();
  const std::string whole = writeDelta(source());
  // The same whole chart in its full form, as a peer before 8.3.14.1070 gets it.
  HRESULT hr = E_FAIL;
  const std::string full = writeDelta(source(), hr, {8, 3, 14, 1069});
  ASSERT_EQ(hr, S_OK);

  const std::vector<uint8_t> before = writeChartBytes(copy(), kStreamMode);
  Mutator mutator(20261227u);
  int refused = 0;
  // Every read copies the chart through its binary form twice: a few hundred per delta keep the
  // suite fast.
  constexpr int kMutations = 250;
  for (const std::string& valid : {incremental, whole, full}) {
    for (int i = 0; i < kMutations; ++i) {
      const std::string damaged = mutator.mutate(valid);
      if (readDelta(copy(), damaged) == -1) {
        readChartStreamBytes(copy(), before);
        continue;
      }
      ++refused;
      if (writeChartBytes(copy(), kStreamMode) != before) {
        ADD_FAILURE() << "a refused delta changed the chart:\n" << damaged;
        return;
      }
    }
  }
  EXPECT_GT(refused, kMutations) << "most damage is noticed";
}

}  // namespace
}  // namespace chart::test
