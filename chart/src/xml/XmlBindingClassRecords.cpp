/*
 * Builds the class records through which XML bindings for four chart types are created. Each spec
 * ties a type identifier to a write and a read function; bindingRecord makes a record whose
 * creation function is instantiated for that spec, and the closing table gathers the records'
 * addresses.
 */
#include "xml/XmlBindingClassRecords.h"

#include "module/ModuleStatics.h"
#include "module/XmlNamespaces.h"
#include "platform/com/Identifiers.h"
#include "xml/ChartValueTypeXml.h"
#include "xml/XmobTypeBinding.h"

namespace chart {

namespace {

// The compiler cannot tell one spec's functions from another's, so keep identifier, writer and
// reader on the same chart type.
constexpr XmlBindingSpec kChartScaleBinding{&ids::kTYPE_ChartScale, kChartNamespace, &writeChartScaleXml,
                                            &readChartScaleXml};
constexpr XmlBindingSpec kChartAxisBinding{&ids::kTYPE_ChartAxis, kChartNamespace, &writeChartAxisXml,
                                           &readChartAxisXml};
constexpr XmlBindingSpec kChartLabelAreaBinding{&ids::kTYPE_ChartLabelArea, kChartNamespace, &writeChartLabelAreaXml,
                                                &readChartLabelAreaXml};
constexpr XmlBindingSpec kChartColorPaletteDescriptionBinding{&ids::kTYPE_ChartColorPaletteDescription,
                                                              kChartNamespace, &writeChartColorPaletteDescriptionXml,
                                                              &readChartColorPaletteDescriptionXml};

// A reference template argument needs an object of static storage duration, hence specs at
// namespace scope.
template <const XmlBindingSpec& Spec>
constexpr core::ModuleClassRecord bindingRecord(const CLSID& clsid, core::ClassKind kind = core::ClassKind::Object) {
  return core::makeClassRecord(clsid, &createXmlBindingInstance<Spec>, kind, kModuleName);
}

constinit core::ModuleClassRecord g_chartScale =
    bindingRecord<kChartScaleBinding>(ids::kCLSID_ChartScaleXmobBinding);
constinit core::ModuleClassRecord g_chartAxis = bindingRecord<kChartAxisBinding>(ids::kCLSID_ChartAxisXmobBinding);
constinit core::ModuleClassRecord g_chartLabelArea =
    bindingRecord<kChartLabelAreaBinding>(ids::kCLSID_ChartLabelAreaXmobBinding);
constinit core::ModuleClassRecord g_chartColorPaletteDescription =
    bindingRecord<kChartColorPaletteDescriptionBinding>(ids::kCLSID_ChartColorPaletteDescriptionXmobBinding);

}  // namespace

// A missing entry would still compile and leave a null pointer at the end; one too many would not
// compile.
constinit const std::array<core::ModuleClassRecord*, kXmlBindingRecordCount> kXmlBindingClassRecords = {
    &g_chartScale, &g_chartAxis, &g_chartLabelArea, &g_chartColorPaletteDescription};

}  // namespace chart
