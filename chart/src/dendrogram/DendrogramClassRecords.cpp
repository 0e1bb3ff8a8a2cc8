#include "dendrogram/DendrogramClassRecords.h"

#include "dendrogram/Dendrogram.h"
#include "dendrogram/DendrogramItem.h"
#include "dendrogram/DendrogramItemStore.h"
#include "dendrogram/DendrogramLayoutEngine.h"
#include "dendrogram/DendrogramLink.h"
#include "dendrogram/DendrogramLinkStore.h"
#include "module/ModuleStatics.h"
#include "platform/com/Creator.h"

namespace chart {

namespace {

template <class T>
HRESULT createPlainOrAggregated(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<T, com::Aggregation::Supported>::create(outer, iid, out);
}

constinit core::ModuleClassRecord g_item = core::makeClassRecord(
    ids::kCLSID_DendrogramItem, &createPlainOrAggregated<DendrogramItem>, core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_itemStore =
    core::makeClassRecord(ids::kCLSID_DendrogramItemStore, &createPlainOrAggregated<DendrogramItemStore>,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_link = core::makeClassRecord(
    ids::kCLSID_DendrogramLink, &createPlainOrAggregated<DendrogramLink>, core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_linkStore =
    core::makeClassRecord(ids::kCLSID_DendrogramLinkStore, &createPlainOrAggregated<DendrogramLinkStore>,
                          core::ClassKind::Object, kModuleName);

constinit core::ModuleClassRecord g_layoutEngine =
    core::makeClassRecord(ids::kCLSID_DendrogramLayoutModel, &createDendrogramLayoutEngineInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_dendrogram = core::makeClassRecord(
    ids::kCLSID_Dendrogram, &createDendrogramInstance, core::ClassKind::Object, kModuleName);

}  // namespace

constinit const std::array<core::ModuleClassRecord*, 6> kDendrogramClassRecords = {
    &g_item, &g_itemStore, &g_link, &g_linkStore, &g_layoutEngine, &g_dendrogram};

}  // namespace chart
