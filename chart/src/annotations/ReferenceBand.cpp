/*
 * Keeps the settings of a band between two axis values and serves them to painters, scripts and
 * storage. Scripts come in through the rows of kProperties, where one accessor may serve two rows
 * and picks the field by row number. The script setters here end with reportScriptChange, while
 * plain setters such as setBorder only store. save and load go through the same fields in the same
 * order, so a change to one needs the matching change in the other. Where a colour is automatic,
 * effectiveColor turns to the owner.
 */
#include "annotations/ReferenceBand.h"

#include <iterator>

#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

const core::TermPair kBeginName{u"Begin", u"Начало"};
const core::TermPair kEndName{u"End", u"Конец"};
const core::TermPair kLabelTextName{u"LabelText", u"ТекстПодписи"};
const core::TermPair kToolTipName{u"ToolTip", u"Подсказка"};
const core::TermPair kLabelAreaName{u"LabelArea", u"ОбластьПодписи"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kSemitransparencyName{u"SemitransparencyPercent", u"ПроцентПолупрозрачности"};
const core::TermPair kBorderName{u"Border", u"Граница"};
const core::TermPair kBorderColorName{u"BorderColor", u"ЦветГраницы"};
const core::TermPair kBorderSemitransparencyName{u"BorderSemitransparencyPercent",
                                                 u"ПроцентПолупрозрачностиГраницы"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kDisplayAreaBeginName{u"DisplayAreaBegin", u"НачалоОбластиОтображения"};
const core::TermPair kDisplayAreaEndName{u"DisplayAreaEnd", u"КонецОбластиОтображения"};
const core::TermPair kPositionName{u"Position", u"Положение"};

// Rows that the code tests by number. An accessor shared by two rows tests for one of them and
// takes any other number as the second: in getColorProperty row 5 means color, and row 8 falls
// through to borderColor.
constexpr int32_t kBeginRow = 0;
constexpr int32_t kLabelTextRow = 2;
constexpr int32_t kColorRow = 5;
constexpr int32_t kSemitransparencyRow = 6;
constexpr int32_t kDisplayAreaBeginRow = 11;


// Limits a display area bound to 0..1: 1.25 becomes 1, -0.5 becomes 0 and 0.4 stays. Both display
// area setters pass through here, and so do copyFrom and the script setter, but load does not.
// Each bound is limited by itself, without regard to the other.
core::Numeric clampedFraction(const core::Numeric& value) {
  if (core::Numeric::compare(value, core::Numeric(1)) > 0) return core::Numeric(1);
  if (core::Numeric::compare(value, core::Numeric(0)) < 0) return core::Numeric(0);
  return value;
}

}  // namespace

// The number in each row equals its place in the table, 0 to 13, and the row constants above
// repeat some of these numbers, so inserting or moving a row means updating both. LabelArea has no
// setter and carries false where the writable rows have true.
const PropertyRow ReferenceBand::kProperties[] = {
    {propertyGetter<&ReferenceBand::getEndProperty>(),
     propertySetter<&ReferenceBand::setEndProperty>(), &kBeginName, nullptr, true, true, 0,
     core::TypeDomainPattern(), false},
    {propertyGetter<&ReferenceBand::getEndProperty>(),
     propertySetter<&ReferenceBand::setEndProperty>(), &kEndName, nullptr, true, true, 1,
     core::TypeDomainPattern(), false},
    {propertyGetter<&ReferenceBand::getTextProperty>(),
     propertySetter<&ReferenceBand::setTextProperty>(), &kLabelTextName, nullptr, true, true, 2,
     core::TypeDomainPattern(ids::kTYPE_String), false},
    {propertyGetter<&ReferenceBand::getTextProperty>(),
     propertySetter<&ReferenceBand::setTextProperty>(), &kToolTipName, nullptr, true, true, 3,
     core::TypeDomainPattern(ids::kTYPE_String), false},
    {propertyGetter<&ReferenceBand::getLabelAreaProperty>(), nullptr, &kLabelAreaName, nullptr,
     true, false, 4, core::TypeDomainPattern(ids::kTYPE_ChartLabelArea), true},
    {propertyGetter<&ReferenceBand::getColorProperty>(),
     propertySetter<&ReferenceBand::setColorProperty>(), &kColorName, nullptr, true, true, 5,
     core::TypeDomainPattern(ids::kTYPE_Color), false},
    {propertyGetter<&ReferenceBand::getPercentProperty>(),
     propertySetter<&ReferenceBand::setPercentProperty>(), &kSemitransparencyName, nullptr, true,
     true, 6, core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&ReferenceBand::getBorderProperty>(),
     propertySetter<&ReferenceBand::setBorderProperty>(), &kBorderName, nullptr, true, true, 7,
     core::TypeDomainPattern(ids::kTYPE_Line), false},
    {propertyGetter<&ReferenceBand::getColorProperty>(),
     propertySetter<&ReferenceBand::setColorProperty>(), &kBorderColorName, nullptr, true, true, 8,
     core::TypeDomainPattern(ids::kTYPE_Color), false},
    {propertyGetter<&ReferenceBand::getPercentProperty>(),
     propertySetter<&ReferenceBand::setPercentProperty>(), &kBorderSemitransparencyName, nullptr,
     true, true, 9, core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&ReferenceBand::getDetailsProperty>(),
     propertySetter<&ReferenceBand::setDetailsProperty>(), &kDetailsName, nullptr, true, true, 10,
     core::TypeDomainPattern(), false},
    {propertyGetter<&ReferenceBand::getDisplayAreaProperty>(),
     propertySetter<&ReferenceBand::setDisplayAreaProperty>(), &kDisplayAreaBeginName, nullptr,
     true, true, 11, core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&ReferenceBand::getDisplayAreaProperty>(),
     propertySetter<&ReferenceBand::setDisplayAreaProperty>(), &kDisplayAreaEndName, nullptr, true,
     true, 12, core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&ReferenceBand::getPositionProperty>(),
     propertySetter<&ReferenceBand::setPositionProperty>(), &kPositionName, nullptr, true, true, 13,
     core::TypeDomainPattern(ids::kTYPE_ChartReferenceBandBorderPosition), false},
};

// Catches a row added or removed without changing kPropertyCount; it does not notice rows that
// changed places.
static_assert(std::size(ReferenceBand::kProperties) == ReferenceBand::kPropertyCount);

ScriptTables ReferenceBand::typeTables() { return ScriptTables{kProperties, {}}; }

// typeTables is static, so it can be called here before the band itself is constructed. The base
// gets the label text row because its text accessors serve both row 2 and row 3.
ReferenceBand::ReferenceBand()
    : ReferenceItemKind(typeTables(), kLabelTextRow, ids::kCATID_ReferenceBandExtension,
                        ids::kIID_ReferenceBandExtension) {}

ReferenceBand::~ReferenceBand() = default;

void ReferenceBand::copyFrom(IUnknown* other) {
  com::ComPtr<IReferenceBand> source = com::queryInterface<IReferenceBand>(other);
  // An object that is no reference band leaves this one unchanged, and copying a band onto itself
  // stops here. Both sides are compared as IReferenceBand pointers, since the class has several
  // interface bases whose addresses can differ.
  if (!source || source.get() == static_cast<IReferenceBand*>(this)) return;
  // Each point flag travels with its value, because beginText and endText format the value
  // according to the flag. These setters do not report a script change.
  setBegin(core::GenericValue(source->begin()));
  setBeginIsPoint(source->beginIsPoint());
  setEnd(core::GenericValue(source->end()));
  setEndIsPoint(source->endIsPoint());
  setDisplayAreaBegin(source->displayAreaBegin());
  setDisplayAreaEnd(source->displayAreaEnd());
  setBorder(source->border());
  setBorderColor(source->borderColor());
  setBorderSemitransparency(source->borderSemitransparency());
  copySharedFrom(*source);
}

// Begin and end texts of "10" and "20" give "10 - 20".
tql::WString ReferenceBand::valueText() { return beginText() + u" - " + endText(); }

int32_t ReferenceBand::dragCode(int32_t code) {
  IChart* chart = owner() ? owner()->chart() : nullptr;
  // The gauge case has to come first: the next test also matches 4 and would answer 5. Without an
  // owner or a chart the band is treated as not being in a gauge, so 4 gives 5.
  if (code == 4 && chart && chartTypeOf(chart->getChartType()) == ChartType::Gauge) return 3;
  if (code == 0 || code == 2 || code == 3 || code == 4) return 5;
  return code;
}

void ReferenceBand::setDisplayAreaBegin(const core::Numeric& value) {
  storedFields().displayAreaBegin = clampedFraction(value);
}

void ReferenceBand::setDisplayAreaEnd(const core::Numeric& value) {
  storedFields().displayAreaEnd = clampedFraction(value);
}

// The band's own colour wins; if it is automatic, the owner may assign one through bandColor. With
// no owner, or when the owner declines, the automatic colour itself is returned, so callers must
// be ready for it.
core::Color ReferenceBand::effectiveColor() {
  if (!fields().color.isAutomatic()) return fields().color;
  core::Color assigned;
  if (owner() && owner()->bandColor(this, assigned)) return assigned;
  return fields().color;
}

core::Color ReferenceBand::effectiveBorderColor() {
  return fields().borderColor.isAutomatic() ? core::Color() : fields().borderColor;
}

// True only for a number set on the band. An undefined setting puts 70 in out but still answers
// false, so the caller can tell a default from a chosen value; a value of any other kind leaves
// out untouched.
bool ReferenceBand::borderSemitransparencyPercent(double& out) {
  if (fields().borderSemitransparency.isNumeric()) {
    out = fields().borderSemitransparency.getNumeric().toDouble();
    return true;
  }
  if (fields().borderSemitransparency.isUndefined()) out = 70.0;
  return false;
}

// A colour assigned by the owner counts here as well, because effectiveColor is asked. color is
// written even when the answer is false, and is then automatic.
bool ReferenceBand::defaultBackColor(core::Color& color) {
  color = effectiveColor();
  return !color.isAutomatic();
}

// The label's border follows the band's fill, not its borderColor.
bool ReferenceBand::defaultBorderColor(core::Color& color) { return defaultBackColor(color); }

HRESULT ReferenceBand::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ReferenceBand);
}

// The order of these writes is the format, and load reads by position alone. A new field belongs
// at the end, after displayAreaEnd; placed earlier, it would shift everything behind it for
// existing lists.
HRESULT ReferenceBand::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    // Begin, end and details are written through the storage, the plain fields through the stream;
    // the calls are interleaved to keep the items in list order.
    writeValueItem(*storage, fields().begin);
    stream.put(fields().beginIsPoint);
    writeValueItem(*storage, fields().end);
    stream.put(fields().endIsPoint);
    writeLabelAndFill(*storage, stream);
    core::to_stream(stream, fields().border);
    core::to_stream(stream, fields().borderColor);
    writePercentItem(stream, fields().borderSemitransparency);
    writeValueItem(*storage, fields().details);
    stream.put(fields().position);
    stream.put(fields().displayAreaBegin);
    stream.put(fields().displayAreaEnd);
  });
}

// The lambda fills only the fields and labelArea it is handed. Reading straight into
// storedFields() instead could leave a half-read band when the list breaks off, for example after
// begin but before end.
HRESULT ReferenceBand::load(core::IInPersistenceStorage* storage) {
  return loadFieldsAndLabelArea(
      storage, storedFields(),
      [&](core::ListInStream& stream, ReferenceBandFields& fields, LabelAreaSettings& labelArea) {
        fields.begin = readValueItem(*storage);
        fields.beginIsPoint = stream.getBool();
        fields.end = readValueItem(*storage);
        fields.endIsPoint = stream.getBool();
        readLabelAndFill(stream, fields, labelArea);
        core::from_stream(stream, fields.border);
        core::from_stream(stream, fields.borderColor);
        fields.borderSemitransparency = readPercentItem(stream);
        fields.details = readValueItem(*storage);
        fields.position = stream.getInt();
        fields.displayAreaBegin = stream.getNumeric();
        fields.displayAreaEnd = stream.getNumeric();
      });
}

// Stops at the first difference. An object that is not a reference band is unequal, and a comparer
// without StyleComparer makes colours and lines compare with their own ==.
bool ReferenceBand::isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) {
  com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(other);
  if (!band) return false;
  com::ComPtr<StyleComparer> styles = com::queryInterface<StyleComparer>(comparer);
  auto sameColor = [&](const core::Color& mine, const core::Color& theirs) {
    return styles ? styles->equalColors(mine, theirs) : mine == theirs;
  };
  if (!fields().begin.equals(band->begin()) || !fields().end.equals(band->end())) return false;
  if (!sameSharedFields(*band, keys)) return false;
  if (!fields().borderSemitransparency.equals(band->borderSemitransparency())) return false;
  // Numerics are compared by value, where a result of 0 means equal.
  if (core::Numeric::compare(fields().displayAreaBegin, band->displayAreaBegin()) != 0)
    return false;
  if (core::Numeric::compare(fields().displayAreaEnd, band->displayAreaEnd()) != 0) return false;
  if (!(styles ? styles->equalLines(fields().border, band->border())
               : fields().border == band->border()))
    return false;
  if (!sameColor(fields().color, band->color()) ||
      !sameColor(fields().borderColor, band->borderColor()))
    return false;
  // The label areas receive the original comparer, not the styles pointer, so they can ask it for
  // what they need themselves.
  return sameLabelArea(band->labelArea(), comparer, keys);
}

// Serves Begin and End; any row other than kBeginRow reads the end.
bool ReferenceBand::getEndProperty(int32_t row, core::GenericValue& value) {
  if (row == kBeginRow)
    readPointValue(fields().begin, fields().beginIsPoint, value);
  else
    readPointValue(fields().end, fields().endIsPoint, value);
  return true;
}

bool ReferenceBand::setEndProperty(int32_t row, const core::GenericValue& value) {
  core::Value stored;
  bool isPoint = false;
  // The value is converted into locals first, so the value and its point flag are then stored
  // together and never come from two different writes.
  acceptPointValue(value, stored, isPoint);
  if (row == kBeginRow) {
    storedFields().begin = stored;
    storedFields().beginIsPoint = isPoint;
  } else {
    storedFields().end = stored;
    storedFields().endIsPoint = isPoint;
  }
  return reportScriptChange();
}

// Gives the stored colour, which may be automatic, not the one effectiveColor would find.
bool ReferenceBand::getColorProperty(int32_t row, core::GenericValue& value) {
  putColorValue(value, row == kColorRow ? fields().color : fields().borderColor);
  return true;
}

bool ReferenceBand::setColorProperty(int32_t row, const core::GenericValue& value) {
  (row == kColorRow ? storedFields().color : storedFields().borderColor) = colorOf(value);
  return reportScriptChange();
}

bool ReferenceBand::getPercentProperty(int32_t row, core::GenericValue& value) {
  value.assign(row == kSemitransparencyRow ? fields().semitransparency
                                           : fields().borderSemitransparency);
  return true;
}

bool ReferenceBand::setPercentProperty(int32_t row, const core::GenericValue& value) {
  // percent refers to the stored field itself, so the assignment below changes the band directly.
  core::Value& percent = row == kSemitransparencyRow ? storedFields().semitransparency
                                                     : storedFields().borderSemitransparency;
  percent = percentOf(value);
  return reportScriptChange();
}

bool ReferenceBand::getBorderProperty(int32_t, core::GenericValue& value) {
  value.assign(newLineValue(fields().border));
  return true;
}

bool ReferenceBand::setBorderProperty(int32_t, const core::GenericValue& value) {
  core::KyLine line;
  // Thrown before anything is stored: a value that is no line leaves the old border in place and
  // reports no change.
  if (!lineOf(value, line)) throw core::property_type_mismatch();
  storedFields().border = line;
  return reportScriptChange();
}

bool ReferenceBand::getDisplayAreaProperty(int32_t row, core::GenericValue& value) {
  value.assign(row == kDisplayAreaBeginRow ? fields().displayAreaBegin : fields().displayAreaEnd);
  return true;
}

bool ReferenceBand::setDisplayAreaProperty(int32_t row, const core::GenericValue& value) {
  // Going through the setters applies the 0..1 limit, so a script that writes 1.5 reads back 1.
  const core::Numeric number = numericOf(value);
  if (row == kDisplayAreaBeginRow)
    setDisplayAreaBegin(number);
  else
    setDisplayAreaEnd(number);
  return reportScriptChange();
}

bool ReferenceBand::getPositionProperty(int32_t, core::GenericValue& value) {
  // The position is held as a plain integer and becomes an enumeration value only here; the setter
  // below takes the integer out again. The manager here and the type there must belong to the same
  // enumeration.
  putEnumValue(value, ids::kCLSID_ChartReferenceBandBorderPositionManager, fields().position);
  return true;
}

bool ReferenceBand::setPositionProperty(int32_t, const core::GenericValue& value) {
  storedFields().position = enumItemOf(value, ids::kTYPE_ChartReferenceBandBorderPosition);
  return reportScriptChange();
}

HRESULT createReferenceBandInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ReferenceBand, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
