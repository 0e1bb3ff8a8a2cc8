// The script types of the pivot chart and its areas: the rows shown at each compatibility
// version, the own rows' checks and effects, and "Refresh".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "module/ModuleStatics.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotChartDataModel.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {
namespace {

/// A data model whose source fails on every refresh, as a bound source that reports an error.
class FailingDataModel : public PivotChartDataModel {
 public:
  void refresh() override {
    throw PivotSourceTranslatorException(PivotSourceTranslatorException::kDataSourceError);
  }
};

HRESULT createFailingDataModel(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<FailingDataModel, com::Aggregation::Supported>::create(outer, iid, out);
}

constinit core::ModuleClassRecord g_failingDataModelRecord = core::makeClassRecord(
    ids::kCLSID_PivotChartDataModel, &createFailingDataModel, core::ClassKind::Object, "chart");

class PivotScriptTypesTest : public test::ValueTypeTest {
 protected:
  core::Value makeChart(int32_t version) {
    setCompatibilityVersion(version);
    return driver().create(u"PivotChart");
  }
  static PivotChart& chartOf(const core::Value& value) {
    return *static_cast<PivotChart*>(value.queryObject<IPivotChart>().get());
  }
  static com::ComPtr<core::IContext> contextOf(const core::Value& value) {
    return value.queryObject<core::IContext>();
  }
};

struct VersionCase {
  int32_t version;
  int32_t chartRows, titleAreaRow, plotAreaRows, plotOwnRow;
};

// Each version in a process of its own: a type reads the version once, when it first lists its rows.
class PivotScriptRowsTest : public PivotScriptTypesTest,
                            public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PivotScriptRowsTest, RowsShownFollowTheCompatibilityVersion) {
  const VersionCase& c = GetParam();
  const core::Value chart = makeChart(c.version);
  com::ComPtr<core::IContext> context = contextOf(chart);
  ASSERT_TRUE(context);
  EXPECT_EQ(context->getNProps(), c.chartRows);
  EXPECT_EQ(context->findProp(u"TitleArea"), c.titleAreaRow);
  EXPECT_EQ(context->findProp(u"Attributes"), c.chartRows - 1);
  EXPECT_EQ(context->findProp(u"Transparent"), 0);
  EXPECT_EQ(context->findProp(u"ChartType"), -1);
  EXPECT_EQ(context->getNMethods(), 2);
  EXPECT_EQ(context->findMethod(u"GetPicture"), 0);
  EXPECT_EQ(context->findMethod(u"Refresh"), 1);

  com::ComPtr<core::IContext> plot = contextOf(driver().get(chart, u"PlotArea"));
  ASSERT_TRUE(plot);
  EXPECT_EQ(plot->getNProps(), c.plotAreaRows);
  EXPECT_EQ(plot->findProp(u"HorizontalScaleLabelsOrientation"), c.plotOwnRow);
  EXPECT_EQ(plot->findProp(u"HorizontalScaleTopLevelCount"), c.plotOwnRow + 1);
  EXPECT_GE(plot->findProp(u"ScaleColor"), 0);
  EXPECT_EQ(plot->findProp(u"ShowScale"), -1);
  for (const char16_t* area : {u"TitleArea", u"LegendArea"})
    EXPECT_EQ(contextOf(driver().get(chart, area))->getNProps(), 12);
}

INSTANTIATE_TEST_SUITE_P(Versions, PivotScriptRowsTest,
                         ::testing::Values(VersionCase{80320, 41, 22, 17, 15},
                                           VersionCase{80324, 41, 22, 17, 15},
                                           VersionCase{80319, 84, 65, 21, 19}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                           return "v" + std::to_string(info.param.version);
                         });

TEST_F(PivotScriptTypesTest, OwnRowsHaveNamesInTwoLanguagesOnly) {
  const core::Value chart = makeChart(80324);
  com::ComPtr<core::IContext> context = contextOf(chart);
  EXPECT_EQ(std::u16string_view(context->getPropName(22, 1)), u"ОбластьЗаголовка");
  EXPECT_EQ(context->getPropName(22, 2), nullptr);
  EXPECT_EQ(context->getNParams(1), 0);
  EXPECT_FALSE(context->hasRetVal(1));
  EXPECT_TRUE(context->call(1, nullptr, {}));
  EXPECT_FALSE(context->call(2, nullptr, {}));
  // Read-only own rows refuse a write.
  EXPECT_FALSE(context->setPropVal(22, core::GenericValue()));
  EXPECT_FALSE(context->setPropVal(context->findProp(u"Fields"), core::GenericValue()));
  EXPECT_EQ(driver().get(chart, u"PlotArea"), driver().get(chart, u"PlotArea"));
}

TEST_F(PivotScriptTypesTest, WritesAreCheckedAndBadValuesChangeNothing) {
  const core::Value chart = makeChart(80324);
  PivotChart& object = chartOf(chart);
  const core::Value number(core::Numeric(3));
  const struct {
    const char* name;
    const char16_t* property;
    core::Value value;
    bool typeError;
  } refused[] = {
      {"count 0", u"HorizontalScaleValueCount", core::Value(core::Numeric(0)), false},
      {"count 0.4", u"HorizontalScaleValueCount", core::Value(core::Numeric(0.4)), false},
      {"width 0.99", u"HorizontalScaleValueMinWidth", core::Value(core::Numeric(0.99)), false},
      {"count text", u"HorizontalScaleValueCount", core::Value(u"six"), true},
      {"other enumeration", u"PointsValuesShowMode",
       enumValue(u"PivotChartScaleKeeping", u"AllValues"), true},
      {"number as colour", u"FieldAreasBackColor", number, true},
      {"number as type", u"PivotChartType", number, true},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    if (c.typeError)
      EXPECT_THROW(driver().set(chart, c.property, c.value), core::property_type_mismatch);
    else
      EXPECT_THROW(driver().set(chart, c.property, c.value), core::property_value_mismatch);
  }
  EXPECT_EQ(object.getHorizontalScaleValueCount(), 6);
  EXPECT_EQ(object.getHorizontalScaleValueMinWidth(), 12.0);
  EXPECT_EQ(object.getPointsValuesShowMode(), 1);
  EXPECT_EQ(object.getPivotChartType(), 1);

  driver().set(chart, u"HorizontalScaleValueCount", core::Value(core::Numeric(1)));
  driver().set(chart, u"HorizontalScaleValueMinWidth", core::Value(core::Numeric(1)));
  driver().set(chart, u"PointsValuesShowMode",
               enumValue(u"PivotChartValuesShowMode", u"AllValues"));
  driver().set(chart, u"PivotChartType", enumValue(u"PivotChartType", u"Column"));
  driver().set(chart, u"HorizontalScaleKeeping",
               enumValue(u"PivotChartScaleKeeping", u"MinimumWidth"));
  EXPECT_EQ(object.getHorizontalScaleValueCount(), 1);
  EXPECT_EQ(object.getHorizontalScaleValueMinWidth(), 1.0);
  EXPECT_EQ(object.getPointsValuesShowMode(), 0);
  EXPECT_EQ(object.getPivotChartType(), 0);
  EXPECT_EQ(object.getHorizontalScaleKeeping(), 2);
  EXPECT_EQ(driver().get(chart, u"PointsValuesShowMode"),
            enumValue(u"PivotChartValuesShowMode", u"AllValues"));
  EXPECT_EQ(driver().get(chart, u"HorizontalScaleValueCount"), core::Value(core::Numeric(1)));
  EXPECT_EQ(driver().get(chart, u"ShowFields"), core::Value(true));
}

TEST_F(PivotScriptTypesTest, ADataSourceThatIsNoPivotSourceLeavesTheChartWithoutOne) {
  const core::Value chart = makeChart(80324);
  for (const core::Value& given :
       {core::Value(), core::Value(core::Numeric(5)), driver().get(chart, u"PlotArea")}) {
    driver().set(chart, u"DataSource", given);
    EXPECT_EQ(chartOf(chart).getDataSource(), nullptr);
    EXPECT_EQ(driver().get(chart, u"DataSource"), core::Value());
  }
}

TEST_F(PivotScriptTypesTest, ThePlotAreaRowsActOnThePivotChart) {
  const core::Value chart = makeChart(80324);
  const core::Value plot = driver().get(chart, u"PlotArea");
  EXPECT_EQ(driver().get(plot, u"HorizontalScaleLabelsOrientation"),
            enumValue(u"PivotChartLabelsOrientation", u"TopLevelsVertical"));
  driver().set(plot, u"HorizontalScaleLabelsOrientation",
               enumValue(u"PivotChartLabelsOrientation", u"AllLevelsVertical"));
  EXPECT_EQ(chartOf(chart).getHorizontalScaleLabelsOrientation(), 1);
  EXPECT_THROW(driver().set(plot, u"HorizontalScaleTopLevelCount", core::Value(core::Numeric(0))),
               core::property_value_mismatch);
  driver().set(plot, u"HorizontalScaleTopLevelCount", core::Value(core::Numeric(3)));
  EXPECT_EQ(chartOf(chart).getHorizontalScaleTopLevelCount(), 3);
  EXPECT_EQ(driver().get(plot, u"HorizontalScaleTopLevelCount"), core::Value(core::Numeric(3)));
}

TEST_F(PivotScriptTypesTest, OnlyGetPictureHasParameterDescriptions) {
  const core::Value chart = makeChart(80324);
  com::ComPtr<core::IContext> context = contextOf(chart);
  com::ComPtr<core::IContextDefExt> extension = chart.queryObject<core::IContextDefExt>();
  ASSERT_TRUE(extension);
  core::ContextVariantInfo info;
  EXPECT_EQ(extension->getMethodParamInfos(context->findMethod(u"GetPicture"), 0, &info), 0);
  ASSERT_EQ(info.params.size(), 3u);
  EXPECT_EQ(std::u16string_view(info.params[2].englishName.view()), u"PictureFormat");
  core::ContextVariantInfo none;
  EXPECT_EQ(extension->getMethodParamInfos(context->findMethod(u"Refresh"), 0, &none), -1);
  EXPECT_TRUE(none.params.empty());
}

TEST_F(PivotScriptTypesTest, ASourceErrorDuringRefreshReachesTheScriptAsTheChartsErrorCarryingIt) {
  ASSERT_TRUE(process().withdrawClass(ids::kCLSID_PivotChartDataModel));
  ASSERT_EQ(process().registerClass(g_failingDataModelRecord, chartModule()), S_OK);
  {
    const core::Value chart = makeChart(80324);
    try {
      driver().call(chart, u"Refresh");
      ADD_FAILURE() << "no error raised";
    } catch (const PivotSourceTranslatorException&) {
      ADD_FAILURE() << "the source's error passed untranslated";
    } catch (const core::Exception& error) {
      com::ComPtr<core::IExceptionObject> carried =
          com::queryInterface<core::IExceptionObject>(error.object());
      ASSERT_TRUE(carried);
      const auto* held =
          dynamic_cast<const PivotSourceTranslatorException*>(carried->getException());
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(held->errorKind(), PivotSourceTranslatorException::kDataSourceError);
    }
    // The chart still answers.
    EXPECT_EQ(driver().get(chart, u"ShowFields"), core::Value(true));
  }
  process().revokeClass(g_failingDataModelRecord, chartModule());
}

}  // namespace
}  // namespace chart
