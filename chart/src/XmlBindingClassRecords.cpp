/*
 * Describes how chart types are written to and read from XML, and makes each description creatable
 * as a class. A spec ties a type identifier and a namespace to a writer and a reader.
 * bindingRecord turns the spec into a record whose creator is compiled for that one spec, and the
 * array at the end sets the link order. A new type therefore needs a spec, a record and an array
 * entry, along with a matching kXmlBindingRecordCount.
 */
#include "XmlBindingClassRecords.h"

#include "dendrogram/DendrogramXml.h"
#include "module/ModuleStatics.h"
#include "module/XmlNamespaces.h"
#include "pivot/PivotChartXml.h"
#include "platform/com/Identifiers.h"
#include "xml/ChartValueTypeXml.h"
#include "xml/ChartXml.h"
#include "xml/ChartsViewSettingsXml.h"
#include "xml/GaugeQualityBandXml.h"
#include "xml/ReferenceXml.h"
#include "xml/TrendlineXml.h"
#include "xml/XmobTypeBinding.h"

namespace chart {

namespace {

// Each spec is passed as a reference template argument further down, which requires an object with
// static storage, so the specs cannot become local variables. The writer stands before the reader
// in each of them.
constexpr XmlBindingSpec kChartBinding{&ids::kTYPE_Chart, kChartNamespace, &writeChartXml,
                                       &readChartXml};
constexpr XmlBindingSpec kChartScaleBinding{&ids::kTYPE_ChartScale, kChartNamespace,
                                            &writeChartScaleXml, &readChartScaleXml};
constexpr XmlBindingSpec kChartAxisBinding{&ids::kTYPE_ChartAxis, kChartNamespace,
                                           &writeChartAxisXml, &readChartAxisXml};
constexpr XmlBindingSpec kChartLabelAreaBinding{&ids::kTYPE_ChartLabelArea, kChartNamespace,
                                                &writeChartLabelAreaXml, &readChartLabelAreaXml};
constexpr XmlBindingSpec kChartColorPaletteDescriptionBinding{
    &ids::kTYPE_ChartColorPaletteDescription, kChartNamespace,
    &writeChartColorPaletteDescriptionXml, &readChartColorPaletteDescriptionXml};
constexpr XmlBindingSpec kChartReferenceLineBinding{&ids::kTYPE_ChartReferenceLine, kChartNamespace,
                                                    &writeChartReferenceLineXml,
                                                    &readChartReferenceLineXml};
constexpr XmlBindingSpec kChartReferenceBandBinding{&ids::kTYPE_ChartReferenceBand, kChartNamespace,
                                                    &writeChartReferenceBandXml,
                                                    &readChartReferenceBandXml};
// A collection and its element are separate types with their own writers and readers, so reference
// lines, reference bands, trend lines and quality bands each need two specs.
constexpr XmlBindingSpec kChartReferenceLinesBinding{&ids::kTYPE_ChartReferenceLines,
                                                     kChartNamespace, &writeChartReferenceLinesXml,
                                                     &readChartReferenceLinesXml};
constexpr XmlBindingSpec kChartReferenceBandsBinding{&ids::kTYPE_ChartReferenceBands,
                                                     kChartNamespace, &writeChartReferenceBandsXml,
                                                     &readChartReferenceBandsXml};
constexpr XmlBindingSpec kChartTrendlineBinding{&ids::kTYPE_ChartTrendline, kChartNamespace,
                                                &writeChartTrendlineXml, &readChartTrendlineXml};
constexpr XmlBindingSpec kChartTrendlinesBinding{&ids::kTYPE_ChartTrendlines, kChartNamespace,
                                                 &writeChartTrendlinesXml, &readChartTrendlinesXml};
// The two quality band types are the only ones here in kUiNamespace; all other specs use
// kChartNamespace. Changing the namespace would change the XML name under which the type is known.
constexpr XmlBindingSpec kGaugeChartQualityBandBinding{&ids::kTYPE_GaugeChartQualityBand,
                                                       kUiNamespace, &writeGaugeChartQualityBandXml,
                                                       &readGaugeChartQualityBandXml};
constexpr XmlBindingSpec kGaugeChartQualityBandsBinding{
    &ids::kTYPE_GaugeChartQualityBands, kUiNamespace, &writeGaugeChartQualityBandsXml,
    &readGaugeChartQualityBandsXml};
constexpr XmlBindingSpec kChartsViewSettingsBinding{&ids::kTYPE_ChartsViewSettings, kChartNamespace,
                                                    &writeChartsViewSettingsXml,
                                                    &readChartsViewSettingsXml};

constexpr XmlBindingSpec kDendrogramBinding{&ids::kTYPE_Dendrogram, kChartNamespace,
                                            &writeDendrogramXml, &readDendrogramXml};
constexpr XmlBindingSpec kPivotChartBinding{&ids::kTYPE_PivotChart, kChartNamespace,
                                            &writePivotChartXml, &readPivotChartXml};

// Every binding class is of the shared kind: the process makes its binding once and hands it to
// the type registry, which ends it; the process keeps none.
template <const XmlBindingSpec& Spec>
constexpr core::ModuleClassRecord bindingRecord(const CLSID& clsid) {
  // Spec is a template parameter and not a function argument because the record stores a plain
  // creation function, which has no place to carry a spec. Each spec thus gets its own instance of
  // createXmlBindingInstance. The function has to stay constexpr for the constinit records below.
  return core::makeClassRecord(clsid, &createXmlBindingInstance<Spec>, core::ClassKind::Shared,
                               kModuleName);
}

// constinit makes the compiler reject a record that would need code at startup, so the records are
// complete before any dynamic initialisation reads them. They are not const and can still be
// changed at run time. Nothing checks that the spec and the class identifier belong together: a
// record pairing kChartBinding with the axis identifier would compile and create the wrong
// binding.
constinit core::ModuleClassRecord g_chart =
    bindingRecord<kChartBinding>(ids::kCLSID_ChartXmobBinding);
constinit core::ModuleClassRecord g_chartScale =
    bindingRecord<kChartScaleBinding>(ids::kCLSID_ChartScaleXmobBinding);
constinit core::ModuleClassRecord g_chartAxis =
    bindingRecord<kChartAxisBinding>(ids::kCLSID_ChartAxisXmobBinding);
constinit core::ModuleClassRecord g_chartLabelArea =
    bindingRecord<kChartLabelAreaBinding>(ids::kCLSID_ChartLabelAreaXmobBinding);
constinit core::ModuleClassRecord g_chartColorPaletteDescription =
    bindingRecord<kChartColorPaletteDescriptionBinding>(
        ids::kCLSID_ChartColorPaletteDescriptionXmobBinding);
constinit core::ModuleClassRecord g_chartReferenceLine =
    bindingRecord<kChartReferenceLineBinding>(ids::kCLSID_ChartReferenceLineXmobBinding);
constinit core::ModuleClassRecord g_chartReferenceBand =
    bindingRecord<kChartReferenceBandBinding>(ids::kCLSID_ChartReferenceBandXmobBinding);
constinit core::ModuleClassRecord g_chartReferenceLines =
    bindingRecord<kChartReferenceLinesBinding>(ids::kCLSID_ChartReferenceLinesXmobBinding);
constinit core::ModuleClassRecord g_chartReferenceBands =
    bindingRecord<kChartReferenceBandsBinding>(ids::kCLSID_ChartReferenceBandsXmobBinding);
constinit core::ModuleClassRecord g_chartTrendline =
    bindingRecord<kChartTrendlineBinding>(ids::kCLSID_ChartTrendlineXmobBinding);
constinit core::ModuleClassRecord g_chartTrendlines =
    bindingRecord<kChartTrendlinesBinding>(ids::kCLSID_ChartTrendlinesXmobBinding);
// The record is formed like the others; the different namespace of the quality bands travels
// inside the spec.
constinit core::ModuleClassRecord g_gaugeChartQualityBand =
    bindingRecord<kGaugeChartQualityBandBinding>(ids::kCLSID_GaugeChartQualityBandXmobBinding);
constinit core::ModuleClassRecord g_gaugeChartQualityBands =
    bindingRecord<kGaugeChartQualityBandsBinding>(ids::kCLSID_GaugeChartQualityBandsXmobBinding);
constinit core::ModuleClassRecord g_chartsViewSettings =
    bindingRecord<kChartsViewSettingsBinding>(ids::kCLSID_ChartsViewSettingsXmobBinding);

constinit core::ModuleClassRecord g_dendrogram =
    bindingRecord<kDendrogramBinding>(ids::kCLSID_DendrogramXmobBinding);
constinit core::ModuleClassRecord g_pivotChart =
    bindingRecord<kPivotChartBinding>(ids::kCLSID_PivotChartXmobBinding);

}  // namespace

// This order, not the order of the definitions above, is what users of the array see: g_chart is
// defined first but stands fourteenth, after the view settings. The 16 entries have to match
// kXmlBindingRecordCount. A larger count would compile and fill the rest with null pointers, while
// a smaller one is a compile error.
constinit const std::array<core::ModuleClassRecord*, kXmlBindingRecordCount>
    kXmlBindingClassRecords = {&g_chartScale,
                               &g_chartAxis,
                               &g_chartLabelArea,
                               &g_chartColorPaletteDescription,
                               &g_chartReferenceLine,
                               &g_chartReferenceBand,
                               &g_chartReferenceLines,
                               &g_chartReferenceBands,
                               &g_chartTrendline,
                               &g_chartTrendlines,
                               &g_gaugeChartQualityBand,
                               &g_gaugeChartQualityBands,
                               &g_chartsViewSettings,
                               &g_chart,
                               &g_dendrogram,
                               &g_pivotChart};

}  // namespace chart
