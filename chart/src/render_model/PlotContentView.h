#pragma once
// The content of an axis chart's plot area: its background and frame, the scales laid out around
// the inner plot rectangle, the series' point views and their labels, the data table strip under
// the plot (at its left, turned, beside a vertical point scale), and the point hit tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "render_model/DataTableView.h"
#include "render_model/PlotContentBase.h"
#include "render_model/PointLabelLayer.h"
#include "render_model/ScaleOwner.h"

namespace chart {

class PointScale;
class ScaleElement;

/// Borrows its plot area, which owns the series and scale views, and the area whose style its
/// background and frame take. Elements come in the order
/// background, frame, the scales' (when the chart shows scales), the point views', the labels',
/// the data table's. Its item query collects and orders the whole scene.
/// The data table is owned here and speaks to the plot through this view: it lives from the first
/// layout that shows it to the first that does not, or that finds it taller than a third of the
/// content or wider (its row headers) than a third.
class PlotContentView final : public PlotContentBase, private DataTableHost {
 public:
  PlotContentView(PlotContentHost* plot, AreaView* style);
  ~PlotContentView() override;

  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  void resetLabels() override { m_labels.reset(); }
  /// Topmost first, the earlier collected first among equal z.
  std::vector<ChartItemRef> itemsAt(const PointF& point, bool firstOnly) override;
  int32_t contentKind() const override { return kAxisContent; }
  /// The data table strip; null unless the last layout kept one.
  DataTableView* dataTable() const { return m_table.get(); }

 protected:
  void layout(const RenderTransform& context) override;
  /// Gives every scale element the room it measures on its side, twice, and the rest to the
  /// plot rectangle.
  void layoutScales(const RenderTransform& context) override;

 private:
  /// Makes the table when there is none and shows it the categories of scale; the scale it
  /// showed before gets its labels back.
  void showTableOf(PointScale& scale);
  void releaseTable();
  PointScale* tableScale() const;
  /// The straight element that draws the table's scale; null for none.
  const ScaleElement* tableScaleElement() const;
  /// The table's side of the plot: the bottom, or the left when it is turned.
  int32_t tableSide() const;

  // What the data table reads of the plot.
  const ViewContext* viewContext() const override;
  std::vector<DataTableSeries> tableSeries() const override;
  std::vector<tql::WString> headerTexts() const override;
  std::vector<ChartItemRef> headerItems() const override;
  void setTableAttached(bool attached) override;
  core::Font rowFont() const override;
  core::Font headerFont() const override;
  uint32_t rowTextColor() const override;
  uint32_t headerTextColor() const override;
  bool tableLinePen(grphcs::PenSpec& pen) const override;
  bool showHorizontalLines() const override;
  bool showVerticalLines() const override;
  bool showKeys() const override;
  int32_t alignDataTable() const override;
  bool isTurned() const override;
  bool pointsRunBackward() const override;

  PointLabelLayer m_labels;
  std::shared_ptr<DataTableView> m_table;
  /// The point scale whose categories the table shows (looked up by key: the plot may drop it).
  ScaleKey m_tableScaleKey = kNoScaleKey;
};

}  // namespace chart
