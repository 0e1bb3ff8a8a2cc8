// The test host's pivot source: member trees, slices and values, reloads and events, layout
// calls and the failures it raises.
#include <gtest/gtest.h>

#include <functional>

#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/core/PivotSourceException.h"
#include "platform/host/FakePivotSource.h"
#include "platform/tql/Utf.h"

namespace {

using host::FakePivotSource;
using host::IPivotField;
using host::IPivotSlice;
using host::kPivotNoHandle;
using host::PivotMembers;
using IPivotSource = host::IPivotSource;

// Builds the source that the tests here share: Region with North (children A and B) and South, a
// flat Year with 2020 and 2021, and the resource Sales. Sales is 16 at North with 2020 and 3 at
// South alone. The pointer put in *body is borrowed: it gives access to the fake's own methods and
// is valid while the returned reference, or another one, keeps the object alive.
com::ComPtr<IPivotSource> makeSource(FakePivotSource** body) {
  auto source = com::makeObject<FakePivotSource, host::IPivotSource>();
  *body = static_cast<FakePivotSource*>(source.get());
  (*body)->addField(
      {u"Region",
       u"Region",
       u"Region",
       {{u"North", {}, {}, {{u"A", {}, {}, {}}, {u"B", {}, {}, {}}}}, {u"South", {}, {}, {}}},
       {},
       2,
       {}});
  (*body)->addField(
      {u"Year", u"Year", u"Year", {{u"2020", {}, {}, {}}, {u"2021", {}, {}, {}}}, {}, 1, {}});
  (*body)->addResource({u"Sales", u"Sales", u"Sales"});
  (*body)->setValue(u"Sales", {{u"Region", u"North"}, {u"Year", u"2020"}}, core::Value(16));
  (*body)->setValue(u"Sales", {{u"Region", u"South"}}, core::Value(3));
  return source;
}

// A listener that counts the events it gets. Tests hold it through the interface and cast back to
// the class to read the counters.
class EventCounter : public com::ObjectRoot<EventCounter>, public host::IPivotSourceEvents {
 public:
  static constexpr com::InterfaceEntry<EventCounter> kInterfaceMap[] = {
      com::entry<EventCounter, host::IPivotSourceEvents>()};
  void dataChanged() override { ++changes; }
  void stateChanged(int32_t) override { ++states; }
  int changes = 0;
  int states = 0;
};

TEST(FakePivotSourceTest, SlicesDeliverMembersAndTheValuesAtThem) {
  FakePivotSource* body = nullptr;
  auto source = makeSource(&body);
  const uint32_t region = source->getFieldHandle(0);
  const uint32_t year = source->getFieldHandle(1);
  const uint32_t sales = source->getResourceHandle(0);

  com::ComPtr<IPivotSlice> top;
  // A slice at the top has no parent slice, no parent member and no parent field, hence the two
  // nulls and kPivotNoHandle.
  source->openSlice(top, nullptr, nullptr, region, kPivotNoHandle);
  PivotMembers regions;
  top->getMembers(nullptr, regions);
  ASSERT_EQ(regions.size(), 2u);
  PivotMembers cities;
  // The same slice delivers the nested members when it is given their parent: A and B below North.
  top->getMembers(regions[0].get(), cities);
  EXPECT_EQ(cities.size(), 2u);

  core::Value value;
  top->getValue(regions[1].get(), sales, value);
  EXPECT_EQ(value, core::Value(3));
  top->getValue(regions[0].get(), sales, value);
  // North has a value only together with the year 2020, and the source does not add such values up
  // for North alone. The variable still holds the 3 of South here, so getValue must overwrite it
  // even when it finds nothing.
  EXPECT_TRUE(value.isUndefined());

  com::ComPtr<IPivotSlice> years;
  // The new slice takes over the place of its parent: opened below North, its member 2020 stands
  // for North and 2020 together, which is where 16 was set.
  source->openSlice(years, top.get(), regions[0].get(), year, region);
  PivotMembers yearMembers;
  years->getMembers(nullptr, yearMembers);
  ASSERT_EQ(yearMembers.size(), 2u);
  years->getValue(yearMembers[0].get(), sales, value);
  EXPECT_EQ(value, core::Value(16));

  com::ComPtr<IPivotField> field;
  source->findField(field, u"Year", 0);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->getHandle(), year);
  field->getMemberValue(yearMembers[1].get(), value, nullptr);
  EXPECT_EQ(value, core::Value(u"2021"));
  // The pointer still holds the Year field, so this also checks that a failed search clears it and
  // raises no error.
  source->findField(field, u"Nothing", 0);
  EXPECT_FALSE(field);
}

// Members are objects that a reload replaces, while a key taken from a member lets a caller find
// its successor. The test takes both before the reload and uses both after it.
TEST(FakePivotSourceTest, AReloadMakesNewMembersThatKeysFindAndTellsListeners) {
  FakePivotSource* body = nullptr;
  auto source = makeSource(&body);
  body->setShiftHandlesOnReload(true);
  com::ComPtr<IPivotField> field;
  source->getField(field, source->getFieldHandle(0));
  PivotMembers before;
  field->getChildMembers(nullptr, before);
  com::ComPtr<IUnknown> key;
  // The key belongs to South, the second member. It has to be taken before the reload, while the
  // old member is still accepted.
  field->getMemberKey(key, before[1].get());

  auto counter = com::makeObject<EventCounter, host::IPivotSourceEvents>();
  uint32_t cookie = 0;
  ASSERT_EQ(com::advise(source.get(), host::IPivotSourceEvents::iid, counter.get(), &cookie), S_OK);
  // Read before the event, as the reload that fireDataChanged causes also moves the handles once
  // setShiftHandlesOnReload is on.
  const uint32_t oldHandle = source->getFieldHandle(0);
  body->fireDataChanged();
  body->fireStateChanged(7);
  const auto* events = static_cast<EventCounter*>(counter.get());
  EXPECT_EQ(events->changes, 1);
  EXPECT_EQ(events->states, 1);
  EXPECT_NE(source->getFieldHandle(0), oldHandle);

  PivotMembers after;
  // The field object from before the reload stays usable, but it refuses an old member as a
  // parent.
  EXPECT_THROW(field->getChildMembers(before[0].get(), after), core::PivotSourceException);
  com::ComPtr<IUnknown> found;
  field->findMember(found, key.get());
  field->getChildMembers(nullptr, after);
  ASSERT_TRUE(found);
  // The key leads to a new object in the old place: not the South held from before, but the one
  // that the field now lists second.
  EXPECT_NE(found.get(), before[1].get());
  EXPECT_EQ(found.get(), after[1].get());

  // South is gone from the new tree, so its key finds nothing, and the pointer that held the
  // earlier result must be cleared.
  body->setMembers(u"Region", {{u"North", {}, {}, {}}});
  field->findMember(found, key.get());
  EXPECT_FALSE(found);

  ASSERT_EQ(com::unadvise(source.get(), host::IPivotSourceEvents::iid, cookie), S_OK);
  body->fireDataChanged();
  // The second fireDataChanged comes after unadvise, so the counter stays at 1.
  EXPECT_EQ(events->changes, 1);
  EXPECT_EQ(body->listenerCount(), 0u);
}

// Each row wraps one bad call so that the loop can run it under EXPECT_THROW. The lambdas capture
// by reference and run while the source and the members still exist.
TEST(FakePivotSourceTest, BadCallsAndNamedFailuresRaiseTheSourceError) {
  FakePivotSource* body = nullptr;
  auto source = makeSource(&body);
  com::ComPtr<IPivotField> region, year;
  source->getField(region, source->getFieldHandle(0));
  source->getField(year, source->getFieldHandle(1));
  PivotMembers years;
  year->getChildMembers(nullptr, years);
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"unknown field handle",
       [&] {
         com::ComPtr<IPivotField> f;
         source->getField(f, 999);
       }},
      {"unknown resource handle",
       [&] {
         host::PivotItemInfo info;
         source->getResourceInfo(999, info);
       }},
      {"member of another field",
       [&] {
         PivotMembers m;
         region->getChildMembers(years[0].get(), m);
       }},
      {"object that is no member",
       [&] {
         PivotMembers m;
         region->getChildMembers(source.get(), m);
       }},
      {"parent member without parent slice",
       [&] {
         com::ComPtr<IPivotSlice> s;
         source->openSlice(s, nullptr, years[0].get(), 1, kPivotNoHandle);
       }},
      {"named failure",
       [&] {
         // The failure is switched on inside the last row, so the openSlice call in the row above
         // raises an error for its own bad arguments and not for this setting.
         body->failOn("openSlice");
         com::ComPtr<IPivotSlice> s;
         source->openSlice(s, nullptr, nullptr, source->getFieldHandle(0), kPivotNoHandle);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(c.call(), core::PivotSourceException);
  }
}

// Compares two ways to the same value: getValue of a slice against valueAt, which is given the
// full list of coordinates. The coordinates come from a fixed number sequence, and walk opens the
// chains of slices on which compare checks the values.
TEST(FakePivotSourceTest, SlicesReadTheValuesThatTheirCoordinatesNameInAnyOrder) {
  // Slices find a value through an index of the values; it must answer what the search by the
  // names of all coordinates answers, for every chain of slices, member and resource.
  FakePivotSource* body = nullptr;
  auto source = makeSource(&body);
  body->addField({u"Kind",
                  u"Kind",
                  u"Kind",
                  {{u"x", {}, {}, {}}, {u"y", {}, {}, {}}, {u"z", {}, {}, {}}},
                  {},
                  1,
                  {}});
  body->addResource({u"Cost", u"Cost", u"Cost"});
  // Nowhere, 1999, Colour and Margin name nothing that the source has, so values at unknown places
  // are stored as well. Kind lists x and y but not z, and the last part of the test needs that: it
  // expects no value at z.
  const std::vector<std::pair<std::u16string, std::vector<std::u16string>>> keys = {
      {u"Region", {u"North", u"A", u"B", u"South", u"Nowhere"}},
      {u"Year", {u"2020", u"2021", u"1999"}},
      {u"Kind", {u"x", u"y"}},
      {u"Colour", {u"red"}}};
  const std::u16string resources[] = {u"Sales", u"Cost", u"Margin"};
  uint32_t state = 12345;
  // A linear congruential generator with a fixed seed, so each run draws the same numbers.
  // Unsigned overflow wraps and is intended. The shift keeps the upper 16 bits, so a bound must be
  // above zero and should stay well below 65536; the largest one here is 1000.
  auto next = [&state](uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % bound;
  };
  // Coordinates of one to three pairs in any order, a pair twice now and then, unknown fields,
  // keys and resources among them, values set again.
  auto setRandomValues = [&](int count) {
    for (int n = 0; n < count; ++n) {
      host::FakePivotCoordinates at;
      const uint32_t size = 1 + next(3);
      for (uint32_t k = 0; k < size; ++k) {
        const auto& [field, fieldKeys] = keys[next(static_cast<uint32_t>(keys.size()))];
        at.emplace_back(tql::WString(field), tql::WString(fieldKeys[next(fieldKeys.size())]));
      }
      body->setValue(tql::WString(resources[next(3)]), at,
                     core::Value(static_cast<int32_t>(next(1000))));
    }
  };
  setRandomValues(400);

  // Checks one slice for each resource: first the slice's own place, with a null member, then each
  // member, and then the children by recursion. The lambda gets itself as an argument because it
  // cannot name itself. Children are checked with the unchanged context, as a member is named by
  // its own key alone: A below North is looked up as Region A, without North.
  auto compare = [&](IPivotSlice& slice, uint32_t field, const host::FakePivotCoordinates& context,
                     const PivotMembers& members, auto& self) -> void {
    com::ComPtr<IPivotField> fieldObject;
    source->getField(fieldObject, field);
    for (uint32_t r = 0; r < source->getResourceCount(); ++r) {
      core::Value got, expected;
      slice.getValue(nullptr, source->getResourceHandle(r), got);
      EXPECT_EQ(got, body->valueAt(r, context));
      for (const com::ComPtr<IUnknown>& member : members) {
        core::Value key;
        fieldObject->getMemberValue(member.get(), key, nullptr);
        host::FakePivotCoordinates at = context;
        // fieldAt takes an index and not a handle, so the base of the handles is subtracted first.
        at.emplace_back(body->fieldAt(field - body->handleBase()).name, key.getString());
        slice.getValue(member.get(), source->getResourceHandle(r), got);
        EXPECT_EQ(got, body->valueAt(r, at)) << tql::toUtf8(key.getString().view());
      }
    }
    for (const com::ComPtr<IUnknown>& member : members) {
      PivotMembers children;
      slice.getMembers(member.get(), children);
      self(slice, field, context, children, self);
    }
  };
  // Opens a slice for each field except the parent's, down to depth 2, so chains have up to three
  // slices. Only the direct parent is left out: a chain such as Region, Year, Region is walked
  // too, and its context then names Region twice.
  auto walk = [&](IPivotSlice* parent, IUnknown* parentMember, uint32_t parentField,
                  const host::FakePivotCoordinates& context, int depth, auto& self) -> void {
    for (uint32_t f = 0; f < source->getFieldCount(); ++f) {
      const uint32_t field = source->getFieldHandle(f);
      if (field == parentField) continue;
      com::ComPtr<IPivotSlice> slice;
      source->openSlice(slice, parent, parentMember, field, parentField);
      PivotMembers members;
      slice->getMembers(nullptr, members);
      compare(*slice, field, context, members, compare);
      // The deepest slices are still compared but not opened further. Using continue and not
      // return lets the other fields at this depth have their turn.
      if (depth == 2) continue;
      // The chain goes on from the members at the top of the field. Nested ones such as A and B
      // are compared above but do not become parents of a slice.
      for (const com::ComPtr<IUnknown>& member : members) {
        com::ComPtr<IPivotField> fieldObject;
        source->getField(fieldObject, field);
        core::Value key;
        fieldObject->getMemberValue(member.get(), key, nullptr);
        host::FakePivotCoordinates inner = context;
        inner.emplace_back(body->fieldAt(f).name, key.getString());
        self(slice.get(), member.get(), field, inner, depth + 1, self);
      }
    }
  };
  walk(nullptr, nullptr, kPivotNoHandle, {}, 0, walk);
  // The second walk comes after a reload and 200 more values, so an index built during the first
  // walk would show here if it had gone stale.
  body->fireDataChanged();
  setRandomValues(200);
  walk(nullptr, nullptr, kPivotNoHandle, {}, 0, walk);

  // A value set while a slice is open reaches it, at a member no value named before as well.
  com::ComPtr<IPivotSlice> kinds;
  // Index 2 is Kind, the third field added, and its member 2 is z.
  source->openSlice(kinds, nullptr, nullptr, source->getFieldHandle(2), kPivotNoHandle);
  PivotMembers kindMembers;
  kinds->getMembers(nullptr, kindMembers);
  ASSERT_EQ(kindMembers.size(), 3u);
  core::Value got;
  // This read comes before the value is set, so a miss that the slice remembered would come to
  // light in the next read. Setting 6 over 5 afterwards checks the same for a value already found.
  kinds->getValue(kindMembers[2].get(), source->getResourceHandle(0), got);
  EXPECT_TRUE(got.isUndefined());
  body->setValue(u"Sales", {{u"Kind", u"z"}}, core::Value(5));
  kinds->getValue(kindMembers[2].get(), source->getResourceHandle(0), got);
  EXPECT_EQ(got, core::Value(5));
  body->setValue(u"Sales", {{u"Kind", u"z"}}, core::Value(6));
  kinds->getValue(kindMembers[2].get(), source->getResourceHandle(0), got);
  EXPECT_EQ(got, core::Value(6));
}

TEST(FakePivotSourceTest, KeepsTheLayoutAndHidesTheLayoutInterfaceOnRequest) {
  FakePivotSource* body = nullptr;
  auto source = makeSource(&body);
  auto layout = source.as<host::IPivotSourceLayout>();
  ASSERT_TRUE(layout);
  // The handles are written out as numbers, so the test relies on how a new source with two fields
  // and one resource numbers them.
  const host::PivotHandles series{2}, points{1}, resources{1};
  // checkLayout answers whether the layout differs from the one kept: true before setLayout, false
  // when the same layout is asked about again.
  EXPECT_TRUE(layout->checkLayout(nullptr, series, points, resources, {}));
  layout->setLayout(nullptr, series, points, resources, {});
  EXPECT_FALSE(layout->checkLayout(nullptr, series, points, resources, {}));
  EXPECT_EQ(body->calls().back(), "checkLayout s=[2] p=[1] r=[1] a=[]");
  // Handle 77 belongs to no field. The refused call must leave the earlier series in place, which
  // the next line checks.
  EXPECT_THROW(layout->setLayout(nullptr, {77}, points, resources, {}), core::PivotSourceException);
  EXPECT_EQ(body->seriesFields(), series);

  // The interface is asked for anew after the setting changes, and the answer is then an empty
  // pointer.
  body->setAnswersLayout(false);
  EXPECT_FALSE(source.as<host::IPivotSourceLayout>());
}

}  // namespace
