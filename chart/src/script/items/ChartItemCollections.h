#pragma once
// The collections "ChartPoints" / "ТочкиДиаграммы" and "ChartSeriesCollection" /
// "СерииДиаграммы": the points and the series of the bound chart as script collections.
#include "platform/core/ModuleClassRecord.h"

namespace chart {

// Each collection owns no data: it turns the platform's eight collection methods (Count, Add,
// IndexOf, Get, Insert, Move, Remove, Clear) into the chart's point or series operations, with
// notification and undo, and records each change in the chart's change log (an addition after
// the operation, a move or deletion before it). Positions start at 0. Get refuses an index
// outside the collection; Insert and Move clamp their positions and Remove ignores one outside;
// Move refuses an element that is not one of this chart's own ("IDS_CHART_BADPOINT",
// "IDS_CHART_BADSERIES"). An unbound collection counts 0, yields nothing and performs no method.

/// Creators of the value classes (plain or aggregated).
HRESULT createChartPointsInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createChartSeriesCollectionInstance(IUnknown* outer, const IID& iid, void** out);
/// Creators of the type classes (uncounted; refuse an outer object) and their script names.
HRESULT createChartPointsTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createChartSeriesCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList chartPointsTypeNames();
core::ScriptNameList chartSeriesCollectionTypeNames();

}  // namespace chart
