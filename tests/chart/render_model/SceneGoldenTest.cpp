/*
 * Paints a small scene, a title above a plot panel, into a recording context and compares the
 * logged drawing calls with a stored text. Each view appends its elements to one shared list, the
 * list is sorted by z value, and only then is it painted. PlotPanel supplies fixed styles and
 * positions for its six shapes, so a difference in the log points to the views, the sort or the
 * shapes. Title and panel are collected in an order that painting must not follow, which leaves
 * the result to the sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderModelTestSupport.h"
#include "common/GoldenFile.h"
#include "render_model/ColumnShape.h"
#include "render_model/CompositeView.h"
#include "render_model/PolylineShape.h"
#include "render_model/QuadShape.h"
#include "render_model/SceneOrder.h"
#include "render_model/TextElement.h"
#include "render_model/TitleContentView.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

/// A plot in miniature: a grid line, two columns, a marker, an axis and a label inside a framed
/// panel, each at the z value of its kind.
class PlotPanel final : public CompositeView {
 public:
  // The z values rise from the grid line through columns, marker and axis to the label, and that
  // is the order of painting within the panel. Both columns have 8000, so their z values do not
  // decide which of the two comes first.
  PlotPanel(AreaView* owner, ViewContext* context) : CompositeView(owner, context) {
    m_grid.setZValue(1000);
    m_columns[0].setZValue(8000);
    m_columns[1].setZValue(8000);
    m_marker.setZValue(9000);
    m_axis.setZValue(14000);
    m_label.setZValue(16000);
    m_marker.setMarkerKind(QuadShape::Diamond);
    m_columns[1].setEdgeFlags(true, false, false, false);
    m_columns[0].setItemRef(ChartItemRef().setSeriesPoint(10, 0));
    m_columns[1].setItemRef(ChartItemRef().setSeriesPoint(10, 1));
  }

  // The base class adds the panel's own elements first; the six shapes follow. A new shape belongs
  // in children() to be collected, and in applyStyles, layout and bindAnimations as well.
  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override {
    CompositeView::collectElements(context, elements);
    for (ShapeElement* child : children()) elements.push_back(child);
  }

 protected:
  void applyStyles(const RenderTransform& context) override {
    CompositeView::applyStyles(context);
    // A fill of 0x00FFFFFF has alpha 0, so the grid line and the axis further down show their pen
    // alone.
    m_grid.animateDrawStyleTo(DrawStyle(grphcs::PenSpec(0xFFC0C0C0u, 1), 0x00FFFFFFu));
    m_columns[0].animateDrawStyleTo(DrawStyle(grphcs::PenSpec(0xFF203040u, 1), 0xFF4F81BDu));
    m_columns[1].animateDrawStyleTo(fillStyle(0xFFC0504Du));
    m_marker.animateDrawStyleTo(fillStyle(0xFF9BBB59u));
    m_axis.animateDrawStyleTo(DrawStyle(grphcs::PenSpec(0xFF000000u, 2), 0x00FFFFFFu));
    core::KyLogFont font;
    font.lfHeight = -10;
    m_label.setFont(font);
    m_label.setText(tql::WString(u"Q1"));
    m_label.animateDrawStyleTo(fillStyle(0xFF000000u));
  }
  void layout(const RenderTransform&) override {
    const core::Rect& b = bounds();
    // The frame takes the full bounds, whereas the shapes below are placed inside contentBounds
    // and so follow the width of the border.
    setGeometry(ParamGeometry{static_cast<float>(b.left), static_cast<float>(b.top),
                              static_cast<float>(b.right), static_cast<float>(b.bottom), 0.0f});
    const core::Rect& c = contentBounds();
    // The axis sits 20 above the content's lower edge, which leaves room for the label that starts
    // 4 below it. Everything else is measured from this corner: the first column is 50 wide and
    // 150 high, the second 50 wide and 220 high.
    const double left = c.left + 10, bottom = c.bottom - 20, right = c.right - 10;
    m_grid.animateGeometryTo(PathGeometry{left, bottom - 100, right, bottom - 100});
    m_columns[0].animateGeometryTo(
        ParamGeometry{static_cast<float>(left + 30), static_cast<float>(bottom - 150),
                      static_cast<float>(left + 80), static_cast<float>(bottom), 0.0f});
    m_columns[1].animateGeometryTo(
        ParamGeometry{static_cast<float>(left + 120), static_cast<float>(bottom - 220),
                      static_cast<float>(left + 170), static_cast<float>(bottom), 0.0f});
    m_marker.animateGeometryTo(QuadGeometry{static_cast<float>(left + 250),
                                            static_cast<float>(bottom - 60), 6.0, 0.0, 0.0});
    m_axis.animateGeometryTo(PathGeometry{left, bottom, right, bottom});
    m_label.animateGeometryTo(TextGeometry{{left + 40, bottom + 4}, 0.0f});
  }
  // Geometry and style are bound separately, so a shape has to be named in both lists. The base
  // class binds its own elements first.
  void bindAnimations() override {
    CompositeView::bindAnimations();
    bindGeometryAnimations({&m_grid, &m_columns[0], &m_columns[1], &m_marker, &m_axis, &m_label});
    bindStyleAnimations({&m_grid, &m_columns[0], &m_columns[1], &m_marker, &m_axis, &m_label});
  }

 private:
  std::vector<ShapeElement*> children() {
    // The label first, so that the order of painting is the sort's, not the collection's.
    return {&m_label, &m_axis, &m_marker, &m_columns[1], &m_columns[0], &m_grid};
  }

  PolylineShape m_grid;
  ColumnShape m_columns[2];
  QuadShape m_marker;
  PolylineShape m_axis;
  TextElement m_label;
};

TEST(SceneGoldenTest, ViewsAndElementsPaintInZOrder) {
  // The areas and the context are declared ahead of the views that are given their addresses, so
  // they are destroyed after them.
  test::FakeArea titleArea;
  titleArea.areaText = tql::WString(u"Quarterly sales");
  titleArea.background = 0xFFF0F0F0u;
  titleArea.borderSpec = BorderSpec{1, 1};
  test::FakeArea plotArea;
  plotArea.background = 0xFFFFFFFFu;
  plotArea.borderColour = 0xFF808080u;
  plotArea.borderSpec = BorderSpec{200, 1};
  ViewContext context;
  TitleContentView title(&titleArea, &context);
  // The title's z value of 18000 lies above the label's 16000, the highest in the panel, while the
  // panel itself starts at 0.
  title.setZValue(18000);
  title.setBounds(core::Rect(0, 0, 400, 30));
  PlotPanel plot(&plotArea, &context);
  plot.setZValue(0);
  // Starts at y = 30, where the title ends, so the two views do not overlap.
  plot.setBounds(core::Rect(0, 30, 400, 300));

  test::RecordingContext paint;
  std::vector<ShapeElement*> elements;
  // The title goes in first yet has to be painted last.
  title.collectElements(paint.context, elements);
  plot.collectElements(paint.context, elements);
  sortByZValue(elements);
  // Six are the panel's shapes; the other five come from the title view and the panel's base
  // class.
  ASSERT_EQ(elements.size(), 11u);
  // Equal neighbours count as sorted, as they must with two columns at one z value.
  EXPECT_TRUE(std::is_sorted(
      elements.begin(), elements.end(),
      [](const ShapeElement* a, const ShapeElement* b) { return a->zValue() < b->zValue(); }));
  EXPECT_EQ(elements.back(), &title.title());
  // Throws away what was recorded before this point, so the stored text holds the painting calls
  // alone.
  paint.takeLog();
  paintElements(paint.context, elements);
  EXPECT_TRUE(
      golden::matchesGolden("render_model", "scene.txt", golden::joinLines(paint.takeLog())));
}

}  // namespace
}  // namespace chart
