#pragma once
// The labels of the two axes of a Scatter or Bubble chart: the scale values of the scatter
// plot's own ranges, as numbers, dates or point titles on the points axis and as numbers on the
// values axis.
#include "painters/scales/ScaleLabelGenerator.h"

namespace chart {

class ScatterAxes;
class ScatterDataModel;

/// The data model is the chart's, taken at every generate; the axes are the scatter plot's that
/// lays the scale out, borrowed. Without them, or for a scale kind other than points (the x axis)
/// and values (the y axis), the labels stay empty. The scatter scales have one label per scale
/// step, the label step staying 1, unless the scale has more steps than any axis could label
/// (thousands of point titles): then the label step is the first of 2, 5, 10, 20, ... that keeps
/// the labels to a few thousand. Coarsening moves the plot's own scale along 1, 2, 5, 10.
class ScatterScaleLabelGenerator final : public ScaleLabelGenerator {
 public:
  explicit ScatterScaleLabelGenerator(ScatterAxes* axes) : m_axes(axes) {}
  void generate(const ChartSource& chart, ChartCalculator& calculation, ChartScaleView scale,
                grphcs::IGraphics* target, bool keepStep, int32_t axisLength) override;
  /// False only for a points axis of dates or numbers with fewer than four labels.
  bool canCoarsen() const override;
  bool coarsen(int32_t places, grphcs::IGraphics* target) override;

 private:
  void makeXLabels();
  void makeYLabels();
  bool pointsAxisIsDateOrNumber() const;
  /// The scale's "ScaleLabelLocation" is not None.
  bool labelsShown() const;

  const ScatterDataModel* m_model = nullptr;
  ScatterAxes* m_axes = nullptr;
};

}  // namespace chart
