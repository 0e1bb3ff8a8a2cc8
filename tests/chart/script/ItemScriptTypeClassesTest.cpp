// The class side of the general chart's item script types: which type classes take an outer
// object, how their type objects count references, what they answer about their values.
#include <gtest/gtest.h>

#include "chart/script/ItemScriptTestSupport.h"
#include "script/items/ChartItemCollections.h"
#include "script/items/ChartLegendAreaObject.h"
#include "script/items/ChartPlotAreaObject.h"
#include "script/items/ChartPointObject.h"
#include "script/items/ChartSeriesObject.h"
#include "script/items/ChartTitleAreaObject.h"
#include "script/items/ChartValueObject.h"

namespace chart {
namespace {

using test::utf8;

class ItemScriptTypeClassesTest : public test::ItemScriptTest {};

// Each row goes through two routes: the creator function called directly with an outer object,
// then the class created by its CLSID in the test process. The second route checks the
// registration as well as the object.
TEST_F(ItemScriptTypeClassesTest, TypeClassesAnswerAsTheirKindSays) {
  struct Case {
    const char* name;
    CLSID type;
    com::CreatorFunction create;
    // True means the creator accepts an outer object. False means it refuses one, and the type
    // object's AddRef and Release both answer 1 whatever happens.
    bool counted;
    const char* presentationKey;
    const char* russianName;
  };
  const Case cases[] = {
      {"value", ids::kTYPE_ChartValue, &createChartValueTypeInstance, false,
       "IDS_TYPE_PRESENTATION_CHARTVALUE", "ЗначениеДиаграммы"},
      {"series", ids::kTYPE_ChartSeries, &createChartSeriesTypeInstance, false,
       "IDS_TYPE_PRESENTATION_CHARTSERIES", "СерияДиаграммы"},
      {"point", ids::kTYPE_ChartPoint, &createChartPointTypeInstance, false,
       "IDS_TYPE_PRESENTATION_CHARTPOINT", "ТочкаДиаграммы"},
      {"plot area", ids::kTYPE_ChartPlotArea, &createChartPlotAreaTypeInstance, true,
       "IDS_TYPE_PRESENTATION_PLOTAREA", "ОбластьПостроенияДиаграммы"},
      {"legend area", ids::kTYPE_ChartLegendArea, &createChartLegendAreaTypeInstance, true,
       "IDS_TYPE_PRESENTATION_LEGENDAREA", "ОбластьЛегендыДиаграммы"},
      {"title area", ids::kTYPE_ChartTitleArea, &createChartTitleAreaTypeInstance, true,
       "IDS_TYPE_PRESENTATION_TITLEAREA", "ОбластьЗаголовкаДиаграммы"},
      {"points", ids::kTYPE_ChartPoints, &createChartPointsTypeInstance, false,
       "IDS_TYPE_PRESENTATION_CHARTPOINTSARRAY", "ТочкиДиаграммы"},
      {"series collection", ids::kTYPE_ChartSeriesCollection,
       &createChartSeriesCollectionTypeInstance, false, "IDS_TYPE_PRESENTATION_CHARTSERIESARRAY",
       "СерииДиаграммы"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An outer object: the counted kind is made inside it, the uncounted kind refuses.
    auto* outer = new test::AggregatingOuter();
    // The non-null start value gives the refusal check its meaning: out compares equal to nullptr
    // only if the creator cleared it.
    void* out = reinterpret_cast<void*>(1);
    // COM lets an aggregated object be created only through IUnknown, so this identifier must
    // stay; another would be an error even for the kinds that accept an outer object.
    HRESULT hr = c.create(outer, IUnknown::iid, &out);
    if (c.counted) {
      EXPECT_EQ(hr, S_OK);
      ASSERT_TRUE(out);
      static_cast<IUnknown*>(out)->Release();
    } else {
      EXPECT_EQ(hr, CLASS_E_NOAGGREGATION);
      EXPECT_EQ(out, nullptr);
    }
    outer->Release();

    com::ComPtr<core::IType> type = process().createObjectAs<core::IType>(c.type);
    ASSERT_TRUE(type);
    if (!c.counted) {
      // The smart pointer already holds the object here, so a real count would answer at least 2
      // for this AddRef.
      EXPECT_EQ(type->AddRef(), 1u);
      EXPECT_EQ(type->Release(), 1u);
    }
    EXPECT_EQ(utf8(tql::WString(type->getTypeString(1))), c.russianName);
    EXPECT_EQ(utf8(type->getString()), utf8(loadChartString(c.presentationKey)));
    core::Value made(type->createIValue());
    ASSERT_TRUE(made.isObject());
    // This compares addresses: the value must refer to the very type object that made it, not to
    // another one of the same class.
    EXPECT_EQ(made.getIValue()->getIType(), type.get());
    EXPECT_EQ(made.getIValue()->getTypeCLSID(), c.type);
  }
}

// Row 6 is described without type information and row 1 names its type, so the flag has to follow
// the row and not the whole type.
TEST_F(ItemScriptTypeClassesTest, RowsWithoutTypesReportAnyType) {
  com::ComPtr<core::IType> type = process().createObjectAs<core::IType>(ids::kTYPE_ChartSeries);
  ASSERT_TRUE(type);
  com::ComPtr<core::IContextDefExt> ext = type.as<core::IContextDefExt>();
  ASSERT_TRUE(ext);
  core::ContextValueInfo details;
  ext->getPropInfo(6, details);
  EXPECT_TRUE(details.hasNoTypeInfo);
  EXPECT_EQ(utf8(details.russianName), "Расшифровка");
  // A second, fresh description is used because the flag and types left from row 6 could otherwise
  // be taken for those of row 1.
  core::ContextValueInfo color;
  ext->getPropInfo(1, color);
  EXPECT_FALSE(color.hasNoTypeInfo);
  EXPECT_TRUE(color.types.contains(ids::kTYPE_Color));
  EXPECT_FALSE(ext->isCollection());
}

}  // namespace
}  // namespace chart
