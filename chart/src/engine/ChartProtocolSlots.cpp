#include "engine/ChartProtocolSlots.h"

#include <cstdint>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartChangeSteps.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ScratchReport.h"
#include "platform/core/Clock.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

using namespace change_step;

constexpr uint32_t kResetStampModulus = 10000000u;

// Compare, store, recalculate, report, redraw.
constexpr uint32_t kFull = kRecalculate | kMarkChanged | kRedraw;
// The same without recalculation.
constexpr uint32_t kNoRecalc = kMarkChanged | kRedraw;

}  // namespace

com::ComPtr<host::ChartHostExtension> ChartProtocolSlots::hostExtension() const {
  return m_hostExtension ? m_hostExtension->extension() : com::ComPtr<host::ChartHostExtension>();
}

IUnknown* ChartProtocolSlots::hostExtensionObject() const {
  return m_hostExtension ? m_hostExtension->object() : nullptr;
}

// The common tail of the setters.

void ChartProtocolSlots::finishChange(uint32_t steps, SetOptions options,
                                      const core::Rect& invalid) {
  // Also a change that neither reports nor redraws is not drawn from the last picture's scene.
  dropKeptScene();
  if (steps & kRecalculate) recalculateAndRefresh(false, nullptr);
  if ((steps & kUndoAlways) || ((steps & kUndoOnRequest) && options.recordUndo)) {
    if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->recordUndo();
  }
  if (steps & kMarkChanged) markChanged();
  if ((steps & kInvalidRect) && options.invalid) *options.invalid = invalid;
  if ((steps & kRedraw) && options.notify) notifyChanged(nullptr, true);
}

void ChartProtocolSlots::applyPropertyChange(SetOptions options) {
  finishChange(kAll, options, *getBounds());
}

void ChartProtocolSlots::finishNotifiedChange(uint32_t steps) {
  finishChange(steps, SetOptions::notifying(nullptr), *getBounds());
}

// Change report and host signals.

void ChartProtocolSlots::notifyChanged(const core::Rect*, bool dropLayers) {
  // A repaint asked for without dropping the layers still changes what a picture shows (a hover,
  // a selection), which the scene of the last picture may have drawn otherwise.
  dropKeptScene();
  if (dropLayers) dropPaintLayers();
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->invalidateView();
}

void ChartProtocolSlots::notifyChangedOp(const core::Rect* unused, bool dropLayers) {
  notifyChanged(unused, dropLayers);
}
void ChartProtocolSlots::invalidateLayersAndNotifyOp() { notifyChanged(nullptr, true); }
void ChartProtocolSlots::invalidateView(const core::Rect*) { notifyChanged(nullptr, true); }
void ChartProtocolSlots::invalidateViewNoArgs() { notifyChanged(nullptr, true); }
void ChartProtocolSlots::invalidateViewNoArgs2() { notifyChanged(nullptr, true); }
void ChartProtocolSlots::invalidateViewNoArgs3() { notifyChanged(nullptr, true); }

void ChartProtocolSlots::notifyHostExtension() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->notify();
}

void ChartProtocolSlots::notifyDataHostDetaching() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->dataHostDetaching();
}

void ChartProtocolSlots::recordUndoAndMarkChanged() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->recordUndo();
  markChanged();
}

uint32_t ChartProtocolSlots::getResetStamp() { return m_ResetStamp; }

void ChartProtocolSlots::renewResetStamp() {
  uint32_t milliseconds = static_cast<uint32_t>(core::get_microseconds() / 1000u);
  m_ResetStamp = milliseconds % kResetStampModulus;
}

void ChartProtocolSlots::setResetStamp(uint32_t stamp) {
  m_ResetStamp = stamp % kResetStampModulus;
}

// The change log.

void ChartProtocolSlots::markPropertiesChanged() {
  dropKeptScene();
  m_ChartChangeLog.markPropertiesChanged();
}
void ChartProtocolSlots::markAllDataChanged() {
  dropKeptScene();
  m_ChartChangeLog.markAllDataChanged();
}
void ChartProtocolSlots::recordSeriesChanged(int64_t seriesId) {
  dropKeptScene();
  m_ChartChangeLog.recordSeriesChanged(seriesId, getStoredSeriesCount(), getStoredPointCount());
}

uint8_t ChartProtocolSlots::getChangeLogFlag() { return m_changeLogFlag; }

// The chart type.

bool ChartProtocolSlots::storeChartType(int32_t value, SetOptions options) {
  if (refusesAttributeValue<attribute::ChartType>(value)) return false;
  // Loading never renews the stamp: only a real, undoable change of type (or a chart that never
  // had a stamp) starts the animations and cached renderings afresh.
  if (options.recordUndo && (props().ChartType != value || m_ResetStamp == 0)) renewResetStamp();
  editProps().ChartType = value;
  return true;
}

void ChartProtocolSlots::finishChartType(SetOptions options) {
  applyPropertyChange(options);
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->chartTypeChanged();
}

// The main interface's single-value setters: they never record undo and hand back no rectangle;
// each runs a fixed part of the change sequence.

void ChartProtocolSlots::setChartTypeNotify(int32_t value) {
  if (refusesAttributeValue<attribute::ChartType>(value)) return;
  if (props().ChartType != value || m_ResetStamp == 0) renewResetStamp();
  editProps().ChartType = value;
  finishChange(kFull, SetOptions::notifying(nullptr), *getBounds());
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->chartTypeChanged();
}

// Redrawn only while the change can be seen.

void ChartProtocolSlots::setBackColorNotify(const core::Color& value) {
  if (!storeIfChanged(editProps().BackColor, value)) return;
  finishChange(kNoRecalc, SetOptions::notifying(nullptr).notifyingOnlyIf(!props().Transparent),
               *getBounds());
}
void ChartProtocolSlots::setTitleAreaBackColorNotify(const core::Color& value) {
  if (!storeIfChanged(editProps().TitleAreaBackColor, value)) return;
  finishChange(kNoRecalc,
               SetOptions::notifying(nullptr).notifyingOnlyIf(!props().TitleAreaTransparent),
               *getBounds());
}
void ChartProtocolSlots::setLegendAreaBackColorNotify(const core::Color& value) {
  if (!storeIfChanged(editProps().LegendAreaBackColor, value)) return;
  finishChange(kNoRecalc,
               SetOptions::notifying(nullptr).notifyingOnlyIf(!props().LegendAreaTransparent),
               *getBounds());
}
void ChartProtocolSlots::setTitleAreaBorderColorNotify(const core::Color& value) {
  if (!storeIfChanged(editProps().TitleAreaBorderColor, value)) return;
  finishChange(kNoRecalc, SetOptions::notifying(nullptr).notifyingOnlyIf(getShowTitle()),
               *getBounds());
}

// Area borders: the area takes up the new border before the change is reported.

void ChartProtocolSlots::setTitleAreaBorderNotify(const core::KyBorder& value) {
  if (!storeIfChanged(editProps().TitleAreaBorder, value)) return;
  applyAreaBorder(kAreaTitle);
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), *getBounds());
}
void ChartProtocolSlots::setLegendAreaBorderNotify(const core::KyBorder& value) {
  if (!storeIfChanged(editProps().LegendAreaBorder, value)) return;
  applyAreaBorder(kAreaLegend);
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), *getBounds());
}
void ChartProtocolSlots::setPlotAreaBorderNotify(const core::KyBorder& value) {
  if (!storeIfChanged(editProps().PlotAreaBorder, value)) return;
  applyAreaBorder(kAreaPlot);
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), *getBounds());
}

// No comparison: texts in several languages, and the series separation.

void ChartProtocolSlots::setLabelValueFormatNotify(const core::LocalWString& value) {
  editProps().LabelValueFormat = value;
  finishChange(kFull, SetOptions::notifying(nullptr), *getBounds());
}
void ChartProtocolSlots::setLabelPercentFormatNotify(const core::LocalWString& value) {
  editProps().LabelPercentFormat = value;
  finishChange(kFull, SetOptions::notifying(nullptr), *getBounds());
}
void ChartProtocolSlots::setAutoSeriesSeparationNotify(int32_t value) {
  if (refusesAttributeValue<attribute::AutoSeriesSeparation>(value)) return;
  editProps().AutoSeriesSeparation = value;
  finishChange(kFull, SetOptions::notifying(nullptr), *getBounds());
}
void ChartProtocolSlots::setHideBaseValueNotify(bool value) {
  editProps().HideBaseValue = value;
  finishChange(kFull, SetOptions::notifying(nullptr), *getBounds());
}

// Their own sequences.

void ChartProtocolSlots::setTransparentNotify(bool value) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->setTransparent(value);
  setAttribute<attribute::Transparent>(value, kNoRecalc, SetOptions::notifying(nullptr));
}
void ChartProtocolSlots::setOrientationNotify(int32_t value) {
  if (refusesAttributeValue<attribute::Orientation>(value)) return;
  if (!storeIfChanged(editProps().Orientation, value)) return;
  recalculateAndRefresh(false, nullptr);
  // Orientation matters for drawing only to the types drawn in depth.
  if (isIsometricType(chartTypeOf(props().ChartType))) notifyChanged(nullptr, true);
}

// Forwarders to the protocol setters: notify, no undo, a scratch rectangle.

void ChartProtocolSlots::setLabelDelimiterNotify(const tql::WString& value) {
  setLabelDelimiter(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setTitleTextNotify(const core::LocalWString& value) {
  setTitleText(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setBorderNotify(const core::KyBorder& value) {
  setBorder(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setBorderColorNotify(const core::Color& value) {
  setBorderColor(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setDataTableFormatNotify(const core::LocalWString& value) {
  setDataTableFormat(value, notifyingIntoScratch());
}

// Design-time operations that forward to the protocol setters.

void ChartProtocolSlots::setCurrentSeriesNotify(int32_t series) {
  setCurrentSeries(series, notifyingIntoScratch());
}
void ChartProtocolSlots::setCurrentPointWithUndo(int32_t point) {
  if (!storeIfChanged(editProps().CurrentPoint, point)) return;
  finishChange(kUndoAlways | kRedraw, SetOptions::notifying(nullptr), *getBounds());
}

}  // namespace chart
