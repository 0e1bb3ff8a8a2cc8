// The gauge quality band collection: script methods with their checks, events, presentation,
// text flags, copies and the list form.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "annotations/GaugeQualityBandCollection.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"

namespace chart {
namespace {

/// Counts the collection's three notifications.
class ChangeCounter final : public CollectionChangeEvents {
 public:
  // The usual COM contract applies: the out pointer is cleared before an unknown interface is
  // refused, and a successful answer carries a new reference. IUnknown and the events interface
  // give the same address.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IUnknown::iid && iid != CollectionChangeEvents::iid) return E_NOINTERFACE;
    *out = static_cast<CollectionChangeEvents*>(this);
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_refs); }
  // Reaching zero does not delete the counter, because it is a member of the fixture and goes with
  // it.
  uint32_t Release() override { return static_cast<uint32_t>(--m_refs); }
  void changed() override { ++changes; }
  void event4() override { ++events4; }
  void event5() override { ++events5; }

  int changes = 0;
  int events4 = 0;
  int events5 = 0;

 private:
  // Starts at one for the fixture's own hold on the object.
  std::atomic<int32_t> m_refs{1};
};

// The collection is driven in two ways: by method name through the script driver, where arguments
// are checked and errors raised, and directly through its C++ interface. One listener is
// subscribed for the whole test, so the counts in it include the changes made by the helpers.
class GaugeQualityBandCollectionTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    test::ValueTypeTest::SetUp();
    m_bands = driver().create(u"GaugeChartQualityBands");
    ASSERT_TRUE(model());
    // Subscribing comes after creation, and the cookie is kept because unadvise needs it to end
    // this very subscription.
    ASSERT_EQ(com::advise(model(), CollectionChangeEvents::iid, &m_counter, &m_cookie), S_OK);
  }
  void TearDown() override {
    // The condition covers a SetUp that failed before there was a collection. The subscription
    // ends first, then the value lets go of the collection, and the base fixture is taken down
    // last.
    if (IGaugeQualityBandCollection* collection = model()) {
      EXPECT_EQ(com::unadvise(collection, CollectionChangeEvents::iid, m_cookie), S_OK);
    }
    m_bands = core::Value();
    test::ValueTypeTest::TearDown();
  }

  IGaugeQualityBandCollection* model() const {
    // The returned bare pointer holds no reference of its own; it stays good as long as m_bands
    // holds the collection.
    return m_bands.queryObject<IGaugeQualityBandCollection>().get();
  }
  core::Value call(std::u16string_view method, const std::vector<core::Value>& args = {}) {
    return driver().call(m_bands, method, args);
  }
  int32_t count() { return call(u"Count").getNumeric().toInt32(); }
  core::Value band(int32_t index) { return call(u"Get", {core::Value(index)}); }
  /// The begin of every band in order, after numbering the bands 0, 1, 2... by their begin.
  std::vector<int32_t> order() {
    std::vector<int32_t> begins;
    for (int32_t i = 0; i < count(); ++i)
      begins.push_back(driver().get(band(i), u"Begin").getNumeric().toInt32());
    return begins;
  }
  // Numbering starts at 0 on each call, so a second call repeats begins already present. Each band
  // raises two changes, one for Add and one for writing Begin.
  void addNumbered(int32_t n) {
    for (int32_t i = 0; i < n; ++i) driver().set(call(u"Add"), u"Begin", core::Value(i));
  }

  core::Value m_bands;
  ChangeCounter m_counter;
  uint32_t m_cookie = 0;
};

// Two numbered bands give 4 changes, the Insert at 5 makes 5, the Insert at 0 makes 6 and its
// Begin write 7. The appended band keeps the default begin 0, hence the order 9, 0, 1, 0.
TEST_F(GaugeQualityBandCollectionTest, InsertAddCountAndGet) {
  addNumbered(2);
  EXPECT_EQ(m_counter.changes, 4) << "each Add and each Begin write";
  // An index beyond the end appends instead of raising an error: with two bands, Insert(5) puts
  // the new one at index 2.
  const core::Value appended = call(u"Insert", {core::Value(5)});
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(call(u"IndexOf", {appended}).getNumeric(), core::Numeric(2));
  driver().set(call(u"Insert", {core::Value(0)}), u"Begin", core::Value(9));
  EXPECT_EQ(order(), (std::vector<int32_t>{9, 0, 1, 0}));
  EXPECT_EQ(m_counter.changes, 7);
}

TEST_F(GaugeQualityBandCollectionTest, ScriptChecksRaiseForTheRightParameterAndChangeNothing) {
  addNumbered(2);
  // The second collection supplies a band of the right type that belongs elsewhere. That must be
  // refused as a wrong value, while an argument of another type is a type mismatch.
  core::Value other = driver().create(u"GaugeChartQualityBands");
  core::Value foreign = driver().call(other, u"Add");
  struct Case {
    const char* name;
    const char16_t* method;
    std::vector<core::Value> args;
    bool typeMismatch;
    int parameter;
  };
  // Parameters are counted from 0, so bad text as the second argument of Move is reported as
  // parameter 1. Get(2) with two bands is one past the last index and fails, although Insert
  // accepts such an index.
  const Case cases[] = {
      {"Insert(-1)", u"Insert", {core::Value(-1)}, false, 0},
      {"Insert(text)", u"Insert", {core::Value(u"a")}, true, 0},
      {"Get(Count)", u"Get", {core::Value(2)}, false, 0},
      {"Get(-1)", u"Get", {core::Value(-1)}, false, 0},
      {"Get(text)", u"Get", {core::Value(u"a")}, true, 0},
      {"IndexOf(number)", u"IndexOf", {core::Value(1)}, true, 0},
      {"IndexOf(foreign band)", u"IndexOf", {foreign}, false, 0},
      {"Move(foreign band)", u"Move", {foreign, core::Value(1)}, false, 0},
      {"Move(band, text)", u"Move", {band(0), core::Value(u"a")}, true, 1},
      {"Delete(foreign band)", u"Delete", {foreign}, false, 0},
      {"Delete(the collection)", u"Delete", {other}, true, 0},
  };
  const int changes = m_counter.changes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      call(c.method, c.args);
      // Reached when the call raised nothing, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const core::parameter_type_mismatch& error) {
      EXPECT_TRUE(c.typeMismatch);
      EXPECT_EQ(error.parameter(), c.parameter);
    } catch (const core::parameter_value_mismatch& error) {
      EXPECT_FALSE(c.typeMismatch);
      EXPECT_EQ(error.parameter(), c.parameter);
    }
  }
  EXPECT_EQ(order(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(m_counter.changes, changes);
  // The refused Delete and Move must not have touched the foreign band's own collection either.
  EXPECT_EQ(driver().call(other, u"Count").getNumeric(), core::Numeric(1));
}

// The offset is relative to the band's present index, and the target is held within the list.
// Index 0 moved by 100 in a list of four ends at 3; index 3 moved by -100 ends at 0. A move by 0
// leaves the order alone but still raises one change.
TEST_F(GaugeQualityBandCollectionTest, MoveClampsToTheEndsAndAlwaysReports) {
  struct Case {
    const char* name;
    int32_t index;
    int32_t offset;
    std::vector<int32_t> order;
  };
  // With the largest 32-bit offset, index 1 plus the offset no longer fits into 32 bits. The band
  // must still land at the end and not wrap round to the front.
  const Case cases[] = {
      {"far forward", 0, 100, {1, 2, 3, 0}}, {"far back", 3, -100, {3, 0, 1, 2}},
      {"one back", 2, -1, {0, 2, 1, 3}},     {"by the largest offset", 1, 2147483647, {0, 2, 3, 1}},
      {"by nothing", 1, 0, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture's collection, so it is emptied from the front before being
    // numbered again. The change count is taken after that, which leaves Move as the one source of
    // the difference.
    for (int32_t n = count(); n > 0; --n) call(u"Delete", {band(0)});
    addNumbered(4);
    const int changes = m_counter.changes;
    call(u"Move", {band(c.index), core::Value(c.offset)});
    EXPECT_EQ(order(), c.order);
    EXPECT_EQ(m_counter.changes, changes + 1);
  }
}

// The script value keeps the band alive after its removal. Its owner is then null, and a second
// Delete treats it like a band from elsewhere.
TEST_F(GaugeQualityBandCollectionTest, DeleteLetsTheBandGoOnce) {
  addNumbered(2);
  const core::Value first = band(0);
  EXPECT_TRUE(call(u"Delete", {first}).getBoolean());
  EXPECT_EQ(count(), 1);
  EXPECT_THROW(call(u"Delete", {first}), core::parameter_value_mismatch);
  EXPECT_EQ(first.queryObject<IGaugeQualityBand>()->owner(), nullptr);
}

TEST_F(GaugeQualityBandCollectionTest, PresentationListsTwentyBands) {
  EXPECT_EQ(test::utf8(m_bands.getIValue()->getString()), "No bands");
  addNumbered(2);
  driver().set(band(1), u"End", core::Value(core::Numeric(12.5)));
  // Begin is the number set, and 10 is the end a new band starts with; it shows wherever End was
  // not written.
  EXPECT_EQ(test::utf8(m_bands.getIValue()->getString()), "0 - 10; 1 - 12.5");
  // There are now 25 bands with begins 0, 1 and then 0 to 22. The first twenty end with begin 17,
  // joined by 19 semicolons, and the dots stand for the remaining five.
  addNumbered(23);
  const std::string text = test::utf8(m_bands.getIValue()->getString());
  EXPECT_EQ(text.substr(text.size() - 12), "; 17 - 10...") << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 19);
}

// Setting a flag on the collection passes it on to the bands present and to those added later. The
// flags for texts and tooltips are independent of each other.
TEST_F(GaugeQualityBandCollectionTest, TextFlagsReachTheBands) {
  addNumbered(1);
  IGaugeQualityBandCollection& bands = *model();
  bands.setTextsArePlain(true);
  EXPECT_TRUE(bands.item(0)->isTextPlain());
  EXPECT_FALSE(bands.item(0)->isToolTipPlain());
  EXPECT_TRUE(bands.add()->isTextPlain()) << "new bands start with the flag";
  bands.setToolTipsArePlain(true);
  EXPECT_TRUE(bands.item(1)->isToolTipPlain());

  com::ComPtr<IGaugeQualityBandCollection> copy =
      com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
  // Band 0 now differs from the collection's flag. A copy that set the collection's flag after
  // copying the bands would overwrite this difference.
  bands.item(0)->setTextPlain(false);
  copy->copyFrom(&bands);
  EXPECT_TRUE(copy->textsArePlain());
  EXPECT_TRUE(copy->toolTipsArePlain());
  ASSERT_EQ(copy->count(), 2u);
  EXPECT_FALSE(copy->item(0)->isTextPlain()) << "the bands keep their own flags";
  EXPECT_EQ(copy->item(0)->owner(), copy.get());
  EXPECT_NE(copy->item(0), bands.item(0));
}

// Events 4 and 5 have their own notifications and do not count as changes. The container also
// offers a connection point for item listeners, and it refuses an interface it has no point for.
TEST_F(GaugeQualityBandCollectionTest, FurtherEventsAndItemListeners) {
  IGaugeQualityBandCollection& bands = *model();
  bands.raiseEvent4();
  bands.raiseEvent5();
  bands.raiseEvent5();
  EXPECT_EQ(m_counter.events4, 1);
  EXPECT_EQ(m_counter.events5, 2);
  EXPECT_EQ(m_counter.changes, 0);
  com::ComPtr<IConnectionPointContainer> container =
      m_bands.queryObject<IConnectionPointContainer>();
  ASSERT_TRUE(container);
  com::ComPtr<IConnectionPoint> point;
  EXPECT_EQ(container->FindConnectionPoint(ids::kIID_ItemChangeListener, point.put()), S_OK);
  EXPECT_EQ(container->FindConnectionPoint(ids::kIID_IChart, point.put()), CONNECT_E_NOCONNECTION);
}

TEST_F(GaugeQualityBandCollectionTest, ListFormRoundTripsWithoutEvents) {
  addNumbered(2);
  IGaugeQualityBandCollection& bands = *model();
  bands.item(1)->setPlainText(tql::WString(u"Good"));
  bands.setToolTipsArePlain(true);
  // These bytes are the reference for both cases: they are loaded as they are and with extra items
  // at the end, and saving again must give exactly them. Items of a newer writer are thus passed
  // over and not kept.
  const std::vector<uint8_t> bytes = test::saveBytes(&bands);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGaugeQualityBandCollection> read =
        com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
    // The target starts with a band of its own, so the load has to replace content and not just
    // fill an empty list. The extra reference keeps that band alive to show that its owner was
    // cleared.
    IGaugeQualityBand* held = read->add();
    com::ComPtr<IGaugeQualityBand> keep(held);
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_EQ(keep->owner(), nullptr) << "a band let go by the load is free";
    ASSERT_EQ(read->count(), 2u);
    EXPECT_EQ(read->item(1)->begin(), core::Numeric(1));
    EXPECT_EQ(read->item(1)->plainText(), tql::WString(u"Good"));
    EXPECT_EQ(read->item(1)->owner(), read.get());
    EXPECT_TRUE(read->toolTipsArePlain());
    EXPECT_EQ(test::saveBytes(read.get()), bytes);
  }
  // The four changes come from addNumbered(2). Neither the direct writes to the text and the
  // tooltip flag nor saving raised another.
  EXPECT_EQ(m_counter.changes, 4);
}

TEST_F(GaugeQualityBandCollectionTest, VersionZeroKeepsTheFlagsAndDamageKeepsEverything) {
  // The list holds version 0 and a count of 0, with no flags after them. Loading it empties the
  // collection but leaves the text flag as it was set before, since the stream says nothing about
  // it.
  core::ListOutStream oldForm;
  oldForm.putBeginOfList();
  oldForm.put(int32_t{0});
  oldForm.put(uint32_t{0});
  oldForm.putEndOfList();
  com::ComPtr<IGaugeQualityBandCollection> read =
      com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
  read->setTextsArePlain(true);
  read->add();
  ASSERT_EQ(test::loadBytes(read.get(), oldForm.bytes()), S_OK);
  EXPECT_EQ(read->count(), 0u);
  EXPECT_TRUE(read->textsArePlain());

  addNumbered(3);
  const std::vector<uint8_t> bytes = test::saveBytes(model());
  // This stream announces 2147483647 bands and then ends. The load has to fail cleanly on the
  // missing bands and may not rely on the count.
  core::ListOutStream hugeCount;
  hugeCount.putBeginOfList();
  hugeCount.put(int32_t{1});
  hugeCount.put(uint32_t{0x7FFFFFFFu});
  hugeCount.putEndOfList();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"cut inside the last band",
       std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() * 3 / 4)},
      {"cut before the flags", std::vector<uint8_t>(bytes.begin(), bytes.end() - 3)},
      {"count beyond the stream", hugeCount.bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGaugeQualityBandCollection> target =
        com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
    IGaugeQualityBand* kept = target->add();
    kept->setBegin(core::Numeric(42));
    // A failed load leaves the target exactly as it was: the same band object with the same owner
    // and its begin of 42. New content may therefore replace the old one only after the whole
    // stream has been read.
    EXPECT_TRUE(FAILED(test::loadBytes(target.get(), c.bytes)));
    ASSERT_EQ(target->count(), 1u);
    EXPECT_EQ(target->item(0), kept);
    EXPECT_EQ(kept->owner(), target.get());
    EXPECT_EQ(kept->begin(), core::Numeric(42));
  }
}

// The clone gets bands of its own, owned by it. Raising a change on the clone must not reach the
// counter, which is subscribed to the source.
TEST_F(GaugeQualityBandCollectionTest, CloneCopiesBandsButNotListeners) {
  addNumbered(2);
  com::ComPtr<core::ValueCopy> source = m_bands.queryObject<core::ValueCopy>();
  ASSERT_TRUE(source);
  com::ComPtr<IGaugeQualityBandCollection> clone =
      com::queryInterface<IGaugeQualityBandCollection>(source->copy().get());
  ASSERT_TRUE(clone);
  ASSERT_EQ(clone->count(), 2u);
  EXPECT_EQ(clone->item(1)->begin(), core::Numeric(1));
  EXPECT_EQ(clone->item(1)->owner(), clone.get());
  const int changes = m_counter.changes;
  clone->changed();
  EXPECT_EQ(m_counter.changes, changes);
}

TEST_F(GaugeQualityBandCollectionTest, LanguageContextIsMadeWhenMissing) {
  // This collection is made without a chart, so no one has given it a language context. Reading
  // the text by script still has to work, and afterwards the collection has a context.
  com::ComPtr<IGaugeQualityBandCollection> bands =
      com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
  IGaugeQualityBand* band = bands->add();
  band->setText(core::LocalWString(u"en", tql::WString(u"Low")));
  core::Value value(com::queryInterface<core::IValue>(band));
  EXPECT_EQ(test::utf8(driver().get(value, u"Text").getString()), "Low");
  EXPECT_TRUE(bands->languageContext());
}

// A value v lies at pixel 100 - v. Only touching an edge does not count: the range 0 to 60 meets
// the band at pixel 60 and the range 80 to 99 meets it at 80, and both answer false. The range 65
// to 75 lies wholly within the band and answers true.
TEST_F(GaugeQualityBandCollectionTest, TextedBandOverlapsTheOpenPixelRange) {
  // Values 0..100 run from pixel 100 down to pixel 0: the band 20..40 covers pixels 80 to 60.
  struct Case {
    const char* name;
    const char16_t* text;
    int32_t begin;
    int32_t end;
    double valueTo;
    int32_t low;
    int32_t high;
    bool overlaps;
  };
  // The later cases change one thing each: no text, an end before the begin, a value range of 0 to
  // 0 that gives no scale, and a pixel range from 70 to 70. Each of them answers false.
  const Case cases[] = {
      {"range across the band", u"A", 20, 40, 100, 50, 90, true},
      {"range inside the band", u"A", 20, 40, 100, 65, 75, true},
      {"range above the band", u"A", 20, 40, 100, 0, 60, false},
      {"range below the band", u"A", 20, 40, 100, 80, 99, false},
      {"band without text", u"", 20, 40, 100, 50, 90, false},
      {"band ends before it begins", u"A", 40, 20, 100, 0, 100, false},
      {"empty value range", u"A", 20, 40, 0, 0, 100, false},
      {"empty pixel range", u"A", 20, 40, 100, 70, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGaugeQualityBandCollection> bands =
        com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
    EXPECT_FALSE(bands->anyTextedBandOverlaps(0, 100, 0, 100, 0, 100)) << "no bands";
    IGaugeQualityBand* band = bands->add();
    band->setBegin(core::Numeric(c.begin));
    band->setEnd(core::Numeric(c.end));
    band->setPlainText(tql::WString(c.text));
    EXPECT_EQ(bands->anyTextedBandOverlaps(0, 100, 0, c.valueTo, c.low, c.high), c.overlaps);
  }
}

// The first argument is the language written and the second the one read, so the English text is
// copied to Russian. The tooltip was set as plain text, which has no languages: it stays as it is,
// and no multi-language tooltip appears beside it.
TEST_F(GaugeQualityBandCollectionTest, LanguageCopyReachesMultiLanguageTextsOnly) {
  IGaugeQualityBandCollection& bands = *model();
  IGaugeQualityBand* band = bands.add();
  band->setText(core::LocalWString(u"en", tql::WString(u"Low")));
  band->setPlainToolTip(tql::WString(u"Plain"));
  com::ComPtr<LanguageStrings> languages = m_bands.queryObject<LanguageStrings>();
  ASSERT_TRUE(languages);
  languages->copyLanguageText(u"ru", u"en");
  EXPECT_EQ(band->text().getString(u"ru"), tql::WString(u"Low"));
  EXPECT_FALSE(band->isTextPlain());
  EXPECT_TRUE(band->toolTip().empty());
  EXPECT_EQ(band->plainToolTip(), tql::WString(u"Plain"));
}

// Methods are found by their Russian or English name and then addressed by index, so the order in
// which the type lists them is part of what is checked: Move must stand at index 5.
TEST_F(GaugeQualityBandCollectionTest, TypeDescribesMethodsAndItems) {
  com::ComPtr<core::IType> type =
      process().createObjectAs<core::IType>(ids::kTYPE_GaugeChartQualityBands);
  ASSERT_TRUE(type);
  com::ComPtr<core::IContextDef> definition = com::queryInterface<core::IContextDef>(type.get());
  com::ComPtr<core::IContextDefExt> extension =
      com::queryInterface<core::IContextDefExt>(type.get());
  ASSERT_TRUE(definition && extension);
  EXPECT_EQ(definition->getNMethods(), 7);
  EXPECT_EQ(definition->getNProps(), 0);
  const int32_t move = definition->findMethod(u"Сдвинуть");
  EXPECT_EQ(move, 5);
  EXPECT_EQ(definition->getNParams(move), 2);
  EXPECT_FALSE(definition->hasRetVal(move));
  EXPECT_TRUE(definition->hasRetVal(definition->findMethod(u"Delete")));
  // The type does not present itself as a collection, yet it still names the type of its items.
  EXPECT_FALSE(extension->isCollection());
  core::ContextValueInfo item;
  extension->getCollectionItemInfo(item);
  EXPECT_FALSE(item.hasNoTypeInfo);
  EXPECT_EQ(item.types, core::TypeDomainPattern(ids::kTYPE_GaugeChartQualityBand));
}

}  // namespace
}  // namespace chart
