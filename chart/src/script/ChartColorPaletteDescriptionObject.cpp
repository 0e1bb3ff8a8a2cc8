/*
 * Holds the palette settings of a chart or of a script in one record and reads and writes them
 * through engine setters, script rows and a persistence stream. Colours are not stored ready-made:
 * a short-lived algorithm object works them out from the settings and, while a chart is bound,
 * from that chart. The engine setters store silently, and the script property setters add the
 * change record on top of them. Copying, the default test and assignment go through the
 * description interface, so the chart link stays out of them.
 */
#include "script/ChartColorPaletteDescriptionObject.h"

#include <array>
#include <string_view>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/CompatibilityVersions.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/ListStream.h"
#include "platform/core/RecordValues.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// Written by save. The reader is handed the version of the stream but does not branch on it.
constexpr int32_t kFormatVersion = 0;

const core::TermPair kColorPaletteName{u"ColorPalette", u"ПалитраЦветов"};
const core::TermPair kStartColorName{u"GradientPaletteStartColor", u"ЦветНачалаГрадиентнойПалитры"};
const core::TermPair kEndColorName{u"GradientPaletteEndColor", u"ЦветКонцаГрадиентнойПалитры"};
const core::TermPair kMaxColorsName{u"GradientPaletteMaxColors",
                                    u"МаксимальноеКоличествоЦветовГрадиентнойПалитры"};
const core::TermPair kGetPaletteName{u"GetPalette", u"ПолучитьПалитру"};
const core::TermPair kSetPaletteName{u"SetPalette", u"УстановитьПалитру"};

// Position of the start colour in kProperties. The two colour rows share one accessor pair, which
// takes any other row as the end colour, so this number must move together with the row.
constexpr int32_t kStartColorRow = 1;

using Extension =
    ValueTypeExtension<IChartColorPaletteDescription, ids::kIID_PaletteDescriptionExtension>;

// Indexed directly by the stored kind, so the order of the keys is part of the meaning: kind 12
// picks IDS_CHARTLPALETTEKIND_CUSTOM, kind 15 the last key. A new kind needs its key at the
// matching position.
constexpr std::array<std::string_view, 16> kKindKeys = {
    "IDS_CHARTLPALETTEKIND_0",      "IDS_CHARTLPALETTEKIND_1",
    "IDS_CHARTLPALETTEKIND_PASTEL", "IDS_CHARTLPALETTEKIND_BRIGHT",
    "IDS_CHARTLPALETTEKIND_SOFT",   "IDS_CHARTLPALETTEKIND_WARM",
    "IDS_CHARTLPALETTEKIND_COLD",   "IDS_CHARTLPALETTEKIND_BLUE",
    "IDS_CHARTLPALETTEKIND_ORANGE", "IDS_CHARTLPALETTEKIND_GREEN",
    "IDS_CHARTLPALETTEKIND_YELLOW", "IDS_CHARTLPALETTEKIND_GREY",
    "IDS_CHARTLPALETTEKIND_CUSTOM", "IDS_CHARTLPALETTEKIND_GRADIENT",
    "IDS_CHARTLPALETTEKIND_AUTO",   "IDS_CHARTLPALETTEKIND_SOFTADAPTIVE"};

}  // namespace

const PropertyRow ChartColorPaletteDescriptionObject::kProperties[] = {
    {propertyGetter<&Self::getPaletteProperty>(), propertySetter<&Self::setPaletteProperty>(),
     &kColorPaletteName, nullptr, true, true, 0,
     core::TypeDomainPattern(ids::kTYPE_ChartColorPalette), false},
    {propertyGetter<&Self::getColorProperty>(), propertySetter<&Self::setColorProperty>(),
     &kStartColorName, nullptr, true, true, 1, core::TypeDomainPattern(ids::kTYPE_Color), false},
    {propertyGetter<&Self::getColorProperty>(), propertySetter<&Self::setColorProperty>(),
     &kEndColorName, nullptr, true, true, 2, core::TypeDomainPattern(ids::kTYPE_Color), false},
    {propertyGetter<&Self::getMaxColorsProperty>(), propertySetter<&Self::setMaxColorsProperty>(),
     &kMaxColorsName, nullptr, true, true, 3, core::TypeDomainPattern(ids::kTYPE_Number), false},
};

const MethodRow ChartColorPaletteDescriptionObject::kMethods[] = {
    {methodFunction<&Self::getPalette>(),
     &kGetPaletteName,
     0,
     true,
     {},
     0,
     core::TypeDomainPattern(ids::kTYPE_Array)},
    {methodFunction<&Self::setPalette>(),
     &kSetPaletteName,
     1,
     false,
     {DefaultValueEntry{}},
     1,
     core::TypeDomainPattern()},
};

// The header states both counts as plain numbers because the tables are defined here. Adding a row
// without raising its count stops the build.
static_assert(std::size(ChartColorPaletteDescriptionObject::kProperties) ==
              ChartColorPaletteDescriptionObject::kPropertyCount);
static_assert(std::size(ChartColorPaletteDescriptionObject::kMethods) ==
              ChartColorPaletteDescriptionObject::kMethodCount);

ScriptTables ChartColorPaletteDescriptionObject::typeTables() {
  return ScriptTables{kProperties, kMethods};
}

ChartColorPaletteDescriptionObject::ChartColorPaletteDescriptionObject()
    : ScriptObjectBase(typeTables()) {
  // Replaces the kind that PaletteSettings starts with. Since isDefault compares with a newly made
  // object, what counts as default follows the compatibility version too.
  m_settings.kind = static_cast<int32_t>(
      compatibilityVersion() < kVersion8_3_10 ? PaletteKind::Palette32 : PaletteKind::Auto);
}

ChartColorPaletteDescriptionObject::~ChartColorPaletteDescriptionObject() = default;

// The extension is created over this object's own unknown first and is then given the typed
// interface. Construction reports S_OK whatever makeExtension returned.
HRESULT ChartColorPaletteDescriptionObject::finalConstruct() {
  m_extension = makeExtension(ids::kCATID_PaletteDescriptionExtension, asUnknown());
  attachExtension<Extension>(m_extension.get(), static_cast<IChartColorPaletteDescription*>(this));
  return S_OK;
}

// Built anew for each request, so a chart that has gone since the last call is noticed. The link
// is passed only while the chart can be reached; null selects the rules for a description without
// a chart.
PaletteColorAlgorithm ChartColorPaletteDescriptionObject::algorithm() {
  return PaletteColorAlgorithm(m_settings,
                               chartOf(m_chart) ? static_cast<PaletteChartLink*>(this) : nullptr);
}

int32_t ChartColorPaletteDescriptionObject::paletteColorDemand() {
  ChartSubObjectSite* chart = chartOf(m_chart);
  // Without a chart the answer is -1, which keeps it apart from a demand of zero colours.
  return chart ? chart->paletteColorDemand(this) : -1;
}

com::ComPtr<IUnknown> ChartColorPaletteDescriptionObject::paletteStyle() {
  ChartSubObjectSite* chart = chartOf(m_chart);
  return chart ? chart->style() : nullptr;
}

// The kind comes from the settings, while the number of colours is the caller's, unlike
// getPaletteColors, which takes the kind from the caller and asks the rules for the number.
uint32_t ChartColorPaletteDescriptionObject::colorAt(uint32_t index, uint32_t count, bool forLine) {
  return algorithm().paletteColorAt(index, m_settings.kind, count, forLine);
}

void ChartColorPaletteDescriptionObject::setColors(const std::vector<core::Color>& colors) {
  // getColors returns a reference to this very vector, so a caller can hand it straight back;
  // there is nothing to copy then.
  if (&colors != &m_settings.colors) m_settings.colors = colors;
}

// Replaces the custom colours but leaves the kind alone. The old colours go first, so a null array
// empties the list. Elements that are not colours are skipped and leave no gap: colour, number,
// colour is stored as two colours.
void ChartColorPaletteDescriptionObject::setPaletteFromArray(core::IPlatformArray* array) {
  m_settings.colors.clear();
  if (!array) return;
  const int32_t count = array->getCount();
  // A negative count must not reach the cast, where it would turn into a huge size; the loop below
  // then simply does not run.
  m_settings.colors.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int32_t i = 0; i < count; ++i) {
    core::Value element = array->getAt(i);
    if (com::ComPtr<core::IColorValue> color = element.queryObject<core::IColorValue>()) {
      core::Color record;
      color->get(record);
      m_settings.colors.push_back(record);
    }
  }
}

// Gives the colours of the requested kind, which need not be the stored one, in a new array. The
// result is null when no array could be created.
com::ComPtr<core::IPlatformArray> ChartColorPaletteDescriptionObject::getPaletteArray(
    int32_t kind) {
  com::ComPtr<core::IPlatformArray> array = createPlatformArray();
  if (!array) return array;
  std::vector<core::Color> colors;
  getPaletteColors(colors, kind);
  for (const core::Color& color : colors) {
    core::GenericValue element;
    putColorValue(element, color);
    // Inserting at the current count appends, which keeps the colours in palette order.
    array->insertAt(array->getCount(), element);
  }
  return array;
}

void ChartColorPaletteDescriptionObject::getPaletteColors(std::vector<core::Color>& out,
                                                          int32_t kind) {
  const PaletteColorAlgorithm rules = algorithm();
  // The total is needed before the first colour, because the rule for a single colour takes it as
  // an argument as well as the index.
  const int32_t count = rules.paletteColorCount(kind);
  out.clear();
  out.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int32_t i = 0; i < count; ++i)
    out.emplace_back(
        rules.paletteColorAt(static_cast<uint32_t>(i), kind, static_cast<uint32_t>(count), false));
}

// Copies the settings through the interface, so the source may be another implementation of it.
// The chart link and the extension of this object stay as they are, and no chart is notified.
void ChartColorPaletteDescriptionObject::assign(IChartColorPaletteDescription* other) {
  if (!other || other == static_cast<IChartColorPaletteDescription*>(this)) return;
  setColorPalette(other->getColorPalette());
  setGradientPaletteStartColor(other->getGradientPaletteStartColor());
  setGradientPaletteEndColor(other->getGradientPaletteEndColor());
  setGradientPaletteMaxColors(other->getGradientPaletteMaxColors());
  setColors(other->getColors());
}

// Records an undo step and marks the chart changed, whereas notifyChanging tells the host about an
// edit of a sub-object. Both do nothing when no chart is bound.
void ChartColorPaletteDescriptionObject::notifyChanged() {
  if (ChartSubObjectSite* chart = chartOf(m_chart)) chart->recordUndoAndMarkChanged();
}

void ChartColorPaletteDescriptionObject::notifyChanging() {
  if (ChartSubObjectSite* chart = chartOf(m_chart)) chart->notifyHostOfSubObjectEdit();
}

tql::WString ChartColorPaletteDescriptionObject::getPaletteKindName() {
  const int32_t kind = m_settings.kind;
  // setColorPalette stores any number unchecked, so the kind may lie outside the table; the name
  // is empty then. The negative test has to come before the cast to an unsigned size.
  if (kind < 0 || static_cast<std::size_t>(kind) >= kKindKeys.size()) return tql::WString();
  return loadChartString(kKindKeys[static_cast<std::size_t>(kind)]);
}

core::Color ChartColorPaletteDescriptionObject::getAutoStartColor() {
  return core::Color(algorithm().autoStartColor());
}

core::Color ChartColorPaletteDescriptionObject::getAutoEndColor() {
  return core::Color(algorithm().autoEndColor());
}

bool ChartColorPaletteDescriptionObject::isDefault() {
  com::ComPtr<IChartColorPaletteDescription> fresh = makeColorPaletteDescriptionObject();
  // No comparer is passed, so colours are compared with their own equality and not by style.
  return isEqualTo(fresh.get(), nullptr, core::LocaleKeySet());
}

HRESULT ChartColorPaletteDescriptionObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartColorPaletteDescription);
}

// The order of the items is the format and must match load step by step. The number of colours
// goes ahead of them because the reader sizes its list from it.
HRESULT ChartColorPaletteDescriptionObject::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(m_settings.kind);
    core::to_stream(stream, m_settings.startColor);
    core::to_stream(stream, m_settings.endColor);
    stream.put(m_settings.maxColors);
    stream.put(static_cast<uint32_t>(m_settings.colors.size()));
    for (const core::Color& color : m_settings.colors) core::to_stream(stream, color);
  });
}

HRESULT ChartColorPaletteDescriptionObject::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      // Every version so far carries the same items.
      [&](core::ListInStream& stream, int32_t) {
        // Reading goes into a copy, and m_settings is replaced in the last step alone. An error
        // thrown halfway, say at the third of five colours, therefore leaves the current palette
        // intact.
        PaletteSettings staged = m_settings;
        stream.get(staged.kind);
        // Only an item of its enumeration (or the value the forms leave out) can be written back.
        if (!holdsEnumerationItems(
                {{ids::kTYPE_ChartColorPalette, staged.kind, PaletteSettings{}.kind}}))
          core::throwPlatformError(u"The palette is no item of its enumeration");
        core::from_stream(stream, staged.startColor);
        core::from_stream(stream, staged.endColor);
        stream.get(staged.maxColors);
        const uint32_t count = stream.getUInt();
        // Each colour takes more than one byte: a count beyond what is left is damage, and must
        // not make the reader allocate for it.
        if (count > stream.remaining()) com::throwIfFailed(E_FAIL);
        // The list gets its full size first, and each colour is then read in place.
        staged.colors.assign(count, core::Color());
        for (core::Color& color : staged.colors) core::from_stream(stream, color);
        return staged;
      },
      [&](PaletteSettings staged) { m_settings = std::move(staged); });
}

com::ComPtr<IUnknown> ChartColorPaletteDescriptionObject::copy() {
  com::ComPtr<IChartColorPaletteDescription> description = makeColorPaletteDescriptionObject();
  // The new object starts with the default kind, which assign overwrites along with the other
  // settings. As assign skips the chart link, the copy stays unbound.
  description->assign(this);
  return com::ComPtr<IUnknown>(description.get());
}

bool ChartColorPaletteDescriptionObject::isEqualTo(IUnknown* other, IUnknown* comparer,
                                                   const core::LocaleKeySet&) {
  com::ComPtr<IChartColorPaletteDescription> description =
      com::queryInterface<IChartColorPaletteDescription>(other);
  if (!description) return false;
  const std::vector<core::Color>& theirColors = description->getColors();
  // The plain numbers are compared first as the cheap test. Equal list sizes are also a
  // precondition of the loop below, which indexes both lists by the length of one.
  if (m_settings.kind != description->getColorPalette() ||
      m_settings.maxColors != description->getGradientPaletteMaxColors() ||
      m_settings.colors.size() != theirColors.size())
    return false;
  com::ComPtr<StyleComparer> styles = com::queryInterface<StyleComparer>(comparer);
  // A comparer that offers StyleComparer decides whether two colours are equal; otherwise their
  // own equality does.
  auto sameColor = [&](const core::Color& mine, const core::Color& theirs) {
    return styles ? styles->equalColors(mine, theirs) : mine == theirs;
  };
  if (!sameColor(m_settings.startColor, description->getGradientPaletteStartColor())) return false;
  if (!sameColor(m_settings.endColor, description->getGradientPaletteEndColor())) return false;
  for (std::size_t i = 0; i < theirColors.size(); ++i)
    if (!sameColor(m_settings.colors[i], theirColors[i])) return false;
  return true;
}

bool ChartColorPaletteDescriptionObject::getPaletteProperty(int32_t, core::GenericValue& value) {
  putEnumValue(value, ids::kCLSID_ChartColorPaletteManager, m_settings.kind);
  return true;
}

bool ChartColorPaletteDescriptionObject::setPaletteProperty(int32_t,
                                                            const core::GenericValue& value) {
  // The value is converted before anything is stored, so a conversion that throws changes neither
  // the palette nor the chart's record. The other property setters keep the same order.
  setColorPalette(enumItemOf(value, ids::kTYPE_ChartColorPalette));
  markChartPropertiesChanged();
  return true;
}

bool ChartColorPaletteDescriptionObject::getColorProperty(int32_t row, core::GenericValue& value) {
  putColorValue(value, row == kStartColorRow ? m_settings.startColor : m_settings.endColor);
  return true;
}

bool ChartColorPaletteDescriptionObject::setColorProperty(int32_t row,
                                                          const core::GenericValue& value) {
  const core::Color color = colorOf(value);
  if (row == kStartColorRow)
    setGradientPaletteStartColor(color);
  else
    setGradientPaletteEndColor(color);
  markChartPropertiesChanged();
  return true;
}

bool ChartColorPaletteDescriptionObject::getMaxColorsProperty(int32_t, core::GenericValue& value) {
  value.assign(m_settings.maxColors);
  return true;
}

bool ChartColorPaletteDescriptionObject::setMaxColorsProperty(int32_t,
                                                              const core::GenericValue& value) {
  // The setter raises negative numbers to zero, so a script that writes -5 reads back 0.
  setGradientPaletteMaxColors(integerOf(numericOf(value)));
  markChartPropertiesChanged();
  return true;
}

bool ChartColorPaletteDescriptionObject::getPalette(int32_t, core::GenericValue* result,
                                                    const std::vector<core::GenericValue*>&) {
  // A caller that wants no result is spared building the array.
  if (!result) return true;
  com::ComPtr<core::IPlatformArray> array = getPaletteArray(m_settings.kind);
  if (array)
    result->assign(array.get());
  else
    result->setUndefined();
  return true;
}

// Both argument checks come before the first write, so a call with a missing or wrong argument
// throws and leaves the palette untouched. Afterwards the kind is Custom and the array's colours
// replace the earlier ones; an empty array gives a custom palette without colours.
bool ChartColorPaletteDescriptionObject::setPalette(
    int32_t, core::GenericValue*, const std::vector<core::GenericValue*>& params) {
  if (params.empty() || !params.front()) throw core::property_type_mismatch();
  com::ComPtr<core::IPlatformArray> array = params.front()->queryObject<core::IPlatformArray>();
  if (!array) throw core::property_type_mismatch();
  setColorPalette(static_cast<int32_t>(PaletteKind::Custom));
  setPaletteFromArray(array.get());
  return true;
}

void ChartColorPaletteDescriptionObject::markChartPropertiesChanged() {
  if (ChartSubObjectSite* chart = chartOf(m_chart)) chart->markPropertiesChanged();
}

// Used by copy and isDefault, which both rely on getting an unbound object in its constructed
// state.
com::ComPtr<IChartColorPaletteDescription> makeColorPaletteDescriptionObject() {
  return com::makeObject<ChartColorPaletteDescriptionObject, IChartColorPaletteDescription>();
}

HRESULT createChartColorPaletteDescriptionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartColorPaletteDescriptionObject, com::Aggregation::Supported>::create(
      outer, iid, out);
}

}  // namespace chart
