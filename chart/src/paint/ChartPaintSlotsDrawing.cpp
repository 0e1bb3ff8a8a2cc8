// Fonts, colours and pens of chart items, and the scale factor that follows the host's DPI.

#include "engine/ChartDrawnItem.h"
#include "engine/CompatibilityVersions.h"
#include "module/ModuleStatics.h"
#include "module/ProcessServices.h"
#include "paint/ChartPaintSlots.h"
#include "paint/ChartStyleView.h"
#include "paint/LinePen.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {
// Stands in when no host extension is present. At 96 dpi and a zoom of 100 the scale factor comes
// out as exactly 1.
constexpr int32_t kDefaultDpi = 96;
constexpr double kVerticalAngle = 90.0;
}  // namespace

int32_t ChartPaintSlots::getHostDpi() const {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  return extension ? extension->getDpi() : kDefaultDpi;
}

// Gives back either the argument itself or the default font of the compatibility version. The
// result can refer to the argument, so the argument has to outlive it; createItemFont keeps the
// item's font in a local for as long as it uses the choice.
const core::Font& ChartPaintSlots::replaceAutomaticFont(const core::Font& font) const {
  // The process service's default font is this same font of the compatibility version.
  if (!font.isAutomatic()) return font;
  return defaultChartFont(compatibilityVersion());
}

// Every font of the chart ends here, already chosen: an automatic font passed in goes to the
// target as it is, so callers replace it first where they need to. Size follows the host's DPI and
// the zoom read at this moment, not the stored scale factor.
HRESULT ChartPaintSlots::makeFont(grphcs::IGraphics* target, const core::Font& font, double angle,
                                  core::KyLogFont& out) const {
  if (!target) return E_POINTER;
  return target->createLogicalFont(font, &out, getHostDpi(), injectedStyle(),
                                   core::kInvalidKyStyleEntryId, paintState().zoom, angle, 1);
}

HRESULT ChartPaintSlots::createFont(grphcs::IGraphics* target, bool vertical,
                                    const core::Font* font, core::KyLogFont& out) const {
  // Only a null font means the plot area's. A given font that is automatic goes straight to the
  // version's default, unlike in createItemFont, where it takes the plot area's font first.
  const core::Font& given = font ? *font : props().PlotAreaFont;
  return makeFont(target, replaceAutomaticFont(given), vertical ? kVerticalAngle : 0.0, out);
}

HRESULT ChartPaintSlots::createItemFont(grphcs::IGraphics* target, ChartDrawnItem* item,
                                        core::KyLogFont& out, const bool* vertical) {
  if (!item) return E_POINTER;
  core::Font font = item->getFont();
  // An automatic item font follows the plot area's, which may itself be automatic.
  const core::Font& chosen = font.isAutomatic() ? replaceAutomaticFont(props().PlotAreaFont) : font;
  // A null vertical pointer counts as horizontal text.
  return makeFont(target, chosen, (vertical && *vertical) ? kVerticalAngle : 0.0, out);
}

HRESULT ChartPaintSlots::createLabelFont(grphcs::IGraphics* target, core::KyLogFont& out) const {
  // The label font reaches the target as stored, automatic or not.
  return makeFont(target, props().LabelFont, 0.0, out);
}

HRESULT ChartPaintSlots::createTitleFont(grphcs::IGraphics* target, core::KyLogFont& out) {
  return titleFont(target, out);
}

HRESULT ChartPaintSlots::createLegendFont(grphcs::IGraphics* target, core::KyLogFont& out) {
  return legendFont(target, out);
}

HRESULT ChartPaintSlots::createPlotAreaFont(grphcs::IGraphics* target, bool vertical,
                                            core::KyLogFont& out) {
  return createFont(target, vertical, nullptr, out);
}

HRESULT ChartPaintSlots::createFontOp(grphcs::IGraphics* target, bool vertical,
                                      const core::Font* font, core::KyLogFont& out) {
  return createFont(target, vertical, font, out);
}

// Black wins over both colours and bypasses the style, which is why callers that want black pass
// two empty colours. Otherwise the automatic colour is used only if the item's own is automatic,
// and the style turns the choice into a number.
uint32_t ChartPaintSlots::resolveItemColor(uint32_t& out, const core::Color& color,
                                           const core::Color& automatic, bool black) const {
  if (black) {
    out = 0xFF000000u;
    return out;
  }
  const core::Color& chosen = color.isAutomatic() ? automatic : color;
  return styleObject().resolveColor(out, chosen);
}

// A null item is drawn black instead of failing. The item is asked for its automatic line colour
// only when its own is automatic; in the other case the empty one passed along is never chosen.
uint32_t ChartPaintSlots::resolveItemLineColor(uint32_t& out, ChartDrawnItem* item, bool black) {
  if (black || !item) return resolveItemColor(out, core::Color(), core::Color(), true);
  core::Color automatic;
  core::Color color = item->getLineColor();
  if (color.isAutomatic()) item->getAutoLineColor(automatic);
  return resolveItemColor(out, color, automatic, false);
}

uint32_t ChartPaintSlots::resolveItemTextColor(uint32_t& out, ChartDrawnItem* item, bool black) {
  if (black || !item) return resolveItemColor(out, core::Color(), core::Color(), true);
  core::Color automatic;
  core::Color color = item->getTextColor();
  if (color.isAutomatic()) item->getAutoTextColor(automatic);
  return resolveItemColor(out, color, automatic, false);
}

uint32_t ChartPaintSlots::resolveItemBorderColor(uint32_t& out, ChartDrawnItem* item, bool black) {
  if (black || !item) return resolveItemColor(out, core::Color(), core::Color(), true);
  core::Color automatic;
  core::Color color = item->getBorderColor();
  if (color.isAutomatic()) item->getAutoBorderColor(automatic);
  return resolveItemColor(out, color, automatic, false);
}

// False means there is no line to draw, and the pen is then left untouched. The test for an absent
// line comes before any colour is resolved.
bool ChartPaintSlots::makeItemLinePen(ChartDrawnItem* item, bool black, grphcs::PenSpec& pen) {
  if (!item) return false;
  core::KyLine line = item->getLine();
  if (line.isNone()) return false;
  uint32_t color = 0;
  resolveItemLineColor(color, item, black);
  makeLinePen(line.kind(), line.width(), color, pen, paintState().scaleFactor);
  // Set after makeLinePen, so that the round cap holds whatever that call put into the pen.
  pen.dashCap = grphcs::kCapRound;
  return true;
}

// Follows makeItemLinePen, but takes the border's line and colour and gets square ends from
// makeBorderLinePen.
bool ChartPaintSlots::makeItemBorderPen(ChartDrawnItem* item, bool black, grphcs::PenSpec& pen) {
  if (!item) return false;
  core::KyLine border = item->getBorder();
  if (border.isNone()) return false;
  uint32_t color = 0;
  resolveItemBorderColor(color, item, black);
  makeBorderLinePen(border, color, pen);
  return true;
}

// Shared by item borders and scale lines. A square cap carries the stroke half its width past each
// end, so two strokes that meet at a corner fill it.
void ChartPaintSlots::makeBorderLinePen(const core::KyLine& line, uint32_t color,
                                        grphcs::PenSpec& pen) const {
  makeLinePen(line.kind(), line.width(), color, pen, paintState().scaleFactor);
  pen.startCap = grphcs::kCapSquare;
  pen.endCap = grphcs::kCapSquare;
  pen.dashCap = grphcs::kCapRound;
}

// The factor is stored, not worked out on reading: after a change of zoom or of the host's DPI
// this has to run again, or pens keep their old widths while new fonts already follow the change.
void ChartPaintSlots::refreshScaleFactor() { paintState().refreshScaleFactor(getHostDpi()); }

}  // namespace chart
