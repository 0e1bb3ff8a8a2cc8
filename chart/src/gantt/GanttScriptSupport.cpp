/*
 * Gives Gantt script code its shared checks and conversions: the deleted-item check, localized
 * text in and out, dates, and ids wrapped as values. Text goes through the chart's language
 * context, which picks the language to read or write.
 */
#include "gantt/GanttScriptSupport.h"

#include "gantt/GanttIdObjects.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// Creates the object of clsid, stores id in it and wraps it as a value. An object that can't be
// created, or that doesn't answer as IValue, gives the empty value.
template <class Interface>
core::GenericValue idValue(const CLSID& clsid, uint64_t id) {
  com::ComPtr<Interface> object = createProcessObject<Interface>(clsid);
  if (!object) return core::GenericValue();
  object->setId(id);
  com::ComPtr<core::IValue> value = object.template as<core::IValue>();
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

}  // namespace

void requireAliveEntry(bool alive) {
  if (!alive) throwChartError("IDS_DELETEDITEMEXC");
}

core::GenericValue readEntryText(GanttDataOwner& chart, const core::LocalWString& text) {
  xmob::IXmobFactory* context = chart.getLanguageContext();
  if (!context) return core::GenericValue();
  return core::GenericValue(core::Value(text.getString(context->languageCode().view())));
}

// The context is checked first, so without one even a value that is no string returns false and
// raises nothing.
bool writeEntryText(GanttDataOwner& chart, core::LocalWString& text,
                    const core::GenericValue& value) {
  xmob::IXmobFactory* context = chart.getLanguageContext();
  if (!context) return false;
  // Converted before text is touched, so a type error leaves the old string in place.
  tql::WString string = stringOf(value);
  text.setString(context->languageCode().view(), std::move(string));
  return true;
}

core::Date entryDateOf(const core::GenericValue& value) {
  if (!value.isDate()) throw core::property_type_mismatch();
  return value.getDate();
}

core::GenericValue intervalIdValue(uint64_t id) {
  return idValue<IGanttChartIntervalID>(ids::kCLSID_GanttChartIntervalID, id);
}

core::GenericValue valueIdValue(uint64_t id) {
  return idValue<IGanttChartValueID>(ids::kCLSID_GanttChartValueID, id);
}

}  // namespace chart
