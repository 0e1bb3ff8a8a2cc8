#pragma once
// Gathers the point labels of a plot's shown series and places them so that they do not overlap.
#include <vector>

#include "render_model/RenderTransform.h"

namespace chart {

class LabelCollisionIndex;
class PlotSeriesHost;
class PointLabelView;
class ShapeElement;

/// The labels stay owned by their point views; the layer only points at them until reset. Labels
/// of points being edited are always shown and claim their rectangles first; every other label
/// is shown only when its rectangle meets none claimed before it (series order, then point order).
class PointLabelLayer {
 public:
  explicit PointLabelLayer(PlotSeriesHost* plot) : m_plot(plot) {}
  virtual ~PointLabelLayer() = default;

  /// Collects and places once until reset; nothing without a target (labels cannot be measured).
  virtual void prepare(const RenderTransform& context);
  virtual void reset();
  /// Prepares, then appends the elements of the labels of unedited points, then of edited ones.
  virtual void render(const RenderTransform& context, std::vector<ShapeElement*>& elements);
  /// Lays out every shown series' point view and takes its labels that have a text.
  virtual void collect(const RenderTransform& context);
  virtual void place(const RenderTransform& context);

  const std::vector<PointLabelView*>& unedited() const { return m_unedited; }
  const std::vector<PointLabelView*>& edited() const { return m_edited; }

 protected:
  /// Shows each label and claims its rectangle; with avoidOverlap a label whose rectangle meets a
  /// claimed one is hidden instead. Every label is then fixed where it stands.
  static void placeLabels(const RenderTransform& context, LabelCollisionIndex& index,
                          const std::vector<PointLabelView*>& labels, bool avoidOverlap);
  PlotSeriesHost* plot() const { return m_plot; }

 private:
  PlotSeriesHost* m_plot;
  bool m_collected = false;
  std::vector<PointLabelView*> m_unedited;
  std::vector<PointLabelView*> m_edited;
};

}  // namespace chart
