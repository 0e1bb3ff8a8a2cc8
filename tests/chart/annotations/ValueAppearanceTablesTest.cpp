/*
 * Checks the tables behind value appearances directly, without a script host. Keys are grouped by
 * type, and obtain gives a key the lowest number free in its type or returns what it already has.
 * set stores an appearance chosen by the caller, and a number stored that way counts as used.
 * Every obtain and set carries a caller-supplied time stamp, which tidy later uses to decide which
 * numbered entries to keep.
 */
#include "annotations/ValueAppearanceTables.h"

#include <gtest/gtest.h>

#include "platform/core/Numeric.h"

namespace chart {
namespace {

core::Value text(const char16_t* s) { return core::Value(tql::WString(s)); }
core::Value number(int32_t n) { return core::Value(core::Numeric(n)); }
// -1 marks a value that is not numeric; it cannot be mistaken for a given number, since those
// start at 0.
int64_t numberOf(const core::Value& v) { return v.isNumeric() ? v.getNumeric().toInt64() : -1; }

TEST(ValueAppearanceTablesTest, NumbersAreGivenLowestFirstPerType) {
  ValueAppearanceTables tables;
  struct Step {
    core::Value key;
    int64_t expected;
  };
  const Step steps[] = {
      {text(u"north"), 0}, {text(u"south"), 1}, {number(7), 0}, {text(u"north"), 0}, {number(8), 1},
  };
  // Only the order of the stamps matters, so a counter can stand in for a clock.
  uint64_t now = 10;
  for (const Step& step : steps) EXPECT_EQ(numberOf(tables.obtain(step.key, ++now)), step.expected);
}

TEST(ValueAppearanceTablesTest, AScriptChangeRebuildsTheFreeNumbers) {
  ValueAppearanceTables tables;
  tables.set(text(u"a"), number(0), 1);
  tables.set(text(u"b"), number(2), 1);
  // 0 and 2 are in use, so the gap at 1 is filled before 3 is reached.
  EXPECT_EQ(numberOf(tables.obtain(text(u"c"), 2)), 1);
  // With 0, 1 and 2 in use the next number is 3.
  tables.set(text(u"c"), number(1), 3);
  EXPECT_EQ(numberOf(tables.obtain(text(u"d"), 4)), 3);
  // A number freed by a change is given again.
  tables.clearType(ValueAppearanceTables::typeOf(text(u"a")), false);
  tables.set(text(u"e"), number(5), 5);
  EXPECT_EQ(numberOf(tables.obtain(text(u"f"), 6)), 0);
}

TEST(ValueAppearanceTablesTest, FindGivesNoNumberAndKeepsTheLastUse) {
  ValueAppearanceTables tables;
  // Filled beforehand to show that a failed find leaves the output alone.
  core::Value out = text(u"untouched");
  EXPECT_FALSE(tables.find(text(u"never"), out));
  EXPECT_EQ(out, text(u"untouched"));
  EXPECT_TRUE(tables.table(ValueAppearanceTables::typeOf(text(u"x"))).empty());
  tables.obtain(text(u"x"), 40);
  ASSERT_TRUE(tables.find(text(u"x"), out));
  EXPECT_EQ(numberOf(out), 0);
  // The stamp is still that of obtain: find takes no time and does not count as a use.
  EXPECT_EQ(tables.table(ValueAppearanceTables::typeOf(text(u"x"))).begin()->second.lastUse, 40u);
}

TEST(ValueAppearanceTablesTest, ClearingNumericsKeepsExplicitAppearances) {
  struct Case {
    const char* name;
    bool numericsOnly;
    std::size_t left;
  };
  const Case cases[] = {{"numerics only", true, 1}, {"everything", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValueAppearanceTables tables;
    tables.obtain(text(u"numbered"), 1);
    tables.set(text(u"explicit"), text(u"red"), 1);
    tables.clearAll(c.numericsOnly);
    std::size_t left = 0;
    for (const auto& [type, entries] : tables.types()) left += entries.size();
    EXPECT_EQ(left, c.left);
  }
}

TEST(ValueAppearanceTablesTest, TidyKeepsExplicitAndTheMostRecentlyUsedNumbers) {
  ValueAppearanceTables tables;
  for (int32_t i = 0; i < 120; ++i) tables.obtain(number(i), static_cast<uint64_t>(1000 + i));
  for (int32_t i = 0; i < 30; ++i) tables.set(number(500 + i), text(u"explicit"), 1);
  // Asking for the table of a type creates it. This one stays empty, and tidy has to remove it for
  // a single type to be left.
  tables.table(ValueAppearanceTables::typeOf(text(u"empty type")));
  tables.tidy();
  ASSERT_EQ(tables.types().size(), 1u);
  const ValueAppearanceTable& entries = tables.types().begin()->second;
  // The limit covers both kinds together: 30 explicit entries leave room for 70 numbered ones.
  EXPECT_EQ(entries.size(), ValueAppearanceTables::kNumberedEntryLimit);
  std::size_t explicitCount = 0;
  uint64_t oldestNumbered = UINT64_MAX;
  for (const auto& [key, entry] : entries) {
    if (entry.appearance.isNumeric())
      oldestNumbered = std::min(oldestNumbered, entry.lastUse);
    else
      ++explicitCount;
  }
  // Explicit entries survive although their stamp of 1 is older than that of any numbered entry.
  EXPECT_EQ(explicitCount, 30u);
  // Stamps run from 1000 to 1119, and the newest 70 of them begin at 1050.
  EXPECT_EQ(oldestNumbered, 1050u);
}

}  // namespace
}  // namespace chart
