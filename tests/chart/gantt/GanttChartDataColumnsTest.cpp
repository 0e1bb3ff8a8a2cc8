// The data columns of a Gantt chart: names, ids, order, the script methods and the list forms.
#include <gtest/gtest.h>

#include "ChartService.h"
#include "chart/gantt/GanttDataTableTestSupport.h"
#include "gantt/GanttChartDataColumnsObject.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart::test {
namespace {

using GanttChartDataColumnsTest = GanttDataTableTest;

// Names of built-in columns are refused in both languages and in any letter case, as are names
// that start with a digit or contain a space. The match is on the whole name, so Points passes
// although point does not.
TEST_F(GanttChartDataColumnsTest, NamesOfTheBuiltInColumnsAndInvalidNamesAreRefused) {
  struct Case {
    const char16_t* name;
    bool allowed;
  };
  const Case cases[] = {{u"point", false}, {u"POINT", false}, {u"Точка", false}, {u"тЕКСТ", false},
                        {u"Text", false},  {u"Points", true}, {u"1st", false},   {u"a b", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.name)));
    // A refused name gives null here, while the same name through the script method Add raises an
    // error. The script call is made only for refused names, so Points is not added twice.
    EXPECT_EQ(addColumn(c.name) != nullptr, c.allowed);
    if (!c.allowed)
      expectChartError(
          [&] {
            driver().call(scriptValue(&columns()), u"Add",
                          {core::Value(c.name), typeDescription(ids::kTYPE_String)});
          },
          "IDS_GANTTCHARTDT_ERROR_INVALIDCOLUMNNAME");
  }
  EXPECT_EQ(columnNames(), std::vector<std::string>{"Points"});

  // One language's name may be the other's; within one language names differ ignoring case.
  EXPECT_TRUE(columns().append(u"Cost", u"Price", core::TypeDomainPattern(), core::LocalWString(),
                               kNullColumnId));
  EXPECT_TRUE(columns().append(u"Price", u"Cost", core::TypeDomainPattern(), core::LocalWString(),
                               kNullColumnId));
  // COST equals the existing Cost in language 0 once case is ignored, so the new second name Other
  // does not save it.
  EXPECT_FALSE(columns().append(u"COST", u"Other", core::TypeDomainPattern(), core::LocalWString(),
                                kNullColumnId));
  // Points from the loop plus the two accepted columns make 3.
  EXPECT_EQ(columns().count(), 3u);
}

// A and B take 2 and 3. After clear, C claims 3 explicitly and a second claim on 3 is refused; E
// then gets 2, and F passes over the used 3 to get 4.
TEST_F(GanttChartDataColumnsTest, AutomaticIdsStartAtTwoAndSkipIdsInUse) {
  EXPECT_EQ(addColumn(u"A")->getId(), 2u);
  EXPECT_EQ(addColumn(u"B")->getId(), 3u);
  columns().clear();
  EXPECT_TRUE(columns().append(u"C", u"C", core::TypeDomainPattern(), core::LocalWString(), 3));
  EXPECT_FALSE(columns().append(u"D", u"D", core::TypeDomainPattern(), core::LocalWString(), 3));
  EXPECT_EQ(addColumn(u"E")->getId(), 2u);
  EXPECT_EQ(addColumn(u"F")->getId(), 4u);
  EXPECT_EQ(columnNames(), (std::vector<std::string>{"C", "E", "F"}));
  // The lookup ignores letter case, and an unknown name gives the null id instead of an error.
  EXPECT_EQ(columns().idOfName(u"f", 1), 4u);
  EXPECT_EQ(columns().idOfName(u"G", 0), kNullColumnId);
}

TEST_F(GanttChartDataColumnsTest, MoveExchangesTwoColumnsAndOutOfRangeRequestsDoNothing) {
  for (const char16_t* name : {u"A", u"B", u"C"}) addColumn(name);
  // The second argument is an offset, not a target index. Moving index 0 by 2 exchanges A and C
  // and leaves B in place; shifting the columns along would give B, C, A.
  columns().move(0, 2);
  EXPECT_EQ(columnNames(), (std::vector<std::string>{"C", "B", "A"}));
  // Index 2 plus 1 is past the end, 99 is no known id and 3 equals the count: each call leaves the
  // list as it is, without an error.
  columns().move(2, 1);
  columns().moveById(99, -1);
  columns().removeAt(3);
  EXPECT_FALSE(columns().getAt(3));
  EXPECT_EQ(columnNames(), (std::vector<std::string>{"C", "B", "A"}));
}

// The script methods are stricter than the collection's own: a bad index or offset that the
// collection ignores raises an exception here. Methods answer to their English and Russian names,
// and the failed calls must leave the three columns untouched.
TEST_F(GanttChartDataColumnsTest, ScriptMethodsCheckTheirArguments) {
  const core::Value script = scriptValue(&columns());
  const core::Value number = typeDescription(ids::kTYPE_Number);
  const core::Value a = driver().call(script, u"Add", {core::Value(u"A"), number});
  driver().call(script, u"Добавить", {core::Value(u"B"), number, core::Value(u"Title B")});
  // An index equal to the count is allowed and appends: 2 while two columns exist. Further down, 4
  // with three columns is refused.
  driver().call(script, u"Insert", {core::Value(2), core::Value(u"C"), number});
  EXPECT_EQ(columnNames(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(utf8(columns().getAt(1)->getTitleText(language())), "Title B");
  EXPECT_EQ(driver().call(script, u"Count").getNumeric().toInt32(), 3);
  EXPECT_EQ(driver().call(script, u"IndexOf", {a}).getNumeric().toInt32(), 0);
  // The script gets the column's own object, so comparing by identity holds.
  EXPECT_EQ(driver().call(script, u"Get", {core::Value(2)}).getIValue(),
            scriptValue(columns().getAt(2).get()).getIValue());
  // An unknown name is an ordinary outcome for Find and gives undefined, while Get with a bad
  // index throws.
  EXPECT_TRUE(driver().call(script, u"Find", {core::Value(u"Nothing")}).isUndefined());
  // A column is a read-only property under its name, in any letter case.
  EXPECT_EQ(driver().get(script, u"b").getIValue(),
            scriptValue(columns().getAt(1).get()).getIValue());

  const auto badIndex = [&](const std::function<void()>& action) {
    EXPECT_THROW(action(), core::Exception);
  };
  badIndex([&] { driver().call(script, u"Insert", {core::Value(4), core::Value(u"D"), number}); });
  badIndex([&] { driver().call(script, u"Insert", {core::Value(-1), core::Value(u"D"), number}); });
  badIndex([&] { driver().call(script, u"Delete", {core::Value(5)}); });
  badIndex([&] { driver().call(script, u"Get", {core::Value(3)}); });
  expectChartError(
      [&] {
        driver().call(script, u"Add", {core::Value(u"a"), number});
      },
      "IDS_GANTTCHARTDT_ERROR_INVALIDCOLUMNNAME");
  // The title has to be a string and the type a type description; a number in either place is a
  // type mismatch and not a bad index.
  EXPECT_THROW(driver().call(script, u"Add", {core::Value(u"D"), number, core::Value(5)}),
               core::parameter_type_mismatch);
  EXPECT_THROW(driver().call(script, u"Add", {core::Value(u"D"), core::Value(5)}),
               core::parameter_type_mismatch);
  EXPECT_THROW(driver().call(script, u"Delete", {core::Value(true)}),
               core::parameter_type_mismatch);
  // Move does not accept a column's name, although Delete does, as the call with B near the end
  // shows.
  EXPECT_THROW(driver().call(script, u"Move", {core::Value(u"A"), core::Value(1)}),
               core::parameter_type_mismatch);
  // Column 2 moved by 1 would leave the list, which throws here, while move(2, 1) on the
  // collection does nothing.
  EXPECT_THROW(driver().call(script, u"Move", {core::Value(2), core::Value(1)}), core::Exception);
  EXPECT_EQ(columnNames(), (std::vector<std::string>{"A", "B", "C"}));

  // Offsets far beyond any list are the bad offset, whatever their size (from a later column too).
  const core::Value b = driver().call(script, u"Get", {core::Value(1)});
  // The values are chosen so that cutting them to 32 bits would give a usable offset. 4294967298
  // would become 2, a valid move for A at index 0; 9223372036854775807 would become -1, valid only
  // for B at index 1, which is why both columns are tried; -9223372036854775808 would become 0.
  // The range therefore has to be checked before the number is narrowed.
  for (const char* huge :
       {"1e30", "-1e30", "9223372036854775807", "-9223372036854775808", "4294967298"}) {
    SCOPED_TRACE(huge);
    for (const core::Value& column : {a, b})
      EXPECT_THROW(
          driver().call(script, u"Move",
                        {column, core::Value(core::Numeric::fromString(std::string_view(huge)))}),
          core::Exception);
  }
  EXPECT_EQ(columnNames(), (std::vector<std::string>{"A", "B", "C"}));
  // Offset 0 is valid and changes nothing; the next call then exchanges A with C.
  driver().call(script, u"Move", {a, core::Value(0)});
  driver().call(script, u"Сдвинуть", {a, core::Value(2)});
  EXPECT_EQ(columnNames(), (std::vector<std::string>{"C", "B", "A"}));
  // The column to delete can be given by name or, as in the next call, as the column object.
  driver().call(script, u"Delete", {core::Value(u"B")});
  driver().call(script, u"Delete", {a});
  EXPECT_EQ(columnNames(), std::vector<std::string>{"C"});
  // A removed column is no longer attached.
  expectChartError([&] { driver().get(a, u"Name"); }, "IDS_DELETEDITEMEXC");
}

// Three conditions are tried one after another, and each is undone before the next, so that each
// error comes from its own cause.
TEST_F(GanttChartDataColumnsTest, ChangesAreRefusedOnTheClientForALogFormPropertyAndWhenUnbound) {
  const core::Value script = scriptValue(&columns());
  addColumn(u"A");
  ChartService* service = getRuntimeEnvironment();
  ASSERT_TRUE(service);
  // While the flag is set, the changing method Clear is refused but the reading method Count still
  // works.
  service->setFlag(true);
  expectChartError([&] { driver().call(script, u"Clear"); },
                   "IDS_CHART_PROPERTYNOTAVAILABLEONCLIENT");
  EXPECT_EQ(driver().call(script, u"Count").getNumeric().toInt32(), 1);
  service->setFlag(false);
  chart().logFormProperty = true;
  // A boolean is no valid argument for Delete, yet the expected error is the one about the log
  // form, so that check has to come before the arguments are examined.
  expectChartError([&] { driver().call(script, u"Delete", {core::Value(true)}); },
                   "IDS_GANTTCHARTDT_ERROR_METHODUNAVAILABLEFORLOGFORMPROPERTY");
  chart().logFormProperty = false;

  // Fetched while the collection is attached, to show that a column object a script already holds
  // stops working as well.
  const core::Value column = driver().call(script, u"Get", {core::Value(0)});
  EXPECT_EQ(utf8(driver().get(column, u"Name").getString()), "A");
  // Afterwards both the collection and its columns report the deleted-item error; a column that a
  // script has just created and that belongs to no collection does the same.
  columns().detachAll();
  expectChartError([&] { driver().call(script, u"Count"); }, "IDS_DELETEDITEMEXC");
  expectChartError([&] { driver().get(column, u"Имя"); }, "IDS_DELETEDITEMEXC");
  expectChartError([&] { driver().get(driver().create(u"GanttChartDataColumn"), u"Name"); },
                   "IDS_DELETEDITEMEXC");
}

// Which spelling of the property the script uses makes no difference: under language 0 both Name
// and Имя return Owner, and under language 1 both return Владелец.
TEST_F(GanttChartDataColumnsTest, NameIsTheNameInTheScriptLanguageOfTheProcess) {
  ASSERT_TRUE(columns().append(u"Owner", u"Владелец", core::TypeDomainPattern(),
                               core::LocalWString(), kNullColumnId));
  const core::Value column = driver().call(scriptValue(&columns()), u"Get", {core::Value(0)});
  const struct {
    int32_t language;
    const char* name;
  } cases[] = {{0, "Owner"}, {1, "Владелец"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    process().setScriptVariant(c.language);
    EXPECT_EQ(utf8(driver().get(column, u"Name").getString()), c.name);
    EXPECT_EQ(utf8(driver().get(column, u"Имя").getString()), c.name);
  }
  // The language is set on the process object and not on the column, so it is put back after the
  // loop.
  process().setScriptVariant(0);
}

// Id 7 is given explicitly and Note gets the automatic 2, so the loaded order 7, 2 shows that
// columns keep their list order and are not sorted by id.
TEST_F(GanttChartDataColumnsTest, ListFormRoundTripsAndADamagedFormChangesNothing) {
  columns().append(u"Cost", u"Цена", core::TypeDomainPattern(ids::kTYPE_Number),
                   core::LocalWString(language(), tql::WString(u"Cost title")), 7);
  addColumn(u"Note", ids::kTYPE_String);
  columns().setSampleData(true);
  const std::vector<uint8_t> bytes = saveBytes(&columns());

  com::ComPtr<IGanttChartDataColumns> read =
      createProcessObject<IGanttChartDataColumns>(ids::kCLSID_GanttChartDataColumns);
  // The owner is set before loading, and the columns that are read in must report the same owner.
  read->setOwner(&chart());
  ASSERT_EQ(loadBytes(read.get(), withTrailingItems(bytes)), S_OK);
  ASSERT_EQ(read->count(), 2u);
  EXPECT_EQ(read->idAt(0), 7u);
  EXPECT_EQ(utf8(read->getAt(0)->getName(1)), "Цена");
  EXPECT_EQ(utf8(read->getAt(0)->getTitleText(language())), "Cost title");
  EXPECT_EQ(read->getAt(0)->getValueType(), core::TypeDomainPattern(ids::kTYPE_Number));
  EXPECT_EQ(read->idAt(1), 2u);
  EXPECT_TRUE(read->isSampleData());
  EXPECT_EQ(read->getAt(1)->getOwner(), &chart());
  // The next automatic id starts at 2 again and skips the loaded ones.
  EXPECT_EQ(read->append(u"X", u"X", core::TypeDomainPattern(), core::LocalWString(), kNullColumnId)
                ->getId(),
            3u);

  // A truncated form and one that claims more columns than it holds.
  std::vector<uint8_t> truncated(bytes.begin(),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
  // A hand-made list with a count of 0xFFFFFFFF and no column after it; the load has to fail
  // because the columns are missing.
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{0});
  stream.put(uint32_t{0xFFFFFFFF});
  stream.putEndOfList();
  for (const std::vector<uint8_t>& damaged : {truncated, storage->bytes()}) {
    EXPECT_NE(loadBytes(read.get(), damaged), S_OK);
    // Three are the two loaded columns plus X. A failed load must leave them in place, which also
    // lets the second damaged form start from the same state.
    EXPECT_EQ(read->count(), 3u);
  }
  read->detachAll();
}

TEST_F(GanttChartDataColumnsTest, AListThatBreaksTheRuleOfInsertIsRefusedAsDamaged) {
  // Lists no collection writes: the names and ids that insert refuses. Their XML form would not
  // read back (its reader appends each column), so the list form refuses them as well.
  struct Column {
    // name0 is the name in language 0, English, and name1 the name in language 1, Russian.
    uint64_t id;
    const char16_t* name0;
    const char16_t* name1;
  };
  struct Case {
    const char* name;
    std::vector<Column> columns;
    bool loads;
  };
  // In the first case Cost appears twice but in different languages, which is allowed, since names
  // are compared within one language. Ids 0 and 1 are never given automatically, as counting
  // starts at 2, yet they load; the null id is a different value and is refused.
  const Case cases[] = {
      {"distinct ids and names", {{2, u"Cost", u"Цена"}, {9, u"Note", u"Cost"}}, true},
      {"ids 0 and 1, which insert may give", {{0, u"A", u"A"}, {1, u"B", u"B"}}, true},
      {"a repeated id", {{2, u"Cost", u"Цена"}, {2, u"Note", u"Заметка"}}, false},
      {"the null id", {{kNullColumnId, u"Cost", u"Цена"}}, false},
      {"an English name repeated ignoring case",
       {{2, u"Cost", u"Цена"}, {3, u"COST", u"X"}},
       false},
      {"a Russian name repeated ignoring case", {{2, u"A", u"Цена"}, {3, u"B", u"цЕНА"}}, false},
      {"an empty English name", {{2, u"", u"Цена"}}, false},
      {"an empty Russian name", {{2, u"Cost", u""}}, false},
      {"an English name that is no script name", {{2, u"\uF643nst", u"Цена"}}, false},
      {"a Russian name that is no script name", {{2, u"Cost", u"1st"}}, false},
      {"the name of a built-in column", {{2, u"Cost", u"Текст"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
    core::ListOutStream& stream = *storage->getListStream();
    stream.putBeginOfList();
    stream.put(int32_t{0});
    stream.put(static_cast<uint32_t>(c.columns.size()));
    for (const Column& spec : c.columns) {
      // The column is filled in on its own, outside a collection, so it can carry ids and names
      // that insert would turn down. Saving it directly is what makes the broken lists possible.
      com::ComPtr<IGanttChartDataColumn> column =
          createProcessObject<IGanttChartDataColumn>(ids::kCLSID_GanttChartDataColumn);
      column->setId(spec.id);
      column->setName(spec.name0, 0);
      column->setName(spec.name1, 1);
      ASSERT_EQ(column.as<core::PersistentObject>()->save(storage.get()), S_OK);
    }
    stream.put(false);
    stream.putEndOfList();
    com::ComPtr<IGanttChartDataColumns> read =
        createProcessObject<IGanttChartDataColumns>(ids::kCLSID_GanttChartDataColumns);
    read->setOwner(&chart());
    // A column present before the load tells the two outcomes apart: a good list replaces it, a
    // refused one leaves it alone.
    read->append(u"Kept", u"Kept", core::TypeDomainPattern(), core::LocalWString(), 5);
    EXPECT_EQ(loadBytes(read.get(), storage->takeBytes()) == S_OK, c.loads);
    if (c.loads) {
      // The count must equal the list's own, so Kept is gone and not merged. Both loading cases
      // have two columns, so index 1 used next is in range.
      ASSERT_EQ(read->count(), c.columns.size());
      EXPECT_EQ(read->idAt(1), c.columns[1].id);
    } else {
      // A list can break the rule at its second column, after the first has been read, so nothing
      // may reach the collection until the whole list has passed.
      ASSERT_EQ(read->count(), 1u);
      EXPECT_EQ(read->idAt(0), 5u);
      EXPECT_EQ(utf8(read->getAt(0)->getName(0)), "Kept");
    }
    read->detachAll();
  }
}

}  // namespace
}  // namespace chart::test
