/*
 * Describes value appearance in two constant-initialised class records, one for its script type
 * and one for the value object, and publishes their addresses as one list.
 */
#include "annotations/ValueAppearanceClassRecords.h"

#include "annotations/ValueAppearanceObject.h"
#include "annotations/ValueAppearanceTypeObject.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartScriptTypeIds.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_type = core::makeClassRecord(
    ids::kTYPE_ValueAppearance, &createValueAppearanceTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &valueAppearanceTypeNames);
constinit core::ModuleClassRecord g_value =
    core::makeClassRecord(ids::kCLSID_ValueAppearance, &createValueAppearanceInstance,
                          core::ClassKind::Object, kModuleName);

}  // namespace

// The header's extern declaration gives this const array external linkage, while the records
// themselves stay local.
constinit const std::array<core::ModuleClassRecord*, 2> kValueAppearanceClassRecords = {&g_type,
                                                                                        &g_value};

}  // namespace chart
