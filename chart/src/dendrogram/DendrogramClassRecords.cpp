/*
 * Builds the table through which the module can find the creatable classes of the dendrogram: data
 * objects, layout engine, chart object and script types. Each record ties a class id to a creation
 * function, a class kind and the module name; script type records add a category map and a names
 * entry. The records have internal linkage, so other source files reach them only through the
 * pointer table at the end. Records and table are constant-initialized, so they are complete
 * before any dynamic initializer runs, whatever the order of the source files.
 */
#include "dendrogram/DendrogramClassRecords.h"

#include "dendrogram/Dendrogram.h"
#include "dendrogram/DendrogramItem.h"
#include "dendrogram/DendrogramItemStore.h"
#include "dendrogram/DendrogramLayoutEngine.h"
#include "dendrogram/DendrogramLink.h"
#include "dendrogram/DendrogramLinkStore.h"
#include "dendrogram/DendrogramScriptTypes.h"
#include "dendrogram/DendrogramTypeObject.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/Creator.h"

namespace chart {

namespace {

// Each instantiation has its own address and the (outer, iid, out) signature, so a record can hold
// it as a plain function pointer. The outer unknown is passed on to a creator built with
// aggregation support.
template <class T>
HRESULT createPlainOrAggregated(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<T, com::Aggregation::Supported>::create(outer, iid, out);
}

constinit core::ModuleClassRecord g_item =
    core::makeClassRecord(ids::kCLSID_DendrogramItem, &createPlainOrAggregated<DendrogramItem>,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_itemStore = core::makeClassRecord(
    ids::kCLSID_DendrogramItemStore, &createPlainOrAggregated<DendrogramItemStore>,
    core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_link =
    core::makeClassRecord(ids::kCLSID_DendrogramLink, &createPlainOrAggregated<DendrogramLink>,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_linkStore = core::makeClassRecord(
    ids::kCLSID_DendrogramLinkStore, &createPlainOrAggregated<DendrogramLinkStore>,
    core::ClassKind::Object, kModuleName);

// The layout engine and the dendrogram bring their own creation functions instead of the template
// above.
constinit core::ModuleClassRecord g_layoutEngine =
    core::makeClassRecord(ids::kCLSID_DendrogramLayoutModel, &createDendrogramLayoutEngineInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_dendrogram = core::makeClassRecord(
    ids::kCLSID_Dendrogram, &createDendrogramInstance, core::ClassKind::Object, kModuleName);

// The item, link and collection types are registered as Shared, unlike the data objects, which are
// Object.
constinit core::ModuleClassRecord g_itemType = core::makeClassRecord(
    ids::kTYPE_DendrogramItem, &createDendrogramItemTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &dendrogramItemTypeNames);
constinit core::ModuleClassRecord g_itemCollectionType =
    core::makeClassRecord(ids::kTYPE_DendrogramItemCollection,
                          &createDendrogramItemCollectionTypeInstance, core::ClassKind::Shared,
                          kModuleName, &scriptTypeCategoryMap, &dendrogramItemCollectionTypeNames);
constinit core::ModuleClassRecord g_linkType = core::makeClassRecord(
    ids::kTYPE_DendrogramLink, &createDendrogramLinkTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &dendrogramLinkTypeNames);
constinit core::ModuleClassRecord g_linkCollectionType =
    core::makeClassRecord(ids::kTYPE_DendrogramLinkCollection,
                          &createDendrogramLinkCollectionTypeInstance, core::ClassKind::Shared,
                          kModuleName, &scriptTypeCategoryMap, &dendrogramLinkCollectionTypeNames);
// This is the link collection object itself, not its script type, so it has no category map or
// names.
constinit core::ModuleClassRecord g_linkCollection = core::makeClassRecord(
    ids::kCLSID_DendrogramLinkCollection, &createDendrogramLinkCollectionInstance,
    core::ClassKind::Object, kModuleName);

// Unlike the other four script types, this one is registered as Object, not Shared.
constinit core::ModuleClassRecord g_dendrogramType = core::makeClassRecord(
    ids::kTYPE_Dendrogram, &createDendrogramTypeInstance, core::ClassKind::Object, kModuleName,
    &scriptTypeCategoryMap, &dendrogramTypeNames);

}  // namespace

// A new record needs both an entry here and a larger size: a 13th entry with size 12 does not
// compile, while size 13 with 12 entries leaves a null pointer at the end. The pointers are to
// non-const records, so only the table itself is read-only.
constinit const std::array<core::ModuleClassRecord*, 12> kDendrogramClassRecords = {
    &g_item,         &g_itemStore,          &g_link,           &g_linkStore,
    &g_layoutEngine, &g_dendrogram,         &g_itemType,       &g_itemCollectionType,
    &g_linkType,     &g_linkCollectionType, &g_linkCollection, &g_dendrogramType};

}  // namespace chart
