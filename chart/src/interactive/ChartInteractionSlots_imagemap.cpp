#include "interactive/ChartInteractionSlots.h"

// The outlines of what a chart's paint recorded, for hosts that show it as a picture with
// clickable areas: data items, legend and label entries, gauge quality bands. A chart that the
// render model draws records nothing of its own: its outlines come from the regions of its scene.

#include "engine/ChartCustomModel.h"
#include "engine/ReferenceInterfaces.h"
#include "interactive/ChartPresenter.h"
#include "interactive/HitOutline.h"
#include "module/ProcessServices.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/GaugeBandTexts.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/SeriesPathBuilder.h"
#include "platform/grphcs/IGraphics.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace chart {

namespace {

/// The parametric start of an outline's arc: a quarter turn back, by the constant the outlines
/// have always used (slightly more than pi/2).
constexpr double kArcStartShift = 1.5789473684210527;
constexpr double kSegmentHalfWidth = 3.0;
constexpr int32_t kWholeItem = -2;

OutlinePoint outlinePoint(double x, double y) { return OutlinePoint{roundPixel(x), roundPixel(y)}; }

/// Steps of an arc outline: 10, more for a large rectangle.
int32_t arcSteps(const core::Rect& rect, int32_t threshold, int32_t per) {
  const int32_t m = std::min(rectWidth(rect), rectHeight(rect));
  return m > threshold ? (m - 100) / per + 10 : 10;
}

void appendSegment(const ChartHitRegion& r, std::vector<OutlinePoint>& out) {
  const double x1 = r.coordinates[0], y1 = r.coordinates[1], x2 = r.coordinates[2],
               y2 = r.coordinates[3];
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  double ox = kSegmentHalfWidth, oy = kSegmentHalfWidth;
  if (length >= 1.0) {
    ox = kSegmentHalfWidth * dy / length;
    oy = -kSegmentHalfWidth * dx / length;
  }
  out.push_back(outlinePoint(x1 - ox, y1 - oy));
  out.push_back(outlinePoint(x1 + ox, y1 + oy));
  out.push_back(outlinePoint(x2 + ox, y2 + oy));
  out.push_back(outlinePoint(x2 - ox, y2 - oy));
}

void appendSector(const ChartHitRegion& r, const core::Rect& rect, std::vector<OutlinePoint>& out) {
  const auto& c = r.coordinates;
  const double cx = c[0], cy = c[1], start = c[2], end = c[3], rx = c[4], ry = c[5], irx = c[6],
               iry = c[7];
  const int32_t n = arcSteps(rect, 200, 100);
  const double step = (end - start) / n;
  const bool slice = irx == 0.0 || iry == 0.0;
  const std::size_t first = out.size();
  if (slice) out.push_back(outlinePoint(cx, cy));
  double a = start - kArcStartShift;
  for (int32_t k = 0; k <= n; ++k, a += step)
    out.push_back(outlinePoint(cx + rx * std::cos(a), cy + ry * std::sin(a)));
  if (slice) {
    out.push_back(outlinePoint(cx, cy));
    return;
  }
  a -= step;
  for (int32_t k = 0; k <= n; ++k, a -= step)
    out.push_back(outlinePoint(cx + irx * std::cos(a), cy + iry * std::sin(a)));
  out.push_back(out[first]);
}

void appendCurveBody(const ChartHitRegion& r, std::vector<OutlinePoint>& out) {
  std::vector<std::shared_ptr<SeriesOutline>> pieces;
  collectSeriesOutlinePoints(pieces, r, false, 0.0);
  collectSeriesOutlinePoints(pieces, r, true, 0.0);
  for (const std::shared_ptr<SeriesOutline>& piece : pieces)
    for (const core::Point& p : piece->points) out.push_back(OutlinePoint{p.x, p.y});
}

/// The point of the clockwise angle a (from straight up) at radius r about (cx, cy).
OutlinePoint bandPoint(int32_t cx, int32_t cy, double a, int32_t r) {
  return OutlinePoint{addPixels(cx, roundPixel(r * std::sin(a))),
                      addPixels(cy, -int64_t{roundPixel(r * std::cos(a))})};
}

/// The ring sector's outline: outer arc forward, inner arc back, closed.
std::vector<OutlinePoint> bandOutline(const BandSectorHit& s, int32_t n) {
  std::vector<OutlinePoint> out;
  const double step = (s.endAngle - s.startAngle) / n;
  auto arc = [&](double from, double to, double delta, int32_t radius) {
    out.push_back(bandPoint(s.cx, s.cy, from, radius));
    if (!(std::fabs(delta) > 0.0)) return;
    const bool forward = delta > 0.0;
    for (double a = from + delta;; a += delta) {
      if (forward ? a >= to : a <= to) {
        out.push_back(bandPoint(s.cx, s.cy, to, radius));
        return;
      }
      out.push_back(bandPoint(s.cx, s.cy, a, radius));
    }
  };
  arc(s.startAngle, s.endAngle, step, s.outerRadius);
  arc(s.endAngle, s.startAngle, -step, s.innerRadius);
  out.push_back(out.front());
  return out;
}

/// Appends the outlines of the data items' regions in their order: a region of the item before
/// adds to its outline, a trend line's region starts one of its own. calculation, when given,
/// maps the values' series to model order.
template <class Regions>
void appendItemOutlines(const Regions& regions, const core::Rect& rect,
                        const ChartCalculator* calculation, std::vector<HitOutline>& out) {
  int32_t lastSeries = -1, lastPoint = -1, lastKind = 0;
  const std::size_t first = out.size();
  for (const ChartHitRegion& region : regions) {
    if (out.size() == first || region.series != lastSeries || region.point != lastPoint ||
        region.itemKind != lastKind || region.itemKind == ChartHitRegion::kRoleTrendline)
      out.emplace_back();
    lastSeries = region.series;
    lastPoint = region.point;
    lastKind = region.itemKind;
    HitOutline& outline = out.back();
    outline.series = region.series;
    outline.point = region.point;
    outline.kind = region.itemKind;
    if (calculation && region.itemKind == ChartHitRegion::kRoleValue && region.series != -1)
      outline.series = calculation->toModelSeriesIndex(region.series);
    const bool trendline = region.itemKind == ChartHitRegion::kRoleTrendline ||
                           region.itemKind == ChartHitRegion::kRoleTrendlineLabel;
    outline.seriesKey = trendline ? region.seriesKey : outline.series;
    switch (region.kind) {
      case ChartHitRegion::kSegment:
        appendSegment(region, outline.points);
        break;
      case ChartHitRegion::kQuadrilateral:
        for (std::size_t i = 0; i < 4; ++i)
          outline.points.push_back(outlinePoint(region.coordinates[i], region.coordinates[4 + i]));
        break;
      case ChartHitRegion::kSector:
        appendSector(region, rect, outline.points);
        break;
      default:
        appendCurveBody(region, outline.points);
        break;
    }
  }
}

/// Appends the outlines of the legend entries and of the texts that stand for a series or a point:
/// consecutive regions of one entry share an outline, closed by its first corner.
void appendEntryOutlines(const std::vector<LegendRegion>& entries, bool titlesFromProvider,
                         std::vector<HitOutline>& out) {
  int32_t previousKind = 1, previousKey = kWholeItem, previousPoint = kWholeItem;
  bool started = false;
  for (const LegendRegion& region : entries) {
    if (!started || region.kind != previousKind || region.first != previousKey ||
        (region.kind == 2 && region.second != previousPoint)) {
      started = true;
      previousKind = region.kind;
      previousPoint = region.second;
      previousKey = region.kind == 0 && titlesFromProvider ? region.second : region.first;
      out.emplace_back();
    }
    HitOutline& outline = out.back();
    outline.kind = previousKind;
    if (previousKind == 0) {
      outline.series = previousKey;
      outline.point = kWholeItem;
    } else if (previousKind == 1) {
      outline.series = kWholeItem;
      outline.point = previousKey;
    } else {
      outline.series = previousPoint;
      outline.point = previousKey;
    }
    // A trend-line entry names its series by the whole identifier.
    outline.seriesKey = previousKind == 2 ? region.seriesKey : outline.series;
    for (std::size_t i = 0; i < 4; ++i)
      outline.points.push_back(outlinePoint(region.x[i], region.y[i]));
    outline.points.push_back(outlinePoint(region.x[0], region.y[0]));
  }
}

/// The entry region of a scene's region when it stands for a legend entry or for a series or a
/// point as a whole (a quadrilateral of a legend item, a scale's or the data table's text), as
/// the chart's own paint records those; with trendLines also a trend line's legend entry (its
/// number first, the low word of its series key second). False for a region of a data item.
bool toEntryRegion(const ChartHitRegion& region, bool trendLines, LegendRegion& out) {
  if (region.kind != ChartHitRegion::kQuadrilateral) return false;
  out = LegendRegion();
  if (region.itemKind == ChartHitRegion::kRoleValue &&
      region.point == ChartHitRegion::kWholeSeries) {
    out.kind = 0;
    out.first = region.series;
    out.second = kWholeItem;
  } else if (region.itemKind == ChartHitRegion::kRolePoint) {
    out.kind = 1;
    out.first = region.point;
    out.second = kWholeItem;
  } else if (trendLines && region.itemKind == ChartHitRegion::kRoleTrendline) {
    out.kind = 2;
    out.first = region.point;
    out.second = region.series;
    out.seriesKey = region.seriesKey;
  } else {
    return false;
  }
  std::copy(region.coordinates.begin(), region.coordinates.begin() + 4, out.x.begin());
  std::copy(region.coordinates.begin() + 4, region.coordinates.begin() + 8, out.y.begin());
  return true;
}

/// A scene's data item as the chart's own paint records it. A trend line's curve and its
/// equation label carry the same item there; the label is the one that stands as an area (the
/// curve gives segments), and it is named as the label, with the trend line's caption.
ChartHitRegion asPaintedItem(ChartHitRegion region) {
  if (region.itemKind == ChartHitRegion::kRoleTrendline &&
      region.kind == ChartHitRegion::kQuadrilateral)
    region.itemKind = ChartHitRegion::kRoleTrendlineLabel;
  return region;
}

}  // namespace

void ChartInteractionSlots::measureScene(const core::Rect& rect, SceneRegions& out) {
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) return;
  measuring->setDrawingMode(grphcs::kDrawingModePicture);
  // The scene of a picture of rect: a picture of the same size paints from it afterwards.
  const com::ComPtr<ChartPresenterSnapshots> scene = com::queryInterface<ChartPresenterSnapshots>(
      renderPictureThroughPresenter(measuring.get(), rect, core::kPictureFormatPng, nullptr).get());
  if (!scene) return;
  // The snapshots list the topmost first, as the items stay; entries go in the order drawn.
  LegendRegion entry;
  const std::vector<ChartHitRegion> plot = scene->plotHitRegions();
  for (auto it = plot.rbegin(); it != plot.rend(); ++it)
    if (toEntryRegion(*it, false, entry)) out.texts.push_back(entry);
  for (const ChartHitRegion& region : plot)
    if (!toEntryRegion(region, false, entry)) out.items.push_back(asPaintedItem(region));
  const std::vector<ChartHitRegion> legend = scene->legendHitRegions();
  for (auto it = legend.rbegin(); it != legend.rend(); ++it)
    if (toEntryRegion(*it, true, entry)) out.legend.push_back(entry);
}

void ChartInteractionSlots::buildHitOutlines(std::vector<HitOutline>& regionOutlines,
                                             std::vector<HitOutline>& bandOutlines,
                                             const core::Rect& rect, bool mapSeriesOrder) {
  // A fresh measuring paint at rect refills every list.
  ownRecords().clear();
  setBounds(rect);
  if (!isClassicRendering()) {
    // The render model keeps its regions in its scene: its items come from there, in the model's
    // order already.
    SceneRegions scene;
    measureScene(rect, scene);
    appendItemOutlines(scene.items, rect, nullptr, regionOutlines);
    scene.legend.insert(scene.legend.end(), scene.texts.begin(), scene.texts.end());
    appendEntryOutlines(scene.legend, seriesTitleProvider() != nullptr, regionOutlines);
    return;
  }
  recalculateAndRefresh(false, nullptr);
  prepareLayout();

  const int32_t bandSteps = arcSteps(rect, 150, 50);
  com::ComPtr<IGaugeQualityBandCollection> bands =
      com::queryInterface<IGaugeQualityBandCollection>(getGaugeChartQualityBands());
  const tql::WString language = currentLanguage();
  for (const BandSectorHit& sector : ownRecords().bandSectors()) {
    HitOutline outline;
    outline.points = bandOutline(sector, bandSteps);
    IGaugeQualityBand* band =
        bands && sector.band >= 0 && static_cast<uint32_t>(sector.band) < bands->count()
            ? bands->item(sector.band)
            : nullptr;
    if (band) {
      // The entry of the band's text names the band by its tool tip or its begin; the entry of
      // the band itself by its text or its end.
      const tql::WString own =
          sector.coversBand ? shownBandText(*band, language) : shownBandToolTip(*band, language);
      outline.text =
          !own.empty() ? own : band->formatNumber(sector.coversBand ? band->end() : band->begin());
    }
    bandOutlines.push_back(std::move(outline));
  }

  appendItemOutlines(ownRecords().hitRegions(), rect,
                     mapSeriesOrder ? &currentCalculator() : nullptr, regionOutlines);
  appendEntryOutlines(secondaryHitRegions(ownRecords()), seriesTitleProvider() != nullptr,
                      regionOutlines);
}

void ChartInteractionSlots::buildImageMap(std::vector<ImageMapArea>& areas,
                                          const core::Rect& rect) {
  std::vector<HitOutline> regionOutlines, bandOutlines;
  static_cast<IChart*>(this)->buildHitOutlines(regionOutlines, bandOutlines, rect, false);
  areas.clear();
  areas.reserve(regionOutlines.size() + bandOutlines.size());
  for (const HitOutline& outline : regionOutlines) {
    ImageMapArea area;
    area.points = outline.points;
    if (outline.series == kWholeItem) {
      getPointDetails(outline.point, area.details);
      getPointTitle(area.text, outline.point);
    } else if (outline.point == kWholeItem) {
      getSeriesDetails(outline.series, area.details);
      getSeriesTitle(area.text, outline.series);
    } else {
      getItemDetails(outline.seriesKey, outline.point, outline.kind, area.details);
      core::LocalWString toolTip;
      getItemToolTip(toolTip, outline.seriesKey, outline.point, outline.kind);
      area.text = toolTip.selectString(currentLanguage());
      if (area.text.empty())
        getItemToolTipText(area.text, outline.seriesKey, outline.point, outline.kind);
    }
    areas.push_back(std::move(area));
  }
  for (const HitOutline& outline : bandOutlines) {
    ImageMapArea area;
    area.points = outline.points;
    area.text = outline.text;
    areas.push_back(std::move(area));
  }
  if (getCustomModel()) getCustomModel()->addImageMapAreas(areas, rect);
}

void ChartInteractionSlots::getLegendItemOutlines(std::vector<HitOutline>& outlines) {
  const bool classic = isClassicRendering();
  SceneRegions scene;
  if (classic)
    prepareLayout();
  else
    measureScene(m_layout.own().bounds(), scene);
  for (const LegendRegion& region : classic ? ownRecords().legendRegions() : scene.legend) {
    HitOutline outline;
    for (std::size_t i = 0; i < 4; ++i)
      outline.points.push_back(outlinePoint(region.x[i], region.y[i]));
    outline.series = region.first;
    outline.point = 0;
    outlines.push_back(std::move(outline));
  }
}

}  // namespace chart
