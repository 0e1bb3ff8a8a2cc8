#pragma once
// The label texts of one scale element (category names, formatted scale values or series
// names), their measures, and the label step that thins out labels of a crowded axis.
#include <cstdint>
#include <vector>

#include "paint/ChartScaleView.h"
#include "paint/TextQuadRecord.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculator;
class ChartSource;

/// Owned by its scale element, which makes it anew at every init. Chart, calculation and scale
/// are borrowed from the last generate. No operation reports an error: without a chart or scale
/// nothing changes, and a scale kind other than points, values or series has no labels.
class ScaleLabelGenerator {
 public:
  /// A given step far finer than the range (down to the calculator's saturated step count)
  /// would ask for billions of labels; no axis shows more than this many, so such a values
  /// scale gets none (and no grid lines either).
  static constexpr int64_t kMaxValueLabels = 10000;

  virtual ~ScaleLabelGenerator() = default;

  /// Makes and measures the labels of scale. keepStep keeps the label step of the last call;
  /// axisLength (pixels) decides an automatic step.
  virtual void generate(const ChartSource& chart, ChartCalculator& calculation,
                        ChartScaleView scale, grphcs::IGraphics* target, bool keepStep,
                        int32_t axisLength);
  /// A values scale of automatic step with four labels or more may be made coarser.
  virtual bool canCoarsen() const;
  /// Makes the values scale places steps coarser along 1, 2, 5, 10 and remakes its labels;
  /// false when the scale has too few steps.
  virtual bool coarsen(int32_t places, grphcs::IGraphics* target);
  /// Recomputes the line height, the label rectangles, the widest label and hasText; a values
  /// scale's label too wide for the plot (valueLabelWidthLimit) is shortened first.
  void measure(grphcs::IGraphics* target);
  /// Whether the scale runs along a horizontal edge of the plot, which decides the room of its
  /// value labels; false after construction.
  void setHorizontalAxis(bool horizontal) { m_horizontalAxis = horizontal; }

  bool hasText() const { return m_hasText; }
  int32_t labelCount() const { return static_cast<int32_t>(m_labels.size()); }
  /// The label at index; empty outside.
  const tql::WString& label(int32_t index) const;
  /// The measured extent of the label at index (empty for an empty text or outside).
  core::Rect labelRect(int32_t index) const;
  /// The width of labelRect(index), kept as it is measured: the axes' layout reads it over and over.
  int32_t labelWidth(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_widths.size()
               ? m_widths[static_cast<size_t>(index)]
               : 0;
  }
  /// The region record of the label at index, or null (values scales keep none).
  const TextQuadRecord* labelRegion(int32_t index) const;
  int32_t labelStep() const { return m_labelStep; }
  int32_t maxLabelWidth() const { return m_maxLabelWidth; }
  int32_t lineHeight() const { return m_lineHeight; }
  bool hasLabelRegions() const { return !m_regions.empty(); }

 protected:
  void makeItemLabels(int32_t kind, int32_t axisLength);
  void makeValueLabels();
  int32_t readLineHeight(grphcs::IGraphics* target) const;

  const ChartSource* m_chart = nullptr;
  ChartCalculator* m_calculation = nullptr;
  ChartScaleView m_scale;
  std::vector<tql::WString> m_labels;
  std::vector<TextQuadRecord> m_regions;
  std::vector<core::Rect> m_rects;
  std::vector<int32_t> m_widths;
  bool m_hasText = false;
  int32_t m_maxLabelWidth = 0;
  int32_t m_lineHeight = 0;
  int32_t m_labelStep = 1;
  bool m_keepStep = false;
  bool m_horizontalAxis = false;
};

}  // namespace chart
