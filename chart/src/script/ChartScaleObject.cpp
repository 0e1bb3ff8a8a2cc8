/*
 * Holds the settings of one chart scale and answers two kinds of question about them: what is
 * stored, and what takes effect once the bound chart has filled the gaps. The plain setters change
 * only the stored settings. Telling the chart is a separate step: notifyChartChanging opens a host
 * change and notifyChartChanged closes it after a recalculation. The title area is a separate
 * object that asks the scale for its defaults and reports its changes back to it. Without a chart
 * the answers fall back on empty, automatic or default-constructed values, or return false.
 */
#include "script/ChartScaleObject.h"

#include "interactive/TextUtilities.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;

// Items of ChartLabelsOrientation, ChartScaleLabelLocation and ChartScaleTitleTextSource.
constexpr int32_t kOrientationHorizontal = 0;
constexpr int32_t kOrientationVertical = 1;
constexpr int32_t kOrientationAuto = 2;
constexpr int32_t kOrientationCustomAngle = 3;
constexpr int32_t kLabelsAuto = 0;
constexpr int32_t kLabelsNone = 1;
constexpr int32_t kLabelsInside = 2;
constexpr int32_t kLabelsOutside = 3;
constexpr int32_t kTitleSourceAuto = 0;
constexpr int32_t kTitleSourceUseText = 1;
constexpr int32_t kTitleSourceAutoText = 2;
constexpr int32_t kAutomaticLabelRows = 2;

using Extension = ValueTypeExtension<IChartScale, ids::kIID_ScaleExtension>;

// Undefined, or a copy of the line of a line value kept in a line object of the scale's own.
bool storeLine(core::Value& field, const core::Value& value) {
  // Undefined is a valid setting, meaning that the scale has no line of its own, so it is stored
  // without making a line object.
  if (value.isUndefined()) {
    field = value;
    return true;
  }
  core::KyLine line;
  // A value that holds no line is refused. The field is written only once the copy exists, so
  // after a false result it still holds its former value.
  if (!lineOf(value, line)) return false;
  core::Value copy = newLineValue(line);
  // Without a line object from the process the line cannot be kept apart from the caller's.
  if (copy.isUndefined()) return false;
  field = std::move(copy);
  return true;
}

// Takes the scale's own line if it has one, else the chart's common line for scales, else a
// default-constructed line when no chart is bound.
core::KyLine effectiveLine(const core::Value& field, ChartSubObjectSite* chart) {
  core::KyLine line;
  if (lineOf(field, line)) return line;
  if (chart) return chart->scaleLines();
  return core::KyLine();
}

}  // namespace

ChartScaleObject::ChartScaleObject() : ScriptObjectBase(typeTables()) {
  m_titleArea = createLabelAreaObject();
  // The downcast relies on createLabelAreaObject making a ChartLabelAreaObject. The raw pointer
  // holds no reference and is valid as long as m_titleArea keeps the object.
  m_titleAreaObject = static_cast<ChartLabelAreaObject*>(m_titleArea.get());
  m_titleArea->setListener(static_cast<LabelAreaListener*>(this));
  m_titleArea->setOwner(static_cast<LabelAreaOwner*>(this));
}

ChartScaleObject::~ChartScaleObject() {
  // A script may keep the title area after the scale is gone: it must not reach back.
  m_titleArea->setOwner(nullptr);
  m_titleArea->setListener(nullptr);
}

HRESULT ChartScaleObject::finalConstruct() {
  // The result does not depend on whether an extension was made. m_extension holds the reference
  // that keeps it for the life of the scale.
  m_extension = makeExtension(ids::kCATID_ScaleExtension, asUnknown());
  attachExtension<Extension>(m_extension.get(), static_cast<IChartScale*>(this));
  return S_OK;
}

// Copies the settings through the interface, so the source may be any implementation of
// IChartScale. The writes go through this scale's own setters, which keep their rules: a negative
// step becomes 0, and lines are put into new line objects. The chart link, kind, line direction
// and language context are not copied, so a bound scale stays bound to its chart. Null and the
// scale itself as source change nothing, and the chart is not notified here.
void ChartScaleObject::assign(IChartScale* other) {
  if (!other || other == static_cast<IChartScale*>(this)) return;
  setShowTitle(other->getShowTitle());
  setTitleTextSource(other->getTitleTextSource());
  setTitlePlacement(other->getTitlePlacement());
  setTitleText(other->getTitleText());
  m_titleArea->assign(other->getTitleArea());
  setGridLinesShowMode(other->getGridLinesShowMode());
  setScaleLabelLocation(other->getScaleLabelLocation());
  // Only an out-parameter for the two line getters; what is stored is the value they return, so
  // one variable can serve both.
  core::Value line;
  setGridLine(other->getGridLine(line));
  setGridLineColor(other->getGridLineColor());
  setLabelFont(other->getLabelFont());
  setLabelColor(other->getLabelColor());
  setLabelOrientation(other->getLabelOrientation());
  setLabelAngle(other->getLabelAngle());
  setMaxLabelRows(other->getMaxLabelRows());
  setLabelFormat(other->getLabelFormat());
  setScaleLocation(other->getScaleLocation());
  setScaleLine(other->getScaleLine(line));
  setScaleLineColor(other->getScaleLineColor());
  setScaleStep(other->getScaleStep());
  setScaleMarkLocation(other->getScaleMarkLocation());
  setShowInChart(other->getShowInChart());
}

void ChartScaleObject::setTitleTextString(const tql::WString& text) {
  // The text is stored under the language code of the moment, the same key getEffectiveTitleText
  // reads by. After a change of language context the lookup uses another code.
  m_settings.titleText.setString(currentLanguageCode(), text);
}

// Points, values and series scales have an automatic title. Any other kind, like a scale without a
// chart, gets an empty text.
tql::WString ChartScaleObject::automaticTitleText() {
  ChartSubObjectSite* chart = getChart();
  if (!chart) return tql::WString();
  switch (static_cast<ScaleKind>(m_kind)) {
    case ScaleKind::Points:
      return chart->autoPointsScaleTitle();
    case ScaleKind::Values:
      return chart->autoValuesScaleTitle();
    case ScaleKind::Series:
      return chart->autoSeriesScaleTitle();
    default:
      return tql::WString();
  }
}

// Auto prefers the scale's own text and uses the automatic one only when that is empty; the other
// two sources never mix. With the own text "Total" and the automatic text "Sales", Auto and
// UseText give "Total" and AutoText gives "Sales". With an empty own text, Auto gives "Sales" and
// UseText stays empty. The result goes both to out and to the caller.
tql::WString ChartScaleObject::getEffectiveTitleText(tql::WString& out) {
  switch (m_settings.titleTextSource) {
    case kTitleSourceAuto:
      out = m_settings.titleText.getString(currentLanguageCode());
      if (out.empty()) out = automaticTitleText();
      break;
    case kTitleSourceUseText:
      out = m_settings.titleText.getString(currentLanguageCode());
      break;
    case kTitleSourceAutoText:
      out = automaticTitleText();
      break;
    default:
      out.clear();
      break;
  }
  return out;
}

// The return value says whether the stored location is a known item, and out says whether labels
// are shown. For an unknown location out is left untouched, so it must not be read after false.
bool ChartScaleObject::areLabelsShown(bool& out) {
  switch (m_settings.scaleLabelLocation) {
    case kLabelsAuto:
    case kLabelsInside:
    case kLabelsOutside:
      out = true;
      return true;
    case kLabelsNone:
      out = false;
      return true;
    default:
      return false;
  }
}

// Showing selects Auto whatever the location was before: a scale set to Inside and then given true
// ends up with Auto.
void ChartScaleObject::setLabelsShown(bool shown) {
  setScaleLabelLocation(shown ? kLabelsAuto : kLabelsNone);
}

core::Value ChartScaleObject::getGridLine(core::Value& out) {
  out = m_settings.gridLine;
  return out;
}

core::KyLine ChartScaleObject::getEffectiveGridLine(core::KyLine& out) {
  out = effectiveLine(m_settings.gridLine, getChart());
  return out;
}

bool ChartScaleObject::setGridLine(const core::Value& value) {
  return storeLine(m_settings.gridLine, value);
}

// Ignores the scale's own grid line colour and answers what stands in for it: the chart's scale
// colour or, if that is automatic, the chart's default grid colour. Without a chart the answer
// stays automatic.
core::Color ChartScaleObject::getDefaultGridLineColor(core::Color& out) {
  out = core::Color();
  if (ChartSubObjectSite* chart = getChart()) {
    out = chart->scaleColor();
    if (out.isAutomatic()) out = chart->defaultGridColor();
  }
  return out;
}

core::Color ChartScaleObject::getDefaultLabelColor(core::Color& out) {
  out = core::Color();
  if (ChartSubObjectSite* chart = getChart()) {
    out = chart->plotAreaTextColor();
    if (out.isAutomatic()) out = chart->defaultPlotAreaTextColor();
  }
  return out;
}

core::Value ChartScaleObject::getScaleLine(core::Value& out) {
  out = m_settings.scaleLine;
  return out;
}

core::KyLine ChartScaleObject::getEffectiveScaleLine(core::KyLine& out) {
  out = effectiveLine(m_settings.scaleLine, getChart());
  return out;
}

bool ChartScaleObject::setScaleLine(const core::Value& value) {
  return storeLine(m_settings.scaleLine, value);
}

// Differs from the grid line's default only in the last step: an automatic chart scale colour
// gives way to the default scale colour, not the default grid colour.
core::Color ChartScaleObject::getDefaultScaleLineColor(core::Color& out) {
  out = core::Color();
  if (ChartSubObjectSite* chart = getChart()) {
    out = chart->scaleColor();
    if (out.isAutomatic()) out = chart->defaultScaleColor();
  }
  return out;
}

// A step of -5 is stored as 0, while 2.5 is stored unchanged.
void ChartScaleObject::setScaleStep(const core::Numeric& step) {
  m_settings.scaleStep = step.isNegative() ? core::Numeric(0) : step;
}

// Answers in degrees. Auto has no fixed angle: it returns false with out untouched and leaves the
// choice to the caller. A custom angle is passed on without being brought into a range, so 450
// stays 450.
bool ChartScaleObject::getLabelAngleDegrees(double& out) {
  switch (m_settings.labelOrientation) {
    case kOrientationHorizontal:
      out = 0.0;
      return true;
    case kOrientationVertical:
      out = 90.0;
      return true;
    case kOrientationCustomAngle:
      out = m_settings.labelAngle.toDouble();
      return true;
    default:
      return false;
  }
}

// Any limit below 1 means automatic: 0 and -3 both give 2, while 1 and 5 are used as they are.
int32_t ChartScaleObject::getEffectiveMaxLabelRows() {
  return m_settings.maxLabelRows < 1 ? kAutomaticLabelRows : m_settings.maxLabelRows;
}

// Answers in radians and with the sign turned, unlike getLabelAngleDegrees: a custom angle of 45
// gives about -0.785, and vertical gives about -1.571. Auto follows the line direction last set,
// turning the title like a vertical one for direction 1 and leaving it level otherwise.
double ChartScaleObject::getTitleAngle() {
  switch (m_titleArea->getOrientation()) {
    case kOrientationVertical:
      return -kPi / 2;
    case kOrientationAuto:
      return m_lineDirection == 1 ? -kPi / 2 : 0.0;
    case kOrientationCustomAngle:
      return -(m_titleArea->getAngle().toDouble() * kPi / 180.0);
    default:
      return 0.0;
  }
}

// The scale's own context wins over the chart's; the process-wide factory serves an unbound scale
// that was given none.
com::ComPtr<IUnknown> ChartScaleObject::getLanguageContext() {
  if (m_languageContext) return m_languageContext;
  if (ChartSubObjectSite* chart = getChart()) return chart->languageContext();
  return com::ComPtr<IUnknown>(getXmobFactory().get());
}

tql::WString ChartScaleObject::currentLanguageCode() {
  com::ComPtr<xmob::IXmobFactory> context =
      com::queryInterface<xmob::IXmobFactory>(getLanguageContext().get());
  return context ? context->languageCode() : tql::WString();
}

// The order matters: the change is marked first, then the chart recalculates, and only then is the
// host change closed that notifyChartChanging opened.
void ChartScaleObject::notifyChartChanged() {
  ChartSubObjectSite* chart = getChart();
  if (!chart) return;
  chart->markChanged();
  chart->recalculateAndRefresh(true);
  chart->endHostChange();
}

void ChartScaleObject::notifyChartChanging() {
  if (ChartSubObjectSite* chart = getChart()) chart->beginHostChange();
}

void ChartScaleObject::copyLanguageText(std::u16string_view targetCode,
                                        std::u16string_view sourceCode) {
  if (!getRuntimeEnvironment()) return;
  TextUtilities::copyLanguageText(m_settings.titleText, targetCode, sourceCode);
  TextUtilities::copyLanguageText(m_settings.labelFormat, targetCode, sourceCode);
}

// This and the next three methods return false without a chart and leave the argument untouched,
// which tells the title area that the scale has no default to offer.
bool ChartScaleObject::defaultBackColor(core::Color& color) {
  ChartSubObjectSite* chart = getChart();
  if (!chart) return false;
  color = chart->plotAreaBackColor();
  return true;
}

bool ChartScaleObject::defaultBorderColor(core::Color& color) {
  ChartSubObjectSite* chart = getChart();
  if (!chart) return false;
  color = chart->plotAreaBorderColor();
  return true;
}

// Passes on an automatic plot-area colour as it is, whereas getDefaultLabelColor replaces it with
// the chart's default text colour.
bool ChartScaleObject::defaultTextColor(core::Color& color) {
  ChartSubObjectSite* chart = getChart();
  if (!chart) return false;
  color = chart->plotAreaTextColor();
  return true;
}

bool ChartScaleObject::defaultFont(core::Font& font) {
  ChartSubObjectSite* chart = getChart();
  if (!chart) return false;
  font = chart->plotAreaFont();
  return true;
}

bool ChartScaleObject::code(int32_t& code) {
  code = 0;
  return true;
}

bool ChartScaleObject::markerIndex(int32_t& index) {
  index = m_kind;
  return true;
}

// True means that the location was replaced. A location other than Auto is the area's own choice
// and stays as it is.
bool ChartScaleObject::resolveLocation(int32_t& location) {
  if (location != static_cast<int32_t>(LabelLocation::Auto)) return false;
  location = static_cast<int32_t>(LabelLocation::Center);
  return true;
}

// A report about any area other than the scale's own title area is ignored.
void ChartScaleObject::labelAreaChanged(IChartLabelArea* area) {
  if (area == m_titleArea.get()) notifyChartChanged();
}

com::ComPtr<IChartScale> makeChartScaleObject() {
  return com::makeObject<ChartScaleObject, IChartScale>();
}

HRESULT createChartScaleInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartScaleObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
