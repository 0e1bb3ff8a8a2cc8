/*
 * Connects the component's enumerations and serializer classes to the XML object-binding services
 * of a process. registerXmlBindings looks up the type registry and walks the four id tables below,
 * sending each entry through registerEnumerations or registerSerializers. Both helpers end in
 * registerBinding, which hands over one binding and settles who ends it when the registry refuses.
 * A null binding is the shared sign for "could not be made", so one bad entry does not stop the
 * ones after it. The code keeps no state of its own between calls.
 */
#include "module/XmlRegistration.h"

#include <iterator>
#include <span>

#include "module/XmlNamespaces.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartXmlBindingIds.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/com/ids/XmobIds.h"
#include "platform/core/Url.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

// Enumerations by the CLSID of their value type, in registration order.
constexpr const GUID* kUiEnumerations[] = {
    &ids::kTYPE_ChartLineType,        &ids::kTYPE_ChartType,
    &ids::kTYPE_PivotChartType,       &ids::kTYPE_ChartLabelType,
    &ids::kTYPE_AutoSeriesSeparation, &ids::kTYPE_ChartLabelsOrientation,
    &ids::kTYPE_ChartColorPalette};

// Serializer entries are class ids alone: registerSerializers passes no namespace along, unlike
// the enumeration tables, whose namespace is given at the call.
constexpr const CLSID* kUiSerializers[] = {&ids::kCLSID_GaugeChartQualityBandXmobBinding,
                                           &ids::kCLSID_GaugeChartQualityBandsXmobBinding};

// The "TimeScale" binding is not among them: the Gantt chart's XML code makes it directly.
constexpr const CLSID* kChartSerializers[] = {
    &ids::kCLSID_ChartXmobBinding,
    &ids::kCLSID_GanttChartXmobBinding,
    &ids::kCLSID_DendrogramXmobBinding,
    &ids::kCLSID_PivotChartXmobBinding,
    &ids::kCLSID_ChartsViewSettingsXmobBinding,
    &ids::kCLSID_ChartLabelAreaXmobBinding,
    &ids::kCLSID_ChartTrendlinesXmobBinding,
    &ids::kCLSID_ChartTrendlineXmobBinding,
    &ids::kCLSID_ChartAxisXmobBinding,
    &ids::kCLSID_ChartScaleXmobBinding,
    &ids::kCLSID_ChartColorPaletteDescriptionXmobBinding,
    &ids::kCLSID_ChartReferenceLinesXmobBinding,
    &ids::kCLSID_ChartReferenceLineXmobBinding,
    &ids::kCLSID_ChartReferenceBandsXmobBinding,
    &ids::kCLSID_ChartReferenceBandXmobBinding,
    &ids::kCLSID_GanttChartValueIDXmobBinding,
    &ids::kCLSID_GanttChartIntervalIDXmobBinding,
};

// These are bound to kChartNamespace, those in kUiEnumerations to kUiNamespace. Moving an entry
// from one table to the other changes its namespace, while the total checked below stays the same.
constexpr const GUID* kChartEnumerations[] = {
    &ids::kTYPE_ChartLabelLocation,
    &ids::kTYPE_ChartOrientation,
    &ids::kTYPE_MaxSeries,
    &ids::kTYPE_ChartSpaceMode,
    &ids::kTYPE_ChartSplineMode,
    &ids::kTYPE_ChartSemitransparencyMode,
    &ids::kTYPE_ChartValuesBySeriesConnectionType,
    &ids::kTYPE_RadarChartScaleType,
    &ids::kTYPE_GaugeChartValueRepresentation,
    &ids::kTYPE_GaugeChartValuesScaleLabelsLocation,
    &ids::kTYPE_ChartMarkerType,
    &ids::kTYPE_TimeScalePosition,
    &ids::kTYPE_TimeScaleUnitType,
    &ids::kTYPE_TimeScaleDayFormat,
    &ids::kTYPE_GanttChartScaleKeeping,
    &ids::kTYPE_GanttChartIntervalRepresentation,
    &ids::kTYPE_GanttChartVerticalStretch,
    &ids::kTYPE_GanttChartValueTextRepresentation,
    &ids::kTYPE_GanttChartLinkType,
    &ids::kTYPE_DendrogramOrientation,
    &ids::kTYPE_DendrogramScaleKeeping,
    &ids::kTYPE_PivotChartValuesShowMode,
    &ids::kTYPE_PivotChartScaleKeeping,
    &ids::kTYPE_PivotChartLabelsOrientation,
    &ids::kTYPE_ChartAnimation,
    &ids::kTYPE_ChartTrendlineApproximationType,
    &ids::kTYPE_ChartTrendlineFactor,
    &ids::kTYPE_StockChartUsedPointValue,
    &ids::kTYPE_ShowInChartLegend,
    &ids::kTYPE_ShowInChart,
    &ids::kTYPE_ChartSeriesOrderInLegend,
    &ids::kTYPE_ShowChartScaleTitle,
    &ids::kTYPE_ChartScaleTitleTextSource,
    &ids::kTYPE_ChartScaleTitlePlacement,
    &ids::kTYPE_BarChartPointsOrder,
    &ids::kTYPE_ChartBoundaryDetectionMethod,
    &ids::kTYPE_ChartPointsAxisValuesSource,
    &ids::kTYPE_ChartBubbleSizeValueSource,
    &ids::kTYPE_ChartBubbleSizing,
    &ids::kTYPE_BubbleChartNegativeValuesShowMode,
    &ids::kTYPE_ChartPointsConnectionType,
    &ids::kTYPE_ChartGridLinesShowMode,
    &ids::kTYPE_ChartScaleLabelLocation,
    &ids::kTYPE_ChartScaleLocation,
    &ids::kTYPE_ChartScaleMarkLocation,
    &ids::kTYPE_ChartLegendPlacement,
    &ids::kTYPE_ChartPlotAreaPlacement,
    &ids::kTYPE_ChartTitleAreaPlacement,
    &ids::kTYPE_ChartReferenceLinePosition,
    &ids::kTYPE_ChartReferenceBandBorderPosition,
    &ids::kTYPE_NonnumericChartValueUse,
    &ids::kTYPE_PointsConnectionAcrossSkippedChartValuesType,
    &ids::kTYPE_ChartValuesToolTipShowMode,
    &ids::kTYPE_ChartValuesToolTipFillType,
    &ids::kTYPE_ChartSelectionMode,
    &ids::kTYPE_ShowChartPopupReferenceLine,
    &ids::kTYPE_ChartSeriesGraphicalRepresentationType,
    &ids::kTYPE_UsedChartValuesAxis,
    &ids::kTYPE_ChartSeriesStackType,
    &ids::kTYPE_ChartValuesEditMode,
    &ids::kTYPE_ChartValueEditState,
    &ids::kTYPE_ShowInGanttChart,
    &ids::kTYPE_GanttChartTextPlacementType,
    &ids::kTYPE_GanttChartIntervalTextRepresentation,
};

// Seven UI entries and 64 chart entries give 71. Adding or removing an enumeration breaks the
// build until this number follows. The check sees the sum alone, not a duplicate or an entry in
// the wrong table.
static_assert(std::size(kUiEnumerations) + std::size(kChartEnumerations) == 71,
              "every system enumeration is bound");

// Hands binding to the registry. A binding that counts no references belongs to whoever holds it
// last: the registry when it took the binding, this function when the registry refused it.
void registerBinding(xmob::IXmobTypeRegistry& registry,
                     com::ComPtr<xmob::IXmobTypeBinding> binding) {
  // Null means that the object could not be created, so the entry is skipped.
  if (!binding) return;
  if (SUCCEEDED(registry.registerBinding(binding.get()))) return;
  // A refused binding without this interface is ended by the ordinary release when the smart
  // pointer goes out of scope.
  com::ComPtr<xmob::IXmobDisposable> disposable = binding.as<xmob::IXmobDisposable>();
  if (!disposable) return;
  // Ended objects must not be released afterwards.
  binding.detach();
  // Both smart pointers refer to the same object, so both must let go before destroy ends it; a
  // release from either destructor would touch an object that is gone.
  disposable.detach()->destroy();
}

// Makes one binding per value type, with a factory created afresh for each, and registers them in
// table order.
void registerEnumerations(xmob::IXmobTypeRegistry& registry,
                          std::span<const GUID* const> valueTypes, const char16_t* namespaceUri) {
  for (const GUID* valueType : valueTypes) {
    com::ComPtr<xmob::IXmobTypeBinding> binding;
    {
      // The inner scope lets go of the factory before the binding is registered.
      com::ComPtr<xmob::IXmobEnumBindingFactory> factory;
      // The factory comes from the current process, not from the one given to registerXmlBindings.
      // Without a current process it stays null and the entry is skipped.
      if (core::MODX_Process* current = core::current_process())
        factory = current->createObjectAs<xmob::IXmobEnumBindingFactory>(
            ids::kCLSID_XmobEnumBindingFactory);
      // Whatever a failed call left in binding is dropped here, so that registerBinding sees the
      // null it skips.
      if (!factory || FAILED(factory->createEnumBinding(binding.put(), namespaceUri, *valueType)))
        binding.reset();
    }
    registerBinding(registry, std::move(binding));
  }
}

void registerSerializers(core::MODX_Process& process, xmob::IXmobTypeRegistry& registry,
                         std::span<const CLSID* const> classes) {
  // The temporary smart pointer moves straight into registerBinding, so no reference to a binding
  // outlives its own turn in the loop.
  for (const CLSID* clsid : classes)
    registerBinding(registry, process.createObjectAs<xmob::IXmobTypeBinding>(*clsid));
}

}  // namespace

void registerXmlBindings(core::MODX_Process* process) {
  if (!process) return;
  auto* registry = process->getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  // This return comes before the schema step, so a process without the type registry gets no
  // schema either, even if it has a schema registry.
  if (!registry) return;

  registerEnumerations(*registry, kUiEnumerations, kUiNamespace);
  registerSerializers(*process, *registry, kUiSerializers);
  if (auto* schemas =
          process->getServiceAs<xmob::IXmobSchemaRegistry>(ids::kSID_XmobSchemaRegistry))
    schemas->registerSchema(kChartNamespace,
                            core::URL(core::URL::kResourceScheme, kChartSchemaPath, false));
  registerSerializers(*process, *registry, kChartSerializers);
  registerEnumerations(*registry, kChartEnumerations, kChartNamespace);
  registry->loadPackage(core::URL(core::URL::kResourceScheme, kTypePackagePath, false));
  registry->addNamespace(kChartNamespace);
  registry->setPreferredPrefix(kChartNamespacePrefix, kChartNamespace);
}

}  // namespace chart
