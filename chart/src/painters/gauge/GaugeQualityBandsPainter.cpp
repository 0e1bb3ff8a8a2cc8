/*
 * Paints value ranges as filled stretches of the gauge's scale ring, with optional text around
 * them. For each band the range is cut to the scale, turned into two angles and filled between the
 * scale radius and the outer radius. The same angles then place the text and, while hits are
 * recorded, the ring sectors for text and tooltip. A band that cannot be used is passed over and
 * the remaining ones are still painted.
 */
#include "painters/gauge/GaugeQualityBandsPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartStyleView.h"
#include "paint/FillBrush.h"
#include "paint/GaugeQualityBandsView.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/ServiceDrawing.h"
#include "painters/gauge/GaugeGeometry.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

/// Records the ring sector (start, end) in radians clockwise from straight up, split where it
/// crosses straight up.
void recordSectors(PaintRecords& records, BandSectorHit sector, double start, double end) {
  // The sector is a copy, so each part overwrites its angles alone and the caller's radii and band
  // number stay as they were.
  forEachSectorPart(start, end, [&](double from, double to) {
    sector.startAngle = from;
    sector.endAngle = to;
    records.addBandSector(sector);
  });
}

}  // namespace

void drawGaugeQualityBands(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation ||
      !context.calculation->gaugeAngles)
    return;
  const GaugeQualityBandsView bands = context.chart->gaugeQualityBands();
  if (!bands || bands->count() == 0) return;
  grphcs::IGraphics& target = *context.target;
  const ChartSource& chart = *context.chart;
  const ChartCalculator& calculation = *context.calculation;
  const GaugeGeometry g = GaugeGeometry::of(context);
  // The scale's ends come from whole divisions: first division -2 with a step of 5 gives -10.
  const double scaleBottom = (g.firstDivision * g.divisionStep).toDouble();
  const double scaleTop = (g.lastDivision * g.divisionStep).toDouble();

  core::KyLogFont font;
  // Without a font only the texts and their sectors are left out; the bands are still filled.
  const bool hasFont = SUCCEEDED(chart.createFont(context.target, false, nullptr, font));
  // Stays black in monochrome, where the style is not asked for a colour.
  uint32_t textColor = kOpaqueBlack;
  if (!context.monochrome)
    chart.styleObject().resolveColor(textColor, chart.properties().LabelTextColor);
  const int32_t textRadius = addPixels(g.outerRadius, g.labelWidth);
  const int32_t textDepth = calculation.plotFontHeight;
  const tql::WString language = chart.currentLanguage();
  const bool recordHits = isRecordingHits(context);
  const int32_t R = g.outerRadius;
  const int32_t rS = g.scaleRadius;

  const uint32_t count = bands->count();
  for (uint32_t i = 0; i < count; ++i) {
    const GaugeQualityBandView band = bands->item(static_cast<int32_t>(i));
    if (!band) continue;
    // On a scale from 0 to 100 a band from 80 to 120 is cut to 80 to 100, while one from 120 to
    // 150 becomes 120 to 100 and is skipped.
    const double b0 = std::max(band->begin().toDouble(), scaleBottom);
    const double b1 = std::min(band->end().toDouble(), scaleTop);
    if (b0 >= b1) continue;
    const double ab = calculation.valueToAxisCoordinate(b0);
    const double ae = calculation.valueToAxisCoordinate(b1);

    uint32_t fill = kOpaqueBlack;
    chart.styleObject().resolveColor(fill, band->backColor());
    const auto brush =
        makeFillBrush(context, context.monochrome, fill, UncachedMonochrome::OwnCache);
    com::ComPtr<grphcs::GraphicsPath> path;
    if (SUCCEEDED(target.createPath(path.put())) && path) {
      const core::Rect outer = g.circleBox(R);
      const core::Rect inner = g.circleBox(rS);
      // The outer arc runs from the band's start to its end and the inner arc back again, so the
      // path goes once round the stretch. With both sweeps in one direction the outline would
      // cross itself.
      path->addArc(outer.left, outer.top, outer.width(), outer.height(), toDegrees(ab),
                   toDegrees(ae - ab));
      path->addArc(inner.left, inner.top, inner.width(), inner.height(), toDegrees(ae),
                   toDegrees(ab - ae));
      path->closeFigure();
      target.fillPath(brush.get(), path.get(), nullptr);
    }

    const double start = M_PI / 2 - ab;
    const double end = M_PI / 2 - ae;
    BandSectorHit sector;
    sector.cx = g.cx;
    sector.cy = g.cy;
    // The position in the collection, not a count of painted bands, so skipped bands do not shift
    // the numbers of later ones.
    sector.band = static_cast<int32_t>(i);
    const tql::WString text = band.shownText(language);
    if (!text.empty() && hasFont) {
      double from = ab;
      double to = ae;
      ServiceDrawing::drawTextOnArc(target, font, textColor, g.cx, g.cy, textRadius, from, to, text,
                                    0.5, true);
      // The text's sector lies outside the ring, from R outward by the plot font's height, and is
      // recorded whether or not the band has a tooltip.
      if (recordHits) {
        sector.outerRadius = addPixels(R, textDepth);
        sector.innerRadius = R;
        sector.coversBand = false;
        recordSectors(*context.records, sector, start, end);
      }
    }
    // The same sector is reused with the ring's own radii, so both radii and coversBand have to be
    // set again.
    if (recordHits && !band.shownToolTip(language).empty()) {
      sector.outerRadius = R;
      sector.innerRadius = rS;
      sector.coversBand = true;
      recordSectors(*context.records, sector, start, end);
    }
  }
}

}  // namespace chart
