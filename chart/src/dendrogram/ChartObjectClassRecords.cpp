/*
 * Ties the item collection's class id to the function that creates it, in a record that is
 * initialised at compile time and so needs no start-up order.
 */
#include "dendrogram/ChartObjectClassRecords.h"

#include "dendrogram/ChartItemCollection.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartObjectIds.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_itemCollection = core::makeClassRecord(
    ids::kCLSID_ChartItemCollection, &createChartItemCollectionInstance, core::ClassKind::Object, kModuleName);

}  // namespace

constinit const std::array<core::ModuleClassRecord*, 1> kChartObjectClassRecords = {&g_itemCollection};

}  // namespace chart
