#include "painters/LegendPainter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "module/ColorShading.h"
#include "module/ProcessServices.h"
#include "paint/AreaFrame.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "paint/LinePen.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PixelRounding.h"
#include "painters/ChartLegendPainter.h"
#include "painters/PointMarker.h"
#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kDefaultLegendScrollBarWidth = 16;
constexpr int32_t kTextTrimming = 4;

bool legendUsesMarkerSamples(int32_t version, ChartType type) {
  return version >= kVersion8_3_10 && typeOffersPointsConnection(type);
}

int32_t height(const core::Rect& r) { return rectHeight(r); }
bool isEmpty(const core::Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

/// The series texts that the legend measuring walks, in model order.
std::vector<tql::WString> legendMeasureTexts(const ChartSource& chart, const ChartCalculator& state) {
  std::vector<tql::WString> texts;
  const tql::WString language = chart.currentLanguage();
  const int32_t count = chart.seriesCountInUse();
  if (isStockType(chartTypeOf(chart.properties().ChartType))) {
    const int32_t active = chart.activeSeriesInUse();
    if (active >= 0 && active < count)
      if (const SeriesData* series = chart.renderSeries(active)) texts.push_back(series->getText(language.view()));
    return texts;
  }
  for (int32_t i = 0; i < count; ++i) {
    const SeriesData* series = chart.renderSeries(i);
    if (!series) continue;
    const SeriesExtremes* extremes = state.seriesExtremes(i);
    if (state.summarySeriesShown && extremes && !extremes->displayed) continue;
    texts.push_back(series->getText(language.view()));
  }
  if (state.summarySeriesShown)
    if (const SeriesData* summary = chart.summaryRenderSeries()) texts.push_back(summary->getText(language.view()));
  return texts;
}

}  // namespace

int32_t LegendPainter::twoPixelsScaled(const ChartSource& chart) {
  return std::max(0, roundPixel(2.0 * chart.scaleFactor()));
}

core::Rect LegendPainter::itemsRect(const ChartSource& chart, const core::Rect* source) {
  core::Rect out = source ? *source : chart.legendArea().contentRect;
  if (!chart.properties().LegendAreaScrolling) return out;
  const int32_t bar = chart.hostScrollBarWidth().value_or(kDefaultLegendScrollBarWidth);
  out.right = std::max(out.left, addPixels(out.right, -int64_t{bar}));
  return out;
}

void LegendPainter::paint() const {
  grphcs::IGraphics* target = m_context.target;
  if (!target) return;
  const ChartSource& chart = *m_context.chart;
  const ChartProperties& props = chart.properties();
  const bool monochrome = m_context.monochrome;
  const AreaPlacementHolder& legend = chart.legendArea();
  const AreaAppearance area{props.LegendAreaTransparent, props.LegendAreaBackColor, props.LegendAreaBorder,
                            props.LegendAreaBorderColor, legend.outerRect};
  fillAndFrameArea(chart, target, area, monochrome, MonochromeBorder::OpaqueBlack, true, true);

  uint32_t textColor = kOpaqueBlack;
  uint32_t borderColor = kOpaqueBlack;
  if (!monochrome) {
    resolveStyleColor(textColor, props.LegendAreaTextColor, chart.styleObject(), core::kInvalidKyStyleEntryId);
    resolveStyleColor(borderColor, props.LegendAreaBorderColor, chart.styleObject(), core::kInvalidKyStyleEntryId);
  }
  core::KyLogFont font;
  if (FAILED(chart.legendFont(target, font))) return;
  const int32_t s = twoPixelsScaled(chart);
  bool scrolling = props.LegendAreaScrolling;
  core::Rect items;
  if (!chart.isDrawingOnTemporaryLayout() || chart.isReportingPictureScrollBars()) {
    items = itemsRect(chart, &legend.contentRect);
  } else {
    items = legend.contentRect;
    scrolling = false;
  }
  const int32_t bottom = items.bottom;
  // Legends of charts whose series titles come from a hierarchical item store are trees of
  // that store, which this build does not have yet; such a legend shows only its area.
  if (chart.hasSeriesTitleProvider()) return;

  ChartLegendPainter painter(m_context);
  painter.layout(target, font);
  const std::vector<LegendEntry>& entries = painter.entries();
  const int32_t n = static_cast<int32_t>(entries.size());
  if (n == 0) return;
  const int32_t lh = painter.lineHeight();
  const int32_t sw = painter.hasLineSample() ? 2 * lh : lh;
  const int64_t W = int64_t{items.right} - items.left;
  const int64_t H = int64_t{bottom} - items.top;
  if (W <= int64_t{sw} + 2 * int64_t{s} || lh <= 0) return;
  const int64_t cw = int64_t{painter.widestText()} + sw + 2 * int64_t{s};
  int64_t cols = W / cw;
  bool wrapping = false;
  double columnStep = 0.0;
  double rowStep = 0.0;
  const double minRow = static_cast<double>(lh) + s;
  if (cols > 1 && !scrolling) {
    int64_t rows = 1;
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
      rowStep = static_cast<double>(H) / n;
      wrapping = true;
      if (s + 2.0 * m_context.calculation->plotFontHeight > rowStep) {
        wrapping = false;
        rowStep = std::max(minRow, static_cast<double>(H) / n);
      }
    }
  }
  const grphcs::TextOptions options{0, wrapping ? 0 : 1, wrapping, true, true, 0, kTextTrimming};
  const grphcs::BrushSpec textBrush(textColor);
  const int32_t version = chart.hostCompatibilityVersion();
  const ChartType type = chartTypeOf(props.ChartType);
  const bool blackSamples =
      monochrome && legendUsesMarkerSamples(version, type) && !chart.pointsConnected() && type != ct::Bubble;
  const int32_t skipped = scrolling ? std::max(0, chart.legendFirstVisibleItem()) : 0;
  // A context without the pass's brushes gets hatches of its own for this legend.
  MonochromeBrushCache ownBrushes;
  MonochromeBrushCache& hatches = m_context.monochromeBrushes ? *m_context.monochromeBrushes : ownBrushes;

  int64_t c = 1;
  int64_t r = 0;
  for (int32_t i = skipped; i < n; ++i) {
    const LegendEntry& entry = entries[static_cast<std::size_t>(i)];
    const int32_t x = addPixels(items.left, roundPixel(static_cast<double>(c - 1) * columnStep));
    const int32_t y = addPixels(items.top, roundPixel(static_cast<double>(r) * rowStep));
    if (y >= bottom) break;

    core::Rect box;
    box.left = addPixels(x, s);
    box.right = std::min(addPixels(box.left, sw), items.right);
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
          hatches.brushFor(entry.color, brush);
        if (version < kVersion8_3_10) {
          const grphcs::PenSpec frame(borderColor, 1);
          target->fillRectangle(brush.get(), box, &frame);
        } else if (entry.lineSample) {
          grphcs::PenSpec pen;
          const int32_t lineWidth = entry.line.kind() == 0 ? 0 : entry.line.width();
          makeLinePen(entry.line.kind(), lineWidth, entry.color, pen, chart.scaleFactor());
          draw_line_sample(*target, monochrome, entry.markerKind, entry.color, box, pen);
        } else {
          grphcs::PenSpec pen;
          pen.color = entry.selected ? kOpaqueBlack : borderColor;
          draw_marker(entry.markerKind, brush.get(), *target, midpoint(box.left, box.right),
                      midpoint(box.top, box.bottom), height(box) * 0.25, &pen, 0.0);
        }
      }
      core::Rect text(addPixels(box.right, s), y, addPixels(x, roundPixel(columnStep)),
                      addPixels(y, roundPixel(rowStep)));
      if (wrapping) {
        core::Rect needed;
        if (SUCCEEDED(target->measureTextBlock(entry.text.c_str(), -1, text, font, options, &needed))) {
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
}

bool LegendPainter::measureItems(int32_t& maxTextWidth, int32_t& lineHeight) const {
  grphcs::IGraphics* target = m_context.target;
  const std::vector<tql::WString> texts = legendMeasureTexts(*m_context.chart, *m_context.calculation);
  if (texts.empty() || !target) return false;
  core::KyLogFont font;
  if (FAILED(m_context.chart->legendFont(target, font))) return false;
  maxTextWidth = 0;
  for (const tql::WString& text : texts) {
    core::Rect box;
    if (SUCCEEDED(target->measureText(text.c_str(), -1, 0, 0, font, 1, &box)))
      maxTextWidth = std::max(maxTextWidth, box.right - box.left);
  }
  int32_t fontHeight = 0;
  lineHeight = SUCCEEDED(target->getFontHeight(font, &fontHeight)) ? fontHeight : 0;
  return true;
}

void LegendPainter::measureItemHeight(int32_t textWidth, int32_t& maxHeight) const {
  grphcs::IGraphics* target = m_context.target;
  const std::vector<tql::WString> texts = legendMeasureTexts(*m_context.chart, *m_context.calculation);
  if (texts.empty() || !target) return;
  core::KyLogFont font;
  if (FAILED(m_context.chart->legendFont(target, font))) return;
  maxHeight = 0;
  const grphcs::TextOptions wrapped{0, 0, true, true, false, 0, 1};
  for (const tql::WString& text : texts) {
    core::Rect box;
    if (SUCCEEDED(target->measureTextBlock(text.c_str(), -1, core::Rect(0, 0, textWidth, 0), font, wrapped, &box)))
      maxHeight = std::max(maxHeight, box.bottom - box.top);
  }
}

LegendScrollRange LegendPainter::computeScrolling() const {
  const ChartSource& chart = *m_context.chart;
  LegendScrollRange range;
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) return range;
  range.measured = true;
  core::KyLogFont font;
  int32_t fontHeight = 0;
  if (SUCCEEDED(chart.legendFont(measuring.get(), font))) measuring->getFontHeight(font, &fontHeight);
  const int64_t rowHeight = int64_t{fontHeight} + twoPixelsScaled(chart);
  const core::Rect& content = chart.legendArea().contentRect;
  int64_t available = int64_t{content.bottom} - content.top;
  if (const std::optional<int32_t> heading = chart.customLegendHeadingHeight())
    available = std::max<int64_t>(available - *heading, 0);
  // Legends whose titles come from a hierarchical item store count that store's items, which
  // this build does not have; every other legend counts the legend painter's entries.
  PaintContext measuringContext = m_context;
  measuringContext.target = measuring.get();
  ChartLegendPainter painter(measuringContext);
  if (SUCCEEDED(chart.legendFont(measuring.get(), font))) painter.layout(measuring.get(), font);
  const int64_t items = static_cast<int64_t>(painter.entries().size());
  if (items * rowHeight > available) {
    const int64_t page = rowHeight < 1 ? 0 : available / rowHeight;
    range.needed = true;
    range.last = static_cast<int32_t>(items - 1);
    range.page = static_cast<int32_t>(page);
    range.first =
        static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(chart.legendFirstVisibleItem(), items - page), 0));
  }
  return range;
}

}  // namespace chart
