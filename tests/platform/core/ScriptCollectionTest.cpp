/*
 * Drives the enumerator that walks an indexed collection: reading to the end, skipping, cloning,
 * and the platform class that receives its collection later. Numbers serves a fixed vector by
 * index, an enumerator keeps a position over it, and nextNumber turns each step into an integer.
 * The collections are passed from temporary pointers, so the enumerator must hold its own
 * reference for the later reads to work.
 */
#include "platform/core/Collections.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"

namespace {

/// A fixed collection of numbers.
class Numbers : public com::ObjectRoot<Numbers>, public core::IndexedCollectionAccess {
 public:
  static constexpr com::InterfaceEntry<Numbers> kInterfaceMap[] = {
      com::entry<Numbers, core::IndexedCollectionAccess>()};

  explicit Numbers(std::vector<int32_t> items) : m_items(std::move(items)) {}

  int32_t getCount() override { return static_cast<int32_t>(m_items.size()); }
  // The index is unsigned, so one comparison covers the range; past the end the value becomes
  // undefined and no error is raised.
  void getItem(core::GenericValue& value, uint32_t index) override {
    if (index < m_items.size())
      value.assign(m_items[index]);
    else
      value.setUndefined();
  }

 private:
  std::vector<int32_t> m_items;
};

com::ComPtr<core::IndexedCollectionAccess> numbers(std::vector<int32_t> items) {
  return com::makeObject<Numbers, core::IndexedCollectionAccess>(std::move(items));
}

// Returns -1 when next fails, so a test collection should not contain -1 itself.
int32_t nextNumber(core::CollectionEnumerator& walker) {
  core::GenericValue value;
  if (!walker.next(value)) return -1;
  return value.getNumeric().toInt32();
}

}  // namespace

TEST(ScriptCollection, NextSucceedsOncePerItemThenFails) {
  com::ComPtr<core::CollectionEnumerator> walker =
      core::makeCollectionEnumerator(numbers({10, 20}).get());
  EXPECT_EQ(nextNumber(*walker), 10);
  EXPECT_EQ(nextNumber(*walker), 20);
  // A failed next must leave the caller's value as it was.
  core::GenericValue untouched(u"kept");
  EXPECT_FALSE(walker->next(untouched));
  EXPECT_EQ(untouched.getString(), u"kept");
  EXPECT_TRUE(walker->reset());
  EXPECT_EQ(nextNumber(*walker), 10);
}

TEST(ScriptCollection, SkipStaysInsideTheCollection) {
  struct Case {
    const char* name;
    int32_t before;  // items read before the skip
    int32_t count;
    bool succeeds;
    int32_t nextAfter;
  };
  // A skip succeeds when it lands on an item; otherwise it fails and keeps the position. In {10,
  // 20}, skip(2) from 0 would land on 2, the end, so 10 is still next. The huge case starts at 1
  // because 1 + INT32_MAX does not fit a signed 32-bit sum.
  const Case cases[] = {
      {"one from the start", 0, 1, true, 20}, {"zero", 1, 0, true, 20},
      {"to the end", 0, 2, false, 10},        {"past the end", 1, 5, false, 20},
      {"back to the start", 1, -1, true, 10}, {"before the start", 0, -1, false, 10},
      {"huge", 1, INT32_MAX, false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<core::CollectionEnumerator> walker =
        core::makeCollectionEnumerator(numbers({10, 20}).get());
    for (int32_t i = 0; i < c.before; ++i) nextNumber(*walker);
    EXPECT_EQ(walker->skip(c.count), c.succeeds);
    EXPECT_EQ(nextNumber(*walker), c.nextAfter);
  }
}

TEST(ScriptCollection, CloneContinuesFromTheSamePlace) {
  com::ComPtr<core::CollectionEnumerator> walker =
      core::makeCollectionEnumerator(numbers({10, 20}).get());
  EXPECT_EQ(nextNumber(*walker), 10);
  // Starts without a collection, so the 20 read from the copy can come only from clone.
  com::ComPtr<core::CollectionEnumerator> copy = core::makeCollectionEnumerator(nullptr);
  ASSERT_TRUE(walker->clone(copy));
  ASSERT_NE(copy.get(), walker.get());
  EXPECT_EQ(nextNumber(*copy), 20);
  EXPECT_EQ(nextNumber(*copy), -1);
  // The two walk on their own.
  EXPECT_EQ(nextNumber(*walker), 20);
}

TEST(ScriptCollection, PlatformEnumeratorClassWalksTheCollectionItIsGiven) {
  void* raw = nullptr;
  ASSERT_EQ(core::createPlatformEnumerator(nullptr, core::PlatformEnumerator::iid, &raw), S_OK);
  // adopt takes over the reference returned by the creator without adding another.
  com::ComPtr<core::PlatformEnumerator> setup =
      com::ComPtr<core::PlatformEnumerator>::adopt(static_cast<core::PlatformEnumerator*>(raw));
  com::ComPtr<core::CollectionEnumerator> walker = setup.as<core::CollectionEnumerator>();
  ASSERT_TRUE(walker);
  EXPECT_EQ(nextNumber(*walker), -1);  // no collection yet: no items
  // setup and walker are two interfaces of one object, so walker sees the collection set here.
  setup->setCollection(numbers({7}).get());
  EXPECT_EQ(nextNumber(*walker), 7);
  EXPECT_EQ(nextNumber(*walker), -1);

  IUnknown* outer = setup.get();
  raw = reinterpret_cast<void*>(1);
  EXPECT_EQ(core::createPlatformEnumerator(outer, IUnknown::iid, &raw), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(raw, nullptr);
}
