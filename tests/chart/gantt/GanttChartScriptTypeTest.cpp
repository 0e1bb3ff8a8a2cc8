// The script type "GanttChart": its rows beside those of "Chart", its settings and its methods as
// a script sees them, and the errors that leave the chart as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartTypeObject.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/core/Exception.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart::test {
namespace {

class GanttChartScriptTypeTest : public ValueTypeTest {
 protected:
  core::Value newChart() { return driver().create(u"GanttChart"); }
  // Returns a plain reference that does not keep the chart alive: value must hold a GanttChart and
  // stay in scope while the reference is used.
  static GanttChart& chartOf(const core::Value& value) {
    return *static_cast<GanttChart*>(value.queryObject<IGanttChart>().get());
  }
  static core::Value text(const char16_t* s) { return core::Value(tql::WString(s)); }
  /// The parameter index of the mismatch call raises; -1 for none, -2 for another error.
  template <class Mismatch>
  static int parameterOf(const std::function<void()>& call) {
    // The handlers are tried in order, so the expected error type stands before the general one.
    // An error outside core::Exception passes through and fails the test.
    try {
      call();
    } catch (const Mismatch& error) {
      return error.parameter();
    } catch (const core::Exception&) {
      return -2;
    }
    return -1;
  }
};

// chartProperties is the number of rows taken from Chart that are visible in the given version,
// and so the index of the first row of GanttChart's own.
struct VersionCase {
  int32_t version;
  int32_t chartProperties;
};

/// The type computes its visible rows once per process, so each version gets a process of its own.
class GanttChartScriptTypeVersionTest : public GanttChartScriptTypeTest,
                                        public ::testing::WithParamInterface<VersionCase> {};

TEST_P(GanttChartScriptTypeVersionTest, OwnRowsFollowTheVisibleChartRows) {
  const VersionCase& c = GetParam();
  // Must come before the first chart is created, because the visible rows are fixed from then on.
  setCompatibilityVersion(c.version);
  const core::Value chart = newChart();
  com::ComPtr<core::IContext> context = chart.queryObject<core::IContext>();
  ASSERT_TRUE(context);
  // The own rows follow those of Chart without a gap. With 9 chart rows, Points is at 9, the
  // background intervals are at 27 and the total is 30; with 52 the numbers are 52, 70 and 73.
  EXPECT_EQ(context->findProp(u"Points"), c.chartProperties);
  EXPECT_EQ(context->findProp(u"ИнтервалыФона"), c.chartProperties + 18);
  EXPECT_EQ(context->getNProps(), c.chartProperties + 21);
  // These two rows come from Chart, and they must be found in each version, also where just 9 of
  // them remain.
  EXPECT_GE(context->findProp(u"ShowLegend"), 0);
  EXPECT_GE(context->findProp(u"Outline"), 0);
  // Unlike the properties, the method numbers do not move with the version: 16 methods, from 0 to
  // 15.
  EXPECT_EQ(context->findMethod(u"GetPicture"), 0);
  EXPECT_EQ(context->findMethod(u"FindIntervalByID"), 15);
  EXPECT_EQ(context->getNMethods(), 16);
  EXPECT_EQ(utf8(driver().typeName(chart, 1)), "ДиаграммаГанта");
}

// 80320 and 80319 stand on either side of the change from the short list to the long one.
INSTANTIATE_TEST_SUITE_P(Versions, GanttChartScriptTypeVersionTest,
                         ::testing::Values(VersionCase{80324, 9}, VersionCase{80320, 9},
                                           VersionCase{80319, 52}));

// Writes go through the script and are checked on the C++ object, or the other way round, so both
// ends must agree on the stored value. The rejected writes come in the middle and the earlier
// values are checked again after them.
TEST_F(GanttChartScriptTypeTest, SettingsAreReadAndWrittenAndBadValuesChangeNothing) {
  const core::Value chart = newChart();
  GanttChart& object = chartOf(chart);
  driver().set(chart, u"ShowEmptyValues", core::Value(false));
  EXPECT_FALSE(object.getShowEmptyValues());
  driver().set(chart, u"ScaleKeeping", enumValue(u"GanttChartScaleKeeping", u"Period"));
  EXPECT_EQ(object.getScaleKeeping(), 1);
  // Reads through the Russian name what was written through the English one; both lead to the same
  // setting.
  EXPECT_EQ(itemOf(driver().get(chart, u"ПоддержкаМасштаба")), 1);
  driver().set(chart, u"PeriodicVariantRepetition", core::Value(core::Numeric(3)));
  EXPECT_EQ(driver().get(chart, u"PeriodicVariantRepetition").getNumeric(), core::Numeric(3));

  // 0 is of the right type but outside the range, hence a value error. The two writes after it
  // fail by type instead: a number is not turned into a boolean, and an item of another
  // enumeration is not accepted for its number.
  EXPECT_THROW(driver().set(chart, u"PeriodicVariantRepetition", core::Value(core::Numeric(0))),
               core::property_value_mismatch);
  EXPECT_THROW(driver().set(chart, u"ShowEmptyValues", core::Value(core::Numeric(1))),
               core::property_type_mismatch);
  EXPECT_THROW(driver().set(chart, u"ScaleKeeping", enumValue(u"TimeScaleUnitType", u"Day")),
               core::property_type_mismatch);
  // The start of the whole interval cannot be assigned on its own in this state; SetWholeInterval
  // sets both ends together.
  EXPECT_THROW(driver().set(chart, u"BeginOfWholeInterval", core::Value(core::Date(2024, 1, 1))),
               core::Exception);
  // The values from before the failed writes: 3 repetitions, empty values hidden and the Period
  // item.
  EXPECT_EQ(object.getPeriodicVariantRepetition(), 3u);
  EXPECT_FALSE(object.getShowEmptyValues());
  EXPECT_EQ(object.getScaleKeeping(), 1);
  driver().set(chart, u"VerticalStretch", enumValue(u"GanttChartVerticalStretch", u"StretchRows"));
  EXPECT_EQ(object.getVerticalStretch(),
            itemOf(enumValue(u"GanttChartVerticalStretch", u"StretchRows")));
  driver().set(chart, u"ВертикальнаяПрокрутка", core::Value(false));
  EXPECT_FALSE(object.getVerticalScroll());
  // A stored 0 is shown as stored, not as the version resolves it.
  EXPECT_EQ(itemOf(driver().get(chart, u"IntervalTextRepresentation")), 0);
  EXPECT_TRUE(driver().get(chart, u"BackgroundIntervals").queryObject<core::IContext>());
  EXPECT_TRUE(driver().get(chart, u"DataColumns").queryObject<core::IContext>());
  EXPECT_EQ(driver().get(chart, u"PlotArea").getIValue()->getTypeCLSID(),
            ids::kTYPE_GanttChartPlotArea);
}

TEST_F(GanttChartScriptTypeTest, TheWholeIntervalIsSetOnlyWithinItsBoundsAndWhenNotDetected) {
  const core::Value chart = newChart();
  auto setWhole = [&](core::Date begin, core::Date end) {
    driver().call(chart, u"SetWholeInterval", {core::Value(begin), core::Value(end)});
  };
  // Read before the refused call, because the test has no fixed date to expect for a new chart.
  const core::Value before = driver().get(chart, u"BeginOfWholeInterval");
  EXPECT_THROW(setWhole(core::Date(2024, 1, 1), core::Date(2024, 2, 1)), core::Exception)
      << "detected automatically";
  EXPECT_EQ(driver().get(chart, u"BeginOfWholeInterval"), before);

  // From here on the interval is the script's to set; the same method was refused above while
  // detection was on.
  driver().set(chart, u"AutoDetectWholeInterval", core::Value(false));
  const core::Date day(2024, 5, 10);
  const core::DateSpan second(10000);
  const struct {
    const char* name;
    core::Value begin, end;
    // Each holds the index of the parameter to blame, 0 for the start and 1 for the end, or -1 for
    // no such error. Both at -1 means that the call succeeds.
    int typeError, valueError;
  } cases[] = {
      {"equal dates", core::Value(day), core::Value(day), -1, -1},
      {"end a second before the start", core::Value(day), core::Value(day - second), -1, 1},
      {"start before the year 1000", core::Value(core::Date(1000, 1, 1) - second), core::Value(day),
       -1, 0},
      {"end after the year 3000", core::Value(day), core::Value(core::Date(3000, 1, 2)), -1, 1},
      {"empty start", core::Value(core::Date()), core::Value(day), -1, 0},
      {"start no date", text(u"today"), core::Value(day), 0, -1},
      {"end no date", core::Value(day), core::Value(core::Numeric(5)), 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets a known interval before each case, so that a refused call can be told from one that
    // wrote something.
    driver().call(chart, u"SetWholeInterval",
                  {core::Value(core::Date(2020, 1, 1)), core::Value(core::Date(2020, 2, 1))});
    auto call = [&] { driver().call(chart, u"УстановитьПолныйИнтервал", {c.begin, c.end}); };
    if (c.typeError >= 0) {
      EXPECT_EQ(parameterOf<core::parameter_type_mismatch>(call), c.typeError);
    } else if (c.valueError >= 0) {
      EXPECT_EQ(parameterOf<core::parameter_value_mismatch>(call), c.valueError);
    } else {
      call();
    }
    const bool changed = c.typeError < 0 && c.valueError < 0;
    // Both ends are checked after a failure too. In the case "end no date" the start is valid, yet
    // it must stay at 1 January 2020: the arguments are checked before either is stored.
    EXPECT_EQ(driver().get(chart, u"BeginOfWholeInterval"),
              changed ? c.begin : core::Value(core::Date(2020, 1, 1)));
    EXPECT_EQ(driver().get(chart, u"EndOfWholeInterval"),
              changed ? c.end : core::Value(core::Date(2020, 2, 1)));
  }
}

TEST_F(GanttChartScriptTypeTest, MethodsTakeOnlyItemsOfTheirOwnStores) {
  const core::Value chart = newChart();
  const core::Value other = newChart();
  const core::Value point = driver().call(chart, u"SetPoint", {text(u"Build")});
  // The second argument names the parent by its value, and the child's parent id shows that the
  // existing "Build" was found.
  const core::Value child = driver().call(chart, u"SetPoint", {text(u"Walls"), text(u"Build")});
  const core::Value series = driver().call(chart, u"УстановитьСерию", {text(u"Plan")});
  // Has the same text as the point of the first chart, so a later refusal cannot be due to the
  // value.
  const core::Value foreign = driver().call(other, u"SetPoint", {text(u"Build")});
  EXPECT_EQ(child.queryObject<IChartItem>()->getParentId(),
            point.queryObject<IChartItem>()->getId());

  const core::Value value = driver().call(chart, u"GetValue", {point, series});
  com::ComPtr<IGanttChartValue> made = value.queryObject<IGanttChartValue>();
  ASSERT_TRUE(made);
  // Point id in the upper half, series id in the lower; the cast comes before the shift because
  // the id is only 32 bits wide.
  const uint64_t key = (uint64_t{point.queryObject<IChartItem>()->getId()} << 32) |
                       series.queryObject<IChartItem>()->getId();
  EXPECT_EQ(made->getID(), key);
  // A second request for the cell returns the object made by the first, so a script can compare
  // the results by identity.
  EXPECT_EQ(driver().call(chart, u"GetValue", {point, series}).getIValue(), value.getIValue());

  // Items of the wrong chart or the wrong store are chart items nonetheless, so they give a value
  // error at the position where they stand. Something that is no item, like the text further down,
  // gives a type error.
  EXPECT_EQ(parameterOf<core::parameter_value_mismatch>([&] {
              driver().call(chart, u"GetValue", {foreign, series});
            }),
            0);
  EXPECT_EQ(parameterOf<core::parameter_value_mismatch>([&] {
              driver().call(chart, u"GetValue", {series, series});
            }),
            0);
  EXPECT_EQ(parameterOf<core::parameter_value_mismatch>([&] {
              driver().call(chart, u"GetValue", {point, point});
            }),
            1);
  EXPECT_EQ(parameterOf<core::parameter_type_mismatch>([&] {
              driver().call(chart, u"GetValue", {text(u"x"), series});
            }),
            0);
  // The flag must be a boolean; a number 1 is not converted, and the error names parameter 1.
  EXPECT_EQ(parameterOf<core::parameter_type_mismatch>([&] {
              driver().call(chart, u"ExpandPoint", {point, core::Value(core::Numeric(1))});
            }),
            1);

  // The point has a child from above. Expanding and collapsing are read back through
  // PointExpanded, once by each of its names.
  driver().call(chart, u"ExpandPoint", {point, core::Value(false)});
  EXPECT_TRUE(driver().call(chart, u"PointExpanded", {point}).getBoolean());
  driver().call(chart, u"CollapsePoint", {point, core::Value(false)});
  EXPECT_FALSE(driver().call(chart, u"РазвернутаТочка", {point}).getBoolean());
  driver().call(chart, u"ShowPointLevel");  // no argument: level 0 expands every point
  EXPECT_TRUE(driver().call(chart, u"PointExpanded", {point}).getBoolean());
  EXPECT_EQ(parameterOf<core::parameter_value_mismatch>(
                [&] { driver().call(chart, u"ShowPointLevel", {core::Value(core::Numeric(-1))}); }),
            0);
  // ShowPointLevel works on points alone, so the series is still not expanded.
  EXPECT_FALSE(driver().call(chart, u"SeriesExpanded", {series}).getBoolean());
}

// Value ids and interval ids are separate types to the script: a well-formed id that matches
// nothing gives Undefined, while an id of the other kind is an error.
TEST_F(GanttChartScriptTypeTest, FindByIdTakesOnlyItsKindOfIdAndClearEmptiesTheStores) {
  const core::Value chart = newChart();
  GanttChart& object = chartOf(chart);
  const core::Value point = driver().call(chart, u"SetPoint", {text(u"A")});
  const core::Value series = driver().call(chart, u"SetSeries", {text(u"S")});
  const core::Value value = driver().call(chart, u"GetValue", {point, series});
  const core::Value valueId = driver().get(value, u"ID");
  EXPECT_EQ(driver().call(chart, u"FindValueByID", {valueId}).getIValue(), value.getIValue());

  const uint64_t key = value.queryObject<IGanttChartValue>()->getID();
  // Adds the interval on the C++ object, under the key that the script's value reports, so script
  // and chart must mean the same cell.
  IGanttChartInterval* interval = object.addInterval(key, false, true);
  // A new id object has not been given the id of any value, so the lookup finds none and must not
  // raise an error.
  const core::Value unknownValueId = driver().create(u"GanttChartValueID");
  EXPECT_TRUE(driver().call(chart, u"FindValueByID", {unknownValueId}).isUndefined());
  const core::Value intervalId = driver().create(u"GanttChartIntervalID");
  intervalId.queryObject<IGanttChartIntervalID>()->setId(interval->getId());
  // Checks that the script gets the chart's own interval, not a copy with the same id.
  EXPECT_EQ(driver()
                .call(chart, u"FindIntervalByID", {intervalId})
                .queryObject<IGanttChartInterval>()
                .get(),
            interval);
  EXPECT_EQ(parameterOf<core::parameter_type_mismatch>(
                [&] { driver().call(chart, u"FindValueByID", {intervalId}); }),
            0);
  EXPECT_EQ(parameterOf<core::parameter_type_mismatch>(
                [&] { driver().call(chart, u"FindIntervalByID", {valueId}); }),
            0);

  // Clear also takes the intervals along with the points and series, so the plain interval pointer
  // above must not be used after this call.
  driver().call(chart, u"Clear");
  EXPECT_TRUE(object.getPointStore()->isEmpty());
  EXPECT_TRUE(object.getSeriesStore()->isEmpty());
  EXPECT_FALSE(object.hasIntervals(key));
}

}  // namespace
}  // namespace chart::test

namespace chart::test {
namespace {

TEST_F(GanttChartScriptTypeTest, MethodsDescribeTheirParameters) {
  const core::Value chart = newChart();
  com::ComPtr<core::IContextDefExt> extension = chart.queryObject<core::IContextDefExt>();
  com::ComPtr<core::IContext> context = chart.queryObject<core::IContext>();
  ASSERT_TRUE(extension && context);
  // The table gives the exact parameters in order. Similar methods differ on purpose here:
  // ExpandPoint requires its second argument and CollapseSeries does not, and the level methods
  // name theirs differently.
  const struct {
    const char16_t* method;
    std::vector<std::pair<std::string, bool>> params;  // English name, required
  } cases[] = {
      {u"GetPicture", {{"Width", false}, {"Height", false}, {"PictureFormat", false}}},
      {u"SetSeries", {{"Value", true}, {"ParentValue", false}}},
      {u"ExpandPoint", {{"Point", true}, {"WithSubordinates", true}}},
      {u"CollapseSeries", {{"Series", true}, {"WithSubordinates", false}}},
      {u"ShowPointLevel", {{"NumberOfLevels", false}}},
      {u"ShowSeriesLevel", {{"Level", false}}},
      {u"FindIntervalByID", {{"ID", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.method)));
    const int32_t method = context->findMethod(c.method);
    // Stops at an unknown name, since a negative number must not be passed on as a method index.
    ASSERT_GE(method, 0);
    core::ContextVariantInfo info;
    ASSERT_EQ(extension->getMethodParamInfos(method, 0, &info), 0);
    std::vector<std::pair<std::string, bool>> got;
    for (const core::ContextParamInfo& param : info.params)
      got.emplace_back(utf8(param.englishName), param.required);
    // Compares the whole lists, so a missing, extra or reordered parameter fails as well as a
    // wrong name.
    EXPECT_EQ(got, c.params);
  }
  core::ContextVariantInfo none;
  // A method without parameters reports -1 and leaves the description empty, which callers must
  // tell apart from the 0 of a filled one.
  EXPECT_EQ(extension->getMethodParamInfos(context->findMethod(u"Clear"), 0, &none), -1);
  EXPECT_TRUE(none.params.empty());
}

}  // namespace
}  // namespace chart::test

namespace chart::test {
namespace {

TEST_F(GanttChartScriptTypeTest, TheTypeDescribesThePredefinedColumnsOfTheDataTable) {
  // Instantiates the type itself, not a chart: the column descriptions are available before any
  // chart exists.
  com::ComPtr<IUnknown> type = process().instantiate(ids::kTYPE_GanttChart, IUnknown::iid);
  com::ComPtr<PredefinedColumns> columns = com::queryInterface<PredefinedColumns>(type.get());
  com::ComPtr<PredefinedColumnKey> key = com::queryInterface<PredefinedColumnKey>(type.get());
  ASSERT_TRUE(columns && key);
  EXPECT_EQ(columns->columnCount(), 2);
  // Indexes 0 and 1 are the two known columns; 2 is the first past the end and -1 lies before the
  // start.
  const struct {
    int32_t index;
    bool known;
    const char* english;
    const char* russian;
  } cases[] = {{0, true, "Point", "Точка"},
               {1, true, "Text", "Текст"},
               {2, false, "", ""},
               {-1, false, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    ColumnId id;
    columns->columnId(id, c.index);
    // An unknown index is not echoed back: the id comes out with index -1 and the flag off.
    EXPECT_EQ(id.index, c.known ? c.index : -1);
    EXPECT_EQ(id.flag, c.known);
    EXPECT_EQ(id.identifier, GUID{});
    ColumnDescription description;
    // A value other than the expected 0, so that the check below proves that columnInfo wrote the
    // flags.
    description.flags = 7;
    // The flag is set even for the unknown indexes, so the refusal has to come from the index
    // itself.
    EXPECT_EQ(columns->columnInfo(ColumnId{c.index, GUID{}, true}, description, nullptr), c.known);
    EXPECT_EQ(utf8(description.englishName), c.english);
    EXPECT_EQ(utf8(description.russianName), c.russian);
    if (c.known) {
      EXPECT_FALSE(description.caption.empty());
      EXPECT_EQ(description.types, core::TypeDomainPattern(ids::kTYPE_String));
      EXPECT_EQ(description.flags, 0);
    }
  }
  // Starts with index 5 and the flag off, so both must be overwritten to arrive at column 0,
  // "Point".
  ColumnId first{5, GUID{}, false};
  key->defaultColumnId(first);
  EXPECT_EQ(first.index, 0);
  EXPECT_TRUE(first.flag);
  // The type has a default column but lists no column ids of its own, so the count and the query
  // must agree on none.
  EXPECT_EQ(key->columnIdCount(), 0);
  EXPECT_FALSE(key->hasColumnIds());
}

}  // namespace
}  // namespace chart::test
