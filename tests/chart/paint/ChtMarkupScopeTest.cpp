// The "cht_" markup group closes with the numbers it was opened with, also when an exception
// leaves the painter, and a chart without a tagger gets no group.
#include <gtest/gtest.h>

#include <stdexcept>

#include "chart/paint/PainterSpies.h"
#include "paint/MarkupScopes.h"

namespace chart {
namespace {

TEST(ChtMarkupScopeTest, ClosesWithItsNumbersWhenAnExceptionPasses) {
  test::RecordingTagger tagger;
  const auto paint = [&] {
    ChtMarkupScope scope(&tagger, 3, 7);
    tagger.beginLabel();
    throw std::runtime_error("painter failed");
  };
  EXPECT_THROW(paint(), std::runtime_error);
  EXPECT_EQ(tagger.calls,
            (std::vector<std::string>{"beginChtGroup 3 7", "beginLabel", "endChtGroup 3 7"}));
  { ChtMarkupScope withoutTagger(nullptr, 1, 2); }
}

}  // namespace
}  // namespace chart
