// Reference line and band collections: the script methods and their position checks, the events,
// the presentation, the list form, cloning and free collections made by the script type.
#include <functional>
#include <string>

#include "ReferenceTestSupport.h"
#include "engine/IChartColorPaletteDescription.h"
#include "platform/com/Advise.h"
#include "platform/core/ContextBases.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/ValueList.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {
namespace {

// Gives each test a fresh chart and reaches its four reference collections through the accessors
// below. Tests drive a collection either through its script methods, as a script would, or
// directly through IReferenceItemCollection, and compare what both sides see.
class ReferenceCollectionTest : public ReferenceTest {
 protected:
  void SetUp() override {
    ReferenceTest::SetUp();
    // The chart is made after the base set-up and released before the base tear-down, so it does
    // not outlive what the base fixture holds.
    m_chart = createChart();
  }
  void TearDown() override {
    m_chart = nullptr;
    ReferenceTest::TearDown();
  }

  // Dereferences m_chart unchecked, so it is valid only between SetUp and TearDown.
  IChart& chart() { return *m_chart; }
  // Asks the chart on every call instead of keeping the collection. Tests compare pointers from
  // separate calls, so they rely on the chart answering with the same object each time.
  com::ComPtr<IReferenceItemCollection> valuesLines() {
    return collectionOf(m_chart->getValuesReferenceLines());
  }
  com::ComPtr<IReferenceItemCollection> pointsLines() {
    return collectionOf(m_chart->getPointsReferenceLines());
  }
  com::ComPtr<IReferenceItemCollection> valuesBands() {
    return collectionOf(m_chart->getValuesReferenceBands());
  }
  com::ComPtr<IReferenceItemCollection> pointsBands() {
    return collectionOf(m_chart->getPointsReferenceBands());
  }

  /// The parameter index of the mismatch a call raises; -1 for none; "type"/"value" in kind.
  int32_t mismatchOf(const std::function<void()>& call, std::string& kind) {
    // Catches just the two parameter mismatches. Any other exception leaves the helper and fails
    // the test, so an unexpected error cannot pass for a refused argument.
    try {
      call();
    } catch (const core::parameter_type_mismatch& e) {
      kind = "type";
      return e.parameter();
    } catch (const core::parameter_value_mismatch& e) {
      kind = "value";
      return e.parameter();
    }
    // -1 matches no argument position, so a call that wrongly goes through fails the comparison
    // with an expected index such as 0.
    kind = "none";
    return -1;
  }

 private:
  com::ComPtr<IChart> m_chart;
};

TEST_F(ReferenceCollectionTest, ANewChartHasFourEmptyCollectionsBoundToItsAxes) {
  struct Case {
    const char* name;
    com::ComPtr<IReferenceItemCollection> collection;
    int32_t axisKind;
    const char* presentation;
  };
  // The axis kinds are written as plain numbers, 0 for values and 1 for points, so renumbering the
  // constants shows up here.
  const Case cases[] = {{"values lines", valuesLines(), 0, "No reference lines"},
                        {"values bands", valuesBands(), 0, "No reference bands"},
                        {"points lines", pointsLines(), 1, "No reference lines"},
                        {"points bands", pointsBands(), 1, "No reference bands"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.collection);
    EXPECT_EQ(c.collection->chart(), &chart());
    EXPECT_EQ(c.collection->axisKind(), c.axisKind);
    EXPECT_EQ(driver().call(valueOf(c.collection.get()), u"Count").getNumeric().toInt32(), 0);
    // An empty collection presents itself with a fixed text that differs for lines and bands. Once
    // it has items, the text is built from theirs instead.
    EXPECT_EQ(utf8(com::queryInterface<core::IValue>(c.collection.get())->getString()),
              c.presentation);
  }
}

TEST_F(ReferenceCollectionTest, AddGetIndexMoveAndDeleteThroughTheScriptContext) {
  core::Value lines = valueOf(pointsLines().get());
  core::Value first = driver().call(lines, u"Add");
  // The Russian name must reach the same method as Add: the count of 3 below includes this item.
  core::Value second = driver().call(lines, u"Добавить");
  core::Value third = driver().call(lines, u"Add");
  com::ComPtr<IReferenceItem> firstItem = objectOf<IReferenceItem>(first);
  ASSERT_TRUE(firstItem);
  EXPECT_EQ(firstItem->axisKind(), kReferencePointsAxis);
  EXPECT_EQ(firstItem->owner(), pointsLines().get());
  EXPECT_EQ(driver().call(lines, u"Count").getNumeric().toInt32(), 3);
  // Positions count from zero, so 1 is the second line added. The pointers are compared, which
  // shows that Get hands out the stored item and not a copy.
  EXPECT_EQ(objectOf<IReferenceItem>(driver().call(lines, u"Get", {core::Value(1)})).get(),
            objectOf<IReferenceItem>(second).get());
  EXPECT_EQ(driver().call(lines, u"Index", {third}).getNumeric().toInt32(), 2);

  // Spells the current list as digits by the order of adding, comparing pointers. An item that is
  // neither the first nor the second shows as 3. The list is read anew on each call.
  auto order = [&] {
    std::string text;
    for (uint32_t i = 0; i < pointsLines()->count(); ++i) {
      IReferenceItem* item = pointsLines()->item(static_cast<int32_t>(i));
      text += item == firstItem.get()                          ? "1"
              : item == objectOf<IReferenceItem>(second).get() ? "2"
                                                               : "3";
    }
    return text;
  };
  struct Move {
    const char* name;
    core::Value item;
    int32_t offset;
    const char* order;
  };
  // The rows build on each other: each starts from the order the row before left. From 123, moving
  // the first by 100 gives 231, and by -100 gives 123 again. Offsets past either end stop at that
  // end and raise no error. The last row turns 123 into 213.
  const Move moves[] = {{"far forward goes last", first, 100, "231"},
                        {"far back goes first", first, -100, "123"},
                        {"zero changes nothing", second, 0, "123"},
                        {"the last one by one stays", third, 1, "123"},
                        {"one place", first, 1, "213"}};
  for (const Move& m : moves) {
    SCOPED_TRACE(m.name);
    driver().call(lines, u"Move", {m.item, core::Value(m.offset)});
    EXPECT_EQ(order(), m.order);
  }

  // The moves left 213, so position 0 holds the second line, and deleting it leaves 13.
  driver().call(lines, u"Delete", {core::Value(0)});
  EXPECT_EQ(order(), "13");
  // The script value still holds the deleted line, so it outlives its place in the list. It must
  // be cut loose completely: a leftover owner or axis would tie it to a list that no longer
  // contains it.
  com::ComPtr<IReferenceItem> deleted = objectOf<IReferenceItem>(second);
  EXPECT_EQ(deleted->owner(), nullptr);
  EXPECT_EQ(deleted->axisKind(), kReferenceNoAxis);
  // Insert is declared but not carried out.
  EXPECT_THROW(driver().call(lines, u"Insert", {core::Value(0)}), core::Exception);
  EXPECT_EQ(pointsLines()->count(), 2u);
}

TEST_F(ReferenceCollectionTest, PositionsAndItemsFromScriptsAreChecked) {
  core::Value lines = valueOf(pointsLines().get());
  // These are three ways for an item to be foreign to the points lines: a line of another axis, a
  // band of the same axis and a line in no collection.
  core::Value otherLine = driver().call(valueOf(valuesLines().get()), u"Add");
  core::Value band = driver().call(valueOf(pointsBands().get()), u"Add");
  core::Value freeLine = valueOf(makeLine().get());
  struct Case {
    const char* name;
    const char16_t* method;
    std::vector<core::Value> args;
    const char* kind;
    int32_t parameter;
  };
  // "type" stands for an argument of the wrong kind and "value" for one of the right kind that
  // does not fit. A band given to Move counts as the second: it is a reference item, just not one
  // in this list. In "move by text" the line is foreign too, yet the error names parameter 1, so
  // the argument types are checked before membership.
  const Case emptyCases[] = {
      {"get on empty", u"Get", {core::Value(0)}, "value", 0},
      {"get text", u"Get", {core::Value(u"a")}, "type", 0},
      {"get negative", u"Get", {core::Value(-1)}, "value", 0},
      {"delete on empty", u"Delete", {core::Value(0)}, "value", 0},
      {"index of another collection's line", u"Index", {otherLine}, "value", 0},
      {"index of a free line", u"Index", {freeLine}, "value", 0},
      {"index of a number", u"Index", {core::Value(1)}, "type", 0},
      {"move of a band", u"Move", {band, core::Value(1)}, "value", 0},
      {"move by text", u"Move", {otherLine, core::Value(u"x")}, "type", 1},
      {"move of a number", u"Move", {core::Value(2), core::Value(1)}, "type", 0},
  };
  for (const Case& c : emptyCases) {
    SCOPED_TRACE(c.name);
    std::string kind;
    EXPECT_EQ(mismatchOf([&] { driver().call(lines, c.method, c.args); }, kind), c.parameter);
    EXPECT_EQ(kind, c.kind);
    // A refused call must leave the list as it was. The rows share one list, so a leftover item
    // would also spoil the rows after it.
    EXPECT_EQ(pointsLines()->count(), 0u);
  }
  // With one item the only valid position is 0. Position 1 equals the count, the nearest one past
  // the end, so these calls catch a check that is off by one.
  driver().call(lines, u"Add");
  std::string kind;
  EXPECT_EQ(mismatchOf([&] { driver().call(lines, u"Get", {core::Value(1)}); }, kind), 0);
  EXPECT_EQ(kind, "value");
  EXPECT_EQ(mismatchOf([&] { driver().call(lines, u"Delete", {core::Value(1)}); }, kind), 0);
  EXPECT_EQ(pointsLines()->count(), 1u);
}

TEST_F(ReferenceCollectionTest, ListChangesAndItemWritesReachTheListeners) {
  com::ComPtr<IReferenceItemCollection> lines = valuesLines();
  // The test keeps the reference that new gives and reads the counters through this pointer, so
  // its Release has to stay at the very end.
  CollectionListener* listener = new CollectionListener();
  uint32_t changeCookie = 0;
  uint32_t itemCookie = 0;
  // The same listener is connected twice, once for changes of the list and once for writes to its
  // items. Each connection has its own cookie and must be closed with the matching interface id.
  ASSERT_EQ(com::advise(lines.get(), ids::kIID_ReferenceCollectionEvents, listener->unknown(),
                        &changeCookie),
            S_OK);
  ASSERT_EQ(
      com::advise(lines.get(), ids::kIID_ItemChangeListener, listener->unknown(), &itemCookie),
      S_OK);

  core::Value line = driver().call(valueOf(lines.get()), u"Add");
  EXPECT_EQ(listener->changes, 1);
  driver().set(line, u"Value", core::Value(12));
  // The write to the line arrives as one handle on the item connection. It is not a change of the
  // list: Add makes changes 1, the write leaves it, and Delete below makes it 2.
  ASSERT_EQ(listener->handles.size(), 1u);
  com::ComPtr<ReferenceItemHandleTarget> target =
      com::queryInterface<ReferenceItemHandleTarget>(listener->handles[0].get());
  ASSERT_TRUE(target);
  // The listener receives a handle and not the item itself. The handle leads back to the item that
  // was written, and the pointers must match.
  EXPECT_EQ(target->target(), objectOf<IReferenceItem>(line).get());
  driver().call(valueOf(lines.get()), u"Delete", {core::Value(0)});
  EXPECT_EQ(listener->changes, 2);
  // A free line tells nobody.
  driver().set(line, u"Value", core::Value(13));
  EXPECT_EQ(listener->handles.size(), 1u);

  EXPECT_EQ(com::unadvise(lines.get(), ids::kIID_ReferenceCollectionEvents, changeCookie), S_OK);
  EXPECT_EQ(com::unadvise(lines.get(), ids::kIID_ItemChangeListener, itemCookie), S_OK);
  // A cookie is good for one unadvise. Using it again is answered as a missing connection.
  EXPECT_EQ(com::unadvise(lines.get(), ids::kIID_ItemChangeListener, itemCookie),
            CONNECT_E_NOCONNECTION);
  uint32_t cookie = 0;
  // The collection offers no connection for this interface id, so advise is refused with the same
  // code and there is no cookie to close.
  EXPECT_EQ(com::advise(lines.get(), ids::kIID_IReferenceItem, listener->unknown(), &cookie),
            CONNECT_E_NOCONNECTION);
  listener->Release();
}

TEST_F(ReferenceCollectionTest, PresentationListsEveryItemsValueText) {
  com::ComPtr<IReferenceItemCollection> bands = valuesBands();
  // The plain pointer is used only while the collection holds the item, so no extra reference is
  // taken here.
  IReferenceItem* band = bands->add();
  com::queryInterface<IReferenceBand>(band)->setBegin(core::GenericValue(1));
  com::queryInterface<IReferenceBand>(band)->setEnd(core::GenericValue(5));
  // Each item's text is followed by "; ", the last one included, so the trailing separator belongs
  // to the expected text.
  EXPECT_EQ(utf8(bands->presentation()), "1 - 5; ");
  com::ComPtr<IReferenceItemCollection> lines = valuesLines();
  // Zero is a value like any other and must show as "0", not as an empty text.
  com::queryInterface<IReferenceLine>(lines->add())->setValue(core::GenericValue(0));
  com::queryInterface<IReferenceLine>(lines->add())->setValue(core::GenericValue(7));
  EXPECT_EQ(utf8(lines->presentation()), "0; 7; ");
}

TEST_F(ReferenceCollectionTest, PointChoicesNameEveryPointOfTheChart) {
  // Three points have the indexes 0 to 2.
  chart().setPointCountNotify(3);
  com::ComPtr<xmob::IXmobFactory> language;
  chart().getLanguageContext(language);
  ASSERT_TRUE(language);
  core::LocalWString middle;
  // The text is stored under the language code the chart itself reports, so that the choice list
  // finds it for that language.
  middle.setString(language->languageCode().view(), tql::WString(u"Middle"));
  chart().setPointTextAt(1, middle);
  // An empty text makes the point fall back to its numbered title, which counts from one: index 2
  // becomes "Point 3".
  chart().setPointTextAt(2, core::LocalWString());
  com::ComPtr<core::IValueList> list;
  ASSERT_EQ(core::createValueListInstance(nullptr, core::IValueList::iid, list.putVoid()), S_OK);
  // This entry is there to be thrown away. If filling appended instead of starting afresh, the
  // count below would be 4.
  list->add(tql::WString(u"stale"), tql::WString(u"stale"), core::Value(9), core::kNULLFieldId);
  ASSERT_TRUE(pointsLines()->fillPointChoiceList(list.get()));
  ASSERT_EQ(list->getCount(), 3) << "the list starts afresh";
  // The test gives the first point no text of its own, so its title is left open and the loop
  // starts at 1.
  const char* const titles[] = {nullptr, "Middle", "Point 3"};
  for (int32_t i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    core::ValueListItem item;
    ASSERT_TRUE(list->getItemAt(i, item));
    EXPECT_EQ(utf8(item.title), titles[i]);
    // The value behind a choice is the zero-based index, although a fallback title shows the
    // number one higher.
    EXPECT_TRUE(item.value.equals(core::Value(i)));
  }
  com::ComPtr<IReferenceItemCollection> free =
      objectOf<IReferenceItemCollection>(driver().create(u"ChartReferenceLines"));
  EXPECT_FALSE(free->fillPointChoiceList(list.get()))
      << "a collection without a chart has no points";
  // A refused fill leaves the list untouched, so the three entries from before are still there.
  EXPECT_EQ(list->getCount(), 3);
}

/// A value that the host's formatter knows how to present.
struct FormattableValue : IUnknown {
  // The interface adds no methods. Answering this id is all that marks a value as one to hand to
  // the formatter.
  static constexpr IID iid = ids::kIID_FormattableReferenceValue;
};

// A script value that also answers the marker interface. Its interface map and its type id are all
// that set it apart from PlainObject, so a different text comes from the marker and not from other
// behaviour.
class FormattableObject : public com::ObjectRoot<FormattableObject>,
                          public core::ValueImplBase,
                          public FormattableValue {
 public:
  static constexpr com::InterfaceEntry<FormattableObject> kInterfaceMap[] = {
      com::entry<FormattableObject, core::IValue>(),
      com::entry<FormattableObject, FormattableValue>()};
  CLSID getTypeCLSID() override { return com::guid("{5E0C1D43-2A8B-4F57-9B0E-6C3D7A11F402}"); }
};

// The counterpart without the marker interface. The formatter must not be asked about it.
class PlainObject : public com::ObjectRoot<PlainObject>, public core::ValueImplBase {
 public:
  static constexpr com::InterfaceEntry<PlainObject> kInterfaceMap[] = {
      com::entry<PlainObject, core::IValue>()};
  CLSID getTypeCLSID() override { return com::guid("{5E0C1D43-2A8B-4F57-9B0E-6C3D7A11F403}"); }
};

// Answers the same text for whatever value it gets, so "formatted" in a result shows that it was
// asked. It does no filtering itself; the choice of values is made before the call.
class Formatter : public com::ObjectRoot<Formatter>, public ReferenceValueFormatter {
 public:
  static constexpr com::InterfaceEntry<Formatter> kInterfaceMap[] = {
      com::entry<Formatter, IUnknown>()};
  tql::WString formatValue(const core::Value&) override { return tql::WString(u"formatted"); }
};

TEST_F(ReferenceCollectionTest, TheHostsFormatterPresentsObjectValuesOfFreeItems) {
  com::ComPtr<IReferenceItemCollection> free =
      objectOf<IReferenceItemCollection>(driver().create(u"ChartReferenceLines"));
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(free->add());
  // Hides the fixture's helper of the same name, because setValue takes a GenericValue around the
  // script value.
  auto valueOf = [](IUnknown* object) {
    return core::GenericValue(core::Value(com::queryInterface<core::IValue>(object)));
  };
  com::ComPtr<IUnknown> formattable = com::makeObject<FormattableObject, IUnknown>();
  line->setValue(valueOf(formattable.get()));
  const tql::WString plain = free->item(0)->valueText();
  EXPECT_NE(utf8(plain), "formatted") << "no formatter by default";

  com::ComPtr<ReferenceValueFormatter> formatter =
      com::makeObject<Formatter, ReferenceValueFormatter>();
  // The formatter arrives after the value was set, and the next reading already uses it. The text
  // is therefore worked out when asked for, not stored with the value.
  free->setValueFormatter(formatter.get());
  EXPECT_EQ(free->valueFormatter(), formatter.get());
  EXPECT_EQ(utf8(free->item(0)->valueText()), "formatted");
  com::ComPtr<IReferenceItemCollection> clone = com::queryInterface<IReferenceItemCollection>(
      com::queryInterface<core::ValueCopy>(free.get())->copy().get());
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->valueFormatter(), formatter.get()) << "a clone keeps the formatter";

  // Values the formatter does not know, and items of an axis, keep their own texts.
  com::ComPtr<IUnknown> other = com::makeObject<PlainObject, IUnknown>();
  line->setValue(valueOf(other.get()));
  EXPECT_NE(utf8(free->item(0)->valueText()), "formatted");
  line->setValue(core::GenericValue(7));
  EXPECT_EQ(utf8(free->item(0)->valueText()), "7");
  // A formatter can be set on an axis collection too, but its items do not use it: the same marked
  // object that gave "formatted" in the free list does not here.
  valuesLines()->setValueFormatter(formatter.get());
  com::ComPtr<IReferenceLine> axisLine = com::queryInterface<IReferenceLine>(valuesLines()->add());
  axisLine->setValue(valueOf(formattable.get()));
  EXPECT_NE(utf8(valuesLines()->item(0)->valueText()), "formatted");
  // Null takes the formatter away again.
  free->setValueFormatter(nullptr);
  EXPECT_EQ(free->valueFormatter(), nullptr);
}

TEST_F(ReferenceCollectionTest, TheListFormReplacesTheItemsAndADamagedOneChangesNothing) {
  com::ComPtr<IReferenceItemCollection> empty = makeLines();
  // The list form of an empty collection, written by hand so that a change of the layout shows:
  // begin marker, a signed zero, the unsigned item count, end marker.
  core::ListOutStream expected;
  expected.putBeginOfList();
  expected.put(int32_t{0});
  expected.put(uint32_t{0});
  expected.putEndOfList();
  EXPECT_EQ(saveBytes(empty.get()), expected.bytes());

  com::ComPtr<IReferenceItemCollection> lines = valuesLines();
  // Holds the first item past the load, so that its lost owner can still be checked once the list
  // has dropped it.
  com::ComPtr<IReferenceItem> held(lines->add());
  lines->add();
  lines->add();
  // Loading replaces: three items followed by an empty form give none, not three.
  ASSERT_EQ(loadBytes(lines.get(), expected.bytes()), S_OK);
  EXPECT_EQ(lines->count(), 0u);
  EXPECT_EQ(held->owner(), nullptr);

  com::ComPtr<IReferenceItemCollection> source = makeLines();
  com::queryInterface<IReferenceLine>(source->add())->setValue(core::GenericValue(4));
  com::queryInterface<IReferenceLine>(source->add())->setValue(core::GenericValue(5));
  std::vector<uint8_t> bytes = saveBytes(source.get());

  // A newer writer's element after the items is skipped.
  std::vector<uint8_t> longer(bytes.begin(), bytes.end() - 1);
  core::ListOutStream extra;
  extra.put(tql::WString(u"newer"));
  longer.insert(longer.end(), extra.bytes().begin(), extra.bytes().end());
  // This is the end marker that was left off when longer was made. It has to come last again, or
  // the form would count as damaged.
  longer.push_back(bytes.back());
  ASSERT_EQ(loadBytes(lines.get(), longer), S_OK);
  EXPECT_TRUE(equal(lines.get(), source.get()));
  // The source belongs to no axis, yet the loaded items take the axis and the owner of the
  // collection that reads them.
  EXPECT_EQ(lines->item(1)->axisKind(), kReferenceValuesAxis);
  EXPECT_EQ(lines->item(1)->owner(), lines.get());

  com::ComPtr<IReferenceItemCollection> target = makeLines();
  com::ComPtr<IReferenceItem> kept(target->add());
  std::vector<uint8_t> hugeCount = expected.bytes();
  // Turns the count 0 into 0xFF000000, about 4.3 billion, with no items behind it. The position 10
  // depends on the sizes of the marker and number before the count, so a change of the layout must
  // move it too.
  hugeCount[10] = 0xFF;  // the count's top byte
  // Two kinds of damage: bytes missing at the end, and a count that the data cannot meet.
  for (const std::vector<uint8_t>& damaged :
       {std::vector<uint8_t>(bytes.begin(), bytes.end() - 3), hugeCount}) {
    EXPECT_NE(loadBytes(target.get(), damaged), S_OK);
    ASSERT_EQ(target->count(), 1u);
    // The very same item must still be in place and owned. An equal new one would mean that the
    // list had been emptied and rebuilt.
    EXPECT_EQ(target->item(0), kept.get());
    EXPECT_EQ(kept->owner(), target.get());
  }
}

TEST_F(ReferenceCollectionTest, ACloneHasEqualNewItemsOnTheSameChart) {
  com::ComPtr<IReferenceItemCollection> bands = pointsBands();
  // One band has just a beginning and the other just an end, so the comparison also covers fields
  // left undefined.
  com::queryInterface<IReferenceBand>(bands->add())->setBegin(core::GenericValue(1));
  com::queryInterface<IReferenceBand>(bands->add())->setEnd(core::GenericValue(2));
  com::ComPtr<IReferenceItemCollection> clone = com::queryInterface<IReferenceItemCollection>(
      com::queryInterface<core::ValueCopy>(bands.get())->copy().get());
  ASSERT_TRUE(clone);
  EXPECT_TRUE(equal(clone.get(), bands.get()));
  // The clone takes over the chart and the axis, but its items are new objects.
  EXPECT_EQ(clone->chart(), &chart());
  EXPECT_EQ(clone->axisKind(), kReferencePointsAxis);
  EXPECT_NE(clone->item(0), bands->item(0));
  // The write to the clone must not reach the original: its band keeps 1, and the two lists stop
  // being equal.
  com::queryInterface<IReferenceBand>(clone->item(0))->setBegin(core::GenericValue(9));
  EXPECT_TRUE(com::queryInterface<IReferenceBand>(bands->item(0))->begin().equals(core::Value(1)));
  EXPECT_FALSE(equal(clone.get(), bands.get()));
}

TEST_F(ReferenceCollectionTest, AFreeCollectionMadeByItsTypeWorksAsAList) {
  // The type is created by its Russian name, while typeName further down answers with the English
  // one. Both belong to the same type.
  core::Value free = driver().create(u"ИнформационныеЛинииДиаграммы");
  com::ComPtr<IReferenceItemCollection> collection = objectOf<IReferenceItemCollection>(free);
  ASSERT_TRUE(collection);
  // Without a chart there is no axis either, but adding, counting and presenting still work.
  EXPECT_EQ(collection->chart(), nullptr);
  EXPECT_EQ(collection->axisKind(), kReferenceNoAxis);
  core::Value line = driver().call(free, u"Add");
  driver().set(line, u"Value", core::Value(3));
  EXPECT_EQ(driver().call(free, u"Count").getNumeric().toInt32(), 1);
  EXPECT_EQ(utf8(com::queryInterface<core::IValue>(collection.get())->getString()), "3; ");
  EXPECT_EQ(utf8(driver().typeName(free, 0)), "ChartReferenceLines");
  // No extension is registered: unknown interfaces are refused.
  void* raw = nullptr;
  EXPECT_EQ(collection->QueryInterface(ids::kIID_IChart, &raw), E_NOINTERFACE);
  EXPECT_EQ(raw, nullptr);
}

TEST_F(ReferenceCollectionTest, BandsTakeTheirAutomaticColoursFromTheirPlaceInThePalette) {
  com::ComPtr<IReferenceItemCollection> bands = valuesBands();
  for (int i = 0; i < 3; ++i) bands->add();
  com::ComPtr<IChartColorPaletteDescription> palette =
      com::queryInterface<IChartColorPaletteDescription>(
          chart().getReferenceBandsColorPaletteDescription());
  ASSERT_TRUE(palette);
  com::ComPtr<IReferenceBand> first = com::queryInterface<IReferenceBand>(bands->item(0));
  // The palette colour depends on both the place and the number of bands, here place 0 of 3.
  EXPECT_EQ(first->effectiveColor(), core::Color(palette->colorAt(0, 3, false)));
  // The new band goes in front, so the first one becomes place 1 of 4. Nothing is written to it,
  // yet its colour must follow, so a colour kept from an earlier reading would be wrong.
  bands->insert(0);
  EXPECT_EQ(first->effectiveColor(), core::Color(palette->colorAt(1, 4, false)));
  EXPECT_EQ(com::queryInterface<IReferenceBand>(bands->item(0))->effectiveColor(),
            core::Color(palette->colorAt(0, 4, false)));
  // A free band has no palette: its colour stays automatic.
  EXPECT_TRUE(makeBand()->effectiveColor().isAutomatic());
}

}  // namespace
}  // namespace chart::test

namespace chart::test {
namespace {

// Checks the parameter names that the types report for their script methods. The collections are
// created by type name and need no chart.
TEST_F(ReferenceCollectionTest, TheTypesDescribeTheMethodParameters) {
  struct Case {
    const char* name;
    const char16_t* type;
    const char16_t* method;
    std::vector<const char*> params;  ///< English names; empty: not described
  };
  // The same method can name its parameter differently by type: Index takes a "Band" in the bands
  // and an "Item" in the lines. One row uses the Russian method name, which must lead to the same
  // description.
  const Case cases[] = {
      {"band index", u"ChartReferenceBands", u"Index", {"Band"}},
      {"line index", u"ChartReferenceLines", u"Индекс", {"Item"}},
      {"band move", u"ChartReferenceBands", u"Move", {"Item", "Offset"}},
      {"get", u"ChartReferenceLines", u"Get", {"Index"}},
      {"count", u"ChartReferenceLines", u"Count", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value collection = driver().create(c.type);
    com::ComPtr<core::IContext> context = collection.queryObject<core::IContext>();
    com::ComPtr<core::IContextDefExt> description = collection.queryObject<core::IContextDefExt>();
    ASSERT_TRUE(context && description);
    // The method number comes from the context and is passed to the description. Both are taken
    // from the same value, so the number means the same method in each.
    const int32_t method = context->findMethod(c.method);
    ASSERT_GE(method, 0);
    core::ContextVariantInfo info;
    const int32_t answer = description->getMethodParamInfos(method, 0, &info);
    // Count takes no parameters and answers -1. Nothing in info may be read then, so the row ends
    // here.
    if (c.params.empty()) {
      EXPECT_EQ(answer, -1);
      continue;
    }
    EXPECT_EQ(answer, 0);
    // Stops the test on a wrong size, because the loop below indexes info.params by the expected
    // count.
    ASSERT_EQ(info.params.size(), c.params.size());
    for (std::size_t i = 0; i < c.params.size(); ++i)
      EXPECT_EQ(utf8(info.params[i].englishName), c.params[i]);
  }
}

}  // namespace
}  // namespace chart::test
