/*
 * Connects the plot area's own script properties to the Gantt chart behind the chart object. A
 * table describes the eight rows for the type object, while getOwnProperty and setOwnProperty
 * switch on the same row numbers and ask the chart object for its IGanttChart on each call, so no
 * property value is stored here. A write converts the script value first, then calls the chart's
 * setter, then refreshes the chart object. The create functions at the end make the value class
 * and its type object.
 */
#include "gantt/GanttChartPlotArea.h"

#include <set>

#include "chartobject/AreaTypeObject.h"
#include "gantt/IGanttChart.h"
#include "gantt/TimeScaleInterfaces.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/GanttTimeScaleIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Exception.h"
#include "platform/core/UncountedObject.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The chart's "PlotArea" property.
constexpr int32_t kChartPlotAreaProperty = 2;

// Own rows are counted from 0 and these numbers are the positions in kOwnRows: 7, for instance, is
// TextPlacement in the enum and the last entry of the table. A new row has to be added at the same
// place in both, and in the two switches.
enum OwnRow : int32_t {
  kTimeScale = 0,
  kTitle = 1,
  kOutboundWholeIntervalColor = 2,
  kLinkLinesColor = 3,
  kLinkLines = 4,
  kShowPointsText = 5,
  kShowData = 6,
  kTextPlacement = 7,
};

const core::TermPair kTypeName{u"GanttChartPlotArea", u"ОбластьПостроенияДиаграммыГанта"};
const core::TermPair kTimeScaleName{u"TimeScale", u"ШкалаВремени"};
const core::TermPair kTitleName{u"Title", u"Заголовок"};
const core::TermPair kOutboundName{u"OutboundWholeIntervalColor",
                                   u"ЦветЗаГраницейПолногоИнтервала"};
const core::TermPair kLinkLinesColorName{u"LinkLinesColor", u"ЦветЛинийСвязей"};
const core::TermPair kLinkLinesName{u"LinkLines", u"ЛинииСвязей"};
const core::TermPair kShowPointsTextName{u"ShowPointsText", u"ОтображатьТекстТочек"};
const core::TermPair kShowDataName{u"ShowData", u"ОтображатьДанные"};
const core::TermPair kTextPlacementName{u"TextPlacement", u"РазмещениеТекста"};

// The flag says whether scripts may write the row. It is false for TimeScale alone, which matches
// setOwnProperty having no case for it.
const OwnPropertyRow kOwnRows[] = {
    {&kTimeScaleName, false, ids::kTYPE_TimeScale},
    {&kTitleName, true, ids::kTYPE_String},
    {&kOutboundName, true, ids::kTYPE_Color},
    {&kLinkLinesColorName, true, ids::kTYPE_Color},
    {&kLinkLinesName, true, ids::kTYPE_Line},
    {&kShowPointsTextName, true, ids::kTYPE_ShowInGanttChart},
    {&kShowDataName, true, ids::kTYPE_ShowInGanttChart},
    {&kTextPlacementName, true, ids::kTYPE_GanttChartTextPlacementType},
};

/// The rows the dendrogram's plot area hides, and also "ValueScaleFormat" and "LabelsOrientation".
void hiddenRows(std::set<int32_t>& out, int32_t version) {
  // The shared rows go in first and the two extra numbers are added to them; since out is a set, a
  // number that is already there does no harm.
  chartPlotAreaHiddenRows(out, version);
  out.insert({11, 13});
}

com::ComPtr<core::IValue> makeValue() {
  com::ComPtr<core::IValue> value;
  if (FAILED(createGanttChartPlotAreaInstance(nullptr, core::IValue::iid, value.putVoid())))
    return nullptr;
  return value;
}

// The type object is built on this description, which points to the name, the row table and the
// two functions above, so all of them must live as long as the module does.
const AreaTypeDescription kPlotAreaType{{ids::kTYPE_GanttChartPlotArea,
                                         &kTypeName,
                                         "IDS_TYPE_PRESENTATION_GANTTCHARTPLOT",
                                         ids::kTYPE_ChartPlotArea,
                                         kOwnRows,
                                         {}},
                                        &hiddenRows,
                                        &makeValue};

// Reading and writing the title both take their language code from here, so a text is looked up
// under the code it was written with as long as the chart's language stays the same.
tql::WString languageOf(IGanttChart& gantt) {
  xmob::IXmobFactory* factory = gantt.getXmobFactory();
  return factory ? factory->languageCode() : tql::WString();
}

}  // namespace

GanttChartPlotArea::GanttChartPlotArea()
    : AreaScriptObject(ids::kTYPE_GanttChartPlotArea, kChartPlotAreaProperty) {}

bool GanttChartPlotArea::getOwnProperty(int32_t prop, core::GenericValue& value) {
  com::ComPtr<IGanttChart> gantt = com::queryInterface<IGanttChart>(chartObject());
  // A chart object that is not a Gantt chart, or none at all, makes the property unavailable
  // instead of raising an error.
  if (!gantt) return false;
  switch (prop) {
    case kTimeScale: {
      // The chart's own scale, not a copy: a script that changes it changes the chart.
      com::ComPtr<core::IValue> scale = com::queryInterface<core::IValue>(gantt->getTimeScale());
      // A chart without a time scale gives an empty value, and the read still counts as done.
      value = scale ? core::GenericValue(core::Value(scale)) : core::GenericValue();
      return true;
    }
    case kTitle: {
      const core::LocalWString* title = gantt->getPlotAreaTitle();
      // A missing title reads as an empty string, so scripts get a string either way.
      value = core::GenericValue(
          core::Value(title ? title->getString(languageOf(*gantt).view()) : tql::WString()));
      return true;
    }
    case kOutboundWholeIntervalColor:
      putColorValue(value, gantt->getOutboundWholeIntervalColor());
      return true;
    case kLinkLinesColor:
      putColorValue(value, gantt->getLinkLinesColor());
      return true;
    case kLinkLines:
      value = newLineValue(gantt->getLinkLines());
      return true;
    case kShowPointsText:
      // The two switches share one enumeration, so both name the same manager; on writing, the
      // item is checked against the type id instead.
      putEnumValue(value, ids::kCLSID_ShowInGanttChartManager, gantt->getShowPointsText());
      return true;
    case kShowData:
      putEnumValue(value, ids::kCLSID_ShowInGanttChartManager, gantt->getShowData());
      return true;
    case kTextPlacement:
      putEnumValue(value, ids::kCLSID_GanttChartTextPlacementTypeManager,
                   gantt->getTextPlacement(false));
      return true;
    default:
      return false;
  }
}

bool GanttChartPlotArea::setOwnProperty(int32_t prop, const core::GenericValue& value) {
  com::ComPtr<IGanttChart> gantt = com::queryInterface<IGanttChart>(chartObject());
  if (!gantt) return false;
  switch (prop) {
    case kTitle: {
      // The text is taken from the value before anything else, so a value that cannot be converted
      // leaves the title alone.
      tql::WString text = stringOf(value);
      core::LocalWString title;
      // The present title is copied and one language's text replaced in the copy. Starting from an
      // empty title would lose the texts in the other languages.
      if (const core::LocalWString* current = gantt->getPlotAreaTitle()) title = *current;
      title.setString(languageOf(*gantt).view(), std::move(text));
      gantt->setPlotAreaTitle(title);
      break;
    }
    case kOutboundWholeIntervalColor:
      // The conversion is an argument of the setter and so runs before it: if it throws, the chart
      // is unchanged and the refresh below is not reached. The same holds for the other colour and
      // the enumeration rows.
      gantt->setOutboundWholeIntervalColor(colorOf(value));
      break;
    case kLinkLinesColor:
      gantt->setLinkLinesColor(colorOf(value));
      break;
    case kLinkLines: {
      core::KyLine line;
      // lineOf reports a wrong kind of value through its result, so the type error is raised here,
      // ahead of the setter.
      if (!lineOf(value, line)) throw core::property_type_mismatch();
      gantt->setLinkLines(line);
      break;
    }
    case kShowPointsText:
      gantt->setShowPointsText(enumItemOf(value, ids::kTYPE_ShowInGanttChart));
      break;
    case kShowData:
      gantt->setShowData(enumItemOf(value, ids::kTYPE_ShowInGanttChart));
      break;
    case kTextPlacement:
      gantt->setTextPlacement(enumItemOf(value, ids::kTYPE_GanttChartTextPlacementType));
      break;
    default:
      return false;  // "TimeScale" and rows beyond the last are refused.
  }
  // Reached by the cases that end in break, that is, after an accepted write; a refused row has
  // returned already.
  chartObject()->refresh();
  return true;
}

HRESULT createGanttChartPlotAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  if (outer) return com::createAggregated<GanttChartPlotArea>(outer, iid, out);
  return com::createPlain<GanttChartPlotArea>(iid, out);
}

HRESULT createGanttChartPlotAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<AreaTypeObject>(outer, iid, out, kPlotAreaType);
}

core::ScriptNameList ganttChartPlotAreaTypeNames() {
  // The array is static because the returned list refers to it after the call; the null pointer
  // marks its end.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
