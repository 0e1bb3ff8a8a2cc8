// What the scale elements and their label generators read of the chart (its ChartSource side).

#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "paint/ChartPaintSlots.h"
#include "paint/ChartScaleView.h"
#include "paint/LinePen.h"
#include "paint/NumberFormatting.h"
#include "platform/core/Exception.h"
#include "platform/grphcs/Pen.h"

namespace chart {

// Falls back in the same order as createItemFont: the scale's font, the plot area's, the version's
// default. The angle is free here, not just 0 or 90.
HRESULT ChartPaintSlots::scaleLabelFont(grphcs::IGraphics* target, ChartScaleView scale,
                                        double angle, core::KyLogFont& out) const {
  if (!target || !scale) return E_POINTER;
  const core::Font& font = scale->getLabelFont();
  // An automatic scale font follows the plot area's, which may itself be automatic.
  const core::Font& chosen = font.isAutomatic() ? replaceAutomaticFont(props().PlotAreaFont) : font;
  return makeFont(target, chosen, angle, out);
}

// Opaque black is the answer both for monochrome output and for a missing scale. The scale's
// default colour is fetched only when its own is automatic.
uint32_t ChartPaintSlots::scaleLabelColor(ChartScaleView scale, bool monochrome) const {
  uint32_t out = 0xFF000000u;
  if (monochrome || !scale) return out;
  core::Color automatic;
  const core::Color color = scale->getLabelColor();
  if (color.isAutomatic()) scale->getDefaultLabelColor(automatic);
  return resolveItemColor(out, color, automatic, false);
}

// Monochrome ignores both colours, so the pen makers below need not fetch an automatic one for it.
uint32_t ChartPaintSlots::scaleLineColor(const core::Color& given, const core::Color& automatic,
                                         bool monochrome) const {
  uint32_t color = 0xFF000000u;
  if (!monochrome) resolveItemColor(color, given, automatic, false);
  return color;
}

bool ChartPaintSlots::makeScaleLinePen(ChartScaleView scale, bool monochrome,
                                       grphcs::PenSpec& pen) const {
  if (!scale) return false;
  core::KyLine line;
  // The effective line is what decides whether there is anything to draw; if it is none, the pen
  // stays as the caller passed it.
  scale->getEffectiveScaleLine(line);
  if (line.isNone()) return false;
  core::Color automatic;
  const core::Color given = scale->getScaleLineColor();
  if (!monochrome && given.isAutomatic()) scale->getDefaultScaleLineColor(automatic);
  makeBorderLinePen(line, scaleLineColor(given, automatic, monochrome), pen);
  return true;
}

bool ChartPaintSlots::makeScaleGridPen(ChartScaleView scale, bool monochrome,
                                       grphcs::PenSpec& pen) const {
  if (!scale) return false;
  core::KyLine line;
  scale->getEffectiveGridLine(line);
  if (line.isNone()) return false;
  core::Color automatic;
  const core::Color given = scale->getGridLineColor();
  if (!monochrome && given.isAutomatic()) scale->getDefaultGridLineColor(automatic);
  // Unlike the scale line, a grid line does not get square ends: its start and end caps stay as
  // makeLinePen leaves them.
  makeLinePen(line.kind(), line.width(), scaleLineColor(given, automatic, monochrome), pen,
              paintState().scaleFactor);
  pen.dashCap = grphcs::kCapRound;
  return true;
}

// Follows the same version rule as formatLabelNumber. With an empty format, zero gives "0" from
// 8.3.15 on, and any older version gives the number's plain text; a filled format goes to the
// formatter in every version.
tql::WString ChartPaintSlots::formatScaleNumber(const core::LocalWString& format,
                                                const core::Numeric& value) const {
  const tql::WString text = format.getString(currentLanguage().view());
  const bool isCurrent = hostCompatibilityVersion() >= kVersion8_3_15;
  if (text.empty()) {
    if (isCurrent && value.isZero()) return tql::WString(u"0");
    if (!isCurrent) return value.toString();
  }
  return formatNumberOrPlain(text, value);
}

bool ChartPaintSlots::isBarPointsOrderTopDown() const {
  switch (props().BarChartPointsOrder) {
    case 1:
      return true;
    case 0:
      return compatibilityVersion() >= kVersion8_3_10;
    default:
      return false;
  }
}

}  // namespace chart
