#pragma once
// What every scale element shares: the binding to its scale, the label generator, the label
// layout state that measure leaves for the drawing, and the label geometry helpers.
#include <cstdint>
#include <memory>

#include "paint/IsometricElement.h"
#include "paint/PixelRounding.h"
#include "paint/PointF.h"
#include "painters/scales/ScaleLabelGenerator.h"
#include "platform/core/Font.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct TextOptions;
}

namespace chart {

class ScatterAxes;
enum class ChartType : int32_t;

/// The base of the scale element classes. The three flags are set once by init; label angle,
/// multiplier and rows change with every measure and are read by the drawing that follows.
class ScaleElementBase : public IsometricElement {
 public:
  void init(const ChartSource& chart, ChartCalculator& calculation, ChartScaleView scale,
            grphcs::IGraphics* target) final;
  double effectiveStep() const override;
  /// The wall's outline in depth: P1, P1 + depth, P2 + depth, P2 of the scale line.
  void drawDepthWall(grphcs::IGraphics& target, bool monochrome, const core::Point& depth,
                     double position) override;

  double labelAngle() const { return m_labelAngle; }
  int32_t labelMultiplier() const { return m_labelMultiplier; }
  int32_t labelRows() const { return m_labelRows; }
  bool isCellMode() const { return m_isCellMode; }
  bool isReversed() const { return m_isReversed; }
  bool areLabelsInside() const { return m_areLabelsInside; }
  const ScaleLabelGenerator* generator() const { return m_generator.get(); }
  /// The scatter plot's axes that the labels of a Scatter or Bubble chart's scale walk and
  /// coarsen (borrowed); set before init. Without them such a scale has no labels.
  void setScatterAxes(ScatterAxes* axes) { m_scatterAxes = axes; }

  /// The corners of box turned by angle (radians) about its top-left corner: x0..x3 then
  /// y0..y3, round the box from the top-left. Angle 0 gives the corners exactly.
  static void rotatedCorners(const core::Rect& box, double angle, double (&corners)[8]);
  /// The labels are placed as text turned by angle (radians) about its box's top-left corner,
  /// while the drawing targets turn a box's text about the box's centre: the box to hand the
  /// target, moved to where the turn about the corner takes the centre.
  static core::Rect boxTurnedAboutItsCentre(const core::Rect& box, double angle);
  /// Shortens box (a label turned by angle radians about the middle of its left edge) so that
  /// it stays inside area; true when it was shortened.
  static bool trimRotatedLabel(core::Rect& box, float angle, const core::Rect& area);
  /// How far the segment from-to reaches past the edge edgeStart-edgeEnd (0 when they do not
  /// cross).
  static float edgeOvershoot(const PointF& from, const PointF& to, const PointF& edgeStart,
                             const PointF& edgeEnd);
  /// Degrees in 0 <= angle < 360; a value that is not finite becomes 0.
  static double normalizeAngle(double angle);
  static bool isVerticalText(double angle) { return angle == 90.0 || angle == 270.0; }
  static bool isHorizontalText(double angle) { return angle == 0.0 || angle == 180.0; }

  /// Tick marks of a scale (ChartScaleMarkLocation).
  static constexpr int32_t kMarksAuto = 0;
  static constexpr int32_t kMarksOutside = 1;
  static constexpr int32_t kMarksInside = 2;
  static constexpr int32_t kMarksCenter = 3;
  static constexpr int32_t kMarksNone = 4;

 protected:
  virtual bool updateCellMode() = 0;
  virtual bool updateReversed() = 0;
  void updateLabelsInside();
  virtual int32_t axisLength(const core::Rect& plot) const = 0;
  /// Whether the scale runs along a horizontal edge of the plot.
  virtual bool isHorizontal() const { return false; }
  virtual void createLabelGenerator(grphcs::IGraphics* target);
  static double fractionToPixels(double fraction, int32_t length) { return length * fraction; }

  ChartType chartType() const;
  /// A 3-D graph or surface type drawn with Orientation 1, whose scales run mirrored.
  bool isMirroredIsometricView() const;
  /// The scale's kind (ScaleKind number), 0 unbound.
  int32_t scaleKind() const;
  /// The end points of the scale line as the layout stored them in the scale.
  void axisSegment(core::Point& first, core::Point& second) const;
  /// What drawAxis strokes: the scale line's pen and end points, the mark location as the scale
  /// gives it, and the length of a tick mark.
  struct AxisStroke {
    grphcs::PenSpec pen;
    core::Point first;
    core::Point second;
    int32_t marks = kMarksNone;
    int32_t tickLength = 0;
  };
  /// Draws the scale line and fills stroke for its marks; false when the scale has no line or
  /// no marks, when nothing more is drawn.
  bool drawAxisLine(grphcs::IGraphics& target, bool monochrome, double scaleFactor,
                    AxisStroke& stroke) const;
  /// The pixels between two tick marks for unit pixels per scale unit: one unit on a values
  /// scale, the effective step on the others.
  double tickSpacing(double unit) const;
  /// Calls tick(position) for positions start, start + step, ... (each narrowed to float and
  /// rounded) while they cover the axis extent plus half a pixel. A step below the double
  /// epsilon draws nothing; more ticks than pixels are never walked.
  template <class Tick>
  static void walkTicks(double start, double step, int32_t extent, Tick&& tick);
  /// The label font turned by the label angle; false without one.
  bool makeLabelFont(grphcs::IGraphics& target, core::KyLogFont& font) const;
  /// Copies label index's region with the box's corners and the cut flag into regions.
  void recordLabelRegion(std::vector<TextQuadRecord>* regions, int32_t index, const core::Rect& box,
                         double angleRadians, bool isCut) const;
  /// The same for a label of generator.
  static void recordRegion(std::vector<TextQuadRecord>* regions,
                           const ScaleLabelGenerator* generator, int32_t index,
                           const core::Rect& box, double angleRadians, bool isCut);
  /// Whether label text laid out in box with options needs more room than the box gives.
  static bool isTextCut(grphcs::IGraphics& target, const tql::WString& text, core::Rect measureBox,
                        const core::Rect& box, const core::KyLogFont& font,
                        grphcs::TextOptions options);

  const ChartSource* m_chart = nullptr;
  ChartCalculator* m_calculation = nullptr;
  ChartScaleView m_scale;
  std::unique_ptr<ScaleLabelGenerator> m_generator;
  ScatterAxes* m_scatterAxes = nullptr;
  double m_labelAngle = 0.0;
  int32_t m_labelMultiplier = 0;
  int32_t m_labelRows = 0;
  bool m_isCellMode = false;
  bool m_isReversed = false;
  bool m_areLabelsInside = false;
};

template <class Tick>
void ScaleElementBase::walkTicks(double start, double step, int32_t extent, Tick&& tick) {
  const double stride = step < 0.0 ? -step : step;
  if (!(stride >= 2.220446049250313e-16)) return;
  const double reach = (extent < 0 ? -double(extent) : double(extent)) + 0.5;
  // Ticks closer than a pixel fall on one another; a bounded count keeps a tiny step from
  // walking for ever.
  const double limit = 2.0 * reach + 2.0;
  double position = start;
  double covered = 0.0;
  for (double count = 0.0; reach > covered && count < limit; count += 1.0) {
    tick(roundPixel(static_cast<float>(position)));
    position += step;
    covered += stride;
  }
}

/// Keeps the target's text rendering mode and sets mode 4 for turned text (angles other than
/// 0, 90, 180 and 270); the saved mode comes back when the guard goes, whatever happens between.
class TurnedTextModeGuard {
 public:
  TurnedTextModeGuard(grphcs::IGraphics& target, double angle);
  ~TurnedTextModeGuard();
  TurnedTextModeGuard(const TurnedTextModeGuard&) = delete;
  TurnedTextModeGuard& operator=(const TurnedTextModeGuard&) = delete;

 private:
  grphcs::IGraphics& m_target;
  int32_t m_savedMode;
  bool m_isChanged = false;
};

}  // namespace chart
