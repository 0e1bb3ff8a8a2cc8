#pragma once
// The script types "PivotChartDimensionItem" and "PivotChartDimensionItemCollection", and the
// class of the collection objects.
#include "chartobject/ChartItemCollection.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The item collection whose script type is "PivotChartDimensionItemCollection".
class PivotChartDimensionItemCollectionObject : public ChartItemCollection {
 public:
  CLSID getTypeCLSID() override { return ids::kTYPE_PivotChartDimensionItemCollection; }
};

/// The creators of the two type classes (no outer object): names, flags and types from their
/// rows; new values belong to no store (every script access to them raises the deleted-item
/// error).
HRESULT createPivotChartDimensionItemTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createPivotChartDimensionItemCollectionTypeInstance(IUnknown* outer, const IID& iid,
                                                            void** out);
/// The collection class, plain or aggregated.
HRESULT createPivotChartDimensionItemCollectionInstance(IUnknown* outer, const IID& iid,
                                                        void** out);

core::ScriptNameList pivotChartDimensionItemTypeNames();
core::ScriptNameList pivotChartDimensionItemCollectionTypeNames();

}  // namespace chart
