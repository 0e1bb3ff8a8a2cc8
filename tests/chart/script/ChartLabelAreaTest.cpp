// The "ChartLabelArea" value type: its properties and their checks, its owner and listener, list
// form, equality, copy and presentation.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "platform/core/ScriptInterfaces.h"
#include "script/ChartLabelAreaObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {
namespace {

using test::utf8;

// An owner that answers what a test sets; IUnknown is not counted (it lives on the stack).
class TestOwner : public LabelAreaOwner {
 public:
  HRESULT QueryInterface(const IID&, void** out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  bool defaultBackColor(core::Color& color) override {
    color = core::Color(0x111111u);
    return true;
  }
  bool defaultBorderColor(core::Color&) override { return false; }
  bool defaultTextColor(core::Color& color) override {
    color = core::Color(0x222222u);
    return true;
  }
  bool defaultFont(core::Font&) override { return false; }
  bool code(int32_t& code) override {
    code = 9;
    return true;
  }
  bool markerIndex(int32_t& index) override {
    index = markerIndexAnswer;
    return true;
  }
  bool resolveLocation(int32_t&) override { return false; }

  int32_t markerIndexAnswer = 0;
};

class TestListener : public LabelAreaListener {
 public:
  HRESULT QueryInterface(const IID&, void** out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  void labelAreaChanged(IChartLabelArea* area) override {
    ++calls;
    last = area;
  }

  int calls = 0;
  IChartLabelArea* last = nullptr;
};

class ChartLabelAreaTest : public test::ValueTypeTest {
 protected:
  core::Value newArea() { return driver().create(u"ChartLabelArea"); }
  static com::ComPtr<IChartLabelArea> areaOf(const core::Value& value) {
    return value.queryObject<IChartLabelArea>();
  }
  static const LabelAreaSettings& settingsOf(const core::Value& value) {
    return static_cast<ChartLabelAreaObject*>(areaOf(value).get())->settings();
  }
};

TEST_F(ChartLabelAreaTest, NewAreaHasTheDefaults) {
  core::Value area = newArea();
  EXPECT_EQ(test::itemOf(driver().get(area, u"Location")), 4);
  EXPECT_TRUE(driver().get(area, u"Left").equals(core::Value(core::Numeric::fromString("0.5"))));
  EXPECT_TRUE(driver().get(area, u"Верх").equals(core::Value(core::Numeric::fromString("0.5"))));
  EXPECT_TRUE(driver().get(area, u"Transparent").equals(core::Value(true)));
  EXPECT_EQ(test::itemOf(driver().get(area, u"Marker")), 4);
  EXPECT_EQ(test::itemOf(driver().get(area, u"Orientation")), 2);
  EXPECT_TRUE(driver().get(area, u"Angle").equals(core::Value(0)));
  EXPECT_TRUE(
      (test::recordOf<core::Font, core::IFontValue>(driver().get(area, u"Font")).isAutomatic()));
  for (std::u16string_view color : {u"TextColor", u"BackColor", u"BorderColor"})
    EXPECT_TRUE(
        (test::recordOf<core::Color, core::IColorValue>(driver().get(area, color)).isAutomatic()));
  const core::KyBorder border =
      test::recordOf<core::KyBorder, core::IBorderValue>(driver().get(area, u"Border"));
  EXPECT_EQ(border.borderClass(), core::kControlsBordersClass);
}

TEST_F(ChartLabelAreaTest, PropertiesReadBackByEitherName) {
  const core::Color red(0x0000FFu);
  const core::Font font = core::Font::logical(tql::WString(u"Serif"), 11, true);
  const core::KyBorder border(1, 2);
  struct Case {
    const char* name;
    std::u16string_view setName;
    std::u16string_view getName;
    core::Value value;
  };
  const Case cases[] = {
      {"location", u"Location", u"Положение", enumValue(u"ChartLabelLocation", u"Center")},
      {"left", u"Лево", u"Left", core::Value(core::Numeric::fromString("0.25"))},
      {"top", u"Top", u"Верх", core::Value(1)},
      {"font", u"Шрифт", u"Font", fontValue(font)},
      {"text colour", u"TextColor", u"ЦветТекста", colorValue(red)},
      {"back colour", u"ЦветФона", u"BackColor", colorValue(red)},
      {"transparent", u"ПрозрачныйФон", u"Transparent", core::Value(false)},
      {"border", u"Border", u"Рамка", borderValue(border)},
      {"border colour", u"BorderColor", u"ЦветРамки", colorValue(red)},
      {"marker", u"Маркер", u"Marker", enumValue(u"ChartMarkerType", u"Circle")},
      {"orientation", u"Orientation", u"Ориентация",
       enumValue(u"ChartLabelsOrientation", u"Vertical")},
      {"angle", u"УголНаклона", u"Angle", core::Value(-30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value area = newArea();
    driver().set(area, c.setName, c.value);
    core::Value read = driver().get(area, c.getName);
    // Enumeration values carry their item number; other values compare by content.
    if (c.value.isObject() && c.value.getIValue()->getDataPtr())
      EXPECT_EQ(test::itemOf(read), test::itemOf(c.value));
    else
      EXPECT_TRUE(read.equals(c.value));
  }
}

TEST_F(ChartLabelAreaTest, WrongValuesRaiseTypeMismatchAndChangeNothing) {
  struct Case {
    const char* name;
    std::u16string_view property;
    core::Value value;
  };
  const Case cases[] = {
      {"location from a marker", u"Location", enumValue(u"ChartMarkerType", u"Rect")},
      {"left from a text", u"Left", core::Value(u"left")},
      {"top from a colour", u"Top", colorValue(core::Color(1u))},
      {"font from a colour", u"Font", colorValue(core::Color(1u))},
      {"text colour from a font", u"TextColor", fontValue(core::Font())},
      {"back colour from a number", u"BackColor", core::Value(3)},
      {"transparent from a colour", u"Transparent", colorValue(core::Color(1u))},
      {"border from a line", u"Border", lineValue(core::KyLine())},
      {"marker from a location", u"Marker", enumValue(u"ChartLabelLocation", u"Edge")},
      {"orientation from a number", u"Orientation", core::Value(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value area = newArea();
    TestListener listener;
    areaOf(area)->setListener(&listener);
    const std::vector<uint8_t> before = test::saveBytes(area.getIValue());
    EXPECT_THROW(driver().set(area, c.property, c.value), core::property_type_mismatch);
    EXPECT_EQ(test::saveBytes(area.getIValue()), before);
    EXPECT_EQ(listener.calls, 0);
    areaOf(area)->setListener(nullptr);
  }
}

TEST_F(ChartLabelAreaTest, AngleIgnoresWhatIsNoNumber) {
  core::Value area = newArea();
  driver().set(area, u"Angle", core::Value(45));
  driver().set(area, u"Angle", core::Value(u"steep"));
  EXPECT_EQ(settingsOf(area).angle, core::Numeric(45));
}

TEST_F(ChartLabelAreaTest, LeftAndTopAreClampedExceptWhenRead) {
  struct Case {
    const char* name;
    const char* given;
    const char* stored;
  };
  const Case cases[] = {
      {"above one", "1.5", "1"}, {"below zero", "-0.2", "0"}, {"inside", "0.25", "0.25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Numeric given = core::Numeric::fromString(c.given);
    const core::Numeric stored = core::Numeric::fromString(c.stored);
    core::Value byScript = newArea();
    driver().set(byScript, u"Left", core::Value(given));
    driver().set(byScript, u"Top", core::Value(given));
    EXPECT_EQ(settingsOf(byScript).left, stored);
    EXPECT_EQ(settingsOf(byScript).top, stored);

    com::ComPtr<IChartLabelArea> source = createLabelAreaObject();
    LabelAreaSettings unclamped;
    unclamped.left = given;
    static_cast<ChartLabelAreaObject*>(source.get())->replaceSettings(unclamped);
    com::ComPtr<IChartLabelArea> assigned = createLabelAreaObject();
    assigned->assign(source.get());
    EXPECT_EQ(assigned->getLeft(), stored);

    // A stream stores what it holds.
    com::ComPtr<IChartLabelArea> loaded = createLabelAreaObject();
    ASSERT_EQ(test::loadBytes(loaded.get(), test::saveBytes(source.get())), S_OK);
    EXPECT_EQ(loaded->getLeft(), given);
  }
}

TEST_F(ChartLabelAreaTest, ScriptWritesTellTheListenerExceptOrientationAndAngle) {
  struct Case {
    const char* name;
    std::u16string_view property;
    core::Value value;
    int calls;
  };
  const Case cases[] = {
      {"text colour", u"TextColor", colorValue(core::Color(0x123456u)), 1},
      {"location", u"Location", enumValue(u"ChartLabelLocation", u"Edge"), 1},
      {"left", u"Left", core::Value(0), 1},
      {"transparent", u"Transparent", core::Value(false), 1},
      {"marker", u"Marker", enumValue(u"ChartMarkerType", u"None"), 1},
      {"orientation", u"Orientation", enumValue(u"ChartLabelsOrientation", u"Horizontal"), 0},
      {"angle", u"Angle", core::Value(10), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value area = newArea();
    TestListener listener;
    areaOf(area)->setListener(&listener);
    driver().set(area, c.property, c.value);
    EXPECT_EQ(listener.calls, c.calls);
    if (c.calls) {
      EXPECT_EQ(listener.last, areaOf(area).get());
    }
    areaOf(area)->setListener(nullptr);
  }
}

TEST_F(ChartLabelAreaTest, OwnerSuppliesTheAutomaticValues) {
  com::ComPtr<IChartLabelArea> area = createLabelAreaObject();
  int32_t location = 4;
  area->resolveLocation(location);
  EXPECT_EQ(location, 10);
  location = 1;
  area->resolveLocation(location);
  EXPECT_EQ(location, 1);
  EXPECT_EQ(area->autoMarkerType(), 1);
  EXPECT_EQ(area->ownerCode(), 1);
  EXPECT_TRUE(area->defaultBackColor().isAutomatic());

  TestOwner owner;
  area->setOwner(&owner);
  EXPECT_EQ(area->ownerCode(), 9);
  EXPECT_EQ(area->defaultBackColor(), core::Color(0x111111u));
  EXPECT_TRUE(area->defaultBorderColor().isAutomatic());
  EXPECT_EQ(area->defaultTextColor(), core::Color(0x222222u));
  struct Case {
    int32_t index;
    int32_t marker;
  };
  const Case cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {8, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    owner.markerIndexAnswer = c.index;
    EXPECT_EQ(area->autoMarkerType(), c.marker);
  }
  area->setOwner(nullptr);
}

TEST_F(ChartLabelAreaTest, TypeNamesItsPropertiesInTwoLanguages) {
  core::Value area = newArea();
  com::ComPtr<core::IContextDef> type =
      com::queryInterface<core::IContextDef>(area.getIValue()->getIType());
  ASSERT_TRUE(type);
  EXPECT_EQ(type->getNProps(), 12);
  EXPECT_EQ(utf8(type->getPropName(3, 1)), "Шрифт");
  EXPECT_EQ(type->getPropName(3, 2), nullptr);
  EXPECT_EQ(type->getPropName(12, 0), nullptr);
  EXPECT_TRUE(type->isPropWritable(11));
  EXPECT_FALSE(type->isPropWritable(12));
  EXPECT_EQ(type->findProp(u"уголнаклона"), 11);
  EXPECT_EQ(utf8(area.getIValue()->getIType()->getString()), "Chart label area");
  EXPECT_EQ(area.getIValue()->getTypeCLSID(), ids::kTYPE_ChartLabelArea);
}

TEST_F(ChartLabelAreaTest, ListFormRoundTripsAcrossVersions) {
  com::ComPtr<IChartLabelArea> area = createLabelAreaObject();
  area->setLocation(7);
  area->setFont(core::Font::logical(tql::WString(u"Mono"), 8));
  area->setBackColor(core::Color(0x010203u));
  area->setMarker(2);
  area->setOrientation(3);
  area->setAngle(core::Numeric(15));
  const std::vector<uint8_t> bytes = test::saveBytes(area.get());

  // The first items of the form: the list, the version, the location.
  core::ListInStream head(bytes);
  head.getBeginOfList();
  EXPECT_EQ(head.getInt(), 1);
  EXPECT_EQ(head.getInt(), 7);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartLabelArea> read = createLabelAreaObject();
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_TRUE(read.as<ValueComparison>()->isEqualTo(area.get(), nullptr, {}));
    EXPECT_EQ(read->getOrientation(), 3);
    EXPECT_EQ(read->getAngle(), core::Numeric(15));
  }

  // A version-0 list: the eleven fields of the first version only.
  core::ListOutStream old;
  old.putBeginOfList();
  old.put(int32_t{0});
  old.put(int32_t{1});
  old.put(core::Numeric(0));
  old.put(core::Numeric(1));
  core::to_stream(old, core::Font());
  core::to_stream(old, core::Color());
  core::to_stream(old, core::Color(0x00FF00u));
  old.put(false);
  core::to_stream(old, core::KyBorder());
  core::to_stream(old, core::Color());
  old.put(int32_t{0});
  old.putEndOfList();
  com::ComPtr<IChartLabelArea> read = createLabelAreaObject();
  read->setOrientation(1);
  read->setAngle(core::Numeric(33));
  ASSERT_EQ(test::loadBytes(read.get(), old.takeBytes()), S_OK);
  EXPECT_EQ(read->getLocation(), 1);
  EXPECT_EQ(read->getBackColor(), core::Color(0x00FF00u));
  EXPECT_EQ(read->getOrientation(), 1);
  EXPECT_EQ(read->getAngle(), core::Numeric(33));

  std::vector<uint8_t> cut(bytes.begin(),
                           bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
  const std::vector<uint8_t> before = test::saveBytes(read.get());
  EXPECT_TRUE(FAILED(test::loadBytes(read.get(), cut)));
  EXPECT_EQ(test::saveBytes(read.get()), before);
}

TEST_F(ChartLabelAreaTest, EqualityIgnoresOrientationAndAngle) {
  struct Case {
    const char* name;
    void (*change)(IChartLabelArea&);
    bool equal;
  };
  const Case cases[] = {
      {"angle", [](IChartLabelArea& a) { a.setAngle(core::Numeric(5)); }, true},
      {"orientation", [](IChartLabelArea& a) { a.setOrientation(0); }, true},
      {"marker", [](IChartLabelArea& a) { a.setMarker(1); }, false},
      {"left", [](IChartLabelArea& a) { a.setLeft(core::Numeric(0)); }, false},
      {"border colour", [](IChartLabelArea& a) { a.setBorderColor(core::Color(5u)); }, false},
      {"font", [](IChartLabelArea& a) { a.setFont(core::Font::logical(tql::WString(u"X"), 9)); },
       false},
      {"border", [](IChartLabelArea& a) { a.setBorder(core::KyBorder(3, 1)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartLabelArea> first = createLabelAreaObject();
    com::ComPtr<IChartLabelArea> second = createLabelAreaObject();
    c.change(*second);
    EXPECT_EQ(first.as<ValueComparison>()->isEqualTo(second.get(), nullptr, {}), c.equal);
  }
}

TEST_F(ChartLabelAreaTest, CopyHasNoOwnerNorListener) {
  com::ComPtr<IChartLabelArea> area = createLabelAreaObject();
  TestOwner owner;
  TestListener listener;
  area->setOwner(&owner);
  area->setListener(&listener);
  area->setTop(core::Numeric::fromString("0.75"));
  area->setAngle(core::Numeric(12));
  com::ComPtr<IChartLabelArea> copy =
      com::queryInterface<IChartLabelArea>(area.as<core::ValueCopy>()->copy().get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->getOwner(), nullptr);
  EXPECT_EQ(copy->getListener(), nullptr);
  EXPECT_EQ(copy->getTop(), core::Numeric::fromString("0.75"));
  EXPECT_EQ(copy->getAngle(), core::Numeric(12));
  EXPECT_TRUE(copy.as<ValueComparison>()->isEqualTo(area.get(), nullptr, {}));
  area->setOwner(nullptr);
  area->setListener(nullptr);
}

TEST_F(ChartLabelAreaTest, PresentationNamesPlacementAndBackground) {
  const core::Color back(0x336699u);
  const tql::WString colorText = objectValue(core::makeColorValue(back)).getIValue()->getString();
  struct Case {
    const char* name;
    int32_t location;
    std::string text;
  };
  const Case cases[] = {
      {"automatic", 4, "Placement:Automatic, Background:"},
      {"edge", 0, "Placement:Edge, Background:"},
      {"empty space", 10, "Placement:Empty space, Background:"},
      {"unknown location", 11, "Placement:, Background:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartLabelArea> area = createLabelAreaObject();
    area->setLocation(c.location);
    area->setBackColor(back);
    EXPECT_EQ(utf8(area->getPresentation()), c.text + utf8(colorText));
    EXPECT_EQ(utf8(area.as<core::IValue>()->getString()), c.text + utf8(colorText));
  }
}

}  // namespace
}  // namespace chart
