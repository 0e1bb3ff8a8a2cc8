/*
 * Runs a dendrogram chart object on two stores, one of items and one of links, with a second
 * sample pair that can take their place. Listeners on the real stores call back into the object,
 * which then chooses the active pair again, refreshes or asks for a redraw. Drawing measures and
 * arranges the engine's layout model, paints it and, when recording, keeps the drawn regions that
 * point queries search later. The layout and the painter read their data back through the const
 * getters at the end, which look at the active pair. Connections must be cut before a store is
 * replaced or released.
 */
#include "dendrogram/Dendrogram.h"

#include <cmath>

#include "chartobject/DendrogramText.h"
#include "dendrogram/DendrogramHitTest.h"
#include "dendrogram/DendrogramLayoutEngine.h"
#include "dendrogram/DendrogramLeafScroll.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "dendrogram/DendrogramPainter.h"
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartStreamFormat.h"
#include "engine/IChart.h"
#include "engine/IChartScale.h"
#include "interactive/OwnedChart.h"
#include "module/ChartException.h"
#include "module/ColorShading.h"
#include "module/MethodIndexCache.h"
#include "module/ProcessServices.h"
#include "paint/ChartAnimationState.h"
#include "paint/LinePen.h"
#include "paint/PixelRounding.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/ListStream.h"
#include "platform/core/ListTextBound.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/chart/ChartTypeObject.h"

namespace chart {

namespace {

constexpr int32_t kFormatVersion = 0;

/// The store listeners keep a plain pointer to the dendrogram, so that neither keeps the other
/// alive; the dendrogram disconnects them before it goes.
class ItemSink : public com::ObjectRoot<ItemSink>, public ChartItemListener {
 public:
  static constexpr com::InterfaceEntry<ItemSink> kInterfaceMap[] = {
      com::entry<ItemSink, ChartItemListener>()};
  void bind(Dendrogram* owner) { m_owner = owner; }
  void itemAdded(uint32_t) override {
    if (m_owner) m_owner->onItemAdded();
  }
  void itemRemoved(uint32_t id) override {
    if (m_owner) m_owner->onItemRemoved(id);
  }

 private:
  Dendrogram* m_owner = nullptr;
};

class LinkItemSink : public com::ObjectRoot<LinkItemSink>, public ChartItemListener {
 public:
  static constexpr com::InterfaceEntry<LinkItemSink> kInterfaceMap[] = {
      com::entry<LinkItemSink, ChartItemListener>()};
  void bind(Dendrogram* owner) { m_owner = owner; }
  void itemAdded(uint32_t) override {
    if (m_owner) m_owner->onLinkItemEdited();
  }
  void itemRemoved(uint32_t) override {
    if (m_owner) m_owner->onLinkItemEdited();
  }

 private:
  Dendrogram* m_owner = nullptr;
};

// Passes on changes inside a link, where LinkItemSink passes on links added or removed. Which link
// changed is not forwarded, because the dendrogram refreshes as a whole.
class LinkSink : public com::ObjectRoot<LinkSink>, public ChartLinkListener {
 public:
  static constexpr com::InterfaceEntry<LinkSink> kInterfaceMap[] = {
      com::entry<LinkSink, ChartLinkListener>()};
  void bind(Dendrogram* owner) { m_owner = owner; }
  void linkChanged(IDendrogramLink*) override {
    if (m_owner) m_owner->onLinkChanged();
  }

 private:
  Dendrogram* m_owner = nullptr;
};

// Binds the owner before the sink is returned, so it is set before any connection exists and no
// event finds it missing. The downcast holds because the object was just made as a Sink.
template <class Sink, class Listener>
com::ComPtr<IUnknown> makeSink(Dendrogram* owner) {
  com::ComPtr<Listener> sink = com::makeObject<Sink, Listener>();
  static_cast<Sink*>(sink.get())->bind(owner);
  return com::queryInterface<IUnknown>(sink.get());
}

uint32_t opaqueArgb(const core::Color& color, IUnknown* style, bool monochrome) {
  if (monochrome) return 0xFF000000u;
  // Opaque black stands if resolveStyleColor leaves the value alone. The alpha bits are forced on
  // afterwards: 0x00123456 becomes 0xFF123456.
  uint32_t argb = 0xFF000000u;
  resolveStyleColor(argb, color, style, core::kInvalidKyStyleEntryId);
  return argb | 0xFF000000u;
}

// A cookie of 0 means not connected. It is reset here, so a second call does nothing.
void unadviseIf(IChartItemStore* store, const IID& iid, uint32_t& cookie) {
  if (store && cookie) com::unadvise(store, iid, cookie);
  cookie = 0;
}

}  // namespace

com::ComPtr<IDendrogram> Dendrogram::create() {
  try {
    return com::makeObject<Dendrogram, IDendrogram>();
  } catch (...) {
    // Any failure of the construction steps means no dendrogram.
    return nullptr;
  }
}

HRESULT Dendrogram::finalConstruct() {
  m_lineColor = core::Color(0x800000u);
  m_linkLines = core::KyLine(1, 1, ids::kCLSID_ChartLineStyleClass);
  const HRESULT base = init();
  if (FAILED(base)) return base;
  m_itemStore = makeStore(ids::kCLSID_DendrogramItemStore, false);
  m_linkStore = makeStore(ids::kCLSID_DendrogramLinkStore, false);
  // Stops before the sinks are connected, since connecting needs both stores.
  if (!m_itemStore || !m_linkStore) return E_FAIL;
  connectItemSink();
  if (com::ComPtr<IDendrogramLinkStore> links =
          com::queryInterface<IDendrogramLinkStore>(m_linkStore.get()))
    links->setItemStore(m_itemStore.get());
  connectLinkSinks();
  buildSampleData();
  // buildSampleData returns nothing, so its failure shows only in these two members.
  if (!m_sampleItemStore || !m_sampleLinkStore) return E_FAIL;
  if (IChart* chart = getChart()) {
    // A dendrogram has no legend; hiding it causes no refresh in between.
    chart->setRefreshEnabled(false);
    chart->setShowLegendNotify(false);
    chart->setRefreshEnabled(true);
  }
  return S_OK;
}

// The sinks are disconnected while the stores still exist, because unadviseIf needs the store that
// issued the cookie. The active pointers are cleared before the stores they refer to are let go.
void Dendrogram::finalRelease() {
  releaseParts();
  disconnectItemSink();
  disconnectLinkSinks();
  m_drawn.clear();
  m_activeItemStore = nullptr;
  m_activeLinkStore = nullptr;
  m_sampleLinkStore = nullptr;
  m_linkStore = nullptr;
  m_sampleItemStore = nullptr;
  m_itemStore = nullptr;
}

HRESULT Dendrogram::internalQueryInterface(const IID& iid, void** out) {
  const HRESULT own = ObjectRoot<Dendrogram>::internalQueryInterface(iid, out);
  // The aggregated object is asked only when this one does not know the interface; any other
  // failure is returned as it is.
  return own == E_NOINTERFACE ? queryAggregated(iid, out) : own;
}

// Gives back a store that already has its sample flag, owner and language context, or null when
// the class cannot be created. It connects no listener; that is done apart, for the real stores
// only.
com::ComPtr<IChartItemStore> Dendrogram::makeStore(const CLSID& clsid, bool sampleData) {
  com::ComPtr<IChartItemStore> store = createProcessObject<IChartItemStore>(clsid);
  if (!store) return nullptr;
  store->setSampleData(sampleData);
  store->setOwner(this);
  store->setLanguageContext(xmobFactory());
  return store;
}

void Dendrogram::connectItemSink() {
  m_itemSink = makeSink<ItemSink, ChartItemListener>(this);
  com::advise(m_itemStore.get(), ids::kIID_ChartItemListener, m_itemSink.get(), &m_itemConnection);
}

// The link store gets two connections, each with a cookie of its own: one for links added or
// removed, one for changes within a link.
void Dendrogram::connectLinkSinks() {
  m_linkItemSink = makeSink<LinkItemSink, ChartItemListener>(this);
  com::advise(m_linkStore.get(), ids::kIID_ChartItemListener, m_linkItemSink.get(),
              &m_linkItemConnection);
  m_linkSink = makeSink<LinkSink, ChartLinkListener>(this);
  com::advise(m_linkStore.get(), ids::kIID_ChartLinkListener, m_linkSink.get(), &m_linkConnection);
}

// Must run before m_itemStore is given another store, because the cookie belongs to the old one.
void Dendrogram::disconnectItemSink() {
  unadviseIf(m_itemStore.get(), ids::kIID_ChartItemListener, m_itemConnection);
  m_itemSink = nullptr;
}

void Dendrogram::disconnectLinkSinks() {
  unadviseIf(m_linkStore.get(), ids::kIID_ChartItemListener, m_linkItemConnection);
  unadviseIf(m_linkStore.get(), ids::kIID_ChartLinkListener, m_linkConnection);
  m_linkItemSink = nullptr;
  m_linkSink = nullptr;
}

// Fills the sample pair with four items and three links. No sink is connected to these stores, so
// filling them does not call onItemAdded or onLinkChanged.
void Dendrogram::buildSampleData() {
  m_sampleItemStore = makeStore(ids::kCLSID_DendrogramItemStore, true);
  m_sampleLinkStore = makeStore(ids::kCLSID_DendrogramLinkStore, true);
  m_activeItemStore = m_sampleItemStore.get();
  m_activeLinkStore = m_sampleLinkStore.get();
  if (!m_sampleItemStore || !m_sampleLinkStore) return;
  if (com::ComPtr<IDendrogramLinkStore> links =
          com::queryInterface<IDendrogramLinkStore>(m_sampleLinkStore.get()))
    links->setItemStore(m_sampleItemStore.get());
  uint32_t sample[4] = {};
  for (uint32_t& id : sample) {
    com::ComPtr<IChartItem> item = m_sampleItemStore->addItem(0);
    // 0 stands for no item, here as in the loops over getChildIdAt.
    id = item ? item->getId() : 0;
  }
  const struct {
    int first, second;
    double distance;
  } kLinks[] = {{0, 1, 2.0}, {2, 3, 1.0}, {0, 2, 3.0}};
  for (const auto& spec : kLinks) {
    com::ComPtr<IDendrogramLink> link =
        com::queryInterface<IDendrogramLink>(m_sampleLinkStore->addItem(0).get());
    if (!link) continue;
    link->setFirstItem(sample[spec.first]);
    link->setSecondItem(sample[spec.second]);
    link->setDistance(spec.distance);
  }
}

// Copies the content into the stores this object already has, so its sinks stay connected.
// Assigning it to itself changes nothing, nor does a source without IChartObject.
void Dendrogram::assign(IDendrogram* other) {
  com::ComPtr<IChartObject> source = com::queryInterface<IChartObject>(other);
  if (!source || other == this) return;
  if (IChart* chart = getChart()) chart->copyFrom(source->getChartUnknown());
  m_itemStore->assign(other->getItemStore());
  m_linkStore->assign(other->getLinkStore());
  // The setters check the value, so one they refuse leaves the present setting in place.
  setOrientation(other->getOrientation());
  setScaleKeeping(other->getScaleKeeping());
  m_scaleItemCount = other->getScaleItemCount();
  setItemMinWidth(other->getItemMinWidth());
  other->getLineColor(m_lineColor);
  m_linkLines = other->getLinkLines();
  m_verticalLabels = other->getVerticalLabels();
  // Comes after the item store was copied, since whether it is empty can decide between real and
  // sample data.
  recalculate();
}

void Dendrogram::runExtension() {
  if (com::ComPtr<DendrogramExtension> host = com::queryInterface<DendrogramExtension>(extension()))
    host->run();
}

void Dendrogram::startAnimation() {
  if (IChart* chart = chartInterface()) chart->startAnimation();
}

void Dendrogram::stopAnimation() {
  if (IChart* chart = chartInterface()) chart->stopAnimation();
}

namespace {

const core::TermPair kSetItemMethodName{u"SetItem", u"УстановитьЭлемент"};
const core::TermPair kValueParamName{u"Value", u"Значение"};

// One cache serves all dendrograms in the process.
constinit MethodIndexCache g_methodKindCache;

}  // namespace

// The rows are keyed by method name, so no method index is fixed here. Without a type definition
// there is nothing to look in, and the answer is -1.
int32_t Dendrogram::getMethodParamDescriptions(int32_t method, int32_t,
                                               core::ContextVariantInfo* info) {
  static const ParamDescription setItem[] = {
      {&kValueParamName, true, core::TypeDomainPattern(ids::kTYPE_AnyValue)}};
  static const MethodParamDescription described[] = {getPictureParamDescription(),
                                                     {&kSetItemMethodName, setItem}};
  core::IContextDef* definition = contextDefinition();
  if (!definition) return -1;
  return describeMethodParams(*definition, g_methodKindCache, described, method, info);
}

// Also refreshes, notifies the site and asks for a redraw, unlike setOrientation, setScaleKeeping
// and setItemMinWidth, which only store a value.
void Dendrogram::setLineColor(const core::Color& value) {
  m_lineColor = value;
  refresh();
  notifySiteChanged();
  requestRedraw();
}

// The flag lives in the real item store, even while the sample pair is shown.
bool Dendrogram::getAutoItemText() { return m_itemStore->isAutoText(); }

void Dendrogram::setAutoItemText(bool value) { m_itemStore->setAutoText(value); }

// Chooses between the real and the sample pair. An empty item store leads to sample data only
// outside runtime mode; the host can also ask for it in any mode. When the chart offers no host
// extension, the real pair is used.
HRESULT Dendrogram::recalculate() {
  bool sample = false;
  if (com::ComPtr<host::ChartHostExtension> extension =
          com::queryInterface<host::ChartHostExtension>(getChartUnknown())) {
    sample = (!extension->isRuntimeMode() && m_itemStore->isEmpty()) ||
             extension->isSampleDataShown() || extension->isSampleDataPreferred();
  }
  // An unchanged choice ends here without a refresh. Outside runtime mode the first item added
  // switches from sample to real data and refreshes; the second one gets no further than this
  // line. Callers that need a refresh in any case must ask for it themselves.
  if (sample == m_sampleShown) return S_OK;
  m_sampleShown = sample;
  m_activeItemStore = sample ? m_sampleItemStore.get() : m_itemStore.get();
  m_activeLinkStore = sample ? m_sampleLinkStore.get() : m_linkStore.get();
  return refresh();
}

void Dendrogram::onItemAdded() {
  recalculate();
  requestRedraw();
}

void Dendrogram::onItemRemoved(uint32_t id) {
  recalculate();
  com::ComPtr<IDendrogramLinkStore> links =
      com::queryInterface<IDendrogramLinkStore>(m_linkStore.get());
  // Links name items by id, so those of the removed item go with it. The extra refresh is needed
  // only when some were removed.
  if (links && links->removeLinksOfItem(id)) refresh();
  requestRedraw();
}

// Does not call recalculate, because the choice of sample data depends on the item store and not
// on links.
void Dendrogram::onLinkItemEdited() {
  refresh();
  requestRedraw();
}

void Dendrogram::onLinkChanged() { refresh(); }

// Replaces the real item store; null is ignored. The old store is disconnected first, while its
// cookie can still be used, and the link store is then pointed at the new items.
void Dendrogram::setItemStore(IChartItemStore* store) {
  if (!store) return;
  disconnectItemSink();
  m_itemStore = com::ComPtr<IChartItemStore>(store);
  store->setOwner(this);
  store->setLanguageContext(xmobFactory());
  connectItemSink();
  if (com::ComPtr<IDendrogramLinkStore> links =
          com::queryInterface<IDendrogramLinkStore>(m_linkStore.get()))
    links->setItemStore(store);
  // While sample data is shown the active pointer stays on it; recalculate picks up the new store
  // when it switches back.
  if (!m_sampleShown) m_activeItemStore = store;
}

void Dendrogram::setLinkStore(IChartItemStore* store) {
  if (!store) return;
  disconnectLinkSinks();
  m_linkStore = com::ComPtr<IChartItemStore>(store);
  store->setOwner(this);
  store->setLanguageContext(xmobFactory());
  if (com::ComPtr<IDendrogramLinkStore> links = com::queryInterface<IDendrogramLinkStore>(store))
    links->setItemStore(m_itemStore.get());
  // Connected last, so the store already has its owner, language context and item store when
  // events can arrive.
  connectLinkSinks();
  if (!m_sampleShown) m_activeLinkStore = store;
}

// Covers the sample pair too, so a later switch between real and sample data needs no further
// set-up.
void Dendrogram::propagateXmobFactory() {
  for (IChartItemStore* store :
       {m_itemStore.get(), m_sampleItemStore.get(), m_linkStore.get(), m_sampleLinkStore.get()})
    if (store) store->setLanguageContext(xmobFactory());
}

GUID Dendrogram::getAreaClsid(int32_t area) {
  if (area == kPlotArea) return ids::kCLSID_DendrogramPlotArea;
  if (area == kTitleArea) return ids::kCLSID_DendrogramTitleArea;
  // An unknown area number gives the null GUID.
  return GUID{};
}

// The model is reached through the engine's results interface, and the local reference to that
// ends here. The caller must keep the engine alive as long as it uses the pointer.
DendrogramLayoutModel* Dendrogram::layoutOf(LayoutEngine* engine) const {
  com::ComPtr<DendrogramLayoutResults> results =
      com::queryInterface<DendrogramLayoutResults>(engine);
  return results ? &results->layoutModel() : nullptr;
}

// Only the axis along the leaves can scroll; the other extent is reset to its default. The leaf
// axis position is both input and output: the wanted position goes in and the one from
// computeLeafScroll comes back.
void Dendrogram::getContentExtent(ContentExtent& horizontal, ContentExtent& vertical,
                                  LayoutEngine* engine) {
  const bool horizontalLeaves = hasHorizontalLeafAxis(orientation());
  ContentExtent& leafAxis = horizontalLeaves ? horizontal : vertical;
  ContentExtent& other = horizontalLeaves ? vertical : horizontal;
  other = ContentExtent{};
  DendrogramLayoutModel* layout = layoutOf(engine);
  DendrogramLeafScrollInput input;
  input.scaleKeeping = m_scaleKeeping;
  input.scaleItemCount = m_scaleItemCount;
  input.leafCount = layout ? static_cast<int32_t>(layout->leaves().size()) : 0;
  input.position = leafAxis.position;
  IChart* chart = chartInterface();
  OwnedChart* owned = chartEngine();
  // Only this mode needs the plot's length and a measured font. In the others, or when a step
  // below fails, those two inputs keep their defaults.
  if (m_scaleKeeping == static_cast<int32_t>(DendrogramScaleKeeping::MinimumWidth) && chart &&
      owned) {
    core::Rect plot;
    owned->getPlotAreaRect(plot);
    input.availableLength = rectWidth(plot);
    // This target is never painted on; it exists to measure with the plot area's font.
    if (com::ComPtr<grphcs::IGraphics> target = createGraphics(1, 1, 0)) {
      core::KyLogFont font;
      if (SUCCEEDED(chart->createPlotAreaFont(target.get(), false, font))) {
        const int32_t zero = measureTextWidth(*target, font, tql::WString(u"0"));
        // The minimum width counts in widths of the digit 0: a digit 8 wide, a minimum of 10 and a
        // scale factor of 1.25 give a pitch of 100.
        input.minimumPitch = roundPixel(zero * m_itemMinWidth * chart->getScaleFactor());
      }
    }
  }
  const DendrogramLeafScroll scroll = computeLeafScroll(input, m_visibleItemCount);
  leafAxis.scrollable = scroll.isScrollable;
  leafAxis.highest = scroll.highestPosition;
  leafAxis.page = scroll.page;
  leafAxis.position = scroll.position;
}

void Dendrogram::draw(grphcs::IGraphics* target, int32_t monochrome, int32_t record,
                      const core::Rect& rect, LayoutEngine* engine) {
  ChartObjectBase::draw(target, monochrome, record, rect, engine);
  DendrogramLayoutModel* layout = layoutOf(engine ? engine : getLayoutEngine());
  if (!target || !layout) return;
  // measure comes before getContentExtent, which counts the model's leaves, and arrange comes
  // after it, before anything is painted.
  layout->measure(*this);
  ContentExtent horizontal;
  ContentExtent vertical;
  horizontal.position = firstLeafInView();
  // Both axes start from the same position because getContentExtent decides by the orientation
  // which of them it reads.
  vertical.position = horizontal.position;
  getContentExtent(horizontal, vertical, engine ? engine : getLayoutEngine());
  layout->arrange(*this, *target);
  // A recorded paint replaces the regions of the one before: the chart may lay out and paint
  // several times before the host asks what is where.
  if (record) m_drawn.clear();
  // A paint that is not recorded gets no region list, so the regions of the last recorded one stay
  // available to point queries.
  DendrogramPainter(*this, *layout)
      .draw(*target, monochrome != 0, rect, record ? &m_drawn : nullptr);
}

std::u16string_view Dendrogram::languageCode() const {
  xmob::IXmobFactory* context = xmobFactory();
  return context ? context->languageCode().view() : std::u16string_view();
}

// Items are searched before link segments, so an item wins where both lie under the point. A link
// answers with empty details. False means there is nothing at the point, or that what was drawn
// there no longer exists.
bool Dendrogram::getPointText(int32_t x, int32_t y, core::GenericValue& details, tql::WString& text,
                              com::ComPtr<core::IContext>& object, int32_t, core::GenericValue&) {
  if (const DrawnItemRegion* region = findItemRegionAt(m_drawn, x, y)) {
    com::ComPtr<IChartItem> item =
        m_activeItemStore ? m_activeItemStore->getItem(region->itemId) : nullptr;
    // A region whose item was removed after the drawing answers nothing.
    if (!item) return false;
    item->getDetails(details);
    text = item->getPresentation(languageCode());
    object = com::queryInterface<core::IContext>(item.get());
    return true;
  }
  const DrawnLinkSegment* segment = findLinkSegmentAt(m_drawn, x, y);
  if (!segment || !m_activeLinkStore) return false;
  com::ComPtr<IChartItem> linkItem = m_activeLinkStore->getItem(segment->linkId);
  com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(linkItem.get());
  if (!link) return false;
  // The text is the first item's text, the second item's text and the distance, parted by spaces.
  // A distance that is infinite or not a number appears as 0.
  text = tql::WString(
      std::u16string(itemText(link->getFirstItem()).view()) + u" " +
      std::u16string(itemText(link->getSecondItem()).view()) + u" " +
      std::u16string(core::Numeric(std::isfinite(link->getDistance()) ? link->getDistance() : 0.0)
                         .toString()
                         .view()));
  details = core::GenericValue();
  object = com::queryInterface<core::IContext>(linkItem.get());
  return true;
}

void Dendrogram::collectHitRegions(IChart* chart, std::vector<DendrogramHitOutline>& out,
                                   const core::Rect& bounds) {
  // Outlines are collected for this object's own chart only; for another one out is left as it
  // was.
  if (!chart || chart != getChart()) return;
  chart->setBounds(bounds);
  if (OwnedChart* engine = chartEngine()) engine->ensureLaidOut();
  // These regions come from the last recorded paint, not from the layout model directly.
  collectHitOutlines(m_drawn, out);
}

// Writes the version, the base part, the items, the links and then the settings, in one list.
// readList takes them by position, so both methods must change together.
void Dendrogram::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{kFormatVersion});
  ChartObjectBase::toStream(storage, mode);
  com::queryInterface<BinarySerializable>(m_itemStore.get())->toStream(storage, mode);
  com::queryInterface<BinarySerializable>(m_linkStore.get())->toStream(storage, mode);
  stream.put(m_orientation);
  stream.put(m_scaleKeeping);
  stream.put(m_scaleItemCount);
  stream.put(m_itemMinWidth);
  core::to_stream(stream, m_lineColor);
  core::to_stream(stream, m_linkLines);
  stream.put(m_verticalLabels);
  stream.putEndOfList();
}

void Dendrogram::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  // The chart and the two stores are read one after another, so a list damaged in a later part
  // would leave the earlier ones replaced: the current form is kept aside and read back then.
  com::ComPtr<core::MemoryOutStorage> kept = core::MemoryOutStorage::create();
  // Must happen before the first read, while the chart, both stores and the settings still belong
  // together.
  toStream(kept.get(), mode);
  const bool wasLoaded = m_loaded;
  try {
    readList(storage, mode);
  } catch (...) {
    com::ComPtr<core::MemoryInStorage> back = core::MemoryInStorage::create(kept->takeBytes());
    readList(back.get(), mode);
    // readList sets m_loaded on success, so reading the old form back would mark as loaded an
    // object that was not. The original exception then goes on to the caller.
    m_loaded = wasLoaded;
    throw;
  }
}

void Dendrogram::readList(core::IInPersistenceStorage* storage, int32_t mode) {
  const core::ListTextBound textBound(kMaxTextLength);
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  // The version is read to move past it and is not tested.
  stream.getInt();
  ChartObjectBase::fromStream(storage, mode);
  com::queryInterface<BinarySerializable>(m_itemStore.get())->fromStream(storage, mode);
  com::queryInterface<BinarySerializable>(m_linkStore.get())->fromStream(storage, mode);
  // The settings are taken only when all of them were read.
  const int32_t orientationValue = stream.getInt();
  const int32_t scaleKeeping = stream.getInt();
  const uint32_t scaleItemCount = stream.getUInt();
  const double itemMinWidth = readFiniteStreamDouble(stream);
  core::Color lineColor;
  core::from_stream(stream, lineColor);
  core::KyLine linkLines;
  core::from_stream(stream, linkLines);
  const bool verticalLabels = stream.getBool();
  stream.skipListContent();
  stream.getEndOfList();
  // Only an item of its enumeration can be written back.
  if (!holdsEnumerationItems({{ids::kTYPE_DendrogramOrientation, orientationValue},
                              {ids::kTYPE_DendrogramScaleKeeping, scaleKeeping}}))
    throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  // Assigned without the setters, since both enumeration values were checked just above.
  m_orientation = orientationValue;
  m_scaleKeeping = scaleKeeping;
  m_scaleItemCount = scaleItemCount;
  m_itemMinWidth = itemMinWidth;
  m_lineColor = lineColor;
  m_linkLines = linkLines;
  m_verticalLabels = verticalLabels;
  // The stores have new content, so the choice between real and sample data is made again. refresh
  // is still called below, because recalculate skips it when the choice stays the same.
  recalculate();
  m_loaded = true;
  refresh();
}

// A value outside the enumeration is ignored without an error and the present one stays. readList
// relies on the same rule when it rejects a stream.
void Dendrogram::setOrientation(int32_t value) {
  if (isEnumerationItem(ids::kTYPE_DendrogramOrientation, value)) m_orientation = value;
}

void Dendrogram::setScaleKeeping(int32_t value) {
  if (isEnumerationItem(ids::kTYPE_DendrogramScaleKeeping, value)) m_scaleKeeping = value;
}

void Dendrogram::setItemMinWidth(double value) {
  // Infinities and NaN are ignored, so the pitch computed in getContentExtent starts from a finite
  // number.
  if (std::isfinite(value)) m_itemMinWidth = value;
}

void Dendrogram::copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) {
  ChartObjectBase::copyLanguageText(targetCode, sourceCode);
  // The sample stores are left out, and a store that offers no LanguageStrings is passed over.
  for (IChartItemStore* store : {m_itemStore.get(), m_linkStore.get()})
    if (com::ComPtr<LanguageStrings> strings = com::queryInterface<LanguageStrings>(store))
      strings->copyLanguageText(targetCode, sourceCode);
}

// The source the layout and the painter read.

DendrogramOrientation Dendrogram::orientation() const {
  // The range test keeps the cast within the four known values; anything else is treated as Top.
  return m_orientation >= 0 && m_orientation <= 3
             ? static_cast<DendrogramOrientation>(m_orientation)
             : DendrogramOrientation::Top;
}

void Dendrogram::topLevelItems(std::vector<uint32_t>& ids) const {
  ids.clear();
  if (!m_activeItemStore) return;
  // The id 0 past the last child ends the loop. For children 5 and 9 the calls at 0, 1 and 2 give
  // 5, 9 and 0.
  for (uint32_t i = 0, id = m_activeItemStore->getChildIdAt(0, 0); id != 0;
       id = m_activeItemStore->getChildIdAt(0, ++i))
    ids.push_back(id);
}

void Dendrogram::links(std::vector<DendrogramLinkEntry>& out) const {
  out.clear();
  if (!m_activeLinkStore) return;
  for (uint32_t i = 0, id = m_activeLinkStore->getChildIdAt(0, 0); id != 0;
       id = m_activeLinkStore->getChildIdAt(0, ++i)) {
    com::ComPtr<IDendrogramLink> link =
        com::queryInterface<IDendrogramLink>(m_activeLinkStore->getItem(id).get());
    // An entry that is not a link is skipped. The distance is passed on unchecked, so the reader
    // of the list must cope with one that is not finite.
    if (link) out.push_back({id, link->getFirstItem(), link->getSecondItem(), link->getDistance()});
  }
}

// An id the active store does not have gives an empty text, so a link to such an item can still be
// described.
tql::WString Dendrogram::itemText(uint32_t itemId) const {
  com::ComPtr<IChartItem> item = m_activeItemStore ? m_activeItemStore->getItem(itemId) : nullptr;
  return item ? item->getPresentation(languageCode()) : tql::WString();
}

core::Rect Dendrogram::plotContentRect() const {
  core::Rect rect;
  if (OwnedChart* chart = chartEngine()) chart->getPlotContentRect(rect);
  return rect;
}

bool Dendrogram::plotAreaFont(grphcs::IGraphics& target, bool vertical,
                              core::KyLogFont& font) const {
  IChart* chart = chartInterface();
  return chart && SUCCEEDED(chart->createPlotAreaFont(&target, vertical, font));
}

int32_t Dendrogram::scaleLineWidth() const {
  IChart* chart = chartInterface();
  if (!chart) return 0;
  const core::KyLine line = chart->getScaleLines();
  // A line of kind 0 is not drawn, as in scalePen, and so takes up no width.
  return line.kind() == 0 ? 0 : line.width();
}

tql::WString Dendrogram::formatScaleNumber(const core::Numeric& value) const {
  OwnedChart* chart = chartEngine();
  if (!chart) return value.toString();
  com::ComPtr<IChartScale> scale = com::queryInterface<IChartScale>(chart->getValueScale());
  // Without a value scale the number is formatted with an empty label format; without a chart,
  // above, it is simply turned into text.
  return chart->formatScaleNumber(scale ? scale->getLabelFormat() : core::LocalWString(), value);
}

// The result tells whether to draw: for kind 0 the pen is filled in but the answer is false.
// Without a chart the pen is left untouched.
bool Dendrogram::scalePen(bool monochrome, grphcs::PenSpec& pen) const {
  IChart* chart = chartInterface();
  if (!chart) return false;
  const core::KyLine line = chart->getScaleLines();
  makeLinePen(line.kind(), line.width(),
              opaqueArgb(chart->getEffectiveScaleColor(), style(), monochrome), pen,
              chart->getScaleFactor());
  return line.kind() != 0;
}

bool Dendrogram::linkPen(bool monochrome, grphcs::PenSpec& pen) const {
  IChart* chart = chartInterface();
  // The link line is the dendrogram's own setting, so unlike scalePen this also works without a
  // chart, at scale factor 1.
  makeLinePen(m_linkLines.kind(), m_linkLines.width(), opaqueArgb(m_lineColor, style(), monochrome),
              pen, chart ? chart->getScaleFactor() : 1.0);
  return m_linkLines.kind() != 0;
}

uint32_t Dendrogram::textColor(bool monochrome) const {
  IChart* chart = chartInterface();
  return chart ? opaqueArgb(chart->getPlotAreaTextColor(), style(), monochrome) : 0xFF000000u;
}

// Gives the scroll position of the axis the leaves run along; draw takes it as the wanted position
// for getContentExtent.
int32_t Dendrogram::firstLeafInView() const {
  IChart* chart = chartInterface();
  if (!chart) return 0;
  return hasHorizontalLeafAxis(orientation()) ? chart->getHorizontalScrollPosition()
                                              : chart->getVerticalScrollPosition();
}

double Dendrogram::scaleFactor() const {
  IChart* chart = chartInterface();
  return chart ? chart->getScaleFactor() : 1.0;
}

double Dendrogram::animationProgress() const {
  IChart* chart = chartInterface();
  ChartAnimationState* driver = chart ? chart->getAnimationDriver() : nullptr;
  // 1.0 is the finished state, so a paint with no running animation shows the dendrogram complete.
  if (!driver || !driver->isRunning()) return 1.0;
  return driver->easedProgress();
}

// Supports aggregation, so an outer object may be passed; internalQueryInterface then serves the
// object's own interfaces.
HRESULT createDendrogramInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<Dendrogram, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
