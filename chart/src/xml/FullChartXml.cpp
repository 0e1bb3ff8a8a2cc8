/*
 * Turns a chart into numbered XML properties and applies such properties back to a chart.
 * writeChartXmlContent picks the compact or the full form; for the full form FullChartWriter walks
 * ranges of numbers and offers each one first to a table of plain attributes, then to a
 * hand-written switch. ChartXmlReader takes one number at a time and changes the chart at once, so
 * design flags and counts have to arrive before the records that depend on them. Its complete step
 * then settles palette colors and unique ids for charts that keep no series or point records.
 */
#include "xml/FullChartXml.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "Chart.h"
#include "annotations/GaugeQualityBandInterfaces.h"
#include "annotations/ReferenceInterfaces.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/ChartSelectedObjects.h"
#include "module/XmlNamespaces.h"
#include "platform/core/Coding.h"
#include "platform/core/Exception.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/RecordValues.h"
#include "script/IChartAxis.h"
#include "script/IChartColorPaletteDescription.h"
#include "script/IChartScale.h"
#include "script/IChartToolTipSettings.h"
#include "xml/ChartXmlProperties.h"
#include "xml/CompactChartXml.h"
#include "xml/DoubleRectXml.h"
#include "xml/SelectionXml.h"
#include "xml/SeriesDataXml.h"
#include "xml/ValueCellXml.h"
#include "xml/XmlErrors.h"
#include "xml/XmlTypeNames.h"

namespace chart {

namespace {

// These numbers identify the properties in the document, so renumbering one makes existing
// documents fail or be misread. A gap in the list is not a free number: the rows of
// CHART_XML_PROPERTIES and the compact form use the same numbering. kLastProperty bounds what
// readProperty still offers to the compact reader.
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
// The one kind that carries data. The pointer refers to a table in xmlenum and owns nothing.
struct EnumKind {
  const XmlEnumeration* enumeration;
};
// The Kind column of a row is pasted onto this prefix, and the type of the resulting tag selects
// the writeAs and readAs overloads at compile time. A new kind therefore needs its struct, a macro
// here and one overload for each direction.
#define CHART_XML_KIND_Int IntKind{}
#define CHART_XML_KIND_Unsigned UnsignedKind{}
#define CHART_XML_KIND_Bool BoolKind{}
#define CHART_XML_KIND_Text TextKind{}
#define CHART_XML_KIND_Local LocalKind{}
#define CHART_XML_KIND_Color ColorKind{}
#define CHART_XML_KIND_Font FontKind{}
#define CHART_XML_KIND_Border BorderKind{}
#define CHART_XML_KIND_Line LineKind{}
#define CHART_XML_KIND_OptionalInt OptionalIntKind{}
#define CHART_XML_KIND_Enum(Name) EnumKind{&xmlenum::k##Name}

// The column Omitted of the property table.
struct Always {};
// A property left out this way leaves the chart that is read into as it was, so a faithful copy
// needs that chart to hold the omitted value already.
struct Unless {
  int32_t value;
};
#define CHART_XML_OMITTED_Always Always{}
#define CHART_XML_OMITTED_Unless(v) Unless{v}

template <class T>
bool isWritten(const T&, Always) {
  return true;
}
// With Unless(0) a value of 0 is left out, while 1 and -1 are written. The getter's type is
// compared with an int32_t, so an attribute that has no such comparison does not compile here and
// needs Always.
template <class T>
bool isWritten(const T& value, Unless omitted) {
  return value != omitted.value;
}

/// A getter's answer as a value: getters that answer with a pointer give the empty value for null.
template <class T>
const T& gotValue(const T& value) {
  return value;
}
// Overload resolution prefers this form for a pointer to const, as it is the more specialized
// template. It returns a copy, so the result does not depend on the object pointed to.
template <class T>
T gotValue(const T* value) {
  return value ? *value : T();
}

/// The getter and setter of each row of the attribute list, in the form the XML reader calls
/// setters: without notification or undo.
template <ChartAttributeId>
struct Access;
// The setters of the Set and Hook rows take options, those of the Call and Explicit rows only the
// value. The rectangle that the options report into is a local of Access::set and is dropped when
// it returns.
#define CHART_XML_SET_Set(Setter) chart.Setter(value, SetOptions::silent().reportingInto(&scratch))
#define CHART_XML_SET_Hook(Setter) CHART_XML_SET_Set(Setter)
#define CHART_XML_SET_Call(Setter) chart.Setter(value)
#define CHART_XML_SET_Explicit(Setter) CHART_XML_SET_Call(Setter)
// Each attribute row becomes a specialization of Access, which ties the attribute to its getter
// and setter at compile time; the Copy column selects one of the four setter forms above. get
// returns plain auto on purpose: gotValue can hand back a reference to the getter's temporary,
// which dies with the return statement, and auto copies the value out first. scratch is marked
// maybe_unused because two of the forms do not touch it.
#define CHART_XML_ACCESS(Name, At, Type, Default, Range, Getter, Setter, Read, Copy, ...) \
  template <>                                                                           \
  struct Access<ChartAttributeId::Name> {                                               \
    static auto get(Chart& chart) { return gotValue(chart.Getter()); }                  \
    template <class V>                                                                  \
    static void set(Chart& chart, const V& value) {                                     \
      [[maybe_unused]] core::Rect scratch;                                              \
      CHART_XML_SET_##Copy(Setter);                                                     \
    }                                                                                   \
  };
CHART_ATTRIBUTES(CHART_XML_ACCESS)
#undef CHART_XML_ACCESS
#undef CHART_XML_SET_Explicit
#undef CHART_XML_SET_Call
#undef CHART_XML_SET_Hook
#undef CHART_XML_SET_Set

// Writing one value of a kind.
void writeAs(XmlObjectWriter& out, int32_t number, IntKind, int64_t value) { out.writeInteger(number, value); }
// The cast wraps a negative value modulo 2^32: a stored -1 goes out as 4294967295.
void writeAs(XmlObjectWriter& out, int32_t number, UnsignedKind, int64_t value) {
  // The stored form keeps these as signed words; the document carries the word.
  out.writeInteger(number, static_cast<uint32_t>(value));
}
void writeAs(XmlObjectWriter& out, int32_t number, BoolKind, bool value) { out.writeBoolean(number, value); }
void writeAs(XmlObjectWriter& out, int32_t number, TextKind, const tql::WString& value) {
  out.writeString(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, LocalKind, const core::LocalWString& value) {
  out.writeLocalString(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, ColorKind, const core::Color& value) {
  out.writeColor(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, FontKind, const core::Font& value) { out.writeFont(number, value); }
void writeAs(XmlObjectWriter& out, int32_t number, BorderKind, const core::KyBorder& value) {
  out.writeBorder(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, LineKind, const core::KyLine& value) { out.writeLine(number, value); }
// An empty optional writes no element, even when its row says Always.
void writeAs(XmlObjectWriter& out, int32_t number, OptionalIntKind, const std::optional<int32_t>& value) {
  if (value) out.writeInteger(number, *value);
}
void writeAs(XmlObjectWriter& out, int32_t number, EnumKind kind, int32_t value) {
  out.writeEnum(number, *kind.enumeration, value);
}

// Reading one value of a kind; a value of another kind raises the read type error.
int32_t readAs(XmlObjectReader& in, IntKind) { return in.readInteger(XmlFault::TypeError); }
// Read as a general number because the upper half of the range, from 2147483648 on, does not fit
// the int32_t that IntKind ends in. The clamp works in 64 bits ahead of the cast: -1 becomes 0 and
// 5000000000 becomes 4294967295, where a bare cast would wrap the latter to 705032704.
uint32_t readAs(XmlObjectReader& in, UnsignedKind) {
  const int64_t value = in.readNumber(XmlFault::TypeError).toInt64();
  return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}
bool readAs(XmlObjectReader& in, BoolKind) { return in.readBoolean(XmlFault::TypeError); }
tql::WString readAs(XmlObjectReader& in, TextKind) { return in.readString(XmlFault::TypeError); }
core::LocalWString readAs(XmlObjectReader& in, LocalKind) { return in.readLocalString(XmlFault::TypeError); }
core::Color readAs(XmlObjectReader& in, ColorKind) { return in.readColor(XmlFault::TypeError); }
core::Font readAs(XmlObjectReader& in, FontKind) { return in.readFont(XmlFault::TypeError); }
core::KyBorder readAs(XmlObjectReader& in, BorderKind) { return in.readBorder(XmlFault::TypeError); }
core::KyLine readAs(XmlObjectReader& in, LineKind) { return in.readLine(XmlFault::TypeError); }
// Undefined is a legal value here, so the declared value is read first and its type examined
// afterwards: undefined gives the empty optional, a number is converted, and anything else raises
// the type error.
std::optional<int32_t> readAs(XmlObjectReader& in, OptionalIntKind) {
  core::Value value = in.readDeclaredValue();
  if (value.isUndefined()) return std::nullopt;
  if (!value.isNumeric()) in.fail(XmlFault::TypeError);
  return value.getNumeric().toInt32();
}
int32_t readAs(XmlObjectReader& in, EnumKind kind) { return in.readEnum(*kind.enumeration); }

/// The properties of the table, written when their condition holds.
bool writeTableProperty(XmlObjectWriter& out, Chart& chart, int32_t number) {
  switch (number) {
// Since is the lowest target version that receives the row. A row that is held back by its version
// or its Omitted condition still returns true: the number has been dealt with, and false would
// send it on to the switch in writeProperty.
#define CHART_XML_WRITE_ROW(Number, Attribute, Kind, Omitted, Since)                            \
  case Number: {                                                                                \
    const auto value = Access<ChartAttributeId::Attribute>::get(chart);                         \
    if (out.targetVersion() >= Since && isWritten(value, CHART_XML_OMITTED_##Omitted))          \
      writeAs(out, Number, CHART_XML_KIND_##Kind, value);                                       \
    return true;                                                                                \
  }
    CHART_XML_PROPERTIES(CHART_XML_WRITE_ROW)
#undef CHART_XML_WRITE_ROW
  }
  // No row has this number; writeProperty goes on to its own cases.
  return false;
}

// The result is empty when the object does not offer the interface, so callers test it before use.
template <class I>
com::ComPtr<I> subObject(IUnknown* object) {
  return com::queryInterface<I>(object);
}

/// A scale's labels are shown unless its label location says none; a location the scale does
/// not know counts as shown.
bool labelsShown(IUnknown* scale) {
  // Starts as true because the result of areLabelsShown is ignored: whenever the call leaves the
  // variable alone, or there is no scale to ask, the labels count as shown.
  bool shown = true;
  if (com::ComPtr<IChartScale> s = subObject<IChartScale>(scale)) s->areLabelsShown(shown);
  return shown;
}

// The chart's getters fill left, right, top, bottom, while the record stores left, top, right,
// bottom. An area with left 10, top 20, right 110 and bottom 70 comes from the getter as 10, 110,
// 20, 70 and ends up as properties 0 to 3 with 10, 20, 110, 70. Passing the fields in struct order
// would swap top and right.
XmlDoubleRect areaRect(Chart& chart, void (Chart::*get)(core::Numeric&, core::Numeric&, core::Numeric&,
                                                         core::Numeric&)) {
  XmlDoubleRect rect;
  (chart.*get)(rect.left, rect.right, rect.top, rect.bottom);
  return rect;
}

// Writes the full form in one pass. The writer, the chart and the value are held by reference, so
// an instance must not outlive the call that creates it.
class FullChartWriter {
 public:
  FullChartWriter(XmlObjectWriter& out, Chart& chart, const core::Value& value, ChartXmlSwitches switches)
      : m_out(out), m_chart(chart), m_value(value), m_switches(switches) {}

  // Each design flag goes before its count, and the count before its records, because the reader
  // checks the flag and takes the number of records from the count it has already applied. With
  // the data switch alone, flags 2 and 6 are not written although records may be; the chart read
  // into must then have the matching design already.
  void write() {
    const bool settings = m_switches.settings;
    const bool data = m_switches.data;
    m_out.writeInteger(kNextSeriesId, m_chart.getNextSeriesId());
    m_out.writeInteger(kNextPointId, m_chart.getNextPointId());
    if (settings) m_out.writeBoolean(kSeriesDesign, m_chart.getSeriesDesign());
    if (data) writeSeries();
    if (settings) m_out.writeBoolean(kPointsDesign, m_chart.getPointsDesign());
    if (data) writePoints();
    if (settings) {
      // Document order is not numeric order: 119 and 120 go between 77 and 78. The ranges may span
      // gaps, since a number with neither a table row nor a case writes nothing. 107 and 108 stay
      // out of them because the cells follow the data switch, not the settings.
      writeRange(9, 77);
      writeRange(119, 120);
      writeRange(78, 106);
    }
    // Without the settings the values-omitted flag is not in the document: the cells go.
    if (data && !(settings && m_chart.getValuesNotStored())) {
      // Reached with the data switch alone, or with both switches when the chart stores its
      // values. The flag goes ahead of the cells.
      m_out.writeBoolean(kValueCellsFlag, m_chart.getValuesPristine());
      writeRealDataItemsXml(m_out, kValueCells, m_chart, m_value);
    }
    if (settings) {
      writeRange(109, 118);
      writeRange(122, 138);
      writeRange(143, 153);
      // One version test covers the tooltip modes, the popup lines and the selection together.
      // Numbers 166 and 167 are tested separately in writeProperty.
      if (m_out.targetVersion() >= kXmlSelectionSettingsVersion) writeRange(154, 159);
    }
    // The key goes with the data too: a chart read back from the full form would lose it otherwise.
    writeSourceKey();
    if (settings) {
      // Spelled out because 166 to 168 go before 163 to 165, which no ascending range can express.
      for (int32_t number : {162, 166, 167, 168, 163, 164, 165}) writeProperty(number);
    }
  }

 private:
  void writeRange(int32_t first, int32_t last) {
    for (int32_t number = first; number <= last; ++number) writeProperty(number);
  }

  // The count is written even when the chart keeps no series records, since it gives the reader
  // the size; only the records depend on the design flag.
  void writeSeries() {
    const int32_t count = m_chart.getStoredSeriesCount();
    m_out.writeInteger(kSeriesCount, static_cast<uint32_t>(count));
    if (!m_chart.getSeriesDesign()) return;
    // Looked up once and passed along, so the loop does not repeat the lookup for each record.
    xmob::IXmobObjectType* type = lookupXmlObjectType(m_out.serializer(), kChartNamespace, kSeriesDataType);
    SeriesData record;
    for (int32_t i = 0; i < count; ++i) {
      m_chart.getSeriesDataAt(i, record);
      writeSeriesDataXml(m_out, kSeries, record, m_chart, type);
    }
    // The summary series is not part of the count: a count of 3 gives three records under property
    // 4 and this one under property 5. Chart::kSummarySeries is the chart's index for it, whereas
    // the unqualified kSummarySeries is the property number. It is written for a count of 0 as
    // well.
    m_chart.getSeriesDataAt(Chart::kSummarySeries, record);
    writeSeriesDataXml(m_out, kSummarySeries, record, m_chart, type);
  }

  // Follows the pattern of writeSeries without a summary record: count first, then one record
  // under property 8 for each stored point if the chart keeps point records.
  void writePoints() {
    const int32_t count = m_chart.getStoredPointCount();
    m_out.writeInteger(kPointCount, static_cast<uint32_t>(count));
    if (!m_chart.getPointsDesign()) return;
    xmob::IXmobObjectType* type = lookupXmlObjectType(m_out.serializer(), kChartNamespace, kPointDataType);
    PointData record;
    for (int32_t j = 0; j < count; ++j) {
      m_chart.getPointDataAt(j, record);
      writePointDataXml(m_out, kPoint, record, type);
    }
  }

  // The key is a string of bytes that need not be valid XML text, so it is written as two hex
  // digits a byte: the bytes 0x41 0x42 become 4142. An empty key writes no element.
  void writeSourceKey() {
    const tql::String& key = m_chart.getChartSourceKey();
    if (key.empty()) return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(key.data());
    m_out.writeString(kSourceKey, core::encode_hex(std::span<const uint8_t>(bytes, key.size())));
  }

  // A default scale is left out. The label and grid properties 49 to 54 are taken from the same
  // scales and go out earlier, so when a scale object is present the reader assigns it on top of
  // them.
  void writeScale(int32_t number, IUnknown* scale) {
    com::ComPtr<IChartScale> s = subObject<IChartScale>(scale);
    if (s && !s->isDefault()) m_out.writeObject(number, scale);
  }
  void writePalette(int32_t number, IUnknown* palette) {
    com::ComPtr<IChartColorPaletteDescription> p = subObject<IChartColorPaletteDescription>(palette);
    if (p && !p->isDefault()) m_out.writeObject(number, palette);
  }
  // An empty collection is left out, which loses nothing on reading because the reader only
  // appends the items it finds.
  void writeReferences(int32_t number, IUnknown* collection) {
    com::ComPtr<IReferenceItemCollection> c = subObject<IReferenceItemCollection>(collection);
    if (c && c->count() != 0) m_out.writeObject(number, collection);
  }
  void writeRect(int32_t number, const XmlDoubleRect& rect) { writeDoubleRectXml(m_out, number, rect); }
  // Missing settings count as code 0, and code 0 is left out. The reader therefore never resets
  // one of these modes to 0 by itself; it keeps what the chart's settings hold.
  void writeSettingsEnum(int32_t number, const XmlEnumeration& enumeration, int32_t (IChartToolTipSettings::*get)()) {
    com::ComPtr<IChartToolTipSettings> settings = subObject<IChartToolTipSettings>(m_chart.getCommonSettings());
    const int32_t code = settings ? (settings.get()->*get)() : 0;
    if (code != 0) m_out.writeEnum(number, enumeration, code);
  }

  void writeProperty(int32_t number) {
    // The table has precedence: a case below for a number that also has a row would never be
    // reached.
    if (writeTableProperty(m_out, m_chart, number)) return;
    Chart& c = m_chart;
    switch (number) {
      case kSeriesIndex:
        // Without series records the chart's current index is not carried over and 0 is written in
        // its place; the point index follows the same rule.
        m_out.writeInteger(number, c.getSeriesDesign() ? c.getCurrentSeries() : 0);
        return;
      case kPointIndex:
        m_out.writeInteger(number, c.getPointsDesign() ? c.getCurrentPoint() : 0);
        return;
      case kShowTitle:
        m_out.writeBoolean(number, c.getShowTitle());
        return;
      case kShowLegend:
        m_out.writeBoolean(number, c.getShowLegend());
        return;
      case kShowGridLines: {
        com::ComPtr<IChartScale> scale = subObject<IChartScale>(c.getValuesScale());
        // Mode 1 is the one that hides the lines; any other mode, or a missing scale, is written
        // as true. Reading maps true to mode 2 and false to mode 1.
        m_out.writeBoolean(number, !scale || scale->getGridLinesShowMode() != 1);
        return;
      }
      case kShowSeriesScaleLabels:
        m_out.writeBoolean(number, labelsShown(c.getSeriesScale()));
        return;
      case kShowPointsScaleLabels:
        m_out.writeBoolean(number, labelsShown(c.getPointsScale()));
        return;
      case kShowValuesScaleLabels:
        m_out.writeBoolean(number, labelsShown(c.getValuesScale()));
        return;
      case kValuesScaleLabelFormat:
        if (com::ComPtr<IChartScale> scale = subObject<IChartScale>(c.getValuesScale()))
          m_out.writeLocalString(number, scale->getLabelFormat());
        return;
      case kPointsScaleLabelOrientation:
        if (com::ComPtr<IChartScale> scale = subObject<IChartScale>(c.getPointsScale()))
          m_out.writeEnum(number, xmlenum::kChartLabelsOrientation, scale->getLabelOrientation());
        return;
      case kBaseValue:
        m_out.writeNumber(number, c.getBaseValue());
        return;
      case kColorPalette:
        // Written even when the palette description is a default one, which property 146 leaves
        // out.
        if (com::ComPtr<IChartColorPaletteDescription> palette =
                subObject<IChartColorPaletteDescription>(c.getColorPaletteDescription()))
          m_out.writeEnum(number, xmlenum::kChartColorPalette, palette->getColorPalette());
        return;
      case kResetStamp:
        m_out.writeInteger(number, c.getResetStamp());
        return;
      case kGaugeQualityBands: {
        IUnknown* bands = c.getGaugeChartQualityBands();
        // Bands of the wrong type stop the write with an error that reports the chart's value.
        // Scales and palettes that lack their interface are skipped instead.
        if (!subObject<IGaugeQualityBandCollection>(bands)) throw makeXmobWriteTypeError(m_out.binding(), m_value);
        m_out.writeObject(number, bands);
        return;
      }
      case kAutoMaxValue:
        m_out.writeBoolean(number, c.getAutoMaxValueFlag());
        return;
      case kMaxValue:
        m_out.writeNumber(number, c.getMaxValue(nullptr));
        return;
      case kAutoMinValue:
        m_out.writeBoolean(number, c.getAutoMinValueFlag());
        return;
      case kMinValue:
        m_out.writeNumber(number, c.getMinValue(nullptr));
        return;
      case kAreasPlaced:
        m_out.writeBoolean(number, c.getAreasPlaced());
        return;
      case kTitleAreaCoordinatesSet:
        m_out.writeBoolean(number, c.getTitleAreaCoordinatesSet());
        return;
      case kLegendAreaCoordinatesSet:
        m_out.writeBoolean(number, c.getLegendAreaCoordinatesSet());
        return;
      case kPlotAreaCoordinatesSet:
        m_out.writeBoolean(number, c.getPlotAreaCoordinatesSet());
        return;
      case kPlotAreaCoordinates:
        writeRect(number, areaRect(c, &Chart::getPlotAreaCoordinates));
        return;
      case kLegendAreaCoordinates:
        writeRect(number, areaRect(c, &Chart::getLegendAreaCoordinates));
        return;
      case kTitleAreaCoordinates:
        writeRect(number, areaRect(c, &Chart::getTitleAreaCoordinates));
        return;
      case kValuesAxis:
        m_out.writeObject(number, c.getValuesAxis());
        return;
      case kPointsAxis:
        m_out.writeObject(number, c.getPointsAxis());
        return;
      case kPointsScale:
        writeScale(number, c.getPointsScale());
        return;
      case kValuesScale:
        writeScale(number, c.getValuesScale());
        return;
      case kSeriesScale:
        writeScale(number, c.getSeriesScale());
        return;
      case kLegendAreaPlacement:
        // Placement 0 is left out here and in the next two cases, so its absence on reading means
        // that the chart keeps its own placement.
        if (c.getLegendAreaPlacement() != 0)
          m_out.writeEnum(number, xmlenum::kChartLegendPlacement, c.getLegendAreaPlacement());
        return;
      case kPlotAreaPlacement:
        if (c.getPlotAreaPlacement() != 0)
          m_out.writeEnum(number, xmlenum::kChartPlotAreaPlacement, c.getPlotAreaPlacement());
        return;
      case kTitleAreaPlacement:
        if (c.getTitleAreaPlacement() != 0)
          m_out.writeEnum(number, xmlenum::kChartTitleAreaPlacement, c.getTitleAreaPlacement());
        return;
      case kColorPaletteDescription:
        writePalette(number, c.getColorPaletteDescription());
        return;
      case kReferenceBandsPalette:
        writePalette(number, c.getReferenceBandsColorPaletteDescription());
        return;
      case kValuesReferenceLines:
        writeReferences(number, c.getValuesReferenceLines());
        return;
      case kPointsReferenceLines:
        writeReferences(number, c.getPointsReferenceLines());
        return;
      case kValuesReferenceBands:
        writeReferences(number, c.getValuesReferenceBands());
        return;
      case kPointsReferenceBands:
        writeReferences(number, c.getPointsReferenceBands());
        return;
      case kValuesToolTipShowMode:
        writeSettingsEnum(number, xmlenum::kChartValuesToolTipShowMode, &IChartToolTipSettings::getValuesToolTipShowMode);
        return;
      case kValuesToolTipFillType:
        writeSettingsEnum(number, xmlenum::kChartValuesToolTipFillType, &IChartToolTipSettings::getValuesToolTipFillType);
        return;
      case kShowPointsPopupReferenceLine:
        writeSettingsEnum(number, xmlenum::kShowChartPopupReferenceLine,
                          &IChartToolTipSettings::getShowPointsPopupReferenceLine);
        return;
      case kShowValuesPopupReferenceLine:
        writeSettingsEnum(number, xmlenum::kShowChartPopupReferenceLine,
                          &IChartToolTipSettings::getShowValuesPopupReferenceLine);
        return;
      case kSelectedObjects:
        writeChartSelectedObjectsXml(m_out.serializer(), m_out.writer(), m_out.context(), m_out.property(number),
                                     subObject<ChartSelectedObjects>(c.getSelectedObjects()).get());
        return;
      case kAdditionalValuesScale:
        // The test sits here because write() requests 166 and 167 for every target version once
        // the settings are wanted.
        if (m_out.targetVersion() >= kXmlAdditionalValuesAxisVersion) writeScale(number, c.getAdditionalValuesScale());
        return;
      case kAdditionalValuesAxis:
        if (m_out.targetVersion() >= kXmlAdditionalValuesAxisVersion) {
          com::ComPtr<IChartAxis> axis = subObject<IChartAxis>(c.getAdditionalValuesAxis());
          // Unlike the values and points axes, which are written whatever they hold, this axis is
          // written only when it differs from its default.
          if (axis && !axis->isDefault()) m_out.writeObject(number, axis.get());
        }
        return;
    }
    // 121 and 139 to 142 are read, never written.
  }

  XmlObjectWriter& m_out;
  Chart& m_chart;
  const core::Value& m_value;
  ChartXmlSwitches m_switches;
};

}  // namespace

void writeChartXmlContent(XmlObjectWriter& out, Chart& chart, const core::Value& value, ChartXmlSwitches switches) {
  // With both switches off the chart's element stays empty.
  if (!switches.settings && !switches.data) return;
  // The compact form needs the data switch, the caller's permission and a target version that can
  // read it. A request for settings alone is therefore always written in full.
  if (switches.data && switches.compactAllowed && targetReadsCompactChart(out.targetVersion())) {
    writeCompactChartXml(out, chart);
    return;
  }
  FullChartWriter(out, chart, value, switches).write();
}

// renewSubObjects takes effect only when property 2 arrives, not here. The guard is built on the
// chart and lasts as long as the reader.
ChartXmlReader::ChartXmlReader(XmlObjectReader& in, Chart& chart, bool renewSubObjects)
    : m_in(in), m_chart(chart), m_renewSubObjects(renewSubObjects), m_guard(static_cast<IChart*>(&chart)) {}

ChartXmlReader::~ChartXmlReader() = default;

// Consumes the whole run of series records in one call, although the caller has seen only the
// first. With a count of 3, records 0 to 2 are read here, and another element after the second one
// raises the read error. Each record is applied as soon as it is read, so a failure at index 2
// leaves 0 and 1 changed.
void ChartXmlReader::readSeriesRecords() {
  // A record where the chart keeps no series records is refused before anything is read.
  if (!m_chart.getSeriesDesign()) m_in.fail(XmlFault::TypeError);
  const int32_t count = m_chart.getStoredSeriesCount();
  if (count == 0) m_in.failRead();
  for (int32_t i = 0; i < count; ++i) {
    // The records of one count follow each other; fewer than the count is a damaged document.
    xmob::IXmobReader* reader = m_in.reader();
    if (i > 0 && (reader->nodeKind() != xmob::kNodeElement || reader->propertyIndex() != kSeries)) m_in.failRead();
    // A new object for each record, so that values of the previous record cannot show through
    // where an element leaves a property out.
    SeriesData read;
    readSeriesDataXml(m_in, read, m_chart);
    m_chart.setSeriesData(i, read, false);
  }
}

// Works like readSeriesRecords, for property 8: the points design and a count above 0 must have
// been applied before, and the records must follow each other without a gap.
void ChartXmlReader::readPointRecords() {
  if (!m_chart.getPointsDesign()) m_in.fail(XmlFault::TypeError);
  const int32_t count = m_chart.getStoredPointCount();
  if (count == 0) m_in.failRead();
  for (int32_t j = 0; j < count; ++j) {
    xmob::IXmobReader* reader = m_in.reader();
    if (j > 0 && (reader->nodeKind() != xmob::kNodeElement || reader->propertyIndex() != kPoint)) m_in.failRead();
    PointData read;
    readPointDataXml(m_in, read);
    m_chart.setPointData(j, read, false);
  }
}

// Handles the properties that live in a scale object and returns false for other numbers without
// touching the reader. The value is read before the scale is tested, so an element whose scale is
// missing is still consumed and reading can go on with the next one.
bool ChartXmlReader::readScaleSetting(int32_t number) {
  Chart& c = m_chart;
  auto scale = [](IUnknown* object) {
    com::ComPtr<IChartScale> s = subObject<IChartScale>(object);
    return s;
  };
  switch (number) {
    case kShowGridLines: {
      const bool shown = m_in.readBoolean(XmlFault::TypeError);
      // A boolean carries two states, so the chart ends up with mode 2 or 1 whichever mode it had
      // when written.
      if (com::ComPtr<IChartScale> s = scale(c.getValuesScale())) s->setGridLinesShowMode(shown ? 2 : 1);
      return true;
    }
    case kShowSeriesScaleLabels:
    case kShowPointsScaleLabels:
    case kShowValuesScaleLabels: {
      const bool shown = m_in.readBoolean(XmlFault::TypeError);
      IUnknown* target = number == kShowSeriesScaleLabels   ? c.getSeriesScale()
                         : number == kShowPointsScaleLabels ? c.getPointsScale()
                                                            : c.getValuesScale();
      if (com::ComPtr<IChartScale> s = scale(target)) s->setLabelsShown(shown);
      return true;
    }
    case kValuesScaleLabelFormat: {
      core::LocalWString format = m_in.readLocalString(XmlFault::TypeError);
      if (com::ComPtr<IChartScale> s = scale(c.getValuesScale())) s->setLabelFormat(format);
      return true;
    }
    case kPointsScaleLabelOrientation: {
      const int32_t orientation = m_in.readEnum(xmlenum::kChartLabelsOrientation);
      if (com::ComPtr<IChartScale> s = scale(c.getPointsScale())) s->setLabelOrientation(orientation);
      return true;
    }
    case kPointsScale:
    case kValuesScale:
    case kSeriesScale:
    case kAdditionalValuesScale: {
      com::ComPtr<IChartScale> read = m_in.readObject<IChartScale>(XmlFault::ReadError);
      IUnknown* target = number == kPointsScale   ? c.getPointsScale()
                         : number == kValuesScale ? c.getValuesScale()
                         : number == kSeriesScale ? c.getSeriesScale()
                                                  : c.getAdditionalValuesScale();
      // The content is assigned to the scale the chart already has; the object read is not put in
      // its place. Whatever properties 49 to 54 set before is subject to this assignment.
      if (com::ComPtr<IChartScale> s = scale(target)) s->assign(read.get());
      return true;
    }
  }
  return false;
}

// Handles the palettes, axes, reference items, tooltip settings and selection. As in
// readScaleSetting, the element is read before its target is tested, and false means that the
// number belongs to none of them.
bool ChartXmlReader::readSubObject(int32_t number) {
  Chart& c = m_chart;
  auto palette = [](IUnknown* object) { return subObject<IChartColorPaletteDescription>(object); };
  switch (number) {
    case kColorPalette: {
      const int32_t item = m_in.readEnum(xmlenum::kChartColorPalette);
      if (auto p = palette(c.getColorPaletteDescription())) p->setColorPalette(item);
      return true;
    }
    case kGradientPaletteMaxColors: {
      const int32_t count = m_in.readInteger(XmlFault::TypeError);
      // A negative number is raised to 0, so -5 is stored as 0.
      if (auto p = palette(c.getColorPaletteDescription())) p->setGradientPaletteMaxColors(std::max(count, 0));
      return true;
    }
    case kGradientPaletteStartColor:
    case kGradientPaletteEndColor: {
      const core::Color color = m_in.readColor(XmlFault::TypeError);
      if (auto p = palette(c.getColorPaletteDescription())) {
        if (number == kGradientPaletteStartColor)
          p->setGradientPaletteStartColor(color);
        else
          p->setGradientPaletteEndColor(color);
      }
      return true;
    }
    case kPaletteColors: {
      com::ComPtr<core::IPlatformArray> array = m_in.readObject<core::IPlatformArray>(XmlFault::TypeError);
      // Colors gather in a local list and reach the palette only after the loop, so an array with
      // one element that is no color raises the type error and leaves the palette unchanged.
      std::vector<core::Color> colors;
      const int32_t count = array->getCount();
      for (int32_t i = 0; i < count; ++i) {
        com::ComPtr<core::IColorValue> color = array->getAt(i).queryObject<core::IColorValue>();
        if (!color) m_in.fail(XmlFault::TypeError);
        color->get(colors.emplace_back());
      }
      if (auto p = palette(c.getColorPaletteDescription())) p->setColors(colors);
      return true;
    }
    case kColorPaletteDescription:
    case kReferenceBandsPalette: {
      com::ComPtr<IChartColorPaletteDescription> read =
          m_in.readObject<IChartColorPaletteDescription>(XmlFault::TypeError);
      // Both palettes share this path; the number alone decides which of the chart's two
      // descriptions receives the content.
      if (auto p = palette(number == kColorPaletteDescription ? c.getColorPaletteDescription()
                                                              : c.getReferenceBandsColorPaletteDescription()))
        p->assign(read.get());
      return true;
    }
    case kGaugeQualityBands: {
      com::ComPtr<IGaugeQualityBandCollection> bands = m_in.readObject<IGaugeQualityBandCollection>(XmlFault::TypeError);
      c.setGaugeChartQualityBands(bands.get());
      return true;
    }
    case kValuesAxis:
    case kPointsAxis:
    case kAdditionalValuesAxis: {
      com::ComPtr<IChartAxis> axis = m_in.readObject<IChartAxis>(XmlFault::ReadError);
      // An axis is handed to the chart's setter rather than assigned to an existing object, and
      // the setter may refuse it; a refusal becomes the read error.
      const bool taken = number == kValuesAxis   ? c.setValuesAxis(axis.get())
                         : number == kPointsAxis ? c.setPointsAxis(axis.get())
                                                 : c.setAdditionalValuesAxis(axis.get());
      if (!taken) m_in.failRead();
      return true;
    }
    case kValuesReferenceLines:
    case kPointsReferenceLines:
    case kValuesReferenceBands:
    case kPointsReferenceBands: {
      com::ComPtr<IReferenceItemCollection> read = m_in.readObject<IReferenceItemCollection>(XmlFault::TypeError);
      IUnknown* own = number == kValuesReferenceLines   ? c.getValuesReferenceLines()
                      : number == kPointsReferenceLines ? c.getPointsReferenceLines()
                      : number == kValuesReferenceBands ? c.getValuesReferenceBands()
                                                        : c.getPointsReferenceBands();
      // Nothing here empties the chart's collection first, so the items read are added to whatever
      // it holds at that moment.
      if (com::ComPtr<IReferenceItemCollection> collection = subObject<IReferenceItemCollection>(own))
        collection->appendCopiesOf(read.get());
      return true;
    }
    case kValuesToolTipShowMode:
    case kValuesToolTipFillType:
    case kShowPointsPopupReferenceLine:
    case kShowValuesPopupReferenceLine: {
      const int32_t item = m_in.readEnum(number == kValuesToolTipShowMode   ? xmlenum::kChartValuesToolTipShowMode
                                         : number == kValuesToolTipFillType ? xmlenum::kChartValuesToolTipFillType
                                                                            : xmlenum::kShowChartPopupReferenceLine);
      com::ComPtr<IChartToolTipSettings> settings = subObject<IChartToolTipSettings>(c.getCommonSettings());
      // The enumeration value has been consumed by now, so a chart without these settings ignores
      // it and reading continues.
      if (!settings) return true;
      if (number == kValuesToolTipShowMode)
        settings->setValuesToolTipShowMode(item);
      else if (number == kValuesToolTipFillType)
        settings->setValuesToolTipFillType(item);
      else if (number == kShowPointsPopupReferenceLine)
        settings->setShowPointsPopupReferenceLine(item);
      else
        settings->setShowValuesPopupReferenceLine(item);
      return true;
    }
    case kSelectedObjects: {
      com::ComPtr<ChartSelectedObjects> read =
          readChartSelectedObjectsXml(m_in.serializer(), m_in.reader(), m_in.context());
      if (com::ComPtr<ChartSelectedObjects> own = subObject<ChartSelectedObjects>(c.getSelectedObjects()))
        own->assign(read.get());
      return true;
    }
  }
  return false;
}

// Applies one property to the chart and returns true if the number was known. The switch comes
// first, then the scale settings, the sub-objects and finally the compact form. There is no
// rollback: properties applied before a later one fails stay in the chart.
bool ChartXmlReader::readProperty(int32_t number) {
  Chart& c = m_chart;
  core::Rect scratch;
  // Shared by the setters below that accept options; the rectangle they report into is not used
  // afterwards.
  const SetOptions silent = SetOptions::silent().reportingInto(&scratch);
  switch (number) {
#define CHART_XML_READ_ROW(Number, Attribute, Kind, Omitted, Since)                     \
  case Number:                                                                          \
    Access<ChartAttributeId::Attribute>::set(c, readAs(m_in, CHART_XML_KIND_##Kind));   \
    return true;
    // The rows expand into cases of this same switch, so a number that has both a row and a case
    // of its own is a compile error. On the writing side such a clash would go unnoticed.
    CHART_XML_PROPERTIES(CHART_XML_READ_ROW)
#undef CHART_XML_READ_ROW
    case kNextSeriesId:
      // Ids are read in 64 bits, so one above 2147483647 is not cut.
      c.setNextSeriesId(m_in.readNumber(XmlFault::TypeError).toInt64());
      return true;
    case kNextPointId:
      c.setNextPointId(m_in.readNumber(XmlFault::TypeError).toInt64());
      return true;
    case kSeriesDesign:
      // Has to happen before any scale, axis or palette is read, or their content would go into
      // objects that are then replaced. The writer puts property 2 ahead of all of them; a
      // document without it causes no renewal.
      if (m_renewSubObjects) c.recreateSubObjects();
      c.setSeriesDesign(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kSeriesCount:
    case kPointCount: {
      // Kept in 64 bits until the check has passed; only then is it narrowed to int32_t, so
      // 4294967297 is judged as itself and not as 1. Each count is checked together with the other
      // one as the chart holds it now: in the written order the series count meets the chart's
      // earlier point count, and the point count meets the new series count.
      const int64_t count = m_in.readNumber(XmlFault::TypeError).toInt64();
      const bool series = number == kSeriesCount;
      // Bounded before anything grows: a hostile count must not exhaust memory.
      checkCollectionCount(count, series ? c.getStoredPointCount() : c.getStoredSeriesCount());
      const CountOptions options = CountOptions(silent).deferring().restoringIds();
      if (series)
        c.setSeriesCount(static_cast<int32_t>(count), options);
      else
        c.setPointCount(static_cast<int32_t>(count), options);
      return true;
    }
    case kSeries:
      readSeriesRecords();
      return true;
    case kSummarySeries: {
      // Needs the series design like the records of property 4, but no count, because the summary
      // series has an index of its own.
      if (!c.getSeriesDesign()) m_in.fail(XmlFault::TypeError);
      SeriesData read;
      readSeriesDataXml(m_in, read, c);
      c.setSeriesData(Chart::kSummarySeries, read, false);
      return true;
    }
    case kPointsDesign:
      c.setPointsDesign(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kPoint:
      readPointRecords();
      return true;
    case kSeriesIndex:
      c.setCurrentSeries(m_in.readInteger(XmlFault::TypeError), silent);
      return true;
    case kPointIndex:
      c.setCurrentPoint(m_in.readInteger(XmlFault::TypeError), silent);
      return true;
    case kShowTitle:
      c.setShowTitle(m_in.readBoolean(XmlFault::TypeError), silent);
      return true;
    case kShowLegend:
      c.setShowLegend(m_in.readBoolean(XmlFault::TypeError), silent);
      return true;
    case kBaseValue:
      c.setBaseValue(m_in.readNumber(XmlFault::TypeError), silent);
      return true;
    case kAutoMaxValue:
      c.setAutoMaxValue(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kMaxValue:
      c.setMaxValue(m_in.readNumber(XmlFault::TypeError), silent);
      return true;
    case kAutoMinValue:
      c.setAutoMinValue(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kMinValue:
      c.setMinValue(m_in.readNumber(XmlFault::TypeError), silent);
      return true;
    case kAreasPlaced:
      c.setAreasPlaced(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kTitleAreaCoordinatesSet:
      c.setTitleAreaCoordinatesSet(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kLegendAreaCoordinatesSet:
      c.setLegendAreaCoordinatesSet(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kPlotAreaCoordinatesSet:
      c.setPlotAreaCoordinatesSet(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kPlotAreaCoordinates:
    case kLegendAreaCoordinates:
    case kTitleAreaCoordinates: {
      auto get = number == kPlotAreaCoordinates     ? &Chart::getPlotAreaCoordinates
                 : number == kLegendAreaCoordinates ? &Chart::getLegendAreaCoordinates
                                                    : &Chart::getTitleAreaCoordinates;
      // Starts from the chart's current coordinates, so one that the element omits keeps its
      // value. The setters below take left, right, top, bottom, the same order as the getters.
      XmlDoubleRect rect = areaRect(c, get);
      readDoubleRectXml(m_in, rect);
      if (number == kPlotAreaCoordinates)
        c.setPlotAreaCoordinates(rect.left, rect.right, rect.top, rect.bottom, false);
      else if (number == kLegendAreaCoordinates)
        c.setLegendAreaCoordinates(rect.left, rect.right, rect.top, rect.bottom, false);
      else
        c.setTitleAreaCoordinates(rect.left, rect.right, rect.top, rect.bottom, false);
      return true;
    }
    case kValueCellsFlag:
    case kValueCells:
      // Cells of a chart whose values come from elsewhere are not the document's to set.
      if (c.getValuesNotStored()) {
        // The element must still be consumed, or the reader would remain on it. The decision rests
        // on the chart's state when the element arrives, so a setting that changes it counts only
        // if it was read earlier.
        m_in.skip();
        return true;
      }
      if (number == kValueCellsFlag)
        c.setValuesPristine(m_in.readBoolean(XmlFault::TypeError));
      else
        readRealDataItemsXml(m_in, c);
      return true;
    case kResetStamp:
      // Uses the clamped unsigned reading: a negative stamp becomes 0.
      c.setResetStamp(readAs(m_in, UnsignedKind{}));
      return true;
    case kReserved:
      // The value is read and dropped just to move past the element.
      m_in.readDeclaredValue();
      return true;
    case kLegendAreaPlacement:
      c.setLegendAreaPlacement(m_in.readEnum(xmlenum::kChartLegendPlacement), silent);
      return true;
    case kPlotAreaPlacement:
      c.setPlotAreaPlacement(m_in.readEnum(xmlenum::kChartPlotAreaPlacement), silent);
      return true;
    case kTitleAreaPlacement:
      c.setTitleAreaPlacement(m_in.readEnum(xmlenum::kChartTitleAreaPlacement), silent);
      return true;
  }
  // Both helpers leave the reader alone for a number that is not theirs, so trying them in turn is
  // harmless.
  if (readScaleSetting(number) || readSubObject(number)) return true;
  if (number > kLastProperty || number < 0) return false;
  // The compact form: the binary form takes effect at once, later properties apply on top.
  CompactChartForm form;
  // form starts empty for each property, so only what this element contained is applied.
  if (!readCompactChartProperty(m_in, number, form)) return false;
  applyCompactChartForm(c, form);
  return true;
}

// Works on the final series and points, so it belongs after the last property. The version test
// covers only the palette colors; ids are made unique for every version. Series and points are
// judged separately: a chart with series records but no point records gets only the two point
// steps.
void ChartXmlReader::complete() {
  if (m_chart.hostCompatibilityVersion() >= kVersion8_3_10) {
    if (!m_chart.getSeriesDesign()) m_chart.applyPaletteColorsToSeries();
    if (!m_chart.getPointsDesign()) m_chart.applyPaletteColorsToPoints();
  }
  if (!m_chart.getSeriesDesign()) m_chart.ensureUniqueSeriesIds();
  if (!m_chart.getPointsDesign()) m_chart.ensureUniquePointIds();
}

}  // namespace chart
