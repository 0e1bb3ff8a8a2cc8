/*
 * Tests how a legend lays out its entries in rows and columns, reuses its items and finds them
 * under a point. The fake area supplies the entries; the view turns them into items in
 * rebuildItems or while collecting elements, and collecting also lays the items out in the bounds
 * set before. Expected sizes are mostly worked out from itemMetrics instead of being fixed, so
 * that they follow whatever the target measures for the font.
 */
#include "render_model/LegendContentView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "RenderModelTestSupport.h"
#include "render_model/SceneOrder.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

/// A legend area whose entries the test sets.
class FakeLegendArea final : public LegendEntrySource {
 public:
  uint32_t backgroundColor() const override { return 0xFFFFFFFFu; }
  uint32_t borderColor() const override { return 0xFF000000u; }
  BorderSpec border() const override { return BorderSpec(); }
  core::Font font() const override { return core::Font(core::FontKind::Style, -31); }
  uint32_t textColor() const override { return 0xFF000000u; }
  /// The entries as the area shares them, made from entries on each call.
  const std::vector<std::shared_ptr<const AreaStyleBlock>>& legendEntries() const override {
    // Each call empties and refills the vector it returns by reference, so that reference shows
    // the entries of the latest call; a caller that copied the shared pointers keeps the old
    // blocks.
    shared.clear();
    for (const AreaStyleBlock& entry : entries)
      shared.push_back(std::make_shared<AreaStyleBlock>(entry));
    return shared;
  }

  std::vector<AreaStyleBlock> entries;
  mutable std::vector<std::shared_ptr<const AreaStyleBlock>> shared;
};

// Makes one entry for a series. Items are sorted by order and equal orders keep their sequence, so
// with the default 0 a list stays as given.
AreaStyleBlock block(int64_t series, const char16_t* text, int32_t order = 0) {
  AreaStyleBlock entry;
  entry.item.setSeries(series);
  entry.text = tql::WString(text);
  entry.setTextLook(fillStyle(0xFF000000u), core::Font(core::FontKind::Style, -31));
  entry.order = order;
  return entry;
}

class LegendContentViewTest : public ::testing::Test {
 protected:
  LegendContentViewTest() : m_view(&m_area, &m_context) { m_view.setZValue(17000); }

  // Series count from 1, so item i stands for series i + 1. One text for all gives the items one
  // width. The view learns of the entries only at the next rebuildItems or collect.
  void setEntries(std::size_t count) {
    m_area.entries.clear();
    for (std::size_t i = 0; i < count; ++i)
      m_area.entries.push_back(block(int64_t(i + 1), u"Series"));
  }
  std::vector<ShapeElement*> collect() {
    std::vector<ShapeElement*> elements;
    m_view.collectElements(m_paint.context, elements);
    return elements;
  }

  // The view is given pointers to the area and the context, so both are declared before it: they
  // are built first and destroyed after it.
  FakeLegendArea m_area;
  ViewContext m_context;
  LegendContentView m_view;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(LegendContentViewTest, FiveItemsInRoomForTwoColumnsTakeThreeRows) {
  setEntries(5);
  m_view.rebuildItems(m_area.entries);
  const LegendItemMetrics m = m_view.itemMetrics(m_paint.context);
  ASSERT_GT(m.lineHeight, 0);
  const int32_t itemWidth = m.textSpan + 3 * m.gap + m.sampleWidth;
  const int32_t height = 3 * (m.lineHeight + m.gap) + 30;
  // Two items fit side by side and the 5 extra pixels make no third column, so five items take
  // three rows. The 30 spare pixels are spread over the rows: each is lineHeight + gap + 10 high.
  m_view.setBounds(core::Rect(0, 0, 2 * itemWidth + 5, height));
  collect();
  std::vector<int32_t> tops;
  std::vector<int32_t> lefts;
  for (const auto& item : m_view.items()) {
    ASSERT_TRUE(item->isVisible());
    tops.push_back(item->textRect().top);
    lefts.push_back(item->sampleRect().left);
  }
  const int32_t row = static_cast<int32_t>(height / 3.0 + 0.5);
  // Items fill one row before the next begins: 0 and 1, then 2 and 3, then 4 alone.
  EXPECT_EQ(tops, (std::vector<int32_t>{0, 0, row, row, 2 * row}));
  EXPECT_EQ(lefts[0], m.gap);
  EXPECT_EQ(lefts[2], m.gap);
  EXPECT_GT(lefts[1], itemWidth);
  EXPECT_FALSE(m_view.items()[0]->text().textOptions().wordWrap);
}

TEST_F(LegendContentViewTest, ANarrowButHighColumnWrapsItsTexts) {
  setEntries(2);
  m_view.rebuildItems(m_area.entries);
  const LegendItemMetrics m = m_view.itemMetrics(m_paint.context);
  // Only half the text span fits beside the sample, so there is a single column and the texts must
  // wrap; each of the two rows has room for three lines.
  const int32_t width = m.sampleWidth + 2 * m.gap + m.textSpan / 2;
  const int32_t height = 2 * (3 * m.lineHeight + m.gap);
  m_view.setBounds(core::Rect(0, 0, width, height));
  collect();
  EXPECT_TRUE(m_view.items()[0]->text().textOptions().wordWrap);
  EXPECT_EQ(m_view.items()[1]->textRect().top, height / 2);
}

TEST_F(LegendContentViewTest, ALegendTooNarrowForASampleHidesEveryItem) {
  setEntries(2);
  m_view.setBounds(core::Rect(0, 0, 3, 200));
  EXPECT_EQ(collect().size(), 2u) << "background and frame only";
  for (const auto& item : m_view.items()) EXPECT_FALSE(item->isVisible());
}

TEST_F(LegendContentViewTest, WithoutTextsTheLineHeightIsThatOfX) {
  m_area.entries = {block(1, u""), block(2, u"")};
  m_view.rebuildItems(m_area.entries);
  core::KyLogFont font;
  m_context.makeElementLogicalFont(m_paint.context, m_area.entries[0].font(), font);
  core::Rect x;
  // Measured here with the entry's own font, because the expected height depends on how the target
  // measures it.
  m_paint.target->measureText(u"X", 1, 0, 0, font, 1, &x);
  EXPECT_EQ(m_view.itemMetrics(m_paint.context).lineHeight, x.bottom - x.top);
}

TEST_F(LegendContentViewTest, RebuildingReusesItemsOfTheSameChartItemAndSortsByOrder) {
  m_area.entries = {block(1, u"A", 2), block(2, u"B", 1), block(3, u"C", 1)};
  m_view.rebuildItems(m_area.entries);
  // The copied shared pointers keep dropped items alive, so a new item cannot get the address of
  // an old one and pass for it in the comparisons below.
  const std::vector<std::shared_ptr<LegendItemView>> first = m_view.items();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->entry().text, tql::WString(u"B")) << "equal orders keep the blocks' order";
  EXPECT_EQ(first[1]->entry().text, tql::WString(u"C"));
  EXPECT_EQ(first[2]->entry().text, tql::WString(u"A"));
  // These blocks all have order 0 and so stay as given: C's item was first[1], A's was first[2],
  // and D, new to the view, must not take over B's.
  m_view.rebuildItems({block(3, u"C"), block(4, u"D"), block(1, u"A")});
  ASSERT_EQ(m_view.items().size(), 3u);
  EXPECT_EQ(m_view.items()[0], first[1]);
  EXPECT_NE(m_view.items()[1], first[0]);
  EXPECT_EQ(m_view.items()[2], first[2]);
  EXPECT_EQ(m_view.items()[1]->text().zValue(), 17000.0f);
}

TEST_F(LegendContentViewTest, ItemsKeptThroughRebuildsStayWholeWhenTheOthersOfTheirTimeGo) {
  // Items are made in a batch a rebuild: an item kept while the others made with it are
  // dropped must stay whole, and so must one kept through the rebuild after.
  const auto rebuild = [this](std::vector<AreaStyleBlock> entries) {
    m_area.entries = std::move(entries);
    m_view.rebuildItems(m_area.entries);
  };
  rebuild({block(1, u"A"), block(2, u"B"), block(3, u"C")});
  // A raw pointer keeps nothing alive; a shared pointer held by the test would hide an item that
  // was freed too early.
  const LegendItemView* kept = m_view.items()[2].get();
  rebuild({block(3, u"C"), block(4, u"D")});
  const LegendItemView* made = m_view.items()[1].get();
  rebuild({block(5, u"E"), block(3, u"C"), block(4, u"D")});
  ASSERT_EQ(m_view.items().size(), 3u);
  EXPECT_EQ(m_view.items()[1].get(), kept);
  EXPECT_EQ(m_view.items()[2].get(), made);
  m_view.setBounds(core::Rect(0, 0, 600, 400));
  const std::vector<ShapeElement*> elements = collect();
  paintElements(m_paint.context, elements);
  for (const auto& [item, text] :
       {std::pair{m_view.items()[1].get(), u"C"}, std::pair{m_view.items()[2].get(), u"D"}}) {
    EXPECT_EQ(item->entry().text, tql::WString(text));
    EXPECT_NE(std::find(elements.begin(), elements.end(), &item->text()), elements.end());
  }
}

TEST_F(LegendContentViewTest, ABoxMarkerFillsTheSampleAndALineSeriesShowsItsLine) {
  AreaStyleBlock box = block(1, u"Columns");
  box.markerKind = 1;
  box.markerStyle = fillStyle(0xFF102030u);
  AreaStyleBlock line = block(2, u"Line");
  line.hasLine = true;
  line.lineStyle.pen().color = 0xFF405060u;
  line.lineStyle.pen().width = 2.0f;
  m_area.entries = {box, line};
  m_view.setBounds(core::Rect(0, 0, 400, 200));
  collect();
  LegendItemView& boxItem = *m_view.items()[0];
  const core::Rect& s = boxItem.sampleRect();
  // Half the sample's height as a whole number: from 10 to 21 it is 5. The line sample checked
  // below runs through the exact middle, which would be 15.5.
  EXPECT_EQ(boxItem.marker().geometry().size, double((s.bottom - s.top) / 2));
  EXPECT_EQ(boxItem.marker().markerKind(), 1);
  EXPECT_EQ(boxItem.lineSample().drawStyle(), DrawStyle());
  LegendItemView& lineItem = *m_view.items()[1];
  EXPECT_EQ(lineItem.lineSample().drawStyle().pen().color, 0xFF405060u);
  EXPECT_EQ(lineItem.marker().drawStyle(), DrawStyle()) << "marker kind 0 shows no marker";
  const core::Rect& ls = lineItem.sampleRect();
  EXPECT_EQ(lineItem.lineSample().geometry(),
            (PathGeometry{double(ls.left), (ls.top + ls.bottom) * 0.5, double(ls.right),
                          (ls.top + ls.bottom) * 0.5}));
}

TEST_F(LegendContentViewTest, ItemsAtAPointAreTheEntriesUnderIt) {
  setEntries(2);
  m_view.setBounds(core::Rect(0, 0, 400, 200));
  paintElements(m_paint.context, collect());
  const core::Rect& text = m_view.items()[1]->textRect();
  // Two pixels in from the left and halfway down, so inside the second entry's text. The later
  // point at x = 500 lies to the right of the 400 wide legend.
  const PointF inside(float(text.left + 2), float((text.top + text.bottom) / 2));
  EXPECT_EQ(m_view.itemsAt(inside, true), (std::vector<ChartItemRef>{ChartItemRef().setSeries(2)}));
  EXPECT_TRUE(m_view.itemsAt(PointF(500.0f, 10.0f), false).empty());
}

TEST_F(LegendContentViewTest, OnlyTheItemsThatShowHoldElementsAndHiddenOnesShowWhenThereIsRoom) {
  setEntries(40);
  m_view.rebuildItems(m_area.entries);
  const LegendItemMetrics m = m_view.itemMetrics(m_paint.context);
  const int32_t itemWidth = m.textSpan + 3 * m.gap + m.sampleWidth;
  const int32_t rowHeight = m.lineHeight + m.gap;
  // Counts the items that show and those that hold elements; the two must agree, or hidden items
  // would carry elements that are not drawn.
  auto counts = [this] {
    std::size_t visible = 0, made = 0;
    for (const auto& item : m_view.items()) {
      visible += item->isVisible();
      made += item->hasElements();
    }
    return std::pair{visible, made};
  };
  EXPECT_EQ(counts(), (std::pair<std::size_t, std::size_t>{0, 0})) << "measuring makes none";

  // Two columns of three rows show six entries; the other 34 hold only their blocks.
  m_view.setBounds(core::Rect(0, 0, 2 * itemWidth, 3 * rowHeight));
  paintElements(m_paint.context, collect());
  EXPECT_EQ(counts(), (std::pair<std::size_t, std::size_t>{6, 6}));
  // Index 5 is the right cell of the third row, the last that shows, and belongs to series 6.
  const core::Rect& sixth = m_view.items()[5]->textRect();
  const PointF inside(float(sixth.left + 1), float((sixth.top + sixth.bottom) / 2));
  EXPECT_EQ(m_view.itemsAt(inside, true), (std::vector<ChartItemRef>{ChartItemRef().setSeries(6)}));

  // Room for all: every entry shows, laid out and styled as one shown from the start.
  m_view.setBounds(core::Rect(0, 0, 2 * itemWidth, 20 * rowHeight));
  paintElements(m_paint.context, collect());
  EXPECT_EQ(counts(), (std::pair<std::size_t, std::size_t>{40, 40}));
  // The reference is a second view that had the full bounds from the start; the first must match
  // it item by item after growing from six shown entries to forty.
  LegendContentView fresh(&m_area, &m_context);
  fresh.setZValue(17000);
  fresh.setBounds(core::Rect(0, 0, 2 * itemWidth, 20 * rowHeight));
  std::vector<ShapeElement*> elements;
  fresh.collectElements(m_paint.context, elements);
  for (std::size_t i = 0; i < m_view.items().size(); ++i) {
    SCOPED_TRACE(i);
    LegendItemView& shown = *m_view.items()[i];
    LegendItemView& expected = *fresh.items()[i];
    EXPECT_EQ(shown.textRect(), expected.textRect());
    EXPECT_EQ(shown.text().geometry(), expected.text().geometry());
    EXPECT_EQ(shown.text().text(), expected.text().text());
    EXPECT_EQ(shown.text().zValue(), 17000.0f);
    EXPECT_EQ(shown.hitBox().itemRef(), ChartItemRef().setSeries(int64_t(i + 1)));
  }
  const core::Rect& last = m_view.items()[39]->textRect();
  EXPECT_EQ(m_view.itemsAt(PointF(float(last.left + 1), float((last.top + last.bottom) / 2)), true),
            (std::vector<ChartItemRef>{ChartItemRef().setSeries(40)}));
}

TEST_F(LegendContentViewTest, ContentSizesInRowsAndInColumns) {
  setEntries(5);
  m_view.rebuildItems(m_area.entries);
  const LegendItemMetrics m = m_view.itemMetrics(m_paint.context);
  const int32_t w = m.textSpan + 3 * m.gap + m.sampleWidth;
  const int32_t h = m.lineHeight + m.gap;
  struct Case {
    const char* name;
    bool columnFirst;
    core::Size max;
    core::Size expected;
  };
  // With five items, a limit of 2w by 4h gives rows of 2, 2 and 1, so 2w by 3h; by columns, 4w by
  // 2h gives columns of 2, 2 and 1, so 3w by 2h. Where the room holds fewer than five, the size
  // stops at the limit.
  const Case cases[] = {
      {"a row holds all", false, core::Size(6 * w, 3 * h), core::Size(5 * w, h)},
      {"one row fits: cut to the width", false, core::Size(2 * w, h), core::Size(2 * w, h)},
      {"rows of two", false, core::Size(2 * w, 4 * h), core::Size(2 * w, 3 * h)},
      {"a column holds all", true, core::Size(2 * w, 6 * h), core::Size(w, 5 * h)},
      {"columns of two rows", true, core::Size(4 * w, 2 * h), core::Size(3 * w, 2 * h)},
      {"no row fits a column", true, core::Size(4 * w, h - 1), core::Size()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_view.contentSize(m_paint.context, c.columnFirst, c.max), c.expected);
  }
  // This view has had no rebuildItems, so it has no items and takes no room, though its area still
  // has five entries: the size follows the items, not the source.
  LegendContentView empty(&m_area, &m_context);
  EXPECT_EQ(empty.contentSize(m_paint.context, false, core::Size(100, 100)), core::Size());
}

}  // namespace
}  // namespace chart
