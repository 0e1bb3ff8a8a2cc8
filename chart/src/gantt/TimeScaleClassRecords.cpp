/*
 * Ties the class and type ids of the time scale family to the functions that create their objects.
 * Five records cover the model objects, five their script types and one the XML binding of the
 * scale. The records are local to this file and leave it through kTimeScaleClassRecords, which
 * timeScaleClassRecords() hands out as a span. They are constinit, so they are complete before any
 * dynamic initialisation runs.
 */
#include "gantt/TimeScaleClassRecords.h"

#include "gantt/TimeScale.h"
#include "gantt/TimeScaleItem.h"
#include "gantt/TimeScaleItemLabel.h"
#include "gantt/TimeScaleItemLabels.h"
#include "gantt/TimeScaleItemsObject.h"
#include "gantt/TimeScaleTypes.h"
#include "gantt/xml/TimeScaleXml.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "module/XmlNamespaces.h"
#include "platform/com/ids/ChartXmlBindingIds.h"
#include "xml/XmobTypeBinding.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_scale = core::makeClassRecord(
    ids::kCLSID_TimeScale, &createTimeScaleInstance, core::ClassKind::Object, kModuleName);
// TimeScale asks the process for this same class id whenever it adds, inserts or copies a level.
constinit core::ModuleClassRecord g_level = core::makeClassRecord(
    ids::kCLSID_TimeScaleItem, &createTimeScaleItemInstance, core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_levels =
    core::makeClassRecord(ids::kCLSID_TimeScaleItems, &createTimeScaleItemsInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_label =
    core::makeClassRecord(ids::kCLSID_TimeScaleItemLabel, &createTimeScaleItemLabelInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_labels =
    core::makeClassRecord(ids::kCLSID_TimeScaleItemLabels, &createTimeScaleItemLabelsInstance,
                          core::ClassKind::Object, kModuleName);

// Creator and name list are template arguments, so each script type record differs only in these
// and its id, while kind, module and category map stay the same.
template <HRESULT (*Create)(IUnknown*, const IID&, void**), core::ScriptNameList (*Names)()>
constexpr core::ModuleClassRecord typeRecord(const GUID& type) {
  return core::makeClassRecord(type, Create, core::ClassKind::Shared, kModuleName,
                               &scriptTypeCategoryMap, Names);
}

constinit core::ModuleClassRecord g_scaleType =
    typeRecord<&createTimeScaleTypeInstance, &timeScaleTypeNames>(ids::kTYPE_TimeScale);
constinit core::ModuleClassRecord g_levelType =
    typeRecord<&createTimeScaleItemTypeInstance, &timeScaleItemTypeNames>(ids::kTYPE_TimeScaleItem);
constinit core::ModuleClassRecord g_levelsType =
    typeRecord<&createTimeScaleItemsTypeInstance, &timeScaleItemsTypeNames>(
        ids::kTYPE_TimeScaleItems);
constinit core::ModuleClassRecord g_labelType =
    typeRecord<&createTimeScaleItemLabelTypeInstance, &timeScaleItemLabelTypeNames>(
        ids::kTYPE_TimeScaleItemLabel);
constinit core::ModuleClassRecord g_labelsType =
    typeRecord<&createTimeScaleItemLabelsTypeInstance, &timeScaleItemLabelsTypeNames>(
        ids::kTYPE_TimeScaleItemLabels);

// Must be constexpr, as it serves as a template argument of the creator below.
constexpr XmlBindingSpec kTimeScaleBinding{&ids::kTYPE_TimeScale, kChartNamespace,
                                           &writeTimeScaleXml, &readTimeScaleXml};
constinit core::ModuleClassRecord g_xmlBinding = core::makeClassRecord(
    ids::kCLSID_TimeScaleXmobBinding, &createXmlBindingInstance<kTimeScaleBinding>,
    core::ClassKind::Shared, kModuleName);

}  // namespace

// A new record needs an entry here and a higher kTimeScaleClassRecordCount. With too low a count
// the list does not compile; with too high a count the array ends in null pointers. The extern
// declaration in the header gives this const array external linkage.
constinit const std::array<core::ModuleClassRecord*, kTimeScaleClassRecordCount>
    kTimeScaleClassRecords = {&g_scale,     &g_level,      &g_levels,    &g_label,
                              &g_labels,    &g_scaleType,  &g_levelType, &g_levelsType,
                              &g_labelType, &g_labelsType, &g_xmlBinding};

}  // namespace chart
