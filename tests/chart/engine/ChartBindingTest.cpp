// The chart's secondary interfaces and bindings: the interfaces it answers, its point and series
// script objects, the copy of one language's texts, and the load from a host data object.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/engine/DataHostTestObjects.h"
#include "engine/ChartDataHostInterfaces.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

// Drives a chart's side interfaces and its binding to a host data object, and compares the series,
// points, titles and cells the chart then holds. Most tests fill a chart with ChartBuilder or a
// TestDataObject, call setHost to load the object, and read the result back through the chart.
// Binding makes the chart listen on the object's sink, so a test can change the rows, fire the
// sink and expect a reload. Passing null to setHost ends the binding, and tests that bind do so
// before the chart and the data object go out of scope. Version and extension settings belong to
// the process rather than to one chart.
class ChartBindingTest : public ChartEngineTest {
 protected:
  // Matches by the chart's interface pointer, because several charts may have extensions in the
  // same process. The result is null when no extension belongs to this chart, so check it before
  // use.
  host::FakeChartHostExtension* extensionOf(const com::ComPtr<IChart>& chart) {
    for (host::FakeChartHostExtension* extension : process().hostExtensions())
      if (extension->chart() == static_cast<IUnknown*>(chart.get())) return extension;
    return nullptr;
  }
  // Both vectors are taken by value and moved on, so a caller that passes a named vector keeps its
  // own copy.
  static com::ComPtr<TestDataObject> makeData(std::vector<TestDataObject::Column> columns,
                                              std::vector<TestDataObject::Row> rows) {
    return com::ComPtr<TestDataObject>::adopt(
        new TestDataObject(std::move(columns), std::move(rows)));
  }
  // The cast goes by way of DataHostRows. Taking the same path each time gives the same pointer,
  // which the reload test relies on when it compares this result with getDataHost.
  static IUnknown* asUnknown(const com::ComPtr<TestDataObject>& data) {
    return static_cast<DataHostRows*>(data.get());
  }
  // Reads the text of the chart's current language only; a title stored under another language
  // does not show up here.
  static std::string seriesTitle(Chart& chart, int32_t series) {
    SeriesData record;
    chart.getSeriesDataAt(series, record);
    return utf8(record.Text.getString(chart.currentLanguage()));
  }
  // The counterpart of seriesTitle for points, with the same dependence on the current language.
  static std::string pointTitle(Chart& chart, int32_t point) {
    PointData record;
    chart.getPointDataAt(point, record);
    return utf8(record.Text.getString(chart.currentLanguage()));
  }
};

// Each interface is asked for by its identifier on the chart itself, and the answer is checked for
// both the result code and the pointer.
TEST_F(ChartBindingTest, AnswersItsSecondaryInterfaces) {
  struct Case {
    const char* name;
    const IID* iid;
    HRESULT expected;
  };
  const Case cases[] = {
      {"host binding", &ids::kIID_ChartHostBinding, S_OK},
      {"script binding", &ids::kIID_ChartScriptBinding, S_OK},
      {"language strings", &ids::kIID_LanguageStrings, S_OK},
      {"service injection", &ids::kIID_ServiceInjection, S_OK},
      {"connection points", &IConnectionPointContainer::iid, S_OK},
      // The script interfaces forward to the chart's "Chart" script object.
      {"script context", &ids::kIID_IContext, S_OK},
      {"script definition extension", &ids::kIID_IContextDefExt, S_OK},
      {"script value", &ids::kIID_IValue, S_OK},
  };
  com::ComPtr<IChart> chart = createChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from a non-null value shows whether a refused request really writes null to the
    // output, as COM demands, rather than leaving it untouched.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(chart->QueryInterface(*c.iid, &out), c.expected);
    if (c.expected == S_OK) {
      ASSERT_NE(out, nullptr);
      // A successful QueryInterface adds a reference for the caller. Without this Release the
      // chart would outlive the test.
      static_cast<IUnknown*>(out)->Release();
    } else {
      EXPECT_EQ(out, nullptr);
    }
  }
  // A null output pointer must give an error code even for an interface the chart supports.
  EXPECT_EQ(chart->QueryInterface(ids::kIID_ChartHostBinding, nullptr), E_POINTER);
}

// With 2 series and 3 points the valid indexes are 0 to 1 and 0 to 2. Requests beyond them must
// give an empty pointer, neither an exception nor an object for a missing item.
TEST_F(ChartBindingTest, ItemObjectsOutsideTheDataAreNull) {
  com::ComPtr<IChart> chart = createChart();
  Chart& chartBody = body(chart);
  test::ChartBuilder(chartBody).data(2, 3);
  struct Case {
    const char* name;
    std::function<com::ComPtr<core::IContext>()> make;
  };
  // The builder numbers series from 10 and points from 100, so 999 matches neither kind of item.
  const Case cases[] = {
      {"point -1", [&] { return chartBody.makePointObject(-1); }},
      {"point at the count", [&] { return chartBody.makePointObject(3); }},
      {"series -2", [&] { return chartBody.makeSeriesObject(-2); }},
      {"series at the count", [&] { return chartBody.makeSeriesObject(2); }},
      {"unknown point id", [&] { return chartBody.pointObjectForId(999); }},
      {"unknown series id", [&] { return chartBody.seriesObjectForId(999); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.make());
  }
}

// Copying one language into another must reach the chart title, the series texts and the point
// texts, while the other languages stay as they were.
TEST_F(ChartBindingTest, LanguageStringsCopyEveryTextIntoTheTarget) {
  com::ComPtr<IChart> chart = createChart();
  Chart& chartBody = body(chart);
  test::ChartBuilder(chartBody).data(2, 2);
  core::LocalWString title;
  title.setString(u"en", text("Revenue"));
  title.setString(u"de", text("Umsatz"));
  chartBody.setTitleText(title, SetOptions::silent());
  // This series gets no German text. The empty string expected below also shows that a missing
  // language does not fall back to the English one.
  test::editSeries(chartBody, 1,
                   [&](SeriesData& record) { record.Text.setString(u"en", text("North")); });
  test::editPoint(chartBody, 0,
                  [&](PointData& record) { record.Text.setString(u"en", text("Q1")); });
  // The second edit adds German beside the English text of the first, so the edit has to start
  // from the stored record and not from a blank one.
  test::editPoint(chartBody, 0,
                  [&](PointData& record) { record.Text.setString(u"de", text("Q1 de")); });

  com::ComPtr<LanguageStrings> strings = com::queryInterface<LanguageStrings>(chart.get());
  ASSERT_TRUE(strings);
  // The target language comes first and the source second: French receives the English texts.
  strings->copyLanguageText(u"fr", u"en");

  struct Case {
    const char* name;
    core::LocalWString text;
    const char* fr;
    const char* de;
  };
  // The table takes the texts after the copy has run; built any earlier, it would hold texts
  // without French.
  const Case cases[] = {
      {"title", chartBody.properties().TitleText, "Revenue", "Umsatz"},
      {"series", chartBody.seriesInUse()[1].Text, "North", ""},
      {"point", chartBody.pointsInUse()[0].Text, "Q1", "Q1 de"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8(c.text.getString(u"fr")), c.fr);
    EXPECT_EQ(utf8(c.text.getString(u"de")), c.de);
  }
}

// Loading replaces the chart's own items: the data object decides how many series and points there
// are, and the column "Region" supplies titles instead of values.
TEST_F(ChartBindingTest, BindingLoadsSeriesAndPointsFromTheDataObject) {
  using Row = TestDataObject::Row;
  struct Case {
    const char* name;
    std::vector<TestDataObject::Column> columns;
    int32_t rows;
    // False makes each data row a series and each value column a point. True swaps the two, so
    // "Q1" and "Q2" become the series titles.
    bool seriesInRowsRaw;
    int32_t series;
    int32_t points;
    std::vector<std::string> seriesTitles;
    std::vector<std::string> pointTitles;
  };
  // With two rows and two value columns both directions give 2 by 2, so only the titles and the
  // cell check tell them apart. Without columns the rows still become series, but with no points.
  const Case cases[] = {
      {"three columns, series from rows",
       {{10, "Region"}, {20, "Q1"}, {30, "Q2"}},
       2,
       false,
       2,
       2,
       {"North", "South"},
       {"Q1", "Q2"}},
      {"three columns, series from columns",
       {{10, "Region"}, {20, "Q1"}, {30, "Q2"}},
       2,
       true,
       2,
       2,
       {"Q1", "Q2"},
       {"North", "South"}},
      {"no columns: rows without values", {}, 2, false, 2, 0, {}, {}},
      {"rows run out before the old series",
       {{10, "Region"}, {20, "Q1"}, {30, "Q2"}},
       1,
       false,
       1,
       2,
       {"North"},
       {"Q1", "Q2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    Chart& chartBody = body(chart);
    // The chart starts with 4 series and 3 points, more than any case loads, so leftovers from
    // before the binding would show in the counts.
    test::ChartBuilder(chartBody).data(4, 3);
    core::Rect scratch;
    chartBody.setSeriesInRows(c.seriesInRowsRaw, SetOptions::silent().reportingInto(&scratch));
    std::vector<Row> rows = {
        {{10, core::Value(text("North"))}, {20, core::Value(1)}, {30, core::Value(2)}},
        {{10, core::Value(text("South"))}, {20, core::Value(3)}, {30, core::Value(4)}}};
    // With one row only "North" remains, and the chart must shrink from four series to one.
    rows.resize(static_cast<std::size_t>(c.rows));
    com::ComPtr<TestDataObject> data = makeData(c.columns, rows);

    chartBody.setHost(asUnknown(data));
    EXPECT_TRUE(chartBody.hostBinding().isBound());
    EXPECT_EQ(utf8(chartBody.hostBinding().title()), "Sales");
    EXPECT_EQ(chart->getStoredSeriesCount(), c.series);
    EXPECT_EQ(chart->getStoredPointCount(), c.points);
    for (std::size_t i = 0; i < c.seriesTitles.size(); ++i)
      EXPECT_EQ(seriesTitle(chartBody, static_cast<int32_t>(i)), c.seriesTitles[i]);
    for (std::size_t j = 0; j < c.pointTitles.size(); ++j)
      EXPECT_EQ(pointTitle(chartBody, static_cast<int32_t>(j)), c.pointTitles[j]);
    if (c.points == 2) {
      // The first row's second value column.
      core::GenericValue value;
      // The value 2 stands in the "North" row under "Q2". Read by rows that is series 0, point 1;
      // read by columns it is series 1, point 0. The case without columns has no cell to read.
      const int32_t series = c.seriesInRowsRaw ? 1 : 0;
      const int32_t point = c.seriesInRowsRaw ? 0 : 1;
      ASSERT_TRUE(chart->getValueAt(series, point, value));
      EXPECT_TRUE(value.equals(core::Value(2)));
    }
    // While bound, the chart is registered for the object's events. Unbinding has to remove that
    // registration, or the object would go on notifying a chart that no longer uses it.
    EXPECT_TRUE(data->sink());
    chartBody.setHost(nullptr);
    EXPECT_FALSE(data->sink());
    EXPECT_FALSE(chartBody.hostBinding().isBound());
    // The binding's title is emptied too, so nothing of the old data object shows after the
    // release.
    EXPECT_EQ(utf8(chartBody.hostBinding().title()), "");
  }
}

// From version 80315 on, a load gives the series and points new identifiers from the chart's
// counters. At 80314 the items keep the ones they had before the binding.
TEST_F(ChartBindingTest, NewerHostsRenumberTheLoadedItems) {
  struct Case {
    const char* name;
    int32_t version;
    std::vector<int64_t> seriesIds;
    std::vector<int64_t> pointIds;
  };
  const Case cases[] = {
      {"80314 keeps the ids", 80314, {10, 11}, {100}},
      {"80315 gives new ones", 80315, {2, 3}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart();
    Chart& chartBody = body(chart);
    test::ChartBuilder(chartBody).data(2, 1);
    // Both counters are read before binding, since the load itself moves them on.
    const int64_t firstSeriesCounter = chart->getNextSeriesId();
    const int64_t firstPointCounter = chart->getNextPointId();
    com::ComPtr<TestDataObject> data =
        makeData({{10, "Region"}, {20, "Q1"}}, {{{20, core::Value(1)}}, {{20, core::Value(2)}}});
    chartBody.setHost(asUnknown(data));
    ASSERT_EQ(chart->getStoredSeriesCount(), 2);
    ASSERT_EQ(chart->getStoredPointCount(), 1);
    for (std::size_t i = 0; i < c.seriesIds.size(); ++i) {
      // The counter holds the last identifier given. The builder leaves it at 11 for series 10 and
      // 11, so the loaded series get 12 and 13. The ids listed in the table are compared only for
      // 80314.
      int64_t expected =
          c.version > 80314 ? firstSeriesCounter + 1 + static_cast<int64_t>(i) : c.seriesIds[i];
      EXPECT_EQ(test::ownSeries(chartBody, static_cast<int32_t>(i)).Id, expected);
    }
    if (c.version > 80314) {
      // The single point had 100, so it becomes 101. The series counter has moved by two, one step
      // for each series.
      EXPECT_EQ(test::ownPoint(chartBody, 0).Id, firstPointCounter + 1);
      EXPECT_EQ(chart->getNextSeriesId(), firstSeriesCounter + 2);
    } else {
      EXPECT_EQ(test::ownPoint(chartBody, 0).Id, c.pointIds[0]);
    }
    chartBody.setHost(nullptr);
  }
}

// Identifiers are 64-bit counters that must not wrap. A load that would need one beyond the
// largest value is refused as a whole.
TEST_F(ChartBindingTest, RenumberingStopsAtTheLargestIdentifier) {
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  struct Case {
    const char* name;
    int64_t seriesCounter;
    int64_t pointCounter;
    bool refused;
  };
  // Starting at kLargest - 2, two series take kLargest - 1 and kLargest, which just fits. Starting
  // at kLargest - 1 leaves room for one only. In the last case the series would fit, but the point
  // has no identifier left.
  const Case cases[] = {
      {"both series fit", kLargest - 2, 0, false},
      {"the second series does not fit", kLargest - 1, 0, true},
      {"the point does not fit", 0, kLargest, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(80315);
    com::ComPtr<IChart> chart = createChart();
    Chart& chartBody = body(chart);
    test::ChartBuilder(chartBody).data(2, 1);
    chart->setNextSeriesId(c.seriesCounter);
    chart->setNextPointId(c.pointCounter);
    // Kept from before the binding, to show that a refused load leaves them alone.
    const int64_t seriesIds[] = {test::ownSeries(chartBody, 0).Id,
                                 test::ownSeries(chartBody, 1).Id};
    com::ComPtr<TestDataObject> data =
        makeData({{10, "Region"}, {20, "Q1"}}, {{{20, core::Value(1)}}, {{20, core::Value(2)}}});
    if (c.refused) {
      // In the point case the series have enough identifiers, yet they must stay unchanged too.
      // Room for both kinds therefore has to be checked before the first identifier is assigned.
      EXPECT_THROW(chartBody.setHost(asUnknown(data)), core::Exception);
      EXPECT_EQ(test::ownSeries(chartBody, 0).Id, seriesIds[0]) << "no identifier changed";
      EXPECT_EQ(test::ownSeries(chartBody, 1).Id, seriesIds[1]);
      EXPECT_EQ(chart->getNextSeriesId(), c.seriesCounter);
    } else {
      chartBody.setHost(asUnknown(data));
      EXPECT_EQ(test::ownSeries(chartBody, 1).Id, kLargest);
      EXPECT_EQ(chart->getNextSeriesId(), kLargest);
    }
    // Updates must be running again even when the load ended with an exception; otherwise the
    // chart would stay frozen.
    EXPECT_FALSE(chart->areUpdatesSuspended());
    chartBody.setHost(nullptr);
  }
}

// A change in the data object reaches the chart by way of the sink, and the chart answers by
// loading again.
TEST_F(ChartBindingTest, AnEventOfTheDataObjectReloads) {
  com::ComPtr<IChart> chart = createChart();
  Chart& chartBody = body(chart);
  com::ComPtr<TestDataObject> data =
      makeData({{10, "Region"}, {20, "Q1"}}, {{{20, core::Value(1)}}});
  chartBody.setHost(asUnknown(data));
  ASSERT_EQ(chart->getStoredSeriesCount(), 1);
  // Adding the row changes only the data object; the rowAdded call below is what tells the chart
  // about it.
  data->rows().push_back({{20, core::Value(5)}});
  ASSERT_TRUE(data->sink());
  data->sink()->rowAdded(1);
  EXPECT_EQ(chart->getStoredSeriesCount(), 2);
  core::GenericValue value;
  // The new row has index 1 and one value column, so its 5 arrives as series 1, point 0.
  ASSERT_TRUE(chart->getValueAt(1, 0, value));
  EXPECT_TRUE(value.equals(core::Value(5)));
  EXPECT_EQ(com::ComPtr<IUnknown>(chart->getDataHost()).get(), asUnknown(data));
  chartBody.setHost(nullptr);
}

// One row with three value columns loads as 1 series and 3 points. Changing the direction on a
// bound chart must reload without another setHost.
TEST_F(ChartBindingTest, ABoundChartFollowsSeriesInRowsAndRefreshesThroughItsDataObject) {
  com::ComPtr<IChart> chart = createChart();
  Chart& chartBody = body(chart);
  com::ComPtr<TestDataObject> data = makeData({{10, "Region"}, {20, "Q1"}, {30, "Q2"}, {40, "Q3"}},
                                              {{{10, core::Value(text("North"))}}});
  chartBody.setHost(asUnknown(data));
  ASSERT_EQ(chart->getStoredSeriesCount(), 1);
  ASSERT_EQ(chart->getStoredPointCount(), 3);
  core::Rect scratch;
  chartBody.setSeriesInRows(true, SetOptions::silent().reportingInto(&scratch));
  // Now the three value columns are the series and the one row is the only point, which takes over
  // the title "North".
  EXPECT_EQ(chart->getStoredSeriesCount(), 3);
  EXPECT_EQ(chart->getStoredPointCount(), 1);
  EXPECT_EQ(pointTitle(chartBody, 0), "North");

  chart->refreshDataBinding();
  // A bound chart passes the refresh on to its data object. After unbinding, the count has to stay
  // at 1.
  EXPECT_EQ(data->refreshes(), 1);
  chartBody.setHost(nullptr);
  // Unbound, the chart asks its host's binder instead, and the test host has none.
  chart->refreshDataBinding();
  EXPECT_EQ(data->refreshes(), 1);
  EXPECT_FALSE(chart->getDataHost());
}

// The column count comes from outside and is checked before the chart resizes anything. After the
// refusal the chart still has its 2 series and 3 points.
TEST_F(ChartBindingTest, AnImpossibleColumnCountIsRefusedBeforeTheDataChanges) {
  const int32_t counts[] = {-5, 1000001, std::numeric_limits<int32_t>::max()};
  for (int32_t count : counts) {
    SCOPED_TRACE(count);
    com::ComPtr<IChart> chart = createChart();
    Chart& chartBody = body(chart);
    test::ChartBuilder(chartBody).data(2, 3);
    com::ComPtr<TestDataObject> data = makeData({{10, "Region"}}, {{{10, core::Value(1)}}});
    // The object really has one column but reports this count instead, so the check has to work on
    // the reported number.
    data->claimColumnCount(count);
    EXPECT_THROW(chartBody.setHost(asUnknown(data)), core::Exception);
    EXPECT_EQ(chart->getStoredSeriesCount(), 2);
    EXPECT_EQ(chart->getStoredPointCount(), 3);
    // The exception must not leave the chart's updates suspended.
    EXPECT_FALSE(chart->areUpdatesSuspended());
    chartBody.setHost(nullptr);
  }
}

// Turning off either design flag on a bound chart must leave both titles as the data object gives
// them: "North" from the row and "Q1" from the column.
TEST_F(ChartBindingTest, SwitchingTheDesignOffTakesTheTitlesFromTheDataObjectAgain) {
  struct Case {
    const char* name;
    bool series;
  };
  const Case cases[] = {{"series design", true}, {"points design", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    Chart& chartBody = body(chart);
    com::ComPtr<TestDataObject> data = makeData(
        {{10, "Region"}, {20, "Q1"}}, {{{10, core::Value(text("North"))}, {20, core::Value(1)}}});
    chartBody.setHost(asUnknown(data));
    if (c.series)
      chart->setSeriesDesignOp(false);
    else
      chart->setPointsDesignOp(false);
    EXPECT_EQ(seriesTitle(chartBody, 0), "North");
    EXPECT_EQ(pointTitle(chartBody, 0), "Q1");
    chartBody.setHost(nullptr);
  }
}

// Checks which notices the host extension gets on unbinding, and in which order: pending work or
// the release comes before the change notices.
TEST_F(ChartBindingTest, HostExtensionHearsOfBindingChanges) {
  struct Case {
    const char* name;
    bool bindFirst;
    bool pendingWork;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      // The content notice, then the change report of markChanged.
      {"unbinding an unbound chart", false, false, {"chartChanged", "chartChanged"}},
      {"unbinding a bound chart",
       true,
       false,
       {"bindingReleasing", "chartChanged", "chartChanged"}},
      {"pending work is completed first",
       false,
       true,
       {"completePendingBindingWork", "chartChanged", "chartChanged"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    Chart& chartBody = body(chart);
    host::FakeChartHostExtension* extension = extensionOf(chart);
    ASSERT_NE(extension, nullptr);
    com::ComPtr<TestDataObject> data = makeData({}, {});
    if (c.bindFirst) chartBody.setHost(asUnknown(data));
    // Set only after the optional binding, so that the pending work meets the unbinding and not
    // the binding.
    process().hostExtensionSettings().pendingBindingWork = c.pendingWork;
    // Drops the notices of creating and binding the chart; only those of the unbinding below are
    // compared.
    extension->clearCalls();
    chartBody.setHost(nullptr);
    // The setting belongs to the process, so leaving it on would carry over into the next case.
    process().hostExtensionSettings().pendingBindingWork = false;
    std::vector<std::string> calls;
    // Keeps the three notices under test in their order, so that other calls to the extension do
    // not disturb the exact comparison.
    for (const std::string& call : extension->calls())
      if (call == "bindingReleasing" || call == "completePendingBindingWork" ||
          call == "chartChanged")
        calls.push_back(call);
    EXPECT_EQ(calls, c.calls);
  }
}

}  // namespace
}  // namespace chart::test
