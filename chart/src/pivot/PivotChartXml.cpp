/*
 * Saves a pivot chart as numbered XML properties and builds a new pivot chart from them. Both
 * directions use the same property numbers and enumeration tables, so a value written through one
 * getter comes back through the matching setter. The writer runs through the numbers in ascending
 * order. The reader takes them in whatever order the document has, passing each to a setter. Once
 * all are in, it applies the chart type, marks the chart loaded and selects the data set, and only
 * then hands out the result.
 */
#include "pivot/PivotChartXml.h"

#include <algorithm>
#include <limits>

#include "engine/IChart.h"
#include "pivot/PivotChart.h"
#include "xml/XmlEnumerations.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// A property added here needs a line in the writer and a case in the reader: a number without a
// case makes the reader's callback answer false, which fails the whole read.
enum PivotChartProperty : int32_t {
  kChart = 0,
  kScaleKeeping = 1,
  kValueCount = 2,
  kValueMinWidth = 3,
  kChartType = 4,
  kPointsValuesShowMode = 5,
  kSeriesValuesShowMode = 6,
  kLabelsOrientation = 7,
  kTopLevelCount = 8,
  kFieldAreasTransparent = 9,
  kFieldAreasBackColor = 10,
  kFieldAreasTextColor = 11,
  kShowFields = 12,
};

// Clamps in 64 bits before narrowing, so a large number cannot wrap to a negative count: -5
// becomes 0 and 3000000000 becomes 2147483647.
int32_t countOf(const core::Numeric& number) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(number.toInt64(), 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void writePivotChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                        const core::Value& value) {
  com::ComPtr<IPivotChart> chart = value.queryObject<IPivotChart>();
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(chart.get());
  // Tested before the writer is made, so a wrong value raises with no property written.
  if (!chart || !object) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  out.writeObject(kChart, object->getChartUnknown());
  const int32_t keeping = chart->getHorizontalScaleKeeping();
  out.writeEnum(kScaleKeeping, xmlenum::kPivotChartScaleKeeping, keeping);
  // With any other keeping neither number is written, and a chart read back from that document
  // keeps its defaults for both.
  if (keeping == static_cast<int32_t>(PivotScaleKeeping::ValueCount))
    out.writeInteger(kValueCount, static_cast<uint32_t>(chart->getHorizontalScaleValueCount()));
  else if (keeping == static_cast<int32_t>(PivotScaleKeeping::MinimumWidth))
    out.writeNumber(kValueMinWidth, core::Numeric(chart->getHorizontalScaleValueMinWidth()));
  out.writeEnum(kChartType, xmlenum::kPivotChartType, chart->getPivotChartType());
  out.writeEnum(kPointsValuesShowMode, xmlenum::kPivotChartValuesShowMode,
                chart->getPointsValuesShowMode());
  out.writeEnum(kSeriesValuesShowMode, xmlenum::kPivotChartValuesShowMode,
                chart->getSeriesValuesShowMode());
  out.writeEnum(kLabelsOrientation, xmlenum::kPivotChartLabelsOrientation,
                chart->getHorizontalScaleLabelsOrientation());
  out.writeInteger(kTopLevelCount, static_cast<uint32_t>(chart->getHorizontalScaleTopLevelCount()));
  out.writeBoolean(kFieldAreasTransparent, chart->getFieldAreasTransparent());
  // One variable serves both colours, so each must be written before the next getter overwrites
  // it.
  core::Color color;
  chart->getFieldAreasBackColor(color);
  out.writeColor(kFieldAreasBackColor, color);
  chart->getFieldAreasTextColor(color);
  out.writeColor(kFieldAreasTextColor, color);
  out.writeBoolean(kShowFields, chart->getShowFields());
}

void readPivotChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                       core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IPivotChart> made = PivotChart::create();
  if (!made) in.failRead();
  // A plain reference into the object that made owns; it is valid only while made lives.
  PivotChart& chart = static_cast<PivotChart&>(*made);
  // The document carries the chart's series and points but not the stores they were filled
  // from: a fill from the new chart's empty stores, while or after the chart is read, would
  // drop them.
  chart.keepDocumentChart(true);
  // The callback answers true once it has consumed the property. Since the order is the
  // document's, no case may rely on another having run before it.
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kChart: {
        com::ComPtr<IChart> engine = in.readObject<IChart>(XmlFault::TypeError);
        chart.setChart(engine.get());
        return true;
      }
      case kScaleKeeping:
        chart.setHorizontalScaleKeeping(in.readEnum(xmlenum::kPivotChartScaleKeeping));
        return true;
      case kValueCount:
        chart.setHorizontalScaleValueCount(countOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kValueMinWidth:
        chart.setHorizontalScaleValueMinWidth(in.readFiniteDouble(XmlFault::TypeError));
        return true;
      case kChartType:
        chart.setPivotChartType(in.readEnum(xmlenum::kPivotChartType));
        return true;
      case kPointsValuesShowMode:
        chart.setPointsValuesShowMode(in.readEnum(xmlenum::kPivotChartValuesShowMode));
        return true;
      case kSeriesValuesShowMode:
        chart.setSeriesValuesShowMode(in.readEnum(xmlenum::kPivotChartValuesShowMode));
        return true;
      case kLabelsOrientation:
        chart.setHorizontalScaleLabelsOrientation(
            in.readEnum(xmlenum::kPivotChartLabelsOrientation));
        return true;
      case kTopLevelCount:
        chart.setHorizontalScaleTopLevelCount(countOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kFieldAreasTransparent:
        chart.setFieldAreasTransparent(in.readBoolean(XmlFault::TypeError));
        return true;
      case kFieldAreasBackColor:
        chart.setFieldAreasBackColor(in.readColor(XmlFault::TypeError));
        return true;
      case kFieldAreasTextColor:
        chart.setFieldAreasTextColor(in.readColor(XmlFault::TypeError));
        return true;
      case kShowFields:
        chart.setShowFields(in.readBoolean(XmlFault::TypeError));
        return true;
    }
    // Any other number is no property of the type: the read error, never a loop on the element.
    return false;
  });
  // PivotChartType gives the chart its type as it is read after it; so does the current one
  // when the document has it before the chart or not at all.
  chart.showPivotChartType();
  chart.setLoaded(true);
  // Should this lead to a fill, fillChart returns early while both stores are empty and no sample
  // is shown, so the series and points just read survive.
  chart.selectDataSet();
  // Assigned last, so an exception from any step above leaves result untouched and made releases
  // the half-read chart.
  result.assign(made.get());
}

}  // namespace chart
