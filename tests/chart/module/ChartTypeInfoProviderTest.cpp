// The types the component lists in the platform's type pickers.
#include <gtest/gtest.h>

#include <vector>

#include "module/ChartTypeInfoProvider.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/com/ids/HostIds.h"
#include "platform/com/ids/ScriptObjectIds.h"

namespace chart {
namespace {

// An object with nothing but IUnknown is enough as a picture here, since the tests only compare
// the pointers they receive with null.
class Picture : public com::ObjectRoot<Picture>, public IUnknown {
 public:
  static constexpr com::InterfaceEntry<Picture> kInterfaceMap[] = {com::entry<Picture, IUnknown>()};
};

// Stands in for the platform's picture service. It makes a new object on each request and keeps
// the requested index, so a test can check both that a picture arrived and which entries asked for
// one.
class PictureSource : public com::ObjectRoot<PictureSource>, public core::IPictureSource {
 public:
  static constexpr com::InterfaceEntry<PictureSource> kInterfaceMap[] = {
      com::entry<PictureSource, core::IPictureSource>()};
  // The one reference to the new object leaves through out, because detach() gives it up without
  // releasing it. The returned pointer is the same object and carries no reference of its own, so
  // a caller must release it once, not twice.
  IUnknown* getPicture(IUnknown** out, int32_t index) override {
    asked.push_back(index);
    *out = com::makeObject<Picture, IUnknown>().detach();
    return *out;
  }
  // Indexes in the order they were requested. Comparing the whole vector also catches extra
  // requests, repeated ones and a changed order.
  std::vector<int32_t> asked;
};

const core::TermPair kFirst{u"First", u"Первый"};
const core::TermPair kSecond{u"Second", u"Второй"};
constexpr GUID kCategoryA = com::guid("{11111111-0000-0000-0000-00000000000A}");
constexpr GUID kCategoryB = com::guid("{11111111-0000-0000-0000-00000000000B}");
constexpr CLSID kTypeOne = com::guid("{22222222-0000-0000-0000-000000000001}");
constexpr CLSID kTypeTwo = com::guid("{22222222-0000-0000-0000-000000000002}");

// The categories a block is listed for. Category A stands second in kBoth, so a lookup that looked
// only at the first entry of a list would miss the second block.
constexpr const GUID* kAOnly[] = {&kCategoryA};
constexpr const GUID* kBoth[] = {&kCategoryB, &kCategoryA};
// The third value is the numeric id, the flag puts the type in the "System enumerations" group,
// and the last value is the picture index. An index of -1 means no picture, while 0 is a real
// index.
constexpr TypeInfoEntry kFirstBlock[] = {{&kTypeOne, &kFirst, 10, false, 3}};
constexpr TypeInfoEntry kSecondBlock[] = {{&kTypeTwo, &kSecond, 20, true, -1},
                                          {&kTypeOne, &kFirst, 30, true, 0}};
// Category A gets both blocks, which gives ids 10, 20, 30. Category B gets only the second one,
// which gives 20, 30. kTypeOne appears in both blocks, so category A also shows that a repeated
// type is not merged.
const TypeInfoBlock kBlocks[] = {{kAOnly, kFirstBlock}, {kBoth, kSecondBlock}};

TEST(TypeInfoBlocksTest, BlocksOfTheCategoryAppendInOrder) {
  struct Case {
    const char* name;
    const GUID* category;
    int32_t language;
    std::vector<int32_t> ids;
    std::vector<const char16_t*> names;
    std::vector<const char16_t*> groups;
  } cases[] = {
      {"both blocks",
       &kCategoryA,
       0,
       {10, 20, 30},
       {u"First", u"Second", u"First"},
       {u"", u"System enumerations", u"System enumerations"}},
      {"second block only, in Russian",
       &kCategoryB,
       1,
       {20, 30},
       {u"Второй", u"Первый"},
       {u"Системные перечисления", u"Системные перечисления"}},
      {"no block", &core::kUUIDNull, 0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One blank record is there before the call, so the expected sizes are one larger than the id
    // lists and record i of a case is found at types[i + 1]. For the "no block" case the size must
    // stay 1.
    std::vector<core::TypeDescription> types(1);
    // With a null picture source each record must end with a null picture, including the entries
    // whose picture index is 3 or 0.
    describeTypeBlocks(kBlocks, *c.category, c.language, nullptr, types);
    ASSERT_EQ(types.size(), c.ids.size() + 1) << "records are appended after what the caller had";
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      const core::TypeDescription& type = types[i + 1];
      EXPECT_EQ(type.numericId, c.ids[i]);
      EXPECT_EQ(type.typeName, tql::WString(c.names[i]));
      EXPECT_EQ(type.groupName, tql::WString(c.groups[i]));
      EXPECT_EQ(type.picture, nullptr);
      // Only the fifth flag is set, and it is the same for grouped and ungrouped entries, so the
      // flags do not depend on the group switch of the row.
      EXPECT_EQ(type.flags, (std::array<bool, 7>{false, false, false, false, true, false, false}));
    }
  }
}

TEST(TypeInfoBlocksTest, PicturesAreAskedOnlyForEntriesThatHaveOne) {
  com::ComPtr<core::IPictureSource> source = com::makeObject<PictureSource, core::IPictureSource>();
  std::vector<core::TypeDescription> types;
  describeTypeBlocks(kBlocks, kCategoryA, 0, source.get(), types);
  ASSERT_EQ(types.size(), 3u);
  EXPECT_NE(types[0].picture, nullptr);
  EXPECT_EQ(types[1].picture, nullptr);
  EXPECT_NE(types[2].picture, nullptr);
  // The entries of category A have picture indexes 3, -1 and 0. The request list {3, 0} shows that
  // -1 is skipped before the source is called and that 0 is not mistaken for "none".
  EXPECT_EQ(static_cast<PictureSource&>(*source.get()).asked, (std::vector<int32_t>{3, 0}));
}

class ChartTypeInfoProviderTest : public ::testing::Test {
 protected:
  com::ComPtr<core::ITypeInfoProvider> provider =
      com::makeObject<ChartTypeInfoProvider, core::ITypeInfoProvider>();
  // pictureSource() is called on the concrete class, hence the cast. It holds because the fixture
  // itself made the object as a ChartTypeInfoProvider.
  ChartTypeInfoProvider& body() { return static_cast<ChartTypeInfoProvider&>(*provider.get()); }
  // Services are handed over through a second interface of the same object, so a source set here
  // is the one describeTypes uses later.
  com::ComPtr<core::ServiceInjection> injection() { return provider.as<core::ServiceInjection>(); }
};

TEST_F(ChartTypeInfoProviderTest, EveryCategoryGetsItsBlocksInOrder) {
  std::vector<core::TypeDescription> types;
  // The null category lists everything in the provider's own blocks, unlike the test blocks above,
  // where it matches nothing. Language 1 selects the Russian names.
  provider->describeTypes(core::kUUIDNull, 1, types);
  // Blocks 1 to 6, 8 and 9: 2 + 2 + 1 + 1 + 2 + 30 + 6 + 1.
  ASSERT_EQ(types.size(), 45u);
  // index is the position in the full list, so a row checks the order of the blocks as well as
  // their content. A null name leaves the name unchecked and still checks the type, id and group.
  struct Row {
    std::size_t index;
    const CLSID* type;
    int32_t numericId;
    const char16_t* name;
    bool inGroup;
  };
  // The first five blocks hold 2 + 2 + 1 + 1 + 2 = 8 records, so the block of 30 covers indexes 8
  // to 37 and is sampled at both ends and at 23. The next six records are 38 to 43, and the last
  // one is 44.
  const Row rows[] = {
      {0, &ids::kTYPE_Chart, 60030, u"Диаграмма", false},
      {1, &ids::kTYPE_Dendrogram, 60050, u"Дендрограмма", false},
      {2, &ids::kTYPE_ChartType, 100092, u"ТипДиаграммы", true},
      {3, &ids::kTYPE_PivotChartType, 100094, u"ТипСводнойДиаграммы", true},
      {4, &ids::kTYPE_GaugeChartQualityBands, 100090, u"ПолосыИзмерительнойДиаграммы", true},
      {5, &ids::kTYPE_ChartTrendlines, 100090, u"ЛинииТрендаДиаграммы", true},
      {6, &ids::kTYPE_ChartReferenceBands, 60031, u"ИнформационныеИнтервалыДиаграммы", false},
      {7, &ids::kTYPE_ChartReferenceLines, 60031, u"ИнформационныеЛинииДиаграммы", true},
      {8, &ids::kTYPE_ChartTrendlineApproximationType, 100097, nullptr, true},
      {23, &ids::kTYPE_ChartLabelsOrientation, 100108, u"ОриентацияПодписейДиаграммы", true},
      {37, &ids::kTYPE_GanttChartIntervalTextRepresentation, 100122, nullptr, true},
      {38, &ids::kTYPE_ChartLabelArea, 96380, u"ОбластьПодписиДиаграммы", false},
      {39, &ids::kTYPE_ChartAxis, 96382, u"ОсьДиаграммы", false},
      {40, &ids::kTYPE_ChartScale, 96381, u"ШкалаДиаграммы", false},
      {41, &ids::kTYPE_ChartColorPaletteDescription, 96383, u"ОписаниеПалитрыЦветовДиаграммы",
       false},
      {42, &ids::kTYPE_ChartReferenceLine, 96384, u"ИнформационнаяЛинияДиаграммы", false},
      {43, &ids::kTYPE_ChartReferenceBand, 96385, u"ИнформационныйИнтервалДиаграммы", false},
      {44, &ids::kTYPE_GanttChart, 60040, u"ДиаграммаГанта", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    const core::TypeDescription& type = types[row.index];
    EXPECT_EQ(type.typeClsid, *row.type);
    EXPECT_EQ(type.numericId, row.numericId);
    if (row.name) {
      EXPECT_EQ(type.typeName, tql::WString(row.name));
    }
    EXPECT_EQ(type.groupName,
              row.inGroup ? tql::WString(u"Системные перечисления") : tql::WString());
  }

  // describeTypes appends, so without this the second call would leave 90 records and front()
  // would still be the Russian name from the first call.
  types.clear();
  provider->describeTypes(core::kClientTypeInfoCategory, 0, types);
  ASSERT_EQ(types.size(), 45u);
  EXPECT_EQ(types.front().typeName, tql::WString(u"Chart"));
  EXPECT_EQ(types[1].typeName, tql::WString(u"Dendrogram"));
  EXPECT_EQ(types.back().typeName, tql::WString(u"GanttChart"));

  // Grid columns: the quality bands, trend lines, reference collections and the Gantt chart.
  types.clear();
  provider->describeTypes(core::kGridTypeInfoCategory, 0, types);
  ASSERT_EQ(types.size(), 5u);
  EXPECT_EQ(types[0].typeClsid, ids::kTYPE_GaugeChartQualityBands);
  // The Gantt chart follows directly after the four collection types, so the enumerations and the
  // six chart part types are left out for grid columns.
  EXPECT_EQ(types[4].typeClsid, ids::kTYPE_GanttChart);
}

// This list is not a cut of the general one: the dendrogram is missing, and the chart type
// enumeration has no group here although it has one under the null category.
TEST_F(ChartTypeInfoProviderTest, TheMobileCategoryHasItsOwnBlock) {
  std::vector<core::TypeDescription> types;
  provider->describeTypes(core::kMobileAppTypeInfoCategory, 0, types);
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].typeClsid, ids::kTYPE_Chart);
  EXPECT_EQ(types[1].typeClsid, ids::kTYPE_ChartType);
  for (const core::TypeDescription& type : types) EXPECT_TRUE(type.groupName.empty());
}

TEST_F(ChartTypeInfoProviderTest, OnlyThePictureServiceIsTaken) {
  com::ComPtr<core::IPictureSource> source = com::makeObject<PictureSource, core::IPictureSource>();
  injection()->setService(source.get(), ids::kIID_PictureSource);
  EXPECT_EQ(body().pictureSource(), source.get());
  // The id decides what happens, not the pointer. A null pointer under a different id must not
  // clear the stored source, while the same null under the picture id at the end of the test does.
  injection()->setService(nullptr, ids::kIID_ServiceInjection);
  EXPECT_EQ(body().pictureSource(), source.get()) << "another service leaves the source";

  std::vector<core::TypeDescription> types;
  provider->describeTypes(core::kEditTypeInfoCategory, 0, types);
  // The source is new in this test, so its request list holds just what this call asked for: three
  // pictures for the whole edit list.
  EXPECT_NE(types[0].picture, nullptr);
  // Block 9 (the Gantt chart) is listed for editing too; the enumerations between have no picture.
  EXPECT_EQ(static_cast<PictureSource&>(*source.get()).asked, (std::vector<int32_t>{4, 5, 1}));

  injection()->setService(nullptr, ids::kIID_PictureSource);
  EXPECT_EQ(body().pictureSource(), nullptr);
}

TEST_F(ChartTypeInfoProviderTest, TypeObjectsOnlyForTheirTypes) {
  // A non-null start value lets the next check prove that the call itself wrote null for a type it
  // does not know.
  IUnknown* out = reinterpret_cast<IUnknown*>(1);
  EXPECT_EQ(
      provider->createTypeObject(&out, com::guid("{639FE076-6DF9-4E99-8FCA-6D56C52D948E}"), 0),
      nullptr);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(provider->createTypeObject(&out, ids::kTYPE_GanttChart, 0), nullptr)
      << "not made without a process";
  // A null out pointer must be tolerated and give a null result, even for a type the provider has
  // objects for.
  EXPECT_EQ(provider->createTypeObject(nullptr, ids::kTYPE_GanttChart, 0), nullptr);
  provider->createTypeEditor(&out, ids::kTYPE_Chart);
  EXPECT_EQ(out, nullptr);
  core::TypeDescription description;
  // The provider answers lists only. A single description is refused even for the chart type
  // enumeration, which describeTypes does list.
  EXPECT_FALSE(provider->describeType(ids::kTYPE_ChartType, 0, description));
  // The count is 0 although describeTypes gives 45 records for the same category, so the number of
  // types has to be taken from the filled vector.
  EXPECT_EQ(provider->getTypeCount(core::kUUIDNull), 0);
}

}  // namespace
}  // namespace chart
