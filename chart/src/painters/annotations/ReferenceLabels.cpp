#include "painters/annotations/ReferenceLabels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "annotations/ReferenceInterfaces.h"
#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "interactive/ChartHitRegion.h"
#include "paint/ChartPainters.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "painters/annotations/LabelBox.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"
#include "script/IChartLabelArea.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr int32_t kBandItemCode = 5;
constexpr int32_t kLineItemCode = 6;

/// The label angle of the area's orientation: horizontal, vertical (turned up), or its own angle.
double labelAngle(IChartLabelArea& area) {
  switch (area.getOrientation()) {
    case 1:
      return -1.5707963267948966;
    case 3:
      return (area.getAngle() * core::Numeric(kPi) / core::Numeric(180)).toDouble();
    default:
      return 0.0;
  }
}

/// region widened to at least extent (twice extent when it has none).
void widen(int32_t& from, int32_t& to, int32_t extent) {
  const int32_t span = addPixels(to, -int64_t{from});
  if (span >= extent) return;
  const int64_t grow = span == 0 ? 2 * int64_t{extent} : int64_t{extent} - span;
  from = addPixels(from, -(grow / 2));
  to = addPixels(to, grow / 2);
}

void drawLabel(const PaintContext& context, const core::Rect& plot, const core::Rect& anchor, IChartLabelArea& area,
               const tql::WString& text, int32_t itemKind, int32_t axisFlag, int32_t index) {
  grphcs::IGraphics& target = *context.target;
  core::Font font = area.getFont();
  if (font.isAutomatic()) font = area.defaultFont();
  core::KyLogFont logFont;
  if (FAILED(context.chart->createFont(&target, false, &font, logFont))) return;
  core::Rect measured;
  if (FAILED(target.measureText(text.c_str(), -1, 0, 0, logFont, 1, &measured))) return;
  core::Size size(measured.right, measured.bottom);
  core::Point markerOffset;
  core::Point textOffset;
  const int32_t fontHeight = logFont.lfHeight == INT32_MIN ? INT32_MAX : std::abs(logFont.lfHeight);
  inflateLabelBox(context, &area, fontHeight, size, markerOffset, textOffset);
  const double angle = labelAngle(area);
  const core::Size turned = std::fabs(std::fmod(angle, kPi)) > kEpsilon ? turnedSize(size, angle) : size;

  core::Rect region = anchor;
  widen(region.left, region.right, turned.width);
  widen(region.top, region.bottom, turned.height);
  region = core::Rect(std::max(region.left, plot.left), std::max(region.top, plot.top),
                      std::min(region.right, plot.right), std::min(region.bottom, plot.bottom));
  const core::Rect placed = computeLabelRect(context, &area, region, size, 2, region.center(), angle);
  drawLabelText(context, text, logFont, &area, placed, textOffset, markerOffset, angle);

  if (!isRecordingHits(context)) return;
  core::Point corners[4] = {placed.topLeft(), placed.topRight(), placed.bottomRight(), placed.bottomLeft()};
  if (std::fabs(angle) > kEpsilon) {
    const float c = std::cos(static_cast<float>(angle));
    const float s = std::sin(static_cast<float>(angle));
    const core::Point centre = placed.center();
    for (core::Point& p : corners) {
      const float x = static_cast<float>(p.x - centre.x);
      const float y = static_cast<float>(p.y - centre.y);
      p = core::Point(roundPixel(centre.x + c * x - s * y), roundPixel(centre.y + s * x + c * y));
    }
  }
  ChartHitRegion hit = quadrilateralHitRegion(corners, axisFlag == 0 ? 1 : 0, index);
  hit.itemKind = itemKind;
  context.records->addHitRegion(hit);
}

void drawLabelsOf(const PaintContext& context, const core::Rect& plot, IUnknown* collection, int32_t axisFlag) {
  com::ComPtr<IReferenceItemCollection> items = com::queryInterface<IReferenceItemCollection>(collection);
  if (!items) return;
  const uint32_t count = items->count();
  for (uint32_t i = 0; i < count; ++i) {
    IReferenceItem* item = items->item(static_cast<int32_t>(i));
    const int32_t index = static_cast<int32_t>(i);
    if (com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(item)) {
      core::Point a;
      core::Point b;
      line->drawnSegment(a, b);
      const core::Rect anchor(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
      const tql::WString text = line->labelTextInLanguage();
      if (!text.empty() && anchor != core::kEmptyRect && line->labelArea())
        drawLabel(context, plot, anchor, *line->labelArea(), text, kLineItemCode, axisFlag, index);
    } else if (com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(item)) {
      const core::Rect anchor = band->drawnRect();
      const tql::WString text = band->labelTextInLanguage();
      if (!text.empty() && anchor != core::kEmptyRect && band->labelArea())
        drawLabel(context, plot, anchor, *band->labelArea(), text, kBandItemCode, axisFlag, index);
    }
  }
}

bool isAxisLabelType(int32_t number) {
  if (!isNamedChartType(number)) return false;
  const ChartType type = chartTypeOf(number);
  return isAxisFamilyType(type) || isScatterOrBubbleType(type);
}

}  // namespace

void drawReferenceLabels(const PaintContext& context, const core::Rect& plot, IUnknown* valueBands,
                         IUnknown* pointBands, IUnknown* valueLines, IUnknown* pointLines) {
  if (!context.target || !context.chart || !isAxisLabelType(context.chart->properties().ChartType)) return;
  drawLabelsOf(context, plot, valueBands, 0);
  drawLabelsOf(context, plot, pointBands, 1);
  drawLabelsOf(context, plot, valueLines, 0);
  drawLabelsOf(context, plot, pointLines, 1);
}

}  // namespace chart
