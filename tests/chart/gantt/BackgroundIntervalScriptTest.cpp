// The background intervals as scripts and the host's table editor see them.
#include <gtest/gtest.h>

#include "annotations/ListEditingInterfaces.h"
#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "chart/gantt/BackgroundIntervalTestSupport.h"
#include "module/ChartStrings.h"
#include "platform/core/Exception.h"

namespace chart::test {
namespace {

/// An extension the host registers for background collections; it notes what it is told.
class NotingExtension : public com::ObjectRoot<NotingExtension>,
                        public BackgroundIntervalsExtension {
 public:
  // The interface map lists what a query on this object can answer; an interface added to the
  // bases needs an entry here as well.
  static constexpr com::InterfaceEntry<NotingExtension> kInterfaceMap[] = {
      com::entry<NotingExtension, BackgroundIntervalsExtension>()};
  // Stores the pointer without taking a reference. It serves to compare identities and must not be
  // used once the collection is gone.
  void attach(IntervalListNotifier* collection) override { attached = collection; }
  void beginEdit() override { events.push_back("begin"); }
  void endEdit() override { events.push_back("end"); }
  // Static because the collection creates the extension and the test never holds the instance. The
  // values therefore outlive each object and have to be reset by the test that uses them.
  static inline IntervalListNotifier* attached = nullptr;
  static inline std::vector<std::string> events;
};

// Passes outer on and supports aggregation, so the extension can be created as part of another
// object as well as alone.
HRESULT createNotingExtension(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<NotingExtension, com::Aggregation::Supported>::create(outer, iid, out);
}

const core::CategoryMapEntry* notingExtensionCategories() {
  // The map is static because the class record's callback returns a pointer to it. The
  // kCategoryMapEnd entry has to stay last, as it marks the end.
  static const core::CategoryMapEntry map[] = {
      {core::kCategoryImplemented, &ids::kIID_BackgroundIntervalsExtension},
      {core::kCategoryMapEnd, nullptr}};
  return map;
}

constexpr CLSID kCLSID_NotingExtension = com::guid("{3B0E2F61-7A44-4C1D-9E0B-5D2F8A6C4B17}");
// constinit has the record built at compile time, so it does not depend on the order in which
// other globals are initialised. Defining it does not register the class; the last test does that
// and takes it back.
constinit core::ModuleClassRecord g_notingExtensionRecord =
    core::makeClassRecord(kCLSID_NotingExtension, &createNotingExtension, core::ClassKind::Object,
                          "chart", &notingExtensionCategories);

// Drives the collection in two ways: by script calls through driver(), and as the table editor
// does through rows(). The model's list() and states() from the base fixture then show what either
// way really changed.
class BackgroundIntervalScriptTest : public BackgroundIntervalTest {
 protected:
  core::Value collection() { return core::Value(as<core::IValue>()); }
  // Runs a method by its script name, so the lookup of English and Russian names and the parameter
  // checks are part of each test.
  core::Value call(std::u16string_view method, const std::vector<core::Value>& args = {}) {
    return driver().call(collection(), method, args);
  }
  core::Value addByScript(core::Date begin, core::Date end) {
    return call(u"Add", {core::Value(begin), core::Value(end)});
  }
  /// The Begins met by a For-Each over the collection.
  std::vector<core::Date> walkedBegins() {
    std::vector<core::Date> begins;
    com::ComPtr<core::CollectionEnumerator> walk =
        as<core::CollectionEnumerable>()->newEnumerator();
    // Reads Begin as a script property of each item, so the walk must deliver objects that scripts
    // can use.
    for (core::GenericValue item; walk->next(item);)
      begins.push_back(driver().get(core::Value(item.getIValue()), u"Begin").getDate());
    return begins;
  }
  IntervalRowAccess& rows() { return *m_rows; }
  void SetUp() override {
    BackgroundIntervalTest::SetUp();
    // Queried after the base SetUp, which provides the collection that as() asks.
    m_rows = as<IntervalRowAccess>();
    ASSERT_TRUE(m_rows);
  }
  void TearDown() override {
    // Gives up the reference to the collection before the base fixture takes down what it set up;
    // the other order would keep the collection alive too long.
    m_rows = nullptr;
    BackgroundIntervalTest::TearDown();
  }

 private:
  com::ComPtr<IntervalRowAccess> m_rows;
};

// Scripts write dates as they are: the empty date and an End before Begin are both kept, whereas
// the item interface would move the empty date up to 1000-01-01.
TEST_F(BackgroundIntervalScriptTest, AddCountAndPropertiesWithoutClamping) {
  EXPECT_EQ(call(u"Count").getNumeric(), core::Numeric(0));
  const core::Value added = addByScript(day(9), day(3));
  addByScript(core::Date(), day(1));
  EXPECT_EQ(call(u"Количество").getNumeric(), core::Numeric(2));
  EXPECT_EQ(driver().get(added, u"Begin").getDate(), day(9));
  EXPECT_EQ(driver().get(added, u"Конец").getDate(), day(3));
  EXPECT_EQ(scriptChanges(), 2);

  // Begin and End fire nothing; Begin moves the interval in the order; Color fires.
  driver().set(added, u"Begin", core::Value(core::Date()));
  driver().set(added, u"End", core::Value(day(20)));
  // Both Begins are now empty. The moved interval was filed behind the one that already had that
  // Begin, which is why index 1 is the one with End day 20.
  EXPECT_EQ(walkedBegins(), (std::vector<core::Date>{core::Date(), core::Date()}));
  EXPECT_EQ(states()[1].end, day(20));
  EXPECT_EQ(scriptChanges(), 2);
  driver().set(added, u"Цвет", colorValue(core::Color(0x102030u)));
  EXPECT_EQ(scriptChanges(), 3);
  // The colour comes back as a value object, so it has to be queried for its colour interface
  // before it can be compared.
  const core::Value color = driver().get(added, u"Color");
  core::Color read;
  queryColorValue(color.getIValue())->get(read);
  EXPECT_EQ(read, core::Color(0x102030u));

  // A number is neither a date nor a colour. Each write must raise, and the state checked after
  // the loop must be what it was.
  for (const char16_t* property : {u"Begin", u"End", u"Color"}) {
    SCOPED_TRACE(utf8(tql::WString(property)));
    EXPECT_THROW(driver().set(added, property, core::Value(int32_t{5})),
                 core::property_type_mismatch);
  }
  EXPECT_EQ(states()[1].end, day(20));
}

// An interval can lack a collection in three ways: deleted from it, dropped by Clear, or created
// on its own and never added. All three must answer each property with the same error.
TEST_F(BackgroundIntervalScriptTest, DeletedClearedAndFreeIntervalsRaiseTheDeletedItemError) {
  const core::Value deleted = addByScript(day(1), day(2));
  const core::Value cleared = addByScript(day(3), day(4));
  call(u"Delete", {deleted});
  try {
    // The argument is still an interval, so its type is right; it is just no longer in this
    // collection. That makes it a value mismatch for parameter 0 and not a type mismatch.
    call(u"Удалить", {deleted});
    ADD_FAILURE() << "deleted twice";
  } catch (const core::parameter_value_mismatch& error) {
    EXPECT_EQ(error.parameter(), 0);
  }
  call(u"Clear");
  const core::Value free = driver().create(u"ИнтервалФонаДиаграммыГанта");
  ASSERT_NE(free.getIValue(), nullptr);
  for (const core::Value* interval : {&deleted, &cleared, &free}) {
    for (const char16_t* property : {u"Begin", u"End", u"Color"}) {
      expectChartError([&] { driver().get(*interval, property); }, "IDS_DELETEDITEMEXC");
      // Color is given a date here and must still raise the deleted-item error, so the missing
      // collection is noticed before the value's type.
      expectChartError([&] { driver().set(*interval, property, core::Value(day(1))); },
                       "IDS_DELETEDITEMEXC");
    }
  }
  // Two adds, one successful Delete and one Clear make 4. The second Delete and the failed
  // property calls fire nothing.
  EXPECT_EQ(scriptChanges(), 4);
  // The script's Clear empties the colour table too, as clearAll() does in the model;
  // list().clear() would leave the default in it.
  EXPECT_EQ(as<IntervalColorTable>()->colorCount(), 0u);
}

TEST_F(BackgroundIntervalScriptTest, WrongParametersRaiseWithTheirIndexAndChangeNothing) {
  // A second collection with one interval supplies two wrong arguments for Delete: the collection
  // itself, an object that is no interval, and an interval that belongs elsewhere.
  const core::Value other = driver().create(u"GanttChartBackgroundIntervalCollection");
  const core::Value foreign =
      driver().call(other, u"Add", {core::Value(day(1)), core::Value(day(2))});
  struct Case {
    const char* name;
    const char16_t* method;
    std::vector<core::Value> args;
    bool typeMismatch;
    int32_t parameter;
  };
  // A wrong kind of value is a type mismatch, and a missing argument counts as one at its own
  // position, here 1. The foreign interval is of the right kind, so it is a value mismatch.
  const Case cases[] = {
      {"Add: no date first", u"Add", {core::Value(int32_t{1}), core::Value(day(2))}, true, 0},
      {"Add: no date second", u"Add", {core::Value(day(1)), core::Value(u"x")}, true, 1},
      {"Add: second missing", u"Add", {core::Value(day(1))}, true, 1},
      {"Delete: no object", u"Delete", {core::Value(day(1))}, true, 0},
      {"Delete: no interval", u"Delete", {other}, true, 0},
      {"Delete: another collection's", u"Delete", {foreign}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      call(c.method, c.args);
      ADD_FAILURE() << "no error";
    } catch (const core::parameter_type_mismatch& error) {
      EXPECT_TRUE(c.typeMismatch);
      EXPECT_EQ(error.parameter(), c.parameter);
    } catch (const core::parameter_value_mismatch& error) {
      EXPECT_FALSE(c.typeMismatch);
      EXPECT_EQ(error.parameter(), c.parameter);
    }
  }
  EXPECT_TRUE(list().isEmpty());
  // The refused Delete must leave the other collection's interval where it is, too.
  EXPECT_EQ(driver().call(other, u"Count").getNumeric(), core::Numeric(1));
  EXPECT_EQ(scriptChanges(), 0);
}

TEST_F(BackgroundIntervalScriptTest, ForEachWalksInBeginOrder) {
  addByScript(day(5), day(6));
  addByScript(day(2), day(3));
  const core::Value third = addByScript(day(5), day(9));
  EXPECT_EQ(walkedBegins(), (std::vector<core::Date>{day(2), day(5), day(5)}));
  com::ComPtr<core::CollectionEnumerator> walk = as<core::CollectionEnumerable>()->newEnumerator();
  // Skipping 2 passes day 2 and the first of the two at day 5. What comes next must be the very
  // object that Add returned last, not just one with an equal Begin.
  EXPECT_TRUE(walk->skip(2));
  core::GenericValue item;
  ASSERT_TRUE(walk->next(item));
  EXPECT_EQ(item.getIValue(), third.getIValue());
  EXPECT_FALSE(walk->next(item));
}

TEST_F(BackgroundIntervalScriptTest, TypesNamePresentAndDescribeParameters) {
  com::ComPtr<core::IType> intervalType =
      process().create<core::IType>(ids::kTYPE_GanttChartBackgroundInterval);
  com::ComPtr<core::IType> collectionType =
      process().create<core::IType>(ids::kTYPE_GanttChartBackgroundIntervalCollection);
  ASSERT_TRUE(intervalType && collectionType);
  // Compared with the loaded resource string and not with a literal, so the check does not depend
  // on the language in use.
  EXPECT_EQ(utf8(intervalType->getString()), utf8(loadChartString("IDS_TYPE_PRESENTATION_GCHBI")));
  EXPECT_EQ(utf8(collectionType->getString()),
            utf8(loadChartString("IDS_TYPE_PRESENTATION_GCHBIS")));
  EXPECT_EQ(utf8(driver().typeName(collection(), 1)), "ИнтервалыФонаДиаграммыГанта");

  com::ComPtr<core::IContextDefExt> definition =
      com::queryInterface<core::IContextDefExt>(collectionType.get());
  com::ComPtr<core::IContextDef> names =
      com::queryInterface<core::IContextDef>(collectionType.get());
  ASSERT_TRUE(definition && names);
  EXPECT_TRUE(definition->isCollection());
  struct Case {
    const char16_t* method;
    int32_t result;
    std::vector<std::string> russianNames;
  };
  // Methods with parameters answer 0 and fill in the names. Count and Clear have none to describe
  // and answer -1, leaving the list empty.
  const Case cases[] = {{u"Add", 0, {"Начало", "Конец"}},
                        {u"Delete", 0, {"Интервал"}},
                        {u"Count", -1, {}},
                        {u"Clear", -1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.method)));
    const int32_t method = names->findMethod(c.method);
    ASSERT_GE(method, 0);
    // Declared inside the loop so that no parameter of one method is left over when the next one
    // answers -1.
    core::ContextVariantInfo info;
    EXPECT_EQ(definition->getMethodParamInfos(method, 0, &info), c.result);
    std::vector<std::string> found;
    for (const core::ContextParamInfo& param : info.params)
      found.push_back(utf8(param.russianName));
    EXPECT_EQ(found, c.russianNames);
  }
}

TEST_F(BackgroundIntervalScriptTest, AddedRowsCoverTodayAndGoAgainWhenTheEditIsCancelled) {
  com::ComPtr<IUnknown> row;
  // With an object as the last argument no row is made and the out pointer stays null. The call
  // below passes null there and gets a new row.
  rows().insertRow(row, nullptr, false, 0, collection().getIValue());
  EXPECT_EQ(row, nullptr);
  rows().insertRow(row, nullptr, false, 0, nullptr);
  ASSERT_TRUE(row);
  const core::Date today = core::Date::getCurrentDate().begOfDay();
  core::GenericValue value;
  // Column 0 is Begin, 1 is End and 2 the colour; 3 does not exist and getCell() refuses it. The
  // new row runs from the start of today to the start of tomorrow.
  ASSERT_TRUE(rows().getCell(row.get(), 0, value));
  EXPECT_EQ(value.getDate(), today);
  ASSERT_TRUE(rows().getCell(row.get(), 1, value));
  EXPECT_EQ(value.getDate(),
            today + core::DateSpan(static_cast<int64_t>(core::Date::kTicksPerDay)));
  EXPECT_FALSE(rows().getCell(row.get(), 3, value));
  EXPECT_TRUE(rows().cancelRowEdit(row.get()));
  EXPECT_TRUE(list().isEmpty());
  // One change for the added row and one for its removal by the cancel. The default colour entered
  // by the add stays in the table.
  EXPECT_EQ(rowChanges(), 2);
  EXPECT_EQ(as<IntervalColorTable>()->colorCount(), 1u);

  // A started edit keeps the new row.
  rows().insertRow(row, nullptr, false, 0, nullptr);
  com::ComPtr<IUnknown> edited;
  rows().endRowEdit(edited, row.get());
  EXPECT_EQ(edited, row);
  // The cancel still reports success, but after endRowEdit() it no longer removes the row. Nothing
  // done by the editor counts as a script change.
  EXPECT_TRUE(rows().cancelRowEdit(row.get()));
  EXPECT_EQ(list().count(), 1u);
  EXPECT_EQ(scriptChanges(), 0);
}

// The codes are 1 first, 2 last, 3 previous, 4 next and 5 the row itself. Where there is no such
// row, or the code is unknown, the result is null.
TEST_F(BackgroundIntervalScriptTest, NavigationFollowsBeginOrder) {
  com::ComPtr<IUnknown> none;
  rows().navigate(none, nullptr, 1);
  EXPECT_EQ(none, nullptr);
  add(day(5), day(6));
  add(day(5), day(7));
  add(day(1), day(2));
  const std::vector<IntervalState> order = states();
  // The three Ends, days 2, 6 and 7, are all different, so End identifies a row even where the
  // Begins are equal. A missing row gives the empty date.
  auto endOf = [&](const com::ComPtr<IUnknown>& row) {
    core::GenericValue value;
    return rows().getCell(row.get(), 1, value) ? value.getDate() : core::Date();
  };
  com::ComPtr<IUnknown> first, last;
  rows().navigate(first, nullptr, 1);
  rows().navigate(last, nullptr, 2);
  struct Case {
    const char* name;
    const com::ComPtr<IUnknown>* from;
    int32_t code;
    core::Date end;  // empty: no row
  };
  com::ComPtr<IUnknown> middle;
  // Filled before the table is used, because the cases point at this variable and read it in the
  // loop.
  rows().navigate(middle, first.get(), 4);
  // From the middle row, day 5 to 6, next must reach day 5 to 7. A search by Begin alone would
  // find the middle row again, so the step has to start from the row itself. Code 1 with a row and
  // code 3 without one find nothing.
  const Case cases[] = {{"first", nullptr, 1, order[0].end},
                        {"last", nullptr, 2, order[2].end},
                        {"next of first", &first, 4, order[1].end},
                        {"next of the equal one", &middle, 4, order[2].end},
                        {"previous of last", &last, 3, order[1].end},
                        {"previous of first", &first, 3, core::Date()},
                        {"next of last", &last, 4, core::Date()},
                        {"this row", &middle, 5, order[1].end},
                        {"first with a row", &middle, 1, core::Date()},
                        {"code 0", &middle, 0, core::Date()},
                        {"code 6", &middle, 6, core::Date()},
                        {"previous without a row", nullptr, 3, core::Date()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IUnknown> found;
    rows().navigate(found, c.from ? c.from->get() : nullptr, c.code);
    EXPECT_EQ(endOf(found), c.end);
    EXPECT_EQ(found == nullptr, c.end.isEmpty());
  }
}

TEST_F(BackgroundIntervalScriptTest, CellWritesMoveAndFireRowChanges) {
  add(day(1), day(2));
  com::ComPtr<IUnknown> row = add(day(3), day(4)).as<IUnknown>();
  // The empty date sorts before every other, so the row moves from second to first place. Its End,
  // day 4, proves below that it is the same row.
  ASSERT_TRUE(rows().setCell(row.get(), 0, core::GenericValue(core::Value(core::Date()))));
  com::ComPtr<IUnknown> first;
  rows().navigate(first, nullptr, 1);
  core::GenericValue value;
  ASSERT_TRUE(rows().getCell(first.get(), 1, value));
  EXPECT_EQ(value.getDate(), day(4));
  // A value that is no date writes the empty date; one that is no colour is refused.
  EXPECT_TRUE(rows().setCell(row.get(), 1, core::GenericValue(core::Value(u"soon"))));
  // A refused write changes nothing and fires nothing, unlike the text written to End above, which
  // counts as a change.
  EXPECT_FALSE(rows().setCell(row.get(), 2, core::GenericValue(core::Value(int32_t{3}))));
  EXPECT_TRUE(rows().setCell(row.get(), 2, core::GenericValue(colorValue(core::Color(0x00FF00u)))));
  EXPECT_FALSE(rows().setCell(row.get(), 3, core::GenericValue(core::Value(day(1)))));
  EXPECT_EQ(states()[0], (IntervalState{core::Date(), core::Date(), core::Color(0x00FF00u)}));
  // Three writes succeeded: Begin, End and the colour. Neither the two refused ones nor the add()
  // calls at the start count.
  EXPECT_EQ(rowChanges(), 3);

  ListRowRecord record;
  EXPECT_TRUE(rows().makeRowRecord(row.get(), record));
  EXPECT_EQ(record.row, row);
  // Rows of another collection are no rows here.
  com::ComPtr<IntervalList> other = newList();
  // The foreign row is a real interval, so the refusals below must rest on which collection it
  // belongs to and not on its type.
  com::ComPtr<IUnknown> foreign = other->add(day(1)).as<IUnknown>();
  EXPECT_FALSE(rows().deleteRow(foreign.get()));
  EXPECT_FALSE(rows().setCell(foreign.get(), 0, core::GenericValue(core::Value(day(1)))));
  EXPECT_FALSE(rows().makeRowRecord(foreign.get(), record));
  EXPECT_TRUE(rows().deleteRow(row.get()));
  EXPECT_EQ(list().count(), 1u);
  EXPECT_EQ(rowChanges(), 4);
  EXPECT_EQ(other->count(), 1u);
}

TEST_F(BackgroundIntervalScriptTest, ARegisteredExtensionIsAttachedAndHearsRowEdits) {
  // Registered before newList(), since the new collection must already have its extension attached
  // when it is returned.
  ASSERT_EQ(process().registerClass(g_notingExtensionRecord, chartModule()), S_OK);
  NotingExtension::events.clear();
  {
    com::ComPtr<IntervalList> extended = newList();
    ASSERT_TRUE(extended);
    // attach() must have received this collection's own notifier, so the pointers are compared for
    // identity.
    EXPECT_EQ(NotingExtension::attached,
              com::queryInterface<IntervalListNotifier>(extended.get()).get());
    com::ComPtr<IntervalRowAccess> editor = com::queryInterface<IntervalRowAccess>(extended.get());
    com::ComPtr<IUnknown> row, edited;
    editor->insertRow(row, nullptr, false, 0, nullptr);
    editor->endRowEdit(edited, row.get());
    editor->cancelRowEdit(row.get());
    // The whole edit gives exactly one begin and one end, although the cancel comes after
    // endRowEdit(). The row remains, as in the test without an extension.
    EXPECT_EQ(NotingExtension::events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(extended->count(), 1u);
  }
  // The block above has ended by now, so the collection and its extension are released before
  // their class is revoked. The static pointer is then reset because the collection it named no
  // longer exists.
  process().revokeClass(g_notingExtensionRecord, chartModule());
  NotingExtension::attached = nullptr;
}

}  // namespace
}  // namespace chart::test
