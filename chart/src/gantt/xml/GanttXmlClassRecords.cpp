/*
 * Defines the class records through which the chart and its two id types get their XML bindings.
 * Each spec joins a type id and namespace with a write and a read function, bindingRecord turns it
 * into a record, and the table at the end lists the records.
 */
#include "gantt/xml/GanttXmlClassRecords.h"

#include "gantt/xml/GanttChartXml.h"
#include "gantt/xml/GanttIdXml.h"
#include "module/ModuleStatics.h"
#include "module/XmlNamespaces.h"
#include "platform/com/Identifiers.h"
#include "xml/XmobTypeBinding.h"

namespace chart {

namespace {

constexpr XmlBindingSpec kGanttChartBinding{&ids::kTYPE_GanttChart, kChartNamespace,
                                            &writeGanttChartXml, &readGanttChartXml};
constexpr XmlBindingSpec kValueIdBinding{&ids::kTYPE_GanttChartValueID, kChartNamespace,
                                         &writeGanttChartValueIdXml, &readGanttChartValueIdXml};
constexpr XmlBindingSpec kIntervalIdBinding{&ids::kTYPE_GanttChartIntervalID, kChartNamespace,
                                            &writeGanttChartIntervalIdXml,
                                            &readGanttChartIntervalIdXml};

// The Gantt chart's binding classes are of the shared kind, like the time scale's.
template <const XmlBindingSpec& Spec>
constexpr core::ModuleClassRecord bindingRecord(const CLSID& clsid) {
  // The spec is a template argument, so each binding class has its own factory function and needs
  // no data at run time to find its spec.
  return core::makeClassRecord(clsid, &createXmlBindingInstance<Spec>, core::ClassKind::Shared,
                               kModuleName);
}

constinit core::ModuleClassRecord g_ganttChart =
    bindingRecord<kGanttChartBinding>(ids::kCLSID_GanttChartXmobBinding);
constinit core::ModuleClassRecord g_valueId =
    bindingRecord<kValueIdBinding>(ids::kCLSID_GanttChartValueIDXmobBinding);
constinit core::ModuleClassRecord g_intervalId =
    bindingRecord<kIntervalIdBinding>(ids::kCLSID_GanttChartIntervalIDXmobBinding);

}  // namespace

// The size comes from the header. Raising it without adding a record here would leave a null
// pointer at the end of the table.
constinit const std::array<core::ModuleClassRecord*, kGanttXmlClassRecordCount>
    kGanttXmlClassRecords = {&g_ganttChart, &g_valueId, &g_intervalId};

}  // namespace chart
