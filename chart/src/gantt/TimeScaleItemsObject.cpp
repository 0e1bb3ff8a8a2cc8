/*
 * Carries out the script methods of a scale's level list by passing them on to the bound scale.
 * The object stores no levels, only an uncounted pointer to the scale, so each call sees the
 * levels as they are at that moment. Levels go out to scripts through levelScriptValue and come
 * back as parameters through levelParameter. Indexed access and enumeration take no part in the
 * check that call makes for a bound scale; they treat an unbound list as empty.
 */
#include "gantt/TimeScaleItemsObject.h"

#include "chartobject/ChartItemCollection.h"
#include "gantt/GanttScriptSupport.h"
#include "gantt/TimeScaleScriptSupport.h"
#include "module/ChartException.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"

namespace chart {

core::GenericValue levelScriptValue(ITimeScaleItem* level) { return itemScriptValue(level); }

bool TimeScaleItemsObject::call(int32_t method, core::GenericValue* result,
                                const std::vector<core::GenericValue*>& params) {
  requireAliveEntry(m_scale != nullptr);
  ITimeScale& scale = *m_scale;
  core::GenericValue answer;
  switch (method) {
    case kInsert: {
      const int32_t index = integerParameter(params, 0);
      // Only a negative index is refused here; how an index past the end is treated is up to
      // insertLevel.
      if (index < 0) throw core::parameter_value_mismatch(0);
      ITimeScaleItem* level = scale.insertLevel(index);
      // Raised ahead of levelsChanged, so a failed insert announces nothing.
      if (!level) throwChartError("IDS_TIMESCALE_ERR_NOTCREATED");
      answer = levelScriptValue(level);
      scale.levelsChanged();
      break;
    }
    case kAdd: {
      ITimeScaleItem* level = scale.addLevel();
      if (!level) throwChartError("IDS_TIMESCALE_ERR_NOTCREATED");
      answer = levelScriptValue(level);
      scale.levelsChanged();
      break;
    }
    case kIndexOf:
      answer.assign(core::Numeric(scale.indexOfLevel(&levelParameter(scale, params, 0))));
      break;
    case kCount:
      answer.assign(core::Numeric(static_cast<int64_t>(scale.levelCount())));
      break;
    case kGet: {
      const int32_t index = integerParameter(params, 0);
      // The negative test must come first: cast to unsigned, -1 would become a huge index. With 3
      // levels, 0 to 2 are answered and 3 raises.
      if (index < 0 || static_cast<uint32_t>(index) >= scale.levelCount())
        throw core::parameter_value_mismatch(0);
      answer = levelScriptValue(scale.level(static_cast<uint32_t>(index)));
      break;
    }
    case kMove: {
      ITimeScaleItem& level = levelParameter(scale, params, 0);
      scale.moveLevel(&level, integerParameter(params, 1));
      // Returns at once, so result stays untouched and this method sends no levelsChanged for a
      // move.
      return true;
    }
    case kDelete: {
      ITimeScaleItem& level = levelParameter(scale, params, 0);
      // The level must outlive its removal long enough to be answered about.
      com::ComPtr<ITimeScaleItem> held(&level);
      answer.assign(scale.deleteLevel(&level));
      scale.levelsChanged();
      break;
    }
    default:
      return false;
  }
  // Filled only after the method has succeeded; a raised error leaves the caller's result as it
  // was. A caller that wants no answer may pass null.
  if (result) *result = answer;
  return true;
}

int32_t TimeScaleItemsObject::getCount() {
  return m_scale ? static_cast<int32_t>(m_scale->levelCount()) : 0;
}

void TimeScaleItemsObject::getItem(core::GenericValue& value, uint32_t index) {
  value = levelScriptValue(m_scale ? m_scale->level(index) : nullptr);
}

com::ComPtr<core::CollectionEnumerator> TimeScaleItemsObject::newEnumerator() {
  return core::makeCollectionEnumerator(this);
}

HRESULT createTimeScaleItemsInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<TimeScaleItemsObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
