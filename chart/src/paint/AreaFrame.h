#pragma once
// The fill and the frame of the chart's title, legend and plot areas.
#include <cstdint>

#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartSource;

/// The settings of one area that its fill and frame read.
struct AreaAppearance {
  bool transparent = false;
  core::Color backColor;
  core::KyBorder border;
  core::Color borderColor;
  /// The area as placed.
  core::Rect outer;
};

/// How monochrome output changes the border colour: the plot area keeps the colour's alpha,
/// the title and the legend frame in opaque black.
enum class MonochromeBorder { KeepAlpha, OpaqueBlack };

/// Fills the area's outer rectangle with its background (unless transparent or fill is false)
/// and frames it with its resolved border (when frame is true). Monochrome output fills white
/// with the colour's alpha. Returns the background colour used.
uint32_t fillAndFrameArea(const ChartSource& chart, grphcs::IGraphics* target,
                          const AreaAppearance& area, bool monochrome,
                          MonochromeBorder monochromeBorder, bool fill, bool frame);

}  // namespace chart
