/*
 * Checks that a category list gives back exactly the labels and items appended to it, whether read
 * one at a time or as a whole. The cases mix sequences that go up evenly with others that break
 * off, since both must read the same from outside. Labels and items are counted separately, and a
 * list may hold fewer items than labels.
 */
#include "render_model/CategoryList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/PointTitle.h"

namespace chart {
namespace {

/// A category as appended: a plain label, or the parts of a numbered one.
struct Label {
  bool numbered;
  const char16_t* text;  // the plain label, or the word
  int32_t number;
  bool bracketed;
};

// Builds the expected text independently of the list, with the function that formats numbered
// point titles; a plain label is taken as it is.
tql::WString textOf(const Label& label) {
  const tql::WString text(label.text);
  return label.numbered ? PointTitle::numberedText(text, label.number, label.bracketed) : text;
}

// The numbers next to these limits test the step from the largest int32 to the smallest. It is not
// an increase by one, and adding 1 to the largest in signed arithmetic would overflow.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

TEST(CategoryListTest, ReadsEveryLabelAsAppended) {
  // Runs that go on, and every way one ends: another word, brackets, a gap, a plain label, the
  // ends of int32.
  const std::vector<std::vector<Label>> cases = {
      {},
      {{true, u"Point", 1, false}, {true, u"Point", 2, false}, {true, u"Point", 3, false}},
      {{true, u"Point", 1, false}, {true, u"Punkt", 2, false}, {true, u"Punkt", 3, false}},
      {{true, u"Point", 1, true}, {true, u"Point", 2, false}, {true, u"Point", 3, true}},
      {{true, u"Point", 1, false}, {true, u"Point", 3, false}, {true, u"Point", 2, false}},
      {{false, u"A", 0, false},
       {false, u"", 0, false},
       {true, u"Point", 3, false},
       {false, u"Point 4", 0, false},
       {true, u"Point", 5, false},
       {false, u"B", 0, false}},
      {{true, u"P", kMost - 1, false},
       {true, u"P", kMost, false},
       {true, u"P", kLeast, false},
       {true, u"P", kLeast + 1, false}},
      {{true, u"P", -2, false}, {true, u"P", -1, false}, {true, u"P", 0, false}},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(c);
    CategoryList list;
    for (const Label& label : cases[c]) {
      if (label.numbered)
        list.appendNumbered(tql::WString(label.text), label.number, label.bracketed);
      else
        list.appendLabel(tql::WString(label.text));
    }
    ASSERT_EQ(list.size(), cases[c].size());
    EXPECT_EQ(list.empty(), cases[c].empty());
    std::vector<tql::WString> expected;
    for (const Label& label : cases[c]) expected.push_back(textOf(label));
    // Reads by index first, then the whole list below, so that both ways of reading are held to
    // the same expected texts.
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(list.label(k), expected[k]) << k;
    EXPECT_EQ(list.labels(), expected);
  }
}

TEST(CategoryListTest, ReadsEveryItemAsAppended) {
  constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
  constexpr int64_t kBottom = std::numeric_limits<int64_t>::min();
  using Ref = ChartItemRef;
  // Steps of 0, 1 and -1 (the records of default and of sample points), uneven steps, other
  // kinds and seconds, and ids that wrap.
  const std::vector<std::vector<Ref>> cases = {
      {},
      {{Ref::Point, 0, 0}, {Ref::Point, 0, 0}, {Ref::Point, 0, 0}},
      {{Ref::Point, 5, 0}, {Ref::Point, 6, 0}, {Ref::Point, 7, 0}, {Ref::Point, 9, 0}},
      {{Ref::Point, 0, 0}, {Ref::Point, -1, 0}, {Ref::Point, -2, 0}, {Ref::Point, -3, 0}},
      {{Ref::Point, 1, 0}, {Ref::Value, 2, 0}, {Ref::Value, 3, 0}, {Ref::Value, 4, 7}},
      {{Ref::Point, 3, 0}, {Ref::Point, 1, 0}, {Ref::Point, 4, 0}, {Ref::Point, 1, 0}},
      {{Ref::Point, kTop - 1, 0}, {Ref::Point, kTop, 0}, {Ref::Point, kBottom, 0}},
      {{Ref::Point, kBottom, 0}, {Ref::Point, kTop, 0}, {Ref::Point, kBottom, 0}},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(c);
    CategoryList list;
    for (const Ref& item : cases[c]) list.appendItem(item);
    ASSERT_EQ(list.itemCount(), cases[c].size());
    // Compares whole items, so the kind and the second value must survive along with the id.
    for (std::size_t k = 0; k < cases[c].size(); ++k) EXPECT_EQ(list.item(k), cases[c][k]) << k;
    EXPECT_EQ(list.items(), cases[c]);
  }
}

// Three labels with a single item: neither count is stretched or cut to match the other, so an
// index valid for a label need not be valid for an item.
TEST(CategoryListTest, TakesListsOfLabelsAndFewerItems) {
  const std::vector<tql::WString> labels = {tql::WString(u"Q1"), tql::WString(u"Q2"),
                                            tql::WString(u"Q3")};
  const std::vector<ChartItemRef> items = {ChartItemRef{ChartItemRef::Point, 4, 0}};
  const CategoryList list(labels, items);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.itemCount(), 1u);
  EXPECT_EQ(list.labels(), labels);
  EXPECT_EQ(list.items(), items);
}

}  // namespace
}  // namespace chart
