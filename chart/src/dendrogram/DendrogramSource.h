#pragma once
// What the dendrogram's layout and drawing read of the dendrogram and its chart.
#include <cstdint>
#include <vector>

#include "dendrogram/DendrogramLayoutTypes.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"
#include "platform/grphcs/Pen.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Read-only view of a dendrogram: its settings, the active item and link stores (the real ones,
/// or the sample ones in design mode) and the chart settings that position and colour the tree.
/// The layout model and the painter never see the dendrogram object itself.
class DendrogramSource {
 public:
  virtual DendrogramOrientation orientation() const = 0;
  virtual bool hasVerticalLabels() const = 0;
  /// Leaves in view, as the content extent chose them; 0 before it has run.
  virtual int32_t visibleLeafCount() const = 0;
  /// The ids of the top-level items of the active item store, in store order.
  virtual void topLevelItems(std::vector<uint32_t>& ids) const = 0;
  /// The top-level links of the active link store, in store order.
  virtual void links(std::vector<DendrogramLinkEntry>& links) const = 0;
  /// The item's presentation text in the chart's current language; empty for an unknown id.
  virtual tql::WString itemText(uint32_t itemId) const = 0;
  virtual core::Rect plotContentRect() const = 0;
  /// The plot-area font on the target, horizontal or vertical; false when the target refuses it.
  virtual bool plotAreaFont(grphcs::IGraphics& target, bool vertical,
                            core::KyLogFont& font) const = 0;
  /// Pixel width of the plot area's scale lines as resolved for drawing (0 for no line).
  virtual int32_t scaleLineWidth() const = 0;
  /// A scale value as the value scale's format text shows it.
  virtual tql::WString formatScaleNumber(const core::Numeric& value) const = 0;

  /// The pen of the baseline and the scale line; false when the line style draws nothing.
  virtual bool scalePen(bool monochrome, grphcs::PenSpec& pen) const = 0;
  /// The pen of links and stubs; false when the line style draws nothing.
  virtual bool linkPen(bool monochrome, grphcs::PenSpec& pen) const = 0;
  /// ARGB of scale and leaf labels.
  virtual uint32_t textColor(bool monochrome) const = 0;
  /// Index of the first leaf in view: the chart's scroll position along the leaf axis.
  virtual int32_t firstLeafInView() const = 0;
  virtual double scaleFactor() const = 0;
  /// Eased progress of the running entrance animation, 1.0 when none runs.
  virtual double animationProgress() const = 0;

 protected:
  ~DendrogramSource() = default;
};

}  // namespace chart
