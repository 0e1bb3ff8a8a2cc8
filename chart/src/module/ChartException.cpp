/*
 * Builds the component's exceptions in two forms, one around a message and one around an inner
 * object. throwChartError uses the first form, with the text that loadChartString finds for its
 * key.
 */
#include "module/ChartException.h"

#include "module/ChartStrings.h"

namespace chart {

core::Exception makeChartException(const tql::WString& message,
                                   core::Exception::CategorySet categories) {
  return core::Exception(kChartExceptionKind, message, nullptr, kChartExceptionSource, categories);
}

core::Exception makeChartExceptionFromObject(IUnknown* inner) {
  return core::Exception(kChartExceptionKind, tql::WString(), com::ComPtr<IUnknown>(inner),
                         core::kUUIDNull, 0);
}

void throwChartError(std::string_view key) {
  throw makeChartException(loadChartString(key), core::Exception::categoryOf(kChartErrorCategory));
}

}  // namespace chart
