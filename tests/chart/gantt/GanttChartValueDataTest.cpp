// The data cells of a Gantt value: cells made on first use, lookups by position, name and id,
// the script face through the value's Data and the list forms.
#include <gtest/gtest.h>

#include "ChartService.h"
#include "chart/gantt/GanttDataTableTestSupport.h"
#include "gantt/GanttChartValueDataObject.h"
#include "platform/core/Collections.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart::test {
namespace {

// Checks the data cells of Gantt values against the columns of the chart they belong to, first
// through the C++ interface, then through script calls and finally through saved bytes. A cell is
// found by way of a column, so the tests add columns before they ask a value for its cells. The
// columns belong to the chart and are shared by its values, which is why renaming, deleting or
// detaching them shows in cells obtained earlier. Tests with a second chart or a loaded value
// connect it to a chart before reading cells.
class GanttChartValueDataTest : public GanttDataTableTest {
 protected:
  com::ComPtr<IGanttChartValueData> cellsOf(uint64_t valueKey) {
    return data().getValueObject(valueKey, false, true)->getData();
  }
  // Gives access to nextKey() and cellCount(), which the tests read from the concrete class to see
  // how many cells exist and which key comes next.
  static GanttChartValueDataObject& store(const com::ComPtr<IGanttChartValueData>& cells) {
    return *static_cast<GanttChartValueDataObject*>(cells.get());
  }
};

TEST_F(GanttChartValueDataTest, ACellIsMadeOnFirstReadWithItsTypesDefault) {
  addColumn(u"Cost");
  com::ComPtr<IGanttChartValueData> cells = cellsOf(key(1, 1));
  ASSERT_TRUE(cells && cells->isAttached());
  // Asking whether a cell exists doesn't make one. The read that follows does, and it finds the
  // column although the name is written in other letter case.
  EXPECT_FALSE(cells->hasCell(u"Cost", 0));
  core::GenericValue value;
  ASSERT_TRUE(cells->getCell(u"COST", 0, value));
  EXPECT_EQ(value.getNumeric().toInt32(), 0);
  // The column added first is reached here by id 2 and by index 0, and both lead to the same cell.
  EXPECT_TRUE(cells->hasCellById(2));
  EXPECT_TRUE(cells->isCellDefault(u"Cost", 0));
  // The names are kept as the column had them: written otherwise they find no cell.
  EXPECT_FALSE(cells->isCellDefault(u"COST", 0));
  // A column has two names, numbered 0 and 1, so name number 2 finds nothing. Likewise index 1
  // lies past the only column.
  EXPECT_FALSE(cells->getCell(u"Cost", 2, value));
  EXPECT_FALSE(cells->getCellByIndex(1, value));

  ASSERT_TRUE(cells->setCellByIndex(0, core::GenericValue(core::Value(42))));
  EXPECT_FALSE(cells->isCellDefaultById(2));
  tql::WString text;
  cells->getCellTextById(text, 2);
  EXPECT_EQ(utf8(text), "42");
  ASSERT_TRUE(cells->setCellByIndex(
      0, core::GenericValue(core::Value(core::Numeric::fromString(u"-1234.5")))));
  cells->getCellTextByIndex(text, 0);
  EXPECT_EQ(utf8(text), "-1234.5");
  // The cell is written through name 1 and read through name 0 in lower case, and both must reach
  // the same cell.
  cells->setCell(u"Cost", 1, core::GenericValue(core::Value(u"many")));
  cells->getCellText(text, u"cost", 0);
  EXPECT_EQ(utf8(text), "many");

  // A removed cell comes back with its default under a new key; a renamed column gets a new cell.
  cells->removeCellById(2);
  EXPECT_FALSE(cells->hasCellByIndex(0));
  ASSERT_TRUE(cells->getCellById(2, value));
  EXPECT_EQ(value.getNumeric().toInt32(), 0);
  // The first cell took key 1 and its replacement key 2, so the next is 3. A removed cell's key is
  // not used again.
  EXPECT_EQ(store(cells).nextKey(), 3u);
  cells->setCellById(2, core::GenericValue(core::Value(5)));
  // Both names are changed. The cell holding 5 stays in the store under its old name, and the
  // lookup by id makes a second one with the default 0, hence two cells.
  columns().getAt(0)->setName(u"Price", 0);
  columns().getAt(0)->setName(u"Price", 1);
  ASSERT_TRUE(cells->getCellById(2, value));
  EXPECT_EQ(value.getNumeric().toInt32(), 0);
  EXPECT_EQ(store(cells).cellCount(), 2u);

  // A chart without the collection leaves the cells unbound.
  chart().columns->detachAll();
  chart().columns = nullptr;
  EXPECT_FALSE(cells->isAttached());
  EXPECT_FALSE(cells->getCellById(2, value));
}

TEST_F(GanttChartValueDataTest, DataIsAFieldPerColumnToAScript) {
  addColumn(u"Cost");
  // The second column has a different name in each language, so that script access can be tested
  // through its Russian name.
  columns().append(u"Note", u"Заметка", core::TypeDomainPattern(ids::kTYPE_String),
                   core::LocalWString(), kNullColumnId);
  const core::Value value = scriptValue(data().getValueObject(key(1, 2), false, true).get());
  const core::Value cells = driver().get(value, u"Data");
  ASSERT_TRUE(cells.queryObject<IGanttChartValueData>());
  driver().set(cells, u"cOST", core::Value(12));
  EXPECT_EQ(driver().call(cells, u"Get", {core::Value(0)}).getNumeric().toInt32(), 12);
  driver().call(cells, u"Установить", {core::Value(1), core::Value(u"hello")});
  EXPECT_EQ(utf8(driver().get(cells, u"Заметка").getString()), "hello");
  // With two columns the valid indexes are 0 and 1. An index given as text is refused by its type,
  // even when it reads as a number.
  EXPECT_THROW(driver().call(cells, u"Get", {core::Value(2)}), core::Exception);
  EXPECT_THROW(driver().call(cells, u"Set", {core::Value(u"0"), core::Value(1)}),
               core::parameter_type_mismatch);

  // For Each yields one cell per column, in column order.
  com::ComPtr<core::CollectionEnumerator> walk =
      cells.queryObject<core::CollectionEnumerable>()->newEnumerator();
  core::GenericValue item;
  ASSERT_TRUE(walk->next(item));
  EXPECT_EQ(item.getNumeric().toInt32(), 12);
  ASSERT_TRUE(walk->next(item));
  EXPECT_EQ(utf8(item.getString()), "hello");
  EXPECT_FALSE(walk->next(item));
  // The same cells can also be written by index through the collection interface, which has to
  // refuse index 2 just as the script methods do.
  com::ComPtr<IndexedCollectionWrite> indexed = cells.queryObject<IndexedCollectionWrite>();
  ASSERT_TRUE(indexed);
  EXPECT_EQ(indexed->getCount(), 2);
  indexed->setItem(0, core::GenericValue(core::Value(13)));
  indexed->getItem(item, 0);
  EXPECT_EQ(item.getNumeric().toInt32(), 13);
  EXPECT_THROW(indexed->setItem(2, item), core::Exception);

  ChartService* service = getRuntimeEnvironment();
  ASSERT_TRUE(service);
  // While the flag is set, reading still works but writing raises the chart error. Index 9 doesn't
  // exist either, and the expected error shows that the flag is tested before the index.
  service->setFlag(true);
  EXPECT_EQ(driver().call(cells, u"Get", {core::Value(0)}).getNumeric().toInt32(), 13);
  expectChartError(
      [&] {
        driver().call(cells, u"Set", {core::Value(9), core::Value(1)});
      },
      "IDS_CHART_PROPERTYNOTAVAILABLEONCLIENT");
  // The flag sits on the service and not on this chart, so it is cleared before the test goes on
  // to change the columns.
  service->setFlag(false);

  // Deleting a column through the collection drops its cells from every value.
  driver().call(scriptValue(&columns()), u"Delete", {core::Value(u"Cost")});
  EXPECT_FALSE(cells.queryObject<IGanttChartValueData>()->hasCell(u"Cost", 0));
  // Only the Note cell is left.
  EXPECT_EQ(store(cells.queryObject<IGanttChartValueData>()).cellCount(), 1u);

  // Cells created directly by a script belong to no chart. They therefore show no fields, and
  // reading one raises an error where attached cells would return a value.
  const core::Value made = driver().create(u"GanttChartValueData");
  EXPECT_EQ(made.queryObject<core::IContext>()->getNProps(), 0);
  expectChartError([&] { driver().call(made, u"Get", {core::Value(0)}); }, "IDS_DELETEDITEMEXC");
}

TEST_F(GanttChartValueDataTest, AssignCopiesOnlyTheColumnsBothChartsHave) {
  addColumn(u"Cost");
  addColumn(u"Only");
  com::ComPtr<IGanttChartValueData> source = cellsOf(key(1, 1));
  source->setCell(u"Cost", 0, core::GenericValue(core::Value(3)));
  source->setCell(u"Only", 0, core::GenericValue(core::Value(4)));

  // The second chart has a Cost column but no column named Only, so just one of the two source
  // cells has a counterpart there.
  FakeGanttChart other;
  other.columns = createProcessObject<IGanttChartDataColumns>(ids::kCLSID_GanttChartDataColumns);
  other.columns->setOwner(&other);
  other.columns->append(u"Cost", u"Cost", core::TypeDomainPattern(), core::LocalWString(),
                        kNullColumnId);
  com::ComPtr<IGanttChartValueData> target =
      other.data.getValueObject(key(1, 1), false, true)->getData();
  // The value 3 arrives under Cost. The 4 from the other column is dropped without making a cell,
  // which the count of 1 confirms.
  target->assign(source.get());
  core::GenericValue value;
  ASSERT_TRUE(target->getCell(u"Cost", 0, value));
  EXPECT_EQ(value.getNumeric().toInt32(), 3);
  EXPECT_EQ(store(target).cellCount(), 1u);
  // The columns hold the address of a local chart as their owner, so they are detached while that
  // chart still exists.
  other.columns->detachAll();
}

TEST_F(GanttChartValueDataTest, ListFormKeepsKeysAndNamesAndTravelsInTheValue) {
  columns().append(u"Cost", u"Цена", core::TypeDomainPattern(ids::kTYPE_Number),
                   core::LocalWString(), kNullColumnId);
  com::ComPtr<IGanttChartValue> value = data().getValueObject(key(3, 4), false, true);
  value->getData()->setCell(u"Cost", 0, core::GenericValue(core::Value(8)));
  value->getData()->setUsesSampleColumns(false);
  const std::vector<uint8_t> bytes = saveBytes(value.get());

  com::ComPtr<IGanttChartValue> read =
      createProcessObject<IGanttChartValue>(ids::kCLSID_GanttChartValue);
  ASSERT_EQ(loadBytes(read.get(), bytes), S_OK);
  // The loaded value needs a chart before its cells can be looked up, because the columns come
  // from there.
  read->setChart(&chart());
  core::GenericValue cell;
  // The cell was written under name 0 and is found under name 1 after loading, so the saved form
  // serves both names.
  ASSERT_TRUE(read->getData()->getCell(u"Цена", 1, cell));
  EXPECT_EQ(cell.getNumeric().toInt32(), 8);
  EXPECT_EQ(store(read->getData()).nextKey(), 2u);

  // A form that claims more cells than it holds, and a truncated one, change nothing.
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  // This form announces 0x7FFFFFFF cells and then ends the list at once. Loading must fail on it
  // without touching the cells already there.
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{0});
  stream.put(uint32_t{9});
  stream.put(uint32_t{0x7FFFFFFF});
  stream.putEndOfList();
  const std::vector<uint8_t> own = saveBytes(read->getData().get());
  // The other damaged form is a good one without its last three bytes, so the loss shows only near
  // the end of reading.
  std::vector<uint8_t> truncated(own.begin(), own.end() - 3);
  for (const std::vector<uint8_t>& damaged : {storage->bytes(), truncated}) {
    EXPECT_NE(loadBytes(read->getData().get(), damaged), S_OK);
    EXPECT_EQ(store(read->getData()).nextKey(), 2u);
    EXPECT_EQ(store(read->getData()).cellCount(), 1u);
  }
  read->detach();
}

// Loading a value is all or nothing. The bytes of a second value, holding 99, are cut and loaded
// over one that holds 42, and afterwards the first must still have its 42, its cleared flag and
// its own key.
TEST_F(GanttChartValueDataTest, AValueFormDamagedAfterItsCellsLeavesTheCellsAsTheyWere) {
  addColumn(u"Cost");
  com::ComPtr<IGanttChartValue> kept = data().getValueObject(key(1, 1), false, true);
  kept->getData()->setCell(u"Cost", 0, core::GenericValue(core::Value(42)));
  com::ComPtr<IGanttChartValue> other = data().getValueObject(key(2, 1), false, true);
  other->getData()->setCell(u"Cost", 0, core::GenericValue(core::Value(99)));
  other->setFlag(true);
  const std::vector<uint8_t> bytes = saveBytes(other.get());
  // Without the flag (tag and byte) and the end of the list: the cells are whole, the rest is not.
  const std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 3);
  EXPECT_NE(loadBytes(kept.get(), cut), S_OK);
  core::GenericValue cell;
  ASSERT_TRUE(kept->getData()->getCell(u"Cost", 0, cell));
  EXPECT_EQ(cell.getNumeric().toInt32(), 42);
  EXPECT_FALSE(kept->getFlag());
  EXPECT_EQ(kept->getID(), key(1, 1));
}

TEST_F(GanttChartValueDataTest, TheDefaultTextOfSampleCellsIsTheUiTextInAngleBrackets) {
  // The angle brackets are added by the code and are not part of the loaded text.
  EXPECT_EQ(utf8(makeDefaultStringCellValue().getString()),
            "<" + utf8(loadChartString("IDS_GANTTCHARTDTVALUEDATA_DEFAULTSTRINGCELLVALUE")) + ">");
}

}  // namespace
}  // namespace chart::test
