// The value registry of a placed pivot field: stable ids and colours across reloads of the host's
// source, vanished and new members, and expansion marks that follow their members.
#include <gtest/gtest.h>

#include "paint/ChartServiceTables.h"
#include "pivot/PivotFieldValueRegistry.h"
#include "platform/com/Creator.h"
#include "platform/core/PivotSourceException.h"
#include "platform/host/FakePivotSource.h"

namespace {

using chart::PivotFieldValueRegistry;
using chart::PivotValueRecord;

class PivotFieldValueRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_source = com::makeObject<host::FakePivotSource, host::IPivotSource>();
    // Region is the one field with nested members: A lies under North, and the level count of 2
    // matches that depth. The tests address the fields by the order added here: 0 Region, 1 Year,
    // 2 Kind.
    body().addField({u"Region",
                     u"Region",
                     u"Region",
                     {{u"North", {}, {}, {{u"A", {}, {}, {}}}}, {u"South", {}, {}, {}}},
                     {},
                     2,
                     {}});
    body().addField(
        {u"Year", u"Year", u"Year", {{u"2020", {}, {}, {}}, {u"2021", {}, {}, {}}}, {}, 1, {}});
    body().addField({u"Kind", u"Kind", u"Kind", {{u"K1", {}, {}, {}}}, {}, 1, {}});
  }
  host::FakePivotSource& body() { return *static_cast<host::FakePivotSource*>(m_source.get()); }
  com::ComPtr<host::IPivotField> field(uint32_t index) {
    com::ComPtr<host::IPivotField> out;
    m_source->getField(out, m_source->getFieldHandle(index));
    return out;
  }
  // A null parent asks for the top-level members. Each call asks the source afresh, so after a
  // data change it can return different objects for the same members.
  host::PivotMembers top(uint32_t index) {
    host::PivotMembers out;
    field(index)->getChildMembers(nullptr, out);
    return out;
  }

  com::ComPtr<host::IPivotSource> m_source;
};

TEST_F(PivotFieldValueRegistryTest, KnownMembersKeepIdsAndColoursAcrossAReload) {
  PivotFieldValueRegistry registry;
  registry.init(field(0).get(), 2);
  host::PivotMembers before = top(0);
  // Id 1 belongs to the null member, so real members are numbered from 2.
  EXPECT_EQ(registry.valueIdOf(nullptr), 1u);
  EXPECT_EQ(registry.valueIdOf(before[0].get()), 2u);
  PivotValueRecord north;
  ASSERT_TRUE(registry.getValueInfo(before[0].get(), north));
  EXPECT_EQ(north.level, 1u);
  // The value id 2 enters the palette index as 1 + 2.
  EXPECT_EQ(north.color, chart::ChartServiceTables::paletteColor(1 + 2));
  // Ids are given depth first: North is 2 and its child A is 3, ahead of South. The pointer
  // returned by the lambda is a temporary that lives until the whole expression ends, so passing
  // its raw pointer is sound.
  const uint32_t cityA = registry.valueIdOf([&] {
    host::PivotMembers cities;
    field(0)->getChildMembers(before[0].get(), cities);
    return cities[0];
  }()
                                                .get());
  EXPECT_EQ(cityA, 3u);

  // Unchanged member objects translate to themselves.
  registry.init(field(0).get(), 2);
  EXPECT_EQ(registry.getTranslation().at(before[0]).get(), before[0].get());

  body().fireDataChanged();
  registry.init(field(0).get(), 2);
  host::PivotMembers after = top(0);
  // Guards the premise: if the source returned the same objects again, the checks below would pass
  // without any matching having taken place.
  ASSERT_NE(after[0].get(), before[0].get());
  EXPECT_EQ(registry.getTranslation().at(before[0]).get(), after[0].get());
  PivotValueRecord again;
  ASSERT_TRUE(registry.getValueInfo(after[0].get(), again));
  EXPECT_EQ(registry.valueIdOf(after[0].get()), 2u);
  EXPECT_EQ(again.color, north.color);
  // The old object is forgotten even though its id and colour live on under the new one.
  EXPECT_FALSE(registry.getValueInfo(before[0].get(), again));
}

TEST_F(PivotFieldValueRegistryTest, VanishedMembersLoseTheirIdsAndNewOnesTakeTheNext) {
  PivotFieldValueRegistry registry;
  registry.init(field(1).get(), 3);
  // The null entry counts too: 1 for null, 2 for 2020 and 3 for 2021.
  EXPECT_EQ(registry.valueCount(), 3u);
  body().setMembers(u"Year", {{u"2021", {}, {}, {}}, {u"2022", {}, {}, {}}});
  registry.init(field(1).get(), 3);
  host::PivotMembers years = top(1);
  EXPECT_EQ(registry.valueCount(), 3u);
  EXPECT_EQ(registry.valueIdOf(years[0].get()), 3u);
  // 2021 keeps 3 and 2022 gets 4. Id 2, freed by 2020, is not handed out again, so a colour is not
  // passed on to another member.
  EXPECT_EQ(registry.valueIdOf(years[1].get()), 4u);
  PivotValueRecord record;
  ASSERT_TRUE(registry.getValueInfo(years[1].get(), record));
  EXPECT_EQ(record.color, chart::ChartServiceTables::paletteColor2(1 + 4));
}

TEST_F(PivotFieldValueRegistryTest, NeighbouringFieldIdsShareAPaletteEntry) {
  PivotFieldValueRegistry even, odd;
  even.init(field(1).get(), 2);
  odd.init(field(1).get(), 3);
  host::PivotMembers years = top(1);
  PivotValueRecord a, b;
  ASSERT_TRUE(even.getValueInfo(years[0].get(), a));
  ASSERT_TRUE(odd.getValueInfo(years[0].get(), b));
  // Value ids do not depend on the field id. Both registries give 2020 the id 2 and both use index
  // 3, but field id 2 reads paletteColor and field id 3 reads paletteColor2.
  EXPECT_EQ(even.valueIdOf(years[0].get()), odd.valueIdOf(years[0].get()));
  EXPECT_EQ(a.color, chart::ChartServiceTables::paletteColor(1 + 2));
  EXPECT_EQ(b.color, chart::ChartServiceTables::paletteColor2(1 + 2));
}

TEST_F(PivotFieldValueRegistryTest, ExpansionWithAndWithoutAContext) {
  PivotFieldValueRegistry registry;
  registry.init(field(1).get(), 1);
  host::PivotMembers years = top(1);
  host::PivotMembers regions = top(0);
  // With two arguments the first is the context, here North, and the mark belongs to that pair.
  // With one argument the mark has no context.
  registry.setExpanded(regions[0].get(), years[0].get());
  registry.setExpanded(years[1].get());
  // Asking without a context finds the mark set under North, and a mark set without a context
  // answers under South as well.
  EXPECT_TRUE(registry.isExpanded(years[0].get()));
  EXPECT_TRUE(registry.isExpanded(regions[0].get(), years[0].get()));
  EXPECT_FALSE(registry.isExpanded(regions[1].get(), years[0].get()));
  EXPECT_TRUE(registry.isExpanded(regions[1].get(), years[1].get()));
  registry.clearExpansionStates();
  EXPECT_FALSE(registry.isExpanded(years[1].get()));
}

TEST_F(PivotFieldValueRegistryTest, MarksUnderAnotherFieldFollowItsMembersAndDropWhenTheyGo) {
  PivotFieldValueRegistry regions, years, kinds;
  regions.init(field(0).get(), 1);
  years.init(field(1).get(), 2);
  kinds.init(field(2).get(), 3);
  const host::PivotMembers oldRegions = top(0);
  const host::PivotMembers oldKinds = top(2);
  // Three marks: 2020 under North, 2021 under South and 2021 under K1. The same year under two
  // contexts shows that dropping one mark leaves the other.
  years.setExpanded(oldRegions[0].get(), top(1)[0].get());
  years.setExpanded(oldRegions[1].get(), top(1)[1].get());
  years.setExpanded(oldKinds[0].get(), top(1)[1].get());

  body().setMembers(u"Region", {{u"North", {}, {}, {}}});
  // Every registry is initialised again before applyTranslation, because the marks in years have
  // contexts from the other two fields and need their finished old-to-new maps.
  regions.init(field(0).get(), 1);
  years.init(field(1).get(), 2);
  kinds.init(field(2).get(), 3);
  years.applyTranslation({&regions.getTranslation(), &kinds.getTranslation()});

  const host::PivotMembers newYears = top(1);
  EXPECT_TRUE(years.isExpanded(top(0)[0].get(), newYears[0].get()));
  EXPECT_TRUE(years.isExpanded(top(2)[0].get(), newYears[1].get()));
  // South has gone and its mark with it; the mark of 2021 under Kind does not answer for North.
  EXPECT_FALSE(years.isExpanded(top(0)[0].get(), newYears[1].get()));
}

TEST_F(PivotFieldValueRegistryTest, ASourceFailingDuringInitLeavesTheRegistryAsItWas) {
  PivotFieldValueRegistry registry;
  registry.init(field(1).get(), 1);
  // Fetched before the failure is armed, since top() itself calls getChildMembers.
  host::PivotMembers years = top(1);
  registry.setExpanded(years[0].get());
  body().setMembers(u"Year", {{u"2021", {}, {}, {}}, {u"2023", {}, {}, {}}});
  body().failOn("getChildMembers");
  EXPECT_THROW(registry.init(field(1).get(), 1), core::PivotSourceException);
  // The member list had already changed when init threw, yet the count, the id of 2020 and its
  // mark are the old ones: a failed init changes nothing.
  EXPECT_EQ(registry.valueCount(), 3u);
  EXPECT_EQ(registry.valueIdOf(years[0].get()), 2u);
  EXPECT_TRUE(registry.isExpanded(years[0].get()));
  EXPECT_THROW(registry.init(nullptr, 1), core::Exception);
}

}  // namespace
