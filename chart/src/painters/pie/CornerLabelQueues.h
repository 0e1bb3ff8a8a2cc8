#pragma once
// The value labels of the circular chart types: each sector's label, with its leader line and
// box, is filed into the queue of its quarter of the circle while the sectors are painted; when
// all are painted the labels of each queue are moved apart along the side of the plot and drawn.
#include <array>
#include <cstdint>
#include <deque>

#include "platform/com/HResult.h"
#include "platform/core/Border.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

struct PaintContext;

/// One queued label.
struct PieLabelRecord {
  tql::WString text;
  /// Where the leader line starts, just outside the sector.
  int32_t anchorX = 0;
  int32_t anchorY = 0;
  /// The height of the label and of the end of its leader line: outerY when filed, moved when
  /// the labels of a queue are spread apart.
  int32_t labelY = 0;
  /// Where the leader line meets the label, as filed.
  int32_t outerX = 0;
  int32_t outerY = 0;
  /// Cleared when the spreading finds no room for the label, which is then not drawn.
  bool placed = true;
  /// The label lies left of the centre and its text is aligned to the right.
  bool leftSide = false;
  core::Rect textRect;
  /// The width of the text in the label font, measured when filed.
  int32_t textWidth = 0;
  int32_t series = 0;
  int32_t point = 0;
};

/// The label box of the chart's label style: its height, the horizontal room p beside the text
/// and the text's insets inside the frame.
struct PieLabelBox {
  int32_t height = 0;
  int32_t margin = 0;
  int32_t insetLeft = 0;
  int32_t insetRight = 0;
  int32_t insetTop = 0;
  int32_t insetBottom = 0;
  /// The resolved LabelBorder (kind 0 width 0 without an environment or a transparent label).
  core::KyBorderDescription border;
};

/// The box of the context's chart: transparent labels have no room and no insets; otherwise the
/// resolved LabelBorder's weight (its width, three times it for the double kinds 5 and 200)
/// widens the room and the height and insets the text on the sides the border draws.
PieLabelBox pieLabelBox(const PaintContext& context, int32_t textHeight);

/// The value labels' font: the plot area's when LabelFont is automatic.
HRESULT pieLabelFont(const PaintContext& context, core::KyLogFont& font);

/// Where one sector's label goes: the pie or ring it belongs to and the sector's place in it.
struct PieLabelPlace {
  core::Point centre;
  /// rx of the pie: the radius of a pie without a hole.
  int32_t defaultRadius = 0;
  double innerRadius = 0.0;
  double outerRadius = 0.0;
  double squash = 1.0;
  /// The explode distance: labels of sectors that stay in place keep half of it from their rim.
  double labelDistance = 0.0;
  /// The displacement of an exploded pie sector (y up); donuts label the ring where it lies.
  core::Point offset;
  int32_t depth = 0;
  bool donut = false;
  bool threeD = false;
  int32_t point = 0;
  int32_t pointCount = 0;
  /// The plot: labels reach from their leader line to its left or right edge.
  core::Rect area;
};

/// The four queues of one paint, by the middle angle a of the labelled sector (screen angle,
/// [0, 2 pi)): 0 up to pi/2 (upper right), 1 up to pi (upper left), 2 up to 3 pi/2 (lower left),
/// 3 beyond (lower right). The queues own their records.
class CornerLabelQueues {
 public:
  using Queue = std::deque<PieLabelRecord>;

  /// The queue of middle angle a.
  static int32_t quadrantOf(double midAngle);
  /// Puts record into the queue of midAngle: at the back of queues 0 and 2, the front of 1 and 3,
  /// so that sectors filed clockwise leave every queue ordered from the top or the bottom of the
  /// circle towards its horizontal diameter.
  void file(PieLabelRecord record, double midAngle);
  /// Builds and files the label of the sector from start to end (radians clockwise from twelve
  /// o'clock) of series in place: the leader line from just outside the rim (the middle of the
  /// ring for a donut's inner rings) out to the label, the box from there to the side of the area,
  /// widened towards the pie by up to 3 pixels when the text would just not fit.
  void filePieLabel(grphcs::IGraphics* target, const core::KyLogFont& font, const PieLabelBox& box,
                    const PieLabelPlace& place, const tql::WString& text, double start, double end,
                    bool exploded, int32_t series);
  /// Sorts each queue from its end of the plot, spreads the upper queues down from the plot's top
  /// and the lower ones up from its bottom one label line apart, and draws every placed label:
  /// box and frame unless transparent, text, leader line, and a hit region while interactive.
  void drawLabels(const PaintContext& context, const PieLabelBox& box);

  const Queue& queue(int32_t index) const { return m_queues[static_cast<std::size_t>(index)]; }
  bool empty() const;

 private:
  std::array<Queue, 4> m_queues;
};

/// Moves the labels of one sorted queue apart so that their heights lie at least gap apart:
/// towards limit (up: decreasing y) where there is room, back towards where they were filed
/// where they may, and hides a label that finds no room. Position 0 is nearest the limit.
void layoutPieLabelColumn(CornerLabelQueues::Queue& queue, bool up, int32_t limit, int32_t gap);

}  // namespace chart
