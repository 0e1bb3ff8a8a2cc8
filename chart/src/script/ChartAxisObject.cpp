/*
 * Implements the script object that holds an axis' base value, its minimum and maximum, and the
 * way each of the two bounds is found. All state lives in m_settings, and each bound is stored as
 * a number and a date with a flag for the one in use. Script access runs through the kProperties
 * table to the property methods, which check the value, store it and tell the owning chart.
 * Saving, loading, copying and comparing look at the representation in use and pass over the other
 * one.
 */
#include "script/ChartAxisObject.h"

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartNumberRange.h"
#include "module/ChartStrings.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/DateFormat.h"
#include "platform/core/Format.h"
#include "platform/core/ListStream.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// Versions of the outer list and of the nested list of bounds, as save writes them.
constexpr int32_t kFormatVersion = 0;
constexpr int32_t kBoundsVersion = 0;

const core::TermPair kBaseValueName{u"BaseValue", u"БазовоеЗначение"};
const core::TermPair kMaxValueName{u"MaxValue", u"МаксимальноеЗначение"};
const core::TermPair kMinValueName{u"MinValue", u"МинимальноеЗначение"};
const core::TermPair kMaxDetectionName{u"MaxValueDetectionMethod",
                                       u"СпособОпределенияМаксимальногоЗначения"};
const core::TermPair kMinDetectionName{u"MinValueDetectionMethod",
                                       u"СпособОпределенияМинимальногоЗначения"};

// These must match the rows of kProperties: the accessors shared by maximum and minimum take any
// other row for the minimum.
constexpr int32_t kMaxValueRow = 1;
constexpr int32_t kMaxDetectionRow = 3;

using Extension = ValueTypeExtension<IChartAxis, ids::kIID_ChartAxisExtension>;

// A bound as its two representations and the kind in use.
struct Bound {
  // The members refer to the caller's settings, so setBound changes those although it takes the
  // Bound by value.
  core::Numeric& number;
  core::Date& date;
  bool& isNumber;
};

// Stores a number or a date and switches the flag to it; the other representation keeps its old
// value. A value of another type, or a number beyond the range of a double, gives false and
// changes nothing.
bool setBound(Bound bound, const core::GenericValue& value) {
  if (value.isNumeric()) {
    if (!fitsInDouble(value.getNumeric())) return false;
    bound.number = value.getNumeric();
    bound.isNumber = true;
    return true;
  }
  if (value.isDate()) {
    bound.date = value.getDate();
    bound.isNumber = false;
    return true;
  }
  return false;
}

core::Value boundValue(const core::Numeric& number, const core::Date& date, bool isNumber) {
  return isNumber ? core::Value(number) : core::Value(date);
}

tql::WString numberText(const core::Numeric& number) {
  // Zero gets its text here and does not pass through core::format.
  if (number.isZero()) return tql::WString(u"0");
  return core::format(core::Value(number), tql::WString());
}

tql::WString boundText(const core::Numeric& number, const core::Date& date, bool isNumber) {
  if (isNumber) return numberText(number);
  return core::DateFormat::processFormat().format(date, core::DateFormat::kDefaultPattern);
}

// The presentation part of one bound: " - Auto", " = value" or the comparison sign and value.
void appendBoundPart(tql::WString& text, int32_t method, const char16_t* limitSign,
                     const tql::WString& bound) {
  // A method outside these three cases adds nothing, so only the name of the bound remains in the
  // text.
  switch (static_cast<BoundaryDetection>(method)) {
    case BoundaryDetection::AutoDetect:
      text.append(u" - ");
      text.append(loadChartString("IDS_CHARTAXIS_AUTO"));
      break;
    case BoundaryDetection::UseValue:
      text.append(u" = ");
      text.append(bound);
      break;
    case BoundaryDetection::UseValueWithLimitations:
      text.append(limitSign);
      text.append(bound);
      break;
  }
}

// The flag goes first because readBound needs it to know whether a number or a date follows. Only
// that one is written.
void writeBound(core::ListOutStream& stream, const core::Numeric& number, const core::Date& date,
                bool isNumber) {
  stream.put(isNumber);
  if (isNumber)
    stream.put(number);
  else
    stream.put(date);
}

// Fills just the representation named by the flag; the other keeps what the caller had in it.
void readBound(core::ListInStream& stream, core::Numeric& number, core::Date& date,
               bool& isNumber) {
  isNumber = stream.getBool();
  if (isNumber)
    stream.get(number);
  else
    stream.get(date);
}

}  // namespace

// Maximum and minimum share their accessors and are told apart by the row, so the order here is
// tied to kMaxValueRow and kMaxDetectionRow. The two bound rows name no single type, since a bound
// may be a number or a date; setBoundProperty turns away the rest.
const PropertyRow ChartAxisObject::kProperties[] = {
    {propertyGetter<&ChartAxisObject::getBaseValueProperty>(),
     propertySetter<&ChartAxisObject::setBaseValueProperty>(), &kBaseValueName, nullptr, true, true,
     0, core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&ChartAxisObject::getBoundProperty>(),
     propertySetter<&ChartAxisObject::setBoundProperty>(), &kMaxValueName, nullptr, true, true, 1,
     core::TypeDomainPattern(), false},
    {propertyGetter<&ChartAxisObject::getBoundProperty>(),
     propertySetter<&ChartAxisObject::setBoundProperty>(), &kMinValueName, nullptr, true, true, 2,
     core::TypeDomainPattern(), false},
    {propertyGetter<&ChartAxisObject::getDetectionProperty>(),
     propertySetter<&ChartAxisObject::setDetectionProperty>(), &kMaxDetectionName, nullptr, true,
     true, 3, core::TypeDomainPattern(ids::kTYPE_ChartBoundaryDetectionMethod), false},
    {propertyGetter<&ChartAxisObject::getDetectionProperty>(),
     propertySetter<&ChartAxisObject::setDetectionProperty>(), &kMinDetectionName, nullptr, true,
     true, 4, core::TypeDomainPattern(ids::kTYPE_ChartBoundaryDetectionMethod), false},
};

// Keeps the count declared with the class in step with the table when a row is added or removed.
static_assert(std::size(ChartAxisObject::kProperties) == ChartAxisObject::kPropertyCount);

ScriptTables ChartAxisObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartAxisObject::ChartAxisObject() : ScriptObjectBase(typeTables()) {}

ChartAxisObject::~ChartAxisObject() = default;

// The extension receives this object's own IUnknown when it is made, and must exist before
// attachExtension can join it to the IChartAxis side.
HRESULT ChartAxisObject::finalConstruct() {
  m_extension = makeExtension(ids::kCATID_ChartAxisExtension, asUnknown());
  attachExtension<Extension>(m_extension.get(), static_cast<IChartAxis*>(this));
  return S_OK;
}

// The range check comes before the store. The owning chart is not told here; setBaseValueProperty
// does that for changes made by scripts.
void ChartAxisObject::setBaseValue(const core::Numeric& value) {
  requireFitsInDouble(value);
  m_settings.baseValue = value;
}

// A refused value is reported by false and leaves the bound as it was, so callers that need an
// error must raise it themselves, as setBoundProperty does.
bool ChartAxisObject::setMaxValue(const core::GenericValue& value) {
  return setBound({m_settings.maxNumber, m_settings.maxDate, m_settings.maxIsNumber}, value);
}

core::Value ChartAxisObject::getMaxValue() {
  return boundValue(m_settings.maxNumber, m_settings.maxDate, m_settings.maxIsNumber);
}

bool ChartAxisObject::setMinValue(const core::GenericValue& value) {
  return setBound({m_settings.minNumber, m_settings.minDate, m_settings.minIsNumber}, value);
}

core::Value ChartAxisObject::getMinValue() {
  return boundValue(m_settings.minNumber, m_settings.minDate, m_settings.minIsNumber);
}

// Answers only when the minimum is held as a number; otherwise out stays untouched. The comparison
// methods use the false answer to notice that two bounds differ in kind.
bool ChartAxisObject::getMinNumeric(core::Numeric& out) {
  if (!m_settings.minIsNumber) return false;
  out = m_settings.minNumber;
  return true;
}

bool ChartAxisObject::getMinDate(core::Date& out) {
  if (m_settings.minIsNumber) return false;
  out = m_settings.minDate;
  return true;
}

bool ChartAxisObject::getMaxNumeric(core::Numeric& out) {
  if (!m_settings.maxIsNumber) return false;
  out = m_settings.maxNumber;
  return true;
}

bool ChartAxisObject::getMaxDate(core::Date& out) {
  if (m_settings.maxIsNumber) return false;
  out = m_settings.maxDate;
  return true;
}

// Works through the interface, so any object that offers IChartAxis can be the source; one that
// does not leaves this axis unchanged. Each bound arrives as a single value, so the source's
// unused representation is not carried over.
void ChartAxisObject::assignFrom(IUnknown* other) {
  com::ComPtr<IChartAxis> axis = com::queryInterface<IChartAxis>(other);
  if (!axis) return;
  setBaseValue(axis->getBaseValue());
  setMaxValue(core::GenericValue(axis->getMaxValue()));
  setMinValue(core::GenericValue(axis->getMinValue()));
  setMaxValueDetectionMethod(axis->getMaxValueDetectionMethod());
  setMinValueDetectionMethod(axis->getMinValueDetectionMethod());
}

// An axis that belongs to no chart has nothing to refresh.
void ChartAxisObject::refreshOwner() {
  if (ChartSubObjectSite* chart = getOwnerChart()) chart->recalculateAndRefresh(true);
}

// Joins three parts with semicolons. With base 0, an automatic minimum and a fixed maximum of 100
// the result is "[base] = 0; [min] - [auto]; [max] = 100", where the brackets stand for the loaded
// strings.
tql::WString ChartAxisObject::getPresentation() {
  tql::WString text = loadChartString("IDS_CHARTAXIS_BASEVAL");
  text.append(u" = ");
  text.append(numberText(m_settings.baseValue));
  text.append(u"; ");
  text.append(loadChartString("IDS_CHARTAXIS_MIN"));
  appendBoundPart(text, m_settings.minDetection, u" < ", formatMinValue());
  text.append(u"; ");
  text.append(loadChartString("IDS_CHARTAXIS_MAX"));
  appendBoundPart(text, m_settings.maxDetection, u" > ", formatMaxValue());
  return text;
}

// Tells whether the bounds that are not automatic can serve a scale of the asked kind, numbers or
// dates. datesAllowed matters only when numeric is false. One given bound just has to be of that
// kind, while two must both be of it and in rising order: 0 and 10 pass as numbers, 10 and 10 do
// not.
bool ChartAxisObject::hasExplicitBounds(bool datesAllowed, bool numeric) {
  if (!datesAllowed && !numeric) return false;
  const bool minGiven =
      m_settings.minDetection != static_cast<int32_t>(BoundaryDetection::AutoDetect);
  const bool maxGiven =
      m_settings.maxDetection != static_cast<int32_t>(BoundaryDetection::AutoDetect);
  // The flags are compared even for an automatic bound, but the branches below use the result only
  // for a bound that is given.
  const bool minMatches = m_settings.minIsNumber == numeric;
  const bool maxMatches = m_settings.maxIsNumber == numeric;
  if (!minGiven && !maxGiven) return false;
  if (!maxGiven) return minMatches;
  if (!minGiven) return maxMatches;
  if (!minMatches || !maxMatches) return false;
  if (numeric) return core::Numeric::compare(m_settings.minNumber, m_settings.maxNumber) < 0;
  return m_settings.minDate < m_settings.maxDate;
}

// Bounds are equal only within one kind: a number never equals a date, because the getter for the
// other kind answers false. The numbers are compared by value.
bool ChartAxisObject::minValueEquals(IChartAxis* other) {
  if (!other) return false;
  core::Numeric number;
  core::Date date;
  if (m_settings.minIsNumber)
    return other->getMinNumeric(number) &&
           core::Numeric::compare(number, m_settings.minNumber) == 0;
  return other->getMinDate(date) && date == m_settings.minDate;
}

bool ChartAxisObject::maxValueEquals(IChartAxis* other) {
  if (!other) return false;
  core::Numeric number;
  core::Date date;
  if (m_settings.maxIsNumber)
    return other->getMaxNumeric(number) &&
           core::Numeric::compare(number, m_settings.maxNumber) == 0;
  return other->getMaxDate(date) && date == m_settings.maxDate;
}

tql::WString ChartAxisObject::formatMinValue() {
  return boundText(m_settings.minNumber, m_settings.minDate, m_settings.minIsNumber);
}

tql::WString ChartAxisObject::formatMaxValue() {
  return boundText(m_settings.maxNumber, m_settings.maxDate, m_settings.maxIsNumber);
}

// Compares with a newly made axis, so the defaults need no second list here. A leftover value in
// the unused representation does not count as a difference.
bool ChartAxisObject::isDefault() {
  com::ComPtr<IChartAxis> fresh = makeChartAxisObject();
  return isEqualTo(fresh.get(), nullptr, core::LocaleKeySet());
}

HRESULT ChartAxisObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartAxis);
}

// The order of the items is the format, and load must read them in the same order. Note that the
// minimum comes first among the bounds, but the maximum first among the detection methods.
HRESULT ChartAxisObject::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(m_settings.baseValue);
    // The bounds sit in a list of their own with its own version, apart from the version of the
    // outer list.
    stream.putBeginOfList();
    stream.put(kBoundsVersion);
    writeBound(stream, m_settings.minNumber, m_settings.minDate, m_settings.minIsNumber);
    writeBound(stream, m_settings.maxNumber, m_settings.maxDate, m_settings.maxIsNumber);
    stream.putEndOfList();
    stream.put(m_settings.maxDetection);
    stream.put(m_settings.minDetection);
  });
}

// Reads into a copy and hands it over at the end, so an error thrown while reading or checking
// leaves m_settings as it was.
HRESULT ChartAxisObject::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      // Every version so far carries the same items.
      [&](core::ListInStream& stream, int32_t) {
        // Starting from the current settings gives a value to the representation that the stream
        // does not carry.
        ChartAxisSettings staged = m_settings;
        stream.get(staged.baseValue);
        stream.getBeginOfList();
        // The version of the nested list is read to move past it; its value has no effect.
        stream.getInt();
        readBound(stream, staged.minNumber, staged.minDate, staged.minIsNumber);
        readBound(stream, staged.maxNumber, staged.maxDate, staged.maxIsNumber);
        // Passes over whatever follows the two bounds in the nested list, so that the end of the
        // list is what comes next.
        stream.skipListContent();
        stream.getEndOfList();
        stream.get(staged.maxDetection);
        stream.get(staged.minDetection);
        const ChartAxisSettings fresh{};
        if (!holdsEnumerationItems(
                {{ids::kTYPE_ChartBoundaryDetectionMethod, staged.maxDetection, fresh.maxDetection},
                 {ids::kTYPE_ChartBoundaryDetectionMethod, staged.minDetection,
                  fresh.minDetection}}))
          core::throwPlatformError(
              u"A boundary detection method of the axis is no item of its enumeration");
        // A number that no setter takes makes the stream damaged.
        if (!fitsInDouble(staged.baseValue) ||
            (staged.minIsNumber && !fitsInDouble(staged.minNumber)) ||
            (staged.maxIsNumber && !fitsInDouble(staged.maxNumber)))
          core::throwPlatformError(u"The axis' numbers lie beyond the range of a chart");
        // Reached only when both detection methods and the numbers in use have passed. For a bound
        // held as a date, the unused number is not checked.
        return staged;
      },
      [&](ChartAxisSettings staged) { m_settings = std::move(staged); });
}

// The copy is filled by assignFrom and so equals this axis under isEqualTo, even if the unused
// representations differ.
com::ComPtr<IUnknown> ChartAxisObject::copy() {
  com::ComPtr<IChartAxis> axis = makeChartAxisObject();
  axis->assignFrom(static_cast<IChartAxis*>(this));
  return com::ComPtr<IUnknown>(axis.get());
}

// The second argument and the locale keys play no part. An object without IChartAxis is unequal,
// and the detection methods are compared before the bounds.
bool ChartAxisObject::isEqualTo(IUnknown* other, IUnknown*, const core::LocaleKeySet&) {
  com::ComPtr<IChartAxis> axis = com::queryInterface<IChartAxis>(other);
  if (!axis) return false;
  return core::Numeric::compare(m_settings.baseValue, axis->getBaseValue()) == 0 &&
         m_settings.maxDetection == axis->getMaxValueDetectionMethod() &&
         m_settings.minDetection == axis->getMinValueDetectionMethod() &&
         minValueEquals(axis.get()) && maxValueEquals(axis.get());
}

bool ChartAxisObject::getBaseValueProperty(int32_t, core::GenericValue& value) {
  value.assign(m_settings.baseValue);
  return true;
}

// Converts and checks before storing, and tells the owner last, so the chart hears of a change
// only once it is in place.
bool ChartAxisObject::setBaseValueProperty(int32_t, const core::GenericValue& value) {
  const core::Numeric number = numericOf(value);
  requireFitsInDouble(number);
  m_settings.baseValue = number;
  markOwnerChanged();
  return true;
}

bool ChartAxisObject::getBoundProperty(int32_t row, core::GenericValue& value) {
  value.assign(row == kMaxValueRow ? getMaxValue() : getMinValue());
  return true;
}

bool ChartAxisObject::setBoundProperty(int32_t row, const core::GenericValue& value) {
  // Checking the range first keeps the two failures apart: setBound answers false for both, so
  // after this line a false can only mean a wrong type.
  if (value.isNumeric()) requireFitsInDouble(value.getNumeric());
  const bool stored = row == kMaxValueRow ? setMaxValue(value) : setMinValue(value);
  if (!stored) throw core::property_type_mismatch();
  markOwnerChanged();
  return true;
}

bool ChartAxisObject::getDetectionProperty(int32_t row, core::GenericValue& value) {
  putEnumValue(value, ids::kCLSID_ChartBoundaryDetectionMethodManager,
               row == kMaxDetectionRow ? m_settings.maxDetection : m_settings.minDetection);
  return true;
}

bool ChartAxisObject::setDetectionProperty(int32_t row, const core::GenericValue& value) {
  // The value is turned into an enumeration item before either field is touched.
  const int32_t method = enumItemOf(value, ids::kTYPE_ChartBoundaryDetectionMethod);
  if (row == kMaxDetectionRow)
    m_settings.maxDetection = method;
  else
    m_settings.minDetection = method;
  markOwnerChanged();
  return true;
}

// Called by the property setters after each store; without an owning chart it does nothing.
void ChartAxisObject::markOwnerChanged() {
  if (ChartSubObjectSite* chart = getOwnerChart()) chart->markPropertiesChanged();
}

com::ComPtr<IChartAxis> makeChartAxisObject() {
  return com::makeObject<ChartAxisObject, IChartAxis>();
}

// Supports aggregation: outer is the controlling object when this axis is created as part of
// another one.
HRESULT createChartAxisInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartAxisObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
