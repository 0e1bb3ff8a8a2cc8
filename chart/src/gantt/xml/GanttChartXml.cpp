#include "gantt/xml/GanttChartXml.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "module/XmlNamespaces.h"
#include "xml/XmlEnumerations.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

enum GanttChartProperty : int32_t {
  kChart = 0,
  kShowEmptyValues = 6,
  kScaleKeeping = 8,
  kPeriodicVariantUnit = 9,
  kPeriodicVariantRepetition = 10,
  kAutoDetectWholeInterval = 11,
  kBeginOfWholeInterval = 12,
  kEndOfWholeInterval = 13,
  kIntervalRepresentation = 15,
};

uint32_t unsignedOf(const core::Numeric& number) {
  return static_cast<uint32_t>(std::clamp<int64_t>(number.toInt64(), 0, std::numeric_limits<uint32_t>::max()));
}

core::Date readDate(XmlObjectReader& in) {
  const core::Value value = in.readValue();
  if (!value.isDate()) in.fail(XmlFault::TypeError);
  return value.getDate();
}

}  // namespace

void writeGanttChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context, const core::Value& value) {
  com::ComPtr<IGanttChart> gantt = value.queryObject<IGanttChart>();
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(gantt.get());
  if (!gantt || !object) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  out.writeObject(kChart, object->getChartUnknown());
  out.writeBoolean(kShowEmptyValues, gantt->getShowEmptyValues());
  out.writeEnum(kScaleKeeping, xmlenum::kGanttChartScaleKeeping, gantt->getScaleKeeping());
  out.writeEnum(kPeriodicVariantUnit, xmlenum::kTimeScaleUnitType, gantt->getPeriodicVariantUnit());
  out.writeInteger(kPeriodicVariantRepetition, gantt->getPeriodicVariantRepetition());
  out.writeBoolean(kAutoDetectWholeInterval, gantt->getAutoDetectWholeInterval());
  core::Date begin;
  core::Date end;
  gantt->getDisplayedInterval(begin, end);
  out.writeValue(kBeginOfWholeInterval, core::Value(begin));
  out.writeValue(kEndOfWholeInterval, core::Value(end));
  out.writeEnum(kIntervalRepresentation, xmlenum::kGanttChartIntervalRepresentation, gantt->getIntervalRepresentation());
}

void readGanttChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context, core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IGanttChart> made = GanttChart::create();
  if (!made) in.failRead();
  GanttChart& chart = static_cast<GanttChart&>(*made);
  // The two ends are stored together once the element is read, so a document may hold them in
  // either order and an end that is missing keeps the new chart's default.
  std::optional<core::Date> begin;
  std::optional<core::Date> end;
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kChart: {
        com::ComPtr<IChart> engine = in.readObject<IChart>(XmlFault::TypeError);
        chart.setChart(engine.get());
        return true;
      }
      case kShowEmptyValues:
        chart.setShowEmptyValues(in.readBoolean(XmlFault::TypeError));
        return true;
      case kScaleKeeping:
        chart.setScaleKeeping(in.readEnum(xmlenum::kGanttChartScaleKeeping));
        return true;
      case kPeriodicVariantUnit:
        chart.setPeriodicVariantUnit(in.readEnum(xmlenum::kTimeScaleUnitType));
        return true;
      case kPeriodicVariantRepetition:
        chart.setPeriodicVariantRepetition(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kAutoDetectWholeInterval:
        chart.setAutoDetectWholeInterval(in.readBoolean(XmlFault::TypeError));
        return true;
      case kBeginOfWholeInterval:
        begin = readDate(in);
        return true;
      case kEndOfWholeInterval:
        end = readDate(in);
        return true;
      case kIntervalRepresentation:
        chart.setIntervalRepresentation(in.readEnum(xmlenum::kGanttChartIntervalRepresentation));
        return true;
    }
    return false;
  });
  if (begin || end) {
    core::Date defaultBegin;
    core::Date defaultEnd;
    chart.getDisplayedInterval(defaultBegin, defaultEnd);
    chart.setWholeInterval(begin.value_or(defaultBegin), end.value_or(defaultEnd), true);
  }
  chart.recalculate();
  result.assign(made.get());
}

}  // namespace chart
