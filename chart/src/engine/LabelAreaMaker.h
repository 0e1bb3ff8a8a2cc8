#pragma once
// How the layers below the script types make label area objects: the value class lives with the
// script types, which register its maker here when the module loads.
#include "engine/IChartLabelArea.h"
#include "platform/com/ComPtr.h"

namespace chart {

using LabelAreaMaker = com::ComPtr<IChartLabelArea> (*)();

/// Called once, by the static initialiser of the value class's file; a later call replaces the
/// maker.
void registerLabelAreaMaker(LabelAreaMaker maker);
/// A new label area object; empty while no maker is registered. Raises std::bad_alloc when
/// memory runs out.
com::ComPtr<IChartLabelArea> makeLabelArea();

}  // namespace chart
