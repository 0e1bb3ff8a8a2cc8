/*
 * Converts a series or point record into an XML record of numbered properties and back. The
 * properties that both kinds share go through one pair of templates; two small adapters give
 * SeriesData the accessors that PointData already has. What belongs to a series alone, such as its
 * trend lines, stacking and formats, is handled in the series functions, where the target version
 * decides which settings are written. On reading, the chart is touched only after the whole record
 * has been parsed: the collected trend lines are then bound to the series id and handed over.
 */
#include "xml/SeriesDataXml.h"

#include <vector>

#include "engine/ChartTrendlineInterfaces.h"
#include "engine/IChart.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "module/XmlNamespaces.h"
#include "xml/XmlTypeNames.h"
#include "xml/XmlVersions.h"

namespace chart {

namespace {

// These numbers are the format itself and serve writers and readers alike, so renumbering one
// makes existing documents fill the wrong field. Point records use 0 to 10 only; a point record
// that holds 11 or above is refused by its reader.
enum RecordProperty : int32_t {
  kId = 0,
  kColor = 1,
  kLine = 2,
  kMarker = 3,
  kText = 4,
  kTextGiven = 5,
  kSeparate = 6,
  kIndicator = 7,
  kColorPriority = 8,
  kValue = 9,
  kDetails = 10,
  kTrendline = 11,
  kShowInLegend = 12,
  kShowInChart = 13,
  kRepresentation = 14,
  kStackType = 15,
  kUsedValueAxis = 16,
  kStackGroup = 17,
  kLabelValueFormat = 18,
  kLabelPercentFormat = 19,
  kDataTableFormat = 20,
  kValuesEditMode = 21,
};

// The representation type that the indicator flag (property 7) stands for: the flag is written
// true for exactly this type, and reading true sets it.
constexpr int32_t kIndicatorRepresentation = 1;

bool isEmptyValue(const core::Value& value) { return value == core::Value(); }

/// A series record's fields that a point record shares, read through a point record's
/// accessors, so that one writer serves both.
struct SeriesFieldsOut {
  // Holds references only, so series must outlive the adapter. In writeSeriesDataXml the adapter
  // is a temporary that lives until writeCommonFields returns.
  explicit SeriesFieldsOut(const SeriesData& series)
      : Id(series.Id), Text(series.Text), m_series(series) {}
  const core::Color& getColor() const { return m_series.Color; }
  const core::KyLine& getLine() const { return m_series.Line; }
  int32_t getMarker() const { return m_series.Marker; }
  bool getTextGiven() const { return m_series.TextGiven; }
  bool getColorPriority() const { return m_series.ColorPriority; }
  const core::Value& getValue() const { return m_series.Value; }
  const core::Value& getDetails() const { return m_series.Details; }

  // Plain reference members, not accessors, because the templates reach Id and Text directly, as
  // they do on PointData.
  const int64_t& Id;
  const core::LocalWString& Text;
  const SeriesData& m_series;
};

/// The same fields written through a point record's setters, so that one reader serves both.
struct SeriesFieldsIn {
  // Binds to the caller's record without copying it, so every setter changes series at once. That
  // is why a record that fails half-way keeps the values read up to that point.
  explicit SeriesFieldsIn(SeriesData& series)
      : Id(series.Id), Text(series.Text), m_series(series) {}
  void setColor(const core::Color& color) { m_series.Color = color; }
  void setLine(const core::KyLine& line) { m_series.Line = line; }
  void setMarker(int32_t marker) { m_series.Marker = marker; }
  void setTextGiven(bool given) { m_series.TextGiven = given; }
  void setColorPriority(bool priority) { m_series.ColorPriority = priority; }
  void setValue(const core::Value& value) { m_series.Value = value; }
  void setDetails(const core::Value& details) { m_series.Details = details; }

  int64_t& Id;
  core::LocalWString& Text;
  SeriesData& m_series;
};

/// Indices 0 to 10, which series and point records share; separate and indicator are the
/// record's own counterparts.
template <class Record>
void writeCommonFields(XmlObjectWriter& out, const Record& record, bool separate, bool indicator) {
  out.writeInteger(kId, record.Id);
  out.writeColor(kColor, record.getColor());
  out.writeLine(kLine, record.getLine());
  out.writeEnum(kMarker, xmlenum::kChartMarkerType, record.getMarker());
  out.writeLocalString(kText, record.Text);
  out.writeBoolean(kTextGiven, record.getTextGiven());
  out.writeBoolean(kSeparate, separate);
  // For a series this has to come before property 14. The reader turns the flag into type 1 or 0,
  // and property 14 then replaces that. A type of 2, for instance, goes out as false and then 2,
  // and comes back as 0 and then 2; in the opposite order it would end as 0.
  out.writeBoolean(kIndicator, indicator);
  out.writeBoolean(kColorPriority, record.getColorPriority());
  // An empty value leaves no element behind, and the reader keeps what it finds no element for.
  // Reading into a record that already holds a value therefore does not clear it; the same goes
  // for the details.
  if (!isEmptyValue(record.getValue()))
    out.writeValue(kValue, record.getValue(), xmob::kWriteAnyType);
  if (!isEmptyValue(record.getDetails()))
    out.writeValue(kDetails, record.getDetails(), xmob::kWriteAnyType);
}

/// Reads one of the shared indices other than 6 and 7; false for any other number.
template <class Record>
bool readCommonField(XmlObjectReader& in, int32_t number, Record& record) {
  // Separate and indicator have no case here: a series turns the indicator into its representation
  // type, a point passes it to its own setter. Each reader handles the two after this function has
  // returned false.
  switch (number) {
    case kId:
      record.Id = in.readNumber(XmlFault::TypeError).toInt64();
      return true;
    case kColor:
      record.setColor(in.readColor(XmlFault::TypeError));
      return true;
    case kLine:
      record.setLine(in.readLine(XmlFault::TypeError));
      return true;
    case kMarker:
      record.setMarker(in.readEnum(xmlenum::kChartMarkerType));
      return true;
    case kText:
      record.Text = in.readLocalString(XmlFault::TypeError);
      return true;
    case kTextGiven:
      record.setTextGiven(in.readBoolean(XmlFault::TypeError));
      return true;
    case kColorPriority:
      record.setColorPriority(in.readBoolean(XmlFault::TypeError));
      return true;
    case kValue:
      record.setValue(in.readValue());
      return true;
    case kDetails:
      record.setDetails(in.readValue());
      return true;
  }
  return false;
}

void writeEnumIfSet(XmlObjectWriter& out, int32_t number, const XmlEnumeration& enumeration,
                    int32_t item) {
  // The item 0 is never written, so a record that is to come back with 0 must already hold 0 when
  // it is read into.
  if (item != 0) out.writeEnum(number, enumeration, item);
}

void writeTextIfSet(XmlObjectWriter& out, int32_t number, const core::LocalWString& text) {
  if (!text.empty()) out.writeLocalString(number, text);
}

}  // namespace

void writeSeriesDataXml(XmlObjectWriter& parent, int32_t number, const SeriesData& series,
                        IChart& chart, xmob::IXmobObjectType* seriesType) {
  // A caller that writes many series can look the type up once and pass it in, which saves a
  // lookup per record.
  if (!seriesType)
    seriesType = lookupXmlObjectType(parent.serializer(), kChartNamespace, kSeriesDataType);
  parent.writeRecord(number, seriesType, [&](XmlObjectWriter& out) {
    writeCommonFields(out, SeriesFieldsOut(series), series.Separate,
                      series.GraphicalRepresentationType == kIndicatorRepresentation);
    // The trend lines are kept by the chart under the series id, not in the record. Each line
    // becomes a property 11 of its own, so three lines give three elements with the same number,
    // in collection order.
    if (com::ComPtr<ITrendlines> lines =
            com::queryInterface<ITrendlines>(chart.findSeriesTrendlines(series.Id))) {
      const uint32_t count = lines->count();
      for (uint32_t i = 0; i < count; ++i) out.writeObject(kTrendline, lines->item(i));
    }
    // The two display settings do not depend on the target version, unlike everything below them.
    writeEnumIfSet(out, kShowInLegend, xmlenum::kShowInChartLegend,
                   series.ShowGraphicalDataRepresentationInChartLegend);
    writeEnumIfSet(out, kShowInChart, xmlenum::kShowInChart,
                   series.ShowGraphicalDataRepresentationInChart);
    const core::Version& version = out.targetVersion();
    // For a target below this version the representation type survives only as the indicator flag:
    // 1 comes back as 1, every other type as 0.
    if (version >= kXmlSeriesStackingVersion) {
      writeEnumIfSet(out, kRepresentation, xmlenum::kChartSeriesGraphicalRepresentationType,
                     series.GraphicalRepresentationType);
      writeEnumIfSet(out, kStackType, xmlenum::kChartSeriesStackType, series.StackType);
      writeEnumIfSet(out, kUsedValueAxis, xmlenum::kUsedChartValuesAxis, series.UsedValueAxis);
      if (!series.StackGroup.empty()) out.writeString(kStackGroup, series.StackGroup);
      writeTextIfSet(out, kLabelValueFormat, series.LabelValueFormat);
      writeTextIfSet(out, kLabelPercentFormat, series.LabelPercentFormat);
      writeTextIfSet(out, kDataTableFormat, series.DataTableFormat);
    }
    // Tested on its own because the edit mode has its own first version; it must not move into the
    // block above, whose version bound is a different one.
    if (version >= kXmlValueEditModeVersion)
      writeEnumIfSet(out, kValuesEditMode, xmlenum::kChartValuesEditMode, series.ValuesEditMode);
  });
}

void writePointDataXml(XmlObjectWriter& parent, int32_t number, const PointData& point,
                       xmob::IXmobObjectType* pointType) {
  if (!pointType)
    pointType = lookupXmlObjectType(parent.serializer(), kChartNamespace, kPointDataType);
  parent.writeRecord(number, pointType, [&](XmlObjectWriter& out) {
    // PointData has the accessors the template needs, so it goes in without an adapter. Only the
    // two flags are passed separately, because a point names them differently from a series.
    writeCommonFields(out, point, point.getSeparateWhenSeries(), point.getIndicatorWhenSeries());
  });
}

void readSeriesDataXml(XmlObjectReader& in, SeriesData& series, IChart& chart) {
  // Collects the lines apart from the chart while the record is being read. If reading throws,
  // this collection is simply released and the chart's own one has not been touched.
  com::ComPtr<ITrendlines> lines = in.newObject<ITrendlines>(ids::kCLSID_ChartTrendlines);
  in.readRecord([&](int32_t number) {
    // Built anew for each property, which costs next to nothing as it only holds references; the
    // values land in series itself.
    SeriesFieldsIn fields(series);
    if (readCommonField(in, number, fields)) return true;
    switch (number) {
      case kSeparate:
        series.Separate = in.readBoolean(XmlFault::TypeError);
        return true;
      case kIndicator:
        // Sets the whole type, not one bit of it: false resets any earlier type to 0.
        series.GraphicalRepresentationType =
            in.readBoolean(XmlFault::TypeError) ? kIndicatorRepresentation : 0;
        return true;
      case kTrendline:
        // Repeated elements add up here, while a repeated element of any other number overwrites
        // the earlier value.
        lines->append(in.readObject<ITrendline>(XmlFault::TypeError).get());
        return true;
      case kShowInLegend:
        series.ShowGraphicalDataRepresentationInChartLegend =
            in.readEnum(xmlenum::kShowInChartLegend);
        return true;
      case kShowInChart:
        series.ShowGraphicalDataRepresentationInChart = in.readEnum(xmlenum::kShowInChart);
        return true;
      case kRepresentation:
        series.GraphicalRepresentationType =
            in.readEnum(xmlenum::kChartSeriesGraphicalRepresentationType);
        return true;
      case kStackType:
        series.StackType = in.readEnum(xmlenum::kChartSeriesStackType);
        return true;
      case kUsedValueAxis:
        series.UsedValueAxis = in.readEnum(xmlenum::kUsedChartValuesAxis);
        return true;
      case kStackGroup:
        series.StackGroup = in.readString(XmlFault::TypeError);
        return true;
      case kLabelValueFormat:
        series.LabelValueFormat = in.readLocalString(XmlFault::TypeError);
        return true;
      case kLabelPercentFormat:
        series.LabelPercentFormat = in.readLocalString(XmlFault::TypeError);
        return true;
      case kDataTableFormat:
        series.DataTableFormat = in.readLocalString(XmlFault::TypeError);
        return true;
      case kValuesEditMode:
        series.ValuesEditMode = in.readEnum(xmlenum::kChartValuesEditMode);
        return true;
    }
    // Returning false marks the number as unknown, which readRecord answers with the read error.
    return false;
  });
  // No trend lines for a series that has none: registering an empty collection would change
  // the chart's binary form for nothing.
  if (lines->count() == 0 && !chart.findSeriesTrendlines(series.Id)) return;
  // Takes the id only now, because property 0 may have replaced the one series came with and may
  // even stand after the trend lines. An empty collection gets this far only when the chart
  // already has one for this id, and then it takes the place of the old lines.
  lines->setSeries(&chart, series.Id);
  chart.setSeriesTrendlines(lines.get());
}

void readPointDataXml(XmlObjectReader& in, PointData& point) {
  in.readRecord([&](int32_t number) {
    // The point's own setters serve as the template's interface, so shared properties go straight
    // into the caller's point.
    if (readCommonField(in, number, point)) return true;
    switch (number) {
      case kSeparate:
        point.setSeparateWhenSeries(in.readBoolean(XmlFault::TypeError));
        return true;
      case kIndicator:
        point.setIndicatorWhenSeries(in.readBoolean(XmlFault::TypeError));
        return true;
    }
    return false;
  });
}

}  // namespace chart
