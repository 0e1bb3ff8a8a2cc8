/*
 * Binds script-visible chart properties, with English and Russian names, to the C++ calls that
 * read and write the chart. Small builder functions turn a row id, a getter, a setter and a type
 * into a table row, and rows of one kind share a getter and setter that receive the id and switch
 * on it. A read fetches from the chart, its palette description or its common settings and wraps
 * the result; a write converts the script value, checks it, calls the chart setter and then marks
 * the properties changed. An accessor returns false for an id outside its kind, while unsuitable
 * values are reported by exceptions.
 */
#include "script/chart/ChartObject.h"

// The property table of "Chart" and the accessors of its value rows.

#include <optional>

#include "engine/ChartNumberRange.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartToolTipSettings.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "script/ChartScriptSlots.h"
#include "script/ValueTypeSupport.h"
#include "script/chart/ChartObjectRows.h"

namespace chart {

namespace {

namespace row = chart_row;

// Names of the rows, indexed by row id.
const core::TermPair kNames[row::Count] = {
    {u"TitleArea", u"ОбластьЗаголовка"},
    {u"LegendArea", u"ОбластьЛегенды"},
    {u"PlotArea", u"ОбластьПостроения"},
    {u"PointCount", u"КоличествоТочек"},
    {u"SeriesCount", u"КоличествоСерий"},
    {u"Transparent", u"ПрозрачныйФон"},
    {u"Outline", u"Окантовка"},
    {u"Light", u"Свет"},
    {u"Gradient", u"Градиент"},
    {u"ShowTitle", u"ОтображатьЗаголовок"},
    {u"ShowLegend", u"ОтображатьЛегенду"},
    {u"BackColor", u"ЦветФона"},
    {u"Border", u"Рамка"},
    {u"BorderColor", u"ЦветРамки"},
    {u"ChartType", u"ТипДиаграммы"},
    {u"LabelType", u"ВидПодписей"},
    {u"LabelDelimiter", u"РазделительПодписей"},
    {u"LabelLocation", u"ПоложениеПодписей"},
    {u"LabelValueFormat", u"ФорматЗначенийВПодписях"},
    {u"LabelPercentFormat", u"ФорматПроцентовВПодписях"},
    {u"LabelTextColor", u"ЦветТекстаПодписей"},
    {u"LabelFont", u"ШрифтПодписей"},
    {u"TransparentLabel", u"ПрозрачныйФонПодписей"},
    {u"LabelBackColor", u"ЦветФонаПодписей"},
    {u"LabelBorder", u"РамкаПодписей"},
    {u"LabelBorderColor", u"ЦветРамкиПодписей"},
    {u"Orientation", u"Ориентация"},
    {u"MaxSeries", u"МаксимумСерий"},
    {u"MaxSeriesCount", u"МаксимумСерийКоличество"},
    {u"MaxSeriesPercent", u"МаксимумСерийПроцент"},
    {u"SpaceMode", u"РежимПробелов"},
    {u"BaseValue", u"БазовоеЗначение"},
    {u"HideBaseValue", u"ПропускатьБазовоеЗначение"},
    {u"AutoMaxValue", u"АвтоМаксимальноеЗначение"},
    {u"MaxValue", u"МаксимальноеЗначение"},
    {u"AutoMinValue", u"АвтоМинимальноеЗначение"},
    {u"MinValue", u"МинимальноеЗначение"},
    {u"ActivePoint", u"АктивнаяТочка"},
    {u"ActiveSeries", u"АктивнаяСерия"},
    {u"Points", u"Точки"},
    {u"SummarySeries", u"СводнаяСерия"},
    {u"Series", u"Серии"},
    {u"DataSource", u"ИсточникДанных"},
    {u"SeriesInRows", u"СерииВСтроках"},
    {u"AutoSeriesSeparation", u"АвтоРаздвижениеСерий"},
    {u"AutoSeriesLabels", u"АвтоУстановкаИменСерий"},
    {u"AutoSeriesText", u"АвтоУстановкаТекстаСерий"},
    {u"AutoPointLabels", u"АвтоУстановкаИменТочек"},
    {u"AutoPointText", u"АвтоУстановкаТекстаТочек"},
    {u"RefreshEnabled", u"Обновление"},
    {u"AutoTransposition", u"АвтоТранспонирование"},
    {u"GaugeChartValueRepresentation", u"ОтображениеЗначенияИзмерительнойДиаграммы"},
    {u"GaugeChartQualityBands", u"ПолосыИзмерительнойДиаграммы"},
    {u"BeginGaugeAngle", u"НачальныйУголИзмерительнойДиаграммы"},
    {u"EndGaugeAngle", u"КонечныйУголИзмерительнойДиаграммы"},
    {u"GaugeThickness", u"ТолщинаШкалыИзмерительнойДиаграммы"},
    {u"GaugeChartValuesScaleLabelsLocation",
     u"ПоложениеПодписейШкалыЗначенийИзмерительнойДиаграммы"},
    {u"GaugeChartValuesScaleLabelsArcDirection",
     u"ПодписиШкалыЗначенийИзмерительнойДиаграммыВдольШкалы"},
    {u"GaugeBushThickness", u"ТолщинаВтулкиИзмерительнойДиаграммы"},
    {u"GaugeBushColor", u"ЦветВтулкиИзмерительнойДиаграммы"},
    {u"ColorPalette", u"ПалитраЦветов"},
    {u"SplineMode", u"РежимСглаживания"},
    {u"SplineStrain", u"НатяжениеСглаживания"},
    {u"SemitransparencyMode", u"РежимПолупрозрачности"},
    {u"SemitransparencyPercent", u"ПроцентПолупрозрачности"},
    {u"FunnelNeckHeight", u"ВысотаГорлаВоронки"},
    {u"FunnelNeckWidth", u"ШиринаГорлаВоронки"},
    {u"FunnelSpace", u"ПробелыВоронки"},
    {u"ValuesBySeriesConnection", u"СоединениеЗначенийПоСериям"},
    {u"ValuesBySeriesConnectionLines", u"ЛинииСоединенияЗначенийПоСериям"},
    {u"ValuesBySeriesConnectionColor", u"ЦветСоединенияЗначенийПоСериям"},
    {u"Animation", u"Анимация"},
    {u"SeriesOrderInLegend", u"ПорядокСерийВЛегенде"},
    {u"ValuesAxis", u"ОсьЗначений"},
    {u"PointsAxis", u"ОсьТочек"},
    {u"AdditionalValuesAxis", u"ДополнительнаяОсьЗначений"},
    {u"PointsAxisValuesSource", u"ИсточникЗначенийОсиТочек"},
    {u"PointsAxisSeries", u"СерияНаОсиТочек"},
    {u"BubbleSizeValueSource", u"ИсточникЗначенияРазмераПузырька"},
    {u"BubbleSizeCommonSeries", u"ОбщаяСерияРазмераПузырька"},
    {u"BubbleSizing", u"ВлияниеРазмераНаПузырек"},
    {u"DefaultBubbleSize", u"РазмерПузырькаПоУмолчанию"},
    {u"MinBubbleSize", u"МинимальныйРазмерПузырька"},
    {u"MaxBubbleSize", u"МаксимальныйРазмерПузырька"},
    {u"BubbleChartNegativeValuesShowMode", u"ОтображениеОтрицательныхЗначенийПузырьковойДиаграммы"},
    {u"PointsConnection", u"СоединениеТочек"},
    {u"BarChartPointsOrder", u"ПорядокОтображенияТочекГоризонтальнойГистограммы"},
    {u"GradientPaletteMaxColors", u"МаксимальноеКоличествоЦветовГрадиентнойПалитры"},
    {u"GradientPaletteStartColor", u"ЦветНачалаГрадиентнойПалитры"},
    {u"GradientPaletteEndColor", u"ЦветКонцаГрадиентнойПалитры"},
    {u"ValuesReferenceLines", u"ИнформационныеЛинииЗначений"},
    {u"ValuesReferenceBands", u"ИнформационныеИнтервалыЗначений"},
    {u"PointsReferenceLines", u"ИнформационныеЛинииТочек"},
    {u"PointsReferenceBands", u"ИнформационныеИнтервалыТочек"},
    {u"ColorPaletteDescription", u"ОписаниеПалитрыЦветов"},
    {u"ReferenceBandsColorPaletteDescription", u"ОписаниеПалитрыЦветовИнформационныхИнтервалов"},
    {u"NonnumericValueUse", u"ИспользованиеНечисловыхЗначений"},
    {u"PointsConnectionAcrossSkippedValues", u"СоединениеТочекПриПропущенныхЗначениях"},
    {u"ValuesToolTipShowMode", u"ОтображениеПодсказкиЗначений"},
    {u"ValuesToolTipFillType", u"ЗаполнениеПодсказкиЗначений"},
    {u"SelectionMode", u"РежимВыделения"},
    {u"ShowPointsPopupReferenceLine", u"ОтображатьВсплывающуюИнформационнуюЛиниюТочек"},
    {u"ShowValuesPopupReferenceLine", u"ОтображатьВсплывающуюИнформационнуюЛиниюЗначений"},
    {u"DonutChartInnerRadius", u"ВнутреннийРадиусКольцевойДиаграммы"},
    {u"ValuesEditMode", u"РежимРедактированияЗначений"},
    {u"BeginAngle", u"НачальныйУгол"},
    {u"EndAngle", u"КонечныйУгол"},
    {u"Chart3DDepth", u"ГлубинаОбъемнойДиаграммы"},
};

// The older English names of the two format rows.
const core::TermPair kValueLabelFormatAlias{u"ValueLabelFormat", u"ФорматЗначенийВПодписях"};
// The Russian half repeats the name in kNames, so the alias adds just an English spelling. Rows
// store the address of this pair, which is why it lives at namespace scope.
const core::TermPair kPercentLabelFormatAlias{u"PercentLabelFormat", u"ФорматПроцентовВПодписях"};

// The directions in which a row is open to scripts. makeRow splits it into two flags: Read gives
// true and false, Write gives false and true, ReadWrite gives true twice.
enum class Access { Read, Write, ReadWrite };

// Common builder behind the row helpers. The id does double duty: it is stored in the row, where
// the shared accessors get it from, and it picks the names from kNames, so an id out of step with
// kNames would publish a property under another one's name.
PropertyRow makeRow(int32_t id, PropertyGetter getter, PropertySetter setter, Access access,
                    core::TypeDomainPattern types, bool objectValued = false,
                    const core::TermPair* alias = nullptr) {
  // The row holds a pointer into kNames, not a copy, and the order of the initialisers has to
  // follow the field order of PropertyRow. The type pattern is moved because the parameter is not
  // needed afterwards.
  return PropertyRow{
      getter, setter,           &kNames[id], alias, access != Access::Write, access != Access::Read,
      id,     std::move(types), objectValued};
}

// Makes a pattern that names one type. DataSource does not go through here: it uses a
// default-constructed pattern, so its row names no type.
core::TypeDomainPattern typeOf(const CLSID& type) { return core::TypeDomainPattern(type); }

// Boolean rows share one getter and one setter. A new boolean row therefore also needs a case in
// both switches, getBooleanProperty and setBooleanProperty; without it the accessors return false
// for that id.
PropertyRow booleanRow(int32_t id) {
  return makeRow(id, propertyGetter<&ChartObject::getBooleanProperty>(),
                 propertySetter<&ChartObject::setBooleanProperty>(), Access::ReadWrite,
                 typeOf(ids::kTYPE_Boolean));
}
// Colour rows cover the chart's own colours as well as the two gradient colours kept in the
// palette description; getColorProperty and setColorProperty pick the source by id.
PropertyRow colorRow(int32_t id) {
  return makeRow(id, propertyGetter<&ChartObject::getColorProperty>(),
                 propertySetter<&ChartObject::setColorProperty>(), Access::ReadWrite,
                 typeOf(ids::kTYPE_Color));
}
// Serves the chart border and the label border, the two ids that getBorderProperty and
// setBorderProperty know.
PropertyRow borderRow(int32_t id) {
  return makeRow(id, propertyGetter<&ChartObject::getBorderProperty>(),
                 propertySetter<&ChartObject::setBorderProperty>(), Access::ReadWrite,
                 typeOf(ids::kTYPE_Border));
}
// The row states just that the value is a number. Limits are not part of the table: they come from
// integerRange when setNumberProperty runs, so a new bounded row needs an entry there too.
PropertyRow numberRow(int32_t id) {
  return makeRow(id, propertyGetter<&ChartObject::getNumberProperty>(),
                 propertySetter<&ChartObject::setNumberProperty>(), Access::ReadWrite,
                 typeOf(ids::kTYPE_Number));
}
// The type given here is what the table declares, while the accessors look the type up again
// through enumerationOf. Both places must name the same enumeration for a row, or the declared
// type and the type checked on writing would differ.
PropertyRow enumRow(int32_t id, const CLSID& enumeration) {
  return makeRow(id, propertyGetter<&ChartObject::getEnumProperty>(),
                 propertySetter<&ChartObject::setEnumProperty>(), Access::ReadWrite,
                 typeOf(enumeration));
}
// The alias is passed by reference and stored as a pointer, so the argument must outlive the
// table; a temporary pair would leave the row with a dangling pointer.
PropertyRow formatRow(int32_t id, const core::TermPair& alias) {
  return makeRow(id, propertyGetter<&ChartObject::getFormatProperty>(),
                 propertySetter<&ChartObject::setFormatProperty>(), Access::ReadWrite,
                 typeOf(ids::kTYPE_String), false, &alias);
}
/// An object row that scripts read and whose writes are accepted and ignored.
PropertyRow partRow(int32_t id, PropertyGetter getter, const CLSID& type) {
  // The flags say read-only, yet the setter is ignoreWrite and not refuseWrite, which is what sets
  // these rows apart from those of objectRow. This is also the one helper that passes true for
  // objectValued.
  return makeRow(id, getter, propertySetter<&ChartObject::ignoreWrite>(), Access::Read,
                 typeOf(type), true);
}
/// A read-only row handing out a sub-object of the chart.
PropertyRow objectRow(int32_t id, PropertyGetter getter, const CLSID& type) {
  // A write that reaches this row ends in refuseWrite, which returns false and changes nothing.
  // objectValued keeps its default of false here.
  return makeRow(id, getter, propertySetter<&ChartObject::refuseWrite>(), Access::Read,
                 typeOf(type));
}
// Rows whose value is a point or a series of the chart and which scripts may both read and
// replace: ActivePoint, ActiveSeries, PointsAxisSeries and BubbleSizeCommonSeries.
PropertyRow itemRow(int32_t id, const CLSID& type) {
  return makeRow(id, propertyGetter<&ChartObject::getItemProperty>(),
                 propertySetter<&ChartObject::setItemProperty>(), Access::ReadWrite, typeOf(type));
}

// These three constants name an instantiated propertyGetter function without calling it. The table
// calls them, as in axisGetter(), to obtain the getter itself. The three axis rows share this one
// and are told apart by the row id.
constexpr auto axisGetter = propertyGetter<&ChartObject::getAxisProperty>;
// Shared by the four reference rows: lines and bands, for values and for points.
constexpr auto referenceGetter = propertyGetter<&ChartObject::getReferenceProperty>;
// Shared by the two palette description rows, the chart's own and the one for reference bands.
constexpr auto paletteGetter = propertyGetter<&ChartObject::getPaletteDescriptionProperty>;

/// The bounds of a number row that takes an integer; std::nullopt for rows without bounds.
struct IntegerRange {
  // Lowest accepted value, itself included.
  int32_t low;
  // Highest accepted value, itself included. Empty means that there is no upper limit and
  // setNumberProperty skips that comparison.
  std::optional<int32_t> high;
};

// Looks up the limits that setNumberProperty applies after converting the value to an integer.
// BaseValue, MaxValue and MinValue do not get this far, because they are stored as Numeric and
// leave the setter earlier.
std::optional<IntegerRange> integerRange(int32_t id) {
  switch (id) {
    // Gauge angles cover one full turn without negative values: 0 and 360 pass, -1 and 361 are
    // rejected.
    case row::BeginGaugeAngle:
    case row::EndGaugeAngle:
      return IntegerRange{0, 360};
    // The scale thickness starts at 1, so 0 is rejected here, while the bush thickness in the next
    // case accepts 0.
    case row::GaugeThickness:
      return IntegerRange{1, 10};
    case row::GaugeBushThickness:
      return IntegerRange{0, 10};
    case row::SplineStrain:
    case row::SemitransparencyPercent:
    case row::FunnelNeckHeight:
    case row::FunnelNeckWidth:
    case row::FunnelSpace:
    case row::DonutChartInnerRadius:
      return IntegerRange{0, 100};
    // These rows have a lower limit alone: 0 passes, -1 is rejected, and large values are bounded
    // just by what fits in int32_t.
    case row::DefaultBubbleSize:
    case row::MinBubbleSize:
    case row::MaxBubbleSize:
    case row::GradientPaletteMaxColors:
      return IntegerRange{0, std::nullopt};
    // Unlike the gauge angles, these may be negative: -90 passes and -361 is rejected. They can
    // also be undefined, in which case no range check takes place.
    case row::BeginAngle:
    case row::EndAngle:
      return IntegerRange{-360, 360};
    case row::Chart3DDepth:
      return IntegerRange{0, 200};
    // Among the number rows, MaxSeriesCount and MaxSeriesPercent end here, so their converted
    // integer goes to the chart without a range check.
    default:
      return std::nullopt;
  }
}

// Names the rows that may be written as undefined. The list must agree with the rows that
// getNumberProperty reads through putOptional and whose chart setters receive the optional itself;
// a row added here alone would have an undefined value stored as 0.
bool isOptionalNumberRow(int32_t id) {
  return id == row::BeginAngle || id == row::EndAngle || id == row::Chart3DDepth;
}

/// The enumeration of an enumeration row: its value type and its manager class.
struct Enumeration {
  // Used on writing, to check that the script value belongs to this enumeration. A null pointer
  // marks an id that is not an enumeration row, and both accessors test it first.
  const CLSID* type;
  // Used on reading, to turn the stored integer into a script value of the enumeration.
  const CLSID* manager;
};

// One lookup for both directions, so getEnumProperty and setEnumProperty cannot disagree about the
// enumeration of a row. The result holds pointers to the shared id constants and owns nothing. A
// new enumeration row needs a case here and in the switches of both accessors.
Enumeration enumerationOf(int32_t id) {
  switch (id) {
    case row::ChartType:
      return {&ids::kTYPE_ChartType, &ids::kCLSID_ChartTypeManager};
    case row::LabelType:
      return {&ids::kTYPE_ChartLabelType, &ids::kCLSID_ChartLabelTypeManager};
    case row::LabelLocation:
      return {&ids::kTYPE_ChartLabelLocation, &ids::kCLSID_ChartLabelLocationManager};
    case row::Orientation:
      return {&ids::kTYPE_ChartOrientation, &ids::kCLSID_ChartOrientationManager};
    case row::MaxSeries:
      return {&ids::kTYPE_MaxSeries, &ids::kCLSID_MaxSeriesManager};
    case row::SpaceMode:
      return {&ids::kTYPE_ChartSpaceMode, &ids::kCLSID_ChartSpaceModeManager};
    case row::AutoSeriesSeparation:
      return {&ids::kTYPE_AutoSeriesSeparation, &ids::kCLSID_AutoSeriesSeparationManager};
    case row::GaugeChartValueRepresentation:
      return {&ids::kTYPE_GaugeChartValueRepresentation,
              &ids::kCLSID_GaugeChartValueRepresentationManager};
    case row::GaugeChartValuesScaleLabelsLocation:
      return {&ids::kTYPE_GaugeChartValuesScaleLabelsLocation,
              &ids::kCLSID_GaugeChartValuesScaleLabelsLocationManager};
    case row::ColorPalette:
      return {&ids::kTYPE_ChartColorPalette, &ids::kCLSID_ChartColorPaletteManager};
    case row::SplineMode:
      return {&ids::kTYPE_ChartSplineMode, &ids::kCLSID_ChartSplineModeManager};
    case row::SemitransparencyMode:
      return {&ids::kTYPE_ChartSemitransparencyMode, &ids::kCLSID_ChartSemitransparencyModeManager};
    case row::ValuesBySeriesConnection:
      return {&ids::kTYPE_ChartValuesBySeriesConnectionType,
              &ids::kCLSID_ChartValuesBySeriesConnectionTypeManager};
    case row::Animation:
      return {&ids::kTYPE_ChartAnimation, &ids::kCLSID_ChartAnimationManager};
    case row::SeriesOrderInLegend:
      return {&ids::kTYPE_ChartSeriesOrderInLegend, &ids::kCLSID_ChartSeriesOrderInLegendManager};
    case row::PointsAxisValuesSource:
      return {&ids::kTYPE_ChartPointsAxisValuesSource,
              &ids::kCLSID_ChartPointsAxisValuesSourceManager};
    case row::BubbleSizeValueSource:
      return {&ids::kTYPE_ChartBubbleSizeValueSource,
              &ids::kCLSID_ChartBubbleSizeValueSourceManager};
    case row::BubbleSizing:
      return {&ids::kTYPE_ChartBubbleSizing, &ids::kCLSID_ChartBubbleSizingManager};
    case row::BubbleChartNegativeValuesShowMode:
      return {&ids::kTYPE_BubbleChartNegativeValuesShowMode,
              &ids::kCLSID_BubbleChartNegativeValuesShowModeManager};
    case row::PointsConnection:
      return {&ids::kTYPE_ChartPointsConnectionType, &ids::kCLSID_ChartPointsConnectionTypeManager};
    case row::BarChartPointsOrder:
      return {&ids::kTYPE_BarChartPointsOrder, &ids::kCLSID_BarChartPointsOrderManager};
    case row::NonnumericValueUse:
      return {&ids::kTYPE_NonnumericChartValueUse, &ids::kCLSID_NonnumericChartValueUseManager};
    case row::PointsConnectionAcrossSkippedValues:
      return {&ids::kTYPE_PointsConnectionAcrossSkippedChartValuesType,
              &ids::kCLSID_PointsConnectionAcrossSkippedChartValuesTypeManager};
    case row::ValuesToolTipShowMode:
      return {&ids::kTYPE_ChartValuesToolTipShowMode,
              &ids::kCLSID_ChartValuesToolTipShowModeManager};
    case row::ValuesToolTipFillType:
      return {&ids::kTYPE_ChartValuesToolTipFillType,
              &ids::kCLSID_ChartValuesToolTipFillTypeManager};
    case row::SelectionMode:
      return {&ids::kTYPE_ChartSelectionMode, &ids::kCLSID_ChartSelectionModeManager};
    // Both popup line rows use the same enumeration, so they share one entry although their values
    // are stored separately.
    case row::ShowPointsPopupReferenceLine:
    case row::ShowValuesPopupReferenceLine:
      return {&ids::kTYPE_ShowChartPopupReferenceLine,
              &ids::kCLSID_ShowChartPopupReferenceLineManager};
    case row::ValuesEditMode:
      return {&ids::kTYPE_ChartValuesEditMode, &ids::kCLSID_ChartValuesEditModeManager};
    // The null pair makes both accessors return false before they ask for the chart model.
    default:
      return {nullptr, nullptr};
  }
}

/// The chart's palette description (the chart keeps one for its whole life).
com::ComPtr<IChartColorPaletteDescription> paletteOf(ChartScriptSlots& chart) {
  // The interface is queried anew on each call and the result is held by a smart pointer, so the
  // reference is released when the caller's temporary goes away.
  com::ComPtr<IChartColorPaletteDescription> palette =
      com::queryInterface<IChartColorPaletteDescription>(chart.getColorPaletteDescription());
  // Turning a missing interface into an exception here lets callers use the result with ->
  // directly, without a null check of their own.
  if (!palette) core::throwPlatformError(u"The chart has no colour palette description");
  return palette;
}

/// The chart's common settings object.
com::ComPtr<IChartToolTipSettings> commonSettingsOf(ChartScriptSlots& chart) {
  // Source of the tooltip modes and of the popup reference line modes. It follows the same
  // contract as paletteOf: the caller gets a usable pointer or an exception.
  com::ComPtr<IChartToolTipSettings> settings =
      com::queryInterface<IChartToolTipSettings>(chart.getCommonSettings());
  if (!settings) core::throwPlatformError(u"The chart has no common settings");
  return settings;
}

// Reads an optional number that may be missing in two ways, as a null pointer or as an empty
// optional; both become undefined. A stored 0 is a real value: it is assigned as the number 0 and
// not turned into undefined.
void putOptional(core::GenericValue& value, const std::optional<int32_t>* stored) {
  if (stored && stored->has_value())
    value.assign(**stored);
  else
    value.setUndefined();
}

}  // namespace

// The rows stand in the same order as the entries of kNames, and new ones should go into the
// matching place in both. Most rows come from the helpers above; PointCount, SeriesCount,
// LabelDelimiter, LabelFont, DataSource and ValuesBySeriesConnectionLines are spelled out because
// they have accessors of their own. DataSource is the one write-only row: its getter is
// refuseRead, which returns false.
const PropertyRow ChartObject::kProperties[] = {
    partRow(row::TitleArea, propertyGetter<&ChartObject::getTitleArea>(),
            ids::kTYPE_ChartTitleArea),
    partRow(row::LegendArea, propertyGetter<&ChartObject::getLegendArea>(),
            ids::kTYPE_ChartLegendArea),
    partRow(row::PlotArea, propertyGetter<&ChartObject::getPlotArea>(), ids::kTYPE_ChartPlotArea),
    makeRow(row::PointCount, propertyGetter<&ChartObject::getPointCount>(),
            propertySetter<&ChartObject::setPointCount>(), Access::ReadWrite,
            typeOf(ids::kTYPE_Number)),
    makeRow(row::SeriesCount, propertyGetter<&ChartObject::getSeriesCount>(),
            propertySetter<&ChartObject::setSeriesCount>(), Access::ReadWrite,
            typeOf(ids::kTYPE_Number)),
    booleanRow(row::Transparent),
    booleanRow(row::Outline),
    booleanRow(row::Light),
    booleanRow(row::Gradient),
    booleanRow(row::ShowTitle),
    booleanRow(row::ShowLegend),
    colorRow(row::BackColor),
    borderRow(row::Border),
    colorRow(row::BorderColor),
    enumRow(row::ChartType, ids::kTYPE_ChartType),
    enumRow(row::LabelType, ids::kTYPE_ChartLabelType),
    makeRow(row::LabelDelimiter, propertyGetter<&ChartObject::getLabelDelimiter>(),
            propertySetter<&ChartObject::setLabelDelimiter>(), Access::ReadWrite,
            typeOf(ids::kTYPE_String)),
    enumRow(row::LabelLocation, ids::kTYPE_ChartLabelLocation),
    formatRow(row::LabelValueFormat, kValueLabelFormatAlias),
    formatRow(row::LabelPercentFormat, kPercentLabelFormatAlias),
    colorRow(row::LabelTextColor),
    makeRow(row::LabelFont, propertyGetter<&ChartObject::getFontProperty>(),
            propertySetter<&ChartObject::setFontProperty>(), Access::ReadWrite,
            typeOf(ids::kTYPE_Font)),
    booleanRow(row::TransparentLabel),
    colorRow(row::LabelBackColor),
    borderRow(row::LabelBorder),
    colorRow(row::LabelBorderColor),
    enumRow(row::Orientation, ids::kTYPE_ChartOrientation),
    enumRow(row::MaxSeries, ids::kTYPE_MaxSeries),
    numberRow(row::MaxSeriesCount),
    numberRow(row::MaxSeriesPercent),
    enumRow(row::SpaceMode, ids::kTYPE_ChartSpaceMode),
    numberRow(row::BaseValue),
    booleanRow(row::HideBaseValue),
    booleanRow(row::AutoMaxValue),
    numberRow(row::MaxValue),
    booleanRow(row::AutoMinValue),
    numberRow(row::MinValue),
    itemRow(row::ActivePoint, ids::kTYPE_ChartPoint),
    itemRow(row::ActiveSeries, ids::kTYPE_ChartSeries),
    partRow(row::Points, propertyGetter<&ChartObject::getPoints>(), ids::kTYPE_ChartPoints),
    partRow(row::SummarySeries, propertyGetter<&ChartObject::getSummarySeries>(),
            ids::kTYPE_ChartSeries),
    partRow(row::Series, propertyGetter<&ChartObject::getSeries>(),
            ids::kTYPE_ChartSeriesCollection),
    makeRow(row::DataSource, propertyGetter<&ChartObject::refuseRead>(),
            propertySetter<&ChartObject::setDataSource>(), Access::Write,
            core::TypeDomainPattern()),
    booleanRow(row::SeriesInRows),
    enumRow(row::AutoSeriesSeparation, ids::kTYPE_AutoSeriesSeparation),
    booleanRow(row::AutoSeriesLabels),
    booleanRow(row::AutoSeriesText),
    booleanRow(row::AutoPointLabels),
    booleanRow(row::AutoPointText),
    booleanRow(row::RefreshEnabled),
    booleanRow(row::AutoTransposition),
    enumRow(row::GaugeChartValueRepresentation, ids::kTYPE_GaugeChartValueRepresentation),
    objectRow(row::GaugeChartQualityBands,
              propertyGetter<&ChartObject::getGaugeChartQualityBands>(),
              ids::kTYPE_GaugeChartQualityBands),
    numberRow(row::BeginGaugeAngle),
    numberRow(row::EndGaugeAngle),
    numberRow(row::GaugeThickness),
    enumRow(row::GaugeChartValuesScaleLabelsLocation,
            ids::kTYPE_GaugeChartValuesScaleLabelsLocation),
    booleanRow(row::GaugeChartValuesScaleLabelsArcDirection),
    numberRow(row::GaugeBushThickness),
    colorRow(row::GaugeBushColor),
    enumRow(row::ColorPalette, ids::kTYPE_ChartColorPalette),
    enumRow(row::SplineMode, ids::kTYPE_ChartSplineMode),
    numberRow(row::SplineStrain),
    enumRow(row::SemitransparencyMode, ids::kTYPE_ChartSemitransparencyMode),
    numberRow(row::SemitransparencyPercent),
    numberRow(row::FunnelNeckHeight),
    numberRow(row::FunnelNeckWidth),
    numberRow(row::FunnelSpace),
    enumRow(row::ValuesBySeriesConnection, ids::kTYPE_ChartValuesBySeriesConnectionType),
    makeRow(row::ValuesBySeriesConnectionLines, propertyGetter<&ChartObject::getLineProperty>(),
            propertySetter<&ChartObject::setLineProperty>(), Access::ReadWrite,
            typeOf(ids::kTYPE_Line)),
    colorRow(row::ValuesBySeriesConnectionColor),
    enumRow(row::Animation, ids::kTYPE_ChartAnimation),
    enumRow(row::SeriesOrderInLegend, ids::kTYPE_ChartSeriesOrderInLegend),
    objectRow(row::ValuesAxis, axisGetter(), ids::kTYPE_ChartAxis),
    objectRow(row::PointsAxis, axisGetter(), ids::kTYPE_ChartAxis),
    objectRow(row::AdditionalValuesAxis, axisGetter(), ids::kTYPE_ChartAxis),
    enumRow(row::PointsAxisValuesSource, ids::kTYPE_ChartPointsAxisValuesSource),
    itemRow(row::PointsAxisSeries, ids::kTYPE_ChartSeries),
    enumRow(row::BubbleSizeValueSource, ids::kTYPE_ChartBubbleSizeValueSource),
    itemRow(row::BubbleSizeCommonSeries, ids::kTYPE_ChartSeries),
    enumRow(row::BubbleSizing, ids::kTYPE_ChartBubbleSizing),
    numberRow(row::DefaultBubbleSize),
    numberRow(row::MinBubbleSize),
    numberRow(row::MaxBubbleSize),
    enumRow(row::BubbleChartNegativeValuesShowMode, ids::kTYPE_BubbleChartNegativeValuesShowMode),
    enumRow(row::PointsConnection, ids::kTYPE_ChartPointsConnectionType),
    enumRow(row::BarChartPointsOrder, ids::kTYPE_BarChartPointsOrder),
    numberRow(row::GradientPaletteMaxColors),
    colorRow(row::GradientPaletteStartColor),
    colorRow(row::GradientPaletteEndColor),
    objectRow(row::ValuesReferenceLines, referenceGetter(), ids::kTYPE_ChartReferenceLines),
    objectRow(row::ValuesReferenceBands, referenceGetter(), ids::kTYPE_ChartReferenceBands),
    objectRow(row::PointsReferenceLines, referenceGetter(), ids::kTYPE_ChartReferenceLines),
    objectRow(row::PointsReferenceBands, referenceGetter(), ids::kTYPE_ChartReferenceBands),
    objectRow(row::ColorPaletteDescription, paletteGetter(),
              ids::kTYPE_ChartColorPaletteDescription),
    objectRow(row::ReferenceBandsColorPaletteDescription, paletteGetter(),
              ids::kTYPE_ChartColorPaletteDescription),
    enumRow(row::NonnumericValueUse, ids::kTYPE_NonnumericChartValueUse),
    enumRow(row::PointsConnectionAcrossSkippedValues,
            ids::kTYPE_PointsConnectionAcrossSkippedChartValuesType),
    enumRow(row::ValuesToolTipShowMode, ids::kTYPE_ChartValuesToolTipShowMode),
    enumRow(row::ValuesToolTipFillType, ids::kTYPE_ChartValuesToolTipFillType),
    enumRow(row::SelectionMode, ids::kTYPE_ChartSelectionMode),
    enumRow(row::ShowPointsPopupReferenceLine, ids::kTYPE_ShowChartPopupReferenceLine),
    enumRow(row::ShowValuesPopupReferenceLine, ids::kTYPE_ShowChartPopupReferenceLine),
    numberRow(row::DonutChartInnerRadius),
    enumRow(row::ValuesEditMode, ids::kTYPE_ChartValuesEditMode),
    numberRow(row::BeginAngle),
    numberRow(row::EndAngle),
    numberRow(row::Chart3DDepth),
};

// Stops the build when a row is added or removed without updating the declared count. It compares
// the number of rows and not their order, so a swapped pair of rows would still compile.
static_assert(std::size(ChartObject::kProperties) == ChartObject::kPropertyCount);

// Setter of rows built by objectRow. Returning false reports that the write was not carried out;
// it throws nothing and leaves the chart alone.
bool ChartObject::refuseWrite(int32_t, const core::GenericValue&) { return false; }
// Getter for the write-only DataSource row. The output value is left untouched, so a caller must
// look at the result before using it.
bool ChartObject::refuseRead(int32_t, core::GenericValue&) { return false; }

// Boolean rows.

bool ChartObject::getBooleanProperty(int32_t id, core::GenericValue& value) {
  // Reads one flag picked by the id. Most cases fill the local flag and share the assignment at
  // the end, while an id outside the switch returns false with the output value unchanged.
  ChartScriptSlots& chart = ensureChartModel();
  bool flag = false;
  switch (id) {
    case row::Transparent:
      flag = chart.getTransparent();
      break;
    case row::Outline:
      flag = chart.getOutline();
      break;
    case row::Light:
      flag = chart.getLight();
      break;
    case row::Gradient:
      flag = chart.getGradient();
      break;
    case row::ShowTitle:
      flag = chart.getShowTitle();
      break;
    case row::ShowLegend:
      flag = chart.getShowLegend();
      break;
    case row::TransparentLabel:
      flag = chart.getTransparentLabel();
      break;
    case row::HideBaseValue:
      flag = chart.getHideBaseValue();
      break;
    case row::AutoMaxValue:
    case row::AutoMinValue: {
      // UseValue reads as neither automatic nor limited.
      const bool found =
          id == row::AutoMaxValue ? chart.getAutoMaxValue(&flag) : chart.getAutoMinValue(&flag);
      // No flag could be obtained, so the row reads as undefined. The result is still true, since
      // undefined is a valid answer here and not a refusal.
      if (!found) {
        value.setUndefined();
        return true;
      }
      break;
    }
    case row::SeriesInRows:
      // The chart keeps the opposite sense of what scripts see: a raw true reads as false.
      // setBooleanProperty negates in the same way, so a written value reads back the same; the
      // two negations must be changed together.
      flag = !chart.getSeriesInRowsRaw();
      break;
    // Two property names stand for one stored flag, so writing either of them changes what both
    // return.
    case row::AutoSeriesLabels:
    case row::AutoSeriesText:
      flag = chart.getAutoSeriesText();
      break;
    // The point rows are paired like the series rows above: one flag behind two names.
    case row::AutoPointLabels:
    case row::AutoPointText:
      flag = chart.getAutoPointText();
      break;
    case row::RefreshEnabled:
      // The chart stores whether refreshing is suspended, so the flag is inverted: suspended reads
      // as RefreshEnabled equal to false.
      flag = !chart.isRefreshSuspended();
      break;
    case row::AutoTransposition:
      flag = chart.getAutoTransposition();
      break;
    case row::GaugeChartValuesScaleLabelsArcDirection:
      flag = chart.getGaugeChartValuesScaleLabelsArcDirection();
      break;
    default:
      return false;
  }
  value.assign(flag);
  return true;
}

bool ChartObject::setBooleanProperty(int32_t id, const core::GenericValue& value) {
  // The value is converted before the chart is asked for, so an exception from the conversion
  // leaves the chart as it was.
  const bool flag = booleanOf(value);
  ChartScriptSlots& chart = ensureChartModel();
  // Both option sets below receive the address of this rectangle, so it has to stay alive until
  // the chart setter has returned.
  core::Rect invalid;
  // The two sets differ in whether the change can be undone, and the choice is made row by row in
  // the switch. Outline, Light and Gradient are set without undo; the other setters here that
  // accept options get the undoable set.
  const SetOptions withUndo = SetOptions::undoable(&invalid);
  const SetOptions withoutUndo = SetOptions::notifying(&invalid);
  switch (id) {
    case row::Transparent:
      chart.setTransparent(flag, withUndo);
      break;
    case row::Outline:
      chart.setOutline(flag, withoutUndo);
      break;
    case row::Light:
      chart.setLight(flag, withoutUndo);
      break;
    case row::Gradient:
      chart.setGradient(flag, withoutUndo);
      break;
    case row::ShowTitle:
      chart.setShowTitle(flag, withUndo);
      break;
    case row::ShowLegend:
      chart.setShowLegend(flag, withUndo);
      break;
    case row::TransparentLabel:
      chart.setTransparentLabel(flag, withUndo);
      break;
    case row::HideBaseValue:
      chart.setHideBaseValue(flag, withUndo);
      break;
    // The two automatic limits are set without options, so no undo request is passed along with
    // them.
    case row::AutoMaxValue:
      chart.setAutoMaxValue(flag);
      break;
    case row::AutoMinValue:
      chart.setAutoMinValue(flag);
      break;
    case row::SeriesInRows:
      // Mirrors the negation in getBooleanProperty: a script value of true is handed to the chart
      // as false.
      chart.setSeriesInRows(!flag, withUndo);
      break;
    case row::AutoSeriesLabels:
    case row::AutoSeriesText:
      chart.setAutoSeriesText(flag);
      break;
    case row::AutoPointLabels:
    case row::AutoPointText:
      chart.setAutoPointText(flag);
      break;
    case row::RefreshEnabled:
      // The suspension is changed first, so that the chart is no longer suspended when the
      // invalidation below runs.
      chart.setRefreshSuspended(!flag);
      // Turning refresh on also marks the chart changed and invalidates its layers. Turning it off
      // skips this and leaves just the suspension flag and the common mark below.
      if (flag) {
        chart.markChanged();
        chart.invalidateLayersAndNotifyOp();
      }
      break;
    case row::AutoTransposition:
      chart.setAutoTransposition(flag, withUndo);
      break;
    case row::GaugeChartValuesScaleLabelsArcDirection:
      chart.setGaugeChartValuesScaleLabelsArcDirection(flag, withUndo);
      break;
    // An unknown id leaves before the mark below, so a refused write does not flag the properties
    // as changed.
    default:
      return false;
  }
  // Reached by each accepted row. There is no comparison with the old value here, so writing the
  // same value again also marks the properties changed.
  chart.markPropertiesChanged();
  return true;
}

// Colour, border, font and line rows.

bool ChartObject::getColorProperty(int32_t id, core::GenericValue& value) {
  ChartScriptSlots& chart = ensureChartModel();
  // Filled by exactly one case below and then converted once at the end, so the cases do not deal
  // with script values.
  core::Color color;
  switch (id) {
    case row::BackColor:
      color = chart.getBackColor();
      break;
    case row::BorderColor:
      color = chart.getBorderColor();
      break;
    case row::LabelTextColor:
      color = chart.getLabelTextColor();
      break;
    case row::LabelBackColor:
      color = chart.getLabelBackColor();
      break;
    case row::LabelBorderColor:
      color = chart.getLabelBorderColor();
      break;
    case row::GaugeBushColor:
      color = chart.getGaugeBushColor();
      break;
    case row::ValuesBySeriesConnectionColor:
      color = chart.getValuesBySeriesConnectionColor();
      break;
    // The gradient colours belong to the palette description and not to the chart. If that object
    // is missing, paletteOf throws and the output value stays unassigned.
    case row::GradientPaletteStartColor:
      color = paletteOf(chart)->getGradientPaletteStartColor();
      break;
    case row::GradientPaletteEndColor:
      color = paletteOf(chart)->getGradientPaletteEndColor();
      break;
    default:
      return false;
  }
  putColorValue(value, color);
  return true;
}

bool ChartObject::setColorProperty(int32_t id, const core::GenericValue& value) {
  // Converted first, before any setter can run, as in setBooleanProperty.
  const core::Color color = colorOf(value);
  ChartScriptSlots& chart = ensureChartModel();
  core::Rect invalid;
  const SetOptions withUndo = SetOptions::undoable(&invalid);
  const SetOptions withoutUndo = SetOptions::notifying(&invalid);
  // The background, border and series connection colours are set without undo, the label and gauge
  // bush colours with it. The palette colours take no options at all.
  switch (id) {
    case row::BackColor:
      chart.setBackColor(color, withoutUndo);
      break;
    case row::BorderColor:
      chart.setBorderColor(color, withoutUndo);
      break;
    case row::LabelTextColor:
      chart.setLabelTextColor(color, withUndo);
      break;
    case row::LabelBackColor:
      chart.setLabelBackColor(color, withUndo);
      break;
    case row::LabelBorderColor:
      chart.setLabelBorderColor(color, withUndo);
      break;
    case row::GaugeBushColor:
      chart.setGaugeBushColor(color, withUndo);
      break;
    case row::ValuesBySeriesConnectionColor:
      chart.setValuesBySeriesConnectionColor(color, withoutUndo);
      break;
    // These two setters act on the palette description and receive neither options nor the
    // rectangle. The common mark after the switch still covers them.
    case row::GradientPaletteStartColor:
      paletteOf(chart)->setGradientPaletteStartColor(color);
      break;
    case row::GradientPaletteEndColor:
      paletteOf(chart)->setGradientPaletteEndColor(color);
      break;
    default:
      return false;
  }
  chart.markPropertiesChanged();
  return true;
}

bool ChartObject::getBorderProperty(int32_t id, core::GenericValue& value) {
  ChartScriptSlots& chart = ensureChartModel();
  // Two ids belong to this kind, so a chain of comparisons replaces the switch. An id that matches
  // neither returns false before the output value is written.
  if (id == row::Border)
    putBorderValue(value, chart.getBorder());
  else if (id == row::LabelBorder)
    putBorderValue(value, chart.getLabelBorder());
  else
    return false;
  return true;
}

bool ChartObject::setBorderProperty(int32_t id, const core::GenericValue& value) {
  const core::KyBorder border = borderOf(value);
  ChartScriptSlots& chart = ensureChartModel();
  core::Rect invalid;
  // The two borders differ in their options: the chart border is set without undo, the label
  // border with it. The options are temporaries that last until the setter call ends, and the
  // rectangle declared above outlives them.
  if (id == row::Border)
    chart.setBorder(border, SetOptions::notifying(&invalid));
  else if (id == row::LabelBorder)
    chart.setLabelBorder(border, SetOptions::undoable(&invalid));
  else
    return false;
  chart.markPropertiesChanged();
  return true;
}

bool ChartObject::getFontProperty(int32_t id, core::GenericValue& value) {
  // Testing the id first means that a foreign id is refused without asking for the chart model.
  if (id != row::LabelFont) return false;
  putFontValue(value, ensureChartModel().getLabelFont());
  return true;
}

bool ChartObject::setFontProperty(int32_t id, const core::GenericValue& value) {
  if (id != row::LabelFont) return false;
  // The conversion comes after the id check and before the chart is touched, so a foreign id is
  // reported by false even when its value is not a font.
  const core::Font font = fontOf(value);
  ChartScriptSlots& chart = ensureChartModel();
  core::Rect invalid;
  chart.setLabelFont(font, SetOptions::undoable(&invalid));
  chart.markPropertiesChanged();
  return true;
}

bool ChartObject::getLineProperty(int32_t id, core::GenericValue& value) {
  if (id != row::ValuesBySeriesConnectionLines) return false;
  // The line is wrapped in a value made by newLineValue for this read, and that value is handed to
  // the script.
  value.assign(newLineValue(ensureChartModel().getValuesBySeriesConnectionLines()));
  return true;
}

bool ChartObject::setLineProperty(int32_t id, const core::GenericValue& value) {
  if (id != row::ValuesBySeriesConnectionLines) return false;
  // Output parameter of lineOf, which reports failure through its result instead of returning the
  // line.
  core::KyLine line;
  // A failed conversion becomes a type mismatch here. It is raised before the chart is asked for,
  // so the stored line stays as it was, and the partly filled local is dropped.
  if (!lineOf(value, line)) throw core::property_type_mismatch();
  ChartScriptSlots& chart = ensureChartModel();
  core::Rect invalid;
  // Set without undo, the same choice as for the colour of these connections in setColorProperty.
  chart.setValuesBySeriesConnectionLines(line, SetOptions::notifying(&invalid));
  chart.markPropertiesChanged();
  return true;
}

// Texts.

bool ChartObject::getLabelDelimiter(int32_t id, core::GenericValue& value) {
  if (id != row::LabelDelimiter) return false;
  value.assign(ensureChartModel().getLabelDelimiter());
  return true;
}

bool ChartObject::setLabelDelimiter(int32_t id, const core::GenericValue& value) {
  if (id != row::LabelDelimiter) return false;
  // The text is taken as the conversion gives it. This method sets no limit on length, so an empty
  // delimiter is passed on like any other.
  const tql::WString text = stringOf(value);
  ChartScriptSlots& chart = ensureChartModel();
  core::Rect invalid;
  chart.setLabelDelimiter(text, SetOptions::undoable(&invalid));
  chart.markPropertiesChanged();
  return true;
}

bool ChartObject::getFormatProperty(int32_t id, core::GenericValue& value) {
  ChartScriptSlots& chart = ensureChartModel();
  // A format holds texts by language, and scripts see the one for the chart's current language.
  // The string object is kept in a local because view() refers to its characters while the lookup
  // runs.
  const tql::WString language = chart.currentLanguage();
  if (id == row::LabelValueFormat)
    value.assign(chart.getLabelValueFormat().getString(language.view()));
  else if (id == row::LabelPercentFormat)
    value.assign(chart.getLabelPercentFormat().getString(language.view()));
  else
    return false;
  return true;
}

bool ChartObject::setFormatProperty(int32_t id, const core::GenericValue& value) {
  // Ruling out other ids at the start is what allows the plain else further down to stand for
  // LabelPercentFormat. A third format row would have to be added in both places.
  if (id != row::LabelValueFormat && id != row::LabelPercentFormat) return false;
  const tql::WString text = stringOf(value);
  ChartScriptSlots& chart = ensureChartModel();
  // The written text replaces the whole format: other languages' texts are not kept.
  core::LocalWString format;
  // The text is stored under the language that getFormatProperty reads with. For example, if the
  // old format had texts in two languages, a write under one of them leaves a format with that
  // single text.
  format.setString(chart.currentLanguage().view(), text);
  core::Rect invalid;
  if (id == row::LabelValueFormat)
    chart.setLabelValueFormat(format, SetOptions::undoable(&invalid));
  else
    chart.setLabelPercentFormat(format, SetOptions::undoable(&invalid));
  chart.markPropertiesChanged();
  return true;
}

// Enumeration rows.

bool ChartObject::getEnumProperty(int32_t id, core::GenericValue& value) {
  // Refuses ids without an enumeration before the chart model is requested. The manager found here
  // is used again at the end to build the script value.
  const Enumeration enumeration = enumerationOf(id);
  if (!enumeration.type) return false;
  ChartScriptSlots& chart = ensureChartModel();
  // The cases work with plain integers; the link to a particular enumeration is made once, after
  // the switch.
  int32_t item = 0;
  switch (id) {
    case row::ChartType:
      item = chart.getChartType();
      break;
    case row::LabelType:
      item = chart.getLabelType();
      break;
    case row::LabelLocation:
      item = chart.getLabelLocation();
      break;
    case row::Orientation:
      item = chart.getOrientation();
      break;
    case row::MaxSeries:
      item = chart.getMaxSeries();
      break;
    case row::SpaceMode:
      item = chart.getSpaceMode();
      break;
    case row::AutoSeriesSeparation:
      item = chart.getAutoSeriesSeparation();
      break;
    case row::GaugeChartValueRepresentation:
      item = chart.getGaugeChartValueRepresentation();
      break;
    case row::GaugeChartValuesScaleLabelsLocation:
      item = chart.getGaugeChartValuesScaleLabelsLocation();
      break;
    // The palette choice is read from the palette description, like the gradient colours and the
    // gradient colour count.
    case row::ColorPalette:
      item = paletteOf(chart)->getColorPalette();
      break;
    case row::SplineMode:
      item = chart.getSplineMode();
      break;
    case row::SemitransparencyMode:
      item = chart.getSemitransparencyMode();
      break;
    case row::ValuesBySeriesConnection:
      item = chart.getValuesBySeriesConnection();
      break;
    case row::Animation:
      item = chart.getAnimation();
      break;
    case row::SeriesOrderInLegend:
      item = chart.getSeriesOrderInLegend();
      break;
    case row::PointsAxisValuesSource:
      item = chart.getPointsAxisValuesSource();
      break;
    case row::BubbleSizeValueSource:
      item = chart.getBubbleSizeValueSource();
      break;
    case row::BubbleSizing:
      item = chart.getBubbleSizing();
      break;
    case row::BubbleChartNegativeValuesShowMode:
      item = chart.getBubbleChartNegativeValuesShowMode();
      break;
    case row::PointsConnection:
      item = chart.getPointsConnection();
      break;
    case row::BarChartPointsOrder:
      item = chart.getBarChartPointsOrder();
      break;
    case row::NonnumericValueUse:
      item = chart.getNonnumericValueUse();
      break;
    case row::PointsConnectionAcrossSkippedValues:
      item = chart.getPointsConnectionAcrossSkippedValues();
      break;
    // The tooltip and popup line modes live in the common settings object, so these cases can
    // throw when the chart has none. The neighbouring SelectionMode and ValuesEditMode are kept by
    // the chart itself.
    case row::ValuesToolTipShowMode:
      item = commonSettingsOf(chart)->getValuesToolTipShowMode();
      break;
    case row::ValuesToolTipFillType:
      item = commonSettingsOf(chart)->getValuesToolTipFillType();
      break;
    case row::SelectionMode:
      item = chart.getSelectionMode();
      break;
    case row::ShowPointsPopupReferenceLine:
      item = commonSettingsOf(chart)->getShowPointsPopupReferenceLine();
      break;
    case row::ShowValuesPopupReferenceLine:
      item = commonSettingsOf(chart)->getShowValuesPopupReferenceLine();
      break;
    case row::ValuesEditMode:
      item = chart.getValuesEditMode();
      break;
    // Reached by an id that enumerationOf knows but this switch does not. It returns false instead
    // of presenting the initial 0 as if it were the stored item.
    default:
      return false;
  }
  // The manager pointer is dereferenced without a test of its own: enumerationOf fills both
  // pointers or neither, and the type was checked at the top.
  putEnumValue(value, *enumeration.manager, item);
  return true;
}

bool ChartObject::setEnumProperty(int32_t id, const core::GenericValue& value) {
  const Enumeration enumeration = enumerationOf(id);
  if (!enumeration.type) return false;
  ChartScriptSlots& chart = ensureChartModel();
  // Passing the expected type ties the value to this row's enumeration, so the switch below can
  // hand a bare integer to the chart. It runs before the setters, so an exception here changes
  // nothing.
  const int32_t item = enumItemOf(value, *enumeration.type);
  core::Rect invalid;
  const SetOptions withUndo = SetOptions::undoable(&invalid);
  const SetOptions withoutUndo = SetOptions::notifying(&invalid);
  // Raised by the six rows that are stored through setters without options and then announced
  // separately. ColorPalette also has no options but leaves this flag down.
  bool notifySubscribers = false;
  switch (id) {
    case row::ChartType:
      chart.setChartType(item, withUndo);
      break;
    case row::LabelType:
      chart.setLabelType(item, withUndo);
      break;
    case row::LabelLocation:
      chart.setLabelLocation(item, withUndo);
      break;
    // Orientation, and SpaceMode below, are set without undo, unlike most rows of this switch.
    case row::Orientation:
      chart.setOrientation(item, withoutUndo);
      break;
    case row::MaxSeries:
      chart.setMaxSeries(item, withUndo);
      break;
    case row::SpaceMode:
      chart.setSpaceMode(item, withoutUndo);
      break;
    case row::AutoSeriesSeparation:
      chart.setAutoSeriesSeparation(item, withUndo);
      break;
    case row::GaugeChartValueRepresentation:
      chart.setGaugeChartValueRepresentation(item, withUndo);
      break;
    case row::GaugeChartValuesScaleLabelsLocation:
      chart.setGaugeChartValuesScaleLabelsLocation(item, withUndo);
      break;
    case row::ColorPalette:
      // Goes to the palette description, whose setter takes just the item, so no undo request is
      // passed.
      paletteOf(chart)->setColorPalette(item);
      break;
    case row::SplineMode:
      chart.setSplineMode(item, withUndo);
      break;
    case row::SemitransparencyMode:
      chart.setSemitransparencyMode(item, withUndo);
      break;
    case row::ValuesBySeriesConnection:
      chart.setValuesBySeriesConnection(item, withUndo);
      break;
    case row::Animation:
      // The single row that uses the silent options, in place of the undoable or the notifying
      // set.
      chart.setAnimation(item, SetOptions::silent());
      break;
    case row::SeriesOrderInLegend:
      chart.setSeriesOrderInLegend(item, withUndo);
      break;
    case row::PointsAxisValuesSource:
      chart.setPointsAxisValuesSource(item, withUndo);
      break;
    case row::BubbleSizeValueSource:
      chart.setBubbleSizeValueSource(item, withUndo);
      break;
    case row::BubbleSizing:
      chart.setBubbleSizing(item, withUndo);
      break;
    case row::BubbleChartNegativeValuesShowMode:
      chart.setBubbleChartNegativeValuesShowMode(item, withUndo);
      break;
    case row::PointsConnection:
      chart.setPointsConnection(item, withUndo);
      break;
    case row::BarChartPointsOrder:
      chart.setBarChartPointsOrder(item, withUndo);
      break;
    case row::NonnumericValueUse:
      chart.setNonnumericValueUse(item, withUndo);
      break;
    case row::PointsConnectionAcrossSkippedValues:
      chart.setPointsConnectionAcrossSkippedValues(item, withUndo);
      break;
    case row::ValuesToolTipShowMode:
      commonSettingsOf(chart)->setValuesToolTipShowMode(item);
      notifySubscribers = true;
      break;
    case row::ValuesToolTipFillType:
      commonSettingsOf(chart)->setValuesToolTipFillType(item);
      notifySubscribers = true;
      break;
    // Stored by the chart and not by the common settings, yet handled like them: no options,
    // followed by an explicit notification.
    case row::SelectionMode:
      chart.setSelectionMode(item);
      notifySubscribers = true;
      break;
    case row::ShowPointsPopupReferenceLine:
      commonSettingsOf(chart)->setShowPointsPopupReferenceLine(item);
      notifySubscribers = true;
      break;
    case row::ShowValuesPopupReferenceLine:
      commonSettingsOf(chart)->setShowValuesPopupReferenceLine(item);
      notifySubscribers = true;
      break;
    case row::ValuesEditMode:
      chart.setValuesEditMode(item);
      notifySubscribers = true;
      break;
    default:
      return false;
  }
  // Subscribers are told after the new item has been stored, so one that reads the property in
  // response finds the new value. Rows set through options do not come this way.
  if (notifySubscribers) chart.notifySubscribers();
  chart.markPropertiesChanged();
  return true;
}

// Number rows.

bool ChartObject::getNumberProperty(int32_t id, core::GenericValue& value) {
  ChartScriptSlots& chart = ensureChartModel();
  // Output flag for MaxValue and MinValue; the other rows do not use it.
  bool isSet = false;
  switch (id) {
    case row::BaseValue:
      value.assign(chart.getBaseValue());
      return true;
    case row::MaxValue:
    case row::MinValue: {
      // The getter returns a number even when no limit is stored, so the number counts only if
      // isSet came back true. Without that test, a missing limit would look like a real one.
      const core::Numeric bound =
          id == row::MaxValue ? chart.getMaxValue(&isSet) : chart.getMinValue(&isSet);
      if (isSet)
        value.assign(bound);
      else
        value.setUndefined();
      return true;
    }
    case row::BeginGaugeAngle:
      value.assign(chart.getBeginGaugeAngle());
      return true;
    case row::EndGaugeAngle:
      value.assign(chart.getEndGaugeAngle());
      return true;
    case row::GaugeThickness:
      value.assign(chart.getGaugeThickness());
      return true;
    case row::GaugeBushThickness:
      value.assign(chart.getGaugeBushThickness());
      return true;
    case row::SplineStrain:
      value.assign(chart.getSplineStrain());
      return true;
    case row::SemitransparencyPercent:
      value.assign(chart.getSemitransparencyPercent());
      return true;
    case row::FunnelNeckHeight:
      value.assign(chart.getFunnelNeckHeight());
      return true;
    case row::FunnelNeckWidth:
      value.assign(chart.getFunnelNeckWidth());
      return true;
    case row::FunnelSpace:
      value.assign(chart.getFunnelSpace());
      return true;
    case row::MaxSeriesCount:
      value.assign(chart.getMaxSeriesCount());
      return true;
    case row::MaxSeriesPercent:
      value.assign(chart.getMaxSeriesPercent());
      return true;
    case row::DefaultBubbleSize:
      value.assign(chart.getDefaultBubbleSize());
      return true;
    case row::MinBubbleSize:
      value.assign(chart.getMinBubbleSize());
      return true;
    case row::MaxBubbleSize:
      value.assign(chart.getMaxBubbleSize());
      return true;
    // Kept in the palette description, so this read can throw when the description is missing,
    // unlike the rows around it.
    case row::GradientPaletteMaxColors:
      value.assign(paletteOf(chart)->getGradientPaletteMaxColors());
      return true;
    case row::DonutChartInnerRadius:
      value.assign(chart.getDonutChartInnerRadius());
      return true;
    // The three rows from here on go through putOptional, so an unset angle or depth reads as
    // undefined and can be told apart from 0.
    case row::BeginAngle:
      putOptional(value, chart.getBeginAngle());
      return true;
    case row::EndAngle:
      putOptional(value, chart.getEndAngle());
      return true;
    case row::Chart3DDepth:
      putOptional(value, chart.getChart3DDepth());
      return true;
    default:
      return false;
  }
}

bool ChartObject::setNumberProperty(int32_t id, const core::GenericValue& value) {
  // Writes follow one of three paths. BaseValue, MaxValue and MinValue are stored as Numeric and
  // return early; other numbers become range-checked integers; undefined skips the conversion and
  // is accepted for the optional rows. The last two paths meet in the second switch.
  ChartScriptSlots& chart = ensureChartModel();
  core::Rect invalid;
  const SetOptions withUndo = SetOptions::undoable(&invalid);
  const SetOptions withoutUndo = SetOptions::notifying(&invalid);
  // Stays empty for undefined and receives the checked integer otherwise. The optional rows pass
  // it on as it is, so the chart can tell "cleared" from 0.
  std::optional<int32_t> optional;
  if (value.isUndefined()) {
    // Only the optional rows can be cleared.
    if (!isOptionalNumberRow(id)) throw core::property_type_mismatch();
  } else {
    // Kept as Numeric at first, because three rows must not be narrowed to an integer. For
    // example, 2.5 written to MaxValue reaches the chart as 2.5.
    const core::Numeric number = numericOf(value);
    // These three rows are checked against the range of a double before they are stored. The
    // integer rows go through integerOf instead and do not need this test.
    if (id == row::BaseValue || id == row::MaxValue || id == row::MinValue)
      requireFitsInDouble(number);
    switch (id) {
      case row::BaseValue:
        chart.setBaseValue(number, withoutUndo);
        break;
      case row::MaxValue:
        chart.setMaxValue(number, withUndo);
        break;
      case row::MinValue:
        chart.setMinValue(number, withUndo);
        break;
      default:
        break;
    }
    // The three Numeric rows must leave here. If they went on, the value would be forced into an
    // integer and the second switch, which has no case for them, would return false after the
    // chart had already been changed.
    if (id == row::BaseValue || id == row::MaxValue || id == row::MinValue) {
      chart.markPropertiesChanged();
      return true;
    }
    // The range test uses the converted integer, not the number as the script wrote it.
    const int32_t integer = integerOf(number);
    // Rows without an entry skip the test. With an entry both ends are included: for
    // DonutChartInnerRadius with 0 to 100, 100 is stored and 101 throws.
    if (const std::optional<IntegerRange> range = integerRange(id)) {
      // The upper limit is compared only when there is one, so DefaultBubbleSize takes 5000 but
      // not -1. A number outside the limits is a value mismatch, while undefined in the wrong row
      // is a type mismatch.
      if (integer < range->low || (range->high && integer > *range->high))
        throw core::property_value_mismatch();
    }
    // Assigned after the range check, so past this point a filled optional holds an accepted
    // number.
    optional = integer;
  }
  // The fallback 0 arises just for undefined, which the optional rows alone survive, and their
  // setters take the optional. The 0 therefore does not reach the chart in place of "undefined".
  const int32_t integer = optional.value_or(0);
  // Negative numbers are raised to 0 before the cast, since a direct cast would wrap: -5 would
  // become 4294967291. The four rows that use this value have a lower limit of 0 and arrive here
  // non-negative; a negative one can come from an angle row, which does not use it.
  const uint32_t percent = static_cast<uint32_t>(integer < 0 ? 0 : integer);
  switch (id) {
    case row::MaxSeriesCount:
      chart.setMaxSeriesCount(integer, withoutUndo);
      break;
    case row::MaxSeriesPercent:
      chart.setMaxSeriesPercent(integer, withoutUndo);
      break;
    case row::BeginGaugeAngle:
      chart.setBeginGaugeAngle(integer, withUndo);
      break;
    case row::EndGaugeAngle:
      chart.setEndGaugeAngle(integer, withUndo);
      break;
    case row::GaugeThickness:
      chart.setGaugeThickness(integer, withUndo);
      break;
    case row::GaugeBushThickness:
      chart.setGaugeBushThickness(integer, withUndo);
      break;
    case row::SplineStrain:
      chart.setSplineStrain(integer, withUndo);
      break;
    // This row and the three funnel rows below take the unsigned form of the number; the other
    // integer rows take the signed one.
    case row::SemitransparencyPercent:
      chart.setSemitransparencyPercent(percent, withUndo);
      break;
    case row::FunnelNeckHeight:
      chart.setFunnelNeckHeight(percent, withUndo);
      break;
    case row::FunnelNeckWidth:
      chart.setFunnelNeckWidth(percent, withUndo);
      break;
    case row::FunnelSpace:
      chart.setFunnelSpace(percent, withUndo);
      break;
    case row::DefaultBubbleSize:
      chart.setDefaultBubbleSize(integer, withUndo);
      break;
    case row::MinBubbleSize:
      chart.setMinBubbleSize(integer, withUndo);
      break;
    case row::MaxBubbleSize:
      chart.setMaxBubbleSize(integer, withUndo);
      break;
    case row::GradientPaletteMaxColors:
      // Stored in the palette description without options; the common mark at the end still
      // applies.
      paletteOf(chart)->setGradientPaletteMaxColors(integer);
      break;
    case row::DonutChartInnerRadius:
      chart.setDonutChartInnerRadius(integer, withUndo);
      break;
    // The optional is passed whole: -90 arrives as a filled optional, and undefined arrives empty
    // and clears the angle. Passing the integer instead would turn a cleared angle into 0.
    case row::BeginAngle:
      chart.setBeginAngle(optional, withUndo);
      break;
    case row::EndAngle:
      chart.setEndAngle(optional, withUndo);
      break;
    case row::Chart3DDepth:
      chart.setChart3DDepth(optional, withUndo);
      break;
    // An id that is not a number row ends here with no setter called, and returns false without
    // marking the properties changed.
    default:
      return false;
  }
  // Covers the integer and optional rows. The three Numeric rows set the same mark themselves
  // before their early return.
  chart.markPropertiesChanged();
  return true;
}

}  // namespace chart
