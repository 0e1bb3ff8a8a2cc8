// The fast walks of the marker coverage against the general loops they stand in for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "paint/MarkerCoverage.h"

namespace chart {
namespace {

TEST(MarkerCoverageWalks, StepsOfMarkersInsideTheMapMatchTheStepsCutToIt) {
  // The seed is fixed, so a failing trial comes back on every run.
  std::mt19937 random(45);
  for (int trial = 0; trial < 200; ++trial) {
    SCOPED_TRACE(trial);
    const int32_t r = std::uniform_int_distribution<int32_t>(1, 6)(random);
    // Random runs within the marker's square, inside or not.
    std::vector<MarkerCoverage::Run> runs;
    for (int32_t dy = -r; dy <= r; ++dy) {
      const int32_t from = std::uniform_int_distribution<int32_t>(-r, r)(random);
      const int32_t to = std::uniform_int_distribution<int32_t>(from, r)(random);
      runs.push_back({dy, from, to, std::uniform_int_distribution<int32_t>(0, 3)(random) != 0});
    }
    // The map is at least 2r + 1 pixels each way, just enough for one centre position, and starts
    // at (-7,3) so that a walk that forgot to subtract the box's corner would miss.
    const core::Rect box(-7, 3, -7 + 2 * r + std::uniform_int_distribution<int32_t>(1, 40)(random),
                         3 + 2 * r + std::uniform_int_distribution<int32_t>(1, 30)(random));
    const int64_t width = int64_t{box.right} - box.left;
    const std::size_t size = static_cast<std::size_t>(width * (int64_t{box.bottom} - box.top)) + 1;
    std::vector<uint32_t> general(size, 0);
    std::vector<uint32_t> fast(size, 0);
    // The offsets depend only on the runs and the row width, so one list serves all the markers of
    // a trial.
    const std::vector<std::pair<int64_t, int64_t>> offsets =
        MarkerCoverage::stepOffsets(runs, width);
    for (int marker = 0; marker < 30; ++marker) {
      // Centres keep r pixels from each edge. addStepsInside gets no box and cannot cut anything
      // off, so this is what keeps its writes within the map.
      const core::Point p(
          std::uniform_int_distribution<int32_t>(box.left + r, box.right - 1 - r)(random),
          std::uniform_int_distribution<int32_t>(box.top + r, box.bottom - 1 - r)(random));
      MarkerCoverage::addSteps(general.data(), box, p, runs);
      uint32_t* centre = fast.data() + (int64_t{p.y} - box.top) * width + (int64_t{p.x} - box.left);
      MarkerCoverage::addStepsInside(centre, offsets);
    }
    ASSERT_EQ(fast, general);
  }
}

TEST(MarkerCoverageWalks, CoveredRunsCountAndAnswerAsThePixelsDo) {
  std::mt19937 random(45);
  for (int trial = 0; trial < 100; ++trial) {
    SCOPED_TRACE(trial);
    // Covered stretches long and short, some beyond 255 pixels.
    const int64_t width = std::uniform_int_distribution<int64_t>(1, 900)(random);
    std::vector<uint8_t> row(static_cast<std::size_t>(width));
    for (int64_t x = 0; x < width;) {
      const int64_t length =
          std::uniform_int_distribution<int64_t>(1, trial % 2 ? 400 : 12)(random);
      const uint8_t covered = std::uniform_int_distribution<int32_t>(0, 2)(random) != 0;
      for (int64_t i = 0; i < length && x < width; ++i, ++x)
        row[static_cast<std::size_t>(x)] = covered;
    }
    // The run lengths pixel by pixel, against which the walk that skips eight uncovered pixels
    // at a time is checked.
    std::vector<uint8_t> expected(row.size());
    // Walking from the right, each covered pixel gets the count of covered pixels from itself
    // onwards, stopped at 255: 1 1 0 1 becomes 2 1 0 1.
    for (std::size_t x = row.size(), after = 0; x-- > 0;) {
      after = row[x] ? std::min<std::size_t>(after + 1, 255) : 0;
      expected[x] = static_cast<uint8_t>(after);
    }
    // This overwrites the flags with the counts, so expected has to be worked out first.
    MarkerCoverage::countCoveredRuns(row.data(), width);
    ASSERT_EQ(row, expected);
    for (int span = 0; span < 200; ++span) {
      const int64_t left = std::uniform_int_distribution<int64_t>(0, width - 1)(random);
      const int64_t right = std::uniform_int_distribution<int64_t>(left, width - 1)(random);
      // Both ends belong to the span. A count of 255 only says at least 255, so a longer span
      // cannot be settled by its first count alone.
      ASSERT_EQ(MarkerCoverage::runsCover(row.data(), left, right),
                MarkerCoverage::pixelsCover(row.data(), left, right))
          << left << ".." << right;
    }
  }
}

}  // namespace
}  // namespace chart
