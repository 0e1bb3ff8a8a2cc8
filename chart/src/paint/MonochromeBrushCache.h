#pragma once
// The brushes of black-and-white output: solid black and white, hatch patterns for the colours
// between, chosen by darkness and kept per colour for one paint pass.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace grphcs {
class BrushBase;
}

namespace chart {

/// One per chart, emptied at the start of every paint pass so that within a pass one colour
/// keeps its pattern across all painters.
class MonochromeBrushCache {
 public:
  /// Stores the brush for argb into brush, destroying the one it held. From compatibility
  /// version 8.3.12 on, colours that fall on a pattern already handed out take the next pattern
  /// of a fixed cycle instead.
  void brushFor(uint32_t argb, std::unique_ptr<grphcs::BrushBase>& brush);
  /// Back to the state of a new pass.
  void reset();

 private:
  int32_t m_cycleCursor = 0;
  std::unordered_map<uint32_t, int32_t> m_colorPatterns;
  std::unordered_set<int32_t> m_usedPatterns;
};

}  // namespace chart
