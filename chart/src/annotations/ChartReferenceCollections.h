#pragma once
// How the chart makes, copies and lets go of its reference line and band collections.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"

namespace chart {

struct IChart;

/// A new reference collection of class clsid made through the process, bound to chart (borrowed)
/// with axisKind; empty when the process cannot make it.
com::ComPtr<IUnknown> makeChartReferenceCollection(IChart* chart, const CLSID& clsid,
                                                   int32_t axisKind);

/// Unbinds a chart's collection from the chart that is going: scripts may hold it longer.
/// Nothing for null.
void unbindChartReferenceCollection(IUnknown* collection);

/// A new, unbound, empty collection of the class of own with own's axis kind, to read a stream
/// into before own takes its items; empty for a null own or when the process cannot make one.
com::ComPtr<IUnknown> makeStagedReferenceCollection(IUnknown* own);

/// target takes copies of source's items and source's axis kind (copyFrom); nothing when either
/// is null or not a reference collection.
void copyChartReferenceCollection(IUnknown* target, IUnknown* source);

}  // namespace chart
