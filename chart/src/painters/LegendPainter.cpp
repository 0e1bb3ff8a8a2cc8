/*
 * Paints the chart's legend and measures it for resizing and scrolling. paint draws the area,
 * gathers font, colours, item rectangle and brushes into one Frame, and passes that to paintTree
 * when the chart has a series title provider, or to paintGrid otherwise. Both forms draw samples
 * and texts and, when the Frame asks for it, record hit regions in the context's records. The
 * measuring methods draw nothing: measureForWidth works on the series texts, while
 * computeScrolling counts rows with a graphics object of its own.
 */
#include "painters/LegendPainter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "engine/SeriesTitleProvider.h"
#include "module/ProcessServices.h"
#include "paint/AreaFrame.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartStyleView.h"
#include "paint/ExpandButton.h"
#include "paint/LinePen.h"
#include "paint/MarkupScopes.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "paint/SeriesTitleProviderView.h"
#include "painters/ChartLegendPainter.h"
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
constexpr int32_t kLegendResizeTextMargin = 4;

bool legendUsesMarkerSamples(int32_t version, ChartType type) {
  return version >= kVersion8_3_10 && typeOffersPointsConnection(type);
}

int32_t height(const core::Rect& r) { return rectHeight(r); }
bool isEmpty(const core::Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

/// The series texts that the legend measuring walks, in model order.
std::vector<tql::WString> legendMeasureTexts(const ChartSource& chart,
                                             const ChartCalculator& state) {
  // A stock chart contributes the text of its active series alone. Other charts contribute their
  // series in order, then the summary series if it is shown. Missing series are skipped, so the
  // list can be empty, and the measuring methods then report nothing.
  std::vector<tql::WString> texts;
  const tql::WString language = chart.currentLanguage();
  const int32_t count = chart.seriesCountInUse();
  if (isStockType(chartTypeOf(chart.properties().ChartType))) {
    const int32_t active = chart.activeSeriesInUse();
    if (active >= 0 && active < count)
      if (const SeriesData* series = chart.renderSeries(active))
        texts.push_back(series->getText(language.view()));
    return texts;
  }
  for (int32_t i = 0; i < count; ++i) {
    const SeriesData* series = chart.renderSeries(i);
    if (!series) continue;
    const SeriesExtremes* extremes = state.seriesExtremes(i);
    // A series is left out only while the summary series is shown and its extremes say that it is
    // not displayed. Without extremes it stays in the list.
    if (state.summarySeriesShown && extremes && !extremes->displayed) continue;
    texts.push_back(series->getText(language.view()));
  }
  if (state.summarySeriesShown)
    if (const SeriesData* summary = chart.summaryRenderSeries())
      texts.push_back(summary->getText(language.view()));
  return texts;
}

}  // namespace

// The gap used between sample, text and rows: 2 pixels at scale 1, 3 at scale 1.5. It is never
// negative, so the row height that paintTree builds from it stays at least the line height.
int32_t LegendPainter::twoPixelsScaled(const ChartSource& chart) {
  return std::max(0, roundPixel(2.0 * chart.scaleFactor()));
}

core::Rect LegendPainter::itemsRect(const ChartSource& chart, const core::Rect* source) {
  core::Rect out = source ? *source : chart.legendArea().contentRect;
  if (!chart.properties().LegendAreaScrolling) return out;
  const int32_t bar = chart.hostScrollBarWidth().value_or(kDefaultLegendScrollBarWidth);
  // Takes the scroll bar's strip off the right side without letting the rectangle invert. With a
  // bar of 16, a right edge of 200 becomes 184, while a rectangle from 100 to 110 collapses to
  // zero width at 100.
  out.right = std::max(out.left, addPixels(out.right, -int64_t{bar}));
  return out;
}

/// What one legend paint shares between its grid and its tree form.
struct LegendPainter::Frame {
  grphcs::IGraphics* target = nullptr;
  core::KyLogFont font;
  uint32_t textColor = kOpaqueBlack;
  uint32_t borderColor = kOpaqueBlack;
  // The scaled gap from twoPixelsScaled.
  int32_t s = 0;
  bool scrolling = false;
  core::Rect items;
  /// The items' bottom, above a custom model's extra part.
  int32_t bottom = 0;
  /// Legend regions are recorded in this paint.
  bool recordRegions = false;
  // Not owned. It points at the pass's cache or at a local of paint, so a Frame must not outlive
  // the paint call that filled it.
  MonochromeBrushCache* hatches = nullptr;
};

void LegendPainter::paint() const {
  grphcs::IGraphics* target = m_context.target;
  if (!target) return;
  const ChartSource& chart = *m_context.chart;
  const ChartProperties& props = chart.properties();
  const bool monochrome = m_context.monochrome;
  const AreaPlacementHolder& legend = chart.legendArea();
  const AreaAppearance area{props.LegendAreaTransparent, props.LegendAreaBackColor,
                            props.LegendAreaBorder, props.LegendAreaBorderColor, legend.outerRect};
  // The background and border come before the font is fetched, so a legend whose font fails still
  // shows its empty area.
  fillAndFrameArea(chart, target, area, monochrome, MonochromeBorder::OpaqueBlack, true, true);

  Frame frame;
  frame.target = target;
  // In monochrome output the text and border colours keep the opaque black that Frame starts with.
  if (!monochrome) {
    chart.styleObject().resolveColor(frame.textColor, props.LegendAreaTextColor);
    chart.styleObject().resolveColor(frame.borderColor, props.LegendAreaBorderColor);
  }
  if (FAILED(chart.legendFont(target, frame.font))) return;
  frame.s = twoPixelsScaled(chart);
  frame.scrolling = props.LegendAreaScrolling;
  // While drawing on a temporary layout the items use the full content width and do not scroll,
  // unless the picture is to report its scroll bars. Both forms read frame.scrolling rather than
  // the property, so this choice also decides row heights and skipped items.
  if (!chart.isDrawingOnTemporaryLayout() || chart.isReportingPictureScrollBars()) {
    frame.items = itemsRect(chart, &legend.contentRect);
  } else {
    frame.items = legend.contentRect;
    frame.scrolling = false;
  }
  // Once per recalculation: a paint that records hit regions again re-arms the legend, whose
  // entries stand until the records are cleared.
  frame.recordRegions = m_context.records && chart.areLegendRegionsPending() &&
                        m_context.records->legendRegions().empty() &&
                        !chart.isDrawingToForeignTarget();
  frame.bottom = frame.items.bottom;
  const bool temporary = chart.isDrawingOnTemporaryLayout();
  // The extra part is cut from the bottom of the items. With items from 0 to 100, an extra of 30
  // leaves the items 0 to 70, and an extra of 150 leaves them no height at all. Only a positive
  // extra is painted.
  if (const int32_t extra = chart.customLegendExtraHeight(temporary); extra != 0) {
    frame.bottom = std::max(addPixels(frame.items.bottom, -int64_t{extra}), frame.items.top);
    if (int64_t{frame.bottom} < int64_t{frame.bottom} + extra)
      chart.paintCustomLegendExtra(temporary, target,
                                   core::Rect(frame.items.left, frame.bottom, frame.items.right,
                                              addPixels(frame.bottom, extra)),
                                   frame.recordRegions, monochrome);
  }
  // A context without the pass's brushes gets hatches of its own for this legend.
  MonochromeBrushCache ownBrushes;
  // The local cache is declared outside the choice of form because paintTree and paintGrid use
  // this pointer for as long as they run.
  frame.hatches = m_context.monochromeBrushes ? m_context.monochromeBrushes : &ownBrushes;
  if (const SeriesTitleProviderView provider = chart.seriesTitleProvider())
    paintTree(frame, provider);
  else
    paintGrid(frame);
}

void LegendPainter::recordRegion(const Frame& frame, const core::Rect& box, int32_t first,
                                 int32_t second, int32_t kind, bool textClipped,
                                 int64_t seriesKey) const {
  // This test also guards the records pointer below: paint sets recordRegions only when the
  // context has records.
  if (!frame.recordRegions) return;
  LegendRegion region;
  // The corners run from top left to bottom left, bottom right and top right; x and y must keep
  // the same order, since they are paired by position.
  region.x = {static_cast<double>(box.left), static_cast<double>(box.left),
              static_cast<double>(box.right), static_cast<double>(box.right)};
  region.y = {static_cast<double>(box.top), static_cast<double>(box.bottom),
              static_cast<double>(box.bottom), static_cast<double>(box.top)};
  region.first = first;
  region.second = second;
  region.kind = kind;
  region.textClipped = textClipped;
  region.seriesKey = seriesKey;
  m_context.records->addLegendRegion(region);
}

// Colour output gets a solid brush. Monochrome output gets solid black if the caller asks for it,
// otherwise the hatch for that colour from frame.hatches, which paint has set before either form
// runs.
std::unique_ptr<grphcs::BrushBase> LegendPainter::sampleBrush(const Frame& frame, uint32_t color,
                                                              bool black) const {
  std::unique_ptr<grphcs::BrushBase> brush;
  if (!m_context.monochrome)
    brush = std::make_unique<grphcs::BrushSpec>(color);
  else if (black)
    brush = std::make_unique<grphcs::BrushSpec>(kOpaqueBlack);
  else
    frame.hatches->brushFor(color, brush);
  return brush;
}

void LegendPainter::paintGrid(const Frame& frame) const {
  grphcs::IGraphics* target = frame.target;
  const ChartSource& chart = *m_context.chart;
  const ChartProperties& props = chart.properties();
  const bool monochrome = m_context.monochrome;
  const core::Rect& items = frame.items;
  const int32_t bottom = frame.bottom;
  const int32_t s = frame.s;
  const bool scrolling = frame.scrolling;

  ChartLegendPainter painter(m_context);
  painter.layout(target, frame.font, m_context.calculation->result().placedLegend());
  const std::vector<LegendEntry>& entries = painter.entries();
  const int32_t n = static_cast<int32_t>(entries.size());
  if (n == 0) return;
  const int32_t lh = painter.lineHeight();
  // A line sample needs twice the width of a square one, and if the painter has one at all, every
  // row reserves that width so that the texts line up.
  const int32_t sw = painter.hasLineSample() ? 2 * lh : lh;
  const int64_t W = int64_t{items.right} - items.left;
  const int64_t H = int64_t{bottom} - items.top;
  // Nothing is drawn when the sample and its gaps leave no width for text.
  if (W <= int64_t{sw} + 2 * int64_t{s} || lh <= 0) return;
  // The width of a full cell: widest text, sample and two gaps. A text of 50, a sample of 12 and
  // gaps of 2 make 66, so a legend 200 wide takes 3 columns.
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
    // Rows share the height evenly but never shrink below a line and its gap. If they then need
    // more than the height, the loop below stops at the bottom edge.
    rowStep = std::max(minRow, static_cast<double>(H) / static_cast<double>(rows));
  } else {
    cols = 1;
    columnStep = static_cast<double>(W);
    if (scrolling) {
      // A scrolling legend keeps rows at their minimum height, which is also the row height that
      // computeScrolling counts with.
      rowStep = minRow;
    } else if (W >= cw) {
      rowStep = std::max(minRow, static_cast<double>(H) / n);
    } else {
      rowStep = static_cast<double>(H) / n;
      wrapping = true;
      // Wrapping is given up when a row cannot hold two lines of the plot font. With a height of
      // 60, 4 entries, a font height of 10 and a gap of 2, 22 > 15, so the texts go back to one
      // line.
      if (s + 2.0 * m_context.calculation->plotFontHeight > rowStep) {
        wrapping = false;
        rowStep = std::max(minRow, static_cast<double>(H) / n);
      }
    }
  }
  const grphcs::TextOptions options{0, wrapping ? 0 : 1, wrapping, true, true, 0, kTextTrimming};
  const grphcs::BrushSpec textBrush(frame.textColor);
  const int32_t version = chart.hostCompatibilityVersion();
  const ChartType type = chartTypeOf(props.ChartType);
  // Monochrome marker samples are solid black instead of hatched when the points are not
  // connected; bubble charts keep their hatches.
  const bool blackSamples = monochrome && legendUsesMarkerSamples(version, type) &&
                            !chart.pointsConnected() && type != ct::Bubble;
  const int32_t skipped = scrolling ? std::max(0, chart.legendFirstVisibleItem()) : 0;

  // c counts columns from 1 and r counts rows from 0, so entries fill a row from left to right
  // before the next one starts.
  int64_t c = 1;
  int64_t r = 0;
  for (int32_t i = skipped; i < n; ++i) {
    const LegendEntry& entry = entries[static_cast<std::size_t>(i)];
    // Each position is computed from its index instead of adding up rounded steps, so rounding
    // errors do not accumulate: a step of 66.67 puts the columns at 0, 67 and 133.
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
        std::unique_ptr<grphcs::BrushBase> brush = sampleBrush(frame, entry.color, blackSamples);
        LegendItemMarkupScope group(m_context.tagger, entry.index, entry.ownerKey, entry.kind);
        // Hosts below this compatibility version get a filled, framed box for every entry,
        // whatever its marker or line; later ones get a line sample or a marker.
        if (version < kVersion8_3_10) {
          const grphcs::PenSpec edge(frame.borderColor, 1);
          target->fillRectangle(brush.get(), box, &edge);
        } else if (entry.lineSample) {
          grphcs::PenSpec pen;
          const int32_t lineWidth = entry.line.kind() == 0 ? 0 : entry.line.width();
          makeLinePen(entry.line.kind(), lineWidth, entry.color, pen, chart.scaleFactor());
          draw_line_sample(*target, monochrome, entry.markerKind, entry.color, box, pen);
        } else {
          grphcs::PenSpec pen;
          pen.color = entry.selected ? kOpaqueBlack : frame.borderColor;
          draw_marker(entry.markerKind, brush.get(), *target, midpoint(box.left, box.right),
                      midpoint(box.top, box.bottom), height(box) * 0.25, &pen, 0.0);
        }
      }
      core::Rect text(addPixels(box.right, s), y, addPixels(x, roundPixel(columnStep)),
                      addPixels(y, roundPixel(rowStep)));
      // Wrapped text is centred in its row by moving the top down by half of the spare height. A
      // row of 40 and a text of 26 shift it by 7. If measuring fails, the text starts at the top
      // of the row.
      if (wrapping) {
        core::Rect needed;
        if (SUCCEEDED(target->measureTextBlock(entry.text.c_str(), -1, text, frame.font, options,
                                               &needed))) {
          const int32_t room = height(text) - height(needed);
          if (room > 0) text.top = addPixels(text.top, room / 2);
        }
      }
      // The clipping comes after the centring, so that the spare height is worked out from the
      // full row. Rounded steps may reach past the items' edges, and the text must not.
      text.right = std::min(text.right, items.right);
      text.bottom = std::min(text.bottom, bottom);
      if (!isEmpty(text) && !entry.text.empty())
        target->drawText(entry.text.c_str(), -1, text, frame.font, &textBrush, options);
      if (frame.recordRegions) {
        // Measured in a box three times as tall, so that a text that does not fit shows it.
        const core::Rect room(text.left, text.top, text.right,
                              addPixels(0, 3 * int64_t{text.bottom} - 2 * int64_t{text.top}));
        core::Rect needed;
        bool clipped = false;
        if (SUCCEEDED(target->measureTextBlock(entry.text.c_str(), -1, room, frame.font, options,
                                               &needed)))
          clipped = height(needed) > height(text) || needed.width() > text.width();
        // The region is the text widened to the left by the sample width, so a hit on the sample
        // finds the entry as well. It is recorded even for an entry with an empty text.
        recordRegion(
            frame,
            core::Rect(addPixels(text.left, -int64_t{sw}), text.top, text.right, text.bottom),
            entry.index, entry.ownerKey, entry.kind, clipped, entry.seriesId);
      }
    }
    // This step also runs for an entry that was not drawn, which keeps the cell in line with the
    // entry's index.
    if (++c > cols) {
      c = 1;
      ++r;
    }
  }
}

void LegendPainter::paintTree(const Frame& frame, SeriesTitleProviderView provider) const {
  grphcs::IGraphics* target = frame.target;
  const ChartSource& chart = *m_context.chart;
  const core::Rect& items = frame.items;
  const int32_t bottom = frame.bottom;
  const int32_t s = frame.s;
  const int32_t indent = roundPixel(chart.scaleFactor() * 9.0);
  const bool tree = provider.hasNestedItems();
  const int32_t n = provider.countShownItems(0);
  int32_t lh = 0;
  if (FAILED(target->getFontHeight(frame.font, &lh)) || lh <= 0) return;
  const int64_t rh = int64_t{lh} + s;
  const int64_t H = int64_t{bottom} - items.top;
  // The shown items share the height unless the legend scrolls. With a line of 12, a gap of 2, a
  // height of 100 and 4 items, a row is 25 high; with 10 items it is held at 14. The test of n
  // prevents a division by zero.
  const int64_t rowStep = (!frame.scrolling && n > 0) ? std::max<int64_t>(rh, H / n) : rh;
  const grphcs::TextOptions oneLine{0, 1, false, true, false, 1, kTextTrimming};
  const grphcs::TextOptions wrapped{0, 0, true, true, false, 1, kTextTrimming};
  const grphcs::BrushSpec textBrush(frame.textColor);
  const tql::WString language = chart.currentLanguage();
  int32_t skip = frame.scrolling ? std::max(0, chart.legendFirstVisibleItem()) : 0;
  int64_t y = items.top;
  // The store answers -1 after its last item; the walk also ends when no row fits any more.
  for (int32_t item = provider.firstShownItem(0); item >= 0; item = provider.nextShownItem(item)) {
    // Items above the first visible one are walked but take no height, so y still stands at the
    // top when the first row is drawn.
    if (skip > 0) {
      --skip;
      continue;
    }
    // Only whole rows are drawn. The test also keeps y between the items' top and bottom, so the
    // cast to 32 bits on the next line loses nothing.
    if (y > int64_t{bottom} - rowStep) break;
    const int32_t top = static_cast<int32_t>(y);
    const bool children = provider.isExpandableItem(item);
    const bool expanded = provider.isItemExpanded(item);
    const int64_t level = std::max(0, provider.itemLevel(item));
    uint32_t color = 0;
    chart.styleObject().resolveColor(color, provider.itemColor(item));
    const tql::WString text = provider.itemPresentation(item, language);

    int64_t sampleLeft = 0;
    // Without nested items there are no buttons, and the level alone indents the sample. With
    // them, every row reserves the button's width, even one that has no button, so samples of the
    // same level line up.
    if (!tree) {
      sampleLeft = int64_t{items.left} + level * rh + s;
    } else {
      // One level's indent. With a line of 12, a button of 9 and a gap of 2 it is 1 + 9 + 2 = 12,
      // so a level 2 item has its button 26 pixels from the left.
      const int64_t step = (int64_t{lh} - indent) / 2 + indent + s;
      const int32_t bx = addPixels(items.left, level * step + s);
      if (children) {
        const int32_t by = addPixels(top, (rowStep - indent) / 2);
        drawExpandButton(target, bx, by, indent, expanded);
        if (frame.recordRegions)
          m_context.records->addExpandButton(ExpandButtonRegion{
              item, static_cast<double>(bx), static_cast<double>(addPixels(bx, indent)),
              static_cast<double>(by), static_cast<double>(addPixels(by, indent))});
      }
      sampleLeft = int64_t{bx} + indent + s;
    }
    core::Rect box;
    box.left = addPixels(0, sampleLeft);
    box.right = std::min(addPixels(box.left, lh), items.right);
    box.top = addPixels(top, (rowStep - lh) / 2);
    box.bottom = addPixels(box.top, lh);
    if (box.bottom > bottom) {
      y += rowStep;
      continue;
    }
    int32_t position = 0;
    // Items that the calculation does not find as a display series are drawn but record no region.
    const bool regionWanted = m_context.calculation->findDisplaySeriesIndex(item, position);
    // In a tree, an expanded group shows its text without a sample; a collapsed one keeps it. The
    // text does not move, because its left edge comes from the box either way.
    if (!(tree && expanded && provider.isGroupItem(item))) {
      std::unique_ptr<grphcs::BrushBase> brush = sampleBrush(frame, color, false);
      const grphcs::PenSpec edge(frame.borderColor, 1);
      target->fillRectangle(brush.get(), box, &edge);
      if (regionWanted)
        recordRegion(frame, box, item, LegendEntry::kSeriesOwnerKey, LegendEntry::kSeries, false);
    }
    core::Rect textRect(addPixels(box.right, s), top, items.right, bottom);
    grphcs::TextOptions options = oneLine;
    if (!frame.scrolling && !text.empty()) {
      core::Rect needed;
      // The text is first measured on one line, and wrapping is tried only if it is too wide.
      // Wrapped text that is higher than the row goes back to one line with its rectangle
      // untouched; otherwise it is centred in the row. A scrolling legend skips all this and keeps
      // one line.
      if (SUCCEEDED(
              target->measureTextBlock(text.c_str(), -1, textRect, frame.font, options, &needed)) &&
          needed.width() > textRect.width()) {
        options = wrapped;
        const core::Rect row(textRect.left, top, textRect.right, addPixels(top, rowStep));
        if (SUCCEEDED(
                target->measureTextBlock(text.c_str(), -1, row, frame.font, options, &needed))) {
          if (height(needed) > rowStep) {
            options = oneLine;
          } else {
            textRect.top = addPixels(top, (rowStep - height(needed)) / 2);
            textRect.bottom = addPixels(textRect.top, height(needed));
          }
        }
      }
    }
    if (!isEmpty(textRect) && !text.empty()) {
      target->drawText(text.c_str(), -1, textRect, frame.font, &textBrush, options);
      if (regionWanted)
        recordRegion(frame, textRect, item, LegendEntry::kSeriesOwnerKey, LegendEntry::kSeries,
                     false);
    }
    y += rowStep;
  }
}

// Returns false, with both outputs unchanged, when there is no text, no target or no font. A text
// whose measuring fails is passed over, and a failed font height gives a line height of 0.
bool LegendPainter::measureItems(int32_t& maxTextWidth, int32_t& lineHeight) const {
  grphcs::IGraphics* target = m_context.target;
  const std::vector<tql::WString> texts =
      legendMeasureTexts(*m_context.chart, *m_context.calculation);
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

// Finds the height of the tallest text when wrapped to textWidth. maxHeight keeps the caller's
// value when there is nothing to measure with, and becomes 0 before the first text is measured.
void LegendPainter::measureItemHeight(int32_t textWidth, int32_t& maxHeight) const {
  grphcs::IGraphics* target = m_context.target;
  const std::vector<tql::WString> texts =
      legendMeasureTexts(*m_context.chart, *m_context.calculation);
  if (texts.empty() || !target) return;
  core::KyLogFont font;
  if (FAILED(m_context.chart->legendFont(target, font))) return;
  maxHeight = 0;
  const grphcs::TextOptions wrapped{0, 0, true, true, false, 0, 1};
  for (const tql::WString& text : texts) {
    core::Rect box;
    if (SUCCEEDED(target->measureTextBlock(text.c_str(), -1, core::Rect(0, 0, textWidth, 0), font,
                                           wrapped, &box)))
      maxHeight = std::max(maxHeight, box.bottom - box.top);
  }
}

host::LegendResizeMeasure LegendPainter::measureForWidth(int32_t legendWidth,
                                                         int32_t borderWidths) const {
  host::LegendResizeMeasure measure;
  // The line height from this first step is needed for the text width below. On failure the record
  // goes back with measured not set here.
  if (!measureItems(measure.maxTextWidth, measure.lineHeight)) return measure;
  measure.measured = true;
  // The room the sample takes beside the text: a line height and the gaps around it.
  const int64_t textWidth =
      int64_t{legendWidth} - borderWidths - measure.lineHeight - kLegendResizeTextMargin;
  // A legend width of 150, borders of 2, a line height of 12 and the margin of 4 leave 132 for the
  // text. The difference is formed in 64 bits and clamped, so extreme widths do not overflow.
  measureItemHeight(static_cast<int32_t>(std::clamp<int64_t>(textWidth, INT32_MIN, INT32_MAX)),
                    measure.maxItemHeight);
  return measure;
}

// Measures on a 1 x 1 graphics object instead of the context's target, so it does not depend on
// one being set. The range stays unmeasured only if that object cannot be created.
LegendScrollRange LegendPainter::computeScrolling() const {
  const ChartSource& chart = *m_context.chart;
  LegendScrollRange range;
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) return range;
  range.measured = true;
  core::KyLogFont font;
  int32_t fontHeight = 0;
  if (SUCCEEDED(chart.legendFont(measuring.get(), font)))
    measuring->getFontHeight(font, &fontHeight);
  const int64_t rowHeight = int64_t{fontHeight} + twoPixelsScaled(chart);
  const core::Rect& content = chart.legendArea().contentRect;
  int64_t available = int64_t{content.bottom} - content.top;
  // A custom heading takes its height from the rows, down to no room at all.
  if (const std::optional<int32_t> heading = chart.customLegendHeadingHeight())
    available = std::max<int64_t>(available - *heading, 0);
  // A tree legend counts its store's shown items; every other legend the legend painter's
  // entries.
  int64_t items = 0;
  if (const SeriesTitleProviderView provider = chart.seriesTitleProvider()) {
    items = std::max(0, provider->countShownItems(0));
  } else {
    // Works on a copy of the context, so that the measuring target does not replace the one in
    // m_context.
    PaintContext measuringContext = m_context;
    measuringContext.target = measuring.get();
    ChartLegendPainter painter(measuringContext);
    if (SUCCEEDED(chart.legendFont(measuring.get(), font))) painter.layout(measuring.get(), font);
    items = static_cast<int64_t>(painter.entries().size());
  }
  // 10 items of 14 pixels need 140. With 100 available, that gives a page of 7 whole rows, a last
  // index of 9 and a first item held between 0 and 3, so the final page stays full. When
  // everything fits, needed is not set.
  if (items * rowHeight > available) {
    const int64_t page = rowHeight < 1 ? 0 : available / rowHeight;
    range.needed = true;
    range.last = static_cast<int32_t>(items - 1);
    range.page = static_cast<int32_t>(page);
    range.first = static_cast<int32_t>(
        std::max<int64_t>(std::min<int64_t>(chart.legendFirstVisibleItem(), items - page), 0));
  }
  return range;
}

}  // namespace chart
