/*
 * Presents an engine chart and an optional host extension as one COM object by aggregating both
 * under its own controlling unknown. init builds the parts and must succeed before the rest is of
 * use; releaseParts cuts the back pointers that other objects hold to this one. Property and
 * method numbers below the size of the chart's index tables go to the chart, higher ones to the
 * derived class. Saving and loading wrap the chart's own stream form in a list, and redraw and
 * change notices go to the site that the extension offers.
 */
#include "chartobject/ChartObjectBase.h"

#include "engine/IChart.h"
#include "interactive/OwnedChart.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/com/HResultException.h"
#include "platform/com/HResultOf.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"
#include "xml/CompactChartXml.h"

namespace chart {

namespace {

constexpr int32_t kBaseFormatVersion = 0;

// Opaque 0xFFRRGGBB of a colour resolved by the environment against style; the colour's own value
// without an environment.
uint32_t resolvedArgb(const core::Color& color, IUnknown* style) {
  uint32_t colorRef = color.colorRef();
  if (host::AppEnvironment* environment = getAppEnvironment())
    colorRef = environment->styleColor(color, style, core::kInvalidKyStyleEntryId);
  // A COLORREF keeps red in the low byte, so red and blue change places: 0x00112233 becomes
  // 0xFF332211.
  return 0xFF000000u | ((colorRef & 0xFFu) << 16) | (colorRef & 0xFF00u) |
         ((colorRef >> 16) & 0xFFu);
}

template <class I>
com::ComPtr<I> providerInterface(IUnknown* provider) {
  return com::queryInterface<I>(provider);
}

com::ComPtr<IUnknown> providerInterface(IUnknown* provider, const IID& iid) {
  if (!provider) return nullptr;
  void* raw = nullptr;
  if (FAILED(provider->QueryInterface(iid, &raw)) || !raw) return nullptr;
  // QueryInterface has already counted this reference, so it is adopted, not counted again. The
  // cast is valid because every COM interface begins with the IUnknown methods.
  return com::ComPtr<IUnknown>::adopt(static_cast<IUnknown*>(raw));
}

}  // namespace

ChartObjectBase::ChartObjectBase() = default;

ChartObjectBase::~ChartObjectBase() = default;

// The order matters: the chart has to exist before the layout engine gets its pointer, and the
// extension before site() can find anything. Without a chart init fails; a missing type
// description, layout engine or extension is accepted.
HRESULT ChartObjectBase::init() {
  m_xmobFactory = getXmobFactory();
  core::MODX_Process* process = core::current_process();
  if (!process) return E_FAIL;
  IUnknown* inner = nullptr;
  if (!process->createAggregated(ids::kCLSID_Chart, controllingUnknown(), &inner) || !inner)
    return E_FAIL;
  // This is the chart's inner unknown, the one reference that really owns it. Interfaces asked
  // from it delegate their counting to this object.
  m_chartUnknown = com::ComPtr<IUnknown>::adopt(inner);
  // An aggregated object counts its references on the outer object: the chart's main interface
  // is kept without one.
  m_chart = com::queryInterface<IChart>(m_chartUnknown.get()).get();
  if (!m_chart) return E_NOINTERFACE;
  // Kept uncounted for the same reason as m_chart; a counted one would make this object hold
  // itself alive. Both pointers are valid only as long as m_chartUnknown.
  m_ownedChart = com::queryInterface<OwnedChart>(m_chartUnknown.get()).get();

  // Without a type description both tables stay empty, and then every property and method number
  // counts as the derived class's own.
  if (com::ComPtr<ScriptTypeInfo> type = createProcessObject<ScriptTypeInfo>(scriptTypeClsid())) {
    type->fillChartPropertyIndexes(m_chartPropertyIndexes);
    type->fillChartMethodIndexes(m_chartMethodIndexes);
  }
  const GUID engineClass = getLayoutEngineClsid();
  // An all-zero class id stands for a chart object without a layout engine.
  if (!(engineClass == GUID{})) m_layoutEngine = createProcessObject<LayoutEngine>(engineClass);
  if (m_layoutEngine) m_layoutEngine->setContext(this, mainInterface(), m_chart, 0);

  std::vector<CLSID> extensions;
  process->findClassesImplementing(extensions, extensionInterface());
  if (!extensions.empty()) {
    IUnknown* extension = nullptr;
    // Only the first class found is used. It is aggregated as well, so its interfaces appear as
    // this object's.
    if (process->createAggregated(extensions.front(), controllingUnknown(), &extension) &&
        extension)
      m_extension = com::ComPtr<IUnknown>::adopt(extension);
  }
  if (OwnedChart* engine = chartEngine()) engine->setOwnerObject(this);
  if (com::ComPtr<IChartObjectSite> objectSite = site()) objectSite->attach(this, mainInterface());
  return S_OK;
}

// Breaks the links that point back here before the object goes away. Area contexts handed out
// earlier may outlive it in a caller's hands, so their bindings are detached and not merely
// dropped from the cache.
void ChartObjectBase::releaseParts() {
  std::map<int32_t, com::ComPtr<core::IContext>> areas;
  // The cache is emptied first, so a call back into this object during detach cannot disturb the
  // loop.
  areas.swap(m_areaCache);
  for (auto& [index, area] : areas) {
    if (com::ComPtr<AreaObject> binding = com::queryInterface<AreaObject>(area.get()))
      binding->detach();
  }
  if (OwnedChart* engine = chartEngine()) engine->setOwnerObject(nullptr);
  m_extension = nullptr;
}

HRESULT ChartObjectBase::queryAggregated(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // These interfaces are refused before the parts are asked, so neither the extension nor the
  // chart can answer for them through this object.
  if (iid == ids::kIID_ChartHostBinding || iid == ids::kIID_ChartHostBindingSecondary ||
      iid == ids::kIID_ChartChangeTransfer || iid == ids::kIID_ChartContextAttach)
    return E_NOINTERFACE;
  // The extension comes before the chart and so wins for an interface both offer. Success with a
  // null pointer counts as no answer.
  if (m_extension && SUCCEEDED(m_extension->QueryInterface(iid, out)) && *out) return S_OK;
  *out = nullptr;
  if (m_chartUnknown && SUCCEEDED(m_chartUnknown->QueryInterface(iid, out)) && *out) return S_OK;
  *out = nullptr;
  return E_NOINTERFACE;
}

// Asked anew on each call and not stored: a counted interface of an aggregated part holds a
// reference on this object, which would then keep itself alive.
com::ComPtr<IChartObjectSite> ChartObjectBase::site() {
  return com::queryInterface<IChartObjectSite>(m_extension.get());
}

HRESULT ChartObjectBase::refresh() {
  if (!m_chart) return E_FAIL;
  return com::hresultOf([&] { m_chart->recalculateAndRefresh(true, nullptr); });
}

HRESULT ChartObjectBase::notifyChanged() {
  if (!m_chart) return E_FAIL;
  return com::hresultOf([&] { m_chart->notifyChangedOp(nullptr, true); });
}

// Gives the caller a new engine on each call, separate from m_layoutEngine, which init made for
// this object itself.
com::ComPtr<LayoutEngine> ChartObjectBase::createLayoutEngine() {
  const GUID engineClass = getLayoutEngineClsid();
  if (engineClass == GUID{}) return nullptr;
  com::ComPtr<LayoutEngine> engine = createProcessObject<LayoutEngine>(engineClass);
  if (engine) engine->setContext(this, mainInterface(), m_chart, 1);
  return engine;
}

// Draws the plot area's background and border in the rectangle the engine reports; the rectangle
// and layout engine passed in are not used. Monochrome output has a white background and a black
// border.
void ChartObjectBase::draw(grphcs::IGraphics* target, int32_t monochrome, int32_t,
                           const core::Rect&, LayoutEngine*) {
  OwnedChart* engine = chartEngine();
  if (!target || !engine || !m_chart) return;
  core::Rect rect;
  engine->getPlotAreaRect(rect);
  const uint32_t back =
      monochrome ? 0xFFFFFFFFu : resolvedArgb(m_chart->getPlotAreaBackColor(), m_style.get());
  // A transparent plot area skips the fill only; its back colour still goes to the border drawing
  // below.
  if (!m_chart->getPlotAreaTransparent()) {
    const grphcs::BrushSpec brush(back);
    target->fillRectangle(&brush, rect, nullptr);
  }
  uint32_t border = resolvedArgb(m_chart->getPlotAreaBorderColor(), m_style.get());
  // Clears the colour and keeps the alpha: 0xFF332211 becomes 0xFF000000, opaque black.
  if (monochrome) border &= 0xFF000000u;
  core::KyBorderDescription description;
  if (host::AppEnvironment* environment = getAppEnvironment())
    environment->styleBorder(m_chart->getPlotAreaBorder(), m_style.get(), description);
  engine->drawAreaBorder(target, description, rect, back, border, 0.0);
}

// Takes the chart's own property number and does not go through the index table, unlike
// getPropVal.
bool ChartObjectBase::queryChartProperty(int32_t property, core::GenericValue& value) {
  com::ComPtr<core::IContext> context = chartContext();
  return context && context->getPropVal(property, value);
}

int32_t* ChartObjectBase::measureSeriesFieldArea(bool, int32_t* height) {
  if (height) *height = 0;
  return height;
}

bool ChartObjectBase::siteQuery() {
  com::ComPtr<IChartObjectSite> objectSite = site();
  return objectSite && objectSite->query();
}

void ChartObjectBase::siteCallA(int32_t argument) {
  if (com::ComPtr<IChartObjectSite> objectSite = site()) objectSite->callA(argument);
}

void ChartObjectBase::siteCallB(int32_t argument) {
  if (com::ComPtr<IChartObjectSite> objectSite = site()) objectSite->callB(argument);
}

com::ComPtr<core::IContext> ChartObjectBase::chartContext() {
  return com::queryInterface<core::IContext>(m_chartUnknown.get());
}

// The numbers form one range, the chart's entries first. With 40 entries in the table, 39 is
// looked up there and 40 becomes own property 0. A type description that fills in more entries
// therefore shifts the derived class's numbers.
bool ChartObjectBase::getPropVal(int32_t prop, core::GenericValue& value) {
  // A negative number has to be refused before the cast, which would make it a huge index and send
  // it to the derived class.
  if (prop < 0) return false;
  const std::size_t index = static_cast<std::size_t>(prop);
  if (index < m_chartPropertyIndexes.size()) {
    com::ComPtr<core::IContext> context = chartContext();
    return context && context->getPropVal(m_chartPropertyIndexes[index], value);
  }
  return getOwnProperty(static_cast<int32_t>(index - m_chartPropertyIndexes.size()), value);
}

bool ChartObjectBase::setPropVal(int32_t prop, const core::GenericValue& value) {
  if (prop < 0) return false;
  const std::size_t index = static_cast<std::size_t>(prop);
  if (index < m_chartPropertyIndexes.size()) {
    com::ComPtr<core::IContext> context = chartContext();
    return context && context->setPropVal(m_chartPropertyIndexes[index], value);
  }
  return setOwnProperty(static_cast<int32_t>(index - m_chartPropertyIndexes.size()), value);
}

// Splits the method numbers in the same way as getPropVal, but by the size of the method table, so
// the two ranges shift independently.
bool ChartObjectBase::call(int32_t method, core::GenericValue* result,
                           const std::vector<core::GenericValue*>& params) {
  if (method < 0) return false;
  const std::size_t index = static_cast<std::size_t>(method);
  if (index < m_chartMethodIndexes.size()) {
    com::ComPtr<core::IContext> context = chartContext();
    return context && context->call(m_chartMethodIndexes[index], result, params);
  }
  return callOwnMethod(static_cast<int32_t>(index - m_chartMethodIndexes.size()), result, params);
}

// The chart is offered the service first, so it has had the call before the hooks below run. A
// null provider clears the stored service.
void ChartObjectBase::setService(IUnknown* provider, const IID& iid) {
  if (com::ComPtr<ServiceInjection> chartServices =
          com::queryInterface<ServiceInjection>(m_chartUnknown.get()))
    chartServices->setService(provider, iid);
  if (iid == ids::kIID_XmobFactory) {
    m_xmobFactory = providerInterface<xmob::IXmobFactory>(provider);
    propagateXmobFactory();
  } else if (iid == ids::kIID_HostService7565FDF9) {
    m_service7565FDF9 = providerInterface(provider, iid);
    onService7565FDF9();
  } else if (iid == ids::kIID_Style) {
    // No hook is needed here, because draw reads the style afresh each time.
    m_style = providerInterface(provider, iid);
  } else if (iid == ids::kIID_HostService12BFDDD2) {
    m_service12BFDDD2 = providerInterface(provider, iid);
    onService12BFDDD2();
  }
}

HRESULT ChartObjectBase::getClassID(CLSID* out) { return core::answerClassID(out, objectClsid()); }

HRESULT ChartObjectBase::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { toStream(storage, 0); });
}

HRESULT ChartObjectBase::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { fromStream(storage, 0); });
}

// Writes a list of the version followed by the chart's own form, with BinarySerializable preferred
// over PersistentObject. A chart offering neither leaves just the version in the list. fromStream
// tests in the same order, and the two must stay in step or a saved chart would be read in the
// wrong form.
void ChartObjectBase::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage || !m_chartUnknown) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kBaseFormatVersion);
  if (com::ComPtr<BinarySerializable> form =
          com::queryInterface<BinarySerializable>(m_chartUnknown.get())) {
    form->toStream(storage, mode);
  } else if (com::ComPtr<core::PersistentObject> persistent =
                 com::queryInterface<core::PersistentObject>(m_chartUnknown.get())) {
    // Failures leave this method as exceptions, so the HRESULT is turned into one; save turns it
    // back for its caller.
    com::throwIfFailed(persistent->save(storage));
  }
  stream.putEndOfList();
}

void ChartObjectBase::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage || !m_chartUnknown) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  // The version is read only to move past it, as nothing here depends on its value.
  stream.getInt();
  if (com::ComPtr<BinarySerializable> form =
          com::queryInterface<BinarySerializable>(m_chartUnknown.get())) {
    form->fromStream(storage, mode);
  } else if (com::ComPtr<core::PersistentObject> persistent =
                 com::queryInterface<core::PersistentObject>(m_chartUnknown.get())) {
    com::throwIfFailed(persistent->load(storage));
  }
  // Steps over whatever the chart's form left unread, so that the end of the list is found.
  stream.skipListContent();
  stream.getEndOfList();
}

void ChartObjectBase::copyLanguageText(std::u16string_view targetCode,
                                       std::u16string_view sourceCode) {
  if (com::ComPtr<LanguageStrings> strings =
          com::queryInterface<LanguageStrings>(m_chartUnknown.get()))
    strings->copyLanguageText(targetCode, sourceCode);
}

// Creates the object for an area on first request and returns the same one until releaseParts
// empties the cache. A failed creation is not stored, so a later call tries again.
com::ComPtr<core::IContext> ChartObjectBase::getAreaContext(int32_t area) {
  auto found = m_areaCache.find(area);
  if (found != m_areaCache.end()) return found->second;
  const GUID areaClass = getAreaClsid(area);
  if (areaClass == GUID{}) return nullptr;
  com::ComPtr<AreaObject> binding = createProcessObject<AreaObject>(areaClass);
  com::ComPtr<core::IContext> context = com::queryInterface<core::IContext>(binding.get());
  if (!context) return nullptr;
  // The binding now points back at this object, and releaseParts undoes that through the cache, so
  // an attached binding must also be entered there.
  binding->attach(this);
  m_areaCache[area] = context;
  return context;
}

void ChartObjectBase::setChart(IUnknown* chart) {
  // The aggregated chart stays: a host that holds it, or asks it for this object's interfaces,
  // keeps reaching this object, as with a new or a loaded one. It takes the read chart's state
  // through the binary form, which carries all of it.
  com::ComPtr<BinarySerializable> from = com::queryInterface<BinarySerializable>(chart);
  com::ComPtr<BinarySerializable> into =
      com::queryInterface<BinarySerializable>(m_chartUnknown.get());
  if (!from || !into) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  // The chart already is the aggregated one, so there is no state to carry over.
  if (from.get() == into.get()) return;
  readChartStreamBytes(*into, chartStreamBytes(*from));
}

void ChartObjectBase::notifySiteChanged() {
  if (com::ComPtr<IChartObjectSite> objectSite = site()) objectSite->changed();
}

// With a site the host decides about the redraw; only without one is the chart itself marked as
// changed.
void ChartObjectBase::requestRedraw() {
  if (com::ComPtr<IChartObjectSite> objectSite = site()) {
    objectSite->redraw();
    return;
  }
  if (m_chart) m_chart->markChanged();
}

bool ChartObjectBase::isHostRuntimeMode() {
  com::ComPtr<host::ChartHostExtension> extension =
      com::queryInterface<host::ChartHostExtension>(m_chartUnknown.get());
  // A chart that does not offer the host extension interface is taken to be in runtime mode.
  return !extension || extension->isRuntimeMode();
}

}  // namespace chart
