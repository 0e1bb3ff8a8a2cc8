#pragma once
// Paints a dendrogram's plot content from the results of its layout.
#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class DendrogramLayoutModel;
class DendrogramSource;
struct DendrogramDrawnRegions;

/// Draws, in this order, the leaf baseline and the scale line, the scale labels, the leaf labels
/// with short stubs under unlinked leaves, and the links as bracket-shaped polylines. Everything
/// is placed from the layout's results; with regions given, the leaf cells and the link pieces
/// are appended to them. The plot frame is the caller's.
class DendrogramPainter {
 public:
  DendrogramPainter(const DendrogramSource& source, const DendrogramLayoutModel& layout)
      : m_source(source), m_layout(layout) {}

  void draw(grphcs::IGraphics& graphics, bool monochrome, const core::Rect& plot,
            DendrogramDrawnRegions* regions) const;

  void drawScaleAndLeaves(grphcs::IGraphics& graphics, bool monochrome, const core::Rect& plot,
                          DendrogramDrawnRegions* regions) const;
  void drawLinks(grphcs::IGraphics& graphics, bool monochrome, const core::Rect& plot,
                 DendrogramDrawnRegions* regions) const;

 private:
  const DendrogramSource& m_source;
  const DendrogramLayoutModel& m_layout;
};

}  // namespace chart
