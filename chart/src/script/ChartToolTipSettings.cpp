/*
 * Answers whether tracking of the nearest value is off, and stores the four tooltip settings as a
 * versioned list. Loading works on a copy: the items are read into it and checked against their
 * enumerations, and only then does the last callback replace the live settings. save and load must
 * keep the same item order, since items are matched by position alone.
 */
#include "script/ChartToolTipSettings.h"

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartTypes.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {
constexpr int32_t kFormatVersion = 0;

// Items of ChartValuesToolTipShowMode.
constexpr int32_t kShowModeAuto = 0;
constexpr int32_t kShowForNearestValue = 1;
constexpr int32_t kShowOnHover = 2;
constexpr int32_t kDontShow = 3;
}  // namespace

bool ChartToolTipSettings::isNearestValueTrackingOff() {
  switch (m_values.valuesToolTipShowMode) {
    case kShowForNearestValue:
      return false;
    case kShowOnHover:
    case kDontShow:
      return true;
    case kShowModeAuto: {
      // Auto depends on the chart, so without a link to one tracking counts as off.
      ChartSubObjectSite* chart = getChart();
      if (!chart) return true;
      // Bubble is taken out here and falls through to the rendering test: in Auto mode a Bubble
      // chart gives true when shown classically and false otherwise.
      if (chart->isConnectedPointsType() && chart->chartType() != ChartType::Bubble) return false;

      return chart->isClassicRendering();
    }
    // The setter stores any number unchecked, so values outside the four modes can reach this
    // switch.
    default:
      return false;
  }
}

HRESULT ChartToolTipSettings::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartToolTipSettings);
}

HRESULT ChartToolTipSettings::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(getValuesToolTipShowMode());
    stream.put(getValuesToolTipFillType());
    stream.put(getShowPointsPopupReferenceLine());
    stream.put(getShowValuesPopupReferenceLine());
  });
}

HRESULT ChartToolTipSettings::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      // Every version so far carries the same items.
      [&](core::ListInStream& stream, int32_t) {
        // Starts from the current settings and is changed in their place: if reading the third
        // item fails, the first two are not applied either.
        Values staged = m_values;
        stream.get(staged.valuesToolTipShowMode);
        stream.get(staged.valuesToolTipFillType);
        stream.get(staged.showPointsPopupReferenceLine);
        stream.get(staged.showValuesPopupReferenceLine);
        // Only an item of its enumeration (or the value the forms leave out) can be written back.
        const Values fresh;
        // Each row gives the enumeration, the value read and the default that is accepted besides
        // its items; both reference line settings share one enumeration.
        if (!holdsEnumerationItems(
                {{ids::kTYPE_ChartValuesToolTipShowMode, staged.valuesToolTipShowMode,
                  fresh.valuesToolTipShowMode},
                 {ids::kTYPE_ChartValuesToolTipFillType, staged.valuesToolTipFillType,
                  fresh.valuesToolTipFillType},
                 {ids::kTYPE_ShowChartPopupReferenceLine, staged.showPointsPopupReferenceLine,
                  fresh.showPointsPopupReferenceLine},
                 {ids::kTYPE_ShowChartPopupReferenceLine, staged.showValuesPopupReferenceLine,
                  fresh.showValuesPopupReferenceLine}}))
          core::throwPlatformError(u"A tool tip setting is no item of its enumeration");
        return staged;
      },
      [&](Values staged) { m_values = std::move(staged); });
}

HRESULT createChartToolTipSettingsInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartToolTipSettings, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
