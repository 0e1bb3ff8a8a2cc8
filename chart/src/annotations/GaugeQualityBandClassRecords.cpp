#include "annotations/GaugeQualityBandClassRecords.h"

#include "annotations/GaugeQualityBand.h"
#include "annotations/GaugeQualityBandCollection.h"
#include "annotations/GaugeQualityBandCollectionType.h"
#include "annotations/GaugeQualityBandType.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartAnnotationIds.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_bandType = core::makeClassRecord(
    ids::kTYPE_GaugeChartQualityBand, &createGaugeQualityBandTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &gaugeQualityBandTypeNames);
constinit core::ModuleClassRecord g_band =
    core::makeClassRecord(ids::kCLSID_GaugeQualityBand, &createGaugeQualityBandInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_collectionType = core::makeClassRecord(
    ids::kTYPE_GaugeChartQualityBands, &createGaugeQualityBandCollectionTypeInstance,
    core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap,
    &gaugeQualityBandCollectionTypeNames);
constinit core::ModuleClassRecord g_collection = core::makeClassRecord(
    ids::kCLSID_GaugeQualityBandCollection, &createGaugeQualityBandCollectionInstance,
    core::ClassKind::Object, kModuleName);

}  // namespace

constinit const std::array<core::ModuleClassRecord*, 4> kGaugeQualityBandClassRecords = {
    &g_bandType, &g_band, &g_collectionType, &g_collection};

}  // namespace chart
