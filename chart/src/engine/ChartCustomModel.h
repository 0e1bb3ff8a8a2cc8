#pragma once
// A host object that draws a chart's content itself. Nothing in the component creates one: the
// host installs it with IChart::setCustomModel, and the chart keeps it without a reference.
#include <cstdint>
#include <vector>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

struct ImageMapArea;

/// The questions a chart asks its custom model, in this order. A chart without a model uses its
/// own data, painting and scroll bars.
struct ChartCustomModel : IUnknown {
  static constexpr IID iid = ids::kIID_ChartCustomModel;

  /// The chart has chosen the data set in use (own or sample data).
  virtual void dataSetSelected() = 0;
  /// The model computes the plot-area scroll bars: visible flag, last index, page and first index
  /// of the horizontal bar, the same four of the vertical bar, and the measuring target.
  virtual void computeScrollBars(bool* horizontalVisible, int32_t* horizontalLast,
                                 int32_t* horizontalPage, int32_t* horizontalFirst,
                                 bool* verticalVisible, int32_t* verticalLast,
                                 int32_t* verticalPage, int32_t* verticalFirst,
                                 grphcs::IGraphics* target) = 0;
  /// A pointer that the chart's calculator keeps as its model context (not owned by the chart).
  virtual void* getCalculatorContext() = 0;
  virtual bool paintsItself() = 0;
  virtual void paint(grphcs::IGraphics* target, int32_t first, int32_t second,
                     const core::Rect& plotViewRect, void* calculatorContext) = 0;
  /// Told after every scroll.
  virtual void scrolled() = 0;
  /// Whether the coming paint records hit regions.
  virtual bool collectsHitRegionsNow() = 0;
  /// True makes the chart use its own data set whatever the host's mode.
  virtual bool prefersOwnData() = 0;
  /// Told after a scroll of the plot area.
  virtual void refresh(int32_t reserved) = 0;
  /// The height reserved above the legend items, into *height.
  virtual void getHeadingHeight(int32_t reserved, int32_t* height) = 0;
  /// Appends the model's own image-map areas of the chart drawn into rect.
  virtual void addImageMapAreas(std::vector<ImageMapArea>& areas, const core::Rect& rect) = 0;
  /// False places the areas without a legend column.
  virtual bool hasLegend() = 0;
  /// A recalculation pass of the chart begins (always true).
  virtual void beginRecalculation(bool starting) = 0;
  /// The chart cleared its hit regions and drawn points; the model drops what it recorded.
  virtual void clearDrawnRegions() = 0;
  /// True when the model lays out the point labels itself, with three candidate heights of their
  /// band in a, b and c (the layout takes the last that fits half the plot); temporary: the
  /// asking calculation is not the chart's own; categoryWidth: the estimated width of a category.
  virtual bool layoutPointLabels(bool temporary, double categoryWidth, int32_t* a, int32_t* b,
                                 int32_t* c) = 0;
  /// The height the model keeps at the bottom of the legend (temporary: the chart draws at
  /// another size), into *height; 0 for none.
  virtual void legendExtraHeight(bool temporary, int32_t* height) = 0;
  /// Paints that reserved part of the legend into (left, top, right, bottom); recordRegions
  /// asks for its hit regions.
  virtual void paintLegendExtra(bool temporary, grphcs::IGraphics* target, int32_t left,
                                int32_t top, int32_t right, int32_t bottom, bool recordRegions,
                                bool monochrome) = 0;

 protected:
  ~ChartCustomModel() = default;
};

}  // namespace chart
