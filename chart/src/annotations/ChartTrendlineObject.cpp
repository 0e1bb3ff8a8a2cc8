/*
 * Holds a trend line's settings and serves them to painters, scripts and streams. Script calls
 * pass an owner check in getPropVal or setPropVal, then reach an accessor through the kProperties
 * table, and a changed setting is reported with notifyOwner. The fitted model is built by the
 * owner on demand and cached until a setting of the fit changes. The equation area is a separate
 * object that belongs to the line and asks it back for default colours, font and location, so both
 * links are cut before the line goes. Saving and loading use one fixed item order.
 */
#include "annotations/ChartTrendlineObject.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "annotations/TrendlineItemHandle.h"
#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ChartLabelAreaObject.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

const core::TermPair kApproximationTypeName{u"ApproximationType", u"ТипАппроксимации"};
const core::TermPair kApproximationDegreeName{u"ApproximationDegree", u"ПорядокАппроксимации"};
const core::TermPair kLineName{u"Line", u"Линия"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kFactorName{u"Factor", u"Фактор"};
const core::TermPair kStockValueName{u"StockChartUsedPointValue",
                                     u"ИспользуемоеЗначениеТочкиБиржевойДиаграммы"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kShowInLegendName{u"ShowInLegend", u"ОтображатьВЛегенде"};
const core::TermPair kShowEquationName{u"ShowEquation", u"ОтображатьУравнение"};
const core::TermPair kShowDeterminationName{u"ShowDeterminationFactor",
                                            u"ОтображатьКоэффициентДетерминации"};
const core::TermPair kMarkerName{u"Marker", u"Маркер"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kEquationAreaName{u"EquationArea", u"ОбластьУравнения"};

// Each value equals the position of its row in kProperties and is also the id given there. The
// shared accessors switch on it, so a new property needs the same place in both lists.
enum Row : int32_t {
  kApproximationTypeRow = 0,
  kApproximationDegreeRow = 1,
  kLineRow = 2,
  kColorRow = 3,
  kFactorRow = 4,
  kStockValueRow = 5,
  kTextRow = 6,
  kShowInLegendRow = 7,
  kShowEquationRow = 8,
  kShowDeterminationRow = 9,
  kMarkerRow = 10,
  kDetailsRow = 11,
  kEquationAreaRow = 12,
};

// Upper bound of the degree; setApproximationDegree brings larger values down to it.
constexpr uint32_t kMaxDegree = 6;
constexpr int32_t kVerticalOrientation = 1;
constexpr int32_t kCustomAngleOrientation = 3;
// resolveLocation replaces this location with the next one.
constexpr int32_t kAutoLocation = 4;
constexpr int32_t kEmptySpaceLocation = 10;

PropertyRow row(PropertyGetter getter, PropertySetter setter, const core::TermPair& name,
                int32_t id, core::TypeDomainPattern types, bool objectValued = false) {
  return PropertyRow{getter, setter,           &name,       nullptr, true, true,
                     id,     std::move(types), objectValued};
}

// Takes the accessors as template arguments, so one member function can serve several rows and
// tell them apart by the row number it receives. Details does not use this helper because its type
// pattern is left without a type.
template <auto Get, auto Set>
PropertyRow typedRow(const core::TermPair& name, int32_t id, const CLSID& type,
                     bool objectValued = false) {
  return row(propertyGetter<Get>(), propertySetter<Set>(), name, id, core::TypeDomainPattern(type),
             objectValued);
}

}  // namespace

// The order is the script index order and must match Row. Four enumeration rows share one accessor
// pair, and the three flags share another.
const PropertyRow ChartTrendlineObject::kProperties[] = {
    typedRow<&ChartTrendlineObject::getEnumProperty, &ChartTrendlineObject::setEnumProperty>(
        kApproximationTypeName, kApproximationTypeRow, ids::kTYPE_ChartTrendlineApproximationType),
    typedRow<&ChartTrendlineObject::getDegreeProperty, &ChartTrendlineObject::setDegreeProperty>(
        kApproximationDegreeName, kApproximationDegreeRow, ids::kTYPE_Number),
    typedRow<&ChartTrendlineObject::getLineProperty, &ChartTrendlineObject::setLineProperty>(
        kLineName, kLineRow, ids::kTYPE_Line),
    typedRow<&ChartTrendlineObject::getColorProperty, &ChartTrendlineObject::setColorProperty>(
        kColorName, kColorRow, ids::kTYPE_Color),
    typedRow<&ChartTrendlineObject::getEnumProperty, &ChartTrendlineObject::setEnumProperty>(
        kFactorName, kFactorRow, ids::kTYPE_ChartTrendlineFactor),
    typedRow<&ChartTrendlineObject::getEnumProperty, &ChartTrendlineObject::setEnumProperty>(
        kStockValueName, kStockValueRow, ids::kTYPE_StockChartUsedPointValue),
    typedRow<&ChartTrendlineObject::getTextProperty, &ChartTrendlineObject::setTextProperty>(
        kTextName, kTextRow, ids::kTYPE_String),
    typedRow<&ChartTrendlineObject::getFlagProperty, &ChartTrendlineObject::setFlagProperty>(
        kShowInLegendName, kShowInLegendRow, ids::kTYPE_Boolean),
    typedRow<&ChartTrendlineObject::getFlagProperty, &ChartTrendlineObject::setFlagProperty>(
        kShowEquationName, kShowEquationRow, ids::kTYPE_Boolean),
    typedRow<&ChartTrendlineObject::getFlagProperty, &ChartTrendlineObject::setFlagProperty>(
        kShowDeterminationName, kShowDeterminationRow, ids::kTYPE_Boolean),
    typedRow<&ChartTrendlineObject::getEnumProperty, &ChartTrendlineObject::setEnumProperty>(
        kMarkerName, kMarkerRow, ids::kTYPE_ChartMarkerType),
    row(propertyGetter<&ChartTrendlineObject::getDetailsProperty>(),
        propertySetter<&ChartTrendlineObject::setDetailsProperty>(), kDetailsName, kDetailsRow,
        core::TypeDomainPattern()),
    typedRow<&ChartTrendlineObject::getAreaProperty, &ChartTrendlineObject::setAreaProperty>(
        kEquationAreaName, kEquationAreaRow, ids::kTYPE_ChartLabelArea, true),
};

// Catches a row added or removed without changing kPropertyCount, but not two rows that changed
// places.
static_assert(std::size(ChartTrendlineObject::kProperties) == ChartTrendlineObject::kPropertyCount);

ScriptTables ChartTrendlineObject::typeTables() { return ScriptTables{kProperties, {}}; }

// The area is made once and stays the same object for the line's whole life. m_area is a second,
// uncounted pointer to it; the downcast is valid because the object was just created as a
// ChartLabelAreaObject.
ChartTrendlineObject::ChartTrendlineObject() : ScriptObjectBase(typeTables()) {
  m_equationArea = com::makeObject<ChartLabelAreaObject, IChartLabelArea>();
  m_area = static_cast<ChartLabelAreaObject*>(m_equationArea.get());
  m_equationArea->setOwner(this);
}

// Handles and the equation area may be held by others after the line is gone, so their pointers
// back to it are cleared before the references are dropped.
ChartTrendlineObject::~ChartTrendlineObject() {
  if (m_handle) {
    m_handle->clearTarget();
    m_handle.reset();
  }
  m_attachedObject.reset();
  m_model.reset();
  // A script may still hold the area: it must not ask a line that is gone.
  m_equationArea->setOwner(nullptr);
  m_equationArea->setListener(nullptr);
  m_equationArea.reset();
}

// Owner.

void ChartTrendlineObject::attach(ITrendlines* owner) {
  // A null owner is ignored here; detaching goes through setOwner(nullptr), which is what detach
  // calls.
  if (owner) setOwner(owner);
}

// Drops the cached fit, so the next fittedModel call asks the owner for a new one. A caller that
// took a reference earlier still holds the old model.
void ChartTrendlineObject::invalidateModel() {
  if (m_owner) m_model.reset();
}

// Copies the settings through the setters, without notifying any owner. The texts are copied for
// all languages at once, which works without an owner, unlike setText. The attached object, the
// equation placement, the handle and the fitted model are not taken over.
void ChartTrendlineObject::assignFrom(ITrendline* other) {
  if (!other || other == static_cast<ITrendline*>(this)) return;
  setApproximationType(other->approximationType());
  setFactor(other->factor());
  setStockValue(other->stockValue());
  setApproximationDegree(other->approximationDegree());
  setColor(other->color());
  setLine(other->line());
  setTextStrings(other->textStrings());
  setDetails(core::GenericValue(other->details()));
  setShowEquation(other->showEquation());
  setShowDeterminationFactor(other->showDeterminationFactor());
  setShowInLegend(other->showInLegend());
  setMarker(other->marker());
  // The temporary reference lives until the end of this statement, long enough for the area to be
  // read.
  setEquationArea(other->equationArea().get());
  // The owner comes last, so the setters above still act under the old one. This sets only the
  // pointer and the area's listener; it does not enter the line in the owner's list.
  setOwner(other->owner());
}

// The owner is stored without a reference. The area's listener is taken from the same owner, so
// the two change together and a detached line's area reports to nobody.
void ChartTrendlineObject::setOwner(ITrendlines* owner) {
  m_owner = owner;
  LabelAreaListener* listener = nullptr;
  if (owner) {
    // Only a carrier for the reference: the pointer received is a LabelAreaListener, which is why
    // it is cast through void. If the owner does not answer the interface, it stays null and so
    // does the listener.
    com::ComPtr<IUnknown> sink;
    owner->QueryInterface(ids::kIID_PartChangeSink, sink.putVoid());
    // The collection keeps its lines, so the borrowed pointer outlives the reference asked here.
    listener = static_cast<LabelAreaListener*>(static_cast<void*>(sink.get()));
  }
  m_equationArea->setListener(listener);
}

// Settings that change the fit.

void ChartTrendlineObject::setApproximationType(int32_t type) {
  // The setters of the four fit settings drop the model themselves, because they do not notify the
  // owner.
  m_settings.approximationType = type;
  invalidateModel();
}

void ChartTrendlineObject::setFactor(int32_t factor) {
  m_settings.factor = factor;
  invalidateModel();
}

void ChartTrendlineObject::setStockValue(int32_t value) {
  m_settings.stockValue = value;
  invalidateModel();
}

void ChartTrendlineObject::setApproximationDegree(uint32_t degree) {
  // Keeps the degree within 1 to 6: 0 becomes 1, 3 stays 3 and 9 becomes 6.
  m_settings.approximationDegree = degree == 0 ? 1u : (degree > kMaxDegree ? kMaxDegree : degree);
  invalidateModel();
}

// Texts.

tql::WString ChartTrendlineObject::languageCode() {
  // The language belongs to the owner's context, so without an owner or a context the code is
  // empty.
  if (!m_owner) return tql::WString();
  com::ComPtr<xmob::IXmobFactory> context = m_owner->languageContext();
  return context ? context->languageCode() : tql::WString();
}

tql::WString ChartTrendlineObject::text() {
  // A detached line answers an empty text although its strings are still stored in the settings.
  if (!m_owner) return tql::WString();
  return m_settings.text.getString(languageCode().view());
}

void ChartTrendlineObject::setText(const tql::WString& text) {
  // Without an owner there is no language to store the text under, so the call changes nothing.
  if (!m_owner) return;
  m_settings.text.setString(languageCode().view(), text);
}

tql::WString ChartTrendlineObject::approximationTypeName() {
  // Indexed by the approximation type, so the order is part of the meaning: 0 gives the line name
  // and 4 the polynomial one. A value outside 0 to 4 gives an empty name instead of reading past
  // the array.
  static constexpr std::string_view kKeys[] = {
      "IDS_TRENDLINETYPE_LINE", "IDS_TRENDLINETYPE_EXPONENT", "IDS_TRENDLINETYPE_LOGARITHMIC",
      "IDS_TRENDLINETYPE_POWER", "IDS_TRENDLINETYPE_POLYNOMIAL"};
  const int32_t type = m_settings.approximationType;
  if (type < 0 || type >= static_cast<int32_t>(std::size(kKeys))) return tql::WString();
  return loadChartString(kKeys[type]);
}

// Without the prefix the result is the type name with the series text in brackets, as in
// "Linear(Sales)"; a detached line gets empty brackets. With the prefix it is the equation
// heading, a space and displayText(false), so a caption set by the user is used there too.
tql::WString ChartTrendlineObject::defaultText(bool withPrefix) {
  tql::WString result;
  if (withPrefix) {
    result += loadChartString("IDS_TRENDLINESEQUATION");
    result += u" ";
    // Must pass false: displayText may call defaultText again, and with true the two would call
    // each other without end.
    result += displayText(false);
    return result;
  }
  result += approximationTypeName();
  result += u"(";
  if (m_owner) result += m_owner->seriesText();
  result += u")";
  return result;
}

tql::WString ChartTrendlineObject::displayText(bool withPrefix) {
  // A caption replaces the whole default, prefix included. For an empty caption, displayText(true)
  // goes to defaultText(true), which comes back through displayText(false) to the plain default.
  tql::WString caption = text();
  return caption.empty() ? defaultText(withPrefix) : caption;
}

// Equation area and model.

com::ComPtr<IChartLabelArea> ChartTrendlineObject::equationArea() { return m_equationArea; }

void ChartTrendlineObject::setEquationArea(IChartLabelArea* area) {
  // The line keeps its own area and lets it take over from the given one, so m_area and references
  // held by scripts stay valid. Null is ignored.
  if (area) m_equationArea->assign(area);
}

// Builds the model at the first request and returns it with an added reference, which the caller
// must release. Null means that none is cached and there is no owner to make one, or that the
// owner made none; in the latter case the next call tries again.
TrendModel* ChartTrendlineObject::fittedModel() {
  if (!m_model && m_owner)
    m_model = TrendModelRef::adopt(
        m_owner->createFittedModel(m_settings.approximationType, m_settings.factor,
                                   m_settings.stockValue, m_settings.approximationDegree));
  if (!m_model) return nullptr;
  m_model->addRef();
  return m_model.get();
}

// The result is in radians with the sign turned round: a custom angle of 45 degrees gives about
// -0.785, and one of 90 gives the same -1.571 as the vertical orientation. Other orientations give
// 0, whatever angle is stored.
double ChartTrendlineObject::equationAngle() {
  const int32_t orientation = m_equationArea->getOrientation();
  if (orientation == kVerticalOrientation) return -std::numbers::pi / 2.0;
  if (orientation != kCustomAngleOrientation) return 0.0;
  const core::Numeric angle = m_equationArea->getAngle();
  try {
    // Multiplies before dividing, in decimal arithmetic, and only the end result becomes a double.
    const core::Numeric radians = angle * core::Numeric(std::numbers::pi) / core::Numeric(180);
    return -radians.toDouble();
  } catch (const core::Exception&) {
    // An angle too large for the decimal product still has a direction.
    return -(angle.toDouble() * std::numbers::pi / 180.0);
  }
}

// The handle is made at the first request and kept, so later calls return the same identity. The
// pointer is borrowed: the line holds the reference, and a caller that keeps it must add one.
IUnknown* ChartTrendlineObject::itemHandle() {
  if (!m_handle) {
    m_handle = com::makeObject<TrendlineItemHandle, TrendlineItemHandle>();
    m_handle->setTarget(this);
  }
  // Names the base whose IUnknown is returned, so each call gives the same pointer.
  return static_cast<TrendlineHandleTarget*>(m_handle.get());
}

// Label area defaults.

com::ComPtr<LabelAreaOwner> ChartTrendlineObject::ownerDefaults() {
  if (!m_owner) return nullptr;
  com::ComPtr<IUnknown> defaults;
  // Asked by interface id and received as a plain IUnknown. Below, detach and adopt pass that one
  // reference on to the typed pointer without counting it twice; a refused query ends as null.
  m_owner->QueryInterface(ids::kIID_LabelAreaOwner, defaults.putVoid());
  return com::ComPtr<LabelAreaOwner>::adopt(
      static_cast<LabelAreaOwner*>(static_cast<void*>(defaults.detach())));
}

// Tries the owner's default first, then the line's own colour unless it is automatic, then the
// series colour. Only a detached line with an automatic colour answers false. The border default
// uses the same path.
bool ChartTrendlineObject::defaultBackColor(core::Color& color) {
  com::ComPtr<LabelAreaOwner> defaults = ownerDefaults();
  if (defaults && defaults->defaultBackColor(color)) return true;
  if (!m_settings.color.isAutomatic()) {
    color = m_settings.color;
    return true;
  }
  if (!m_owner) return false;
  color = m_owner->seriesColor();
  return true;
}

bool ChartTrendlineObject::defaultTextColor(core::Color& color) {
  // Text colour, font and code have no fallback in the line: false means that the owner gave none.
  com::ComPtr<LabelAreaOwner> defaults = ownerDefaults();
  return defaults && defaults->defaultTextColor(color);
}

bool ChartTrendlineObject::defaultFont(core::Font& font) {
  com::ComPtr<LabelAreaOwner> defaults = ownerDefaults();
  return defaults && defaults->defaultFont(font);
}

bool ChartTrendlineObject::code(int32_t& code) {
  com::ComPtr<LabelAreaOwner> defaults = ownerDefaults();
  return defaults && defaults->code(code);
}

bool ChartTrendlineObject::markerIndex(int32_t& index) {
  // The number is the line's place as counted by the owner, so a detached line has none.
  if (!m_owner) return false;
  return m_owner->trendlineSequenceNumber(this, index);
}

bool ChartTrendlineObject::resolveLocation(int32_t& location) {
  // Turns 4 into 10 and leaves other locations as they are; the answer is true in both cases.
  if (location == kAutoLocation) location = kEmptySpaceLocation;
  return true;
}

// Persistence.

HRESULT ChartTrendlineObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartTrendline);
}

// The order of the items is the format, and load reads them back in the same order. Changing or
// moving an item here without load breaks streams already written.
HRESULT ChartTrendlineObject::save(core::IOutPersistenceStorage* storage) {
  return saveToStorage(storage, [&](core::ListOutStream& stream) {
    stream.putBeginOfList();
    stream.put(kFormatVersion);
    stream.put(m_settings.approximationType);
    stream.put(m_settings.approximationDegree);
    core::to_stream(stream, m_settings.line);
    stream.put(m_settings.factor);
    core::to_stream(stream, m_settings.color);
    m_settings.text.serialize(stream);
    stream.put(m_settings.showInLegend);
    stream.put(m_settings.showEquation);
    stream.put(m_settings.showDeterminationFactor);
    stream.put(m_settings.marker);
    // Details are written through the storage and not the list stream, but still at this place
    // between marker and stock value; load does the same.
    core::GenericValue(m_settings.details).serialize(*storage);
    stream.put(m_settings.stockValue);
    ChartLabelAreaObject::writeList(stream, m_area->settings());
    stream.putEndOfList();
  });
}

HRESULT ChartTrendlineObject::load(core::IInPersistenceStorage* storage) {
  return loadFromStorage(storage, [&](core::ListInStream& stream) {
    // Everything is read into local copies first. An exception on a damaged stream leaves before
    // the assignments at the end, so the line never holds half of a loaded state.
    TrendlineSettings staged;
    LabelAreaSettings area = m_area->settings();
    stream.getBeginOfList();
    stream.getInt();  // format version: every version so far has these items
    stream.get(staged.approximationType);
    stream.get(staged.approximationDegree);
    core::from_stream(stream, staged.line);
    stream.get(staged.factor);
    core::from_stream(stream, staged.color);
    staged.text.deserialize(stream);
    stream.get(staged.showInLegend);
    stream.get(staged.showEquation);
    stream.get(staged.showDeterminationFactor);
    stream.get(staged.marker);
    core::GenericValue details;
    core::GenericValue::deserialize(*storage, details);
    staged.details = details;
    stream.get(staged.stockValue);
    ChartLabelAreaObject::readList(stream, area);
    // Passes over items that follow the known ones, so that the end of the list is found in longer
    // lists too.
    stream.skipListContent();
    stream.getEndOfList();
    // From here on the stream has been read completely and the new state is taken over.
    m_settings = std::move(staged);
    m_area->replaceSettings(area);
    // Reset directly and not through invalidateModel, which does nothing without an owner; a
    // detached line must also lose a model fitted to the old settings.
    m_model.reset();
  });
}

com::ComPtr<IUnknown> ChartTrendlineObject::copy() {
  // The local reference ends with this function; the returned pointer holds its own, so the caller
  // becomes the only holder of the new line.
  com::ComPtr<ITrendline> line = makeTrendlineObject();
  line->assignFrom(this);
  return com::ComPtr<IUnknown>(line.get());
}

// Script access.

bool ChartTrendlineObject::getPropVal(int32_t prop, core::GenericValue& value) {
  // Checked before the table is consulted, so the accessors reached from here can count on an
  // owner.
  if (!m_owner) throwChartError("IDS_CHART_BADTRENDLINE");
  return ScriptObjectBase::getPropVal(prop, value);
}

bool ChartTrendlineObject::setPropVal(int32_t prop, const core::GenericValue& value) {
  if (!m_owner) throwChartError("IDS_CHART_BADTRENDLINE");
  return ScriptObjectBase::setPropVal(prop, value);
}

void ChartTrendlineObject::notifyOwner() {
  // A detached line has nobody to tell, so this does nothing.
  if (m_owner) m_owner->itemChanged(this);
}

// Wraps the stored number as a value of the enumeration that belongs to the row. A row that is not
// an enumeration answers false.
bool ChartTrendlineObject::getEnumProperty(int32_t row, core::GenericValue& value) {
  switch (row) {
    case kApproximationTypeRow:
      putEnumValue(value, ids::kCLSID_ChartTrendlineApproximationTypeManager,
                   m_settings.approximationType);
      return true;
    case kFactorRow:
      putEnumValue(value, ids::kCLSID_ChartTrendlineFactorManager, m_settings.factor);
      return true;
    case kStockValueRow:
      putEnumValue(value, ids::kCLSID_StockChartUsedPointValueManager, m_settings.stockValue);
      return true;
    case kMarkerRow:
      putEnumValue(value, ids::kCLSID_ChartMarkerTypeManager, m_settings.marker);
      return true;
    default:
      return false;
  }
}

bool ChartTrendlineObject::setEnumProperty(int32_t row, const core::GenericValue& value) {
  // Stored straight into the field: the chart's change notice below drops the fitted models.
  switch (row) {
    case kApproximationTypeRow:
      m_settings.approximationType = enumItemOf(value, ids::kTYPE_ChartTrendlineApproximationType);
      break;
    case kFactorRow:
      m_settings.factor = enumItemOf(value, ids::kTYPE_ChartTrendlineFactor);
      break;
    case kStockValueRow:
      m_settings.stockValue = enumItemOf(value, ids::kTYPE_StockChartUsedPointValue);
      break;
    case kMarkerRow:
      m_settings.marker = enumItemOf(value, ids::kTYPE_ChartMarkerType);
      break;
    default:
      // Leaves before notifyOwner, so an unknown row changes nothing and reports nothing.
      return false;
  }
  notifyOwner();
  return true;
}

bool ChartTrendlineObject::getDegreeProperty(int32_t, core::GenericValue& value) {
  value.assign(static_cast<int32_t>(m_settings.approximationDegree));
  return true;
}

bool ChartTrendlineObject::setDegreeProperty(int32_t, const core::GenericValue& value) {
  const int32_t degree = integerOf(numericOf(value));
  // A negative number is turned into 0 before the cast, and the setter raises that to 1. Cast
  // directly, -1 would become a huge unsigned number and end up as 6.
  setApproximationDegree(degree < 0 ? 0u : static_cast<uint32_t>(degree));
  notifyOwner();
  return true;
}

bool ChartTrendlineObject::getLineProperty(int32_t, core::GenericValue& value) {
  // Makes a new value from the settings at each read; the stored line is replaced through
  // setLineProperty.
  value.assign(newLineValue(m_settings.line));
  return true;
}

bool ChartTrendlineObject::setLineProperty(int32_t, const core::GenericValue& value) {
  // Converted into a local first, so a value that is not a line raises the mismatch with the
  // stored line unchanged.
  core::KyLine line;
  if (!lineOf(value, line)) throw core::property_type_mismatch();
  m_settings.line = line;
  notifyOwner();
  return true;
}

bool ChartTrendlineObject::getColorProperty(int32_t, core::GenericValue& value) {
  putColorValue(value, m_settings.color);
  return true;
}

bool ChartTrendlineObject::setColorProperty(int32_t, const core::GenericValue& value) {
  m_settings.color = colorOf(value);
  notifyOwner();
  return true;
}

bool ChartTrendlineObject::getTextProperty(int32_t, core::GenericValue& value) {
  value.assign(text());
  return true;
}

bool ChartTrendlineObject::setTextProperty(int32_t, const core::GenericValue& value) {
  // Stores the text for the owner's current language only; texts in other languages stay.
  setText(stringOf(value));
  notifyOwner();
  return true;
}

bool ChartTrendlineObject::getFlagProperty(int32_t row, core::GenericValue& value) {
  switch (row) {
    case kShowInLegendRow:
      value.assign(m_settings.showInLegend);
      return true;
    case kShowEquationRow:
      value.assign(m_settings.showEquation);
      return true;
    case kShowDeterminationRow:
      value.assign(m_settings.showDeterminationFactor);
      return true;
    default:
      return false;
  }
}

bool ChartTrendlineObject::setFlagProperty(int32_t row, const core::GenericValue& value) {
  // Converted once for all three flags and before any field is touched.
  const bool flag = booleanOf(value);
  switch (row) {
    case kShowInLegendRow:
      m_settings.showInLegend = flag;
      break;
    case kShowEquationRow:
      m_settings.showEquation = flag;
      break;
    case kShowDeterminationRow:
      m_settings.showDeterminationFactor = flag;
      break;
    default:
      return false;
  }
  notifyOwner();
  return true;
}

bool ChartTrendlineObject::getDetailsProperty(int32_t, core::GenericValue& value) {
  value.assign(m_settings.details);
  return true;
}

bool ChartTrendlineObject::setDetailsProperty(int32_t, const core::GenericValue& value) {
  // Kept as given, with no check of its type, in line with the open type pattern of this row.
  m_settings.details = value;
  return true;
}

bool ChartTrendlineObject::getAreaProperty(int32_t, core::GenericValue& value) {
  // Hands out the line's own area and not a copy, so what a script changes in it acts on this
  // line.
  com::ComPtr<core::IValue> area = m_equationArea.as<core::IValue>();
  if (!area) return false;
  value.assign(area);
  return true;
}

// The area object cannot be exchanged by a script: a write is refused with false and the value is
// not looked at.
bool ChartTrendlineObject::setAreaProperty(int32_t, const core::GenericValue&) { return false; }

// Creation.

com::ComPtr<ITrendline> makeTrendlineObject() {
  return com::makeObject<ChartTrendlineObject, ITrendline>();
}

HRESULT createChartTrendlineInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartTrendlineObject, com::Aggregation::Supported>::create(outer, iid, out);
}

// The way back from itemHandle to the line. The returned pointer is borrowed and adds no
// reference. The result is null when the object is not a trend line handle or its target has been
// cleared, so callers must check it.
ITrendline* trendlineOfHandle(IUnknown* handle) {
  com::ComPtr<TrendlineHandleTarget> target = com::queryInterface<TrendlineHandleTarget>(handle);
  return target ? target->target() : nullptr;
}

}  // namespace chart
