// The presentation text of ChartScaleObject: every property that differs from its default, as
// "caption = value; " items in a fixed order.
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/core/MODX_Process.h"
#include "platform/core/NumericFormat.h"
#include "platform/core/RecordValues.h"
#include "script/ChartScaleObject.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

using KeyList = std::initializer_list<std::string_view>;

// The UI text of the item's key by item number; empty for an item without one.
tql::WString itemText(int32_t item, KeyList keys) {
  // The setting is a plain integer, so its range is checked before the list is indexed. A number
  // outside the list gives an empty value while the caller still writes the caption: with three
  // keys, item 3 comes out as "caption = ; ".
  if (item < 0 || static_cast<std::size_t>(item) >= keys.size()) return tql::WString();
  return loadChartString(*(keys.begin() + item));
}

// The presentation that the platform's value object gives for a record; empty when the process
// has no such object.
template <class Interface, class Record>
tql::WString valueObjectText(com::ComPtr<Interface> object, const Record& record) {
  if (!object) return tql::WString();
  object->set(record);
  // The text is read through IValue, queried from the same object that has just taken the record;
  // an object without that interface also yields an empty text.
  com::ComPtr<core::IValue> value = object.template as<core::IValue>();
  return value ? value->getString() : tql::WString();
}

// The result of lineOf is ignored here because getPresentation calls this only after lineOf has
// returned true for the same field.
tql::WString lineText(const core::Value& field) {
  core::KyLine line;
  lineOf(field, line);
  return valueObjectText(createLineValue(), line);
}

tql::WString colorText(const core::Color& color) {
  return valueObjectText(createColorValue(), color);
}

// A logical font is spelled out here as "face, size", system and style fonts are left to the
// platform's font value object, and other kinds give an empty text.
tql::WString fontText(const core::Font& font) {
  switch (font.kind()) {
    case core::FontKind::Logical: {
      tql::WString text = font.faceName();
      text.append(u", ");
      // The height may be negative, so its sign is dropped before the division by ten: -120 and
      // 120 both print 12.
      text.append(core::Numeric(std::abs(font.height()) / 10).toString());
      return text;
    }
    case core::FontKind::System:
    case core::FontKind::Style:
      return valueObjectText(createFontValue(), font);
    default:
      return tql::WString();
  }
}

// Without a current process the default-constructed format is returned, so callers can format
// numbers either way.
core::NumericFormat processNumberFormat() {
  core::NumericFormat format;
  if (core::MODX_Process* process = core::current_process()) process->getNumericFormat(format);
  return format;
}

}  // namespace

// The local only serves as the out argument; getPresentation returns its text by value, so nothing
// refers to the local afterwards.
tql::WString ChartScaleObject::getString() {
  tql::WString text;
  return getPresentation(text);
}

// Each setting is compared with its own default and skipped when equal. With scaleLocation 2 and
// the rest at their defaults, the result is one item: the placement caption, " = ", the EDGE text
// and "; ".
tql::WString ChartScaleObject::getPresentation(tql::WString& out) {
  const ChartScaleSettings& s = m_settings;
  const tql::WString language = currentLanguageCode();
  const core::NumericFormat numbers = processNumberFormat();
  tql::WString text;
  // The separator follows each item instead of standing between items, so a text with items ends
  // in "; ".
  auto item = [&](std::string_view caption, const tql::WString& value) {
    text.append(loadChartString(caption));
    text.append(u" = ");
    text.append(value);
    text.append(u"; ");
  };
  // Scratch record for the two line tests below: only the result of lineOf matters there, and
  // lineText converts the field again for itself.
  core::KyLine line;

  // The key lists here and below are indexed by the stored number, so their order must follow the
  // item numbers: 1 picks BASEVALUE, 2 picks EDGE.
  if (s.scaleLocation != 0)
    item("IDS_CHARTSCALE_SCALEPLACEMENT",
         itemText(s.scaleLocation,
                  {"IDS_CHARTSCALEPLACEMENT_AUTO", "IDS_CHARTSCALEPLACEMENT_BASEVALUE",
                   "IDS_CHARTSCALEPLACEMENT_EDGE"}));
  if (lineOf(s.scaleLine, line)) item("IDS_CHARTSCALE_SCALELINE", lineText(s.scaleLine));
  if (!s.scaleLineColor.isAutomatic())
    item("IDS_CHARTSCALE_SCALELINECOLOR", colorText(s.scaleLineColor));
  if (!s.scaleStep.isZero()) item("IDS_CHARTSCALE_SCALESTEP", numbers.format(s.scaleStep));
  if (s.scaleMarkLocation != 0)
    item("IDS_CHARTSCALE_SCALEMARK",
         itemText(s.scaleMarkLocation,
                  {"IDS_CHARTSCALEMARKTYPE_AUTO", "IDS_CHARTSCALEMARKTYPE_OUTSIDE",
                   "IDS_CHARTSCALEMARKTYPE_INSIDE", "IDS_CHARTSCALEMARKTYPE_CENTER",
                   "IDS_CHARTSCALEMARKTYPE_NONE"}));
  if (s.showInChart != 0)
    item("IDS_CHARTSCALE_SHOWINCHART",
         itemText(s.showInChart,
                  {"IDS_CHARTSERIESSHOWONPAINT_AUTO", "IDS_CHARTSERIESSHOWONPAINT_SHOW",
                   "IDS_CHARTSERIESSHOWONPAINT_NOTSHOW"}));
  // The default is 2, the AUTO entry at the end of the list, so 0 (SHOW) is written out although
  // zero means "leave out" for most other choices.
  if (s.gridLinesShowMode != 2)
    item("IDS_CHARTSCALE_SHOWGRIDLINES",
         itemText(s.gridLinesShowMode,
                  {"IDS_CHARTSCALESHOWGRID_SHOW", "IDS_CHARTSCALESHOWGRID_DONTSHOW",
                   "IDS_CHARTSCALESHOWGRID_AUTO"}));
  if (lineOf(s.gridLine, line)) item("IDS_CHARTSCALE_GRIDLINE", lineText(s.gridLine));
  if (!s.gridLineColor.isAutomatic())
    item("IDS_CHARTSCALE_GRIDLINESCOLOR", colorText(s.gridLineColor));
  if (s.scaleLabelLocation != 0)
    item("IDS_CHARTSCALE_LABELSPLACEMENT",
         itemText(
             s.scaleLabelLocation,
             {"IDS_CHARTSCALELABELSPLACEMENT_AUTO", "IDS_CHARTSCALELABELSPLACEMENT_NONE",
              "IDS_CHARTSCALELABELSPLACEMENT_INSIDE", "IDS_CHARTSCALELABELSPLACEMENT_OUTSIDE"}));
  // The test looks at the text as a whole, while the item shows just the string for the current
  // language.
  if (!s.labelFormat.empty())
    item("IDS_CHARTSCALE_LABELSFORMAT", s.labelFormat.getString(language));
  if (!s.labelFont.isAutomatic()) item("IDS_CHARTSCALE_LABELSFONT", fontText(s.labelFont));
  if (!s.labelColor.isAutomatic()) item("IDS_CHARTSCALE_LABELSCOLOR", colorText(s.labelColor));
  // Automatic orientation is number 2 here, so horizontal (0) counts as a set value and is listed.
  if (s.labelOrientation != 2)
    item("IDS_CHARTSCALE_LABELSORIENTATION",
         itemText(s.labelOrientation, {"IDS_CHART_LAHOR", "IDS_CHART_LAVER", "IDS_CHART_LAAUTO",
                                       "IDS_CHART_LACUSTOMANGLE"}));
  if (!s.labelAngle.isZero()) item("IDS_CHARTSCALE_LABELSANGLE", numbers.format(s.labelAngle));
  // Zero is the default row count. The count is printed with plain toString, not with the process
  // number format that the step and the angle use.
  if (s.maxLabelRows != 0)
    item("IDS_CHARTSCALE_MAXLABELSLINES", core::Numeric(s.maxLabelRows).toString());
  if (s.showTitle != 0)
    item("IDS_CHARTSCALE_SHOWHEADER", itemText(s.showTitle, {"IDS_CHARTSHOWSCALEHEADER_AUTO",
                                                             "IDS_CHARTSHOWSCALEHEADER_DONTSHOW",
                                                             "IDS_CHARTSHOWSCALEHEADER_SHOW"}));
  if (s.titleTextSource != 0)
    item("IDS_CHARTSCALE_HEADERCALCULATION",
         itemText(s.titleTextSource,
                  {"IDS_CHARTSCALEHEADERTEXTSOURCE_AUTO", "IDS_CHARTSCALEHEADERTEXTSOURCE_USETEXT",
                   "IDS_CHARTSCALEHEADERTEXTSOURCE_AUTOTEXT"}));
  if (!s.titleText.empty()) item("IDS_CHARTSCALE_HEADERTEXT", s.titleText.getString(language));
  // The default is 2, INSPECIALAREA; only the other placements produce an item.
  if (s.titlePlacement != 2)
    item("IDS_CHARTSCALE_HEADERPLACEMENT",
         itemText(s.titlePlacement, {"IDS_CHARTSCALEHEADERLOCATION_WITHAXIS",
                                     "IDS_CHARTSCALEHEADERLOCATION_INDRAWAREA",
                                     "IDS_CHARTSCALEHEADERLOCATION_INSPECIALAREA"}));

  // When no item was added, the whole presentation is the single "auto" string, so the result is
  // not just an empty text for a scale left at its defaults.
  out = text.empty() ? loadChartString("IDS_CHARTSCALE_AUTO") : text;
  return out;
}

}  // namespace chart
