/*
 * Holds the method table of the script value and the code behind its rows. Each method binds the
 * chart first, then reads its arguments by position, and hands the work to the chart or its
 * palette description. Those that change data or appearance also tell the chart's change tracking,
 * since later readers learn of the change from there. SetValue and GetValue share
 * resolveItemArgument, which turns a point or series argument into a checked index. A null result
 * pointer means that the caller wants no answer.
 */
#include "script/chart/ChartObject.h"

// The method table of "Chart" and its ten methods.

#include "engine/ChartCollectionLimits.h"
#include "engine/IChartColorPaletteDescription.h"
#include "module/ChartBindings.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/core/FormattedString.h"
#include "platform/core/Picture.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/RecordValues.h"
#include "script/ChartScriptSlots.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The method rows keep the address of these pairs, so they must live as long as the table.
const core::TermPair kSetValueName{u"SetValue", u"УстановитьЗначение"};
const core::TermPair kGetValueName{u"GetValue", u"ПолучитьЗначение"};
const core::TermPair kClearName{u"Clear", u"Очистить"};
const core::TermPair kTransposeName{u"Transpose", u"Транспонировать"};
const core::TermPair kGetPictureName{u"GetPicture", u"ПолучитьКартинку"};
const core::TermPair kSetSeriesName{u"SetSeries", u"УстановитьСерию"};
const core::TermPair kSetPointName{u"SetPoint", u"УстановитьТочку"};
const core::TermPair kSetPaletteName{u"SetPalette", u"УстановитьПалитру"};
const core::TermPair kGetPaletteName{u"GetPalette", u"ПолучитьПалитру"};
const core::TermPair kFillSeriesColorsName{u"FillSeriesColors", u"ЗаполнитьЦветаСерий"};

/// The item of ChartColorPalette that names a palette of the script's own colours.
constexpr int32_t kCustomPalette = 12;
/// The picture format GetPicture renders in when none is given.
constexpr int32_t kDefaultPictureFormat = 1;

/// The default of GetPicture's PictureFormat, made at the time of the call.
core::Value pictureFormatDefault() {
  core::GenericValue value;
  // When the enumeration's manager cannot be made, the default comes out Undefined.
  putEnumValue(value, ids::kCLSID_PictureFormatManager, kDefaultPictureFormat);
  return value;
}

DefaultValueEntry required() { return DefaultValueEntry{}; }
// A fixed default, stored in the row once and reused for every call that omits the argument.
DefaultValueEntry optional(core::Value value) {
  return DefaultValueEntry{std::move(value), true, nullptr};
}
// A default made by a function, for values that cannot be built with the table: the table is set
// up at static initialisation, while an enumeration value needs its manager from the process.
DefaultValueEntry provided(core::Value (*provider)()) {
  return DefaultValueEntry{core::Value(), true, provider};
}

MethodRow makeMethod(int32_t id, MethodFunction method, const core::TermPair& name,
                     int32_t parameterCount, bool hasResult,
                     std::vector<DefaultValueEntry> defaults,
                     core::TypeDomainPattern resultTypes = {}) {
  return MethodRow{
      method, &name, parameterCount, hasResult, std::move(defaults), id, std::move(resultTypes)};
}

/// Argument index of the call, or null when the call gives fewer arguments.
const core::GenericValue* argumentAt(const std::vector<core::GenericValue*>& params,
                                     std::size_t index) {
  return index < params.size() ? params[index] : nullptr;
}

core::Value argumentValue(const std::vector<core::GenericValue*>& params, std::size_t index) {
  const core::GenericValue* argument = argumentAt(params, index);
  // An omitted argument reads as Undefined, so callers need no null check of their own.
  return argument ? core::Value(*argument) : core::Value();
}

com::ComPtr<IChartColorPaletteDescription> paletteOf(ChartScriptSlots& chart) {
  com::ComPtr<IChartColorPaletteDescription> palette =
      com::queryInterface<IChartColorPaletteDescription>(chart.getColorPaletteDescription());
  // Callers use the answer without a check, because a missing description raises here.
  if (!palette) core::throwPlatformError(u"The chart has no colour palette description");
  return palette;
}

/// A size argument of GetPicture: a value that is no number counts as 0; below 0 is refused.
int32_t pictureSize(const core::GenericValue* argument, int parameter) {
  core::Numeric number;
  // Omitted and non-numeric arguments both end as 0, so only a real negative number such as -5
  // raises, and the error carries the parameter's index.
  if (!argument || !tryNumericOf(*argument, number)) return 0;
  if (number.sign() < 0) throw core::parameter_value_mismatch(parameter);
  return number.toInt32();
}

}  // namespace

// The ids run from 0 to 9 in row order, and each parameter count equals the number of default
// entries in its row. A new method needs its row, its id and kMethodCount changed together. Rows
// without a result type leave the pattern empty, as GetValue does, whose cell may hold different
// kinds of value.
const MethodRow ChartObject::kMethods[] = {
    makeMethod(
        0, methodFunction<&ChartObject::setValue>(), kSetValueName, 5, false,
        {required(), required(), required(), optional(core::Value()), optional(core::Value(u""))}),
    makeMethod(1, methodFunction<&ChartObject::getValue>(), kGetValueName, 2, true,
               {required(), required()}),
    makeMethod(2, methodFunction<&ChartObject::clear>(), kClearName, 0, false, {}),
    makeMethod(3, methodFunction<&ChartObject::transpose>(), kTransposeName, 0, false, {}),
    makeMethod(
        4, methodFunction<&ChartObject::getPicture>(), kGetPictureName, 3, true,
        {optional(core::Value(0)), optional(core::Value(0)), provided(&pictureFormatDefault)},
        core::TypeDomainPattern(ids::kTYPE_Picture)),
    makeMethod(5, methodFunction<&ChartObject::setSeries>(), kSetSeriesName, 1, true, {required()},
               core::TypeDomainPattern(ids::kTYPE_ChartSeries)),
    makeMethod(6, methodFunction<&ChartObject::setPoint>(), kSetPointName, 1, true, {required()},
               core::TypeDomainPattern(ids::kTYPE_ChartPoint)),
    makeMethod(7, methodFunction<&ChartObject::setPalette>(), kSetPaletteName, 1, false,
               {required()}),
    makeMethod(8, methodFunction<&ChartObject::getPalette>(), kGetPaletteName, 0, true, {},
               core::TypeDomainPattern(ids::kTYPE_Array)),
    makeMethod(9, methodFunction<&ChartObject::fillSeriesColors>(), kFillSeriesColorsName, 1, false,
               {required()}),
};

// typeTables builds its span from kMethodCount, so a table shorter than the count would be read
// past its end.
static_assert(std::size(ChartObject::kMethods) == ChartObject::kMethodCount);

// Accepts either an item object or a plain number, and point selects which of the two collections
// is meant. Both routes end in the same range check. With three stored points, 0 to 2 pass, while
// 3 and -1 raise a value mismatch.
int32_t ChartObject::resolveItemArgument(const core::GenericValue* argument, bool point) {
  ChartScriptSlots& chart = ensureChartModel();
  int32_t index = -1;
  com::ComPtr<ChartItemBinding> handle =
      argument ? argument->queryObject<ChartItemBinding>() : nullptr;
  if (handle) {
    // Ids are looked up in this chart, so an item of another chart must be refused first: its id
    // could match an unrelated item here. The cast makes both sides IChart pointers, so the same
    // object compares equal.
    if (handle->getChart() != static_cast<IChart*>(&chart)) throw core::property_value_mismatch();
    const bool found = point ? chart.findPointIndexById(handle->getId(), index)
                             : chart.findSeriesIndexById(handle->getId(), index);
    // An item object can outlive its place in the chart; its id is then no longer found.
    if (!found) throw core::property_value_mismatch();
  } else {
    core::Numeric number;
    if (!argument || !tryNumericOf(*argument, number)) throw core::parameter_type_mismatch(0);
    index = number.toInt32();
  }
  // The summary series (-1) is no cell of the chart's own data.
  const int32_t count = point ? chart.getStoredPointCount() : chart.getStoredSeriesCount();
  if (index < 0 || index >= count) throw core::property_value_mismatch();
  return index;
}

bool ChartObject::setValue(int32_t, core::GenericValue*,
                           const std::vector<core::GenericValue*>& params) {
  ChartScriptSlots& chart = ensureChartModel();
  // Everything that can be refused is resolved before the chart is written, so a bad argument or
  // an overlong tooltip leaves the cell as it was.
  const int32_t point = resolveItemArgument(argumentAt(params, 0), true);
  const int32_t series = resolveItemArgument(argumentAt(params, 1), false);
  const core::Value value = argumentValue(params, 2);
  const core::Value details = argumentValue(params, 3);
  const core::Value toolTip = argumentValue(params, 4);

  tql::WString toolTipText;
  bool toolTipFormatted = false;
  if (com::ComPtr<core::IFormattedStringValue> formatted =
          toolTip.queryObject<core::IFormattedStringValue>()) {
    core::FormattedString text;
    formatted->get(text);
    // A formatted string holds text per language; only the one for the chart's current language is
    // kept as the tooltip, and the flag below records that it was formatted.
    toolTipText = text.getData().selectString(chart.currentLanguage().view());
    toolTipFormatted = true;
  } else if (!toolTip.isUndefined()) {
    // An Undefined tooltip skips this branch and leaves the text empty.
    toolTipText = toolTip.getString();
  }
  checkTextLength(toolTipText.size());

  // Checked after the arguments, so a wrong argument is reported even while editing is locked.
  if (chart.isValueEditLocked()) throwChartError("IDS_CHART_BADMODE");
  core::Rect invalid;
  chart.setValue(point, series, value, details, toolTipText, toolTipFormatted,
                 SetOptions::notifying(&invalid), false);
  // The log takes item ids, not the indexes used for the write, because an index can come to mean
  // another item once points or series move.
  chart.changeLog().recordValueChanged(chart.ownItemId(point, true), chart.ownItemId(series, false),
                                       chart.getStoredSeriesCount(), chart.getStoredPointCount());
  return true;
}

bool ChartObject::getValue(int32_t, core::GenericValue* result,
                           const std::vector<core::GenericValue*>& params) {
  ChartScriptSlots& chart = ensureChartModel();
  const int32_t point = resolveItemArgument(argumentAt(params, 0), true);
  const int32_t series = resolveItemArgument(argumentAt(params, 1), false);
  // The arguments are resolved before this return, so a wrong point or series raises even when
  // nobody takes the result.
  if (!result) return true;
  com::ComPtr<IUnknown> cell;
  chart.getValueObject(cell, point, series);
  if (cell)
    result->assign(cell.get());
  else
    result->setUndefined();
  return true;
}

bool ChartObject::clear(int32_t, core::GenericValue*, const std::vector<core::GenericValue*>&) {
  ChartScriptSlots& chart = ensureChartModel();
  // The marking comes before the clear, while the chart still has the data that is about to go.
  chart.markAllDataChanged();
  chart.clear();
  return true;
}

bool ChartObject::transpose(int32_t, core::GenericValue*, const std::vector<core::GenericValue*>&) {
  ChartScriptSlots& chart = ensureChartModel();
  // With automatic transposition on, the call succeeds without touching the data or the change
  // marks.
  if (chart.getAutoTransposition()) return true;
  chart.markAllDataChanged();
  chart.transpose();
  return true;
}

bool ChartObject::getPicture(int32_t, core::GenericValue* result,
                             const std::vector<core::GenericValue*>& params) {
  ChartScriptSlots& chart = ensureChartModel();
  const int32_t width = pictureSize(argumentAt(params, 0), 0);
  const int32_t height = pictureSize(argumentAt(params, 1), 1);
  const core::GenericValue* formatArgument = argumentAt(params, 2);
  // A given format must be an item of the picture format enumeration; enumItemOf raises for a
  // plain number. Only an omitted argument takes the constant.
  const int32_t format = formatArgument ? enumItemOf(*formatArgument, ids::kTYPE_PictureFormat)
                                        : kDefaultPictureFormat;
  // No rendering takes place without a result, so the zoom is not touched either.
  if (!result) return true;

  // The picture is taken at 100 percent; the chart's own zoom comes back whatever the rendering
  // does, a failure included.
  const int32_t zoom = chart.getZoom();
  chart.setZoom(100, false);
  core::KyPicture picture;
  try {
    chart.getPicture(picture, width, height, format, false, nullptr, nullptr, nullptr);
  } catch (...) {
    chart.setZoom(zoom, false);
    // The exception goes on unchanged after the zoom is back, so the script sees the rendering's
    // own error.
    throw;
  }
  // Restored before the picture value is made, so a failure to make that value cannot leave the
  // chart at 100 percent.
  chart.setZoom(zoom, false);
  com::ComPtr<core::IPictureValue> value =
      createProcessObject<core::IPictureValue>(ids::kCLSID_PictureValue);
  if (!value) core::throwPlatformError(u"The process cannot make a picture value");
  value->set(picture);
  result->assign(value.get());
  return true;
}

bool ChartObject::setSeries(int32_t, core::GenericValue* result,
                            const std::vector<core::GenericValue*>& params) {
  ChartScriptSlots& chart = ensureChartModel();
  if (!result) return true;
  // The argument goes to the chart unexamined, unlike in SetValue: which kinds of value name a
  // series is the chart's decision. No series in return gives Undefined, not an error.
  com::ComPtr<core::IContext> series =
      chart.setSeries(core::GenericValue(argumentValue(params, 0)));
  if (series)
    result->assign(series.get());
  else
    result->setUndefined();
  return true;
}

bool ChartObject::setPoint(int32_t, core::GenericValue* result,
                           const std::vector<core::GenericValue*>& params) {
  ChartScriptSlots& chart = ensureChartModel();
  if (!result) return true;
  // Works as setSeries does, for points.
  com::ComPtr<core::IContext> point = chart.setPoint(core::GenericValue(argumentValue(params, 0)));
  if (point)
    result->assign(point.get());
  else
    result->setUndefined();
  return true;
}

bool ChartObject::setPalette(int32_t, core::GenericValue*,
                             const std::vector<core::GenericValue*>& params) {
  ChartScriptSlots& chart = ensureChartModel();
  const core::GenericValue* argument = argumentAt(params, 0);
  if (!argument) throw core::property_type_mismatch();
  com::ComPtr<core::IPlatformArray> colors = argument->queryObject<core::IPlatformArray>();
  // Both checks on the argument come before the palette is touched, so a value that is not an
  // array leaves the current palette selected.
  if (!colors) throw core::property_type_mismatch();
  com::ComPtr<IChartColorPaletteDescription> palette = paletteOf(chart);
  // The custom palette is selected first and then filled from the array, so the colours given by
  // the script are the ones in use.
  palette->setColorPalette(kCustomPalette);
  palette->setPaletteFromArray(colors.get());
  chart.markPropertiesChanged();
  return true;
}

bool ChartObject::getPalette(int32_t, core::GenericValue* result,
                             const std::vector<core::GenericValue*>&) {
  ChartScriptSlots& chart = ensureChartModel();
  if (!result) return true;
  com::ComPtr<IChartColorPaletteDescription> palette = paletteOf(chart);
  // Reads the colours of whichever palette is selected now, so the answer is not limited to
  // colours set through SetPalette.
  com::ComPtr<core::IPlatformArray> colors = palette->getPaletteArray(palette->getColorPalette());
  if (colors)
    result->assign(colors.get());
  else
    result->setUndefined();
  return true;
}

bool ChartObject::fillSeriesColors(int32_t, core::GenericValue*,
                                   const std::vector<core::GenericValue*>& params) {
  ChartScriptSlots& chart = ensureChartModel();
  com::ComPtr<IUnknown> appearance;
  const core::GenericValue* argument = argumentAt(params, 0);
  // An omitted or Undefined argument leaves appearance null and is passed on as such. Any other
  // value must offer the appearance interface, otherwise the call raises before a colour changes.
  if (argument && !argument->isUndefined()) {
    core::IValue* object = argument->getIValue();
    if (object) object->QueryInterface(ids::kIID_ValueAppearanceValue, appearance.putVoid());
    if (!appearance) throw core::parameter_type_mismatch(0);
  }
  chart.fillSeriesColors(appearance.get());
  chart.markChanged();
  chart.notifyChanged(nullptr, true);
  // The fill concerns the whole set of series, so each stored one gets its own record. With three
  // series the loop logs the ids at indexes 0, 1 and 2; the summary series at -1 is not included.
  for (int32_t series = 0; series < chart.getStoredSeriesCount(); ++series)
    chart.recordSeriesChanged(chart.ownItemId(series, false));
  return true;
}

}  // namespace chart
