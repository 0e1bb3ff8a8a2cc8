/*
 * Turns a row of the attribute list or of the property table into code that can be called for it.
 * CHART_ATTRIBUTES is expanded once to give each attribute an Access specialization, whose get
 * reads through IChart and whose set goes through ChartInteractionSlots. A table row picks its
 * Access by attribute, and its Kind and Omitted words become tag objects, so overload resolution
 * chooses how a value is read and whether it is written. Property numbers without a table row get
 * named constants here, and these serve as case labels when an element is read.
 */
#pragma once
// What the chart's XML writer and reader share: the numbers of the "Chart" properties that do not
// come from the property table, the value kinds and omission rules of the table's columns, and
// each attribute row's getter and setter in the form the XML form calls them.
#include <cstdint>
#include <optional>

#include "engine/ChartAttributes.h"
#include "engine/IChart.h"
#include "interactive/ChartInteractionSlots.h"
#include "platform/com/ComPtr.h"
#include "xml/ChartXmlProperties.h"
#include "xml/DoubleRectXml.h"
#include "xml/XmlEnumerations.h"

namespace chart::chart_xml {

// The enum is unscoped with an int32_t base, so its constants compare directly with the property
// numbers a reader delivers. Gaps belong to the table's rows, except 161, which has neither a row
// nor a name. kLastProperty shares 168 with the row ValuesEditMode and serves as the upper bound
// of the valid numbers.
enum ChartProperty : int32_t {
  kNextSeriesId = 0,
  kNextPointId = 1,
  kSeriesDesign = 2,
  kSeriesCount = 3,
  kSeries = 4,
  kSummarySeries = 5,
  kPointsDesign = 6,
  kPointCount = 7,
  kPoint = 8,
  kSeriesIndex = 9,
  kPointIndex = 10,
  kShowTitle = 26,
  kShowLegend = 27,
  kShowGridLines = 49,
  kShowSeriesScaleLabels = 50,
  kShowPointsScaleLabels = 51,
  kShowValuesScaleLabels = 52,
  kValuesScaleLabelFormat = 53,
  kPointsScaleLabelOrientation = 54,
  kBaseValue = 63,
  kColorPalette = 77,
  kGaugeQualityBands = 84,
  kAutoMaxValue = 92,
  kMaxValue = 93,
  kAutoMinValue = 94,
  kMinValue = 95,
  kAreasPlaced = 96,
  kTitleAreaCoordinatesSet = 97,
  kLegendAreaCoordinatesSet = 98,
  kPlotAreaCoordinatesSet = 99,
  kPlotAreaCoordinates = 100,
  kLegendAreaCoordinates = 101,
  kTitleAreaCoordinates = 102,
  kValueCellsFlag = 107,
  kValueCells = 108,
  kResetStamp = 120,
  kReserved = 121,
  kValuesAxis = 123,
  kPointsAxis = 124,
  kPointsScale = 135,
  kValuesScale = 136,
  kSeriesScale = 137,
  kGradientPaletteMaxColors = 139,
  kGradientPaletteStartColor = 140,
  kGradientPaletteEndColor = 141,
  kPaletteColors = 142,
  kLegendAreaPlacement = 143,
  kPlotAreaPlacement = 144,
  kTitleAreaPlacement = 145,
  kColorPaletteDescription = 146,
  kReferenceBandsPalette = 147,
  kValuesReferenceLines = 148,
  kPointsReferenceLines = 149,
  kValuesReferenceBands = 150,
  kPointsReferenceBands = 151,
  kValuesToolTipShowMode = 154,
  kValuesToolTipFillType = 155,
  kShowPointsPopupReferenceLine = 157,
  kShowValuesPopupReferenceLine = 158,
  kSelectedObjects = 159,
  kSourceKey = 160,
  kAdditionalValuesScale = 166,
  kAdditionalValuesAxis = 167,
  kLastProperty = 168,
};

// The value kinds of the property table.
struct IntKind {};
struct UnsignedKind {};
struct BoolKind {};
struct TextKind {};
struct LocalKind {};
struct ColorKind {};
struct FontKind {};
struct BorderKind {};
struct LineKind {};
struct OptionalIntKind {};
struct EnumKind {
  const XmlEnumeration* enumeration;
};
#define CHART_XML_KIND_Int \
  IntKind {}
#define CHART_XML_KIND_Unsigned \
  UnsignedKind {}
#define CHART_XML_KIND_Bool \
  BoolKind {}
#define CHART_XML_KIND_Text \
  TextKind {}
#define CHART_XML_KIND_Local \
  LocalKind {}
#define CHART_XML_KIND_Color \
  ColorKind {}
#define CHART_XML_KIND_Font \
  FontKind {}
#define CHART_XML_KIND_Border \
  BorderKind {}
#define CHART_XML_KIND_Line \
  LineKind {}
#define CHART_XML_KIND_OptionalInt \
  OptionalIntKind {}
#define CHART_XML_KIND_Enum(Name) \
  EnumKind { &xmlenum::k##Name }

// The column Omitted of the property table.
struct Always {};
struct Unless {
  int32_t value;
};
#define CHART_XML_OMITTED_Always \
  Always {}
// Unless(10) in a row becomes Unless{10}, for which isWritten gives false for the value 10 and
// true for 9.
#define CHART_XML_OMITTED_Unless(v) \
  Unless { v }

template <class T>
bool isWritten(const T&, Always) {
  return true;
}
// Compares with an int32_t, so it suits rows whose getter yields a number or an enumeration item.
template <class T>
bool isWritten(const T& value, Unless omitted) {
  return value != omitted.value;
}

/// The getter and setter of each row of the attribute list, in the form the XML reader calls
/// setters: without notification or undo.
template <ChartAttributeId>
struct Access;
// These macros use the names chart, value and scratch of the set function they expand in. The
// setter reports its rectangle into scratch, which is then dropped, since a read has no use for
// it.
#define CHART_XML_SET_Set(Setter) chart.Setter(value, SetOptions::silent().reportingInto(&scratch))
#define CHART_XML_SET_Hook(Setter) CHART_XML_SET_Set(Setter)
// Setters of this form take the value alone, so there are no options to pass; scratch stays
// unused, hence its maybe_unused.
#define CHART_XML_SET_Call(Setter) chart.Setter(value)
#define CHART_XML_SET_Explicit(Setter) CHART_XML_SET_Call(Setter)
// The Copy word of a row selects the call: Set and Hook pass silent options, Call and Explicit
// pass only the value.
#define CHART_XML_ACCESS(Name, At, Type, Default, Range, Getter, Setter, Read, Copy, ...) \
  template <>                                                                             \
  struct Access<ChartAttributeId::Name> {                                                 \
    static auto get(IChart& chart) { return attributeValueOf(chart.Getter()); }           \
    template <class V>                                                                    \
    static void set(ChartInteractionSlots& chart, const V& value) {                       \
      [[maybe_unused]] core::Rect scratch;                                                \
      CHART_XML_SET_##Copy(Setter);                                                       \
    }                                                                                     \
  };
// The CHART_XML_SET_ macros are expanded here and not where CHART_XML_ACCESS is defined, so they
// must stay defined up to this line.
CHART_ATTRIBUTES(CHART_XML_ACCESS)
#undef CHART_XML_ACCESS
#undef CHART_XML_SET_Explicit
#undef CHART_XML_SET_Call
#undef CHART_XML_SET_Hook
#undef CHART_XML_SET_Set

template <class I>
com::ComPtr<I> subObject(IUnknown* object) {
  // The result is empty when the object does not answer I, so test it before use.
  return com::queryInterface<I>(object);
}

/// The stored coordinates of one of the chart's areas.
inline XmlDoubleRect areaRect(IChart& chart, void (IChart::*get)(core::Numeric&, core::Numeric&,
                                                                 core::Numeric&, core::Numeric&)) {
  // The getter fills left, right, top, bottom in that order, not clockwise.
  XmlDoubleRect rect;
  (chart.*get)(rect.left, rect.right, rect.top, rect.bottom);
  return rect;
}

}  // namespace chart::chart_xml
