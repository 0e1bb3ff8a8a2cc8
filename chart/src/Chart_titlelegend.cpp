/*
 * Fills and frames the title and legend areas, draws their text, and works out the legend's
 * measurements and scroll state. Both paint methods go the same way: the area first, then colour
 * and font, then text placed by measured sizes. The legend painter supplies the entries both for
 * painting and for computeLegendScrolling, while the two measuring methods walk the series texts
 * instead. Painting and scrolling meet in m_scrollBars[2]: computeLegendScrolling clamps its first
 * entry, and paintLegend starts drawing from there. Both have to use the same row height, font
 * height plus twoPixelsScaled(), or the page size would not match the rows drawn.
 */
#include "Chart.h"

// The title and the legend, painted into the rectangles that the area layout placed.

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/ChartCustomModel.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "module/ColorShading.h"
#include "module/ProcessServices.h"
#include "paint/AreaFrame.h"
#include "paint/LinePen.h"
#include "paint/PixelRounding.h"
#include "painters/ChartLegendPainter.h"
#include "painters/PointMarker.h"
#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kDefaultLegendScrollBarWidth = 16;
constexpr int32_t kTextTrimming = 4;

// Both conditions are needed: below compatibility version 8.3.10 the answer is false for every
// chart type.
bool legendUsesMarkerSamples(ChartType type) {
  return compatibilityVersion() >= kVersion8_3_10 && typeOffersPointsConnection(type);
}

int32_t height(const core::Rect& r) { return r.bottom - r.top; }
int32_t width(const core::Rect& r) { return r.right - r.left; }
bool isEmpty(const core::Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

// The gap used throughout the legend: 2 at scale 1.0 and 3 at scale 1.5. A negative scale gives 0,
// so gaps never pull items over each other.
int32_t Chart::twoPixelsScaled() { return std::max(0, roundPixel(2.0 * m_ScaleFactor)); }

// A null source means the legend's content rectangle from the area layout. With scrolling on, the
// bar's width comes off the right side, but the right edge stops at the left one: with the default
// bar of 16, edges 10 and 100 become 10 and 84, while 10 and 20 become 10 and 10.
void Chart::legendItemsRect(core::Rect& out, const core::Rect* source) {
  out = source ? *source : m_AreasLayout.legendHolder().contentRect;
  if (!m_props.LegendAreaScrolling) return;
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  const int32_t bar = extension ? extension->getVerticalScrollBarWidth() : kDefaultLegendScrollBarWidth;
  out.right = std::max(out.left, addPixels(out.right, -int64_t{bar}));
}

// The area is painted even when there is no text. If the font or the measuring fails, the method
// ends with just the area drawn.
void Chart::paintTitle(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  const AreaPlacementHolder& title = m_AreasLayout.titleHolder();
  const AreaAppearance area{m_props.TitleAreaTransparent, m_props.TitleAreaBackColor, m_props.TitleAreaBorder,
                            m_props.TitleAreaBorderColor, title.outerRect};
  fillAndFrameArea(*this, target, area, monochrome, MonochromeBorder::OpaqueBlack, true, true);

  const tql::WString text = getTitleText();
  if (text.empty()) return;
  uint32_t color = kOpaqueBlack;
  if (!monochrome) resolveStyleColor(color, m_props.TitleAreaTextColor, m_Style.get(), core::kInvalidKyStyleEntryId);
  core::KyLogFont font;
  if (FAILED(createTitleFont(target, font))) return;
  core::Rect measured;
  if (FAILED(target->measureText(text.c_str(), -1, 0, 0, font, 1, &measured))) return;
  const core::Rect& content = title.contentRect;
  // Asks for room for two lines, not one: text measured 20 high needs content at least 40 high.
  // The 64-bit product keeps the doubling from overflowing.
  const bool fitsHeight = 2 * int64_t{height(measured)} <= height(content);
  const bool fitsWidth = width(measured) <= width(content);
  // The third option allows wrapping, so the title wraps only where two lines have room. The first
  // option drops to 0 only when the text is too wide and cannot wrap either.
  const grphcs::TextOptions options{fitsWidth || fitsHeight ? 1 : 0, 1, fitsHeight, true, false, 1, kTextTrimming};
  const grphcs::BrushSpec brush(color);
  target->drawText(text.c_str(), -1, content, font, &brush, options);
}

// Every return after the null check clears m_LegendLayoutPending, and a new early return has to do
// the same. The order is area, colours and font, grid of columns and rows, then one sample and one
// text for each entry.
void Chart::paintLegend(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  const AreaPlacementHolder& legend = m_AreasLayout.legendHolder();
  const AreaAppearance area{m_props.LegendAreaTransparent, m_props.LegendAreaBackColor, m_props.LegendAreaBorder,
                            m_props.LegendAreaBorderColor, legend.outerRect};
  fillAndFrameArea(*this, target, area, monochrome, MonochromeBorder::OpaqueBlack, true, true);

  uint32_t textColor = kOpaqueBlack;
  uint32_t borderColor = kOpaqueBlack;
  if (!monochrome) {
    resolveStyleColor(textColor, m_props.LegendAreaTextColor, m_Style.get(), core::kInvalidKyStyleEntryId);
    resolveStyleColor(borderColor, m_props.LegendAreaBorderColor, m_Style.get(), core::kInvalidKyStyleEntryId);
  }
  core::KyLogFont font;
  if (FAILED(createLegendFont(target, font))) {
    m_LegendLayoutPending = false;
    return;
  }
  const int32_t s = twoPixelsScaled();
  bool scrolling = m_props.LegendAreaScrolling;
  core::Rect items;
  // A temporary layout without picture scroll bars uses the full content width and turns scrolling
  // off, so it begins with the first entry whatever the scroll position.
  if (!m_temporaryLayout || m_pictureScrollBars) {
    legendItemsRect(items, &legend.contentRect);
  } else {
    items = legend.contentRect;
    scrolling = false;
  }
  const int32_t bottom = items.bottom;
  // Legends of charts whose series titles come from a hierarchical item store are trees of
  // that store, which this build does not have yet; such a legend shows only its area.
  if (m_seriesTitleProvider) {
    m_LegendLayoutPending = false;
    return;
  }

  ChartLegendPainter painter(*this);
  painter.layout(target, font);
  const std::vector<LegendEntry>& entries = painter.entries();
  const int32_t n = static_cast<int32_t>(entries.size());
  if (n == 0) {
    m_LegendLayoutPending = false;
    return;
  }
  const int32_t lh = painter.lineHeight();
  // One entry with a line sample doubles the sample width for all entries, so that the texts in a
  // column start at the same x. A line height of 20 gives 40 instead of 20.
  const int32_t sw = painter.hasLineSample() ? 2 * lh : lh;
  const int64_t W = int64_t{items.right} - items.left;
  const int64_t H = int64_t{bottom} - items.top;
  // There must be some width left for text after the sample and its two gaps. Requiring a positive
  // line height also keeps the sample's share of cw, the divisor below, above zero.
  if (W <= int64_t{sw} + 2 * int64_t{s} || lh <= 0) {
    m_LegendLayoutPending = false;
    return;
  }
  // The width one entry needs unwrapped: gap, sample, gap, text. With a widest text of 60, a
  // sample of 20 and a gap of 2 this is 84, so a width of 300 holds 3 columns.
  const int64_t cw = int64_t{painter.widestText()} + sw + 2 * int64_t{s};
  int64_t cols = W / cw;
  bool wrapping = false;
  double columnStep = 0.0;
  double rowStep = 0.0;
  const double minRow = static_cast<double>(lh) + s;
  if (cols > 1 && !scrolling) {
    int64_t rows = 1;
    // Columns are capped at the entry count so that a few entries spread over the whole width.
    // Otherwise the row count rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
    if (cols >= n)
      cols = n;
    else
      rows = (n + cols - 1) / cols;
    columnStep = static_cast<double>(W) / static_cast<double>(cols);
    rowStep = std::max(minRow, static_cast<double>(H) / static_cast<double>(rows));
  } else {
    cols = 1;
    columnStep = static_cast<double>(W);
    if (scrolling) {
      rowStep = minRow;
    } else if (W >= cw) {
      rowStep = std::max(minRow, static_cast<double>(H) / n);
    } else {
      // A single column is too narrow for the widest text here, so each entry gets an even share
      // of the height and wraps if two lines and the gap fit. With height 200, gap 2 and
      // plotFontHeight 20 the need is 42: 4 entries get 50 each and wrap, 5 entries get 40 and
      // fall back to single lines.
      rowStep = static_cast<double>(H) / n;
      wrapping = true;
      if (s + 2.0 * m_calculator.plotFontHeight > rowStep) {
        wrapping = false;
        rowStep = std::max(minRow, static_cast<double>(H) / n);
      }
    }
  }
  const grphcs::TextOptions options{0, wrapping ? 0 : 1, wrapping, true, true, 0, kTextTrimming};
  const grphcs::BrushSpec textBrush(textColor);
  const int32_t version = compatibilityVersion();
  const ChartType type = chartTypeOf(m_props.ChartType);
  // In monochrome these samples get a solid black brush; the other types get the brush that
  // monochromeBrushFor derives from the entry's colour.
  const bool blackSamples = monochrome && legendUsesMarkerSamples(type) && !isPointsConnectionOn() &&
                            type != ct::Bubble;
  // A negative scroll position counts as 0, and one at or past the entry count leaves the loop
  // with nothing to draw.
  const int32_t skipped = scrolling ? std::max(0, m_scrollBars[2].first) : 0;

  int64_t c = 1;
  int64_t r = 0;
  for (int32_t i = skipped; i < n; ++i) {
    const LegendEntry& entry = entries[static_cast<std::size_t>(i)];
    // Positions are rounded from the fractional step each time rather than summed from rounded
    // steps, so the error does not grow: a step of 33.3 puts columns at 0, 33 and 67.
    const int32_t x = addPixels(items.left, roundPixel(static_cast<double>(c - 1) * columnStep));
    const int32_t y = addPixels(items.top, roundPixel(static_cast<double>(r) * rowStep));
    // Entries fill a row from left to right before the next row starts, so once a row begins at or
    // below the bottom no later entry can fit.
    if (y >= bottom) break;

    core::Rect box;
    box.left = addPixels(x, s);
    box.right = std::min(addPixels(box.left, sw), items.right);
    // Centres the sample in its row: a row of 30 and a line height of 20 put it 5 pixels down.
    box.top = addPixels(y, roundPixel((rowStep - lh) * 0.5));
    box.bottom = addPixels(box.top, lh);
    if (box.bottom > bottom) {
      // An item that does not fit below is not drawn, not even in part.
    } else {
      if (!isEmpty(box)) {
        std::unique_ptr<grphcs::BrushBase> brush;
        if (!monochrome)
          brush = std::make_unique<grphcs::BrushSpec>(entry.color);
        else if (blackSamples)
          brush = std::make_unique<grphcs::BrushSpec>(kOpaqueBlack);
        else
          monochromeBrushFor(entry.color, brush);
        // Older compatibility versions draw a framed rectangle for every entry, even one with a
        // line sample. Later ones choose between a line and a marker.
        if (version < kVersion8_3_10) {
          const grphcs::PenSpec frame(borderColor, 1);
          target->fillRectangle(brush.get(), box, &frame);
        } else if (entry.lineSample) {
          grphcs::PenSpec pen;
          const int32_t lineWidth = entry.line.kind() == 0 ? 0 : entry.line.width();
          makeLinePen(entry.line.kind(), lineWidth, entry.color, pen, m_ScaleFactor);
          draw_line_sample(*target, monochrome, entry.markerKind, entry.color, box, pen);
        } else {
          grphcs::PenSpec pen;
          pen.color = entry.selected ? kOpaqueBlack : borderColor;
          // The marker sits at the centre of the box, and its size argument is a quarter of the
          // box height, 5 for a box of 20.
          draw_marker(entry.markerKind, brush.get(), *target, (box.left + box.right) / 2, (box.top + box.bottom) / 2,
                      (box.bottom - box.top) * 0.25, &pen, 0.0);
        }
      }
      core::Rect text(addPixels(box.right, s), y, addPixels(x, roundPixel(columnStep)),
                      addPixels(y, roundPixel(rowStep)));
      if (wrapping) {
        core::Rect needed;
        if (SUCCEEDED(target->measureTextBlock(entry.text.c_str(), -1, text, font, options, &needed))) {
          // Moves a wrapped text down by half of the spare height: a block of 40 in a row of 50
          // starts 5 lower. A block taller than the row stays at the top. This comes before the
          // clipping below, so the full row height counts.
          const int32_t room = height(text) - height(needed);
          if (room > 0) text.top = addPixels(text.top, room / 2);
        }
      }
      text.right = std::min(text.right, items.right);
      text.bottom = std::min(text.bottom, bottom);
      if (!isEmpty(text) && !entry.text.empty())
        target->drawText(entry.text.c_str(), -1, text, font, &textBrush, options);
      // The legend's hit regions go to the chart's region lists of the interactive presenter,
      // which this build does not have yet.
    }
    if (++c > cols) {
      c = 1;
      ++r;
    }
  }
  m_LegendLayoutPending = false;
}

namespace {

/// The series texts that the legend measuring walks, in model order.
std::vector<tql::WString> legendMeasureTexts(Chart& chart) {
  // Stock and open-high-low-close charts contribute at most the active series. For other types the
  // summary series comes last, and series that are not displayed are left out only while the
  // summary is shown.
  std::vector<tql::WString> texts;
  const tql::WString language = chart.currentLanguage();
  const ChartType type = chartTypeOf(chart.getChartType());
  const int32_t count = chart.seriesCountInUse();
  if (type == ct::Stock || type == ct::OpenHighLowClose) {
    const int32_t active = chart.activeSeriesInUse();
    if (active >= 0 && active < count)
      if (const SeriesData* series = chart.getRenderSeries(active)) texts.push_back(series->getText(language.view()));
    return texts;
  }
  const ChartCalculator& state = chart.calculator();
  for (int32_t i = 0; i < count; ++i) {
    const SeriesData* series = chart.getRenderSeries(i);
    if (!series) continue;
    const SeriesExtremes* extremes = state.seriesExtremes(i);
    if (state.summarySeriesShown && extremes && !extremes->displayed) continue;
    texts.push_back(series->getText(language.view()));
  }
  if (state.summarySeriesShown)
    if (const SeriesData* summary = chart.getSummaryRenderSeries()) texts.push_back(summary->getText(language.view()));
  return texts;
}

}  // namespace

// False means that both outputs are untouched: no texts, no target or no font. On true, a text
// that could not be measured is simply passed over, and a failed font height gives a lineHeight of
// 0.
bool Chart::measureLegendItems(int32_t, int32_t& maxTextWidth, int32_t& lineHeight, grphcs::IGraphics* target) {
  const std::vector<tql::WString> texts = legendMeasureTexts(*this);
  if (texts.empty() || !target) return false;
  core::KyLogFont font;
  if (FAILED(createLegendFont(target, font))) return false;
  maxTextWidth = 0;
  for (const tql::WString& text : texts) {
    core::Rect box;
    if (SUCCEEDED(target->measureText(text.c_str(), -1, 0, 0, font, 1, &box)))
      maxTextWidth = std::max(maxTextWidth, box.right - box.left);
  }
  int32_t height = 0;
  lineHeight = SUCCEEDED(target->getFontHeight(font, &height)) ? height : 0;
  return true;
}

// Finds the tallest text when each is wrapped to textWidth. On an early return maxHeight keeps the
// caller's value, so the caller has to initialise it.
void Chart::measureLegendItemHeight(int32_t textWidth, int32_t, int32_t& maxHeight, grphcs::IGraphics* target) {
  const std::vector<tql::WString> texts = legendMeasureTexts(*this);
  if (texts.empty() || !target) return;
  core::KyLogFont font;
  if (FAILED(createLegendFont(target, font))) return;
  maxHeight = 0;
  const grphcs::TextOptions wrapped{0, 0, true, true, false, 0, 1};
  for (const tql::WString& text : texts) {
    core::Rect box;
    if (SUCCEEDED(target->measureTextBlock(text.c_str(), -1, core::Rect(0, 0, textWidth, 0), font, wrapped, &box)))
      maxHeight = std::max(maxHeight, box.bottom - box.top);
  }
}

bool Chart::computeLegendScrolling() {
  ScrollBarState& bar = m_scrollBars[2];
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) {
    bar.last = bar.page = bar.first = 0;
    return false;
  }
  core::KyLogFont font;
  int32_t fontHeight = 0;
  if (SUCCEEDED(createLegendFont(measuring.get(), font))) measuring->getFontHeight(font, &fontHeight);
  const int64_t rowHeight = int64_t{fontHeight} + twoPixelsScaled();
  const core::Rect& content = m_AreasLayout.legendHolder().contentRect;
  int64_t available = int64_t{content.bottom} - content.top;
  // A custom model's heading takes its height from the space for rows, which never drops below 0
  // for that reason.
  if (m_CustomModel) {
    int32_t heading = 0;
    m_CustomModel->getHeadingHeight(0, &heading);
    available = std::max<int64_t>(available - heading, 0);
  }
  // Legends whose titles come from a hierarchical item store count that store's items, which
  // this build does not have; every other legend counts the legend painter's entries.
  ChartLegendPainter painter(*this);
  if (SUCCEEDED(createLegendFont(measuring.get(), font))) painter.layout(measuring.get(), font);
  const int64_t items = static_cast<int64_t>(painter.entries().size());
  // With 10 entries, rows of 22 and 100 available, 220 does not fit: the page is 4, the last index
  // 9, and the first entry is held between 0 and 6 so that the final page stays full.
  if (items * rowHeight > available) {
    const int64_t page = rowHeight < 1 ? 0 : available / rowHeight;
    bar.last = static_cast<int32_t>(items - 1);
    bar.page = static_cast<int32_t>(page);
    bar.first = static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(bar.first, items - page), 0));
    return true;
  }
  // When everything fits only the position is reset; last and page keep their values, so the
  // return value tells whether scrolling applies.
  bar.first = 0;
  return false;
}

}  // namespace chart
