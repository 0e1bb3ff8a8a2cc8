// The script properties of ChartScaleObject: the row table and its accessors.
#include "engine/ChartNumberRange.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "script/ChartScaleObject.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// Each pair holds the English and the Russian script name. The property rows keep the address of a
// pair, so the pairs must live as long as the table, which namespace scope ensures.
const core::TermPair kShowTitleName{u"ShowTitle", u"ОтображениеЗаголовка"};
const core::TermPair kTitleTextSourceName{u"TitleTextSource", u"СпособЗаполненияТекстаЗаголовка"};
const core::TermPair kTitleTextName{u"TitleText", u"ТекстЗаголовка"};
const core::TermPair kTitleAreaName{u"TitleArea", u"ОбластьЗаголовка"};
const core::TermPair kTitlePlacementName{u"TitlePlacement", u"РасположениеЗаголовка"};
const core::TermPair kGridLinesShowModeName{u"GridLinesShowMode", u"ОтображениеЛинийСетки"};
const core::TermPair kScaleLabelLocationName{u"ScaleLabelLocation", u"ПоложениеПодписейШкалы"};
const core::TermPair kGridLineName{u"GridLine", u"ЛинияСетки"};
const core::TermPair kGridLineColorName{u"GridLineColor", u"ЦветЛинииСетки"};
const core::TermPair kLabelFontName{u"LabelFont", u"ШрифтПодписей"};
const core::TermPair kLabelColorName{u"LabelColor", u"ЦветПодписей"};
const core::TermPair kLabelOrientationName{u"LabelOrientation", u"ОриентацияПодписей"};
const core::TermPair kLabelFormatName{u"LabelFormat", u"ФорматПодписей"};
const core::TermPair kScaleLineName{u"ScaleLine", u"ЛинияШкалы"};
const core::TermPair kScaleLineColorName{u"ScaleLineColor", u"ЦветЛинииШкалы"};
const core::TermPair kMaxLabelRowsName{u"MaxLabelRows", u"МаксимальноеКоличествоРядовПодписей"};
const core::TermPair kLabelAngleName{u"LabelAngle", u"УголНаклонаПодписей"};
const core::TermPair kScaleLocationName{u"ScaleLocation", u"ПоложениеШкалы"};
const core::TermPair kScaleStepName{u"ScaleStep", u"ШагШкалы"};
const core::TermPair kScaleMarkLocationName{u"ScaleMarkLocation", u"ПоложениеОтметокШкалы"};
const core::TermPair kShowInChartName{u"ShowInChart", u"Отображение"};

// These numbers are the ids stored in the property rows and the values the accessors branch on.
// Each also equals the row's position in kProperties, so a new property needs its number and its
// table position kept in step.
enum Row : int32_t {
  kShowTitleRow = 0,
  kTitleTextSourceRow = 1,
  kTitleTextRow = 2,
  kTitleAreaRow = 3,
  kTitlePlacementRow = 4,
  kGridLinesShowModeRow = 5,
  kScaleLabelLocationRow = 6,
  kGridLineRow = 7,
  kGridLineColorRow = 8,
  kLabelFontRow = 9,
  kLabelColorRow = 10,
  kLabelOrientationRow = 11,
  kLabelFormatRow = 12,
  kScaleLineRow = 13,
  kScaleLineColorRow = 14,
  kMaxLabelRowsRow = 15,
  kLabelAngleRow = 16,
  kScaleLocationRow = 17,
  kScaleStepRow = 18,
  kScaleMarkLocationRow = 19,
  kShowInChartRow = 20,
};

// The accessors are template arguments, so one pair of methods can serve many rows; the id is what
// tells the rows apart inside them. The defaults describe an ordinary writable property.
template <auto Getter, auto Setter>
PropertyRow row(const core::TermPair& name, int32_t id, const CLSID& type, bool writable = true,
                bool objectValued = false) {
  return PropertyRow{propertyGetter<Getter>(),
                     propertySetter<Setter>(),
                     &name,
                     nullptr,
                     true,
                     writable,
                     id,
                     core::TypeDomainPattern(type),
                     objectValued};
}

using S = ChartScaleObject;

}  // namespace

// The rows stand in the order of the Row numbers. TitleArea alone is marked as not writable and as
// holding an object. For an enumeration row, the type named here must be the one enumField reports
// for the same row, since the setter converts by the latter.
const PropertyRow ChartScaleObject::kProperties[] = {
    row<&S::getEnumProperty, &S::setEnumProperty>(kShowTitleName, kShowTitleRow,
                                                  ids::kTYPE_ShowChartScaleTitle),
    row<&S::getEnumProperty, &S::setEnumProperty>(kTitleTextSourceName, kTitleTextSourceRow,
                                                  ids::kTYPE_ChartScaleTitleTextSource),
    row<&S::getTextProperty, &S::setTextProperty>(kTitleTextName, kTitleTextRow,
                                                  ids::kTYPE_ScaleTitleString),
    row<&S::getTitleAreaProperty, &S::setTitleAreaProperty>(kTitleAreaName, kTitleAreaRow,
                                                            ids::kTYPE_ChartLabelArea, false, true),
    row<&S::getEnumProperty, &S::setEnumProperty>(kTitlePlacementName, kTitlePlacementRow,
                                                  ids::kTYPE_ChartScaleTitlePlacement),
    row<&S::getEnumProperty, &S::setEnumProperty>(kGridLinesShowModeName, kGridLinesShowModeRow,
                                                  ids::kTYPE_ChartGridLinesShowMode),
    row<&S::getEnumProperty, &S::setEnumProperty>(kScaleLabelLocationName, kScaleLabelLocationRow,
                                                  ids::kTYPE_ChartScaleLabelLocation),
    row<&S::getLineProperty, &S::setLineProperty>(kGridLineName, kGridLineRow, ids::kTYPE_Line),
    row<&S::getColorProperty, &S::setColorProperty>(kGridLineColorName, kGridLineColorRow,
                                                    ids::kTYPE_Color),
    row<&S::getFontProperty, &S::setFontProperty>(kLabelFontName, kLabelFontRow, ids::kTYPE_Font),
    row<&S::getColorProperty, &S::setColorProperty>(kLabelColorName, kLabelColorRow,
                                                    ids::kTYPE_Color),
    row<&S::getEnumProperty, &S::setEnumProperty>(kLabelOrientationName, kLabelOrientationRow,
                                                  ids::kTYPE_ChartLabelsOrientation),
    row<&S::getTextProperty, &S::setTextProperty>(kLabelFormatName, kLabelFormatRow,
                                                  ids::kTYPE_String),
    row<&S::getLineProperty, &S::setLineProperty>(kScaleLineName, kScaleLineRow, ids::kTYPE_Line),
    row<&S::getColorProperty, &S::setColorProperty>(kScaleLineColorName, kScaleLineColorRow,
                                                    ids::kTYPE_Color),
    row<&S::getNumberProperty, &S::setNumberProperty>(kMaxLabelRowsName, kMaxLabelRowsRow,
                                                      ids::kTYPE_Number),
    row<&S::getNumberProperty, &S::setNumberProperty>(kLabelAngleName, kLabelAngleRow,
                                                      ids::kTYPE_Number),
    row<&S::getEnumProperty, &S::setEnumProperty>(kScaleLocationName, kScaleLocationRow,
                                                  ids::kTYPE_ChartScaleLocation),
    row<&S::getNumberProperty, &S::setNumberProperty>(kScaleStepName, kScaleStepRow,
                                                      ids::kTYPE_Number),
    row<&S::getEnumProperty, &S::setEnumProperty>(kScaleMarkLocationName, kScaleMarkLocationRow,
                                                  ids::kTYPE_ChartScaleMarkLocation),
    row<&S::getEnumProperty, &S::setEnumProperty>(kShowInChartName, kShowInChartRow,
                                                  ids::kTYPE_ShowInChart),
};

// Adding or removing a row without changing kPropertyCount stops the build. Only the count is
// checked; matching ids and positions is left to whoever edits the table.
static_assert(std::size(ChartScaleObject::kProperties) == ChartScaleObject::kPropertyCount);

// The scale offers properties only, so the second table is empty. ChartScaleTypeObject hands the
// result to its base class.
ScriptTables ChartScaleObject::typeTables() { return ScriptTables{kProperties, {}}; }

// Maps an enumeration row to its field in m_settings, so the getter and setter share one switch.
// The getter needs the manager to build the script value, the setter needs the type to convert one
// back. The returned pointer refers into this object and permits writing.
int32_t* ChartScaleObject::enumField(int32_t row, const CLSID*& type, const CLSID*& manager) {
  switch (row) {
    case kShowTitleRow:
      type = &ids::kTYPE_ShowChartScaleTitle;
      manager = &ids::kCLSID_ShowChartScaleTitleManager;
      return &m_settings.showTitle;
    case kTitleTextSourceRow:
      type = &ids::kTYPE_ChartScaleTitleTextSource;
      manager = &ids::kCLSID_ChartScaleTitleTextSourceManager;
      return &m_settings.titleTextSource;
    case kTitlePlacementRow:
      type = &ids::kTYPE_ChartScaleTitlePlacement;
      manager = &ids::kCLSID_ChartScaleTitlePlacementManager;
      return &m_settings.titlePlacement;
    case kGridLinesShowModeRow:
      type = &ids::kTYPE_ChartGridLinesShowMode;
      manager = &ids::kCLSID_ChartGridLinesShowModeManager;
      return &m_settings.gridLinesShowMode;
    case kScaleLabelLocationRow:
      type = &ids::kTYPE_ChartScaleLabelLocation;
      manager = &ids::kCLSID_ChartScaleLabelLocationManager;
      return &m_settings.scaleLabelLocation;
    case kLabelOrientationRow:
      type = &ids::kTYPE_ChartLabelsOrientation;
      manager = &ids::kCLSID_ChartLabelsOrientationManager;
      return &m_settings.labelOrientation;
    case kScaleLocationRow:
      type = &ids::kTYPE_ChartScaleLocation;
      manager = &ids::kCLSID_ChartScaleLocationManager;
      return &m_settings.scaleLocation;
    case kScaleMarkLocationRow:
      type = &ids::kTYPE_ChartScaleMarkLocation;
      manager = &ids::kCLSID_ChartScaleMarkLocationManager;
      return &m_settings.scaleMarkLocation;
    case kShowInChartRow:
      type = &ids::kTYPE_ShowInChart;
      manager = &ids::kCLSID_ShowInChartManager;
      return &m_settings.showInChart;
    // A row that is no enumeration leaves type and manager untouched. The callers start them as
    // null, so they must test the returned field before dereferencing either.
    default:
      return nullptr;
  }
}

// Returns a reference into m_settings, so the setter can assign through it. ScaleLineColor is the
// fallback rather than a case of its own: a new colour row added without a case here would read
// and overwrite the scale line's colour.
core::Color& ChartScaleObject::colorField(int32_t row) {
  switch (row) {
    case kGridLineColorRow:
      return m_settings.gridLineColor;
    case kLabelColorRow:
      return m_settings.labelColor;
    default:
      return m_settings.scaleLineColor;
  }
}

// A scale that belongs to no chart has nobody to notify, so this does nothing and the setters
// still store their values.
void ChartScaleObject::markChartPropertiesChanged() {
  if (ChartSubObjectSite* chart = getChart()) chart->markPropertiesChanged();
}

// For row 17 enumField yields scaleLocation and the scale location manager, and a stored 2 becomes
// that enumeration's item 2. A row without an enumeration field returns false and leaves value
// alone.
bool ChartScaleObject::getEnumProperty(int32_t row, core::GenericValue& value) {
  const CLSID* type = nullptr;
  const CLSID* manager = nullptr;
  const int32_t* field = enumField(row, type, manager);
  if (!field) return false;
  putEnumValue(value, *manager, *field);
  return true;
}

// Converts the script value by the row's enumeration type and writes the item number straight into
// the settings field; the chart is marked only after the write, and not at all for a row without a
// field.
bool ChartScaleObject::setEnumProperty(int32_t row, const core::GenericValue& value) {
  const CLSID* type = nullptr;
  const CLSID* manager = nullptr;
  int32_t* field = enumField(row, type, manager);
  if (!field) return false;
  *field = enumItemOf(value, *type);
  markChartPropertiesChanged();
  return true;
}

// Serves two rows: TitleText, and LabelFormat as the fallback for whatever else is passed. Only
// the string for the current language is handed out.
bool ChartScaleObject::getTextProperty(int32_t row, core::GenericValue& value) {
  const core::LocalWString& text =
      row == kTitleTextRow ? m_settings.titleText : m_settings.labelFormat;
  value.assign(text.getString(currentLanguageCode()));
  return true;
}

bool ChartScaleObject::setTextProperty(int32_t row, const core::GenericValue& value) {
  // A script writes the text of its language; the entries of the other languages go.
  core::LocalWString text(currentLanguageCode(), stringOf(value));
  // The new text is complete before this point, so a conversion that throws leaves the stored text
  // as it was. Moving is fine because the local is not read again.
  if (row == kTitleTextRow)
    m_settings.titleText = std::move(text);
  else
    m_settings.labelFormat = std::move(text);
  markChartPropertiesChanged();
  return true;
}

// The row number is unused since TitleArea is the only row bound to this getter. It passes on the
// object held in m_titleArea, not a value out of m_settings.
bool ChartScaleObject::getTitleAreaProperty(int32_t, core::GenericValue& value) {
  value.assign(m_titleArea.get());
  return true;
}

// The row template requires a setter for each property, so this one exists to refuse; the table
// also marks TitleArea as not writable.
bool ChartScaleObject::setTitleAreaProperty(int32_t, const core::GenericValue&) { return false; }

bool ChartScaleObject::getLineProperty(int32_t row, core::GenericValue& value) {
  value.assign(row == kGridLineRow ? m_settings.gridLine : m_settings.scaleLine);
  return true;
}

// The setters for the two lines report whether they accepted the value. A refusal becomes a type
// mismatch exception before the chart is marked, so a rejected assignment does not count as a
// change.
bool ChartScaleObject::setLineProperty(int32_t row, const core::GenericValue& value) {
  const bool stored = row == kGridLineRow ? setGridLine(value) : setScaleLine(value);
  if (!stored) throw core::property_type_mismatch();
  markChartPropertiesChanged();
  return true;
}

// No row is refused here, because colorField resolves each number to some colour.
bool ChartScaleObject::getColorProperty(int32_t row, core::GenericValue& value) {
  putColorValue(value, colorField(row));
  return true;
}

// The assignment goes through the reference from colorField and so lands directly in m_settings:
// row 8 changes gridLineColor, row 10 labelColor, row 14 scaleLineColor.
bool ChartScaleObject::setColorProperty(int32_t row, const core::GenericValue& value) {
  colorField(row) = colorOf(value);
  markChartPropertiesChanged();
  return true;
}

// LabelFont is the only font row, so the row number is not looked at here or in the setter.
bool ChartScaleObject::getFontProperty(int32_t, core::GenericValue& value) {
  putFontValue(value, m_settings.labelFont);
  return true;
}

bool ChartScaleObject::setFontProperty(int32_t, const core::GenericValue& value) {
  m_settings.labelFont = fontOf(value);
  markChartPropertiesChanged();
  return true;
}

// The row count is stored as an integer while the angle and the step are Numeric, so each case
// assigns its own field instead of sharing one pointer as enumField does. Another row returns
// false with value untouched.
bool ChartScaleObject::getNumberProperty(int32_t row, core::GenericValue& value) {
  switch (row) {
    case kMaxLabelRowsRow:
      value.assign(m_settings.maxLabelRows);
      return true;
    case kLabelAngleRow:
      value.assign(m_settings.labelAngle);
      return true;
    case kScaleStepRow:
      value.assign(m_settings.scaleStep);
      return true;
    default:
      return false;
  }
}

bool ChartScaleObject::setNumberProperty(int32_t row, const core::GenericValue& value) {
  // The conversion runs before the row is looked at, so the cases below all work from the same
  // Numeric.
  const core::Numeric number = numericOf(value);
  switch (row) {
    case kMaxLabelRowsRow:
      // Rounding to no decimals comes first because the field holds whole rows: 2.4 is stored as
      // 2.
      m_settings.maxLabelRows = integerOf(number.round(0));
      break;
    case kLabelAngleRow:
      // The angle keeps its fraction, unlike the row count: 22.5 stays 22.5.
      m_settings.labelAngle = number;
      break;
    case kScaleStepRow:
      // The check must precede setScaleStep. Its result is not used, so it can refuse a number
      // only by throwing, and then the old step stays and the chart is not marked.
      requireFitsInDouble(number);
      setScaleStep(number);
      break;
    // Returning here skips the notification below, since nothing was stored.
    default:
      return false;
  }
  // Shared end of the three cases: the chart hears of the change once the new number is in place.
  markChartPropertiesChanged();
  return true;
}

}  // namespace chart
