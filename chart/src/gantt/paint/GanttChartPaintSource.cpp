/*
 * Answers the painters' questions by asking the chart, its engine, its time scale and its items at
 * the time of each call. Colours read from those objects go through resolved, which applies the
 * style reference, or through ownColor, which reports an automatic colour as absent so that the
 * caller can pick a fallback. The role colours come ready resolved from the chart's colour set
 * instead. Selected intervals are not asked for again: the constructor keeps their keys and
 * selectedIntervalIds hands out that set. A missing engine or time scale gives a neutral or absent
 * answer, not an error.
 */
#include "gantt/paint/GanttChartPaintSource.h"

#include <algorithm>
#include <cmath>

#include "engine/IChart.h"
#include "gantt/BackgroundIntervalInterfaces.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartHostEvents.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/GanttChartSeries.h"
#include "gantt/TimeScaleInterfaces.h"
#include "gantt/TimeScaleLabelInterfaces.h"
#include "module/ColorShading.h"
#include "paint/ChartAnimationState.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/core/CompositeID.h"
#include "platform/core/MODX_Process.h"
#include "platform/grphcs/PictureService.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr int32_t kWrapPlacement = 2;
// The smallest ratio contrastingTextColor accepts. The ratio runs from 1 for equal luminances to
// 21 for black on white, (1 + 0.05) / (0 + 0.05).
constexpr double kTextContrast = 4.5;

// Turns an sRGB channel of 0..255 into linear light of 0..1, with a straight line near black and a
// power curve above it. A channel of 128 gives about 0.216, not 0.5, so luminances must not be
// computed from raw channels.
double channelLuminance(double c) {
  c /= 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0. Channels are doubles so that candidate
// colours can be measured before they are rounded.
double luminance(double r, double g, double b) {
  return 0.2126 * channelLuminance(r) + 0.7152 * channelLuminance(g) + 0.0722 * channelLuminance(b);
}

// Takes two luminances in either order, as the larger always goes on top. The 0.05 also keeps the
// divisor above zero for black.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

/// The colour's hue and saturation at lightness l (0..1), as 0..255 channels.
void fromHsl(double h, double s, double l, double out[3]) {
  // q and p are the highest and lowest channel values at this lightness. With s = 0 both equal l,
  // so the result is a grey whatever h is.
  const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const double p = 2 * l - q;
  for (int i = 0; i < 3; ++i) {
    // Red, green and blue read the same curve a third of the hue circle apart, at h + 1/3, h and h
    // - 1/3, wrapped back into 0..1. For h = 0, red reads 1/3 and gets q, while green at 0 and
    // blue at 2/3 get p.
    double t = h + (1 - i) / 3.0;
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    double v = p;
    if (t < 1 / 6.0)
      v = p + (q - p) * 6 * t;
    else if (t < 0.5)
      v = q;
    else if (t < 2 / 3.0)
      v = p + (q - p) * (2 / 3.0 - t) * 6;
    out[i] = v * 255.0;
  }
}

}  // namespace

GanttChartPaintSource::GanttChartPaintSource(GanttChart& chart, IUnknown* style)
    : m_chart(chart), m_style(style) {
  // The keys are kept in a member because selectedIntervalIds returns a reference, which needs a
  // set that outlives the call. A selection changed after construction does not show in this
  // object.
  IdSelection selection;
  m_chart.getSelectedIntervals(selection);
  m_selectedIntervals = selection.keys;
}

uint32_t GanttChartPaintSource::resolved(const core::Color& color) {
  uint32_t argb = 0;
  return resolveStyleColor(argb, color, m_style, core::kInvalidKyStyleEntryId);
}

std::optional<uint32_t> GanttChartPaintSource::ownColor(const core::Color& color) {
  // The test has to come before resolving: the resolved value is a plain ARGB number that no
  // longer tells whether the colour was automatic.
  if (color.isAutomatic()) return std::nullopt;
  return resolved(color);
}

uint32_t GanttChartPaintSource::roleColor(GanttColorRole role) {
  IGanttColorSet* set = m_chart.colorSet();
  // Without a colour set every role is opaque black, the same answer as for a role value the
  // switch does not cover.
  if (!set) return 0xFF000000u;
  switch (role) {
    case GanttColorRole::OutboundWholeInterval:
      return set->getOutboundWholeIntervalColorArgb(m_style);
    case GanttColorRole::LegendSeparator:
      return set->getLegendSeparatorLineColorArgb(m_style);
    // The role names and the colour set's names cross here: ScaleLines reads the header lines,
    // while the set's time-scale lines serve PointLines below.
    case GanttColorRole::ScaleLines:
      return set->getHeaderLinesColorArgb(m_style);
    case GanttColorRole::RowLines:
      return set->getGridLinesColorArgb(m_style);
    case GanttColorRole::PointLines:
      return set->getTimeScaleLinesColorArgb(m_style);
    case GanttColorRole::ScaleBackground:
      return set->getHeaderBackColorArgb(m_style);
    case GanttColorRole::ScaleText:
      return set->getPlotTextColorArgb(m_style);
    case GanttColorRole::Selection:
      return set->getSelectedValuesColorArgb(m_style);
    case GanttColorRole::CurrentValue:
      return set->getCurrentValueColorArgb(m_style);
    case GanttColorRole::IntervalOutline:
      return set->getIntervalOutlineColorArgb(m_style);
    case GanttColorRole::LinkLines:
      return set->getLinkLinesColorArgb(m_style);
    case GanttColorRole::ExpanderCircle:
      return set->getExpandMarkerLineColorArgb(m_style);
    case GanttColorRole::ExpanderSign:
      return set->getExpandMarkerSignColorArgb(m_style);
  }
  return 0xFF000000u;
}

void GanttChartPaintSource::monochromeBrush(uint32_t color,
                                            std::unique_ptr<grphcs::BrushBase>& brush) {
  // Without an engine the caller's brush is left as it was passed in.
  if (IChart* engine = m_chart.getChart()) engine->getMonochromeBrush(color, brush);
}

// Keeps the background's hue and saturation and moves the lightness away from it (towards white
// on a dark colour, black on a light one) until the text stands out; the far end always does.
uint32_t GanttChartPaintSource::contrastingTextColor(uint32_t background) {
  // The alpha byte is not read; the background counts as opaque.
  const double r = (background >> 16) & 0xFFu, g = (background >> 8) & 0xFFu,
               b = background & 0xFFu;
  const double maxC = std::max({r, g, b}) / 255.0, minC = std::min({r, g, b}) / 255.0;
  const double l = (maxC + minC) / 2;
  double h = 0, s = 0;
  // A grey keeps h = s = 0. The test also guards the divisions below, which would divide by zero
  // for black, white and other greys.
  if (maxC != minC) {
    const double d = maxC - minC;
    s = l > 0.5 ? d / (2 - maxC - minC) : d / (maxC + minC);
    const double rn = r / 255.0, gn = g / 255.0, bn = b / 255.0;
    // The hue is counted in sixths of the circle from the strongest channel. Adding 6 keeps reds
    // that lean towards blue from going negative: r = 255, g = 0, b = 51 gives -0.2 + 6 = 5.8,
    // then about 0.967 after the division.
    if (maxC == rn)
      h = (gn - bn) / d + (gn < bn ? 6 : 0);
    else if (maxC == gn)
      h = (bn - rn) / d + 2;
    else
      h = (rn - gn) / d + 4;
    h /= 6;
  }
  const double base = luminance(r, g, b);
  // Picks the end with the higher contrast, white on a tie. The two ends are equal near a
  // luminance of 0.179, where each gives about 4.58, so 4.5 is within reach for every background;
  // a threshold above 4.58 would not be. A mid grey of 128 has luminance 0.216 and so gets darker
  // text.
  const bool lighter = contrast(base, 1.0) >= contrast(base, 0.0);
  // Preset to the far end, pure white or black, which stays the answer if no step passes the test.
  double rgb[3] = {lighter ? 255.0 : 0.0, lighter ? 255.0 : 0.0, lighter ? 255.0 : 0.0};
  for (int step = 1; step <= 100; ++step) {
    // Each step covers a hundredth of the way from the background's lightness to the far end, and
    // the first that passes wins, so the text stays as near the background as the threshold
    // allows. On black, step 45 gives about 4.41 and step 46 about 4.58, so the text becomes the
    // grey 0.46 x 255 = 117.
    const double target = lighter ? l + (1 - l) * step / 100.0 : l - l * step / 100.0;
    double candidate[3];
    fromHsl(h, s, target, candidate);
    if (contrast(base, luminance(candidate[0], candidate[1], candidate[2])) >= kTextContrast) {
      std::copy(candidate, candidate + 3, rgb);
      break;
    }
  }
  const auto channel = [](double v) {
    // std::lround returns long, so the bounds are long as well: std::clamp deduces one type from
    // its three arguments.
    return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  return 0xFF000000u | channel(rgb[0]) << 16 | channel(rgb[1]) << 8 | channel(rgb[2]);
}

core::KyLine GanttChartPaintSource::scaleLines() {
  IChart* engine = m_chart.getChart();
  return engine ? engine->getScaleLines() : core::KyLine();
}

std::optional<uint32_t> GanttChartPaintSource::scaleColor() {
  IChart* engine = m_chart.getChart();
  // Absent for an automatic colour as well as for a missing engine; the caller cannot tell the two
  // apart.
  return engine ? ownColor(engine->getScaleColor()) : std::nullopt;
}

core::KyLine GanttChartPaintSource::linkLines() { return m_chart.getLinkLines(); }

double GanttChartPaintSource::scaleFactor() {
  IChart* engine = m_chart.getChart();
  return engine ? engine->getScaleFactor() : 1.0;
}

bool GanttChartPaintSource::hasOutline() {
  IChart* engine = m_chart.getChart();
  return engine && engine->getOutline();
}

int32_t GanttChartPaintSource::intervalRepresentation() {
  return m_chart.getIntervalRepresentation();
}

bool GanttChartPaintSource::wrapsTexts() {
  return m_chart.getTextPlacement(true) == kWrapPlacement;
}

std::optional<double> GanttChartPaintSource::revealProgress() {
  IChart* engine = m_chart.getChart();
  ChartAnimationState* driver = engine ? engine->getAnimationDriver() : nullptr;
  // A driver that exists but is not running also gives an absent answer, which keeps "no
  // animation" distinct from a progress of 0.
  if (!driver || !driver->isRunning()) return std::nullopt;
  return driver->easedProgress();
}

bool GanttChartPaintSource::isTimeScaleTransparent() {
  ITimeScale* scale = m_chart.getTimeScale();
  return scale && scale->getTransparent();
}

std::optional<uint32_t> GanttChartPaintSource::timeScaleBackColor() {
  ITimeScale* scale = m_chart.getTimeScale();
  // A colour equal to the scale's default counts as not set, even if that default is not
  // automatic. The text colour below follows the same rule.
  if (!scale || scale->getBackColor() == scale->defaultBackColor()) return std::nullopt;
  return ownColor(scale->getBackColor());
}

std::optional<uint32_t> GanttChartPaintSource::timeScaleTextColor() {
  ITimeScale* scale = m_chart.getTimeScale();
  if (!scale || scale->getTextColor() == scale->defaultTextColor()) return std::nullopt;
  return ownColor(scale->getTextColor());
}

std::optional<GanttLevelColors> GanttChartPaintSource::levelColors(int32_t levelIndex) {
  ITimeScale* scale = m_chart.getTimeScale();
  // The negative test comes first, so that the cast to unsigned only sees indexes from 0 up.
  if (!scale || levelIndex < 0 || static_cast<uint32_t>(levelIndex) >= scale->levelCount())
    return std::nullopt;
  ITimeScaleItem* level = scale->level(static_cast<uint32_t>(levelIndex));
  if (!level) return std::nullopt;
  GanttLevelColors colors;
  colors.pointLines = level->getPointLines();
  // Only the line colour is compared with the level's default. The back and text colours are
  // absent only when automatic, so a default that is a fixed colour would be passed on.
  if (level->getLineColor() != level->defaultLineColor())
    colors.lineColor = ownColor(level->getLineColor());
  colors.backColor = ownColor(level->getBackColor());
  colors.textColor = ownColor(level->getTextColor());
  return colors;
}

std::optional<GanttLabelColors> GanttChartPaintSource::labelColors(IUnknown* label) {
  com::ComPtr<ITimeScaleItemLabel> item =
      label ? com::queryInterface<ITimeScaleItemLabel>(label) : nullptr;
  // An object that is not a time-scale label gives no answer at all, whereas a label with
  // automatic colours gives a record whose two colours are absent.
  if (!item) return std::nullopt;
  return GanttLabelColors{ownColor(item->getLineColor()), ownColor(item->getTextColor())};
}

bool GanttChartPaintSource::isDesignSelectionShown() {
  com::ComPtr<host::ChartHostExtension> extension =
      com::queryInterface<host::ChartHostExtension>(m_chart.getChartUnknown());
  return extension && extension->isSelectionShown();
}

bool GanttChartPaintSource::isCurrentLevelShaded(int32_t levelIndex) {
  if (!isDesignSelectionShown()) return false;
  IChart* chart = m_chart.getChart();
  ITimeScale* scale = m_chart.getTimeScale();
  // Shading needs the plot area selected and a current level present, so an index reported without
  // a current level shades nothing.
  return chart && scale && chart->getSelectedArea() == ChartObjectBase::kPlotArea &&
         scale->currentLevel() && scale->getCurrentLevelIndex() == levelIndex;
}

std::optional<GanttValueColors> GanttChartPaintSource::valueColors(uint64_t valueId) {
  com::ComPtr<IChartItem> point = m_chart.getActivePointOfKey(valueId);
  com::ComPtr<IChartItem> series = m_chart.getActiveSeriesOfKey(valueId);
  // Both the point and the series must be active, because either may have to supply the fallback
  // colours. The value object itself may be missing; the four colours then keep their
  // default-constructed state.
  if (!point || !series) return std::nullopt;
  com::ComPtr<IGanttChartValue> value = m_chart.getValueObject(valueId, true, true);
  core::Color own, ownSecond, text, back;
  if (value) {
    value->getColor(own);
    value->getSecondColor(ownSecond);
    value->getTextColor(text);
    value->getBackColor(back);
  }
  // A value without its own colour takes its series' when the series has priority, else its
  // point's when the point has, else its series'.
  IChartItem& chosen = !series->getColorPriority() && point->getColorPriority() ? *point : *series;
  GanttValueColors colors;
  // Each colour falls back on its own: a value with its own bar colour can still take the second
  // colour from the chosen item. These two always end up as concrete colours, while text and back
  // may stay absent.
  colors.barColor = resolved(own.isAutomatic() ? chosen.getColor() : own);
  colors.secondColor = resolved(ownSecond.isAutomatic() ? chosen.getSecondColor() : ownSecond);
  colors.textColor = ownColor(text);
  colors.backColor = ownColor(back);
  if (com::ComPtr<IGanttChartSeriesAttributes> attributes =
          com::queryInterface<IGanttChartSeriesAttributes>(series.get()))
    colors.hatchesOverlaps = attributes->getOverlappedIntervalsHatch();
  return colors;
}

std::optional<GanttIntervalColors> GanttChartPaintSource::intervalColors(uint64_t valueId,
                                                                         uint64_t intervalId) {
  com::ComPtr<IGanttChartInterval> interval = m_chart.findIntervalById(intervalId, true);
  // The interval must belong to the value asked for; an id found under another value is treated
  // like an unknown one.
  if (!interval || interval->getValueId() != valueId) return std::nullopt;
  core::Color color, text;
  interval->getColor(color);
  interval->getTextColor(text);
  return GanttIntervalColors{ownColor(color), ownColor(text)};
}

std::optional<GanttPointColors> GanttChartPaintSource::pointColors(uint32_t pointId,
                                                                   grphcs::IGraphics& target) {
  IChartItemStore* store = m_chart.getActivePointStore();
  com::ComPtr<IChartItem> item = store ? store->getItem(pointId) : nullptr;
  if (!item) return std::nullopt;
  GanttPointColors colors;
  // Set before the attributes are queried, so a point without that interface still reports whether
  // it is expanded, with its colours and font left unset.
  colors.isExpanded = item->isExpanded();
  if (com::ComPtr<IGanttChartPointAttributes> point =
          com::queryInterface<IGanttChartPointAttributes>(item.get())) {
    colors.backColor = ownColor(point->getBackColor());
    colors.textColor = ownColor(point->getTextColor());
    // Converted by the chart engine for the target (heights in device pixels, the scale factor
    // applied), as the layout measured the row with it.
    const core::Font font = point->getFont();
    core::KyLogFont made;
    IChart* engine = m_chart.getChart();
    // The conversion runs only for a point with its own font and with an engine at hand. If it
    // fails, the font stays unset, and the colours already read are still returned.
    if (isOwnPointFont(font) && engine &&
        SUCCEEDED(engine->createFontOp(&target, false, &font, made)))
      colors.font = made;
  }
  return colors;
}

std::optional<GanttPointPicture> GanttChartPaintSource::pointPicture(uint32_t pointId) {
  IChartItemStore* store = m_chart.getActivePointStore();
  com::ComPtr<IChartItem> item = store ? store->getItem(pointId) : nullptr;
  com::ComPtr<IGanttChartPointAttributes> point =
      com::queryInterface<IGanttChartPointAttributes>(item.get());
  if (!point) return std::nullopt;
  const core::KyPicture picture = point->getPicture();
  // An empty picture leaves before the service is looked up.
  if (picture.isEmpty()) return std::nullopt;
  core::MODX_Process* process = core::current_process();
  grphcs::IPictureService* service =
      process ? process->getServiceAs<grphcs::IPictureService>(ids::kSID_PictureService) : nullptr;
  if (!service) return std::nullopt;
  // The picture drawn at its own size; the painter fits it to the layout's picture box.
  constexpr int32_t kActualSize = 100;
  GanttPointPicture out;
  grphcs::IGraphics* image = nullptr;
  // The comparison is with S_OK, not SUCCEEDED, so another success code such as S_FALSE also means
  // no picture.
  if (service->prepareImage(picture, nullptr, kActualSize, &image, &out.size) != S_OK)
    return std::nullopt;
  out.image = com::ComPtr<grphcs::IGraphics>::adopt(image);
  return out;
}

std::optional<uint32_t> GanttChartPaintSource::backgroundIntervalColor(IUnknown* interval) {
  com::ComPtr<BackgroundIntervalItem> item =
      interval ? com::queryInterface<BackgroundIntervalItem>(interval) : nullptr;
  if (!item) return std::nullopt;
  // Uses resolved, not ownColor, so an automatic colour also comes back as a concrete one; absent
  // here means only that the object is not a background interval.
  return resolved(item->getColor());
}

std::optional<uint32_t> GanttChartPaintSource::linkColor(IUnknown* link) {
  com::ComPtr<IGanttChartLink> item = link ? com::queryInterface<IGanttChartLink>(link) : nullptr;
  if (!item) return std::nullopt;
  core::Color color;
  item->getColor(color);
  // Absent for an automatic colour too, unlike the background intervals above.
  return ownColor(color);
}

bool GanttChartPaintSource::isValueSelected(uint64_t valueId) {
  // The value selection is fetched anew on each call, here and in currentValueId, unlike the
  // interval keys kept by the constructor.
  IdSelection selection;
  m_chart.getSelectedValues(selection);
  return selection.contains(valueId);
}

int32_t GanttChartPaintSource::selectionHighlightMode() {
  return m_chart.getSelectionHighlightMode();
}

uint64_t GanttChartPaintSource::currentValueId() {
  IdSelection selection;
  m_chart.getSelectedValues(selection);
  return selection.current;
}

bool GanttChartPaintSource::showsCurrentCells() { return m_chart.getShowCurrentCells(); }

uint64_t GanttChartPaintSource::hoveredIntervalId() { return m_chart.getLastCurrentIntervalId(); }

const std::set<uint64_t>& GanttChartPaintSource::selectedIntervalIds() {
  return m_selectedIntervals;
}

bool GanttChartPaintSource::showsSelection() { return m_chart.getShowSelection(); }

void GanttChartPaintSource::paintTracking(grphcs::IGraphics& target,
                                          const GanttDragOverlay& overlay) {
  // The drawing is left to the chart's extension; one that does not offer GanttChartHostEvents
  // paints no tracking.
  if (com::ComPtr<GanttChartHostEvents> tracking =
          com::queryInterface<GanttChartHostEvents>(m_chart.extension()))
    tracking->paintTracking(&target, overlay);
}

}  // namespace chart
