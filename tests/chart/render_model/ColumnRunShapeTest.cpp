// A 2-D column view of many points that holds no columns: drawn from its records when painted,
// its columns must paint, hit, publish their hit shapes and stand in the markup as held ones.
#include "render_model/ColumnRunShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "PlotSceneTestSupport.h"
#include "interactive/GraphicsMarkupTagger.h"
#include "paint/HitRecord.h"
#include "platform/grphcs/MarkupGraphics.h"
#include "render_model/ColumnPointView.h"

namespace chart {
namespace {

using test::FakePlot;

constexpr uint32_t kBlue = 0xFF3366CCu;

/// What a column of a scene stands as once painted.
struct ColumnRecordOfScene {
  ParamGeometry geometry;
  std::array<bool, 4> wavy;
  DrawStyle style;
  ChartItemRef item;
  bool visible = false;
  bool hitTestable = false;
  float z = 0.0f;
  grphcs::RectF bounds;
  std::vector<std::array<double, 9>> hitShapes;
  std::vector<bool> hits;

  friend bool operator==(const ColumnRecordOfScene&, const ColumnRecordOfScene&) = default;
};

struct Scene {
  bool paintsColumns = false;
  std::vector<uint8_t> png;
  std::string markup;
  std::vector<ColumnRecordOfScene> columns;
  std::vector<ChartItemRef> topmost;
  std::vector<ChartItemRef> inRectangle;
  std::vector<std::array<int32_t, 6>> anchors;
  std::vector<int32_t> editable;
  std::size_t outlines = 0;
};

const std::vector<PointF> kProbes = {{60.5f, 250.0f},  {300.2f, 150.7f}, {449.0f, 120.0f},
                                     {151.3f, 299.0f}, {200.0f, 101.5f}, {52.0f, 110.0f}};

/// Paints the elements as a tagged markup picture does: each part in a group of its item.
std::string taggedDocument(const RenderTransform& base, const std::vector<ShapeElement*>& elements,
                           core::Size size) {
  com::ComPtr<grphcs::IMarkupGraphics> markup = grphcs::MarkupGraphics::create();
  EXPECT_EQ(
      markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, size.width, size.height), 0),
      S_OK);
  EXPECT_EQ(markup->setMarkupOption(grphcs::kMarkupWriteGroups), S_OK);
  GraphicsMarkupTagger tagger(nullptr, markup.get());
  RenderTransform context = base;
  context.target = markup.get();
  context.markupTagger = &tagger;
  for (ShapeElement* whole : elements) {
    const std::size_t parts = whole->partCount();
    for (std::size_t k = 0; k < std::max<std::size_t>(parts, 1); ++k) {
      ShapeElement* element = parts != 0 ? whole->part(k) : whole;
      if (element->itemRef().kind == ChartItemRef::None) {
        element->paint(context);
        continue;
      }
      tagger.beginItem(element->itemRef());
      element->paint(context);
      tagger.endItem();
    }
  }
  std::string text;
  EXPECT_EQ(markup->takeDocumentUtf8(&text, 0, 0), S_OK);
  return text;
}

enum class Shape { Upward, Downward, Bars, Raised };

/// 3,000 columns in 400 pixels (up the plot, down it with lines between them, bars across it, or
/// columns up from starts of their own), some cut at either end of the scale, one
/// losing its value after the first layout, emphasis on a shown and on that hidden point and a highlighted
/// series; paintedFrom decides whether the view holds its columns.
Scene scene(int32_t paintedFrom, Shape shape) {
  std::vector<std::optional<double>> values;
  for (int32_t i = 0; i < 3000; ++i)
    values.push_back(i % 97 == 0 ? 130.0 : i % 89 == 0 ? -20.0 : 5.0 + (i * 37) % 90);
  FakePlot plot;
  if (shape == Shape::Downward) plot.values().setReversed(false);
  if (shape == Shape::Bars) {
    plot.points().setScaleKind(ScaleView::kVertical);
    plot.values().setScaleKind(ScaleView::kHorizontal);
    plot.values().setReversed(false);
    plot.setPlotRect(core::Rect(50, 100, 450, 300));
    plot.update();
  }
  SeriesView& series = plot.addSeries(10, 0, SeriesView::Column, values);
  series.setDefaultPointStyle(DrawStyle(grphcs::PenSpec(0xFF202020u, 1), kBlue));
  if (shape == Shape::Raised) {
    // Most columns stand on the base, the others on starts of their own, some below the scale.
    std::vector<std::optional<double>> starts;
    for (int32_t i = 0; i < 3000; ++i)
      starts.push_back(i % 3 != 0 ? 0.0 : i % 7 == 0 && i % 89 != 0 ? -40.0 : 0.25 * (i % 40));
    series.setStartValues(ValueColumn(starts.begin(), starts.end()));
  }
  if (shape == Shape::Downward) {
    // Lines join the neighbouring columns' ends.
    series.setSeriesConnection(1);
    series.setSeriesConnectionStyle(DrawStyle(grphcs::PenSpec(0xFF10A010u, 1), 0x00FFFFFFu));
  }
  auto& view = dynamic_cast<ColumnPointView&>(*series.pointView());
  view.setPaintedColumnsFrom(paintedFrom);
  test::RecordingContext paint{core::Size(600, 400)};
  paint.context.area = core::Rect(0, 0, 600, 400);
  std::vector<ShapeElement*> elements;
  view.collectElements(paint.context, elements, false);
  for (ShapeElement* element : elements) element->paint(paint.context);
  std::vector<std::optional<double>> fewer = values;
  fewer[1234].reset();
  series.setValues({series.columnAt(0).toColumn(), ValueColumn(fewer.begin(), fewer.end())});
  view.invalidate();
  elements.clear();
  view.collectElements(paint.context, elements, false);
  view.addToSet1(10);
  view.addToSet1(1234);
  view.addToSet2(20);
  view.setHighlighted(true);
  elements.clear();
  view.collectElements(paint.context, elements, false);
  view.addToSet2(2999);
  elements.clear();
  view.collectElements(paint.context, elements, false);
  sortByZValue(elements);

  Scene out;
  out.paintsColumns = view.paintsColumns();
  std::vector<grphcs::RectF> bounds;
  out.png = test::paintedPng(paint.context, elements, core::Size(600, 400), bounds);
  out.markup = taggedDocument(paint.context, elements, core::Size(600, 400));
  for (ShapeElement* element : elements) {
    const std::size_t parts = element->partCount();
    for (std::size_t k = 0; k < std::max<std::size_t>(parts, 1); ++k) {
      const auto* column =
          dynamic_cast<const ColumnShape*>(parts != 0 ? element->part(k) : element);
      if (!column) continue;
      ColumnRecordOfScene record{column->geometry(),
                                 {column->isTopWavy(), column->isLeftWavy(), column->isBottomWavy(),
                                  column->isRightWavy()},
                                 column->drawStyle(),
                                 column->itemRef(),
                                 column->isVisible(),
                                 column->isHitTestable(),
                                 column->zValue(),
                                 column->bounds(),
                                 {},
                                 {}};
      std::vector<HitShape> shapes;
      column->appendHitShapes(shapes);
      for (const HitShape& s : shapes)
        record.hitShapes.push_back({static_cast<double>(s.kind), s.xs[0], s.xs[1], s.xs[2], s.xs[3],
                                    s.ys[0], s.ys[1], s.ys[2], s.ys[3]});
      for (const PointF& probe : kProbes) record.hits.push_back(column->hitTest(probe));
      out.columns.push_back(std::move(record));
    }
  }
  // Topmost first, parts of equal z in the order of collection, as the plot answers a point.
  std::vector<ShapeElement*> topmostFirst = elements;
  std::stable_sort(
      topmostFirst.begin(), topmostFirst.end(),
      [](const ShapeElement* a, const ShapeElement* b) { return a->zValue() > b->zValue(); });
  for (const PointF& probe : kProbes) {
    ChartItemRef top;
    for (const ShapeElement* element : topmostFirst) {
      const std::size_t parts = element->partCount();
      for (std::size_t k = 0; k < std::max<std::size_t>(parts, 1) && top.kind == ChartItemRef::None;
           ++k) {
        const ShapeElement* hit = parts != 0 ? element->part(k) : element;
        if (hit->hitTest(probe)) top = hit->itemRef();
      }
    }
    out.topmost.push_back(top);
  }
  view.hitTest(core::Rect(100, 150, 180, 260), out.inRectangle);
  for (const int32_t i : {0, 10, 97, 1234, 2999}) {
    HitTestResult result;
    view.anchor(core::Point(0, 0), result, i);
    out.anchors.push_back({result.anchored, result.placement, result.anchor.left, result.anchor.top,
                           result.anchor.right, result.anchor.bottom});
    std::vector<std::shared_ptr<ShapeElement>> outlines;
    view.highlightElement(ChartItemRef{ChartItemRef::Value, 10, i}, outlines);
    out.outlines += outlines.size();
  }
  return out;
}

TEST(ColumnRunShapeTest, ColumnsDrawnFromRecordsPaintHitAndStandAsHeldColumns) {
  for (const Shape shape : {Shape::Upward, Shape::Downward, Shape::Bars, Shape::Raised}) {
    SCOPED_TRACE(static_cast<int>(shape));
    const Scene held = scene(std::numeric_limits<int32_t>::max(), shape);
    const Scene painted = scene(0, shape);
    EXPECT_FALSE(held.paintsColumns);
    EXPECT_TRUE(painted.paintsColumns);
    ASSERT_EQ(held.columns.size(), 3000u);
    EXPECT_TRUE(painted.png == held.png) << "the pictures differ";
    EXPECT_EQ(painted.markup, held.markup);
    EXPECT_NE(held.markup.find("<g class=\"chv_-2_10 "), std::string::npos);
    EXPECT_EQ(held.markup.find("#10A010") != std::string::npos, shape == Shape::Downward);
    ASSERT_EQ(painted.columns.size(), held.columns.size());
    for (std::size_t i = 0; i < held.columns.size(); ++i)
      ASSERT_TRUE(painted.columns[i] == held.columns[i]) << "column " << i;
    // Bars are cut at their left or right end, columns at their top or bottom.
    const bool acrossCut = std::any_of(held.columns.begin(), held.columns.end(),
                                       [](const auto& c) { return c.wavy[1] || c.wavy[3]; });
    EXPECT_EQ(acrossCut, shape == Shape::Bars);
    EXPECT_EQ(painted.topmost, held.topmost);
    EXPECT_FALSE(held.inRectangle.empty());
    EXPECT_EQ(painted.inRectangle, held.inRectangle);
    EXPECT_EQ(painted.anchors, held.anchors);
    EXPECT_EQ(held.outlines, 5u);
    EXPECT_EQ(painted.outlines, held.outlines);
  }
}

/// A plot of `count` series of three points each (some without a value, one cut at the top, one
/// highlighted series and an emphasised point), each view holding its columns from paintedFrom
/// points on (its own default otherwise); painted and marked up in z order.
struct ShortSeriesScene {
  std::vector<bool> paintsColumns;
  std::vector<uint8_t> png;
  std::string markup;
};

ShortSeriesScene shortSeriesScene(int32_t count, std::optional<int32_t> paintedFrom) {
  FakePlot plot;
  std::vector<ColumnPointView*> views;
  for (int32_t s = 0; s < count; ++s) {
    const std::vector<std::optional<double>> values = {
        s % 7 == 0 ? std::nullopt : std::optional<double>(5.0 + (s * 13) % 90), 0.0,
        s % 11 == 0 ? 130.0 : 20.0 + s % 50};
    SeriesView& series = plot.addSeries(10 + s, s, SeriesView::Column, values);
    series.setDefaultPointStyle(
        DrawStyle(grphcs::PenSpec(0xFF202020u, 1), 0xFF000000u | (0x3366CCu + 0x010203u * s)));
    views.push_back(&dynamic_cast<ColumnPointView&>(*series.pointView()));
    if (paintedFrom) views.back()->setPaintedColumnsFrom(*paintedFrom);
  }
  views[count / 2]->setHighlighted(true);
  views[1]->addToSet2(2);
  test::RecordingContext paint{core::Size(600, 400)};
  paint.context.area = core::Rect(0, 0, 600, 400);
  std::vector<ShapeElement*> elements;
  for (ColumnPointView* view : views) view->collectElements(paint.context, elements, false);
  sortByZValue(elements);
  ShortSeriesScene out;
  for (const ColumnPointView* view : views) out.paintsColumns.push_back(view->paintsColumns());
  std::vector<grphcs::RectF> bounds;
  out.png = test::paintedPng(paint.context, elements, core::Size(600, 400), bounds);
  out.markup = taggedDocument(paint.context, elements, core::Size(600, 400));
  return out;
}

TEST(ColumnRunShapeTest, APlotOfManyShortSeriesDrawsFromRecordsAsItsHeldColumnsStand) {
  // 700 series of three points are 2,100 columns: as many as one long series draws from records.
  const ShortSeriesScene held = shortSeriesScene(700, std::numeric_limits<int32_t>::max());
  const ShortSeriesScene painted = shortSeriesScene(700, std::nullopt);
  EXPECT_EQ(held.paintsColumns, std::vector<bool>(700, false));
  EXPECT_EQ(painted.paintsColumns, std::vector<bool>(700, true));
  EXPECT_TRUE(painted.png == held.png) << "the pictures differ";
  EXPECT_EQ(painted.markup, held.markup);
  EXPECT_NE(held.markup.find("<g class=\"chv_-2_2 "), std::string::npos);
  // A few short series hold their columns.
  EXPECT_EQ(shortSeriesScene(40, std::nullopt).paintsColumns, std::vector<bool>(40, false));
}

/// The bounds of every column of a view painted once, then laid out again for other values
/// (without painting) and then painted again: before and after the second paint.
std::vector<std::vector<grphcs::RectF>> boundsThroughRelayout(int32_t paintedFrom,
                                                              bool movePlot = false) {
  // Whole, thin, cut (wavy) and empty columns; the second values move most of them, keep some.
  std::vector<std::optional<double>> values, moved;
  for (int32_t i = 0; i < 600; ++i) {
    values.push_back(i % 31 == 0   ? 130.0
                     : i % 13 == 0 ? std::nullopt
                                   : std::optional<double>(0.5 * (i % 90)));
    moved.push_back(i % 5 == 0 ? values.back() : i % 17 == 0 ? -20.0 : 3.0 + (i * 7) % 80);
  }
  FakePlot plot;
  SeriesView& series = plot.addSeries(10, 0, SeriesView::Column, values);
  series.setDefaultPointStyle(DrawStyle(grphcs::PenSpec(0xFF202020u, 1), kBlue));
  auto& view = dynamic_cast<ColumnPointView&>(*series.pointView());
  view.setPaintedColumnsFrom(paintedFrom);
  test::RecordingContext paint{core::Size(600, 400)};
  paint.context.area = core::Rect(0, 0, 600, 400);
  std::vector<std::vector<grphcs::RectF>> out;
  auto record = [&] {
    std::vector<grphcs::RectF> bounds;
    for (int32_t i = 0; i < 600; ++i) {
      const ColumnShape* column = view.column(i);
      bounds.push_back(column ? column->bounds() : grphcs::RectF{-1.0f, -1.0f, -1.0f, -1.0f});
    }
    out.push_back(std::move(bounds));
  };
  std::vector<ShapeElement*> elements;
  view.collectElements(paint.context, elements, false);
  for (ShapeElement* element : elements) element->paint(paint.context);
  record();
  if (movePlot)
    // Every side moves off where the first layout put it.
    plot.setPlotRect(core::Rect(63, 90, 517, 331));
  else
    series.setValues({series.columnAt(0).toColumn(), ValueColumn(moved.begin(), moved.end())});
  view.invalidate();
  elements.clear();
  view.collectElements(paint.context, elements, false);
  record();
  for (ShapeElement* element : elements) element->paint(paint.context);
  record();
  return out;
}

/// Through a relayout and a paint, the records painted from the first column stand as the
/// held columns do, bit for bit, whether or not the plot moves between the layouts.
void expectRecordsStandAsHeldColumns(bool plotMoves) {
  const auto held = boundsThroughRelayout(std::numeric_limits<int32_t>::max(), plotMoves);
  const auto painted = boundsThroughRelayout(0, plotMoves);
  ASSERT_EQ(held.size(), 3u);
  ASSERT_EQ(painted.size(), 3u);
  for (std::size_t step = 0; step < held.size(); ++step) {
    SCOPED_TRACE(step);
    for (std::size_t i = 0; i < held[step].size(); ++i)
      ASSERT_TRUE(std::memcmp(&painted[step][i], &held[step][i], sizeof(grphcs::RectF)) == 0)
          << "column " << i;
  }
}

TEST(ColumnRunShapeTest, RecordsKeepThePaintedBoundsUntilTheNextPaintAsHeldColumns) {
  expectRecordsStandAsHeldColumns(false);
  // The relayout moved bounds that the paint then changed.
  const auto held = boundsThroughRelayout(std::numeric_limits<int32_t>::max());
  EXPECT_NE(held[1], held[2]);
}

TEST(ColumnRunShapeTest, RecordsOfAMovedPlotStandAsHeldColumnsBeforeAndAfterTheirNextPaint) {
  expectRecordsStandAsHeldColumns(true);
  const auto held = boundsThroughRelayout(std::numeric_limits<int32_t>::max(), true);
  EXPECT_NE(held[0], held[2]) << "the columns moved with the plot";
}

/// The picture and each column's corners and bounds of 40 columns or bars wider than a pixel,
/// some on starts of their own, painted once.
std::pair<std::vector<uint8_t>, std::vector<std::array<float, 8>>> wideColumns(int32_t paintedFrom,
                                                                               bool bars) {
  std::vector<std::optional<double>> values, starts;
  for (int32_t i = 0; i < 40; ++i) {
    values.push_back(i % 9 == 0 ? 130.0 : 10.0 + (i * 37) % 80);
    starts.push_back(i % 4 == 0 ? 0.0 : i % 5 == 0 ? -30.0 : 0.5 * (i % 8));
  }
  FakePlot plot;
  if (bars) {
    plot.points().setScaleKind(ScaleView::kVertical);
    plot.values().setScaleKind(ScaleView::kHorizontal);
    plot.values().setReversed(false);
    plot.update();
  }
  SeriesView& series = plot.addSeries(10, 0, SeriesView::Column, values);
  series.setStartValues(ValueColumn(starts.begin(), starts.end()));
  series.setDefaultPointStyle(DrawStyle(grphcs::PenSpec(0xFF202020u, 1), kBlue));
  auto& view = dynamic_cast<ColumnPointView&>(*series.pointView());
  view.setPaintedColumnsFrom(paintedFrom);
  test::RecordingContext paint{core::Size(600, 400)};
  paint.context.area = core::Rect(0, 0, 600, 400);
  std::vector<ShapeElement*> elements;
  view.collectElements(paint.context, elements, false);
  EXPECT_EQ(view.paintsColumns(), paintedFrom == 0);
  std::vector<grphcs::RectF> bounds;
  std::pair<std::vector<uint8_t>, std::vector<std::array<float, 8>>> out;
  out.first = test::paintedPng(paint.context, elements, core::Size(600, 400), bounds);
  for (int32_t i = 0; i < 40; ++i) {
    const ColumnShape* column = view.column(i);
    if (!column) continue;
    const ParamGeometry& g = column->geometry();
    const grphcs::RectF b = column->bounds();
    out.second.push_back({g[0], g[1], g[2], g[3], b.x, b.y, b.width, b.height});
  }
  return out;
}

TEST(ColumnRunShapeTest, WideColumnsOnStartsOfTheirOwnStandFromRecordsAsHeldColumns) {
  for (const bool bars : {false, true}) {
    SCOPED_TRACE(bars);
    const auto held = wideColumns(std::numeric_limits<int32_t>::max(), bars);
    const auto painted = wideColumns(0, bars);
    ASSERT_EQ(held.second.size(), 40u);
    EXPECT_TRUE(painted.first == held.first) << "the pictures differ";
    ASSERT_EQ(painted.second.size(), held.second.size());
    for (std::size_t i = 0; i < held.second.size(); ++i)
      ASSERT_TRUE(std::memcmp(&painted.second[i], &held.second[i], sizeof(held.second[i])) == 0)
          << "column " << i;
  }
}

/// Each column of a view of six columns (one cut at the top, one on a start of its own, one wider
/// than its neighbours' pixel) after a paint and a remap: corners, waves, shown and bounds, or
/// nothing for a point without a column.
std::vector<std::array<float, 10>> remappedColumns(int32_t paintedFrom) {
  FakePlot plot;
  SeriesView& series =
      plot.addSeries(10, 0, SeriesView::Column, {40.0, 130.0, 60.0, 20.0, 75.0, 10.0});
  series.setStartValues({0.0, 0.0, 15.0, 0.0, 0.0, 0.0});
  series.setDefaultPointStyle(fillStyle(kBlue));
  auto& view = dynamic_cast<ColumnPointView&>(*series.pointView());
  view.setPaintedColumnsFrom(paintedFrom);
  test::RecordingContext paint{core::Size(600, 400)};
  std::vector<ShapeElement*> elements;
  view.collectElements(paint.context, elements, false);
  for (ShapeElement* element : elements) element->paint(paint.context);
  view.remapPoints({4, -1, 1, 5, 2, 0});
  std::vector<std::array<float, 10>> out;
  for (int32_t i = 0; i < 6; ++i) {
    const ColumnShape* column = view.column(i);
    if (!column) {
      out.push_back({-1.0f});
      continue;
    }
    const ParamGeometry& g = column->geometry();
    const grphcs::RectF b = column->bounds();
    out.push_back({g[0], g[1], g[2], g[3], b.x, b.y, b.width, b.height,
                   column->isTopWavy() ? 1.0f : 0.0f, column->isVisible() ? 1.0f : 0.0f});
  }
  return out;
}

TEST(ColumnRunShapeTest, ARemapKeepsTheRecordsOfTheOldIndexesAsHeldColumns) {
  const auto held = remappedColumns(std::numeric_limits<int32_t>::max());
  const auto painted = remappedColumns(0);
  ASSERT_EQ(held.size(), 6u);
  EXPECT_EQ(held[1][0], -1.0f) << "a new point has no column";
  EXPECT_EQ(held[2][8], 1.0f) << "the cut column moved to the third place";
  for (std::size_t i = 0; i < held.size(); ++i)
    EXPECT_TRUE(std::memcmp(&painted[i], &held[i], sizeof(held[i])) == 0) << "column " << i;
}

TEST(ColumnRunShapeTest, AColumnOutOfTheRangeStaysPlainWhenItsPointIsEmphasised) {
  // Restyled, the column would show where its point stood before it lost its value.
  for (const int32_t paintedFrom : {std::numeric_limits<int32_t>::max(), 0}) {
    SCOPED_TRACE(paintedFrom);
    FakePlot plot;
    SeriesView& series = plot.addSeries(10, 0, SeriesView::Column, {40.0, 60.0});
    series.setDefaultPointStyle(fillStyle(kBlue));
    auto& view = dynamic_cast<ColumnPointView&>(*series.pointView());
    view.setPaintedColumnsFrom(paintedFrom);
    test::RecordingContext paint{core::Size(600, 400)};
    std::vector<ShapeElement*> elements;
    view.collectElements(paint.context, elements, false);
    const std::vector<std::optional<double>> fewer = {std::nullopt, 60.0};
    series.setValues({series.columnAt(0).toColumn(), ValueColumn(fewer.begin(), fewer.end())});
    view.invalidate();
    elements.clear();
    view.collectElements(paint.context, elements, false);
    view.addToSet1(0);
    ASSERT_TRUE(view.isLaidOut());
    ASSERT_NE(view.column(0), nullptr);
    EXPECT_EQ(view.column(0)->drawStyle(), defaultDrawStyle());
    EXPECT_EQ(view.column(0)->zValue(), 8040.0f);
    EXPECT_EQ(view.column(0)->itemRef().kind, ChartItemRef::None);
  }
}

TEST(ColumnRunShapeTest, RecordTablesOfFewAndManyRecordsKeepWhatIsSet) {
  // A few records lie in the table itself, more in its lists: growing across the bound, shrinking
  // and growing again, and remapping must give back what was set, and nothing for new records.
  auto recordOf = [](std::size_t i) {
    return ColumnRecord{
        -static_cast<float>(i),
        static_cast<uint8_t>(ColumnRecord::kPlaced | (i % 2 ? ColumnRecord::kShown : 0)),
        static_cast<int8_t>(i % 3), static_cast<uint8_t>(i % 5)};
  };
  auto same = [](const ColumnRecord& a, const ColumnRecord& b) {
    return a.end == b.end && a.flags == b.flags && a.zStep == b.zStep && a.shape == b.shape;
  };
  const std::vector<std::vector<std::size_t>> sizeSteps = {
      {3}, {3, 4}, {2, 6}, {4, 3, 4}, {7, 2, 5}, {ColumnRecordTable::kInline + 1, 1}};
  for (const std::vector<std::size_t>& steps : sizeSteps) {
    SCOPED_TRACE(steps.size() * 100 + steps.back());
    ColumnRecordTable table;
    std::vector<std::optional<ColumnRecord>> expected;
    for (const std::size_t n : steps) {
      const std::size_t old = table.size();
      table.resize(n);
      expected.resize(n);
      for (std::size_t i = old; i < n; ++i) EXPECT_FALSE(table[i].isPlaced()) << i;
      for (std::size_t i = 0; i < n; i += 2) {
        table.set(i, recordOf(i + n));
        expected[i] = recordOf(i + n);
      }
      ASSERT_EQ(table.size(), n);
      for (std::size_t i = 0; i < n; ++i)
        EXPECT_TRUE(expected[i] ? same(table[i], *expected[i]) : !table[i].isPlaced()) << i;
    }
    const std::vector<int32_t> order = {1, -1, 0};
    table.remap(order);
    ASSERT_EQ(table.size(), order.size());
    EXPECT_FALSE(table[1].isPlaced());
    for (const std::size_t k : {0u, 2u}) {
      const std::size_t from = static_cast<std::size_t>(order[k]);
      const bool had = from < expected.size() && expected[from];
      EXPECT_TRUE(had ? same(table[k], *expected[from]) : !table[k].isPlaced()) << k;
    }
  }
}

}  // namespace
}  // namespace chart
