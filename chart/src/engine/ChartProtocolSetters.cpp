/*
 * Stores chart attributes for callers that pass SetOptions, then runs the change tail. The usual
 * path is to refuse a number outside its enumeration, compare and store through editProps, and
 * call finishChange with a step mask and the rectangle to hand back. Some setters leave out the
 * comparison, so every write counts as a change. Frame setters may tell the host extension first,
 * and area border setters refit the area before the tail. The plain attribute rows get their
 * setters from macros at the end.
 */
#include <cmath>
#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartProtocolSlots.h"
#include "engine/ChartTypePredicates.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

using namespace change_step;

// Percent of transparency as the alpha of the drawing target; negative above 100 percent.
int64_t alphaOfPercent(uint32_t percent) {
  // Adding 0.5 before floor rounds halves up: 50 percent scales to 127.5, becomes 128 and gives
  // alpha 127. 0 gives 255 and 100 gives 0, while 101 scales to 257.55, becomes 258 and gives -3.
  // The result is 64 bits wide because the largest uint32_t percent scales to about 1.1e10.
  double scaled = static_cast<double>(percent) * 255.0 / 100.0;
  return 255 - static_cast<int64_t>(std::floor(scaled + 0.5));
}

}  // namespace

// Value labels: the whole sequence on the chart rectangle.

void ChartProtocolSlots::setLabelValueFormat(const core::LocalWString& value, SetOptions options) {
  editProps().LabelValueFormat = value;
  finishChange(kAll, options, *getBounds());
}
void ChartProtocolSlots::setLabelPercentFormat(const core::LocalWString& value,
                                               SetOptions options) {
  editProps().LabelPercentFormat = value;
  finishChange(kAll, options, *getBounds());
}

// False means only that the number was refused; an equal value returns true without running the
// tail.
bool ChartProtocolSlots::setOrientation(int32_t value, SetOptions options) {
  if (refusesAttributeValue<attribute::Orientation>(value)) return false;
  if (!storeIfChanged(editProps().Orientation, value)) return true;
  // The mask has neither kMarkChanged nor kRedraw, so this call only recalculates and hands back
  // the rectangle. The repaint is decided below from the caller's own notify.
  finishChange(kRecalculate | kInvalidRect, SetOptions::silent().reportingInto(options.invalid),
               *getBounds());
  // Orientation matters for drawing only to the types drawn in depth.
  if (options.notify && isIsometricType(chartTypeOf(props().ChartType)))
    notifyChanged(nullptr, true);
  return true;
}

void ChartProtocolSlots::setTitleText(const core::LocalWString& value, SetOptions options) {
  editProps().TitleText = value;
  finishChange(kNoUndo, options, *getBounds());
}

// The chart's own frame: the host extension hears of it first, since it may draw the frame itself.

void ChartProtocolSlots::setTransparent(bool value, SetOptions options) {
  // Runs ahead of the comparison, so the extension also hears of a value equal to the stored one.
  // Moving it below storeIfChanged would silence those repeats.
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->setTransparent(value);
  if (storeIfChanged(editProps().Transparent, value))
    finishChange(kNoRecalculate, options, *getBounds());
}
void ChartProtocolSlots::setBackColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(editProps().BackColor, value)) return;
  // A transparent chart shows no background of its own: nothing to repaint.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!props().Transparent), *getBounds());
}
void ChartProtocolSlots::setBorder(const core::KyBorder& value, SetOptions options) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->setBorder(value);
  if (!storeIfChanged(editProps().Border, value)) return;
  // A transparent chart loses only the repaint request; the border is stored and the other steps
  // of the tail still run.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!props().Transparent), *getBounds());
}
void ChartProtocolSlots::setBorderColor(const core::Color& value, SetOptions options) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->setBorderColor(value);
  if (storeIfChanged(editProps().BorderColor, value))
    finishChange(kNoRecalculateNoUndo, options, *getBounds());
}

// Title area.

void ChartProtocolSlots::setTitleAreaBackColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(editProps().TitleAreaBackColor, value)) return;
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!props().TitleAreaTransparent),
               *getBounds());
}
void ChartProtocolSlots::setTitleAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(editProps().TitleAreaBorder, value)) return;
  // The tail's mask leaves out recalculation, so the title's content rectangle must be fitted to
  // the new border here, before a repaint is asked for.
  applyAreaBorder(kAreaTitle);
  finishChange(kNoRecalculateNoUndo, options, *getBounds());
}
void ChartProtocolSlots::setTitleAreaBorderColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(editProps().TitleAreaBorderColor, value)) return;
  // Only the title's rectangle is handed back, or the chart's bounds while no areas have been set.
  // With the title hidden the colour is stored without a repaint.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(getShowTitle()), areaRect(kAreaTitle));
}

// Legend area.

void ChartProtocolSlots::setLegendAreaBackColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(editProps().LegendAreaBackColor, value)) return;
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!props().LegendAreaTransparent),
               areaRect(kAreaLegend));
}
void ChartProtocolSlots::setLegendAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(editProps().LegendAreaBorder, value)) return;
  applyAreaBorder(kAreaLegend);
  finishChange(kNoRecalculateNoUndo, options, *getBounds());
}

// Plot area.

void ChartProtocolSlots::setPlotAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(editProps().PlotAreaBorder, value)) return;
  // For the plot area this call also recalculates, which the mask below does not ask for.
  applyAreaBorder(kAreaPlot);
  finishChange(kNoRecalculateNoUndo, options, *getBounds());
}

// Scale, smoothing and semitransparency.

void ChartProtocolSlots::setSemitransparencyPercent(uint32_t percent, SetOptions options) {
  int64_t alpha = alphaOfPercent(percent);
  // Negative from 101 percent up. The call ends before anything is stored, and the caller gets no
  // sign of it.
  if (alpha < 0) return;
  // The comparison is between alphas: with 127 stored, 50 percent is no change. The cast cannot
  // overflow, since alpha lies in 0 to 255 here.
  if (storeIfChanged(editProps().SemitransparencyAlpha, static_cast<int32_t>(alpha)))
    finishChange(kAll, options, *getBounds());
}

// Design-time state.

void ChartProtocolSlots::setCurrentSeries(int32_t value, SetOptions options) {
  // Compares the index as given, before it is limited. With 3 series and 2 stored, a request for 7
  // passes, is cut back to 2 and still runs the tail.
  if (!storeIfChanged(editProps().CurrentSeries, value)) return;
  const int32_t count = getStoredSeriesCount();
  // With no series an index of 0 becomes -1. Negative indexes are below any count and stay as
  // given.
  if (props().CurrentSeries >= count) editProps().CurrentSeries = count > 0 ? count - 1 : -1;
  finishChange(kUndoAlways | kInvalidRect | kRedraw, options, *getBounds());
}

// Stored without comparison, so repeating the current value recalculates again and, if recordUndo
// is set, asks for another undo step.
bool ChartProtocolSlots::setAutoSeriesSeparation(int32_t value, SetOptions options) {
  if (refusesAttributeValue<attribute::AutoSeriesSeparation>(value)) return false;
  editProps().AutoSeriesSeparation = value;
  finishChange(kAll, options, *getBounds());
  return true;
}
void ChartProtocolSlots::setHideBaseValue(bool value, SetOptions options) {
  editProps().HideBaseValue = value;
  finishChange(kAll, options, *getBounds());
}

// The setters of the attribute rows of engine/ChartProtocolSlots.h.

#define CHART_PROTOCOL_CHECKED_SETTER(Name, steps, area)                              \
  bool ChartProtocolSlots::set##Name(AttributeSlotParam<attribute::Name::Type> value, \
                                     SetOptions options) {                            \
    return setAttribute<attribute::Name>(value, steps, options, area);                \
  }
// Drops the result of setAttribute, because these rows have no enumeration that could refuse a
// value.
#define CHART_PROTOCOL_SETTER(Name, steps, area)                                      \
  void ChartProtocolSlots::set##Name(AttributeSlotParam<attribute::Name::Type> value, \
                                     SetOptions options) {                            \
    setAttribute<attribute::Name>(value, steps, options, area);                       \
  }
// The same row lists declare these setters in the header, so a new row there yields both
// declaration and definition. AlignDataTable, for example, becomes setAlignDataTable with
// kNoRecalculateNoUndo and the plot area's rectangle. The step names in the rows resolve through
// the using directive above.
CHART_PROTOCOL_CHECKED_SETTERS(CHART_PROTOCOL_CHECKED_SETTER)
CHART_PROTOCOL_SETTERS(CHART_PROTOCOL_SETTER)
#undef CHART_PROTOCOL_SETTER
#undef CHART_PROTOCOL_CHECKED_SETTER

}  // namespace chart
