// The designer's editing of a time scale's levels: rows, properties by the editor's numbers,
// creation, deletion and positions.
#include <gtest/gtest.h>

#include <vector>

#include "annotations/ListEditingInterfaces.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "gantt/TimeScale.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart::test {
namespace {

// Gives each test a fresh scale, which starts with one level, and two more interfaces of that same
// object: the row editor and the row positions.
class TimeScaleEditingTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_scale = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
    // A fatal failure in SetUp makes gtest skip the test body, so the accessors below can
    // dereference without checking.
    ASSERT_TRUE(m_scale);
    m_editor = com::queryInterface<ListEditSource>(m_scale.get());
    m_positions = com::queryInterface<ListPosition>(m_scale.get());
    ASSERT_TRUE(m_editor && m_positions);
  }
  void TearDown() override {
    // The references to the scale go before the base class tears down what its SetUp prepared.
    m_positions = nullptr;
    m_editor = nullptr;
    m_scale = nullptr;
    ValueTypeTest::TearDown();
  }
  ITimeScale& scale() { return *m_scale; }
  ListEditSource& editor() { return *m_editor; }
  ListPosition& positions() { return *m_positions; }
  // Lists the levels' repetitions from first to last. Tests give each level its own repetition as
  // a mark, so the list shows where each one stands.
  std::vector<int32_t> order() {
    std::vector<int32_t> found;
    for (uint32_t i = 0; i < scale().levelCount(); ++i)
      found.push_back(scale().level(i)->getRepetition());
    return found;
  }
  /// The designer's row of level index: its back reference.
  com::ComPtr<IUnknown> row(uint32_t index) { return rowOf(scale().level(index)); }
  // Static and taking a level, so that a test can also name a row of a scale other than the
  // fixture's.
  static com::ComPtr<IUnknown> rowOf(ITimeScaleItem* level) {
    com::ComPtr<LevelBackReference> reference =
        com::queryInterface<LevelBackReferenceSource>(level)->backReference();
    return com::ComPtr<IUnknown>(reference.get());
  }

 private:
  com::ComPtr<ITimeScale> m_scale;
  com::ComPtr<ListEditSource> m_editor;
  com::ComPtr<ListPosition> m_positions;
};

// Marks each new level by its repetition. The order grows from {1} to {1, 2} by inserting after
// row 0, to {3, 1, 2} by inserting before row 0, and to {3, 1, 2, 4} by inserting with no row
// given.
TEST_F(TimeScaleEditingTest, CreatePlacesLevelsBeforeOrAfterTheirRow) {
  scale().level(0)->setRepetition(1);
  com::ComPtr<IUnknown> created;
  editor().insertRow(created, row(0).get(), true, 0, nullptr);
  ASSERT_TRUE(created);
  scale().level(1)->setRepetition(2);
  // Before the first level is at the front, not at the end.
  editor().insertRow(created, row(0).get(), false, 0, nullptr);
  scale().level(0)->setRepetition(3);
  // With no row to refer to, the new level goes to the end even though the flag says before, hence
  // index 3 on the next line.
  editor().insertRow(created, nullptr, false, 0, nullptr);
  scale().level(3)->setRepetition(4);
  EXPECT_EQ(order(), (std::vector<int32_t>{3, 1, 2, 4}));
  // Before any later level is one place up from it: before the level at 2 is at 1.
  editor().insertRow(created, row(2).get(), false, 0, nullptr);
  scale().level(1)->setRepetition(5);
  EXPECT_EQ(order(), (std::vector<int32_t>{3, 5, 1, 2, 4}));
  // Takes the level marked 5 out again, so the steps below start from four levels.
  ASSERT_TRUE(scale().deleteLevel(scale().level(1)));
  // A parent refuses; a cancelled creation removes the level again.
  editor().insertRow(created, nullptr, true, 0, row(0).get());
  // created still held the row of the last successful insertion, so a null here shows that a
  // refusal also clears the out parameter.
  EXPECT_FALSE(created);
  editor().insertRow(created, nullptr, true, 0, nullptr);
  EXPECT_EQ(scale().levelCount(), 5u);
  // The count goes from 4 to 5 and back, and the order check shows that the removed level was the
  // new one.
  EXPECT_TRUE(editor().cancelRowEdit(created.get()));
  EXPECT_EQ(order(), (std::vector<int32_t>{3, 1, 2, 4}));
  // Once the edit ended, a cancel keeps the level.
  editor().insertRow(created, nullptr, true, 0, nullptr);
  com::ComPtr<IUnknown> ended;
  editor().endRowEdit(ended, created.get());
  EXPECT_EQ(ended.get(), created.get());
  // The cancel still reports success after the edit has ended; only the count of 5 tells that
  // nothing was removed.
  EXPECT_TRUE(editor().cancelRowEdit(created.get()));
  EXPECT_EQ(scale().levelCount(), 5u);
}

// All cases write to the same level in turn, so the checks after the loop see the last accepted
// value of each property.
TEST_F(TimeScaleEditingTest, PropertiesByTheEditorsNumbers) {
  const com::ComPtr<IUnknown> level = row(0);
  struct Case {
    int32_t property;
    core::Value value;
    bool written;
  };
  // Booleans and numbers do not stand in for each other: visibility refuses the number 1 and
  // repetition refuses true. Zero and negative repetitions are accepted, the labels cannot be
  // written by number, and the property numbers 11 and -1 are refused.
  const Case cases[] = {
      {TimeScale::kEditorVisible, core::Value(false), true},
      {TimeScale::kEditorVisible, core::Value(int32_t{1}), false},
      {TimeScale::kEditorUnit, core::Value(int32_t{50}), true},
      {TimeScale::kEditorRepetition, core::Value(int32_t{0}), true},
      {TimeScale::kEditorRepetition, core::Value(int32_t{-3}), true},
      {TimeScale::kEditorRepetition, core::Value(true), false},
      {TimeScale::kEditorRepetition, core::Value(int32_t{4}), true},
      {TimeScale::kEditorLineColor, colorValue(core::Color(0x010203u)), true},
      {TimeScale::kEditorLineColor, core::Value(true), false},
      {TimeScale::kEditorLabels, core::Value(int32_t{1}), false},
      {11, core::Value(true), false},
      {-1, core::Value(true), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    EXPECT_EQ(editor().setCell(level.get(), c.property, c.value), c.written);
  }
  EXPECT_FALSE(scale().level(0)->isVisible());
  EXPECT_EQ(scale().level(0)->getUnit(), 50);
  // Repetition went through 0 and -3, refused true, and ended at 4.
  EXPECT_EQ(scale().level(0)->getRepetition(), 4);
  EXPECT_EQ(scale().level(0)->getLineColor(), core::Color(0x010203u));
  core::GenericValue read;
  ASSERT_TRUE(editor().getCell(level.get(), TimeScale::kEditorRepetition, read));
  EXPECT_EQ(read.getNumeric(), core::Numeric(4));
  // The day format shows only on a Day level.
  ASSERT_TRUE(editor().getCell(level.get(), TimeScale::kEditorDayFormat, read));
  // A known property without a value here answers true with an undefined result, while property 11
  // below answers false.
  EXPECT_TRUE(read.isUndefined());
  EXPECT_FALSE(editor().getCell(level.get(), 11, read));
  EXPECT_FALSE(editor().getCell(nullptr, TimeScale::kEditorVisible, read));
}

// Writes whole, negative and fractional numbers through the editor and expects the level to hold
// exactly what toInt32 makes of them. The expected value is computed, not written out, so the test
// follows that conversion for 2.5 and -1.5.
TEST_F(TimeScaleEditingTest, TheEditorConvertsAnyRepetitionNumberAsTheStoredFormsTakeIt) {
  const com::ComPtr<IUnknown> level = row(0);
  const core::Numeric numbers[] = {core::Numeric(0), core::Numeric(-3), core::Numeric(250),
                                   core::Numeric(2.5), core::Numeric(-1.5)};
  for (const core::Numeric& number : numbers) {
    SCOPED_TRACE(number.toDouble());
    ASSERT_TRUE(editor().setCell(level.get(), TimeScale::kEditorRepetition, core::Value(number)));
    EXPECT_EQ(scale().level(0)->getRepetition(), number.toInt32());
    core::GenericValue read;
    ASSERT_TRUE(editor().getCell(level.get(), TimeScale::kEditorRepetition, read));
    // Reading gives back the converted number, so a fraction such as 2.5 does not survive the
    // round trip.
    EXPECT_EQ(read.getNumeric(), core::Numeric(number.toInt32()));
  }
}

// The refusal comes as an exception carrying the chart's own message, not as a false result.
TEST_F(TimeScaleEditingTest, DeletingTheLastLevelIsRefusedWithAnError) {
  try {
    editor().deleteRow(row(0).get());
    // Reached only if deleteRow returns normally. It does not end the test, so the count below is
    // checked in either case.
    ADD_FAILURE() << "the last level was deleted";
  } catch (const core::Exception& error) {
    EXPECT_EQ(error.message(), loadChartString("IDS_DELETELEVELERROR"));
  }
  EXPECT_EQ(scale().levelCount(), 1u);
  // With a second level present the same deletion succeeds and leaves one level again.
  scale().addLevel();
  EXPECT_TRUE(editor().deleteRow(row(0).get()));
  EXPECT_EQ(scale().levelCount(), 1u);
}

// Works on three levels. Navigation without a starting row and with 2 gives the last row, 3 from
// row 1 gives row 0, and 4 from row 2 finds nothing.
TEST_F(TimeScaleEditingTest, NavigationAndFractionsWalkTheLevels) {
  scale().addLevel();
  scale().addLevel();
  com::ComPtr<IUnknown> found;
  editor().navigate(found, nullptr, 2);
  EXPECT_EQ(found.get(), row(2).get());
  editor().navigate(found, row(1).get(), 3);
  EXPECT_EQ(found.get(), row(0).get());
  editor().navigate(found, row(2).get(), 4);
  // found held row 0 from the call before, so a miss must clear it and not merely leave it alone.
  EXPECT_FALSE(found);
  EXPECT_EQ(positions().rowCount(nullptr), 3);
  // Rows are counted under a parent: null gives the three levels, and a level itself has no rows
  // below it.
  EXPECT_EQ(positions().rowCount(row(0).get()), 0);
  positions().rowAtFraction(found, 0.75, nullptr);
  // Of three rows, 0.75 falls on the last, and the middle one reports 0.5.
  EXPECT_EQ(found.get(), row(2).get());
  EXPECT_DOUBLE_EQ(positions().fractionOfRow(row(1).get(), nullptr), 0.5);
  com::ComPtr<ITimeScale> other = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
  // A row of another scale gets 0.0 here, and makeRowRecord refuses it below.
  EXPECT_DOUBLE_EQ(positions().fractionOfRow(rowOf(other->level(0)).get(), nullptr), 0.0);
  ListRowRecord record;
  EXPECT_FALSE(editor().makeRowRecord(rowOf(other->level(0)).get(), record));
  // The level itself is no row: the designer names levels by their back references.
  EXPECT_FALSE(editor().makeRowRecord(scale().level(1), record));
  EXPECT_TRUE(editor().makeRowRecord(row(1).get(), record));
  EXPECT_EQ(record.row.get(), row(1).get());
}

// Holds a level's back reference across the deletion of that level: the reference stays valid as
// an object but no longer leads to a level.
TEST_F(TimeScaleEditingTest, ABackReferenceOutlivesItsLevelAnsweringNull) {
  scale().addLevel();
  com::ComPtr<LevelBackReference> reference =
      com::queryInterface<LevelBackReferenceSource>(scale().level(1))->backReference();
  // Asking twice gives the same object. The pointer comparisons of rows throughout these tests
  // depend on it.
  EXPECT_EQ(reference.get(),
            com::queryInterface<LevelBackReferenceSource>(scale().level(1))->backReference().get());
  EXPECT_EQ(reference->getLevel(), scale().level(1));
  EXPECT_TRUE(editor().deleteRow(reference.get()));
  EXPECT_EQ(reference->getLevel(), nullptr);
  ListRowRecord record;
  // A reference whose level is gone no longer counts as a row.
  EXPECT_FALSE(editor().makeRowRecord(reference.get(), record));
}

}  // namespace
}  // namespace chart::test
