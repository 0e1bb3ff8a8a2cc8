/*
 * Defines the static class records through which the module can create the chart's value types and
 * persisted sub-objects. Two helpers fill in what the records of a kind have in common, each
 * record adds its class identifier and creator function, and one array collects their addresses
 * for the module's class list. Everything is initialised at compile time, so the list can be read
 * during the start-up of other static objects, whatever their order.
 */
#include "script/ValueTypeClassRecords.h"

#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "script/ChartAxisObject.h"
#include "script/ChartAxisTypeObject.h"
#include "script/ChartColorPaletteDescriptionObject.h"
#include "script/ChartColorPaletteDescriptionTypeObject.h"
#include "script/ChartIdValueMap.h"
#include "script/ChartLabelAreaObject.h"
#include "script/ChartLabelAreaTypeObject.h"
#include "script/ChartScaleObject.h"
#include "script/ChartScaleTypeObject.h"
#include "script/ChartToolTipSettings.h"
#include "script/ChartsViewSettingsObject.h"
#include "script/ChartsViewSettingsTypeObject.h"

namespace chart {

namespace {

// Type records also carry the script-type category map and a function for the script names, passed
// as a pointer. The helper has to stay constexpr, because the constinit records below are built
// with it.
constexpr core::ModuleClassRecord typeRecord(const CLSID& clsid, com::CreatorFunction creator,
                                             core::ScriptNameList (*names)()) {
  return core::makeClassRecord(clsid, creator, core::ClassKind::Shared, kModuleName,
                               &scriptTypeCategoryMap, names);
}

// Value records pass neither a category map nor names.
constexpr core::ModuleClassRecord valueRecord(const CLSID& clsid, com::CreatorFunction creator) {
  return core::makeClassRecord(clsid, creator, core::ClassKind::Object, kModuleName);
}

// The records are not const, as the list hands out pointers through which they can be modified;
// constinit only demands constant initialisation.
constinit core::ModuleClassRecord g_axisType =
    typeRecord(ids::kTYPE_ChartAxis, &createChartAxisTypeInstance, &chartAxisTypeNames);
constinit core::ModuleClassRecord g_axisValue =
    valueRecord(ids::kCLSID_ChartAxis, &createChartAxisInstance);
constinit core::ModuleClassRecord g_labelAreaType = typeRecord(
    ids::kTYPE_ChartLabelArea, &createChartLabelAreaTypeInstance, &chartLabelAreaTypeNames);
constinit core::ModuleClassRecord g_labelAreaValue =
    valueRecord(ids::kCLSID_ChartLabelArea, &createChartLabelAreaInstance);
constinit core::ModuleClassRecord g_scaleType =
    typeRecord(ids::kTYPE_ChartScale, &createChartScaleTypeInstance, &chartScaleTypeNames);
constinit core::ModuleClassRecord g_scaleValue =
    valueRecord(ids::kCLSID_ChartScale, &createChartScaleInstance);
constinit core::ModuleClassRecord g_paletteType = typeRecord(
    ids::kTYPE_ChartColorPaletteDescription, &createChartColorPaletteDescriptionTypeInstance,
    &chartColorPaletteDescriptionTypeNames);
constinit core::ModuleClassRecord g_paletteValue = valueRecord(
    ids::kCLSID_ChartColorPaletteDescription, &createChartColorPaletteDescriptionInstance);
constinit core::ModuleClassRecord g_viewSettingsType =
    typeRecord(ids::kTYPE_ChartsViewSettings, &createChartsViewSettingsTypeInstance,
               &chartsViewSettingsTypeNames);
constinit core::ModuleClassRecord g_viewSettingsValue =
    valueRecord(ids::kCLSID_ChartsViewSettings, &createChartsViewSettingsInstance);
// This record and the next have no type record beside them, so the total is five pairs plus two,
// 12.
constinit core::ModuleClassRecord g_toolTipSettings =
    valueRecord(ids::kCLSID_ChartToolTipSettings, &createChartToolTipSettingsInstance);
constinit core::ModuleClassRecord g_idValueMap =
    valueRecord(ids::kCLSID_ChartIdValueMap, &createChartIdValueMapInstance);

}  // namespace

// A new record needs a place here and a higher kValueTypeRecordCount. Too many entries fail to
// compile, but too few leave null pointers at the end of the array.
constinit const std::array<core::ModuleClassRecord*, kValueTypeRecordCount> kValueTypeClassRecords =
    {&g_axisType,         &g_axisValue,         &g_labelAreaType,   &g_labelAreaValue,
     &g_scaleType,        &g_scaleValue,        &g_paletteType,     &g_paletteValue,
     &g_viewSettingsType, &g_viewSettingsValue, &g_toolTipSettings, &g_idValueMap};

}  // namespace chart
