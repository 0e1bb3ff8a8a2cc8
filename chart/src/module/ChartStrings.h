#pragma once
// UI texts of the component by key.
#include <string_view>

#include "platform/tql/BasicString.h"

namespace chart {

/// The UI text of key (ASCII, "IDS_..."), from the module's resource bundle; the key itself when
/// the bundle has no text for it.
tql::WString loadChartString(std::string_view key);

}  // namespace chart
