/*
 * Gives names to the identifiers by which the chart component's system enumerations, and the
 * object that scripts read them from, are known to the platform. There is no run-time code:
 * constexpr makes com::guid turn the text into a value during compilation, and inline leaves one
 * object per name in the program, however many sources include the header. The enumerations come
 * first, as independent groups of three constants. The context object, its type object and their
 * markers follow, and there some names are references to earlier ones, so they must stay below
 * what they refer to. Two parties find each other only by equal values, so a mistyped but
 * well-formed digit compiles and shows up as a failed lookup.
 */
#pragma once
// System enumerations of the chart component and the global enumerations context.
#include "platform/com/Guid.h"

namespace ids {

// System enumerations of the chart component, in the order of the global enumerations context.
// Each has a value type (kTYPE_<Name>: the type of its items' values, which property patterns
// name), a manager (kCLSID_<Name>Manager: the enumeration as a whole) and the manager's type
// (kTYPE_<Name>Factory).

inline constexpr GUID kTYPE_ChartType = com::guid("{5878E725-50DE-4998-B589-3C56EA63E735}");
// Read a group of three like this: an item of the enumeration holds a value of type
// {5878E725-...}, the object that stands for the whole enumeration has the class {DB491960-...},
// and that object's own type is {8300EA5A-...}. Code that tests the type of an item must compare
// with the first; the other two do not match it.
inline constexpr CLSID kCLSID_ChartTypeManager =
    com::guid("{DB491960-E978-4F3D-985A-2885A9582402}");
// The suffix is added to the full name of the enumeration, even when that name already ends in
// Type. So this is the type of the manager of ChartType, and the next group yields
// ChartLabelTypeFactory by the same rule.
inline constexpr GUID kTYPE_ChartTypeFactory = com::guid("{8300EA5A-21DF-4E20-901C-B221227BCCAA}");
// An added enumeration needs three new identifiers, placed together where the global context lists
// it. These constants do not depend on one another, so the compiler accepts them in any order and
// does not report a list that has drifted from the context's.
inline constexpr GUID kTYPE_ChartLabelType = com::guid("{214B651C-315E-4F32-A567-D40E0AC7E85B}");
// In COM, CLSID and IID are other names for the GUID structure. The declared type therefore
// documents the use but does not enforce it: a manager's class passed where a value type is wanted
// still compiles, and the kCLSID_ or kTYPE_ prefix is what tells them apart.
inline constexpr CLSID kCLSID_ChartLabelTypeManager =
    com::guid("{1B28089E-1336-4D9B-AEB8-C5AAC653A305}");
inline constexpr GUID kTYPE_ChartLabelTypeFactory =
    com::guid("{5F882339-25FA-4591-85B2-C32CBE761F81}");
// Not to be confused with ChartScaleLabelLocation further down, which differs by one word and has
// three identifiers of its own.
inline constexpr GUID kTYPE_ChartLabelLocation =
    com::guid("{7EEF3D46-550E-49F7-9FFE-D7F9362FA8C6}");
inline constexpr CLSID kCLSID_ChartLabelLocationManager =
    com::guid("{3C07FB0E-9521-4E80-A36B-0F097D52AEAB}");
inline constexpr GUID kTYPE_ChartLabelLocationFactory =
    com::guid("{3EF3038B-7FC3-416A-9116-2BFD40EA818E}");
// Four enumerations here end in Orientation: this one, PivotChartLabelsOrientation,
// DendrogramOrientation and ChartLabelsOrientation. Their value types differ, so a property
// pattern that names one of them does not thereby admit items of the others.
inline constexpr GUID kTYPE_ChartOrientation = com::guid("{1F4E5511-15D8-46C8-BABB-644A2A684A3A}");
inline constexpr CLSID kCLSID_ChartOrientationManager =
    com::guid("{9E416E30-D20E-4D71-987E-C3E79004D59F}");
inline constexpr GUID kTYPE_ChartOrientationFactory =
    com::guid("{BB2D78E4-2E3C-4C5A-AA63-BBD10D188DA8}");
// Not every name contains the word Chart: this one, AutoSeriesSeparation, the TimeScale names and
// the Dendrogram names do without it. A search by that word misses them.
inline constexpr GUID kTYPE_MaxSeries = com::guid("{8BF2E9C3-9450-4A62-94EE-CF46834CC4F6}");
inline constexpr CLSID kCLSID_MaxSeriesManager =
    com::guid("{D4169E6A-96E9-4E82-8804-B89EB52919B9}");
inline constexpr GUID kTYPE_MaxSeriesFactory = com::guid("{7B19D6AC-0EEE-4B6A-8E59-787453D5A3BD}");
inline constexpr GUID kTYPE_ChartSpaceMode = com::guid("{FC55290C-DF20-4C88-BE54-7212A5C8F685}");
inline constexpr CLSID kCLSID_ChartSpaceModeManager =
    com::guid("{F2991CB1-5EEA-41EC-8BBA-92A66E3AB866}");
inline constexpr GUID kTYPE_ChartSpaceModeFactory =
    com::guid("{6188E6E2-9B9E-404B-A594-2F2548AC919F}");
inline constexpr GUID kTYPE_ChartMarkerType = com::guid("{D5819A92-A9CD-4075-90BC-6179CBB1CAA6}");
inline constexpr CLSID kCLSID_ChartMarkerTypeManager =
    com::guid("{95B3C2B8-4D6A-460A-8F54-64F41372F601}");
inline constexpr GUID kTYPE_ChartMarkerTypeFactory =
    com::guid("{1572FB1E-0651-40BE-8D98-2DAED6500591}");
inline constexpr GUID kTYPE_AutoSeriesSeparation =
    com::guid("{DEF9480A-6191-4D87-87DB-05525158C3AD}");
inline constexpr CLSID kCLSID_AutoSeriesSeparationManager =
    com::guid("{EB501ED6-C98D-4AED-965A-EA2FCE4B1208}");
inline constexpr GUID kTYPE_AutoSeriesSeparationFactory =
    com::guid("{A3186891-060E-415C-8167-9D2732F4BD87}");
// This value type has a second use besides property patterns: ChartEngineIds.h refers to it as the
// type that describes the line kinds of the chart's own line styles. The class of those styles is
// kCLSID_ChartLineStyleClass there, which is a different identifier from the manager's class
// below.
inline constexpr GUID kTYPE_ChartLineType = com::guid("{FC86D767-22C2-4FA4-AD7D-7317295383F8}");
inline constexpr CLSID kCLSID_ChartLineTypeManager =
    com::guid("{3C9388CF-11BD-408A-9AF9-55506CE0EDC0}");
inline constexpr GUID kTYPE_ChartLineTypeFactory =
    com::guid("{E48CEE88-BA8C-4C95-B674-F984BCA02029}");
inline constexpr GUID kTYPE_RadarChartScaleType =
    com::guid("{5CDAA773-D36B-4D8B-82F1-7022C509A6E0}");
inline constexpr CLSID kCLSID_RadarChartScaleTypeManager =
    com::guid("{BE5CB4F9-F12E-4B85-BED5-6227465013F1}");
inline constexpr GUID kTYPE_RadarChartScaleTypeFactory =
    com::guid("{FA5F69C1-5795-42AE-BDC6-B2DDCCD12175}");
// Value is singular in this name and plural in the next group,
// GaugeChartValuesScaleLabelsLocation. The same small difference recurs in other groups, so copy
// the names whole instead of typing them from memory.
inline constexpr GUID kTYPE_GaugeChartValueRepresentation =
    com::guid("{00FD5A7E-6A3B-410F-BE93-7244B54D64AF}");
inline constexpr CLSID kCLSID_GaugeChartValueRepresentationManager =
    com::guid("{0B057AC1-A7AD-4EA9-8A05-93E2A10FF5D7}");
inline constexpr GUID kTYPE_GaugeChartValueRepresentationFactory =
    com::guid("{B9F83FED-DFC9-459C-8BAE-484855145EF8}");
inline constexpr GUID kTYPE_GaugeChartValuesScaleLabelsLocation =
    com::guid("{DC5600F5-CF7E-4FF7-A274-508250C61AF0}");
inline constexpr CLSID kCLSID_GaugeChartValuesScaleLabelsLocationManager =
    com::guid("{BAC409E7-1E15-4159-941C-9542566A6588}");
inline constexpr GUID kTYPE_GaugeChartValuesScaleLabelsLocationFactory =
    com::guid("{313EA1D1-8F3A-481C-B531-8CA97F33AF04}");
// The three TimeScale groups are not adjacent: UnitType and Position stand here, while DayFormat
// comes after GanttChartScaleKeeping. The list keeps the order of the context and not an order by
// subject, so moving them together would break that rule.
inline constexpr GUID kTYPE_TimeScaleUnitType = com::guid("{F603A8FD-EB29-4B3A-8926-00DBA3A72BAA}");
inline constexpr CLSID kCLSID_TimeScaleUnitTypeManager =
    com::guid("{6001B6A4-5E3F-4556-A3EB-FADDCBFA9099}");
inline constexpr GUID kTYPE_TimeScaleUnitTypeFactory =
    com::guid("{CA8AF4E2-3D15-4A08-BA38-DE2CEED3C997}");
inline constexpr GUID kTYPE_TimeScalePosition = com::guid("{19A130B5-FB3B-440B-9AF7-619B76A674B3}");
inline constexpr CLSID kCLSID_TimeScalePositionManager =
    com::guid("{02A8154B-E6A6-417C-BEB9-11EF752B7947}");
inline constexpr GUID kTYPE_TimeScalePositionFactory =
    com::guid("{6449FDE7-70A0-46C5-A62C-657C231D75DA}");
// ScaleKeeping exists three times, for GanttChart {F8BA7BCD-...}, PivotChart {A7E33104-...} and
// Dendrogram {1FEA578C-...}. There is no common value type behind them, so code that handles all
// three has to test for three identifiers.
inline constexpr GUID kTYPE_GanttChartScaleKeeping =
    com::guid("{F8BA7BCD-9B0D-42CF-A129-7586EE2C9A1F}");
inline constexpr CLSID kCLSID_GanttChartScaleKeepingManager =
    com::guid("{2AB6270E-A0F4-47EF-B2BA-3B4DD89F807E}");
inline constexpr GUID kTYPE_GanttChartScaleKeepingFactory =
    com::guid("{95FE1E9D-9FE4-4744-8BC8-C8125B8A53D7}");
inline constexpr GUID kTYPE_TimeScaleDayFormat =
    com::guid("{230EA4BD-C4F5-46FB-A665-7ABBAB9C9D3F}");
inline constexpr CLSID kCLSID_TimeScaleDayFormatManager =
    com::guid("{AF1C978A-7BC8-43F9-B85A-30196F740D06}");
inline constexpr GUID kTYPE_TimeScaleDayFormatFactory =
    com::guid("{BBA17F04-80B9-4230-BB04-E3295976B716}");
// Two more Gantt names end in Representation: GanttChartValueTextRepresentation, two groups below,
// and GanttChartIntervalTextRepresentation, at the very end of the enumerations. The latter
// differs from this one just by the word Text.
inline constexpr GUID kTYPE_GanttChartIntervalRepresentation =
    com::guid("{44CE89AA-91CF-4FD9-9639-C599E3DDD130}");
inline constexpr CLSID kCLSID_GanttChartIntervalRepresentationManager =
    com::guid("{0DEA7976-9487-472A-9AFF-1AF50CB8CA30}");
inline constexpr GUID kTYPE_GanttChartIntervalRepresentationFactory =
    com::guid("{A92BF98B-E909-42A2-A563-FFC1EF0061C0}");
inline constexpr GUID kTYPE_GanttChartVerticalStretch =
    com::guid("{0F75CFC3-A764-4FE5-8217-CCB8A8843396}");
inline constexpr CLSID kCLSID_GanttChartVerticalStretchManager =
    com::guid("{5C5E092E-F0F3-4549-A1F2-73C957E2BDA3}");
inline constexpr GUID kTYPE_GanttChartVerticalStretchFactory =
    com::guid("{F41C9719-E825-460A-94BE-D2E3ECAF9578}");
inline constexpr GUID kTYPE_GanttChartValueTextRepresentation =
    com::guid("{ECEAC06C-2427-4C48-905C-0ED63EFB6C98}");
inline constexpr CLSID kCLSID_GanttChartValueTextRepresentationManager =
    com::guid("{2B6E4D85-2786-49D6-A77A-F9B9BA3890D6}");
inline constexpr GUID kTYPE_GanttChartValueTextRepresentationFactory =
    com::guid("{530F52FF-C835-473E-9338-F98ED4DDB15A}");
inline constexpr GUID kTYPE_GanttChartLinkType =
    com::guid("{8A8342D7-8FEA-4AB8-8CA6-E02E857A6DFD}");
inline constexpr CLSID kCLSID_GanttChartLinkTypeManager =
    com::guid("{42FD0DD1-71D0-4333-BE96-D9FEC7822A2B}");
inline constexpr GUID kTYPE_GanttChartLinkTypeFactory =
    com::guid("{30C52C9F-704E-4D27-BB18-1EE3DC8AB5CE}");
inline constexpr GUID kTYPE_PivotChartValuesShowMode =
    com::guid("{E1EB7024-E782-4212-A176-1CB415727A2A}");
inline constexpr CLSID kCLSID_PivotChartValuesShowModeManager =
    com::guid("{6ED33BB0-6C6A-4A2D-A69F-83E1C92002DF}");
inline constexpr GUID kTYPE_PivotChartValuesShowModeFactory =
    com::guid("{51424F39-035E-4938-B86A-51233D79019A}");
inline constexpr GUID kTYPE_PivotChartScaleKeeping =
    com::guid("{A7E33104-AD1C-4648-B142-56107D8D2F38}");
inline constexpr CLSID kCLSID_PivotChartScaleKeepingManager =
    com::guid("{CA986E8F-D1A2-4E8B-8F10-9C978A29FE3F}");
inline constexpr GUID kTYPE_PivotChartScaleKeepingFactory =
    com::guid("{5EBBC9E8-94E9-4CE0-8414-1AB4A1F6D134}");
// A separate enumeration from ChartType at the top, with its own value type {4D5A8344-...} against
// {5878E725-...}. A test for the one type does not recognise values of the other.
inline constexpr GUID kTYPE_PivotChartType = com::guid("{4D5A8344-6831-466C-9B90-0982241B03E1}");
inline constexpr CLSID kCLSID_PivotChartTypeManager =
    com::guid("{D7DE5474-7ABB-4E94-9D5B-539C56A98334}");
inline constexpr GUID kTYPE_PivotChartTypeFactory =
    com::guid("{F450B723-9221-40C9-8A9C-39627F60D02E}");
inline constexpr GUID kTYPE_PivotChartLabelsOrientation =
    com::guid("{2718A8B3-4893-428B-A21A-60135961F7AE}");
inline constexpr CLSID kCLSID_PivotChartLabelsOrientationManager =
    com::guid("{16C12A16-3AC8-46F6-9456-B492F488A083}");
inline constexpr GUID kTYPE_PivotChartLabelsOrientationFactory =
    com::guid("{0781F3D6-2A61-4A35-85CC-E1001BBC3BE1}");
inline constexpr GUID kTYPE_DendrogramOrientation =
    com::guid("{B0B4F3A1-27F3-474F-BF59-ADA9FCDC787E}");
inline constexpr CLSID kCLSID_DendrogramOrientationManager =
    com::guid("{20F09DA3-38CD-4967-A0DA-323512433A44}");
inline constexpr GUID kTYPE_DendrogramOrientationFactory =
    com::guid("{8458ADC2-9E60-437D-93D7-B7B33DD517D1}");
inline constexpr GUID kTYPE_DendrogramScaleKeeping =
    com::guid("{1FEA578C-2897-4A9A-9155-B9B01B608715}");
inline constexpr CLSID kCLSID_DendrogramScaleKeepingManager =
    com::guid("{91FB3E1B-60C7-46AD-A720-65A8B38463CE}");
inline constexpr GUID kTYPE_DendrogramScaleKeepingFactory =
    com::guid("{93C5ABAB-D1A7-44AA-87B0-C00C74FF2457}");
inline constexpr GUID kTYPE_ChartLabelsOrientation =
    com::guid("{20D29EE0-00A7-48DA-B4AC-2708D4C05DFD}");
inline constexpr CLSID kCLSID_ChartLabelsOrientationManager =
    com::guid("{9B768134-8F5F-48BA-A5E9-34285D8E6274}");
inline constexpr GUID kTYPE_ChartLabelsOrientationFactory =
    com::guid("{8A409C68-6A32-4199-AF9B-8E93CE36B64D}");
inline constexpr GUID kTYPE_ChartSplineMode = com::guid("{0BE8A6EA-8D17-4923-8834-D801D6865613}");
inline constexpr CLSID kCLSID_ChartSplineModeManager =
    com::guid("{347E8081-A302-4532-9DB6-BEEAEADD4971}");
inline constexpr GUID kTYPE_ChartSplineModeFactory =
    com::guid("{755225DB-5193-4C4B-AEB4-49476135D3F9}");
inline constexpr GUID kTYPE_ChartSemitransparencyMode =
    com::guid("{14CD88CE-225A-4CF3-979F-48E598E39004}");
inline constexpr CLSID kCLSID_ChartSemitransparencyModeManager =
    com::guid("{0B04C9FC-1495-47F7-9899-A5589416AF96}");
inline constexpr GUID kTYPE_ChartSemitransparencyModeFactory =
    com::guid("{74EFCB39-5147-4A69-95F5-02319AA763C4}");
// One of three groups about connections; the others are ChartPointsConnectionType and
// PointsConnectionAcrossSkippedChartValuesType further down. The last of them does not begin with
// Chart, so the three do not sort together by name.
inline constexpr GUID kTYPE_ChartValuesBySeriesConnectionType =
    com::guid("{A417C3E8-DE1A-4892-893B-3F825296BCB0}");
inline constexpr CLSID kCLSID_ChartValuesBySeriesConnectionTypeManager =
    com::guid("{749B77E6-F022-4487-AF0C-F76DBB658474}");
inline constexpr GUID kTYPE_ChartValuesBySeriesConnectionTypeFactory =
    com::guid("{DBB55924-EDA8-4D69-A5E9-B12DE1258032}");
inline constexpr GUID kTYPE_ChartColorPalette = com::guid("{A0897A7A-5261-45B3-B5EC-96AC21A7592E}");
inline constexpr CLSID kCLSID_ChartColorPaletteManager =
    com::guid("{A118E180-8EDE-479A-AAE7-048022C70B94}");
inline constexpr GUID kTYPE_ChartColorPaletteFactory =
    com::guid("{4872ECF5-06B0-4D7F-9DB0-5051D1B02B91}");
inline constexpr GUID kTYPE_ChartAnimation = com::guid("{5BC100F4-4329-4BD5-B3E1-098CC9BEF1A3}");
inline constexpr CLSID kCLSID_ChartAnimationManager =
    com::guid("{C8822C62-E6DC-46A1-80C6-14410F610022}");
inline constexpr GUID kTYPE_ChartAnimationFactory =
    com::guid("{EFA40332-017C-413E-B703-FD6343D0773A}");
// This and the next group cover just the enumerations that go with trend lines. The line and its
// collection have script types in ChartAnnotationIds.h, kTYPE_ChartTrendline and
// kTYPE_ChartTrendlines, whose names are the beginning of, or close to, the names here but whose
// values are unrelated.
inline constexpr GUID kTYPE_ChartTrendlineApproximationType =
    com::guid("{5F5E7CD7-4328-4A0D-B9DB-FB8DE3570DFD}");
inline constexpr CLSID kCLSID_ChartTrendlineApproximationTypeManager =
    com::guid("{1F437ABD-E77C-45A8-BC52-E6EEC5BCD5F4}");
inline constexpr GUID kTYPE_ChartTrendlineApproximationTypeFactory =
    com::guid("{399D0E9C-D4C5-4FAB-86C1-CB4043996701}");
// Factor belongs to the name of the enumeration and is not a shortened Factory. This is the value
// type of the items, {F916CB28-...}; the manager's type is kTYPE_ChartTrendlineFactorFactory,
// {3D938818-...}, with both words. Dropping the second word gives a name that still compiles and
// denotes the wrong type.
inline constexpr GUID kTYPE_ChartTrendlineFactor =
    com::guid("{F916CB28-BD38-48E2-96A3-5CEE7D21AC0A}");
inline constexpr CLSID kCLSID_ChartTrendlineFactorManager =
    com::guid("{91BB3D89-12FF-479F-BB82-300310029C19}");
inline constexpr GUID kTYPE_ChartTrendlineFactorFactory =
    com::guid("{3D938818-B78E-498C-9659-0DA763A6C55B}");
inline constexpr GUID kTYPE_StockChartUsedPointValue =
    com::guid("{BF49ECEB-9A3D-45D2-99D9-A7EB05F9CA9E}");
inline constexpr CLSID kCLSID_StockChartUsedPointValueManager =
    com::guid("{A98E32E2-5205-4C20-820D-A231C1DAACFA}");
inline constexpr GUID kTYPE_StockChartUsedPointValueFactory =
    com::guid("{D079B3C1-F860-4615-AD7E-5829BEF75B63}");
// The next enumeration, ShowInChart, has a name that is the beginning of this one, and
// ShowInGanttChart follows near the end of the list. Replace or search by whole words, or a change
// meant for ShowInChart will also hit the three constants here.
inline constexpr GUID kTYPE_ShowInChartLegend = com::guid("{E87E647B-0FC3-4D3D-853F-E5806504ADC2}");
inline constexpr CLSID kCLSID_ShowInChartLegendManager =
    com::guid("{CA5982FB-00EC-488C-BF07-991EEE4DD800}");
inline constexpr GUID kTYPE_ShowInChartLegendFactory =
    com::guid("{EF28AE76-C801-442F-BC87-2C8810152C1A}");
inline constexpr GUID kTYPE_ShowInChart = com::guid("{B8A28DE2-5717-47F3-BF0F-3A38A7400468}");
inline constexpr CLSID kCLSID_ShowInChartManager =
    com::guid("{58DE6D97-66B4-477D-A487-5E6DCA54E0C9}");
inline constexpr GUID kTYPE_ShowInChartFactory =
    com::guid("{5EBE1140-7E3B-41DC-A46F-F7929880763D}");
inline constexpr GUID kTYPE_ChartSeriesOrderInLegend =
    com::guid("{9F6C059D-504E-4C5F-877C-5C8B768E6C54}");
inline constexpr CLSID kCLSID_ChartSeriesOrderInLegendManager =
    com::guid("{36133F1A-D61B-4659-BAC5-2C106CCA0476}");
inline constexpr GUID kTYPE_ChartSeriesOrderInLegendFactory =
    com::guid("{9473F558-5138-4929-AB93-71E51EC5CC68}");
inline constexpr GUID kTYPE_ChartPointsAxisValuesSource =
    com::guid("{ECC604AE-741D-445E-B75F-A731EB9C6D97}");
inline constexpr CLSID kCLSID_ChartPointsAxisValuesSourceManager =
    com::guid("{91509AB7-D711-4BDE-B366-DEF8A1C9DD7B}");
inline constexpr GUID kTYPE_ChartPointsAxisValuesSourceFactory =
    com::guid("{344E17AD-ECC6-4F0E-81BF-01D89E3C8867}");
// ValueSource is singular here, while the group above, ChartPointsAxisValuesSource, has the
// plural. ChartBubbleSizing, the next group, is an enumeration of its own and not a short form of
// this one.
inline constexpr GUID kTYPE_ChartBubbleSizeValueSource =
    com::guid("{B07F88E3-3539-42BC-B75E-1F2C811D6124}");
inline constexpr CLSID kCLSID_ChartBubbleSizeValueSourceManager =
    com::guid("{AA57580A-A25D-4344-9A26-0D816391C6A6}");
inline constexpr GUID kTYPE_ChartBubbleSizeValueSourceFactory =
    com::guid("{A2FFA7BC-60D2-41D6-9F8D-212BD7019777}");
inline constexpr GUID kTYPE_ChartBubbleSizing = com::guid("{2EE66DD8-1316-4900-B974-541D7AE73A11}");
inline constexpr CLSID kCLSID_ChartBubbleSizingManager =
    com::guid("{F66AF644-B08A-4C10-A7F7-985C13E7507B}");
inline constexpr GUID kTYPE_ChartBubbleSizingFactory =
    com::guid("{01FEC751-8247-4981-AD06-3159B35FA27D}");
// The word order changes here: this name begins with BubbleChart, the two groups before it with
// ChartBubble. A search for either form alone finds only part of the bubble enumerations.
inline constexpr GUID kTYPE_BubbleChartNegativeValuesShowMode =
    com::guid("{B3D3536F-0D89-486F-BD69-AAA490A8127D}");
inline constexpr CLSID kCLSID_BubbleChartNegativeValuesShowModeManager =
    com::guid("{1D0B7189-BE36-4D8E-A847-673D7CF9B71A}");
inline constexpr GUID kTYPE_BubbleChartNegativeValuesShowModeFactory =
    com::guid("{42F77985-9108-49E9-B264-BBEFBDA06473}");
inline constexpr GUID kTYPE_ChartPointsConnectionType =
    com::guid("{90BFA76D-9150-4EF3-8361-98032C5945DC}");
inline constexpr CLSID kCLSID_ChartPointsConnectionTypeManager =
    com::guid("{E38DF06C-71B1-4A15-BE3E-CCB133A5156A}");
inline constexpr GUID kTYPE_ChartPointsConnectionTypeFactory =
    com::guid("{082435D0-F068-4BBD-A42B-B0DFA6054F54}");
inline constexpr GUID kTYPE_ChartBoundaryDetectionMethod =
    com::guid("{6A1CD0E4-971E-43A8-8ADD-F67140C19C12}");
inline constexpr CLSID kCLSID_ChartBoundaryDetectionMethodManager =
    com::guid("{3B346EE7-2A12-48A0-AB95-E6835CD60A3C}");
inline constexpr GUID kTYPE_ChartBoundaryDetectionMethodFactory =
    com::guid("{958C961A-0F34-4649-ABF3-608D661B25DF}");
// Three groups in a row concern the scale title: ChartScaleTitleTextSource, ShowChartScaleTitle
// and ChartScaleTitlePlacement. The middle one puts the verb first, so sorting the constants by
// name would separate it from its neighbours and also lose the context's order.
inline constexpr GUID kTYPE_ChartScaleTitleTextSource =
    com::guid("{C20F9690-E05C-431B-82B5-2472074CB487}");
inline constexpr CLSID kCLSID_ChartScaleTitleTextSourceManager =
    com::guid("{ECB8552D-5246-4D2C-9BEE-0072B4B746BC}");
inline constexpr GUID kTYPE_ChartScaleTitleTextSourceFactory =
    com::guid("{534D7ECD-2504-45E4-B248-E120CE52BD3E}");
inline constexpr GUID kTYPE_ShowChartScaleTitle =
    com::guid("{F611202A-72D3-401B-A980-146D03EA7074}");
inline constexpr CLSID kCLSID_ShowChartScaleTitleManager =
    com::guid("{D434657F-DC58-465A-9ACA-C4BCA825C122}");
inline constexpr GUID kTYPE_ShowChartScaleTitleFactory =
    com::guid("{95E03D13-12D2-4302-85CD-5A7EB261D5A6}");
inline constexpr GUID kTYPE_ChartScaleTitlePlacement =
    com::guid("{C3196EA7-F91D-445F-A4F7-A5A4BE610F16}");
inline constexpr CLSID kCLSID_ChartScaleTitlePlacementManager =
    com::guid("{90A5501B-5410-476B-9779-1FF3E6D99769}");
inline constexpr GUID kTYPE_ChartScaleTitlePlacementFactory =
    com::guid("{87FEA42C-920F-45DD-AF14-63BEC4DDE548}");
inline constexpr GUID kTYPE_BarChartPointsOrder =
    com::guid("{F1DFE102-0E70-4561-820A-A636F886BAB6}");
inline constexpr CLSID kCLSID_BarChartPointsOrderManager =
    com::guid("{A7B0DCBE-6D83-4C5B-B5B7-62C0D72BB71F}");
inline constexpr GUID kTYPE_BarChartPointsOrderFactory =
    com::guid("{3158F961-0CCD-4958-B6CB-A83AAED524E2}");
inline constexpr GUID kTYPE_ChartGridLinesShowMode =
    com::guid("{0059EB1E-518E-4453-986C-FAD9968FFFE4}");
inline constexpr CLSID kCLSID_ChartGridLinesShowModeManager =
    com::guid("{748D8A23-0A7A-405F-868A-A3AFCFD99114}");
inline constexpr GUID kTYPE_ChartGridLinesShowModeFactory =
    com::guid("{783087A3-FD79-49FE-81D2-6402D0357475}");
// The scale's title uses the word Placement, whereas its labels, the scale itself and its marks
// use Location. The three Location groups that start here have distinct value types, so a location
// taken from one is not a value of another.
inline constexpr GUID kTYPE_ChartScaleLabelLocation =
    com::guid("{287A930D-A39B-4F73-8591-6F930D0D1DCE}");
inline constexpr CLSID kCLSID_ChartScaleLabelLocationManager =
    com::guid("{D9B9107E-A428-4FCF-B803-786F06FC5D07}");
inline constexpr GUID kTYPE_ChartScaleLabelLocationFactory =
    com::guid("{23BD70B9-BAAB-46F9-AB03-7EF3443F776A}");
inline constexpr GUID kTYPE_ChartScaleLocation =
    com::guid("{43A12F3F-40DF-4263-B849-F1C62864DE93}");
inline constexpr CLSID kCLSID_ChartScaleLocationManager =
    com::guid("{F8EA3D71-5213-4F8B-BDBF-0A46CFFAF393}");
inline constexpr GUID kTYPE_ChartScaleLocationFactory =
    com::guid("{0A058303-3766-40F7-B6EE-C64C3EF93B82}");
inline constexpr GUID kTYPE_ChartScaleMarkLocation =
    com::guid("{FBF5AB82-CFBD-48C5-82CB-3E6F4B1E0392}");
inline constexpr CLSID kCLSID_ChartScaleMarkLocationManager =
    com::guid("{7B2D0694-F495-4FAA-8F4E-933FD2E10887}");
inline constexpr GUID kTYPE_ChartScaleMarkLocationFactory =
    com::guid("{2DFB1E06-0425-46B4-9D12-3C2D3A8BF710}");
// The legend, the title area and the plot area each have their own Placement enumeration. Shared
// code for the three areas must therefore take the expected value type as a parameter and cannot
// assume a single one.
inline constexpr GUID kTYPE_ChartLegendPlacement =
    com::guid("{C54DD1ED-3D28-4319-A555-92B1AB50200A}");
inline constexpr CLSID kCLSID_ChartLegendPlacementManager =
    com::guid("{A12C577D-E036-4425-BBC7-99F090CBD8BD}");
inline constexpr GUID kTYPE_ChartLegendPlacementFactory =
    com::guid("{321B5497-C8D6-4AAE-BDFF-855BA3846FCF}");
inline constexpr GUID kTYPE_ChartTitleAreaPlacement =
    com::guid("{0DE8BE55-46F9-4B1B-BA4A-FA473256D6D0}");
inline constexpr CLSID kCLSID_ChartTitleAreaPlacementManager =
    com::guid("{2B419912-3CA6-427E-B1F0-5FF24C301F5E}");
inline constexpr GUID kTYPE_ChartTitleAreaPlacementFactory =
    com::guid("{84FC75A9-00E1-49C6-A0ED-CF3666E364BC}");
inline constexpr GUID kTYPE_ChartPlotAreaPlacement =
    com::guid("{70B5D308-4F70-42A1-B415-9DEE1F12B2E8}");
inline constexpr CLSID kCLSID_ChartPlotAreaPlacementManager =
    com::guid("{5660A96F-2090-444A-9387-6ACBA11029BF}");
inline constexpr GUID kTYPE_ChartPlotAreaPlacementFactory =
    com::guid("{31E7B6A3-D8D3-45E5-BCD3-832D955EE0BF}");
// The reference line and band objects are identified in ChartAnnotationIds.h; these are the
// enumerations beside them. Lines and band borders have separate ones: {537C2576-...} for the
// position of a line and {85F5C967-...} for that of a band's border, so the two are not
// interchangeable in a property pattern.
inline constexpr GUID kTYPE_ChartReferenceLinePosition =
    com::guid("{537C2576-AEEC-4751-A501-F78A0159B62F}");
inline constexpr CLSID kCLSID_ChartReferenceLinePositionManager =
    com::guid("{EC6C0AD3-6333-44F4-B814-746DD0845700}");
inline constexpr GUID kTYPE_ChartReferenceLinePositionFactory =
    com::guid("{BFD55B20-5EBD-477E-9FE5-B1C26E1A55A7}");
inline constexpr GUID kTYPE_ChartReferenceBandBorderPosition =
    com::guid("{85F5C967-BE48-4AEA-9A7F-8F278167488D}");
inline constexpr CLSID kCLSID_ChartReferenceBandBorderPositionManager =
    com::guid("{4462373C-E3F9-4C60-A988-542EB9D2A04B}");
inline constexpr GUID kTYPE_ChartReferenceBandBorderPositionFactory =
    com::guid("{CC3B9C62-BD54-47B1-BE51-21F29E853772}");
inline constexpr GUID kTYPE_NonnumericChartValueUse =
    com::guid("{0B4EB299-3699-4225-96E3-108699098E2C}");
inline constexpr CLSID kCLSID_NonnumericChartValueUseManager =
    com::guid("{38AA2B1C-E0B6-40E9-B8AC-4B6643E083CE}");
inline constexpr GUID kTYPE_NonnumericChartValueUseFactory =
    com::guid("{B98D3A68-24FA-4AFF-90F7-EDA8C58970A5}");
inline constexpr GUID kTYPE_PointsConnectionAcrossSkippedChartValuesType =
    com::guid("{AA30DE05-0B58-4798-8CB0-7A0C663366C6}");
inline constexpr CLSID kCLSID_PointsConnectionAcrossSkippedChartValuesTypeManager =
    com::guid("{66C28AF7-9208-46BD-92B6-55DD62F39C8A}");
inline constexpr GUID kTYPE_PointsConnectionAcrossSkippedChartValuesTypeFactory =
    com::guid("{3CB829CF-BF04-4D14-9E0A-28BD1E1FC98F}");
// The tooltip settings object of ChartEngineIds.h, kCLSID_ChartToolTipSettings, is a persisted
// part of the chart and no script type. This group and the next are enumerations, each with a
// value type that scripts' property patterns can name.
inline constexpr GUID kTYPE_ChartValuesToolTipShowMode =
    com::guid("{E7075F49-A5B0-4012-8ED0-541CF779BE3C}");
inline constexpr CLSID kCLSID_ChartValuesToolTipShowModeManager =
    com::guid("{402EDBE0-0D51-4A66-8728-03A5D4D11B62}");
inline constexpr GUID kTYPE_ChartValuesToolTipShowModeFactory =
    com::guid("{167F916D-5A00-456F-922B-ABF7FE0ED89B}");
inline constexpr GUID kTYPE_ChartValuesToolTipFillType =
    com::guid("{0BDCDD78-4A80-498C-BB1C-680A2DA4DDA3}");
inline constexpr CLSID kCLSID_ChartValuesToolTipFillTypeManager =
    com::guid("{935152E2-7E81-41B8-886C-F7D9DFD9B284}");
inline constexpr GUID kTYPE_ChartValuesToolTipFillTypeFactory =
    com::guid("{4C6B2402-04B6-4397-9CA6-BBF0B5B7115F}");
// This identifies an enumeration, not a selection. The set of series, points and value cells that
// are selected is the object kCLSID_ChartSelectedObjects in ChartEngineIds.h.
inline constexpr GUID kTYPE_ChartSelectionMode =
    com::guid("{BA54F0EE-C4BB-4E1B-815F-0458A4511379}");
inline constexpr CLSID kCLSID_ChartSelectionModeManager =
    com::guid("{68845EB7-FF05-4680-A82F-9101ECE200CE}");
inline constexpr GUID kTYPE_ChartSelectionModeFactory =
    com::guid("{C51CE24C-5F61-4BF1-B854-3B5003AF9BF9}");
// The name contains ReferenceLine but does not stand with the reference line and band groups
// above, because the context lists it here.
inline constexpr GUID kTYPE_ShowChartPopupReferenceLine =
    com::guid("{BAEF728A-2AE2-47E0-BD00-ABE055D5D98B}");
inline constexpr CLSID kCLSID_ShowChartPopupReferenceLineManager =
    com::guid("{B62FCC3F-9DE5-4C7C-9097-DC5E62F9D7C6}");
inline constexpr GUID kTYPE_ShowChartPopupReferenceLineFactory =
    com::guid("{23248E9F-C507-431E-B7CE-6C4F2C55F645}");
inline constexpr GUID kTYPE_ChartSeriesStackType =
    com::guid("{5CE26F86-9A7B-4E7F-9EE3-211EFF586240}");
inline constexpr CLSID kCLSID_ChartSeriesStackTypeManager =
    com::guid("{EA1652F6-CA20-446B-951C-9DA6EA888557}");
inline constexpr GUID kTYPE_ChartSeriesStackTypeFactory =
    com::guid("{B633B162-CA03-450D-BEC0-0D252E9DB9D1}");
inline constexpr GUID kTYPE_ChartSeriesGraphicalRepresentationType =
    com::guid("{8BDCFC5D-0116-45AF-BF72-24AFE3896F26}");
inline constexpr CLSID kCLSID_ChartSeriesGraphicalRepresentationTypeManager =
    com::guid("{2495CB44-FB42-45DA-A1D8-2DFFDC881BA8}");
inline constexpr GUID kTYPE_ChartSeriesGraphicalRepresentationTypeFactory =
    com::guid("{AAB9B939-E411-47DD-8D16-DFF3F7CF2B3F}");
inline constexpr GUID kTYPE_UsedChartValuesAxis =
    com::guid("{83EE9294-CEBD-4CF1-A469-DFB0F1E36729}");
inline constexpr CLSID kCLSID_UsedChartValuesAxisManager =
    com::guid("{AF930B42-E3F2-475C-A757-A55CA1863797}");
inline constexpr GUID kTYPE_UsedChartValuesAxisFactory =
    com::guid("{517839F5-8F77-4115-854E-7A40317C13D3}");
// ChartValuesEditMode and the next group, ChartValueEditState, differ in two places: the plural s
// and the last word. Their value types are {825C1353-...} and {F46D3EBB-...}.
inline constexpr GUID kTYPE_ChartValuesEditMode =
    com::guid("{825C1353-8E2D-4B05-BC2C-35AACC6DE15E}");
inline constexpr CLSID kCLSID_ChartValuesEditModeManager =
    com::guid("{3D2EADDA-469C-4E96-977B-2C23020786DC}");
inline constexpr GUID kTYPE_ChartValuesEditModeFactory =
    com::guid("{711F757F-7056-4F21-B654-5809EE98AE5C}");
inline constexpr GUID kTYPE_ChartValueEditState =
    com::guid("{F46D3EBB-E41D-49D5-A9FF-07878BF18F3A}");
inline constexpr CLSID kCLSID_ChartValueEditStateManager =
    com::guid("{A70AC3F9-3B8A-47C9-B049-5BB7EACB0A55}");
inline constexpr GUID kTYPE_ChartValueEditStateFactory =
    com::guid("{0CC1F558-A51C-4996-BFD7-14F293193E59}");
inline constexpr GUID kTYPE_ShowInGanttChart = com::guid("{FC359CCA-2CE8-4787-B525-E854F9B23E48}");
inline constexpr CLSID kCLSID_ShowInGanttChartManager =
    com::guid("{566E257C-019B-4EDB-AD4B-39842286178C}");
inline constexpr GUID kTYPE_ShowInGanttChartFactory =
    com::guid("{3B50CE85-5C33-4DEC-8EE8-889D4D31BDFE}");
inline constexpr GUID kTYPE_GanttChartTextPlacementType =
    com::guid("{1EA9F706-74CC-4224-84D5-26778645AE87}");
inline constexpr CLSID kCLSID_GanttChartTextPlacementTypeManager =
    com::guid("{15E7B5F4-14E3-455C-A0C4-AE70BF51A9FD}");
inline constexpr GUID kTYPE_GanttChartTextPlacementTypeFactory =
    com::guid("{4B92D398-9C42-4F90-BEB9-801B0B19D615}");
// The last group of the enumerations. What follows concerns the context as a whole and does not
// use the scheme of value type, manager and factory.
inline constexpr GUID kTYPE_GanttChartIntervalTextRepresentation =
    com::guid("{C98B2BDC-E5FC-4336-8EB3-06AA062F606B}");
inline constexpr CLSID kCLSID_GanttChartIntervalTextRepresentationManager =
    com::guid("{4278D67E-2A55-4189-94B2-994FC00111CE}");
inline constexpr GUID kTYPE_GanttChartIntervalTextRepresentationFactory =
    com::guid("{3C3BDCC1-6237-433D-8BEA-D745A7AD24DD}");

// The global enumerations context: the object scripts read the enumerations from, and its type.
// Both declare class categories and answer marker interfaces without operations; a category
// that is also a marker has one definition under the marker's name.

inline constexpr CLSID kCLSID_EnumerationsContext =
    com::guid("{9D5A8092-A139-4C90-8DE2-234C5DA2DB94}");
// The context's type is given as a class identifier, unlike the managers' types, which are kTYPE_
// constants. The type object has a class of its own, and the eight numbered markers and three
// categories below belong to that class and not to kCLSID_EnumerationsContext.
inline constexpr CLSID kCLSID_EnumerationsContextType =
    com::guid("{AEAE09F0-C1A3-491C-B826-009CA35464D4}");
// Since a marker has no operations, the answer to QueryInterface is all it conveys: success means
// that the object is of this kind. A successful query still hands out a counted reference, which
// the caller has to release.
inline constexpr IID kIID_EnumerationsContextMarker =
    com::guid("{151C4C40-37A4-48EA-990C-14B584EF8A6C}");
// A reference and not a copy, so the category the class declares and the interface it answers are
// one object and cannot drift apart. Editing the marker's value changes the category with it.
inline constexpr const GUID& kCATID_EnumerationsContext = kIID_EnumerationsContextMarker;
// Unlike the first marker, this one gets no category name here; it serves as an interface
// identifier alone.
inline constexpr IID kIID_EnumerationsContextSecondMarker =
    com::guid("{063E0766-1B05-4629-B1FB-277CA88CDDAF}");
/// The markers of the context's type object, in the order of its interface map.
inline constexpr IID kIID_EnumerationsContextTypeMarker1 =
    com::guid("{D751C9CA-B011-4E2C-8D8D-39652A5A6BCE}");
// The number is the marker's position in the interface map. Inserting a marker in the middle
// shifts the later numbers, and the category references below, which pick markers by number, then
// have to be adjusted as well.
inline constexpr IID kIID_EnumerationsContextTypeMarker2 =
    com::guid("{02925092-1A85-4EB7-BF64-D8C280728D7E}");
// Markers 2, 3, 4, 6 and 7 are plain interface identifiers; 1, 5 and 8 also serve as categories
// through the references below.
inline constexpr IID kIID_EnumerationsContextTypeMarker3 =
    com::guid("{A913953E-B2A7-40F7-BEDC-80800755F73D}");
inline constexpr IID kIID_EnumerationsContextTypeMarker4 =
    com::guid("{873082C2-FDB8-4D95-A676-00D36692CB68}");
inline constexpr IID kIID_EnumerationsContextTypeMarker5 =
    com::guid("{C98659E8-58D8-4C5A-8768-39025CABF144}");
inline constexpr IID kIID_EnumerationsContextTypeMarker6 =
    com::guid("{F5BF31C0-994B-499E-A678-5CD79683033B}");
inline constexpr IID kIID_EnumerationsContextTypeMarker7 =
    com::guid("{DFFE2823-6D01-4821-B901-59D302101AD6}");
inline constexpr IID kIID_EnumerationsContextTypeMarker8 =
    com::guid("{238ADC27-1B64-40FD-BAA9-A734AE127E1D}");
/// The categories the type object's class declares.
inline constexpr const GUID& kCATID_EnumerationsContextType1 = kIID_EnumerationsContextTypeMarker1;
// Categories are numbered by themselves, so the numbers do not line up with the markers: category
// 2 is marker 5, {C98659E8-...}, and not marker 2, {02925092-...}.
inline constexpr const GUID& kCATID_EnumerationsContextType2 = kIID_EnumerationsContextTypeMarker5;
// Category 3 is marker 8, {238ADC27-...}. As with the other two, the reference needs its marker
// declared above it.
inline constexpr const GUID& kCATID_EnumerationsContextType3 = kIID_EnumerationsContextTypeMarker8;

}  // namespace ids
