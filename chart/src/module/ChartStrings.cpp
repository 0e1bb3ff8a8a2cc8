/*
 * Looks up UI texts by key in the module's own resource bundle.
 */
#include "module/ChartStrings.h"

#include "module/ModuleStatics.h"
#include "platform/core/MODX_ResourceBundle.h"

namespace chart {

tql::WString loadChartString(std::string_view key) {
  return core::load_wstring(chartResourceBundle(), key, false);
}

}  // namespace chart
