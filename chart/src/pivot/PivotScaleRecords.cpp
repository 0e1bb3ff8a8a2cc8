/*
 * Works out how high the label band of the horizontal scale must be, as an all-horizontal, a
 * compact and a full candidate, and keeps the row heights behind the last two for drawing.
 */
#include "pivot/PivotScaleRecords.h"

#include <algorithm>

namespace chart {

void PivotScaleMeasure::measure(int32_t levelCount, int32_t lineHeight,
                                const PivotLabelWidths& labelWidths, int32_t orientation,
                                int32_t topLevelCount, double columnWidth, int32_t fieldRow,
                                int32_t& allHorizontal, int32_t& compact, int32_t& full) {
  const int32_t rowH = lineHeight + 2;
  allHorizontal = levelCount * rowH + fieldRow;
  horizontalBandHeight = levelCount * rowH;
  effectiveLabelsOrientation = orientation;
  // Columns narrower than 1.2 line heights leave no room for turned labels.
  const uint32_t unsignedLineHeight = static_cast<uint32_t>(lineHeight);
  // The zero test comes first to avoid a division by zero. At line height 10, a column of 11 gives
  // 1.1 and forces horizontal labels.
  if (unsignedLineHeight == 0 || columnWidth / static_cast<double>(unsignedLineHeight) < 1.2)
    effectiveLabelsOrientation = static_cast<int32_t>(PivotLabelsOrientation::AllLevelsHorizontal);

  // Rows from last down to first: a label of span s stands over the s - 1 rows below it, so only
  // what they leave of its width counts against its own row.
  auto measureRows = [&](int32_t last, int32_t first) {
    // The order matters, as each row reads the full heights already stored for higher indexes. A
    // label 70 wide with span 2 over a row of 40 asks only 30 of its own row.
    for (int32_t r = last; r >= first; --r) {
      int32_t needed = rowH;
      if (auto level = labelWidths.find(r + 1); level != labelWidths.end()) {
        for (const auto& [span, width] : level->second) {
          int32_t rest = width;
          for (int32_t below = r + 1; below <= r + span - 1; ++below) rest -= fullRowHeights[below];
          if (rest > 0 && rest > needed) needed = rest;
        }
      }
      // Two thirds of the full height, but no less than the field row: 30 gives 20, and 21 gives
      // 16 when fieldRow is 16.
      const int32_t compactRow =
          std::max(static_cast<int32_t>((2u * static_cast<uint32_t>(needed)) / 3u), fieldRow);
      compact += compactRow;
      compactRowHeights[r] = compactRow;
      full += needed;
      fullRowHeights[r] = needed;
    }
  };
  switch (static_cast<PivotLabelsOrientation>(effectiveLabelsOrientation)) {
    case PivotLabelsOrientation::AllLevelsHorizontal:
      compact = full = allHorizontal;
      break;
    case PivotLabelsOrientation::AllLevelsVertical:
      compact = full = fieldRow;
      measureRows(levelCount - 1, 0);
      break;
    case PivotLabelsOrientation::TopLevelsVertical: {
      if (levelCount < 2) {
        compact = full = allHorizontal;
        break;
      }
      // The first k rows stay horizontal, at least one: 4 levels with a top count of 1 give k = 3,
      // and only row 3 is measured.
      const int32_t k = std::max(1, levelCount - topLevelCount);
      compact = full = k * rowH + fieldRow;
      for (int32_t r = 0; r < k; ++r) fullRowHeights[r] = compactRowHeights[r] = rowH;
      measureRows(levelCount - 1, k);
      break;
    }
    default:
      break;
  }
  // The candidates include the field row; the stored band heights do not.
  compactVerticalBandHeight = compact - fieldRow;
  fullVerticalBandHeight = full - fieldRow;
}

}  // namespace chart
