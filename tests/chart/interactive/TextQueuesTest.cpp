#include "interactive/TextQueues.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace chart {
namespace {

// Each take answers what a queue of indices per text answers: the text's entries in list
// order, none once they are taken, none for a text the list does not hold.
TEST(TextQueuesTest, TakesEachTextsEntriesInListOrderAsAQueuePerTextDoes) {
  struct Case {
    const char* name;
    std::vector<std::u16string> texts;
    std::vector<std::u16string> takes;
  };
  const Case cases[] = {
      {"empty list", {}, {u"a", u""}},
      {"distinct", {u"a", u"b", u"c"}, {u"c", u"a", u"a", u"d", u"b"}},
      {"repeated",
       {u"x", u"", u"x", u"y", u"", u"x"},
       {u"x", u"", u"x", u"x", u"x", u"", u"", u"y"}},
      {"digits that a weak hash folds",
       {u"Series 12", u"Series 07", u"Series 12"},
       {u"Series 07", u"Series 12", u"Series 12", u"Series 07"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::u16string, std::deque<std::size_t>> reference;
    for (std::size_t i = 0; i < c.texts.size(); ++i) reference[c.texts[i]].push_back(i);
    TextQueues queues(c.texts.size(),
                      [&c](std::size_t i) -> const std::u16string& { return c.texts[i]; });
    for (const std::u16string& text : c.takes) {
      std::deque<std::size_t>& queue = reference[text];
      const std::size_t expected = queue.empty() ? TextQueues::kNone : queue.front();
      EXPECT_EQ(queues.front(text), expected);
      EXPECT_EQ(queues.take(text), expected);
      if (!queue.empty()) {
        queue.pop_front();
      }
    }
  }
}

}  // namespace
}  // namespace chart
