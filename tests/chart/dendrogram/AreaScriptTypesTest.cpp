// The area script types of chart objects: the rows they show of the chart's area types, the
// values that front the chart's own area objects, and the deleted-item rule after the owner goes.
#include <gtest/gtest.h>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "chartobject/AreaTypeObject.h"
#include "chartobject/ChartObjectBase.h"
#include "dendrogram/DendrogramPlotAreaType.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/ChartScriptTypeIds.h"

namespace chart::test {
namespace {

// Gives the test kind a main interface of its own. The protected destructor prevents deletion
// through the interface, so the object ends only through its reference count.
struct IAreaTestKind : IUnknown {
  static constexpr IID iid = com::guid("{5B1C7E31-3A44-4D2B-9F0E-7C6A1D2E3F51}");

 protected:
  ~IAreaTestKind() = default;
};

/// A kind whose title area is the dendrogram's.
class AreaTestKind : public com::ObjectRoot<AreaTestKind>,
                     public ChartObjectBase,
                     public IAreaTestKind {
 public:
  static constexpr auto kInterfaceMap = chartObjectInterfaceMap<AreaTestKind, IAreaTestKind>();
  HRESULT finalConstruct() { return init(); }
  void finalRelease() { releaseParts(); }
  // The object's own interface map is asked first. Only E_NOINTERFACE passes the request on to the
  // aggregated parts; any other result is returned as it is.
  HRESULT internalQueryInterface(const IID& iid, void** out) {
    HRESULT hr = ObjectRoot<AreaTestKind>::internalQueryInterface(iid, out);
    return hr == E_NOINTERFACE ? queryAggregated(iid, out) : hr;
  }
  HRESULT recalculate() override { return S_OK; }
  // Areas other than the title get an empty GUID, which is why getAreaContext gives nothing for
  // the plot area.
  GUID getAreaClsid(int32_t area) override {
    return area == kTitleArea ? ids::kCLSID_DendrogramTitleArea : GUID{};
  }

 protected:
  IUnknown* controllingUnknown() override { return asUnknown(); }
  IUnknown* mainInterface() override { return static_cast<IAreaTestKind*>(this); }
  CLSID objectClsid() override { return com::guid("{5B1C7E32-3A44-4D2B-9F0E-7C6A1D2E3F52}"); }
  CLSID scriptTypeClsid() override { return com::guid("{5B1C7E33-3A44-4D2B-9F0E-7C6A1D2E3F53}"); }
  IID extensionInterface() override { return ids::kIID_DendrogramExtension; }
};

using AreaScriptTypesTest = ItemStoreTest;

// Collects the names in language 0 in row order, so that comparing two lists also compares the
// order of the rows.
std::vector<std::string> propertyNames(core::IContextDef& definition) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < definition.getNProps(); ++i) {
    const char16_t* name = definition.getPropName(i, 0);
    // A row without a name must not reach the string_view constructor, which would read through
    // the null pointer.
    names.push_back(name ? tql::toUtf8(std::u16string_view(name)) : "<none>");
  }
  return names;
}

TEST_F(AreaScriptTypesTest, TitleAreaFrontsTheChartsTitleArea) {
  com::ComPtr<IChartObject> object = com::makeObject<AreaTestKind, IChartObject>();
  // This reference does not keep the object alive; it is valid only while object holds it.
  AreaTestKind& kind = *static_cast<AreaTestKind*>(object.get());
  com::ComPtr<core::IContext> area = kind.getAreaContext(ChartObjectBase::kTitleArea);
  ASSERT_TRUE(area);
  // The context is made once and handed out again, so scripts see one identity for the area.
  EXPECT_EQ(kind.getAreaContext(ChartObjectBase::kTitleArea), area);
  EXPECT_FALSE(kind.getAreaContext(ChartObjectBase::kPlotArea));

  com::ComPtr<core::IContextDef> chartTitleArea = createContextByClsid(ids::kTYPE_ChartTitleArea);
  ASSERT_TRUE(chartTitleArea && area->getIContextDef());
  EXPECT_EQ(propertyNames(*area->getIContextDef()), propertyNames(*chartTitleArea));
  EXPECT_EQ(utf8(tql::WString(area->getIContextDef()->getPropName(0, 1))), "Текст");

  // Row 0 is the title text. Writing it through the area must reach the chart itself, and the
  // reading below goes the opposite way.
  ASSERT_TRUE(area->setPropVal(0, core::GenericValue(core::Value(u"Clusters"))));
  EXPECT_EQ(utf8(kind.chartInterface()->getTitleText()), "Clusters");
  core::GenericValue text;
  ASSERT_TRUE(area->getPropVal(0, text));
  EXPECT_EQ(utf8(text.getString()), "Clusters");

  // The owner goes while area is still held. From here on kind dangles, and property access
  // through area must report the deleted item instead of reaching into the chart.
  object = nullptr;
  core::GenericValue value;
  expectChartError([&] { area->getPropVal(7, value); }, "IDS_DELETEDITEMEXC");
}

TEST_F(AreaScriptTypesTest, PlotAreaShowsFewerChartRowsFromVersion8_3_20) {
  struct Case {
    int32_t version;
    int32_t chartRows;
  };
  // The two versions lie on either side of the change: 80320 is 8.3.20, and 80319 is the last
  // value with the longer list.
  for (const Case& c : {Case{80320, 15}, Case{80319, 19}}) {
    SCOPED_TRACE(c.version);
    setCompatibilityVersion(c.version);
    // A type object of its own: the shared one keeps the rows of the version it first saw.
    com::ComPtr<core::IContextDef> plot;
    {
      void* raw = nullptr;
      ASSERT_EQ(createDendrogramPlotAreaTypeInstance(nullptr, core::IContextDef::iid, &raw), S_OK);
      // adopt takes the pointer over without adding a reference.
      plot = com::ComPtr<core::IContextDef>::adopt(static_cast<core::IContextDef*>(raw));
    }
    const std::vector<std::string> names = propertyNames(*plot);
    // The chart's rows come first and three rows of the dendrogram follow: 15 + 3 = 18 or 19 + 3 =
    // 22.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(c.chartRows + 3));
    EXPECT_EQ(names[0], "Transparent");
    EXPECT_EQ(names[static_cast<std::size_t>(c.chartRows) - 1], "Placement");
    EXPECT_EQ(names[static_cast<std::size_t>(c.chartRows)], "VerticalLabels");
    EXPECT_EQ(names.back(), "LinkLines");
    EXPECT_TRUE(plot->isPropWritable(c.chartRows + 1));
    // Names exist for languages 0 and 1 only, and the next check asks for a row one past the end;
    // both give null.
    EXPECT_EQ(plot->getPropName(c.chartRows, 2), nullptr);
    EXPECT_EQ(plot->getPropName(c.chartRows + 3, 0), nullptr);
    // Type objects count no references: they end through their lifetime interface.
    core::TypeObjectLifetime* lifetime =
        com::queryInterface<core::TypeObjectLifetime>(plot.get()).get();
    // Detached first, so that the ComPtr does not call Release on an object that destroy has
    // already ended.
    plot.detach();
    lifetime->destroy();
  }
  void* out = reinterpret_cast<void*>(1);
  // A non-null outer object asks for aggregation, which this type refuses.
  EXPECT_EQ(createDendrogramPlotAreaTypeInstance(&store(), core::IContextDef::iid, &out),
            CLASS_E_NOAGGREGATION);
}

}  // namespace
}  // namespace chart::test
