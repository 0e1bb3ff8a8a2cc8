/*
 * Exercises a time scale through its ITimeScale interface: the default level, edits of the level
 * list, unit queries, copying, events and label texts. The fixture creates a new scale for a test
 * and releases it afterwards, so levels never carry over. Tests of the list number the levels by
 * their repetition and read the sequence back after an edit. Tests of date texts also set the
 * thread's date format, which outlives the scale and is therefore reset at their end.
 */
#include "gantt/TimeScale.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "gantt/TimeScaleItem.h"
#include "module/ProcessServices.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Thread.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {
namespace {

// Keeps its counts in public members: a test advises it as a TimeScaleListener and casts the
// pointer back to read them. Event 6 is accepted but not counted.
class ListenerCount : public com::ObjectRoot<ListenerCount>, public TimeScaleListener {
 public:
  static constexpr com::InterfaceEntry<ListenerCount> kInterfaceMap[] = {
      com::entry<ListenerCount, TimeScaleListener>()};
  void layoutChanged() override { ++layout; }
  void appearanceChanged() override { ++appearance; }
  void listenerEvent5() override { ++fifth; }
  void listenerEvent6() override {}
  int layout = 0;
  int appearance = 0;
  int fifth = 0;
};

class TimeScaleTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_scale = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
    ASSERT_TRUE(m_scale);
  }
  void TearDown() override {
    // The scale is released before the base fixture tears down, in the reverse order of SetUp.
    m_scale = nullptr;
    ValueTypeTest::TearDown();
  }
  ITimeScale& scale() { return *m_scale; }

  /// Levels A, B, C, ... (told apart by their repetition 1, 2, 3, ...).
  void makeLevels(int32_t count) {
    // A new scale already holds one level, so that one becomes number 1 and the loop adds count -
    // 1 more. This relies on a scale whose levels are still untouched.
    scale().level(0)->setRepetition(1);
    for (int32_t i = 1; i < count; ++i) scale().addLevel()->setRepetition(i + 1);
  }
  std::vector<int32_t> order() {
    std::vector<int32_t> found;
    for (uint32_t i = 0; i < scale().levelCount(); ++i)
      found.push_back(scale().level(i)->getRepetition());
    return found;
  }

 private:
  com::ComPtr<ITimeScale> m_scale;
};

TEST_F(TimeScaleTest, NewScaleHasOneDefaultLevel) {
  ASSERT_EQ(scale().levelCount(), 1u);
  ITimeScaleItem* level = scale().level(0);
  EXPECT_EQ(level->getOwner(), &scale());
  EXPECT_EQ(level->getUnit(), 30);
  EXPECT_EQ(level->getRepetition(), 1);
  EXPECT_TRUE(level->isVisible());
  EXPECT_TRUE(level->isDisplayed());
  EXPECT_EQ(level->getDayFormat(), 3);
  EXPECT_FALSE(level->hasFormat());
  EXPECT_TRUE(level->getShowPeriodicalLabels());
  EXPECT_EQ(level->getLineColor(), core::Color(0xC0C0C0u));
  EXPECT_TRUE(level->getBackColor().isAutomatic());
  EXPECT_EQ(scale().getBackColor(), core::Color(core::CompositeID::predefined(-10)));
  EXPECT_EQ(scale().getTextColor(), core::Color(core::CompositeID::predefined(-3)));
  EXPECT_EQ(scale().getLocation(), 0);
  // An index past the end answers null, so callers can probe without checking levelCount() first.
  EXPECT_EQ(scale().level(1), nullptr);
}

TEST_F(TimeScaleTest, MoveAndInsertKeepTheCurrentLevel) {
  makeLevels(3);
  scale().setCurrentLevel(scale().level(1));
  ITimeScaleItem* b = scale().currentLevel();
  // A target past the end means the end: 1, 2, 3 becomes 2, 3, 1. The current level, number 2,
  // moves from index 1 to index 0 and stays current.
  scale().moveLevel(scale().level(0), 5);
  EXPECT_EQ(order(), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(scale().getCurrentLevelIndex(), 0);
  // Inserting in front of the current level pushes its index from 0 to 1; the level itself remains
  // the same object as before.
  scale().insertLevel(0)->setRepetition(9);
  EXPECT_EQ(scale().getCurrentLevelIndex(), 1);
  EXPECT_EQ(scale().currentLevel(), b);
  // An index compared unsigned: -1 appends.
  scale().insertLevel(-1)->setRepetition(8);
  EXPECT_EQ(order(), (std::vector<int32_t>{9, 2, 3, 1, 8}));
}

TEST_F(TimeScaleTest, DeleteRefusesTheLastAndForeignLevels) {
  makeLevels(4);
  scale().setCurrentLevel(scale().level(2));
  // Holds a reference of its own, because the level is still queried after the scale has dropped
  // it.
  com::ComPtr<ITimeScaleItem> a(scale().level(0));
  EXPECT_TRUE(scale().deleteLevel(a.get()));
  EXPECT_EQ(a->getOwner(), nullptr);
  // Deleting keeps the index, not the level: with 1, 2, 3, 4 and index 2 current, removing level 1
  // leaves index 2, which is now level 4.
  EXPECT_EQ(scale().getCurrentLevelIndex(), 2);
  EXPECT_EQ(scale().currentLevel()->getRepetition(), 4);
  EXPECT_FALSE(scale().deleteLevel(a.get()));
  // A level that is not in the list also gives 0, so an answer of 0 does not prove that the level
  // is the first one.
  EXPECT_EQ(scale().indexOfLevel(a.get()), 0);
  // This removes the current level at the end of the list, so index 2 no longer exists and the
  // current index falls back to 1.
  EXPECT_TRUE(scale().deleteLevel(scale().level(2)));
  EXPECT_EQ(scale().getCurrentLevelIndex(), 1);
  EXPECT_TRUE(scale().deleteLevel(scale().level(0)));
  // One level is left by now, and a scale refuses to give up its last one.
  EXPECT_FALSE(scale().deleteLevel(scale().level(0)));
  EXPECT_EQ(scale().levelCount(), 1u);
}

TEST_F(TimeScaleTest, UnitsAndDisplayedLevelsCountVisibleLevels) {
  scale().level(0)->setUnit(30);
  ITimeScaleItem* month = scale().addLevel();
  month->setUnit(50);
  month->setVisible(false);
  scale().addLevel()->setUnit(40);
  // The levels are 30, a hidden 50 and 40. With false the hidden one is skipped, so the coarsest
  // is 40; with true it counts and gives 50.
  EXPECT_EQ(scale().finestUnit(false), 30);
  EXPECT_EQ(scale().coarsestUnit(false), 40);
  EXPECT_EQ(scale().coarsestUnit(true), 50);
  scale().level(2)->setDisplayed(false);
  // Level 1 is hidden and level 2 is not displayed, so level 0 alone remains; a level needs both
  // flags to be counted.
  EXPECT_EQ(scale().countDisplayedLevels(), 1);
}

TEST_F(TimeScaleTest, AssignCopiesLevelsAndSettings) {
  makeLevels(2);
  scale().level(1)->setUnit(70);
  scale().setLocation(1);
  scale().setCurrentLevel(scale().level(1));
  com::ComPtr<ITimeScale> copy = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
  ASSERT_TRUE(copy);
  copy->assign(&scale());
  ASSERT_EQ(copy->levelCount(), 2u);
  // The copy has level objects of its own that name the copy as owner, so later edits of one scale
  // do not reach the other's levels.
  EXPECT_NE(copy->level(1), scale().level(1));
  EXPECT_EQ(copy->level(1)->getOwner(), copy.get());
  EXPECT_EQ(copy->level(1)->getUnit(), 70);
  EXPECT_EQ(copy->level(1)->getRepetition(), 2);
  EXPECT_EQ(copy->getLocation(), 1);
  EXPECT_EQ(copy->getCurrentLevelIndex(), 1);
}

TEST_F(TimeScaleTest, LevelChangesReachTheListeners) {
  com::ComPtr<TimeScaleListener> listener = com::makeObject<ListenerCount, TimeScaleListener>();
  uint32_t cookie = 0;
  ASSERT_EQ(com::advise(&scale(), TimeScaleListener::iid, listener.get(), &cookie), S_OK);
  scale().levelChanged(scale().level(0));
  scale().levelsChanged();
  scale().notifyListeners5();
  auto& counts = *static_cast<ListenerCount*>(listener.get());
  // levelChanged and levelsChanged fire one layout event apiece, which makes 2.
  EXPECT_EQ(counts.layout, 2);
  EXPECT_EQ(counts.fifth, 1);
  // Plain setters fire nothing.
  scale().setLocation(1);
  scale().level(0)->setUnit(50);
  EXPECT_EQ(counts.layout, 2);
  EXPECT_EQ(com::unadvise(&scale(), TimeScaleListener::iid, cookie), S_OK);
}

TEST_F(TimeScaleTest, LabelFormatComesFromTheFormatOrTheOtherShownLevels) {
  core::current_thread().setDateFormat(core::DateFormat::english());
  ITimeScaleItem* day = scale().level(0);
  day->setDayFormat(1);
  ITimeScaleItem* year = scale().addLevel();
  year->setUnit(70);
  tql::WString out(u"kept");
  scale().autoLabelFormat(day, out, 9);
  // The year level is shown too, so the day label can leave the year out. Once that level is no
  // longer displayed, the same call with the same room has to add it.
  EXPECT_EQ(out, tql::WString(u"dd.MM"));
  year->setDisplayed(false);
  scale().autoLabelFormat(day, out, 9);
  EXPECT_EQ(out, tql::WString(u"dd.MM.yy"));
  // An explicit format wins whatever the room.
  const tql::WString language =
      scale().getXmobFactory() ? scale().getXmobFactory()->languageCode() : tql::WString();
  day->setFormat(core::LocalWString(language.view(), tql::WString(u"yyyy")));
  scale().autoLabelFormat(day, out, 0);
  EXPECT_EQ(out, tql::WString(u"yyyy"));
  // A unit without a ladder keeps what the caller had.
  year->setUnit(15);
  out = tql::WString(u"kept");
  scale().autoLabelFormat(year, out, 40);
  EXPECT_EQ(out, tql::WString(u"kept"));
  core::current_thread().resetDateFormat();
}

TEST_F(TimeScaleTest, FormatDateWritesThePatternAndRefusesABadOne) {
  core::current_thread().setDateFormat(core::DateFormat::english());
  tql::WString out(u"kept");
  scale().formatDate(core::Date(2024, 3, 5), out, tql::WString(u"dd MMMM yyyy"));
  EXPECT_EQ(out, tql::WString(u"05 March 2024"));
  // Filled again so that the check after the exception can tell an untouched output from a cleared
  // one.
  out = tql::WString(u"kept");
  EXPECT_THROW(scale().formatDate(core::Date(2024, 3, 5), out, tql::WString(u"dd Z")),
               core::Exception);
  EXPECT_EQ(out, tql::WString(u"kept"));
  // An empty pattern is not an error: it replaces the output with an empty text.
  scale().formatDate(core::Date(2024, 3, 5), out, tql::WString());
  EXPECT_TRUE(out.empty());
  core::current_thread().resetDateFormat();
}

TEST_F(TimeScaleTest, NominalStepOfAQuarterIs120Days) {
  ITimeScaleItem* level = scale().level(0);
  level->setUnit(60);
  level->setRepetition(2);
  // A second has 10,000 ticks and a day 864,000,000. Two steps of 120 days are 240 days, which
  // gives 207,360,000,000.
  EXPECT_EQ(level->nominalStepLength(), 207'360'000'000);
}

}  // namespace
}  // namespace chart::test
