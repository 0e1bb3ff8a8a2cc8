/*
 * Converts a trend line, or a collection of them, between its object and its XML form. The writers
 * take the object out of a generic value; the readers create a new object, fill it property by
 * property and put it into the result at the end. A single line is written largely as its
 * difference from a newly made one, and its reader starts from a new one too, so what is left out
 * comes back as the default. The collection functions pass each line on as an object of its own.
 */
#include "xml/TrendlineXml.h"

#include <algorithm>
#include <limits>

#include "engine/ChartTrendlineInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// Shared by the writer and the reader below, and fixed by the documents already written: a changed
// number would send stored values to another setter.
enum TrendlineProperty : int32_t {
  kApproximationType = 0,
  kApproximationDegree = 1,
  kLine = 2,
  kFactor = 3,
  kColor = 4,
  kText = 5,
  kShowInLegend = 6,
  kShowEquation = 7,
  kShowDeterminationFactor = 8,
  kMarker = 9,
  kStockValue = 10,
  kEquationArea = 11,
  kDetails = 12,
};

// The one property of a collection. It is repeated for each line, so only the order of the
// elements tells the lines apart.
constexpr int32_t kItem = 0;

void writeFlagIfChanged(XmlObjectWriter& out, int32_t number, bool value, bool fresh) {
  // Both true and false can be the omitted state, depending on what a new trend line has; a flag
  // is written only when it departs from that.
  if (value != fresh) out.writeBoolean(number, value);
}

/// The unsigned conversion of a degree: negative numbers become 0 (the setter makes that 1).
uint32_t degreeOf(const core::Numeric& number) {
  // The explicit int64_t keeps both bounds signed, so a negative number is compared correctly
  // before the cast. For example, -3 gives 0, 4 stays 4, and 5000000000 gives 4294967295 instead
  // of wrapping round to 705032704.
  const int64_t whole = number.toInt64();
  return static_cast<uint32_t>(std::clamp<int64_t>(whole, 0, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

void writeChartTrendlineXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                            xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                            const core::Value& value) {
  // The type is checked before the writer object is made, so a value of the wrong kind fails
  // before any property is written.
  com::ComPtr<ITrendline> line = value.queryObject<ITrendline>();
  if (!line) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // The yardstick for the comparisons below. The defaults of a new trend line are thus part of the
  // format: if one changes, documents that left the property out read back with the new default.
  com::ComPtr<ITrendline> fresh = out.newDefault<ITrendline>(ids::kCLSID_ChartTrendline, value);

  if (line->approximationType() != fresh->approximationType())
    out.writeEnum(kApproximationType, xmlenum::kChartTrendlineApproximationType,
                  line->approximationType());
  if (line->approximationDegree() != fresh->approximationDegree())
    out.writeInteger(kApproximationDegree, line->approximationDegree());
  if (line->line() != fresh->line()) out.writeLine(kLine, line->line());
  if (line->factor() != fresh->factor())
    out.writeEnum(kFactor, xmlenum::kChartTrendlineFactor, line->factor());
  if (line->color() != fresh->color()) out.writeColor(kColor, line->color());
  // Compared with empty text, not with the new line's text, so any text that is there gets
  // written.
  if (!line->textStrings().empty()) out.writeLocalString(kText, line->textStrings());
  writeFlagIfChanged(out, kShowInLegend, line->showInLegend(), fresh->showInLegend());
  writeFlagIfChanged(out, kShowEquation, line->showEquation(), fresh->showEquation());
  writeFlagIfChanged(out, kShowDeterminationFactor, line->showDeterminationFactor(),
                     fresh->showDeterminationFactor());
  if (line->marker() != fresh->marker())
    out.writeEnum(kMarker, xmlenum::kChartMarkerType, line->marker());
  if (line->stockValue() != fresh->stockValue())
    out.writeEnum(kStockValue, xmlenum::kStockChartUsedPointValue, line->stockValue());
  // The equation area and the details are passed on without a comparison with the new line.
  out.writeObject(kEquationArea, line->equationArea().get());
  out.writeValue(kDetails, line->details());
}

void writeChartTrendlinesXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                             xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                             const core::Value& value) {
  com::ComPtr<ITrendlines> lines = value.queryObject<ITrendlines>();
  if (!lines) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  const uint32_t count = lines->count();
  // Index order is kept in the XML, and the reader appends in document order, so the lines come
  // back in the same sequence.
  for (uint32_t i = 0; i < count; ++i) out.writeObject(kItem, lines->item(i));
}

void readChartTrendlineXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                           xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                           core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  // The line stays local until every property has been read. An exception on the way releases it
  // and leaves result as it was.
  com::ComPtr<ITrendline> line = in.newObject<ITrendline>(ids::kCLSID_ChartTrendline);
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kApproximationType:
        line->setApproximationType(in.readEnum(xmlenum::kChartTrendlineApproximationType));
        return true;
      case kApproximationDegree:
        // The degree is corrected in two steps: degreeOf makes -2 a 0, and the setter then makes
        // that a 1. Without the first step the cast to unsigned would turn -2 into a huge degree.
        line->setApproximationDegree(degreeOf(in.readNumber(XmlFault::ReadError)));
        return true;
      case kLine:
        line->setLine(in.readLine(XmlFault::TypeError));
        return true;
      case kFactor:
        line->setFactor(in.readEnum(xmlenum::kChartTrendlineFactor));
        return true;
      case kColor:
        line->setColor(in.readColor(XmlFault::ReadError));
        return true;
      case kText:
        line->setTextStrings(in.readLocalString(XmlFault::ReadError));
        return true;
      case kShowInLegend:
        line->setShowInLegend(in.readBoolean(XmlFault::ReadError));
        return true;
      case kShowEquation:
        line->setShowEquation(in.readBoolean(XmlFault::ReadError));
        return true;
      case kShowDeterminationFactor:
        line->setShowDeterminationFactor(in.readBoolean(XmlFault::ReadError));
        return true;
      case kMarker:
        line->setMarker(in.readEnum(xmlenum::kChartMarkerType));
        return true;
      case kStockValue:
        line->setStockValue(in.readEnum(xmlenum::kStockChartUsedPointValue));
        return true;
      case kEquationArea:
        line->setEquationArea(in.readObject<IChartLabelArea>(XmlFault::ReadError).get());
        return true;
      case kDetails:
        line->setDetails(in.readValue());
        return true;
    }
    // A number without a case is reported as unknown and not skipped, so a new property needs a
    // case here as well as a line in the writer.
    return false;
  });
  result.assign(line.get());
}

void readChartTrendlinesXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                            xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                            core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<ITrendlines> lines = in.newObject<ITrendlines>(ids::kCLSID_ChartTrendlines);
  in.readProperties([&](int32_t number) {
    if (number != kItem) return false;
    // Each item is read completely before it is appended; if one fails, the exception leaves this
    // function and the lines gathered so far are released with the collection.
    lines->append(in.readObject<ITrendline>(XmlFault::ReadError).get());
    return true;
  });
  result.assign(lines.get());
}

}  // namespace chart
