// The Gantt colour set: role defaults, the automatic colour restoring a default, the palette's
// wrap-around and the creator's failure codes.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "gantt/GanttColorSet.h"
#include "module/ModuleStatics.h"
#include "platform/com/ComPtr.h"

namespace chart::test {
namespace {

// Tests a colour set that keeps one colour per role, starting from a table of defaults, and that
// also hands out palette colours by index. The tests get their set from makeColorSet, which calls
// the creator function directly; the last one asks the process for the class by its id instead. A
// failed creation is only recorded here, because a fatal assertion cannot be used in a function
// that returns a value, so the caller may receive a null pointer.
com::ComPtr<IGanttColorSet> makeColorSet() {
  com::ComPtr<IGanttColorSet> set;
  EXPECT_EQ(createGanttColorSetInstance(nullptr, IGanttColorSet::iid,
                                        reinterpret_cast<void**>(set.put())),
            S_OK);
  return set;
}

TEST(GanttColorSetTest, NewSetHoldsTheRoleDefaults) {
  com::ComPtr<IGanttColorSet> set = makeColorSet();
  ASSERT_TRUE(set);
  const auto& defaults = ganttColorSetDefaults();
  // The getters stand in the order of the defaults table, since the loop compares both by the same
  // index. A new role needs its getter at the matching place, or the loop would run past this
  // array.
  const core::Color roles[] = {set->getOutboundWholeIntervalColor(),
                               set->getLegendSeparatorLineColor(),
                               set->getHeaderLinesColor(),
                               set->getGridLinesColor(),
                               set->getTimeScaleLinesColor(),
                               set->getHeaderBackColor(),
                               set->getPlotTextColor(),
                               set->getSelectedValuesColor(),
                               set->getCurrentValueColor(),
                               set->getIntervalOutlineColor(),
                               set->getLinkLinesColor(),
                               set->getExpandMarkerLineColor(),
                               set->getExpandMarkerSignColor()};
  for (std::size_t role = 0; role < kGanttColorRoleCount; ++role) {
    SCOPED_TRACE(role);
    EXPECT_EQ(roles[role], defaults[role]);
  }
  EXPECT_EQ(set->getOutboundWholeIntervalColorArgb(nullptr), 0xFFFFFFFFu);
  EXPECT_EQ(set->getLinkLinesColorArgb(nullptr), 0xFF555555u);
}

TEST(GanttColorSetTest, AutomaticColourRestoresTheDefault) {
  com::ComPtr<IGanttColorSet> set = makeColorSet();
  set->setLinkLinesColor(core::Color(0x0000FFu));
  EXPECT_EQ(set->getLinkLinesColor(), core::Color(0x0000FFu));
  // A colour keeps red in its low byte while ARGB has it in bits 16 to 23, so 0x0000FF becomes
  // 0xFF0000 with the opaque alpha 0xFF in front.
  EXPECT_EQ(set->getLinkLinesColorArgb(nullptr), 0xFFFF0000u);
  // A default-constructed colour is the automatic one; the getter then gives the role's default,
  // not the automatic colour itself.
  set->setLinkLinesColor(core::Color());
  EXPECT_EQ(set->getLinkLinesColor(), core::Color(0x555555u));
  set->setIntervalOutlineColor(core::Color(0x123456u));
  EXPECT_EQ(set->getIntervalOutlineColor(), core::Color(0x123456u));
  // Setting one role must leave the others as they were.
  EXPECT_EQ(set->getLinkLinesColor(), core::Color(0x555555u));
}

TEST(GanttColorSetTest, AutomaticColoursCycleThroughThePalette) {
  com::ComPtr<IGanttColorSet> set = makeColorSet();
  struct Case {
    uint32_t index;
    uint32_t color;
    uint32_t secondColor;
  };
  // The palette repeats after 16 entries, and the second colour is the entry after the first.
  // Index 15 therefore takes entry 15 and wraps to entry 0 for its second colour; UINT32_MAX
  // leaves the remainder 15 and gives the same pair.
  const Case cases[] = {{0, 0xEF9257u, 0x528DF9u},
                        {15, 0x505050u, 0xEF9257u},
                        {16, 0xEF9257u, 0x528DF9u},
                        {UINT32_MAX, 0x505050u, 0xEF9257u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(set->getAutoColor(c.index), core::Color(c.color));
    EXPECT_EQ(set->getAutoSecondColor(c.index), core::Color(c.secondColor));
    EXPECT_EQ(set->getAutoColorArgb(c.index, nullptr), core::colorRefToArgb(c.color));
    EXPECT_EQ(set->getAutoSecondColorArgb(c.index, nullptr), core::colorRefToArgb(c.secondColor));
  }
}

TEST(GanttColorSetTest, CreatorRefusesANullOutPointer) {
  EXPECT_EQ(createGanttColorSetInstance(nullptr, IGanttColorSet::iid, nullptr), E_POINTER);
  // The pointer starts out non-null, so finding null afterwards proves that a refused interface
  // clears the output. The value 1 is only a marker and is not dereferenced.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(createGanttColorSetInstance(nullptr, ids::kIID_IGanttChartValueID, &out),
            E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

using GanttColorSetClassTest = ValueTypeTest;

TEST_F(GanttColorSetClassTest, TheProcessMakesOneByItsClassId) {
  com::ComPtr<IGanttColorSet> set =
      process().createObjectAs<IGanttColorSet>(ids::kCLSID_GanttColorSet);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->getLinkLinesColor(), core::Color(0x555555u));
}

}  // namespace
}  // namespace chart::test
