#include "render_model/NameIndex.h"

#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using chart::NameIndex;

/// Every name of one hash: each lookup walks the chain of all names held.
struct OneHash {
  std::size_t operator()(std::u16string_view) const { return 42; }
};

/// A hash of zero, the key the flat table keeps beside its slots.
struct ZeroHash {
  std::size_t operator()(std::u16string_view) const { return 0; }
};

/// The index must answer as an ordinary map of names would: the first index given to a name
/// stays, later inserts of it tell it is held.
template <class Hash>
void expectAnswersAsAMap() {
  std::vector<std::u16string> names;
  for (int i = 0; i < 300; ++i) {
    const std::string text = "S" + std::to_string(i);
    names.emplace_back(text.begin(), text.end());
  }
  names.emplace_back();  // the empty name is a name too
  NameIndex<Hash> index;
  std::map<std::u16string_view, std::size_t> reference;
  std::mt19937 random(11);
  for (std::size_t step = 0; step < 2000; ++step) {
    const std::u16string_view name = names[random() % names.size()];
    const std::size_t value = step;
    const auto [held, isNew] = index.insert(name, value);
    const auto [expected, wasNew] = reference.emplace(name, value);
    EXPECT_EQ(isNew, wasNew);
    EXPECT_EQ(held, expected->second);
  }
  EXPECT_EQ(index.size(), reference.size());
}

TEST(NameIndexTest, AnswersAsAMapWhetherNamesCollideOrNot) {
  {
    SCOPED_TRACE("the standard hash");
    expectAnswersAsAMap<std::hash<std::u16string_view>>();
  }
  {
    SCOPED_TRACE("every name colliding");
    expectAnswersAsAMap<OneHash>();
  }
  {
    SCOPED_TRACE("every name hashing to zero");
    expectAnswersAsAMap<ZeroHash>();
  }
}

TEST(NameIndexTest, NamesAreComparedByTextNotByAddress) {
  const std::u16string first = u"Stack";
  const std::u16string second = u"Stack";
  NameIndex<OneHash> index;
  index.reserve(2);
  EXPECT_EQ(index.insert(first, 7), std::make_pair(std::size_t{7}, true));
  EXPECT_EQ(index.insert(second, 8), std::make_pair(std::size_t{7}, false));
  EXPECT_EQ(index.insert(u"Stacks", 9), std::make_pair(std::size_t{9}, true));
}

}  // namespace
