// The manager of an enumeration and its values, built directly from the catalogue (no host: the
// values then carry no type object, which these tests do not need).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/enums/EnumTestSupport.h"
#include "enums/EnumCatalogue.h"
#include "enums/EnumClasses.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Collections.h"
#include "platform/core/EnumBases.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {
namespace {

using test::itemNumber;
using test::utf8;

// Catalogue rows the tests name.
constexpr int32_t kChartType = 0;
// These are indexes into kEnumerations. Inserting a row before one of them makes makeManager build
// a different enumeration, which shows up as failed checks on names and keys, not as a compile
// error.
constexpr int32_t kTimeScaleUnitType = 12;
constexpr int32_t kTimeScaleDayFormat = 15;
constexpr int32_t kDendrogramOrientation = 24;
constexpr int32_t kValuesBySeriesConnection = 29;
constexpr int32_t kChartColorPalette = 30;
constexpr int32_t kChartTrendlineFactor = 33;
constexpr int32_t kChartGridLinesShowMode = 48;
constexpr int32_t kReferenceLinePosition = 55;
constexpr int32_t kReferenceBandBorderPosition = 56;
constexpr int32_t kChartValueEditState = 67;
constexpr int32_t kShowInGanttChart = 68;
constexpr int32_t kIntervalTextRepresentation = 70;

// Builds the manager with no outer object, so the manager stands alone. The index is captured by
// value and used unchecked, so it must be a valid row of kEnumerations. The returned handle ends
// the object when it goes out of scope.
test::TypeObjectHandle<core::IContext> makeManager(int32_t index) {
  return test::makeTypeObject<core::IContext>([index](IUnknown* outer, const IID& iid, void** out) {
    return createEnumManagerObject(kEnumerations[index], outer, iid, out);
  });
}

// Asks the same object for its other interface. The manager counts no references, so the returned
// pointer does not keep it alive: the handle passed in has to outlive the result.
com::ComPtr<core::IEnumValFactory> factoryOf(
    const test::TypeObjectHandle<core::IContext>& manager) {
  return com::queryInterface<core::IEnumValFactory>(manager.get());
}

// The English name of the item a value stands for, found through the manager's properties.
std::string nameOfValue(core::IContext* manager, core::IValue* value) {
  for (int32_t prop = 0; prop < manager->getNProps(); ++prop) {
    core::GenericValue item;
    manager->getPropVal(prop, item);
    // The search compares object pointers, not contents. It works because the manager gives out
    // the same object through a property as through its factory, so this helper also checks that
    // the two agree.
    if (item.getIValue() == value) return utf8(manager->getPropName(prop, 0));
  }
  // A value from a second manager of the same enumeration ends here too, even though it equals one
  // of the items.
  return "<not an item>";
}

// This enumeration has two items, so 0 and 1 are valid while 2 and -1 lie just past either end.
TEST(EnumManager, ModelEnumerationAnswersByPositionNameAndNumber) {
  test::TypeObjectHandle<core::IContext> manager = makeManager(kValuesBySeriesConnection);
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->getNProps(), 2);
  EXPECT_EQ(manager->getNMethods(), 0);

  struct NameCase {
    int32_t prop;
    int32_t language;
    const char16_t* name;
  };
  // Language 0 is English and 1 is Russian. Rows with a null name expect getPropName to return
  // null, which utf8 turns into "<null>" so that a mismatch prints as text.
  const NameCase kNames[] = {
      {0, 0, u"None"}, {0, 1, u"Нет"},   {1, 0, u"EdgesConnection"}, {1, 1, u"СоединениеКраев"},
      {2, 0, nullptr}, {-1, 0, nullptr},
  };
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(testing::Message() << "property " << c.prop << " language " << c.language);
    EXPECT_EQ(utf8(manager->getPropName(c.prop, c.language)), utf8(c.name));
    // The lookup by name needs a name to look for, so the out-of-range rows stop after the
    // getPropName check.
    if (c.name) {
      EXPECT_TRUE(manager->isPropReadable(c.prop));
      EXPECT_FALSE(manager->isPropWritable(c.prop));
      EXPECT_EQ(manager->findProp(c.name), c.prop);
    }
  }
  // Lookup ignores case in Latin and Cyrillic alike but needs the whole name: "Edges" is a prefix
  // of EdgesConnection and still gives -1.
  EXPECT_EQ(manager->findProp(u"edgesconnection"), 1);
  EXPECT_EQ(manager->findProp(u"соединениекраев"), 1);
  EXPECT_EQ(manager->findProp(u"Edges"), -1);

  // A refused read has to leave the caller's variable as it was, so it starts with a recognisable
  // text that must still be there afterwards.
  core::GenericValue untouched(u"keep");
  EXPECT_FALSE(manager->getPropVal(2, untouched));
  EXPECT_EQ(untouched.getString(), tql::WString(u"keep"));

  com::ComPtr<core::IEnumValFactory> factory = factoryOf(manager);
  ASSERT_TRUE(factory);
  struct NumberCase {
    int32_t number;
    const char* name;
  };
  // The factory looks items up by number, not by position. The two coincide in this enumeration,
  // but not in ones such as ChartType, where the tests below use number 46.
  const NumberCase kNumbers[] = {{0, "None"}, {1, "EdgesConnection"}, {2, nullptr}, {-1, nullptr}};
  for (const NumberCase& c : kNumbers) {
    SCOPED_TRACE(testing::Message() << "number " << c.number);
    core::Value value = factory->getValue(c.number);
    if (!c.name) {
      // An unknown number gives an empty value and raises no error, so callers have to test the
      // result before using it as an object.
      EXPECT_TRUE(value.isEmpty());
      continue;
    }
    ASSERT_TRUE(value.isObject());
    EXPECT_EQ(itemNumber(value.getIValue()), c.number);
    EXPECT_EQ(nameOfValue(manager.get(), value.getIValue()), c.name);
  }
  EXPECT_EQ(nameOfValue(manager.get(), factory->getDefaultValue().getIValue()), "None");

  // getValues must replace what the vector holds. Had it appended, the stale entry would make the
  // size 3 and put a text at index 0.
  std::vector<core::Value> values = {core::Value(u"stale")};
  factory->getValues(values);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(itemNumber(values[0].getIValue()), 0);
  EXPECT_EQ(itemNumber(values[1].getIValue()), 1);
}

TEST(EnumManager, DefaultIsItemZeroElseTheFirstListed) {
  struct DefaultCase {
    int32_t index;
    const char* name;
  };
  // The rows cover both ways of choosing. Show is the item numbered 0 in its enumeration and wins
  // for that reason, while Second is numbered 5 and is the default because its enumeration lists
  // it first.
  const DefaultCase kCases[] = {
      {kChartType, "Line"},
      {kTimeScaleUnitType, "Second"},
      {kTimeScaleDayFormat, "MonthDay"},
      {kChartColorPalette, "Palette8"},
      {kChartTrendlineFactor, "PointNumber"},
      {kChartGridLinesShowMode, "Show"},
  };
  for (const DefaultCase& c : kCases) {
    SCOPED_TRACE(utf8(kEnumerations[c.index].name.english));
    test::TypeObjectHandle<core::IContext> manager = makeManager(c.index);
    ASSERT_TRUE(manager);
    core::Value value = factoryOf(manager)->getDefaultValue();
    EXPECT_EQ(nameOfValue(manager.get(), value.getIValue()), c.name);
  }
}

TEST(EnumManager, ValuesComparePresentAndReportTheirType) {
  test::TypeObjectHandle<core::IContext> manager = makeManager(kValuesBySeriesConnection);
  // A second manager of the same row gives equal values that are different objects, so equality
  // can be checked apart from identity.
  test::TypeObjectHandle<core::IContext> second = makeManager(kValuesBySeriesConnection);
  test::TypeObjectHandle<core::IContext> other = makeManager(kChartType);
  ASSERT_TRUE(manager && second && other);

  core::Value edge = factoryOf(manager)->getValue(1);
  core::Value sameEdge = factoryOf(second)->getValue(1);
  core::Value none = factoryOf(manager)->getValue(0);
  // This value is numbered 1, just like edge, but belongs to another enumeration. The comparison
  // with it fails unless equals looks at the type as well as the number.
  core::Value step = factoryOf(other)->getValue(1);
  // Values of one enumeration are equal by number, whichever manager made them.
  EXPECT_NE(edge.getIValue(), sameEdge.getIValue());
  EXPECT_TRUE(edge.equals(sameEdge));
  // Equal values need equal hash codes, or a hashed container would treat them as different keys.
  EXPECT_EQ(edge.hashCode(), sameEdge.hashCode());
  EXPECT_FALSE(edge.equals(none));
  EXPECT_FALSE(edge.equals(step));

  core::IValue* value = edge.getIValue();
  // The value and its manager report different types: the value type here, the factory type for
  // the manager below.
  EXPECT_EQ(value->getTypeCLSID(), ids::kTYPE_ChartValuesBySeriesConnectionType);
  com::ComPtr<core::IValue> asValue = com::queryInterface<core::IValue>(manager.get());
  ASSERT_TRUE(asValue);
  EXPECT_EQ(asValue->getTypeCLSID(), ids::kTYPE_ChartValuesBySeriesConnectionTypeFactory);

  // Without a text loader a presentation is its key.
  EXPECT_EQ(tql::toUtf8(value->getString()), "IDS_CHART_MULTISTAGELINKEDGE");

  // Copying an item or a manager returns the same object. The copy is asked for its IValue or
  // IContext interface again before the comparison, because pointers to different interfaces of
  // one object may differ.
  com::ComPtr<core::ValueCopy> copy = com::queryInterface<core::ValueCopy>(value);
  ASSERT_TRUE(copy);
  com::ComPtr<IUnknown> copied = copy->copy();
  EXPECT_EQ(com::queryInterface<core::IValue>(copied.get()).get(), value);
  com::ComPtr<core::ValueCopy> managerCopy = com::queryInterface<core::ValueCopy>(manager.get());
  ASSERT_TRUE(managerCopy);
  EXPECT_EQ(com::queryInterface<core::IContext>(managerCopy->copy().get()).get(), manager.get());
}

TEST(EnumManager, PresentationKeysFollowItemNumbers) {
  struct KeyCase {
    int32_t index;
    int32_t number;
    const char* key;
  };
  // A key goes with an item's number within its enumeration, and it need not be unique across the
  // catalogue: both reference line position 2 and reference band border position 2 give the
  // BETWEENVALUE key.
  const KeyCase kCases[] = {
      {kDendrogramOrientation, 0, "IDS_DENDROGRAM_LABELSBOTTOM"},
      {kDendrogramOrientation, 1, "IDS_DENDROGRAM_LABELSTOP"},
      {kChartValueEditState, 0, "IDS_CHARTVALUEEDITSTATE_NOTENDED"},
      {kChartValueEditState, 2, "IDS_CHARTVALUEEDITSTATE_CANCELED"},
      {kChartColorPalette, 11, "IDS_CHARTLPALETTEKIND_GREY"},
      {kReferenceLinePosition, 2, "IDS_CHARTREFITEMLOCATION_BETWEENVALUE"},
      {kReferenceBandBorderPosition, 2, "IDS_CHARTREFITEMLOCATION_BETWEENVALUE"},
      {kShowInGanttChart, 2, "IDS_GANTTCHARTSHOWONPAINT_DONTSHOW"},
      {kIntervalTextRepresentation, 2, "IDS_GANTTCHARTINTERVALTEXTREPRESENTATION_DONTSHOW"},
  };
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << utf8(kEnumerations[c.index].name.english) << " " << c.number);
    test::TypeObjectHandle<core::IContext> manager = makeManager(c.index);
    ASSERT_TRUE(manager);
    core::Value value = factoryOf(manager)->getValue(c.number);
    ASSERT_TRUE(value.isObject());
    EXPECT_EQ(tql::toUtf8(value.getIValue()->getString()), c.key);
  }
}

TEST(EnumManager, NoItemIsDeprecated) {
  for (int32_t index = 0; index < kEnumerationCount; ++index) {
    SCOPED_TRACE(utf8(kEnumerations[index].name.english));
    test::TypeObjectHandle<core::IContext> manager = makeManager(index);
    // Declared after the manager, so it is released first, while the object it points to still
    // exists.
    com::ComPtr<core::IContextDefExt> ext =
        com::queryInterface<core::IContextDefExt>(manager.get());
    ASSERT_TRUE(ext);
    // The range goes one step past both ends: with two items prop takes -1, 0, 1 and 2. Positions
    // without an item must also answer false, whatever the category.
    for (int32_t prop = -1; prop <= manager->getNProps(); ++prop) {
      for (auto category :
           {core::IContextDefExt::Category::First, core::IContextDefExt::Category::Second,
            core::IContextDefExt::Category::Deprecated})
        EXPECT_FALSE(ext->getPropCatagory(prop, category)) << prop;
    }
    core::ContextValueInfo info;
    ext->getPropInfo(0, info);
    EXPECT_EQ(info.englishName, tql::WString(manager->getPropName(0, 0)));
    EXPECT_EQ(info.russianName, tql::WString(manager->getPropName(0, 1)));
    // Items carry no type description, unlike the properties of the global context, which name the
    // type of their manager.
    EXPECT_TRUE(info.hasNoTypeInfo);
  }
}

TEST(EnumManager, EnumeratorWalksTheItems) {
  test::TypeObjectHandle<core::IContext> manager = makeManager(kValuesBySeriesConnection);
  com::ComPtr<core::CollectionEnumerable> enumerable =
      com::queryInterface<core::CollectionEnumerable>(manager.get());
  ASSERT_TRUE(enumerable);
  com::ComPtr<core::CollectionEnumerator> walker = enumerable->newEnumerator();
  ASSERT_TRUE(walker);

  core::GenericValue value;
  ASSERT_TRUE(walker->next(value));
  EXPECT_EQ(itemNumber(value.getIValue()), 0);
  // The clone takes over the current position, here after item 0. It must stay there while the
  // walker runs on to the end, which is why it is read only afterwards and still gives item 1.
  com::ComPtr<core::CollectionEnumerator> clone;
  ASSERT_TRUE(walker->clone(clone));
  ASSERT_TRUE(walker->next(value));
  EXPECT_EQ(itemNumber(value.getIValue()), 1);
  EXPECT_FALSE(walker->next(value));

  ASSERT_TRUE(clone);
  ASSERT_TRUE(clone->next(value));
  EXPECT_EQ(itemNumber(value.getIValue()), 1);

  EXPECT_TRUE(walker->reset());
  // Skipping both items reaches the end and counts as a failure, and a failed skip must not move
  // the walker. From position 0, skip(2) fails and stays at 0, skip(1) moves to 1, and next gives
  // item 1.
  EXPECT_FALSE(walker->skip(2));
  EXPECT_TRUE(walker->skip(1));
  ASSERT_TRUE(walker->next(value));
  EXPECT_EQ(itemNumber(value.getIValue()), 1);
}

TEST(EnumManager, ValuesOutliveTheirManager) {
  // The value is declared outside the block so that the manager is destroyed first. Its number and
  // presentation key must then be readable without the manager.
  core::Value kept;
  {
    test::TypeObjectHandle<core::IContext> manager = makeManager(kChartType);
    kept = factoryOf(manager)->getValue(46);
  }
  ASSERT_TRUE(kept.isObject());
  EXPECT_EQ(itemNumber(kept.getIValue()), 46);
  EXPECT_EQ(tql::toUtf8(kept.getIValue()->getString()), "IDS_CHARTTYPE_46");
}

}  // namespace
}  // namespace chart
