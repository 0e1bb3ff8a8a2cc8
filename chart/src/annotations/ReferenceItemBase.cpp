/*
 * Implements what a reference item needs apart from its own properties: its label area, its row
 * handle, its extension object and its link to the owning collection. finishConstruction connects
 * these parts to the item and releaseParts disconnects them. Between the two, attach and detach
 * set the owner and the axis kind together. Language, chart, value formatting and label defaults
 * are looked up through the owner on demand, and each lookup has a fallback for an item without
 * one. Point values are kept as an index with a flag and translated to and from the chart's point
 * objects.
 */
#include "annotations/ReferenceItemBase.h"

#include "engine/IChart.h"
#include "engine/SeriesInfo.h"
#include "module/ChartBindings.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/tql/StringUtil.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ChartLabelAreaObject.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

using ItemExtension = ValueTypeExtension<IUnknown, ids::kIID_IReferenceItem>;

tql::WString plainFormat(const core::Value& value) { return core::format(value, tql::WString()); }

bool isZeroNumber(const core::Value& value) {
  return value.isNumeric() && value.getNumeric().isZero();
}

// No context gives an empty code, so callers need not test for null.
tql::WString codeOf(const com::ComPtr<xmob::IXmobFactory>& context) {
  return context ? context->languageCode() : tql::WString();
}

}  // namespace

// Prefers the point's own text in the chart's language. If that is empty, the text is a caption
// and a number counted from one, so index 0 ends in 1. The index is not checked here;
// formatValueText checks it before calling.
tql::WString referencePointText(IChart& chart, int32_t index) {
  PointInfo info;
  chart.getPointInfo(index, info);
  com::ComPtr<xmob::IXmobFactory> context;
  chart.getLanguageContext(context);
  tql::WString text = info.Text.getString(codeOf(context));
  if (!text.empty()) return text;
  return loadChartString("IDS_CHARTPOINT") + u" " + core::string_ito(index + 1, 10);
}

// Null for an object that is no handle, and also for a handle that has outlived its item, because
// releaseParts clears the target.
IReferenceItem* referenceItemOfHandle(IUnknown* handle) {
  com::ComPtr<ReferenceItemHandleTarget> target =
      com::queryInterface<ReferenceItemHandleTarget>(handle);
  return target ? target->target() : nullptr;
}

ReferenceItemBase::ReferenceItemBase(const ScriptTables& tables)
    : ScriptObjectBase(tables), m_labelArea(createLabelAreaObject()) {}

ReferenceItemBase::~ReferenceItemBase() = default;

// Until this has run, the label area has neither owner nor listener, so its changes do not reach
// labelAreaChanged and it cannot ask this item for a default colour or font.
void ReferenceItemBase::finishConstruction(IUnknown* identity, const GUID& extensionCategory,
                                           const IID& extensionIid, IUnknown* bindTarget) {
  m_labelArea->setOwner(static_cast<LabelAreaOwner*>(this));
  m_labelArea->setListener(static_cast<LabelAreaListener*>(this));
  m_extension = makeExtension(extensionCategory, identity);
  if (!m_extension) return;
  void* raw = nullptr;
  // The extension interface's first operation takes the item; an extension without it only
  // answers queries.
  if (SUCCEEDED(m_extension->QueryInterface(extensionIid, &raw)) && raw) {
    // QueryInterface has already added a reference; adopt takes that one over, so the pair stays
    // balanced.
    com::ComPtr<ItemExtension> hook =
        com::ComPtr<ItemExtension>::adopt(static_cast<ItemExtension*>(raw));
    hook->attach(bindTarget);
  }
}

void ReferenceItemBase::releaseParts() {
  // A script may keep the label area or the handle longer than the item.
  m_labelArea->setOwner(nullptr);
  m_labelArea->setListener(nullptr);
  // Done while m_handle still holds the handle. From here on a handle kept elsewhere leads to null
  // instead of to a destroyed item.
  if (m_handleTarget) m_handleTarget->clearTarget();
  m_handleTarget = nullptr;
  m_handle = nullptr;
  m_extension = nullptr;
  m_owner = nullptr;
}

// The item's own interfaces come first. The extension is asked only after E_NOINTERFACE; success
// and other errors pass through unchanged.
HRESULT ReferenceItemBase::queryExtension(HRESULT mapResult, const IID& iid, void** out) {
  if (mapResult != E_NOINTERFACE || !m_extension) return mapResult;
  return m_extension->QueryInterface(iid, out);
}

void ReferenceItemBase::attach(IReferenceItemCollection* owner, int32_t axisKind) {
  setOwner(owner);
  setAxisKind(axisKind);
}

// With no axis kind and no owner, formatValueText falls through to plain formatting.
void ReferenceItemBase::detach() {
  setOwner(nullptr);
  setAxisKind(kReferenceNoAxis);
}

// Made on first request and then kept, so repeated calls give the same object. The target points
// back at this item, a link that releaseParts has to cut.
IUnknown* ReferenceItemBase::itemHandle() {
  if (!m_handle) {
    com::ComPtr<ReferenceItemHandleTarget> target =
        com::makeObject<ReferenceItemHandle, ReferenceItemHandleTarget>();
    target->setTarget(this);
    m_handle = target.as<ItemHandle>();
    m_handleTarget = target.get();
  }
  return m_handle.get();
}

tql::WString ReferenceItemBase::ownerLanguageCode() {
  if (!m_owner) return tql::WString();
  return codeOf(m_owner->languageContext());
}

// Differs from ownerLanguageCode only when there is no owner or no context: the text is then
// stored under "#" and not under an empty code.
tql::WString ReferenceItemBase::storingLanguageCode() {
  if (!m_owner) return tql::WString(u"#");
  com::ComPtr<xmob::IXmobFactory> context = m_owner->languageContext();
  return context ? context->languageCode() : tql::WString(u"#");
}

tql::WString ReferenceItemBase::inOwnerLanguage(const core::LocalWString& text) {
  return text.selectString(ownerLanguageCode());
}

tql::WString ReferenceItemBase::inLanguageOf(const core::LocalWString& text,
                                             IUnknown* languageProvider) {
  // A given provider wins even if it does not support the factory interface; the code is then
  // empty and the owner's language is not consulted.
  if (languageProvider) {
    com::ComPtr<xmob::IXmobFactory> provider =
        com::queryInterface<xmob::IXmobFactory>(languageProvider);
    return text.selectString(codeOf(provider));
  }
  return inOwnerLanguage(text);
}

void ReferenceItemBase::storeInOwnerLanguage(core::LocalWString& text, const tql::WString& value) {
  text.setString(storingLanguageCode(), value);
}

// The order is the item's own context, then the owner's, then the factory of the process.
com::ComPtr<xmob::IXmobFactory> ReferenceItemBase::resolveLanguageContext() {
  if (m_languageContext) return m_languageContext;
  if (m_owner)
    if (com::ComPtr<xmob::IXmobFactory> context = m_owner->languageContext()) return context;
  return getXmobFactory();
}

// The axis kind picks the rule, and plain formatting is the fallback in each branch. With five
// stored points, a marked value of 4 on the points axis gives the text of the fifth point, while 5
// is past the end and is formatted as a number.
tql::WString ReferenceItemBase::formatValueText(const core::Value& value, bool isPoint) {
  if (value.isUndefined()) return tql::WString();
  if (m_axisKind == kReferenceValuesAxis)
    return isZeroNumber(value) ? tql::WString(u"0") : plainFormat(value);
  if (m_axisKind == kReferencePointsAxis && isPoint) {
    IChart* chart = m_owner ? m_owner->chart() : nullptr;
    if (chart && value.isNumeric()) {
      // Compared as a 64-bit number before the cast, so a large stored value is not narrowed into
      // a valid index.
      const int64_t n = value.getNumeric().toInt64();
      if (n >= 0 && n < chart->getStoredPointCount())
        return referencePointText(*chart, static_cast<int32_t>(n));
    }
    return plainFormat(value);
  }
  if (m_axisKind == kReferencePointsAxis) {
    // Without an owner the kind is taken as 3, which keeps the special case for zero below from
    // applying.
    const int32_t kind = m_owner ? m_owner->pointsAxisValueKind() : 3;
    if (kind == 1 && isZeroNumber(value)) return tql::WString(u"0");
    return plainFormat(value);
  }
  // A free item's object value may be presented by the host's formatter.
  if (ReferenceValueFormatter* formatter = m_owner ? m_owner->valueFormatter() : nullptr) {
    void* formattable = nullptr;
    if (core::IValue* object = value.getIValue();
        object &&
        SUCCEEDED(object->QueryInterface(ids::kIID_FormattableReferenceValue, &formattable)) &&
        formattable) {
      // The query only tests whether the object supports the interface, so its reference is given
      // back at once; the formatter receives the value itself.
      static_cast<IUnknown*>(formattable)->Release();
      return formatter->formatValue(value);
    }
  }
  return plainFormat(value);
}

// The collection may act as a source of label defaults. Without an owner, or if it lacks the
// interface, the result is null and the two methods below answer false.
com::ComPtr<LabelAreaOwner> ReferenceItemBase::ownerLabelDefaults() {
  if (!m_owner) return nullptr;
  void* raw = nullptr;
  if (FAILED(m_owner->QueryInterface(ids::kIID_LabelAreaOwner, &raw)) || !raw) return nullptr;
  return com::ComPtr<LabelAreaOwner>::adopt(static_cast<LabelAreaOwner*>(raw));
}

bool ReferenceItemBase::defaultTextColor(core::Color& color) {
  com::ComPtr<LabelAreaOwner> defaults = ownerLabelDefaults();
  return defaults && defaults->defaultTextColor(color);
}

bool ReferenceItemBase::defaultFont(core::Font& font) {
  com::ComPtr<LabelAreaOwner> defaults = ownerLabelDefaults();
  return defaults && defaults->defaultFont(font);
}

bool ReferenceItemBase::code(int32_t& code) {
  code = 0;
  return true;
}

// The position in the owning collection serves as the marker index; a free item has none and
// leaves index untouched.
bool ReferenceItemBase::markerIndex(int32_t& index) {
  if (!m_owner) return false;
  index = m_owner->indexOf(this);
  return true;
}

void ReferenceItemBase::labelAreaChanged(IChartLabelArea*) {
  // Reports a change without naming an item, whereas reportScriptChange passes this item to the
  // owner.
  if (m_owner) m_owner->changed(nullptr);
}

IChartLabelArea* ReferenceItemBase::labelAreaObject() const { return m_labelArea.get(); }

ChartLabelAreaObject& ReferenceItemBase::labelAreaImpl() const {
  // Made by createLabelAreaObject in the constructor and never replaced.
  return static_cast<ChartLabelAreaObject&>(*m_labelArea.get());
}

void ReferenceItemBase::copyLabelAreaFrom(IChartLabelArea* other) {
  if (other) m_labelArea->assign(other);
}

void ReferenceItemBase::readPointValue(const core::Value& stored, bool isPoint,
                                       core::GenericValue& out) {
  if (!isPoint) {
    out.assign(stored);
    return;
  }
  // Set first, so each early exit below, and a point object that is no value, leaves the result
  // undefined.
  out.setUndefined();
  IChart* chart = m_owner ? m_owner->chart() : nullptr;
  if (!chart || !stored.isNumeric()) return;
  com::ComPtr<IUnknown> point;
  chart->getPointObject(point, stored.getNumeric().toInt32());
  if (com::ComPtr<core::IValue> object = com::queryInterface<core::IValue>(point.get()))
    out.assign(object);
}

// The reverse of readPointValue: a point object is turned into its index. Both outputs are written
// only after the checks, so a refused value leaves the item's stored value and flag as they were.
void ReferenceItemBase::acceptPointValue(const core::GenericValue& value, core::Value& stored,
                                         bool& isPoint) {
  if (com::ComPtr<ChartPointBinding> point = value.queryObject<ChartPointBinding>()) {
    IChart* chart = m_owner ? m_owner->chart() : nullptr;
    int32_t index = -1;
    if (!chart || !chart->findPointIndexById(point->getPointId(), index) || index < 0)
      throw core::property_value_mismatch();
    // The id alone could name a point of another chart: the chart's own object for that point
    // must be the one given.
    com::ComPtr<IUnknown> own;
    chart->getPointObject(own, index);
    com::ComPtr<IUnknown> given = value.queryObject<IUnknown>();
    // Both sides are compared as IUnknown because COM guarantees a stable pointer for an object's
    // identity only through that interface.
    if (!own || !given || com::queryInterface<IUnknown>(own.get()).get() != given.get())
      throw core::property_value_mismatch();
    stored = core::Value(index);
    isPoint = true;
    return;
  }
  const bool extraType =
      value.isObject() && value.type().getCLSID() == ids::kTYPE_ReferenceExtraValue;
  // Besides points, only numbers, dates and the one extra type are taken; anything else, an
  // undefined value included, throws.
  if (!value.isNumeric() && !value.isDate() && !extraType) throw core::property_value_mismatch();
  stored = value;
  isPoint = false;
}

// Limits the number to 0..100: -5 becomes 0, 130 becomes 100 and 45 stays. An undefined value is
// kept as an empty one, which percentOrDefault reads as 70.
core::Value ReferenceItemBase::percentOf(const core::GenericValue& value) {
  if (value.isUndefined()) return core::Value();
  core::Numeric number = numericOf(value);
  if (core::Numeric::compare(number, core::Numeric(0)) < 0) number = core::Numeric(0);
  if (core::Numeric::compare(number, core::Numeric(100)) > 0) number = core::Numeric(100);
  return core::Value(number);
}

double ReferenceItemBase::percentOrDefault(const core::Value& percent) {
  return percent.isNumeric() ? percent.getNumeric().toDouble() : 70.0;
}

void ReferenceItemBase::writeValueItem(core::IOutPersistenceStorage& storage,
                                       const core::Value& value) {
  core::GenericValue(value).serialize(storage);
}

core::Value ReferenceItemBase::readValueItem(core::IInPersistenceStorage& storage) {
  core::GenericValue value;
  core::GenericValue::deserialize(storage, value);
  return value;
}

// A flag goes first and the number follows only if there is one: 45 is written as true and 45, an
// empty value as false alone. readPercentItem depends on this order.
void ReferenceItemBase::writePercentItem(core::ListOutStream& stream, const core::Value& value) {
  stream.put(value.isNumeric());
  if (value.isNumeric()) stream.put(value.getNumeric());
}

core::Value ReferenceItemBase::readPercentItem(core::ListInStream& stream) {
  if (!stream.getBool()) return core::Value();
  return core::Value(stream.getNumeric());
}

void ReferenceItemBase::writeLabelAreaItem(core::IOutPersistenceStorage& storage) {
  ChartLabelAreaObject::writeList(*storage.getListStream(), labelAreaImpl().settings());
}

void ReferenceItemBase::putLabelArea(core::GenericValue& value) {
  value.assign(com::queryInterface<core::IValue>(m_labelArea.get()));
}

// A missing other area, or one's own area without the comparison interface, counts as different.
bool ReferenceItemBase::sameLabelArea(IChartLabelArea* other, IUnknown* comparer,
                                      const core::LocaleKeySet& keys) {
  com::ComPtr<ValueComparison> mine = com::queryInterface<ValueComparison>(m_labelArea.get());
  return mine && other && mine->isEqualTo(other, comparer, keys);
}

// The property number is ignored; the label area is the answer for any of them.
bool ReferenceItemBase::getLabelAreaProperty(int32_t, core::GenericValue& value) {
  putLabelArea(value);
  return true;
}

// Answers true for a free item too, where there is no owner to tell.
bool ReferenceItemBase::reportScriptChange() {
  if (m_owner) m_owner->itemChanged(this);
  return true;
}

}  // namespace chart
