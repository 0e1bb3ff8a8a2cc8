#pragma once
// The base of the straight scale drawing elements: axis line, tick marks, grid lines, labels,
// title, highlight bands, the value marker and the reference marks of the scale.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Font.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/Pen.h"
#include "render_model/PointLabelView.h"
#include "render_model/PolylineShape.h"
#include "render_model/RectShape.h"
#include "render_model/ScaleDrawElement.h"
#include "render_model/TextElement.h"

namespace chart {

class ReferenceBandView;
class ReferenceLineView;
struct IChartScale;
struct ScaleTick;

/// The pixel centre of a one-pixel line at the coordinate: rounded half away from zero, less half
/// a pixel (3.2 gives 2.5, -1.5 gives -2.5), so that the line covers exactly one pixel row or
/// column.
double snapToPixelCenter(double coordinate);

/// The tick mark and the grid line of one tick.
struct LinePair {
  PolylineShape tick;
  PolylineShape grid;
};

/// Decides which shapes exist, how they are styled and stacked; the vertical and horizontal
/// elements decide the geometry. Tick lines and labels are kept by tick position, so a tick that
/// stays keeps its shapes and their running animations. Z values: grid lines 1000, highlight
/// bands 3999, the marker band 4000, axis line and tick marks 14000, labels 16000, the marker
/// line and its label 19000.
class ScaleElement : public ScaleDrawElement {
 public:
  /// Sides of the plot.
  static constexpr int32_t kLeft = 0;
  static constexpr int32_t kTop = 1;
  static constexpr int32_t kRight = 2;
  static constexpr int32_t kBottom = 3;

  explicit ScaleElement(ScaleView& owner);
  ~ScaleElement() override;

  /// Prepares when needed (without a range nothing is appended and the next call tries again),
  /// then appends grid lines and tick marks, the edge lines, the axis line, labels and title
  /// while the scale is visible, the reference bands and lines, the marker and the highlight
  /// bands.
  void collectShapes(const RenderTransform& context, std::vector<ShapeElement*>& out) override;
  /// Tick lines and labels follow the scale view's ticks; the title its text.
  void rebuild() override;
  /// Shows the marker when value lies in the scale's range.
  void showMarker(double value, const tql::WString& text) override;
  /// Fades the marker out (at once with instantly, else after half a second).
  void hideMarker(bool instantly) override;
  void bandsChanged() override;
  /// Only on a points scale: labels and tick lines move with their categories.
  void remapPoints(const std::vector<int32_t>& newToOld) override;

  /// 1 vertical, 0 horizontal.
  virtual int32_t orientation() const = 0;
  /// Without a visible scale or with an empty plot none; else the labels' room, the gap between
  /// axis and labels on both sides across the scale, and the title's room on its side.
  core::Rect requiredMargins(const RenderTransform& context) override;
  /// The terms valueToCoordinate maps by, read from the range and the plot at one time.
  struct LinearMapping {
    /// False: a missing or empty range, or a plot of no extent; every value maps to the middle.
    bool spread = false;
    double first = 0.0, second = 0.0, start = 0.0, end = 0.0;
    float map(double value) const { return map(value, second - first, end - start); }
    /// The same, the range's and the plot's extents given (second - first, end - start), as a
    /// reader that maps values one at a time keeps them.
    float map(double value, double range, double extent) const {
      if (!spread) return static_cast<float>((start + end) / 2.0);
      return grphcs::saturatedFloat((value - first) / range * extent + start);
    }
  };
  LinearMapping linearMapping() const;
  /// Final: a layout maps many values by linearMapping read once (ScaleMapping).
  float valueToCoordinate(double value) const final { return linearMapping().map(value); }
  double coordinateToValue(float coordinate) const override;
  double coordinateToValueAt(const PointF& point) const override;
  /// The items of the category under the point (inside the plot, on a points scale only), the
  /// anchor the empty rectangle at the category.
  void hitTestScale(const PointF& point, HitTestResult& out) const override;
  /// The plot's extent across the scale, from the axis side to the far side.
  std::pair<float, float> crossSpan() const;
  /// The band about the axis line that its title takes.
  core::Rect axisBand() const;
  int32_t side() const { return m_side; }
  void setSide(int32_t side) { m_side = side; }
  /// depth = (d, -d).
  void setDepth(int32_t depth);
  std::pair<float, float> depth() const { return m_depth; }

  /// The label font for the context: the scale's label font, or the plot area's while it is
  /// automatic; a changed font forgets the measured sizes.
  void applyLabelFont(const RenderTransform& context);
  /// The label's size in the label font (cached by text); empty for an empty text.
  core::Size measureLabel(const tql::WString& text, grphcs::IGraphics* target);
  void clearLabelSizes() { m_labelSizes.clear(); }
  const core::KyLogFont& labelFont() const { return m_labelFont; }
  /// The title's size (turned by its angle) when it is shown; empty otherwise.
  core::Size measureTitle(const RenderTransform& context);
  /// The plot edge on the element's side.
  double axisPosition() const;
  /// Rebuilds; then, with labels, the room they take (in measure mode), else none.
  core::Rect labelMargins(const RenderTransform& context);
  /// Places the labels.
  void layoutLabels(const RenderTransform& context);
  double labelAngle() const { return m_labelAngle; }
  /// Degrees into [0, 360): a negative angle gets 360 added, exactly 360 becomes 0.
  static double normalizeLabelAngle(double angle);
  /// Keeps the labels whose index (in key order) is a multiple of step.
  void thinLabels(int32_t step);
  bool titleVisible() const;
  bool titleInOwnArea() const;
  virtual double titleAngle() const = 0;

  const std::map<double, std::shared_ptr<LinePair>>& tickLines() const { return m_tickLines; }
  const std::map<double, std::shared_ptr<TextElement>>& labels() const { return m_labels; }
  const LinePair& edgeLines() const { return m_edgeLines; }
  const PolylineShape& axisLine() const { return m_axisLine; }
  PointLabelView& title() { return m_title; }
  const std::vector<std::shared_ptr<RectShape>>& highlightBands() const { return m_highlightBands; }
  const RectShape* marker() const { return m_marker.get(); }
  const PointLabelView* markerLabel() const { return m_markerLabel.get(); }
  const std::vector<std::shared_ptr<ReferenceLineView>>& referenceLineViews() const {
    return m_referenceLineViews;
  }
  const std::vector<std::shared_ptr<ReferenceBandView>>& referenceBandViews() const {
    return m_referenceBandViews;
  }

 protected:
  /// Fills the four margins with the room the labels take beyond the plot (measureOnly), or
  /// gives every label its geometry.
  virtual void placeLabels(core::Rect& margins, const RenderTransform& context,
                           bool measureOnly) = 0;
  virtual core::Rect titleRectWithAxis(const RenderTransform& context) const = 0;
  /// Sets the label angle when the scale leaves it automatic.
  virtual void chooseLabelAngle(grphcs::IGraphics* target) = 0;
  /// The axis line from fromValue to toValue at the snapped cross position.
  virtual void placeAxisLine(const RenderTransform& context, double crossPosition, double fromValue,
                             double toValue);
  /// A tick mark at value, length long, by marks (ChartScaleMarkLocation) into, across or away
  /// from the plot.
  void placeTickMark(PolylineShape& element, int32_t marks, double value, double length,
                     double crossPosition);
  /// The grid line at value across the plot from from to to (pixels across the scale).
  virtual void placeGridLine(PolylineShape& element, const RenderTransform& context, double value,
                             double from, double to);
  /// At least 1: the smallest step at which the kept labels do not collide (rectangles when the
  /// text runs along the scale, a distance test otherwise).
  int32_t labelStep(grphcs::IGraphics* target);
  /// The bounding box of the rectangle (x, y, w, h) turned by angle (radians) about (x, y).
  static grphcs::RectF turnedBounds(float x, float y, float w, float h, float angle);
  /// Turns point about centre by angle (radians).
  static PointF turnPoint(const PointF& point, const PointF& centre, double angle);
  /// The scale's labels go inside the plot (ChartScaleLabelLocation Inside).
  bool labelsInside() const;
  /// Degrees to radians, as a float.
  static float toRadians(double degrees);
  /// The plot's edges along the scale where its range starts and ends (swapped when reversed);
  /// false without a range or when the edges coincide.
  bool alongEdges(double& start, double& end) const;
  /// Placement: the label's box at corner, w + h / 2 wide and h high, turned by angle (radians)
  /// about corner (the box handed to the text is moved so that its turn about its own centre
  /// lands there).
  /// Measure mode: each margin grows to how far the turned box reaches beyond the reference
  /// rectangle on that side.
  static void placeLabelBox(TextElement& label, const PointF& corner, int32_t w, int32_t h,
                            float angle, bool measureOnly, const grphcs::RectF& reference,
                            core::Rect& margins);

  bool prepare(const RenderTransform& context);
  void syncTickLines(const std::vector<ScaleTick>& ticks);
  void syncLabels(const std::vector<ScaleTick>& ticks);
  void pruneTickLines(const std::vector<ScaleTick>& ticks);
  void pruneLabels(const std::vector<ScaleTick>& ticks);
  /// The scale line's pen (scaled, in its colour); the empty style's pen without a line.
  void axisPen(const RenderTransform& context, grphcs::PenSpec& pen) const;
  void styleLine(const RenderTransform& context, PolylineShape& line);
  /// The grid line's pen while grid lines show; the empty style's pen otherwise.
  void gridPen(const RenderTransform& context, grphcs::PenSpec& pen) const;
  void styleGridLine(PolylineShape& line, const RenderTransform& context);
  void styleTickMark(PolylineShape& line, const RenderTransform& context);
  void styleLabel(TextElement& label, const RenderTransform& context);
  bool updateAxis(const RenderTransform& context);
  void buildGridLines(const RenderTransform& context, double position, double from, double to);
  /// After rebuild: gives the labels the label font, shortens a value scale's labels that are
  /// wider than the plot leaves them, takes the label angle from the scale (or chooses it) and
  /// thins them.
  void prepareLabels(grphcs::IGraphics* target);
  void updateTitle();
  void layoutTitle(const RenderTransform& context);
  void syncReferenceViews();
  void createMarker();
  void placeMarker(const RenderTransform& context);
  void styleMarker(const RenderTransform& context);
  void layoutMarker(const RenderTransform& context);
  void syncHighlightBands();
  void styleHighlightBand(RectShape& band);
  /// Binds both animators of the element with the presenter's defaults.
  void bindAnimators(ShapeElement& element) const;
  IChartScale* chartScale() const;
  /// The scale's label colour resolved to ARGB.
  uint32_t labelColor() const;
  /// The measured size of the label text as an (int) width and height.
  core::Size labelSize(const TextElement& label, grphcs::IGraphics* target);

  double m_labelAngle = 0.0;
  double m_labelGap = 4.0;
  core::Size m_titleSize;
  std::pair<int32_t, int32_t> m_titleExtent{0, 0};

 private:
  PolylineShape m_axisLine;
  std::map<double, std::shared_ptr<LinePair>> m_tickLines;
  LinePair m_edgeLines;
  std::map<double, std::shared_ptr<TextElement>> m_labels;
  std::unordered_map<std::u16string, core::Size> m_labelSizes;
  core::KyLogFont m_labelFont;
  bool m_hasLabelFont = false;
  PointLabelView m_title;
  std::vector<std::shared_ptr<ReferenceLineView>> m_referenceLineViews;
  std::vector<std::shared_ptr<ReferenceBandView>> m_referenceBandViews;
  std::shared_ptr<RectShape> m_marker;
  std::shared_ptr<PointLabelView> m_markerLabel;
  bool m_markerPlaced = false;
  std::vector<std::shared_ptr<RectShape>> m_highlightBands;
  int32_t m_side = kLeft;
  std::pair<float, float> m_depth{0.0f, 0.0f};
};

}  // namespace chart
