#pragma once
// The user setting "Common/ChartsAnimation": whether charts with automatic animation animate.
#include "platform/com/ComPtr.h"
#include "script/IChartsViewSettings.h"

namespace chart {

/// Reads the setting from the host's settings storage, under the section and setting words of
/// the process's script language. Null when the host has no storage, the storage is not available,
/// nothing is stored or the stored value is not a "ChartsViewSettings"; a storage failure is
/// reported to the host's diagnostics (when there are any) and gives null too.
com::ComPtr<IChartsViewSettings> readChartsAnimationSetting();

}  // namespace chart
