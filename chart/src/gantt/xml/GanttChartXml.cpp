/*
 * Translates a whole Gantt chart to and from numbered XML properties, with one function for each
 * direction. The writer queries the chart's interfaces and emits the properties in ascending
 * number; the reader fills a fresh chart through a switch over the same numbers. Structured parts
 * such as stores, intervals, values, columns and links go to helper functions, while plain
 * settings are handled in place. Data columns travel ahead of values because a value's cell can be
 * stored only if its column exists. The reader ends with steps that need the complete chart, and
 * only then hands out the result.
 */
#include "gantt/xml/GanttChartXml.h"

#include "chartobject/ChartItemEntryXml.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/TimeScaleInterfaces.h"
#include "gantt/xml/GanttDataXml.h"
#include "gantt/xml/GanttItemStoreXml.h"
#include "gantt/xml/GanttLinkXml.h"
#include "module/ProcessServices.h"
#include "module/XmlNamespaces.h"
#include "platform/com/ids/ChartXmlBindingIds.h"
#include "xml/XmlEnumerations.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"
#include "xml/XmlVersions.h"

namespace chart {

namespace {

// Writer and reader address properties by these numbers alone, so a new entry needs both a write
// call and a case in the reader's switch.
enum GanttChartProperty : int32_t {
  kChart = 0,
  kDataColumn = 1,
  kPoints = 2,
  kSeries = 3,
  kInterval = 4,
  kValue = 5,
  kShowEmptyValues = 6,
  kTimeScale = 7,
  kScaleKeeping = 8,
  kPeriodicVariantUnit = 9,
  kPeriodicVariantRepetition = 10,
  kAutoDetectWholeInterval = 11,
  kBeginOfWholeInterval = 12,
  kEndOfWholeInterval = 13,
  kRetainedDate = 14,
  kIntervalRepresentation = 15,
  kSpanCount = 16,
  kSpanUnit = 17,
  kVerticalStretch = 18,
  kVerticalScroll = 19,
  kValueTextRepresentation = 20,
  kPlotAreaTitle = 21,
  kOutboundWholeIntervalColor = 22,
  kBackgroundIntervals = 23,
  kLink = 24,
  kLinkLinesColor = 25,
  kLinkLines = 26,
  kShowPointsText = 27,
  kShowData = 28,
  kTextPlacement = 29,
  kIntervalTextRepresentation = 30,
};

/// The time scale's own binding, which the module does not register: only this form writes and
/// reads a time scale. The binding counts no references, so the holder ends it.
class TimeScaleBinding {
 public:
  TimeScaleBinding()
      : m_binding(createProcessObject<xmob::IXmobTypeBinding>(ids::kCLSID_TimeScaleXmobBinding)) {}
  ~TimeScaleBinding() {
    // The disposable interface has to be queried while m_binding still holds the pointer; after
    // the detach below there is nothing left to ask.
    com::ComPtr<xmob::IXmobDisposable> disposable = m_binding.as<xmob::IXmobDisposable>();
    // Gives the pointer up without a release. destroy() ends the object, and a release by the
    // member's own destructor would come after that and touch a dead object.
    m_binding.detach();
    // Detached for the same reason: the local pointer would otherwise release the object when this
    // scope ends, after destroy() has run.
    if (disposable) disposable.detach()->destroy();
  }
  // A copy would hold the same uncounted binding, and both destructors would destroy it.
  TimeScaleBinding(const TimeScaleBinding&) = delete;
  TimeScaleBinding& operator=(const TimeScaleBinding&) = delete;
  xmob::IXmobTypeBinding* get() const { return m_binding.get(); }

 private:
  com::ComPtr<xmob::IXmobTypeBinding> m_binding;
};

// Opens and closes the property by hand, because the content between comes from another binding
// that writes straight to the underlying writer instead of going through out.
void writeTimeScale(XmlObjectWriter& out, ITimeScale* scale) {
  TimeScaleBinding binding;
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(scale);
  // Checked before startProperty, so a failure here does not leave a property opened and never
  // closed.
  if (!binding.get() || !value)
    throw makeXmobWriteTypeError(out.binding(), core::Value(), u"the time scale cannot be written");
  out.writer()->startProperty(out.property(kTimeScale), nullptr, 0);
  binding.get()->write(out.serializer(), out.writer(), out.context(), core::Value(value));
  out.writer()->endProperty();
}

// Lets the time scale's binding produce a generic value and then narrows it by query. An element
// that yields some other object ends in the type error, so the caller can use the returned pointer
// without a test.
com::ComPtr<ITimeScale> readTimeScale(XmlObjectReader& in) {
  TimeScaleBinding binding;
  if (!binding.get()) in.failRead();
  core::GenericValue read;
  in.readElement([&] { binding.get()->read(in.serializer(), in.reader(), in.context(), read); });
  com::ComPtr<ITimeScale> scale = read.queryObject<ITimeScale>();
  if (!scale) in.fail(XmlFault::TypeError);
  return scale;
}

}  // namespace

void writeGanttChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                        const core::Value& value) {
  com::ComPtr<IGanttChart> gantt = value.queryObject<IGanttChart>();
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(gantt.get());
  // Both interfaces are needed below: gantt for the data and settings, object for the chart engine
  // and the layout engine. The test stands before the XmlObjectWriter is made, so a refused value
  // has produced no output here.
  if (!gantt || !object) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // One flag governs the data columns, kShowPointsText and kShowData in this function.
  // writeGanttValuesXml tests the same version for the cells, so columns and the cells that refer
  // to them are written together or left out together. Changing one test without the other would
  // give cells whose columns are missing, which the reader refuses.
  const bool hasDataTable = out.targetVersion() >= kXmlGanttDataTableVersion;
  out.writeObject(kChart, object->getChartUnknown());
  if (hasDataTable) writeGanttDataColumnsXml(out, kDataColumn, *gantt);
  writeGanttStoreXml(out, kPoints, GanttStoreKind::Points, gantt->getPointStore());
  writeGanttStoreXml(out, kSeries, GanttStoreKind::Series, gantt->getSeriesStore());
  writeGanttIntervalsXml(out, kInterval, *gantt);
  writeGanttValuesXml(out, kValue, *gantt);
  out.writeBoolean(kShowEmptyValues, gantt->getShowEmptyValues());
  writeTimeScale(out, gantt->getTimeScale());
  out.writeEnum(kScaleKeeping, xmlenum::kGanttChartScaleKeeping, gantt->getScaleKeeping());
  out.writeEnum(kPeriodicVariantUnit, xmlenum::kTimeScaleUnitType, gantt->getPeriodicVariantUnit());
  out.writeInteger(kPeriodicVariantRepetition, gantt->getPeriodicVariantRepetition());
  out.writeBoolean(kAutoDetectWholeInterval, gantt->getAutoDetectWholeInterval());
  out.writeValue(kBeginOfWholeInterval, core::Value(gantt->getBeginOfWholeInterval()));
  out.writeValue(kEndOfWholeInterval, core::Value(gantt->getEndOfWholeInterval()));
  // Saves the start of the range now visible, worked out with the layout engine. Reading brings it
  // back through setRetainedDate, so the two directions use different members for this property.
  out.writeValue(kRetainedDate, core::Value(gantt->getVisibleBegin(object->getLayoutEngine())));
  out.writeEnum(kIntervalRepresentation, xmlenum::kGanttChartIntervalRepresentation,
                gantt->getIntervalRepresentation());
  out.writeNumber(kSpanCount, core::Numeric(gantt->getFixedScaleCellWidth()));
  out.writeEnum(kSpanUnit, xmlenum::kTimeScaleUnitType, gantt->getFixedScaleUnit());
  out.writeEnum(kVerticalStretch, xmlenum::kGanttChartVerticalStretch, gantt->getVerticalStretch());
  out.writeBoolean(kVerticalScroll, gantt->getVerticalScroll());
  out.writeEnum(kValueTextRepresentation, xmlenum::kGanttChartValueTextRepresentation,
                gantt->getValueTextRepresentation());
  out.writeLocalString(kPlotAreaTitle, *gantt->getPlotAreaTitle());
  out.writeColor(kOutboundWholeIntervalColor, gantt->getOutboundWholeIntervalColor());
  writeGanttBackgroundIntervalsXml(out, kBackgroundIntervals, *gantt);
  writeGanttLinksXml(out, kLink, *gantt);
  out.writeColor(kLinkLinesColor, gantt->getLinkLinesColor());
  out.writeLine(kLinkLines, gantt->getLinkLines());
  if (hasDataTable) {
    out.writeEnum(kShowPointsText, xmlenum::kShowInGanttChart, gantt->getShowPointsText());
    out.writeEnum(kShowData, xmlenum::kShowInGanttChart, gantt->getShowData());
  }
  // As stored: an automatic setting stays automatic whatever this version would resolve it to.
  if (out.targetVersion() >= kXmlGanttTextPlacementVersion) {
    out.writeEnum(kTextPlacement, xmlenum::kGanttChartTextPlacementType,
                  gantt->getTextPlacement(false));
    out.writeEnum(kIntervalTextRepresentation, xmlenum::kGanttChartIntervalTextRepresentation,
                  gantt->getIntervalTextRepresentation(false));
  }
}

void readGanttChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                       core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IGanttChart> made = GanttChart::create();
  if (!made) in.failRead();
  // The concrete class is needed because the value and interval readers take a GanttChart. The
  // reference owns nothing; made keeps the chart alive until the function ends.
  GanttChart& chart = static_cast<GanttChart&>(*made);
  // Returning true means the property has been consumed. A plain setting that occurs twice is set
  // twice and the last one stands, whereas each kInterval element adds to what earlier ones
  // brought.
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kChart: {
        com::ComPtr<IChart> engine = in.readObject<IChart>(XmlFault::TypeError);
        chart.setChart(engine.get());
        return true;
      }
      // Runs once for each column element. The columns must be in the chart before a kValue
      // element with cells arrives, since a cell whose column id is unknown makes the read fail.
      case kDataColumn:
        readGanttDataColumnXml(in, chart);
        return true;
      case kPoints:
        chart.setPointStore(readGanttStoreXml(in, GanttStoreKind::Points).get());
        return true;
      case kSeries:
        chart.setSeriesStore(readGanttStoreXml(in, GanttStoreKind::Series).get());
        return true;
      case kInterval:
        readGanttIntervalXml(in, chart);
        return true;
      case kValue:
        readGanttValueXml(in, chart);
        return true;
      case kShowEmptyValues:
        chart.setShowEmptyValues(in.readBoolean(XmlFault::TypeError));
        return true;
      case kTimeScale: {
        com::ComPtr<ITimeScale> scale = readTimeScale(in);
        // Copied into the time scale the chart already has; the object just read is only a carrier
        // and is let go at the end of this case.
        chart.getTimeScale()->assign(scale.get());
        return true;
      }
      case kScaleKeeping:
        chart.setScaleKeeping(in.readEnum(xmlenum::kGanttChartScaleKeeping));
        return true;
      case kPeriodicVariantUnit:
        chart.setPeriodicVariantUnit(in.readEnum(xmlenum::kTimeScaleUnitType));
        return true;
      case kPeriodicVariantRepetition:
        chart.setPeriodicVariantRepetition(unsigned32Of(in.readNumber(XmlFault::TypeError)));
        return true;
      case kAutoDetectWholeInterval:
        chart.setAutoDetectWholeInterval(in.readBoolean(XmlFault::TypeError));
        return true;
      case kBeginOfWholeInterval:
        // The date properties go through readGanttDate, so a number or a text in this place is a
        // type error and is not converted.
        chart.setBeginOfWholeInterval(readGanttDate(in));
        return true;
      case kEndOfWholeInterval:
        chart.setEndOfWholeInterval(readGanttDate(in));
        return true;
      case kRetainedDate:
        chart.setRetainedDate(readGanttDate(in));
        return true;
      case kIntervalRepresentation:
        chart.setIntervalRepresentation(in.readEnum(xmlenum::kGanttChartIntervalRepresentation));
        return true;
      case kSpanCount:
        chart.setFixedScaleCellWidth(in.readFiniteDouble(XmlFault::TypeError));
        return true;
      case kSpanUnit:
        chart.setFixedScaleUnit(in.readEnum(xmlenum::kTimeScaleUnitType));
        return true;
      case kVerticalStretch:
        chart.setVerticalStretch(in.readEnum(xmlenum::kGanttChartVerticalStretch));
        return true;
      case kVerticalScroll:
        chart.setVerticalScroll(in.readBoolean(XmlFault::TypeError));
        return true;
      case kValueTextRepresentation:
        chart.setValueTextRepresentation(in.readEnum(xmlenum::kGanttChartValueTextRepresentation));
        return true;
      case kPlotAreaTitle:
        chart.setPlotAreaTitle(in.readLocalString(XmlFault::TypeError));
        return true;
      case kOutboundWholeIntervalColor:
        chart.setOutboundWholeIntervalColor(in.readColor(XmlFault::TypeError));
        return true;
      case kBackgroundIntervals:
        readGanttBackgroundIntervalsXml(in, chart);
        return true;
      case kLink:
        readGanttLinkXml(in, chart);
        return true;
      case kLinkLinesColor:
        chart.setLinkLinesColor(in.readColor(XmlFault::TypeError));
        return true;
      case kLinkLines:
        chart.setLinkLines(in.readLine(XmlFault::TypeError));
        return true;
      case kShowPointsText:
        chart.setShowPointsText(in.readEnum(xmlenum::kShowInGanttChart));
        return true;
      case kShowData:
        chart.setShowData(in.readEnum(xmlenum::kShowInGanttChart));
        return true;
      case kTextPlacement:
        chart.setTextPlacement(in.readEnum(xmlenum::kGanttChartTextPlacementType));
        return true;
      case kIntervalTextRepresentation:
        chart.setIntervalTextRepresentation(
            in.readEnum(xmlenum::kGanttChartIntervalTextRepresentation));
        return true;
    }
    // Reached only by a number that has no case above.
    return false;
  });
  // Only now: an interval without an id must not take one that a later element brings.
  chart.numberReadIntervals();
  // Marked as loaded and recalculated after the numbering and after the last property, so the
  // calculation works from the complete set of columns, intervals and settings, whatever order the
  // elements came in.
  chart.setLoaded(true);
  chart.recalculate();
  // Stays last: until here made alone holds the chart, so an exception thrown above releases the
  // half-filled chart and the caller's result is not touched.
  result.assign(made.get());
}

}  // namespace chart
