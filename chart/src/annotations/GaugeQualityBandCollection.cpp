#include "annotations/GaugeQualityBandCollection.h"

#include <algorithm>

#include "module/ChartException.h"
#include "module/ChartRuntime.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

constexpr std::size_t kPresentedBands = 20;

// Script method indexes.
constexpr int32_t kInsert = 0;
constexpr int32_t kAdd = 1;
constexpr int32_t kIndexOf = 2;
constexpr int32_t kCount = 3;
constexpr int32_t kGet = 4;
constexpr int32_t kMove = 5;
constexpr int32_t kDelete = 6;

const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kIndexOfName{u"IndexOf", u"Индекс"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kMoveName{u"Move", u"Сдвинуть"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};

// The text a band shows: its plain text or its multi-language text in the given language.
tql::WString bandText(IGaugeQualityBand& band, xmob::IXmobFactory* context) {
  if (band.isTextPlain()) return band.plainText();
  return context ? band.text().getString(context->languageCode().view()) : tql::WString();
}

}  // namespace

const MethodRow GaugeQualityBandCollection::kMethods[] = {
    {nullptr,
     &kInsertName,
     1,
     true,
     {DefaultValueEntry{}},
     kInsert,
     core::TypeDomainPattern(ids::kTYPE_GaugeChartQualityBand)},
    {nullptr,
     &kAddName,
     0,
     true,
     {},
     kAdd,
     core::TypeDomainPattern(ids::kTYPE_GaugeChartQualityBand)},
    {nullptr,
     &kIndexOfName,
     1,
     true,
     {DefaultValueEntry{}},
     kIndexOf,
     core::TypeDomainPattern(ids::kTYPE_Number)},
    {nullptr, &kCountName, 0, true, {}, kCount, core::TypeDomainPattern(ids::kTYPE_Number)},
    {nullptr,
     &kGetName,
     1,
     true,
     {DefaultValueEntry{}},
     kGet,
     core::TypeDomainPattern(ids::kTYPE_GaugeChartQualityBand)},
    {nullptr,
     &kMoveName,
     2,
     false,
     {DefaultValueEntry{}, DefaultValueEntry{}},
     kMove,
     core::TypeDomainPattern()},
    {nullptr,
     &kDeleteName,
     1,
     true,
     {DefaultValueEntry{}},
     kDelete,
     core::TypeDomainPattern(ids::kTYPE_Boolean)},
};

static_assert(std::size(GaugeQualityBandCollection::kMethods) ==
              GaugeQualityBandCollection::kMethodCount);

ScriptTables GaugeQualityBandCollection::typeTables() { return ScriptTables{{}, kMethods}; }

void GaugeQualityBandCollection::finalRelease() {
  AnnotationCollection::finalRelease();
  m_languageContext = nullptr;
}

// Model.

IGaugeQualityBand* GaugeQualityBandCollection::newBandAt(uint32_t index) {
  IGaugeQualityBand* band = insertItem(index);
  if (!band) throwChartError("IDS_GQB_ERR_NOTCREATED");
  band->setTextPlain(m_textsArePlain);
  band->setToolTipPlain(m_toolTipsArePlain);
  return band;
}

void GaugeQualityBandCollection::copyFrom(IGaugeQualityBandCollection* other) {
  if (!other) return;
  const bool textsArePlain = other->textsArePlain();
  const bool toolTipsArePlain = other->toolTipsArePlain();
  copyItemsFrom(other);
  m_textsArePlain = textsArePlain;
  m_toolTipsArePlain = toolTipsArePlain;
}

void GaugeQualityBandCollection::itemChanged(IGaugeQualityBand*) { changed(); }

IGaugeQualityBand* GaugeQualityBandCollection::add() {
  try {
    return newBandAt(itemCount());
  } catch (const core::Exception&) {
    return nullptr;
  }
}

IGaugeQualityBand* GaugeQualityBandCollection::insert(int32_t index) {
  try {
    return newBandAt(static_cast<uint32_t>(index));
  } catch (const core::Exception&) {
    return nullptr;
  }
}

void GaugeQualityBandCollection::raiseEvent4() {
  changeEvents().fire<CollectionChangeEvents>(
      [](CollectionChangeEvents& listener) { listener.event4(); });
}

void GaugeQualityBandCollection::raiseEvent5() {
  changeEvents().fire<CollectionChangeEvents>(
      [](CollectionChangeEvents& listener) { listener.event5(); });
}

void GaugeQualityBandCollection::setLanguageContext(IUnknown* context) {
  m_languageContext = com::queryInterface<xmob::IXmobFactory>(context);
}

com::ComPtr<xmob::IXmobFactory> GaugeQualityBandCollection::languageContext() {
  if (!m_languageContext) m_languageContext = getXmobFactory();
  return m_languageContext;
}

bool GaugeQualityBandCollection::anyTextedBandOverlaps(int32_t pixelFrom, int32_t pixelTo,
                                                       double valueFrom, double valueTo,
                                                       int32_t lowPixel, int32_t highPixel) {
  if (itemCount() == 0 || pixelFrom >= pixelTo || lowPixel >= highPixel || !(valueFrom < valueTo))
    return false;
  const double unitsPerPixel = (valueTo - valueFrom) / (static_cast<double>(pixelTo) - pixelFrom);
  com::ComPtr<xmob::IXmobFactory> context = languageContext();
  for (const com::ComPtr<IGaugeQualityBand>& band : items()) {
    if (bandText(*band, context.get()).empty()) continue;
    const double begin = band->begin().toDouble();
    const double end = band->end().toDouble();
    const double beginPixel = pixelTo - (begin - valueFrom) / unitsPerPixel;
    const double endPixel = pixelTo - (end - valueFrom) / unitsPerPixel;
    if (begin < end && lowPixel < beginPixel && endPixel < highPixel) return true;
  }
  return false;
}

void GaugeQualityBandCollection::notifyItemListeners(IUnknown* argument) {
  fireItemChanged(argument);
}

void GaugeQualityBandCollection::setTextsArePlain(bool plain) {
  if (plain == m_textsArePlain) return;
  m_textsArePlain = plain;
  for (const com::ComPtr<IGaugeQualityBand>& band : items()) band->setTextPlain(plain);
}

void GaugeQualityBandCollection::setToolTipsArePlain(bool plain) {
  if (plain == m_toolTipsArePlain) return;
  m_toolTipsArePlain = plain;
  for (const com::ComPtr<IGaugeQualityBand>& band : items()) band->setToolTipPlain(plain);
}

// Hooks of the pattern.

void GaugeQualityBandCollection::copyItem(IGaugeQualityBand& target, IUnknown& source) {
  if (com::ComPtr<IGaugeQualityBand> band = com::queryInterface<IGaugeQualityBand>(&source))
    target.assignFrom(band.get());
}

com::ComPtr<IGaugeQualityBand> GaugeQualityBandCollection::cloneItem(IGaugeQualityBand& source) {
  com::ComPtr<core::ValueCopy> copier = com::queryInterface<core::ValueCopy>(&source);
  if (!copier) return nullptr;
  com::ComPtr<IUnknown> copy = copier->copy();
  return com::queryInterface<IGaugeQualityBand>(copy.get());
}

tql::WString GaugeQualityBandCollection::presentation() {
  if (itemCount() == 0) return loadChartString("IDS_NOBANDS");
  tql::WString text;
  std::size_t listed = 0;
  for (const com::ComPtr<IGaugeQualityBand>& band : items()) {
    if (listed == kPresentedBands) {
      text.append(u"...");
      break;
    }
    if (listed > 0) text.append(u"; ");
    text.append(band->formatNumber(band->begin()));
    text.append(u" - ");
    text.append(band->formatNumber(band->end()));
    ++listed;
  }
  return text;
}

void GaugeQualityBandCollection::bindExtension(IUnknown* extension) {
  if (com::ComPtr<GaugeQualityBandCollectionExtension> hook =
          com::queryInterface<GaugeQualityBandCollectionExtension>(extension))
    hook->bind(this);
}

void GaugeQualityBandCollection::copyBindingTo(GaugeQualityBandCollection& clone) {
  clone.m_ownerFlag = m_ownerFlag;
  clone.m_pendingNewRow = m_pendingNewRow;
  clone.m_languageContext = m_languageContext;
  clone.m_textsArePlain = m_textsArePlain;
  clone.m_toolTipsArePlain = m_toolTipsArePlain;
}

void GaugeQualityBandCollection::writeAfterItems(core::ListOutStream& stream) {
  stream.put(m_textsArePlain);
  stream.put(m_toolTipsArePlain);
}

void GaugeQualityBandCollection::readAfterItems(core::ListInStream& stream, int32_t version,
                                                StreamExtras& extras) {
  if (version < 1) return;
  extras.hasFlags = true;
  extras.textsArePlain = stream.getBool();
  extras.toolTipsArePlain = stream.getBool();
}

void GaugeQualityBandCollection::commitStreamExtras(StreamExtras& extras) {
  if (!extras.hasFlags) return;
  m_textsArePlain = extras.textsArePlain;
  m_toolTipsArePlain = extras.toolTipsArePlain;
}

// Script methods.

IGaugeQualityBand* GaugeQualityBandCollection::bandArgument(
    const std::vector<core::GenericValue*>& params, int32_t p) {
  com::ComPtr<IUnknown> object = annotationObjectArgument(params, p, IGaugeQualityBand::iid);
  // The argument was asked for the band interface, so the pointer is one.
  auto* band = static_cast<IGaugeQualityBand*>(object.get());
  if (!ownsItem(*band)) throw core::parameter_value_mismatch(p);
  return band;
}

bool GaugeQualityBandCollection::callMethod(int32_t method, core::GenericValue* result,
                                            const std::vector<core::GenericValue*>& params) {
  switch (method) {
    case kInsert: {
      const int32_t index = annotationNumberArgument(params, 0);
      if (index < 0) throw core::parameter_value_mismatch(0);
      putAnnotationObjectResult(result, newBandAt(static_cast<uint32_t>(index)));
      changed();
      return true;
    }
    case kAdd:
      putAnnotationObjectResult(result, newBandAt(itemCount()));
      changed();
      return true;
    case kIndexOf: {
      IGaugeQualityBand* band = bandArgument(params, 0);
      if (result)
        *result = core::GenericValue(core::Value(static_cast<uint32_t>(indexOfItem(band))));
      return true;
    }
    case kCount:
      if (result) *result = core::GenericValue(core::Value(itemCount()));
      return true;
    case kGet:
      putAnnotationObjectResult(result,
                                itemAt(annotationExistingIndexArgument(params, 0, itemCount())));
      return true;
    case kMove: {
      IGaugeQualityBand* band = bandArgument(params, 0);
      moveItem(band, annotationNumberArgument(params, 1));
      changed();
      return true;
    }
    case kDelete: {
      IGaugeQualityBand* band = bandArgument(params, 0);
      const bool removed = removeItem(band);
      if (result) *result = core::GenericValue(core::Value(removed));
      changed();
      return true;
    }
    default:
      return false;
  }
}

// Other interfaces.

void GaugeQualityBandCollection::copyLanguageText(std::u16string_view targetCode,
                                                  std::u16string_view sourceCode) {
  ChartRuntime* service = getChartRuntime();
  if (!service) return;
  for (const com::ComPtr<IGaugeQualityBand>& band : items()) {
    if (!band->isTextPlain()) {
      core::LocalWString text = band->text();
      service->copyLanguageText(text, targetCode, sourceCode);
      band->setText(text);
    }
    if (!band->isToolTipPlain()) {
      core::LocalWString toolTip = band->toolTip();
      service->copyLanguageText(toolTip, targetCode, sourceCode);
      band->setToolTip(toolTip);
    }
  }
}

void GaugeQualityBandCollection::setService(IUnknown* provider, const IID& iid) {
  if (iid != ids::kIID_LanguageContext || !provider) return;
  if (com::ComPtr<xmob::IXmobFactory> context = com::queryInterface<xmob::IXmobFactory>(provider))
    m_languageContext = std::move(context);
}

HRESULT createGaugeQualityBandCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GaugeQualityBandCollection, com::Aggregation::Supported>::create(outer, iid,
                                                                                       out);
}

}  // namespace chart
