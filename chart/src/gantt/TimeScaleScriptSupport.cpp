/*
 * Checks what a script call passes before the time-scale objects act on it. A wrong argument or a
 * level outside its scale ends in an exception, so the callers go on with a usable reference or
 * number, while a missing language is an ordinary empty result.
 */
#include "gantt/TimeScaleScriptSupport.h"

#include "gantt/GanttScriptSupport.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

// Gives null for a negative or too large p, so a missing argument fails like one of the wrong
// type.
const core::GenericValue* parameterAt(const std::vector<core::GenericValue*>& params, int32_t p) {
  return p >= 0 && static_cast<std::size_t>(p) < params.size() ? params[static_cast<std::size_t>(p)]
                                                               : nullptr;
}

}  // namespace

std::optional<tql::WString> timeScaleLanguage(ITimeScaleItem* level) {
  ITimeScale* scale = level ? level->getOwner() : nullptr;
  xmob::IXmobFactory* factory = scale ? scale->getXmobFactory() : nullptr;
  if (!factory) return std::nullopt;
  return factory->languageCode();
}

ITimeScaleItem& requireLevelInScale(ITimeScaleItem* level) {
  // The return below dereferences level, so this check has to throw for null too.
  requireAliveEntry(level && level->getOwner());
  return *level;
}

ITimeScaleItem& levelParameter(ITimeScale& scale, const std::vector<core::GenericValue*>& params,
                               int32_t p) {
  com::ComPtr<ITimeScaleItem> level = objectParameter<ITimeScaleItem>(params, p);
  // Compares the owner by identity; a level that is in no scale is refused here as well.
  if (level->getOwner() != &scale) throw core::parameter_value_mismatch(p);
  return *level;
}

int32_t integerParameter(const std::vector<core::GenericValue*>& params, int32_t p) {
  const core::GenericValue* value = parameterAt(params, p);
  if (!value || !value->isNumeric()) throw core::parameter_type_mismatch(p);
  // Saturated: an index beyond the int32 range lies beyond every list anyway.
  return value->getNumeric().toInt32();
}

}  // namespace chart
