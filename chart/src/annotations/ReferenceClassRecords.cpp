/*
 * Builds static class records and gathers their addresses in one array that the module's class
 * list can read. Two helpers fill in what records of one kind share, and the records come in
 * pairs: a type class, then the class of its objects. Everything here is constant-initialised, so
 * it is ready before any dynamic initialiser runs.
 */
#include "annotations/ReferenceClassRecords.h"

#include "annotations/ReferenceBand.h"
#include "annotations/ReferenceItemCollection.h"
#include "annotations/ReferenceLine.h"
#include "annotations/ReferenceTypeObjects.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartAnnotationIds.h"

namespace chart {

namespace {

// The names go in as a function pointer, not as a finished list.
constexpr core::ModuleClassRecord typeRecord(const CLSID& clsid, com::CreatorFunction creator,
                                             core::ScriptNameList (*names)()) {
  return core::makeClassRecord(clsid, creator, core::ClassKind::Shared, kModuleName,
                               &scriptTypeCategoryMap, names);
}

// Passes no category map and no script names; the type record of the pair carries those.
constexpr core::ModuleClassRecord objectRecord(const CLSID& clsid, com::CreatorFunction creator) {
  return core::makeClassRecord(clsid, creator, core::ClassKind::Object, kModuleName);
}

constinit core::ModuleClassRecord g_lineType = typeRecord(
    ids::kTYPE_ChartReferenceLine, &createReferenceLineTypeInstance, &referenceLineTypeNames);
constinit core::ModuleClassRecord g_line =
    objectRecord(ids::kCLSID_ReferenceLine, &createReferenceLineInstance);
constinit core::ModuleClassRecord g_bandType = typeRecord(
    ids::kTYPE_ChartReferenceBand, &createReferenceBandTypeInstance, &referenceBandTypeNames);
constinit core::ModuleClassRecord g_band =
    objectRecord(ids::kCLSID_ReferenceBand, &createReferenceBandInstance);
constinit core::ModuleClassRecord g_linesType = typeRecord(
    ids::kTYPE_ChartReferenceLines, &createReferenceLinesTypeInstance, &referenceLinesTypeNames);
constinit core::ModuleClassRecord g_lines =
    objectRecord(ids::kCLSID_ReferenceLineCollection, &createReferenceLineCollectionInstance);
constinit core::ModuleClassRecord g_bandsType = typeRecord(
    ids::kTYPE_ChartReferenceBands, &createReferenceBandsTypeInstance, &referenceBandsTypeNames);
constinit core::ModuleClassRecord g_bands =
    objectRecord(ids::kCLSID_ReferenceBandCollection, &createReferenceBandCollectionInstance);

}  // namespace

// The extern declaration in the included header gives this const array external linkage; without
// it the array would be local to this file. Adding a record means changing the size there too.
constinit const std::array<core::ModuleClassRecord*, 8> kReferenceClassRecords = {
    &g_lineType, &g_line, &g_bandType, &g_band, &g_linesType, &g_lines, &g_bandsType, &g_bands};

}  // namespace chart
