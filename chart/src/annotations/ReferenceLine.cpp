/*
 * Gives a reference line its script property table, its copy and comparison rules and its stored
 * list form. Script access enters through the rows of kProperties: a getter reads the stored
 * fields, while a setter converts the incoming value, stores it and ends in reportScriptChange.
 * The interface setters write to the same fields without that report, and copyFrom goes through
 * them. save and load work on these fields too and have to agree on the order of the items.
 */
#include "annotations/ReferenceLine.h"

#include <iterator>

#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// English and Russian spelling of each property. The rows below keep the addresses of these pairs,
// so the pairs have to live as long as the table.
const core::TermPair kValueName{u"Value", u"Значение"};
const core::TermPair kLabelTextName{u"LabelText", u"ТекстПодписи"};
const core::TermPair kToolTipName{u"ToolTip", u"Подсказка"};
const core::TermPair kLabelAreaName{u"LabelArea", u"ОбластьПодписи"};
const core::TermPair kLineName{u"Line", u"Линия"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kSemitransparencyName{u"SemitransparencyPercent", u"ПроцентПолупрозрачности"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kPositionName{u"Position", u"Положение"};

// Index of the LabelText row in kProperties. Both text rows share one getter and one setter, which
// compare the row with this number: row 1 reaches the label text, row 2 the tool tip. Moving the
// LabelText row without changing the constant would send label writes into the tool tip.
constexpr int32_t kLabelTextRow = 1;

}  // namespace

// The number in each row repeats its place in the table, 0 to 8. LabelArea is the one row without
// a setter. Value and Details carry an empty type pattern, while the other rows name one type.
const PropertyRow ReferenceLine::kProperties[] = {
    {propertyGetter<&ReferenceLine::getValueProperty>(),
     propertySetter<&ReferenceLine::setValueProperty>(), &kValueName, nullptr, true, true, 0,
     core::TypeDomainPattern(), false},
    {propertyGetter<&ReferenceLine::getTextProperty>(),
     propertySetter<&ReferenceLine::setTextProperty>(), &kLabelTextName, nullptr, true, true, 1,
     core::TypeDomainPattern(ids::kTYPE_String), false},
    {propertyGetter<&ReferenceLine::getTextProperty>(),
     propertySetter<&ReferenceLine::setTextProperty>(), &kToolTipName, nullptr, true, true, 2,
     core::TypeDomainPattern(ids::kTYPE_String), false},
    {propertyGetter<&ReferenceLine::getLabelAreaProperty>(), nullptr, &kLabelAreaName, nullptr,
     true, false, 3, core::TypeDomainPattern(ids::kTYPE_ChartLabelArea), true},
    {propertyGetter<&ReferenceLine::getLineProperty>(),
     propertySetter<&ReferenceLine::setLineProperty>(), &kLineName, nullptr, true, true, 4,
     core::TypeDomainPattern(ids::kTYPE_Line), false},
    {propertyGetter<&ReferenceLine::getColorProperty>(),
     propertySetter<&ReferenceLine::setColorProperty>(), &kColorName, nullptr, true, true, 5,
     core::TypeDomainPattern(ids::kTYPE_Color), false},
    {propertyGetter<&ReferenceLine::getPercentProperty>(),
     propertySetter<&ReferenceLine::setPercentProperty>(), &kSemitransparencyName, nullptr, true,
     true, 6, core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&ReferenceLine::getDetailsProperty>(),
     propertySetter<&ReferenceLine::setDetailsProperty>(), &kDetailsName, nullptr, true, true, 7,
     core::TypeDomainPattern(), false},
    {propertyGetter<&ReferenceLine::getPositionProperty>(),
     propertySetter<&ReferenceLine::setPositionProperty>(), &kPositionName, nullptr, true, true, 8,
     core::TypeDomainPattern(ids::kTYPE_ChartReferenceLinePosition), false},
};

// Catches a row added or removed without adjusting kPropertyCount; rows that merely changed places
// would still compile.
static_assert(std::size(ReferenceLine::kProperties) == ReferenceLine::kPropertyCount);

ScriptTables ReferenceLine::typeTables() { return ScriptTables{kProperties, {}}; }

ReferenceLine::ReferenceLine()
    : ReferenceItemKind(typeTables(), kLabelTextRow, ids::kCATID_ReferenceLineExtension,
                        ids::kIID_ReferenceLineExtension) {}

ReferenceLine::~ReferenceLine() = default;

// An object that is no reference line, or this line itself, leaves the settings untouched. The
// copy writes through the plain setters, so the owner is not told of it.
void ReferenceLine::copyFrom(IUnknown* other) {
  com::ComPtr<IReferenceLine> source = com::queryInterface<IReferenceLine>(other);
  if (!source || source.get() == static_cast<IReferenceLine*>(this)) return;
  setValue(core::GenericValue(source->value()));
  // The flag has to be copied separately, because setValue stores the value alone.
  setValueIsPoint(source->valueIsPoint());
  setLine(source->line());
  copySharedFrom(*source);
}

tql::WString ReferenceLine::valueText() {
  return formatValueText(fields().value, fields().valueIsPoint);
}

int32_t ReferenceLine::dragCode(int32_t code) { return referenceLineLabelLocation(code, false); }

core::Color ReferenceLine::effectiveColor() {
  // An automatic line colour has no palette to come from: the default colour stands.
  return fields().color.isAutomatic() ? core::Color() : fields().color;
}

HRESULT ReferenceLine::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ReferenceLine);
}

HRESULT ReferenceLine::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    // Values are written through the storage and the other items through the stream, interleaved
    // in one sequence. The items carry no names, so load finds them by position only.
    writeValueItem(*storage, fields().value);
    stream.put(fields().valueIsPoint);
    writeLabelAndFill(*storage, stream);
    core::to_stream(stream, fields().line);
    writeValueItem(*storage, fields().details);
    stream.put(fields().position);
  });
}

HRESULT ReferenceLine::load(core::IInPersistenceStorage* storage) {
  return loadFieldsAndLabelArea(
      storage, storedFields(),
      [&](core::ListInStream& stream, ReferenceLineFields& fields, LabelAreaSettings& labelArea) {
        // Fills the fields and label area handed in by the helper rather than the members. Each
        // read stands at the same place as its write in save; swapping two of them would misread
        // everything that follows.
        fields.value = readValueItem(*storage);
        fields.valueIsPoint = stream.getBool();
        readLabelAndFill(stream, fields, labelArea);
        core::from_stream(stream, fields.line);
        fields.details = readValueItem(*storage);
        fields.position = stream.getInt();
      });
}

bool ReferenceLine::isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) {
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(other);
  if (!line) return false;
  // Line and colour are compared by the StyleComparer when comparer offers one and by plain
  // equality otherwise. The label area gets the comparer as it was passed in.
  com::ComPtr<StyleComparer> styles = com::queryInterface<StyleComparer>(comparer);
  if (!fields().value.equals(line->value())) return false;
  if (!sameSharedFields(*line, keys)) return false;
  if (!(styles ? styles->equalLines(fields().line, line->line()) : fields().line == line->line()))
    return false;
  if (!(styles ? styles->equalColors(fields().color, line->color())
               : fields().color == line->color()))
    return false;
  return sameLabelArea(line->labelArea(), comparer, keys);
}

bool ReferenceLine::getValueProperty(int32_t, core::GenericValue& value) {
  // The flag goes along with the value, since the stored value alone does not tell whether it is a
  // point.
  readPointValue(fields().value, fields().valueIsPoint, value);
  return true;
}

bool ReferenceLine::setValueProperty(int32_t, const core::GenericValue& value) {
  // The conversion fills locals first: if it throws, value and flag both keep their old contents
  // and still belong together.
  core::Value stored;
  bool isPoint = false;
  acceptPointValue(value, stored, isPoint);
  storedFields().value = stored;
  storedFields().valueIsPoint = isPoint;
  return reportScriptChange();
}

bool ReferenceLine::getLineProperty(int32_t, core::GenericValue& value) {
  value.assign(newLineValue(fields().line));
  return true;
}

bool ReferenceLine::setLineProperty(int32_t, const core::GenericValue& value) {
  core::KyLine line;
  // A value that yields no line is refused before the store, so the old stroke stays and no change
  // is reported.
  if (!lineOf(value, line)) throw core::property_type_mismatch();
  storedFields().line = line;
  return reportScriptChange();
}

bool ReferenceLine::getColorProperty(int32_t, core::GenericValue& value) {
  putColorValue(value, fields().color);
  return true;
}

bool ReferenceLine::setColorProperty(int32_t, const core::GenericValue& value) {
  storedFields().color = colorOf(value);
  return reportScriptChange();
}

bool ReferenceLine::getPercentProperty(int32_t, core::GenericValue& value) {
  // Scripts get the stored value itself, whereas semitransparencyPercent() passes it through
  // percentOrDefault.
  value.assign(fields().semitransparency);
  return true;
}

bool ReferenceLine::setPercentProperty(int32_t, const core::GenericValue& value) {
  storedFields().semitransparency = percentOf(value);
  return reportScriptChange();
}

bool ReferenceLine::getPositionProperty(int32_t, core::GenericValue& value) {
  // The field is a plain integer; scripts see it as an item of the position enumeration, and the
  // setter turns such an item back into the integer.
  putEnumValue(value, ids::kCLSID_ChartReferenceLinePositionManager, fields().position);
  return true;
}

bool ReferenceLine::setPositionProperty(int32_t, const core::GenericValue& value) {
  storedFields().position = enumItemOf(value, ids::kTYPE_ChartReferenceLinePosition);
  return reportScriptChange();
}

HRESULT createReferenceLineInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ReferenceLine, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
