#pragma once
// The chart engine: its class, its interfaces, its process service and the persisted sub-objects
// of a chart that are no script types.
#include "platform/com/Guid.h"
#include "platform/com/ids/HostIds.h"

namespace ids {

/// The chart engine object behind every chart.
inline constexpr CLSID kCLSID_Chart = com::guid("{A8B97779-1A4B-4059-B09C-807F86D2A461}");
/// The chart's main interface, answered under two identifiers.
inline constexpr IID kIID_IChart = com::guid("{D8134D95-129D-4D13-8915-0F3E2C7816DB}");
inline constexpr IID kIID_IChartSecondary = com::guid("{DBE7FEC0-9714-473A-99E5-2F00CD92E2DA}");
/// Secondary interfaces of the chart.
inline constexpr IID kIID_ChartHostBinding = com::guid("{510B6EEE-A49F-4419-83EC-DBE2BA4EF806}");
inline constexpr IID kIID_ChartScriptBinding = com::guid("{A879A7E6-7DCC-43E6-8588-D8D186FA7F2F}");
inline constexpr IID kIID_ChartChangeTransfer = com::guid("{24B8D664-0BEC-472B-AC70-D20363F8B705}");
/// The chart's XML form, as the readers and writers of the "Chart" type and of its delta reach it.
inline constexpr IID kIID_ChartXmlForm = com::guid("{AC795DB8-E3F9-4D06-80F3-13B93D39D606}");
inline constexpr IID kIID_ChartContextAttach = com::guid("{62090866-97E5-4D84-A79D-14AE6391020B}");
/// What a context handed to ChartContextAttach may answer: a source of template charts, a source
/// of the change listener, and the switch that keeps the change delta in the XML form.
inline constexpr IID kIID_TemplateChartSource = com::guid("{F27EABD8-A3D7-40EF-B318-BCD127FBD13F}");
inline constexpr IID kIID_ChangeListenerSource =
    com::guid("{91F5D606-D6DD-459E-BB40-98B53B54D0EF}");
inline constexpr IID kIID_XmlFormSwitch = com::guid("{14597403-631A-43C4-8149-BD41409B73F5}");
/// The host's model that draws a chart's content itself (identifier of our own).
inline constexpr IID kIID_ChartCustomModel = com::guid("{7B1E4C52-93A8-4F0D-8E6A-2C5D1F9B0A37}");
/// The tagger that brackets what a chart draws for marked-up text with markup groups (identifier
/// of our own).
inline constexpr IID kIID_ChartMarkupTagger = com::guid("{FCB41D4D-8F1C-4E9D-94B1-BF13592D1C2F}");
/// The hierarchical item store that supplies a chart's legend entries (identifier of our own).
inline constexpr IID kIID_SeriesTitleProvider = com::guid("{FA97F848-A0C7-4576-A8CB-E019F3306587}");
/// Which parts of a chart type this build of the component draws (identifier of our own).
inline constexpr IID kIID_ChartPainterCoverage =
    com::guid("{1FA72B66-142B-4754-8FDC-1CBD44F4D43F}");
/// The deadline under which a chart paints: painters stop once it has expired (identifier of our
/// own).
inline constexpr IID kIID_ChartPaintDeadline = com::guid("{DD45E3DD-207B-4011-8DC0-E32327CEC763}");
/// What the chart's presenters ask of the chart beyond its main interface (identifier of our own).
inline constexpr IID kIID_ChartPresenterSource =
    com::guid("{D99B4B38-791C-4114-89B2-1F640ACC8BEF}");
/// The component's chart presenter facade and its interface.
inline constexpr CLSID kCLSID_ChartPresenter = com::guid("{86703C56-1EA7-4004-A860-CB4B332DEEA9}");
inline constexpr IID kIID_ChartPresenter = com::guid("{5A345BED-0623-492B-90B1-AE11C88DCCEC}");
/// The presenter's snapshots of regions and geometry for the host's control.
inline constexpr IID kIID_ChartPresenterSnapshots =
    com::guid("{0F75A7C0-9096-46DE-B031-F1E5E26B0AE5}");
/// What the presenter expects of the host control that shows it (identifier of our own).
inline constexpr IID kIID_ChartPresenterSite = com::guid("{45124EFF-DAC0-4734-881F-614789F7D631}");
/// The extension that the platform may plug into a presenter: attach, one call the component does
/// not make, setSite.
inline constexpr const IID& kIID_PresenterExtension = kCATID_PresenterExtension;
/// A custom model may also answer the tracking site, the interface of Gantt tracking events.
inline constexpr const IID& kIID_ChartTrackingSite = kIID_GanttChartHostEvents;
/// The component's answer to the platform's type pickers (class category kCATID_TypeInfoProvider).
inline constexpr CLSID kCLSID_ChartTypeInfoProvider =
    com::guid("{CC70A2AC-CDD9-4F87-BEA1-E1E1E63EA24F}");
/// The component's own process service: its class and the identifier it is offered under.
inline constexpr CLSID kCLSID_ChartService = com::guid("{A446FFA1-85D4-4A09-853A-E505816E7BE8}");
inline constexpr GUID kSID_ChartService = com::guid("{04780AE5-5CAA-469F-B80C-097156A7E6EA}");
/// The class of the chart's own line styles, and the line kinds' enumeration value type
/// (kTYPE_ChartLineType of ChartEnumerationIds.h) that describes them.
inline constexpr GUID kCLSID_ChartLineStyleClass =
    com::guid("{E5CABE59-D992-4D31-8086-3116931AFF81}");
/// What the type-information provider hands out for a type: the type object's column identifiers.
inline constexpr IID kIID_ColumnIdSource = com::guid("{174FD971-DF4E-4B5E-9EC6-A05527338A45}");
/// Persisted sub-objects of a chart that are no script types.
inline constexpr CLSID kCLSID_ChartToolTipSettings =
    com::guid("{ED9A5E70-4987-409C-93AA-DD9AFF3477E2}");
inline constexpr IID kIID_IChartToolTipSettings =
    com::guid("{3CDB2E8D-4199-4C46-8D89-3387F6487974}");
inline constexpr CLSID kCLSID_ChartIdValueMap = com::guid("{DFAF3DFF-9DD8-4B34-96CA-F3520FE6CA36}");
inline constexpr IID kIID_IChartIdValueMap = com::guid("{32AE7838-82D5-420C-9BA4-61689EB0316A}");
/// The set of series, points and value cells selected in a chart: its class and its interface.
inline constexpr CLSID kCLSID_ChartSelectedObjects =
    com::guid("{2EFC1538-CCF4-4809-AF53-CAF9019A7BF6}");
inline constexpr IID kIID_ChartSelectedObjects =
    com::guid("{E9ABC8BE-2DE6-4843-A52D-685F1BAF13EC}");

}  // namespace ids
