#include "annotations/GaugeQualityBand.h"

#include "engine/CompatibilityVersions.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/Format.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

constexpr int32_t kFormatVersion = 3;

constexpr int32_t kBeginRow = 0;
constexpr int32_t kTextRow = 3;

const core::TermPair kBeginName{u"Begin", u"Начало"};
const core::TermPair kEndName{u"End", u"Конец"};
const core::TermPair kBackColorName{u"BackColor", u"ЦветФона"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kToolTipName{u"ToolTip", u"Подсказка"};

// The text of the current language, or the plain text when that one counts.
tql::WString effectiveText(bool isPlain, const tql::WString& plain, const core::LocalWString& text,
                           IGaugeQualityBandCollection* owner) {
  if (isPlain) return plain;
  com::ComPtr<xmob::IXmobFactory> context =
      owner ? owner->languageContext() : com::ComPtr<xmob::IXmobFactory>();
  if (!context) return tql::WString();
  return text.getString(context->languageCode().view());
}

}  // namespace

const PropertyRow GaugeQualityBand::kProperties[] = {
    {propertyGetter<&GaugeQualityBand::getBoundProperty>(),
     propertySetter<&GaugeQualityBand::setBoundProperty>(), &kBeginName, nullptr, true, true, 0,
     core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&GaugeQualityBand::getBoundProperty>(),
     propertySetter<&GaugeQualityBand::setBoundProperty>(), &kEndName, nullptr, true, true, 1,
     core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&GaugeQualityBand::getBackColorProperty>(),
     propertySetter<&GaugeQualityBand::setBackColorProperty>(), &kBackColorName, nullptr, true,
     true, 2, core::TypeDomainPattern(ids::kTYPE_Color), false},
    {propertyGetter<&GaugeQualityBand::getTextProperty>(),
     propertySetter<&GaugeQualityBand::setTextProperty>(), &kTextName, nullptr, true, true, 3,
     core::TypeDomainPattern(ids::kTYPE_String), false},
    {propertyGetter<&GaugeQualityBand::getTextProperty>(),
     propertySetter<&GaugeQualityBand::setTextProperty>(), &kToolTipName, nullptr, true, true, 4,
     core::TypeDomainPattern(ids::kTYPE_String), false},
};

static_assert(std::size(GaugeQualityBand::kProperties) == GaugeQualityBand::kPropertyCount);

ScriptTables GaugeQualityBand::typeTables() { return ScriptTables{kProperties, {}}; }

GaugeQualityBand::GaugeQualityBand() : ScriptObjectBase(typeTables()) {}

GaugeQualityBand::~GaugeQualityBand() = default;

void GaugeQualityBand::finalRelease() {
  // A handle that outlives the band must not reach it.
  if (m_handleTarget) m_handleTarget->clearTarget();
  m_handleTarget = nullptr;
  m_handle = nullptr;
}

void GaugeQualityBand::assignFrom(IGaugeQualityBand* other) {
  if (!other || other == this) return;
  setBegin(other->begin());
  setEnd(other->end());
  setBackColor(other->backColor());
  setText(other->text());
  setToolTip(other->toolTip());
  setPlainText(other->plainText());
  setPlainToolTip(other->plainToolTip());
  setTextPlain(other->isTextPlain());
  setToolTipPlain(other->isToolTipPlain());
}

void GaugeQualityBand::setText(const core::LocalWString& text) {
  m_settings.text = text;
  m_settings.textIsPlain = false;
}

void GaugeQualityBand::setPlainText(const tql::WString& text) {
  if (&text != &m_settings.plainText) m_settings.plainText = text;
  m_settings.textIsPlain = true;
}

void GaugeQualityBand::setToolTip(const core::LocalWString& toolTip) {
  m_settings.toolTip = toolTip;
  m_settings.toolTipIsPlain = false;
}

void GaugeQualityBand::setPlainToolTip(const tql::WString& toolTip) {
  if (&toolTip != &m_settings.plainToolTip) m_settings.plainToolTip = toolTip;
  m_settings.toolTipIsPlain = true;
}

tql::WString GaugeQualityBand::formatNumber(const core::Numeric& value) {
  if (value.isZero()) return tql::WString(u"0");
  return core::format(core::Value(value), tql::WString());
}

IUnknown* GaugeQualityBand::itemHandle() {
  if (!m_handle) {
    com::ComPtr<GaugeQualityBandHandleTarget> target =
        com::makeObject<GaugeQualityBandHandle, GaugeQualityBandHandleTarget>();
    target->setTarget(this);
    m_handle = com::queryInterface<ItemHandle>(target.get());
    m_handleTarget = std::move(target);
  }
  return m_handle.get();
}

void GaugeQualityBand::requireOwner() {
  if (!m_owner) throwChartError("IDS_DELETEDITEMEXC");
}

bool GaugeQualityBand::getPropVal(int32_t prop, core::GenericValue& value) {
  requireOwner();
  return ScriptObjectBase::getPropVal(prop, value);
}

bool GaugeQualityBand::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireOwner();
  if (!ScriptObjectBase::setPropVal(prop, value)) return false;
  // The owner may have let the band go while the value was read.
  if (m_owner) m_owner->itemChanged(this);
  return true;
}

bool GaugeQualityBand::getBoundProperty(int32_t row, core::GenericValue& value) {
  value = core::GenericValue(core::Value(row == kBeginRow ? m_settings.begin : m_settings.end));
  return true;
}

bool GaugeQualityBand::setBoundProperty(int32_t row, const core::GenericValue& value) {
  const core::Numeric number = gaugeBandBound(numericOf(value), compatibilityVersion());
  (row == kBeginRow ? m_settings.begin : m_settings.end) = number;
  return true;
}

bool GaugeQualityBand::getBackColorProperty(int32_t, core::GenericValue& value) {
  putColorValue(value, m_settings.backColor);
  return true;
}

bool GaugeQualityBand::setBackColorProperty(int32_t, const core::GenericValue& value) {
  m_settings.backColor = colorOf(value);
  return true;
}

bool GaugeQualityBand::getTextProperty(int32_t row, core::GenericValue& value) {
  const tql::WString text =
      row == kTextRow
          ? effectiveText(m_settings.textIsPlain, m_settings.plainText, m_settings.text, m_owner)
          : effectiveText(m_settings.toolTipIsPlain, m_settings.plainToolTip, m_settings.toolTip,
                          m_owner);
  value = core::GenericValue(core::Value(text));
  return true;
}

bool GaugeQualityBand::setTextProperty(int32_t row, const core::GenericValue& value) {
  if (!value.isString()) throw core::property_type_mismatch();
  if (row == kTextRow)
    setPlainText(stringOf(value));
  else
    setPlainToolTip(stringOf(value));
  return true;
}

HRESULT GaugeQualityBand::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_GaugeQualityBand);
}

HRESULT GaugeQualityBand::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(m_settings.begin.toInt32());
    stream.put(m_settings.end.toInt32());
    core::to_stream(stream, m_settings.backColor);
    m_settings.text.serialize(stream);
    m_settings.toolTip.serialize(stream);
    stream.put(m_settings.plainText);
    stream.put(m_settings.textIsPlain);
    stream.put(m_settings.plainToolTip);
    stream.put(m_settings.toolTipIsPlain);
    stream.put(m_settings.begin);
    stream.put(m_settings.end);
  });
}

HRESULT GaugeQualityBand::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t version) {
        Settings staged = m_settings;
        staged.begin = core::Numeric(stream.getInt());
        staged.end = core::Numeric(stream.getInt());
        core::from_stream(stream, staged.backColor);
        if (version >= 1) {
          staged.text.deserialize(stream);
          staged.toolTip.deserialize(stream);
        }
        if (version >= 2) {
          stream.get(staged.plainText);
          staged.textIsPlain = stream.getBool();
          stream.get(staged.plainToolTip);
          staged.toolTipIsPlain = stream.getBool();
        }
        if (version >= 3) {
          stream.get(staged.begin);
          stream.get(staged.end);
        }
        const int32_t compatibility = compatibilityVersion();
        staged.begin = gaugeBandBound(staged.begin, compatibility);
        staged.end = gaugeBandBound(staged.end, compatibility);
        return staged;
      },
      [&](Settings staged) { m_settings = std::move(staged); });
}

com::ComPtr<IUnknown> GaugeQualityBand::copy() {
  com::ComPtr<IGaugeQualityBand> band = com::makeObject<GaugeQualityBand, IGaugeQualityBand>();
  band->assignFrom(this);
  return com::ComPtr<IUnknown>(band);
}

IGaugeQualityBand* bandOfHandle(IUnknown* handle) {
  com::ComPtr<GaugeQualityBandHandleTarget> target =
      com::queryInterface<GaugeQualityBandHandleTarget>(handle);
  return target ? target->target() : nullptr;
}

core::Numeric gaugeBandBound(const core::Numeric& value, int32_t compatibility) {
  if (compatibility >= kVersion8_3_10) return value;
  return core::Numeric(value.toInt32());
}

HRESULT createGaugeQualityBandInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GaugeQualityBand, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
