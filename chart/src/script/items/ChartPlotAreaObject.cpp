/*
 * Connects the script properties of a chart's plot area to the bound chart and to its scale
 * objects. The property table sends several rows to one shared accessor, which uses the row number
 * to find the setting meant. Some settings belong to the chart itself and go through its own
 * methods; others belong to the points, values or series scale, which is fetched from the chart
 * again for each access. Writes convert the script value first, then call a setter and end in
 * finishWrite. Settings a scale leaves open read differently depending on the compatibility
 * version.
 */
#include "script/items/ChartPlotAreaObject.h"

#include "engine/CompatibilityVersions.h"
#include "engine/IChartScale.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "script/items/ChartAreaRows.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

using namespace area_rows;
using Self = ChartPlotAreaObject;

const core::TermPair kTypeName{u"ChartPlotArea", u"ОбластьПостроенияДиаграммы"};
const core::TermPair kShowScale{u"ShowScale", u"ОтображатьШкалы"};
// A second name for the same row as kShowScale: the English word is the same and only the Russian
// one differs, so scripts may use either form.
const core::TermPair kShowScaleAlias{u"ShowScale", u"ОтображатьШкалу"};
const core::TermPair kShowScaleValueLines{u"ShowScaleValueLines", u"ОтображатьЛинииЗначенийШкалы"};
const core::TermPair kShowSeriesScaleLabels{u"ShowSeriesScaleLabels",
                                            u"ОтображатьПодписиШкалыСерий"};
const core::TermPair kShowPointsScaleLabels{u"ShowPointsScaleLabels",
                                            u"ОтображатьПодписиШкалыТочек"};
const core::TermPair kShowValuesScaleLabels{u"ShowValuesScaleLabels",
                                            u"ОтображатьПодписиШкалыЗначений"};
const core::TermPair kValueScaleFormat{u"ValueScaleFormat", u"ФорматШкалыЗначений"};
const core::TermPair kVerticalLabels{u"VerticalLabels", u"ВертикальныеМетки"};
const core::TermPair kLabelsOrientation{u"LabelsOrientation", u"ОриентацияМеток"};
const core::TermPair kScaleColor{u"ScaleColor", u"ЦветШкал"};
const core::TermPair kScaleColorAlias{u"ScaleColor", u"ЦветШкалы"};
const core::TermPair kScaleLines{u"ScaleLines", u"ЛинииШкал"};
const core::TermPair kScaleLinesAlias{u"ScaleLines", u"ЛинииШкалы"};
const core::TermPair kShowDataTable{u"ShowDataTable", u"ОтображатьТаблицуДанных"};
const core::TermPair kVerticalLinesDataTable{u"VerticalLinesDataTable",
                                             u"ВертикальныеЛинииВТаблицеДанных"};
const core::TermPair kHorizontalLinesInDataTable{u"HorizontalLinesInDataTable",
                                                 u"ГоризонтальныеЛинииВТаблицеДанных"};
const core::TermPair kAlignDataTable{u"AlignDataTable", u"ВыравниваниеВТаблицеДанных"};
const core::TermPair kDataTableFormat{u"DataTableFormat", u"ФорматВТаблицеДанных"};
// Here the alias differs in the English word and shares the Russian one, the reverse of the other
// aliases in this list.
const core::TermPair kDataTableFormatAlias{u"FormatDataTable", u"ФорматВТаблицеДанных"};
const core::TermPair kKeysInDataTable{u"KeysInDataTable", u"КлючиВТаблицеДанных"};
const core::TermPair kSurfaceColor{u"SurfaceColor", u"ЦветПоверхности"};
const core::TermPair kRadarChartScaleType{u"RadarChartScaleType", u"ТипШкалыРадарнойДиаграммы"};
const core::TermPair kPointsScale{u"PointsScale", u"ШкалаТочек"};
const core::TermPair kValuesScale{u"ValuesScale", u"ШкалаЗначений"};
const core::TermPair kAdditionalValuesScale{u"AdditionalValuesScale",
                                            u"ДополнительнаяШкалаЗначений"};
const core::TermPair kSeriesScale{u"SeriesScale", u"ШкалаСерий"};

// Names just the rows that an accessor or lookup has to tell apart. Rows such as 13, 15, 19 and 23
// are absent because their accessors serve one property and ignore the row number. The values
// repeat the numbers in kProperties and no compile-time check ties the two, so renumbering the
// table means renumbering here.
enum Row : int32_t {
  kShowScaleRow = 6,
  kShowScaleValueLinesRow = 7,
  kShowSeriesScaleLabelsRow = 8,
  kShowPointsScaleLabelsRow = 9,
  kShowValuesScaleLabelsRow = 10,
  kValueScaleFormatRow = 11,
  kVerticalLabelsRow = 12,
  kScaleColorRow = 14,
  kShowDataTableRow = 16,
  kVerticalLinesDataTableRow = 17,
  kHorizontalLinesInDataTableRow = 18,
  kDataTableFormatRow = 20,
  kKeysInDataTableRow = 21,
  kSurfaceColorRow = 22,
  kPointsScaleRow = 28,
  kValuesScaleRow = 29,
  kAdditionalValuesScaleRow = 30,
  kSeriesScaleRow = 31,
};

// Items of the scale settings these rows touch.
constexpr int32_t kGridLinesShow = 0;
constexpr int32_t kGridLinesDontShow = 1;
// The mode that is neither yes nor no: getFlag answers it through putOpenAnswer, and setFlag
// doesn't write it.
constexpr int32_t kGridLinesAuto = 2;
constexpr int32_t kOrientationHorizontal = 0;
constexpr int32_t kOrientationVertical = 1;

struct PlotAreaTraits {
  static constexpr const CLSID& kType = ids::kTYPE_ChartPlotArea;
  static constexpr std::string_view kPresentationKey = "IDS_TYPE_PRESENTATION_PLOTAREA";
  static const core::TermPair& name() { return kTypeName; }
  static ScriptTables tables() { return ChartPlotAreaObject::typeTables(); }
};
using ChartPlotAreaTypeObject = ItemScriptTypeObject<ChartPlotAreaObject, PlotAreaTraits>;

/// The chart's flags that rows 6, 16, 17, 18 and 21 read and write, and whether a write asks for
/// an undo record.
struct ChartFlagRow {
  // Pointers to members, called on the bound chart, so one code path in getFlag and setFlag serves
  // all five rows.
  bool (ChartScriptSlots::*get)();
  void (ChartScriptSlots::*set)(bool, SetOptions);
  // Copied into SetOptions by setFlag: true for rows 6 and 16, false for rows 17, 18 and 21.
  bool recordUndo;
};

// Returns null for a row whose flag isn't held by the chart itself; getFlag and setFlag take that
// as the sign to go on to their own switch over the scale rows. The entries are static, so the
// returned pointer stays valid and is not to be freed.
const ChartFlagRow* chartFlagRow(int32_t row) {
  static const ChartFlagRow kScale{&ChartScriptSlots::getShowScale, &ChartScriptSlots::setShowScale,
                                   true};
  static const ChartFlagRow kDataTable{&ChartScriptSlots::getShowDataTable,
                                       &ChartScriptSlots::setShowDataTable, true};
  static const ChartFlagRow kVerticalLines{&ChartScriptSlots::getVerticalLinesDataTable,
                                           &ChartScriptSlots::setVerticalLinesDataTable, false};
  static const ChartFlagRow kHorizontalLines{&ChartScriptSlots::getHorizontalLinesInDataTable,
                                             &ChartScriptSlots::setHorizontalLinesInDataTable,
                                             false};
  static const ChartFlagRow kKeys{&ChartScriptSlots::getKeysInDataTable,
                                  &ChartScriptSlots::setKeysInDataTable, false};
  switch (row) {
    case kShowScaleRow:
      return &kScale;
    case kShowDataTableRow:
      return &kDataTable;
    case kVerticalLinesDataTableRow:
      return &kVerticalLines;
    case kHorizontalLinesInDataTableRow:
      return &kHorizontalLines;
    case kKeysInDataTableRow:
      return &kKeys;
    default:
      return nullptr;
  }
}

/// What older versions answer where the scale leaves it open: true; newer ones Undefined.
void putOpenAnswer(core::GenericValue& value) {
  // The comparison is strict: version 8.3.11 itself already gets Undefined, and only versions
  // below it get true.
  if (compatibilityVersion() < kVersion8_3_11)
    value.assign(true);
  else
    value.setUndefined();
}

// Turns the plain interface pointer the chart hands out into a usable scale. An object that
// doesn't offer IChartScale ends in the chart error instead of a null dereference, so callers need
// no check of their own. The result is borrowed and must not outlive the chart.
IChartScale& scaleOf(IUnknown* object) {
  com::ComPtr<IChartScale> scale = com::queryInterface<IChartScale>(object);
  if (!scale) throwChartError("IDS_CHART_BADCHART");
  // The chart keeps its scales for its whole life; the reference taken here is not needed.
  return *scale.get();
}

}  // namespace

// Row numbers run from 0 to 32 and equal the positions in the array. Rows sharing getFlag,
// setFlag, getFormat or getScale are told apart by this number alone: ShowScale arrives in getFlag
// as 6 and VerticalLabels as 12. The four scale rows, 28 to 31, have a null setter, so a script
// changes a scale through the object it reads, not by assigning another one.
const PropertyRow ChartPlotAreaObject::kProperties[] = {
    transparentRow<Self>(0),
    colorPropertyRow<Self>(kBackColor, 1),
    colorPropertyRow<Self>(kTextColor, 2),
    colorPropertyRow<Self>(kBorderColor, 3),
    fontRow<Self>(4),
    borderRow<Self>(5),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kShowScale, 6,
        ids::kTYPE_Boolean, &kShowScaleAlias),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kShowScaleValueLines, 7,
        ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kShowSeriesScaleLabels,
        8, ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kShowPointsScaleLabels,
        9, ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kShowValuesScaleLabels,
        10, ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getFormat>(), propertySetter<&Self::setFormat>(), kValueScaleFormat,
        11, ids::kTYPE_String),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kVerticalLabels, 12,
        ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getLabelsOrientation>(),
        propertySetter<&Self::setLabelsOrientation>(), kLabelsOrientation, 13,
        ids::kTYPE_ChartLabelsOrientation),
    colorPropertyRow<Self>(kScaleColor, 14, &kScaleColorAlias),
    row(propertyGetter<&Self::getScaleLines>(), propertySetter<&Self::setScaleLines>(), kScaleLines,
        15, ids::kTYPE_Line, &kScaleLinesAlias),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kShowDataTable, 16,
        ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kVerticalLinesDataTable,
        17, ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(),
        kHorizontalLinesInDataTable, 18, ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getAlignDataTable>(), propertySetter<&Self::setAlignDataTable>(),
        kAlignDataTable, 19, ids::kTYPE_Alignment),
    row(propertyGetter<&Self::getFormat>(), propertySetter<&Self::setFormat>(), kDataTableFormat,
        20, ids::kTYPE_String, &kDataTableFormatAlias),
    row(propertyGetter<&Self::getFlag>(), propertySetter<&Self::setFlag>(), kKeysInDataTable, 21,
        ids::kTYPE_Boolean),
    colorPropertyRow<Self>(kSurfaceColor, 22),
    row(propertyGetter<&Self::getRadarChartScaleType>(),
        propertySetter<&Self::setRadarChartScaleType>(), kRadarChartScaleType, 23,
        ids::kTYPE_RadarChartScaleType),
    coordinateRow<Self>(kLeft, 24),
    coordinateRow<Self>(kTop, 25),
    coordinateRow<Self>(kRight, 26),
    coordinateRow<Self>(kBottom, 27),
    row(propertyGetter<&Self::getScale>(), nullptr, kPointsScale, 28, ids::kTYPE_ChartScale,
        nullptr, false),
    row(propertyGetter<&Self::getScale>(), nullptr, kValuesScale, 29, ids::kTYPE_ChartScale,
        nullptr, false),
    row(propertyGetter<&Self::getScale>(), nullptr, kAdditionalValuesScale, 30,
        ids::kTYPE_ChartScale, nullptr, false),
    row(propertyGetter<&Self::getScale>(), nullptr, kSeriesScale, 31, ids::kTYPE_ChartScale,
        nullptr, false),
    placementRow<Self>(32, ids::kTYPE_ChartPlotAreaPlacement),
};

// Compares the count only; a wrong row number inside the table would still compile.
static_assert(std::size(ChartPlotAreaObject::kProperties) == ChartPlotAreaObject::kPropertyCount);

// Filled by position, in the member order of ChartAreaOperations. The colour list covers rows 1 to
// 3 in that order; the two further colours of the plot area, rows 14 and 22, come from
// extraColorRow.
const ChartAreaOperations ChartPlotAreaObject::kOperations = {
    &ChartScriptSlots::getPlotAreaTransparent,
    &ChartScriptSlots::setPlotAreaTransparent,
    &ChartScriptSlots::getPlotAreaFont,
    &ChartScriptSlots::setPlotAreaFont,
    &ChartScriptSlots::getPlotAreaBorder,
    &ChartScriptSlots::setPlotAreaBorder,
    &ChartScriptSlots::getPlotAreaCoordinates,
    &ChartScriptSlots::setPlotAreaCoordinates,
    &ChartScriptSlots::getPlotAreaPlacement,
    &ChartScriptSlots::setPlotAreaPlacement,
    &ids::kTYPE_ChartPlotAreaPlacement,
    &ids::kCLSID_ChartPlotAreaPlacementManager,
    {{&ChartScriptSlots::getPlotAreaBackColor, &ChartScriptSlots::setPlotAreaBackColor, false},
     {&ChartScriptSlots::getPlotAreaTextColor, &ChartScriptSlots::setPlotAreaTextColor, false},
     {&ChartScriptSlots::getPlotAreaBorderColor, &ChartScriptSlots::setPlotAreaBorderColor,
      false}}};

// Supplies the chart methods for the colour rows that lie outside the run of rows 1 to 3. Row 14
// gives the scale colour and row 22 the surface colour; null means the row is not an extra colour.
// A new colour row elsewhere in the table needs a case here.
const ChartAreaColorRow* ChartPlotAreaObject::extraColorRow(int32_t row) {
  static const ChartAreaColorRow kScale{&ChartScriptSlots::getScaleColor,
                                        &ChartScriptSlots::setScaleColor, false};
  static const ChartAreaColorRow kSurface{&ChartScriptSlots::getSurfaceColor,
                                          &ChartScriptSlots::setSurfaceColor, true};
  switch (row) {
    case kScaleColorRow:
      return &kScale;
    case kSurfaceColorRow:
      return &kSurface;
    default:
      return nullptr;
  }
}

ScriptTables ChartPlotAreaObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartPlotAreaObject::ChartPlotAreaObject()
    : ChartAreaObjectBase(ids::kTYPE_ChartPlotArea, typeTables()) {}

// Uses the same type identifier that the constructor passes to the base, so the object and its
// definition describe one type.
HRESULT ChartPlotAreaObject::finalConstruct() {
  bindToTypeDefinition(*this, *this, ids::kTYPE_ChartPlotArea);
  return S_OK;
}

// The three helpers ask the chart anew on each call and keep nothing in this object. There is none
// for the additional values scale, because no flag, format or orientation row works on it;
// getScale hands that one out directly.
IChartScale& ChartPlotAreaObject::pointsScale(ChartScriptSlots& chart) {
  return scaleOf(chart.getPointsScale());
}
IChartScale& ChartPlotAreaObject::valuesScale(ChartScriptSlots& chart) {
  return scaleOf(chart.getValuesScale());
}
IChartScale& ChartPlotAreaObject::seriesScale(ChartScriptSlots& chart) {
  return scaleOf(chart.getSeriesScale());
}

// Reads a boolean row from one of two places: the chart's own flags, found through chartFlagRow,
// or a setting of one scale. The result may be Undefined instead of a boolean when the scale has
// no definite answer. False is returned only for a row this method doesn't serve.
bool ChartPlotAreaObject::getFlag(int32_t row, core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  if (const ChartFlagRow* flag = chartFlagRow(row)) {
    value.assign((chart.*flag->get)());
    return true;
  }
  switch (row) {
    case kShowScaleValueLinesRow: {
      int32_t mode = valuesScale(chart).getGridLinesShowMode();
      // Mode 0 reads as true and mode 1 as false. Mode 2 goes to putOpenAnswer, so it is true
      // below 8.3.11 and Undefined from there on; any other number is Undefined in every version.
      if (mode == kGridLinesShow || mode == kGridLinesDontShow)
        value.assign(mode == kGridLinesShow);
      else if (mode == kGridLinesAuto)
        putOpenAnswer(value);
      else
        value.setUndefined();
      return true;
    }
    case kShowSeriesScaleLabelsRow:
    case kShowPointsScaleLabelsRow:
    case kShowValuesScaleLabelsRow: {
      // The case labels admit three rows only, so the last branch can stand for the values scale
      // without a further test: row 8 picks series, row 9 points, row 10 values.
      IChartScale& scale = row == kShowSeriesScaleLabelsRow   ? seriesScale(chart)
                           : row == kShowPointsScaleLabelsRow ? pointsScale(chart)
                                                              : valuesScale(chart);
      // The return value of areLabelsShown says whether the scale has a definite answer, and the
      // argument receives that answer. When it returns false, the content of shown is ignored.
      bool shown = true;
      if (scale.areLabelsShown(shown))
        value.assign(shown);
      else
        putOpenAnswer(value);
      return true;
    }
    case kVerticalLabelsRow:
      // Anything other than orientation 1 reads as false, so this property can't tell the
      // remaining orientations apart; LabelsOrientation, row 13, returns the orientation itself.
      value.assign(pointsScale(chart).getLabelOrientation() == kOrientationVertical);
      return true;
    default:
      return false;
  }
}

// The counterpart of getFlag, with the same split between chart flags and scale settings. An open
// setting can be read but not written: assigning true or false always stores a definite choice.
bool ChartPlotAreaObject::setFlag(int32_t row, const core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  // Converted before any setter is called, so a value that can't be converted leaves the chart as
  // it was.
  const bool flag = booleanOf(value);
  // Chart flags ask for notification in every case, but for undo only where their entry says so.
  // Writing row 16 passes recordUndo true, writing row 17 passes false.
  if (const ChartFlagRow* chartFlag = chartFlagRow(row)) {
    (chart.*chartFlag->set)(flag, SetOptions{.notify = true, .recordUndo = chartFlag->recordUndo});
    return finishWrite(chart);
  }
  switch (row) {
    case kShowScaleValueLinesRow:
      // Stores 0 or 1, never 2, so assigning a value just read from an automatic scale makes the
      // setting explicit.
      valuesScale(chart).setGridLinesShowMode(flag ? kGridLinesShow : kGridLinesDontShow);
      break;
    case kShowSeriesScaleLabelsRow:
      seriesScale(chart).setLabelsShown(flag);
      break;
    case kShowPointsScaleLabelsRow:
      pointsScale(chart).setLabelsShown(flag);
      break;
    case kShowValuesScaleLabelsRow:
      valuesScale(chart).setLabelsShown(flag);
      break;
    case kVerticalLabelsRow:
      // Writes the same points scale setting as LabelsOrientation. Assigning false here stores 0
      // and so replaces any other orientation set through row 13.
      pointsScale(chart).setLabelOrientation(flag ? kOrientationVertical : kOrientationHorizontal);
      break;
    default:
      return false;
  }
  // Reached by the scale rows only; the chart flags have returned above. The scale setters take no
  // SetOptions, so finishWrite is the one step here that involves the chart after the change.
  return finishWrite(chart);
}

// Picks the text for the chart's current language out of a multilingual format. The values scale
// holds the format of row 11 and the chart that of row 20, so the row decides whom to ask.
bool ChartPlotAreaObject::getFormat(int32_t row, core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  // Kept in a local variable because getString receives only a view, which needs the string to
  // stay alive during the call.
  tql::WString language = chart.currentLanguage();
  if (row == kValueScaleFormatRow)
    value.assign(valuesScale(chart).getLabelFormat().getString(language.view()));
  else if (row == kDataTableFormatRow)
    value.assign(chart.getDataTableFormat().getString(language.view()));
  else
    return false;
  return true;
}

bool ChartPlotAreaObject::setFormat(int32_t row, const core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  // An unknown row is turned away before the value is converted, so it can't fail with a
  // conversion error instead.
  if (row != kValueScaleFormatRow && row != kDataTableFormatRow) return false;
  // The format keeps only the current language's text afterwards.
  core::LocalWString format(chart.currentLanguage().view(), stringOf(value));
  // Only the data table format goes through a chart setter, which takes notification options; the
  // scale's setter takes just the format.
  if (row == kValueScaleFormatRow)
    valuesScale(chart).setLabelFormat(format);
  else
    chart.setDataTableFormat(format, SetOptions::notifying(nullptr));
  return finishWrite(chart);
}

// Reads the number from the points scale and wraps it as a value of the script enumeration. It is
// the same number VerticalLabels reduces to a boolean.
bool ChartPlotAreaObject::getLabelsOrientation(int32_t, core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  putEnumValue(value, ids::kCLSID_ChartLabelsOrientationManager,
               pointsScale(chart).getLabelOrientation());
  return true;
}

bool ChartPlotAreaObject::setLabelsOrientation(int32_t, const core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  // The expected enumeration type is passed along with the value, and the item is taken before the
  // scale is touched.
  int32_t orientation = enumItemOf(value, ids::kTYPE_ChartLabelsOrientation);
  pointsScale(chart).setLabelOrientation(orientation);
  return finishWrite(chart);
}

// Wraps the chart's line in a new script value, so this getter, unlike getScale, doesn't hand out
// an object of the chart.
bool ChartPlotAreaObject::getScaleLines(int32_t, core::GenericValue& value) {
  value.assign(newLineValue(boundChart().getScaleLines()));
  return true;
}

bool ChartPlotAreaObject::setScaleLines(int32_t, const core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  core::KyLine line;
  // A value that yields no line is refused as a type mismatch before the chart's setter runs, so
  // the old line stays in place.
  if (!lineOf(value, line)) throw core::property_type_mismatch();
  chart.setScaleLines(line, SetOptions::notifying(nullptr));
  return finishWrite(chart);
}

bool ChartPlotAreaObject::getAlignDataTable(int32_t, core::GenericValue& value) {
  putEnumValue(value, ids::kCLSID_AlignmentManager, boundChart().getAlignDataTable());
  return true;
}

bool ChartPlotAreaObject::setAlignDataTable(int32_t, const core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  int32_t item = enumItemOf(value, ids::kTYPE_Alignment);
  // Two items of the general alignment enumeration are not accepted for the data table. Item 3,
  // for instance, passes the conversion above but ends here as a value mismatch, with the chart
  // unchanged, while item 2 goes on to the setter.
  if (item == 3 || item == 4) throw core::property_value_mismatch();
  chart.setAlignDataTable(item, SetOptions::notifying(nullptr));
  return finishWrite(chart);
}

bool ChartPlotAreaObject::getRadarChartScaleType(int32_t, core::GenericValue& value) {
  putEnumValue(value, ids::kCLSID_RadarChartScaleTypeManager,
               boundChart().getRadarChartScaleType());
  return true;
}

// Asks for undoable options, where the other enumeration setter of the chart, setAlignDataTable,
// asks for notifying ones.
bool ChartPlotAreaObject::setRadarChartScaleType(int32_t, const core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  chart.setRadarChartScaleType(enumItemOf(value, ids::kTYPE_RadarChartScaleType),
                               SetOptions::undoable(nullptr));
  return finishWrite(chart);
}

// Serves the four read-only scale rows. It works with the plain pointer and doesn't go through
// scaleOf, so a scale the chart doesn't have reads as Undefined rather than raising the chart
// error. Row 30, for example, gives the additional values scale or Undefined.
bool ChartPlotAreaObject::getScale(int32_t row, core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  IUnknown* scale = nullptr;
  switch (row) {
    case kPointsScaleRow:
      scale = chart.getPointsScale();
      break;
    case kValuesScaleRow:
      scale = chart.getValuesScale();
      break;
    case kAdditionalValuesScaleRow:
      scale = chart.getAdditionalValuesScale();
      break;
    case kSeriesScaleRow:
      scale = chart.getSeriesScale();
      break;
    default:
      return false;
  }
  // The chart's own object, not a copy: writes through it change the chart's scale.
  if (scale)
    value.assign(scale);
  else
    value.setUndefined();
  return true;
}

// The value object may be created alone or as part of an outer object; aggregation is allowed
// explicitly here.
HRESULT createChartPlotAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartPlotAreaObject, com::Aggregation::Supported>::create(outer, iid, out);
}

// Makes the type object, not a plot area: it is built from PlotAreaTraits and shares its property
// table with the value object through typeTables.
HRESULT createChartPlotAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return ChartPlotAreaTypeObject::createCounted(outer, iid, out);
}

core::ScriptNameList chartPlotAreaTypeNames() { return ChartPlotAreaTypeObject::scriptNames(); }

}  // namespace chart
