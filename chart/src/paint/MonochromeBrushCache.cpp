/*
 * Turns a colour into a black-and-white brush: pure black and pure white stay solid, the rest
 * become hatches of white and black picked by darkness. The first request for a colour settles its
 * pattern in a map that later requests read, so results depend on the order in which colours
 * arrive until reset clears the state. The caller's alpha reaches the brush but plays no part in
 * the choice.
 */
#include "paint/MonochromeBrushCache.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "platform/grphcs/Brush.h"

namespace chart {

namespace {

struct Threshold {
  float darkness;
  int32_t pattern;
};

// Descending darkness; the row 7.5 stands twice, as the pattern choice has always had it.
constexpr std::array<Threshold, 13> kThresholds = {{{85.0f, 14},
                                                    {77.5f, 13},
                                                    {72.5f, 12},
                                                    {65.0f, 11},
                                                    {55.0f, 10},
                                                    {45.0f, 9},
                                                    {35.0f, 8},
                                                    {27.5f, 7},
                                                    {22.5f, 6},
                                                    {15.0f, 5},
                                                    {7.5f, 4},
                                                    {7.5f, 4},
                                                    {0.0f, 3}}};

// None of these values occurs in kThresholds, so a pattern from the cycle cannot clash with one
// picked by darkness.
constexpr std::array<int32_t, 15> kPatternCycle = {15, 16, 17, 18, 19, 22, 23, 24,
                                                   25, 26, 27, 28, 29, 30, 31};

/// The first row whose threshold is at most the darkness, by halving the sorted table.
int32_t patternForDarkness(float darkness) {
  // For example, 0x808080 sums to 384, a darkness of about 49.8: the row 55 is too high, so the
  // search ends on 45, pattern 9.
  std::size_t low = 0;
  std::size_t high = kThresholds.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (kThresholds[middle].darkness <= darkness)
      high = middle;
    else
      low = middle + 1;
  }
  return kThresholds[low < kThresholds.size() ? low : kThresholds.size() - 1].pattern;
}

}  // namespace

void MonochromeBrushCache::brushFor(uint32_t argb, std::unique_ptr<grphcs::BrushBase>& brush) {
  const uint32_t alpha = argb & 0xFF000000u;
  const uint32_t key = argb & 0x00FFFFFFu;
  const int32_t sum =
      static_cast<int32_t>((argb & 0xFFu) + ((argb >> 8) & 0xFFu) + ((argb >> 16) & 0xFFu));
  if (sum == 0) {
    brush = std::make_unique<grphcs::BrushSpec>(alpha);
    return;
  }
  if (sum == 765) {
    brush = std::make_unique<grphcs::BrushSpec>(alpha | 0x00FFFFFFu);
    return;
  }
  int32_t pattern = 0;
  if (auto found = m_colorPatterns.find(key); found != m_colorPatterns.end()) {
    pattern = found->second;
  } else {
    const float darkness = 100.0f - static_cast<float>(sum) / 765.0f * 100.0f;
    pattern = patternForDarkness(darkness);
    if (compatibilityVersion() >= kVersion8_3_12) {
      // A failed insert means another colour took this pattern. Red, green and blue all have
      // darkness 66.7, pattern 11; asked for in that order after a reset they get 11, 15 and 16.
      if (!m_usedPatterns.insert(pattern).second) {
        if (static_cast<std::size_t>(m_cycleCursor) >= kPatternCycle.size()) {
          pattern = kPatternCycle[0];
          m_cycleCursor = 1;
        } else {
          pattern = kPatternCycle[static_cast<std::size_t>(m_cycleCursor++)];
        }
      }
    }
    m_colorPatterns.emplace(key, pattern);
  }
  brush = std::make_unique<grphcs::HatchBrushSpec>(pattern, alpha | 0x00FFFFFFu, alpha);
}

void MonochromeBrushCache::reset() {
  // Patterns left marked as used would push the next pass's first colours into the cycle.
  m_cycleCursor = 0;
  m_colorPatterns.clear();
  m_usedPatterns.clear();
}

}  // namespace chart
