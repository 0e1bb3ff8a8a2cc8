// The designer's table over reference collections: columns, cells, navigation, positions and the
// row edit that can be cancelled.
#include <string>

#include "ReferenceTestSupport.h"
#include "annotations/ListEditingInterfaces.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "engine/ChartCollectionLimits.h"
#include "platform/com/Advise.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Format.h"

namespace chart::test {
namespace {

// Each test gets a chart with data and reaches the table interfaces through that chart's
// collections. Collections from makeLines and makeBands are used where only the columns matter.
class ReferenceCollectionEditingTest : public ReferenceTest {
 protected:
  void SetUp() override {
    ReferenceTest::SetUp();
    m_chart = createChart();
    test::ChartBuilder(body(m_chart)).data(1, 4);
  }
  void TearDown() override {
    // The chart is released before the base fixture is torn down, in the reverse order of SetUp.
    m_chart = nullptr;
    ReferenceTest::TearDown();
  }

  IChart& chart() { return *m_chart; }
  // Rows are compared by address in these tests. Taking each one by the same route, from the
  // item's handle through ItemHandle to IUnknown, gives the same pointer for the same item every
  // time.
  static com::ComPtr<IUnknown> rowOf(IReferenceItem* item) {
    return com::ComPtr<IUnknown>(com::queryInterface<ItemHandle>(item->itemHandle()).get());
  }
  static com::ComPtr<ListEditSource> table(IReferenceItemCollection* collection) {
    return com::queryInterface<ListEditSource>(collection);
  }
  // An undefined value gets a word of its own, so a failed comparison shows it apart from an empty
  // text.
  static std::string text(const core::Value& value) {
    return value.isUndefined() ? "undefined" : utf8(core::format(value, tql::WString()));
  }

 private:
  com::ComPtr<IChart> m_chart;
};

// Picture entries take an index without being a cell, so the two numberings drift apart. The line
// position is entry 8 but cell 7, and the band's display end is entry 13 but cell 11.
TEST_F(ReferenceCollectionEditingTest, ColumnsOfBothTypesWithTheirPictureEntries) {
  struct Case {
    const char* name;
    com::ComPtr<IReferenceItemCollection> collection;
    int32_t cells;
    int32_t description;
    const char* english;
    const char* caption;
    GUID type;
  };
  const Case cases[] = {
      {"line colour picture", makeLines(), 8, 5, "Color", "", ids::kTYPE_Picture},
      {"line position", makeLines(), 8, 8, "Position", "Position",
       ids::kTYPE_ChartReferenceLinePosition},
      {"band border colour", makeBands(), 13, 8, "BorderColor", "Border colour", ids::kTYPE_Color},
      {"band display end", makeBands(), 13, 13, "DisplayAreaEnd", "Display area end, %",
       ids::kTYPE_Number},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<ColumnDescriptions> columns =
        com::queryInterface<ColumnDescriptions>(c.collection.get());
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->columnCount(), c.cells);
    ColumnId id;
    columns->columnId(id, c.description);
    ColumnDescription description;
    EXPECT_TRUE(columns->columnInfo(id, description, nullptr));
    EXPECT_EQ(utf8(description.englishName), c.english);
    EXPECT_EQ(utf8(description.caption), c.caption);
    EXPECT_TRUE(description.types == core::TypeDomainPattern(c.type));
  }
  // A free line collection offers its own value types for the value column.
  com::ComPtr<IReferenceItemCollection> free = makeLines();
  free->setValueTypes(core::TypeDomainPattern(ids::kTYPE_Date));
  ColumnDescription value;
  // The id is built by hand with index 0, the value column. Its types come from the collection and
  // not from a fixed list, so they follow the call to setValueTypes.
  com::queryInterface<ColumnDescriptions>(free.get())
      ->columnInfo(ColumnId{0, GUID{}, true}, value, nullptr);
  EXPECT_TRUE(value.types == core::TypeDomainPattern(ids::kTYPE_Date));
}

TEST_F(ReferenceCollectionEditingTest, CellsOfABandReadAndWriteThroughTheModel) {
  com::ComPtr<IReferenceItemCollection> bands = collectionOf(chart().getValuesReferenceBands());
  IReferenceItem* item = bands->add();
  com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(item);
  com::ComPtr<ListEditSource> cells = table(bands.get());
  com::ComPtr<IUnknown> row = rowOf(item);
  core::GenericValue value;
  // The table shows this share as a percentage while the band stores a fraction: a new band has 1,
  // and the cell reads 100.
  ASSERT_TRUE(cells->getCell(row.get(), 11, value));
  EXPECT_EQ(text(value), "100");

  struct Write {
    const char* name;
    core::Value value;
    const char* stored;
  };
  // The cases run in order on one band. 50 is stored as 0.5, and 150 would be 1.5 but is limited
  // to 1. The text comes last, when 1 is stored, and 1 is still there afterwards.
  const Write writes[] = {{"fifty percent", core::Value(50), "0.5"},
                          {"clamped by the band", core::Value(150), "1"},
                          {"not a number", core::Value(u"x"), "1"}};
  for (const Write& w : writes) {
    SCOPED_TRACE(w.name);
    // The result is true in all three cases, so it does not tell whether the value was stored as
    // given. The band has to be read back to find out.
    EXPECT_TRUE(cells->setCell(row.get(), 11, core::GenericValue(w.value)));
    EXPECT_EQ(utf8(core::format(core::Value(band->displayAreaEnd()), tql::WString())), w.stored);
  }
  // A band has 13 cells, numbered 0 to 12, so 13 is the first index out of range and both calls
  // return false.
  EXPECT_FALSE(cells->getCell(row.get(), 13, value));
  EXPECT_FALSE(cells->setCell(row.get(), 13, core::GenericValue(1)));
  // A row of another collection's item names nothing here.
  IReferenceItem* foreign = collectionOf(chart().getPointsReferenceBands())->add();
  EXPECT_FALSE(cells->getCell(rowOf(foreign).get(), 0, value));
}

TEST_F(ReferenceCollectionEditingTest, ABandTextAtTheTextLimitIsKeptAndOneLongerRefused) {
  com::ComPtr<IReferenceItemCollection> bands = collectionOf(chart().getValuesReferenceBands());
  IReferenceItem* item = bands->add();
  com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(item);
  com::ComPtr<IUnknown> row = rowOf(item);
  com::ComPtr<ListEditSource> cells = table(bands.get());
  const core::GenericValue kept(core::Value(tql::WString(kMaxTextLength, u'x')));
  const core::GenericValue longer(core::Value(tql::WString(kMaxTextLength + 1, u'x')));
  for (const int32_t cell : {2, 3}) {  // LabelText, ToolTip
    SCOPED_TRACE(cell);
    // The snapshot covers the whole chart and not just the band, so a refused text may not leave a
    // trace anywhere in the saved form.
    const std::vector<uint8_t> before = writeChartBytes(&chart());
    try {
      cells->setCell(row.get(), cell, longer);
      ADD_FAILURE() << "a longer text is taken";
    } catch (const core::Exception& error) {
      EXPECT_EQ(error.message(), tql::WString(u"Text too long"));
    }
    EXPECT_EQ(writeChartBytes(&chart()), before) << "a refused text changes nothing";
    EXPECT_TRUE(cells->setCell(row.get(), cell, kept));
    // The text is read back in the current language, since that is where the cell wrote it. Its
    // size must be the full limit, which shows that nothing was cut off.
    EXPECT_EQ((cell == 2 ? band->labelTextInLanguage() : band->toolTipInLanguage()).size(),
              kMaxTextLength);
  }
}

// The same number 2 means different things on the two axes. On the points axis the table stores it
// as a point index, on the values axis as an ordinary value; valueIsPoint tells them apart.
TEST_F(ReferenceCollectionEditingTest, ValueCellsHoldPointIndexesOnACategoricalPointsAxis) {
  struct Case {
    const char* name;
    com::ComPtr<IReferenceItemCollection> collection;
    bool isPoint;
  };
  const Case cases[] = {{"points axis", collectionOf(chart().getPointsReferenceLines()), true},
                        {"values axis", collectionOf(chart().getValuesReferenceLines()), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IReferenceItem* item = c.collection->add();
    com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(item);
    com::ComPtr<IUnknown> row = rowOf(item);
    EXPECT_TRUE(table(c.collection.get())->setCell(row.get(), 0, core::GenericValue(2)));
    EXPECT_TRUE(line->value().equals(core::Value(2)));
    EXPECT_EQ(line->valueIsPoint(), c.isPoint);
    core::GenericValue value;
    EXPECT_TRUE(table(c.collection.get())->getCell(row.get(), 0, value));
    EXPECT_EQ(text(value), "2");
  }
  // A script number on the points axis is no point index: the table shows nothing for it.
  IReferenceItem* scripted = collectionOf(chart().getPointsReferenceLines())->add();
  driver().set(valueOf(scripted), u"Value", core::Value(3));
  core::GenericValue value;
  EXPECT_TRUE(table(collectionOf(chart().getPointsReferenceLines()).get())
                  ->getCell(rowOf(scripted).get(), 0, value));
  EXPECT_TRUE(value.isUndefined());

  // A position of the band's enumeration does not go into a line.
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(scripted);
  table(collectionOf(chart().getPointsReferenceLines()).get())
      ->setCell(
          rowOf(scripted).get(), 7,
          core::GenericValue(driver().enumValue(u"ChartReferenceBandBorderPosition", u"OnValue")));
  EXPECT_EQ(line->position(), 0);
  table(collectionOf(chart().getPointsReferenceLines()).get())
      ->setCell(rowOf(scripted).get(), 7,
                core::GenericValue(driver().enumValue(u"ChartReferenceLinePosition", u"OnValue")));
  EXPECT_EQ(line->position(), 1);
}

TEST_F(ReferenceCollectionEditingTest, NavigationAndFractionsOfRows) {
  com::ComPtr<IReferenceItemCollection> lines = collectionOf(chart().getValuesReferenceLines());
  for (int i = 0; i < 4; ++i) lines->add();
  com::ComPtr<ListEditSource> rows = table(lines.get());
  com::ComPtr<ListPosition> positions = com::queryInterface<ListPosition>(lines.get());
  struct Step {
    const char* name;
    int32_t from;  ///< -1: no row
    int32_t direction;
    int32_t to;  ///< -1: null
  };
  // These are the directions 1 to 5 for first, last, previous, next and this row. First and last
  // are asked for without a row; stepping off either end or giving 9 yields null.
  const Step steps[] = {{"first", -1, 1, 0},
                        {"last", -1, 2, 3},
                        {"previous of the first", 0, 3, -1},
                        {"next of the last", 3, 4, -1},
                        {"next", 1, 4, 2},
                        {"previous", 2, 3, 1},
                        {"this row", 2, 5, 2},
                        {"unknown direction", 1, 9, -1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    com::ComPtr<IUnknown> out;
    rows->navigate(out, s.from < 0 ? nullptr : rowOf(lines->item(s.from)).get(), s.direction);
    if (s.to < 0)
      EXPECT_FALSE(out);
    else
      EXPECT_EQ(out.get(), rowOf(lines->item(s.to)).get());
  }
  com::ComPtr<IUnknown> out;
  // Four rows span three steps: 0.5 * 3 = 1.5, which rounds to index 2.
  positions->rowAtFraction(out, 0.5, nullptr);
  EXPECT_EQ(out.get(), rowOf(lines->item(2)).get());
  EXPECT_EQ(positions->rowCount(nullptr), 4);
  EXPECT_EQ(positions->rowCount(out.get()), 0);

  // The handle is taken before the deletion and held on purpose. It outlives the row's place in
  // the list, as a table's selection may, and must name nothing from then on.
  com::ComPtr<IUnknown> deleted = rowOf(lines->item(3));
  EXPECT_TRUE(rows->deleteRow(deleted.get()));
  // The output still holds row 2 from above, so the check also shows that asking for a deleted row
  // clears it.
  rows->navigate(out, deleted.get(), 5);
  EXPECT_FALSE(out);
  EXPECT_FALSE(rows->deleteRow(deleted.get()));
  // After the deletion three rows are left, so index 1 gives 1 / (3 - 1) = 0.5.
  EXPECT_EQ(positions->fractionOfRow(rowOf(lines->item(1)).get(), nullptr), 0.5)
      << "the second of three";
  // Two removals at index 0 leave a single row. The count less one is then zero, and the fraction
  // has to be 0.0 without dividing by it.
  lines->remove(lines->item(0));
  lines->remove(lines->item(0));
  EXPECT_EQ(positions->fractionOfRow(rowOf(lines->item(0)).get(), nullptr), 0.0);
}

TEST_F(ReferenceCollectionEditingTest, AnInsertedRowCancelledLeavesTheCollectionAsBefore) {
  com::ComPtr<IReferenceItemCollection> bands = collectionOf(chart().getValuesReferenceBands());
  IReferenceItem* first = bands->add();
  IReferenceItem* last = bands->add();
  com::ComPtr<ListEditSource> rows = table(bands.get());
  // The listener is made on the heap, and the test keeps a reference of its own until the end, so
  // the count can be read whatever the collection does with its reference.
  CollectionListener* listener = new CollectionListener();
  uint32_t cookie = 0;
  ASSERT_EQ(
      com::advise(bands.get(), ids::kIID_ReferenceCollectionEvents, listener->unknown(), &cookie),
      S_OK);

  com::ComPtr<IUnknown> row;
  // The new row goes after the last of two, so it must be at index 2. It stays provisional until
  // the edit is ended or cancelled.
  rows->insertRow(row, rowOf(last).get(), true, 0, nullptr);
  ASSERT_TRUE(row);
  EXPECT_EQ(bands->count(), 3u);
  EXPECT_EQ(rowOf(bands->item(2)).get(), row.get());
  EXPECT_TRUE(rows->cancelRowEdit(row.get()));
  EXPECT_EQ(bands->count(), 2u);
  // The insert and the deletion by the cancel make two changes. Both bands were added before the
  // listener was attached, so they do not count.
  EXPECT_EQ(listener->changes, 2);

  rows->insertRow(row, rowOf(first).get(), false, 0, nullptr);
  EXPECT_EQ(rowOf(bands->item(0)).get(), row.get());
  com::ComPtr<IUnknown> ended;
  rows->endRowEdit(ended, row.get());
  EXPECT_EQ(ended.get(), row.get());
  // The edit has been ended, so this cancel deletes nothing, yet it returns true. The count of 3
  // shows it: the two first bands and the row that was kept.
  EXPECT_TRUE(rows->cancelRowEdit(row.get()));
  EXPECT_EQ(bands->count(), 3u) << "an ended edit is not undone";
  rows->insertRow(row, nullptr, false, 0, rowOf(first).get());
  EXPECT_FALSE(row) << "a flat list has no child rows";

  // The collection lets go of the listener first, and only then does the test give up its own
  // reference.
  EXPECT_EQ(com::unadvise(bands.get(), ids::kIID_ReferenceCollectionEvents, cookie), S_OK);
  listener->Release();
}

}  // namespace
}  // namespace chart::test
