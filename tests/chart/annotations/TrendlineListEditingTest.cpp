/*
 * Drives a collection of trend lines as the source of an editable list, through the ListEditSource
 * and ListPosition interfaces that the collection answers to. A row is the item handle of a line:
 * rowOf goes from line to row and trendlineOfHandle goes back, so the tests compare lines and not
 * handles. Edits made through rows are then checked on the collection and the line themselves.
 * Rows taken from trendlines(1) stand for rows that the collection under test does not own.
 */
#include "chart/annotations/TrendlineTestSupport.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "engine/ChartCollectionLimits.h"

namespace chart::test {
namespace {

using TrendlineListEditingTest = TrendlineTest;

// The interface pointer taken here is released on return and the handle comes back as a plain
// pointer, so use it only while the line, or a ComPtr of your own, keeps the handle alive.
IUnknown* rowOf(ITrendline* line) {
  return com::queryInterface<TrendlineHandleSource>(line)->itemHandle();
}

// The temporary ComPtr ends with the return, so the reference holds only as long as the collection
// itself lives. The same goes for positions below.
ListEditSource& editing(ITrendlines& collection) {
  return *com::queryInterface<ListEditSource>(&collection).get();
}

ListPosition& positions(ITrendlines& collection) {
  return *com::queryInterface<ListPosition>(&collection).get();
}

// With four rows the fraction 0.5 leads to index 2. In the other direction the last row counts as
// 1, so index 1 of three rows is 1 / (3 - 1) = 0.5.
TEST_F(TrendlineListEditingTest, PositionsAsFractions) {
  ITrendlines& collection = trendlines(0);
  for (int i = 0; i < 4; ++i) collection.add();
  com::ComPtr<IUnknown> row;
  positions(collection).rowAtFraction(row, 0.5, nullptr);
  EXPECT_EQ(trendlineOfHandle(row.get()), collection.item(2));
  // row still holds the line found before, so this also shows that a fraction above 1 empties the
  // output.
  positions(collection).rowAtFraction(row, 1.5, nullptr);
  EXPECT_FALSE(row);
  collection.remove(collection.item(3));
  EXPECT_EQ(positions(collection).fractionOfRow(rowOf(collection.item(1)), nullptr), 0.5);
  EXPECT_EQ(positions(collection).rowCount(nullptr), 3);
  // The list is flat: a null parent counts the lines, and a line as the parent has no rows below
  // it.
  EXPECT_EQ(positions(collection).rowCount(rowOf(collection.item(0))), 0);
  while (collection.count() > 1) collection.remove(collection.item(1));
  // A single row makes the divisor count - 1 zero, and the answer has to be 0.0.
  EXPECT_EQ(positions(collection).fractionOfRow(rowOf(collection.item(0)), nullptr), 0.0);
}

// The flag after the neighbour row chooses the side: false puts the new line before it, true after
// it. The list grows from first, last to new, first, last, and then to new, first, last, new,
// which gives the indexes 0 and 3.
TEST_F(TrendlineListEditingTest, InsertedRowsAndTheirCancellation) {
  ITrendlines& collection = trendlines(0);
  ITrendline* first = collection.add();
  ITrendline* last = collection.add();
  // Advised after the two add calls, so those are not in the count at the end.
  com::ComPtr<ItemEventCounter> counter = adviseItemEvents(collection);
  com::ComPtr<IUnknown> row;
  editing(collection).insertRow(row, rowOf(first), false, 0, nullptr);
  EXPECT_EQ(collection.indexOf(trendlineOfHandle(row.get())), 0);
  // Ending the edit keeps the first inserted row. Only the second one is cancelled, and cancelling
  // removes its line from the collection.
  editing(collection).endRowEdit(row, row.get());
  editing(collection).insertRow(row, rowOf(last), true, 0, nullptr);
  EXPECT_EQ(collection.indexOf(trendlineOfHandle(row.get())), 3);
  EXPECT_EQ(collection.count(), 4u);
  EXPECT_TRUE(editing(collection).cancelRowEdit(row.get()));
  EXPECT_EQ(collection.count(), 3u);
  EXPECT_EQ(collection.item(2), last);
  // Two insertions and one deletion each fired the change event.
  EXPECT_EQ(counter->changeEvents, 3);
  com::ComPtr<IUnknown> none;
  // The last argument is a parent row. Lines have no children, so nothing is inserted and the
  // output stays empty.
  editing(collection).insertRow(none, rowOf(first), true, 0, rowOf(first));
  EXPECT_FALSE(none);
}

TEST_F(TrendlineListEditingTest, CellsReadAndWriteTheLine) {
  ITrendlines& collection = trendlines(0);
  ITrendline& line = *collection.add();
  IUnknown* row = rowOf(&line);
  // Holding the first model keeps its address in use, so a different pointer later really means a
  // new fit.
  TrendModelRef before = TrendModelRef::adopt(line.fittedModel());
  ASSERT_TRUE(before);
  EXPECT_TRUE(editing(collection)
                  .setCell(row, 0,
                           core::GenericValue(
                               enumValue(u"ChartTrendlineApproximationType", u"Polynomial"))));
  EXPECT_EQ(line.approximationType(), 4);
  EXPECT_NE(TrendModelRef::adopt(line.fittedModel()).get(), before.get());
  // The sign has to be handled before the value becomes unsigned: -4 taken as a uint32_t would be
  // 4294967292, which the line's setter holds to 6 and not to 1.
  EXPECT_TRUE(editing(collection).setCell(row, 1, core::GenericValue(core::Value(-4))));
  EXPECT_EQ(line.approximationDegree(), 1u);
  EXPECT_TRUE(editing(collection).setCell(row, 11, core::GenericValue(core::Value(true))));
  EXPECT_TRUE(line.showEquation());
  EXPECT_TRUE(editing(collection).setCell(row, 7, core::GenericValue(core::Value(u"caption"))));
  EXPECT_EQ(text(line.text()), "caption");
  // A column that takes no value answers false, without an exception.
  EXPECT_FALSE(editing(collection).setCell(row, 4, core::GenericValue(core::Value(3))));

  core::GenericValue value;
  EXPECT_TRUE(editing(collection).getCell(row, 0, value));
  EXPECT_EQ(enumItem(value), 4);
  EXPECT_TRUE(editing(collection).getCell(row, 8, value));
  EXPECT_EQ(value.queryObject<IChartLabelArea>().get(), line.equationArea().get());
  // Set before column 7 is read, because the check takes the cell's value as a string.
  collection.setPlainTextCells(true);
  EXPECT_TRUE(editing(collection).getCell(row, 7, value));
  EXPECT_EQ(text(value.getString()), "caption");
  EXPECT_FALSE(editing(collection).getCell(row, 9, value));
  // The row is a live line, but of the other collection, and so it is refused.
  EXPECT_FALSE(editing(collection).getCell(rowOf(trendlines(1).add()), 0, value));
  ListRowRecord record;
  EXPECT_TRUE(editing(collection).makeRowRecord(row, record));
  EXPECT_EQ(record.row.get(), row);
}

TEST_F(TrendlineListEditingTest, ATextAtTheTextLimitIsKeptAndOneLongerRefused) {
  ITrendlines& collection = trendlines(0);
  IUnknown* row = rowOf(collection.add());
  // The bytes of the whole chart are compared, so a change outside the edited line would show as
  // well.
  const std::vector<uint8_t> before = writeChartBytes(engine());
  try {
    editing(collection)
        .setCell(row, 7, core::GenericValue(core::Value(tql::WString(kMaxTextLength + 1, u'x'))));
    // ADD_FAILURE does not leave the test, so the checks after the catch still run.
    ADD_FAILURE() << "a longer text is taken";
  } catch (const core::Exception& error) {
    EXPECT_EQ(error.message(), tql::WString(u"Text too long"));
  }
  EXPECT_EQ(writeChartBytes(engine()), before) << "a refused text changes nothing";
  // Exactly kMaxTextLength characters are accepted, so the limit is inclusive.
  const core::GenericValue kept(core::Value(tql::WString(kMaxTextLength, u'x')));
  EXPECT_TRUE(editing(collection).setCell(row, 7, kept));
  collection.setPlainTextCells(true);
  core::GenericValue value;
  ASSERT_TRUE(editing(collection).getCell(row, 7, value));
  EXPECT_EQ(value, kept);
}

// Directions 1 and 2 want no starting row, while 3, 4 and 5 start from the given one. Stepping
// past the end, giving a row to "first" or using an unknown direction yields no line.
TEST_F(TrendlineListEditingTest, NavigationOverTheRows) {
  ITrendlines& collection = trendlines(0);
  ITrendline* a = collection.add();
  ITrendline* b = collection.add();
  struct Case {
    const char* name;
    IUnknown* row;
    int32_t direction;
    ITrendline* expected;
  };
  const Case cases[] = {{"first", nullptr, 1, a},
                        {"last", nullptr, 2, b},
                        {"previous", rowOf(b), 3, a},
                        {"next", rowOf(a), 4, b},
                        {"next of last", rowOf(b), 4, nullptr},
                        {"this", rowOf(a), 5, a},
                        {"first with a row", rowOf(b), 1, nullptr},
                        {"unknown direction", rowOf(a), 9, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IUnknown> out;
    editing(collection).navigate(out, c.row, c.direction);
    EXPECT_EQ(trendlineOfHandle(out.get()), c.expected);
  }
  EXPECT_TRUE(editing(collection).deleteRow(rowOf(a)));
  EXPECT_FALSE(editing(collection).deleteRow(rowOf(trendlines(1).add())));
  EXPECT_EQ(collection.count(), 1u);
}

TEST_F(TrendlineListEditingTest, TypeDescribesTheColumns) {
  com::ComPtr<ColumnDescriptions> columns =
      process().create<ColumnDescriptions>(ids::kTYPE_ChartTrendlines);
  ASSERT_TRUE(columns);
  EXPECT_EQ(columns->columnCount(), 13);
  // Column ids do not run from 0 to 12: 14 is a valid id although there are 13 columns.
  ColumnId id;
  columns->columnId(id, 14);
  EXPECT_EQ(id.index, 14);
  EXPECT_TRUE(id.flag);
  ColumnDescription description;
  EXPECT_TRUE(columns->columnInfo(id, description, nullptr));
  EXPECT_EQ(text(description.englishName), "EquationArea");
  EXPECT_EQ(text(description.russianName), "ОбластьУравнения");
  EXPECT_EQ(text(description.caption), "Equation area");
  columns->columnId(id, 2);
  EXPECT_TRUE(columns->columnInfo(id, description, nullptr));
  EXPECT_EQ(text(description.englishName), "StockChartUsedPointValue");
  // description still holds column 2 from the call before. The call for id 15 returns true yet
  // leaves it untouched, so a caller that reuses a description can't tell from the result alone.
  columns->columnId(id, 15);
  EXPECT_TRUE(columns->columnInfo(id, description, nullptr));
  EXPECT_EQ(text(description.englishName), "StockChartUsedPointValue")
      << "an index past the table changes nothing";
}

}  // namespace
}  // namespace chart::test
