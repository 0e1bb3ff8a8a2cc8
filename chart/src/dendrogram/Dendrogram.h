#pragma once
// The dendrogram object: the value of the script type "Dendrogram" and the object the host's
// chart control shows.
#include <cstdint>
#include <vector>

#include "chartobject/ChartItemInterfaces.h"
#include "chartobject/ChartObjectBase.h"
#include "dendrogram/DendrogramDrawnRegions.h"
#include "dendrogram/DendrogramSource.h"
#include "dendrogram/IDendrogram.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

class DendrogramLayoutModel;

/// A chart object with two pairs of stores: the real items and links that application code
/// adds, and built-in sample items A, B, C, D with the links (A, B, 2.0), (C, D, 1.0),
/// (A, C, 3.0), shown instead while the host is in design mode and there are no real items.
/// The tree comes from the links in store order; the plot content is drawn from the layout
/// engine's results, and a recording draw leaves the leaf cells and link pieces for hit tests
/// and tooltips.
///
/// List form: version 0, the base list, the item store, the link store (the real ones), then
/// Orientation, ScaleKeeping, ScaleItemCount, ItemMinWidth, LineColor, LinkLines and
/// VerticalLabels; any version is read and what a newer writer appends is skipped. A damaged
/// list raises core::Exception.
class Dendrogram : public com::ObjectRoot<Dendrogram>,
                   public ChartObjectBase,
                   public IDendrogram,
                   private DendrogramSource {
 public:
  static constexpr auto kInterfaceMap = chartObjectInterfaceMap<Dendrogram, IDendrogram>();

  HRESULT finalConstruct();
  void finalRelease();
  HRESULT internalQueryInterface(const IID& iid, void** out);

  /// A new dendrogram with its own chart and stores; null when it cannot be made.
  static com::ComPtr<IDendrogram> create();

  // IDendrogram
  void assign(IDendrogram* other) override;
  int32_t getOrientation() override { return m_orientation; }
  /// A value outside the enumeration keeps the current one: no form could carry it.
  void setOrientation(int32_t value) override;
  int32_t getScaleKeeping() override { return m_scaleKeeping; }
  /// A value outside the enumeration keeps the current one.
  void setScaleKeeping(int32_t value) override;
  uint32_t getScaleItemCount() override { return m_scaleItemCount; }
  void setScaleItemCount(uint32_t value) override { m_scaleItemCount = value; }
  double getItemMinWidth() override { return m_itemMinWidth; }
  /// An infinity or NaN keeps the current width: neither form carries one.
  void setItemMinWidth(double value) override;
  void getLineColor(core::Color& out) override { out = m_lineColor; }
  void setLineColor(const core::Color& value) override;
  core::KyLine getLinkLines() override { return m_linkLines; }
  void setLinkLines(const core::KyLine& value) override { m_linkLines = value; }
  bool getVerticalLabels() override { return m_verticalLabels; }
  void setVerticalLabels(bool value) override { m_verticalLabels = value; }
  void runExtension() override;
  void notifySiteChanged() override { ChartObjectBase::notifySiteChanged(); }
  IChartItemStore* getItemStore() override { return m_itemStore.get(); }
  IChartItemStore* getLinkStore() override { return m_linkStore.get(); }
  IChartItemStore* getActiveItemStore() override { return m_activeItemStore; }
  IChartItemStore* getActiveLinkStore() override { return m_activeLinkStore; }
  IChartItemStore* getSampleItemStore() override { return m_sampleItemStore.get(); }
  IChartItemStore* getSampleLinkStore() override { return m_sampleLinkStore.get(); }
  int32_t getVisibleItemCount() override { return m_visibleItemCount; }
  bool getAutoItemText() override;
  void setAutoItemText(bool value) override;
  void collectHitRegions(IChart* chart, std::vector<DendrogramHitOutline>& out,
                         const core::Rect& bounds) override;
  HRESULT recalculate() override;
  bool getLoaded() override { return m_loaded; }
  void setLoaded(bool value) override { m_loaded = value; }
  void startAnimation() override;
  void stopAnimation() override;

  /// "GetPicture" and "SetItem" are described; any other method answers -1. The object answers
  /// these itself rather than passing the question to its type.
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;
  int32_t getMethodParamInfos(int32_t method, int32_t variant,
                              core::ContextVariantInfo* info) override {
    return getMethodParamDescriptions(method, variant, info);
  }

  // IChartObject
  void getContentExtent(ContentExtent& horizontal, ContentExtent& vertical,
                        LayoutEngine* engine) override;
  bool drawsPlot() override { return true; }
  /// The plot frame, then the tree from the engine's results. Without the host's layout calls
  /// (a picture, a test) the draw runs measure, the content extent and arrange itself first.
  void draw(grphcs::IGraphics* target, int32_t monochrome, int32_t record, const core::Rect& rect,
            LayoutEngine* engine) override;
  bool getPointText(int32_t x, int32_t y, core::GenericValue& details, tql::WString& text,
                    com::ComPtr<core::IContext>& object, int32_t flag,
                    core::GenericValue& extra) override;
  void clearDrawnRegions() override { m_drawn.clear(); }
  bool drawnRegionsEmpty() override { return m_drawn.empty(); }
  bool usesAreaMargins() override { return false; }
  void propagateXmobFactory() override;
  GUID getLayoutEngineClsid() override { return ids::kCLSID_DendrogramLayoutModel; }
  GUID getAreaClsid(int32_t area) override;

  // BinarySerializable
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

  // LanguageStrings: the chart, then the real stores.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  /// Installs a store read from XML in place of the real one (listeners moved); no recalculation.
  void setItemStore(IChartItemStore* store);
  void setLinkStore(IChartItemStore* store);

  const DendrogramDrawnRegions& drawnRegions() const { return m_drawn; }

  // Reactions of the store listeners.
  void onItemAdded();
  void onItemRemoved(uint32_t id);
  void onLinkItemEdited();
  void onLinkChanged();

 protected:
  IUnknown* controllingUnknown() override { return asUnknown(); }
  IUnknown* mainInterface() override { return static_cast<IDendrogram*>(this); }
  CLSID objectClsid() override { return ids::kCLSID_Dendrogram; }
  CLSID scriptTypeClsid() override { return ids::kTYPE_Dendrogram; }
  IID extensionInterface() override { return ids::kIID_DendrogramExtension; }
  /// The own rows of "Dendrogram" (Dendrogram_script.cpp). Writes of Orientation, ScaleKeeping,
  /// ScaleItemCount and ItemMinWidth refresh and tell the host even when the value stays.
  bool getOwnProperty(int32_t prop, core::GenericValue& value) override;
  bool setOwnProperty(int32_t prop, const core::GenericValue& value) override;
  bool callOwnMethod(int32_t method, core::GenericValue* result,
                     const std::vector<core::GenericValue*>& params) override;

 private:
  // DendrogramSource
  DendrogramOrientation orientation() const override;
  bool hasVerticalLabels() const override { return m_verticalLabels; }
  int32_t visibleLeafCount() const override { return m_visibleItemCount; }
  void topLevelItems(std::vector<uint32_t>& ids) const override;
  void links(std::vector<DendrogramLinkEntry>& links) const override;
  tql::WString itemText(uint32_t itemId) const override;
  core::Rect plotContentRect() const override;
  bool plotAreaFont(grphcs::IGraphics& target, bool vertical, core::KyLogFont& font) const override;
  int32_t scaleLineWidth() const override;
  tql::WString formatScaleNumber(const core::Numeric& value) const override;
  bool scalePen(bool monochrome, grphcs::PenSpec& pen) const override;
  bool linkPen(bool monochrome, grphcs::PenSpec& pen) const override;
  uint32_t textColor(bool monochrome) const override;
  int32_t firstLeafInView() const override;
  double scaleFactor() const override;
  double animationProgress() const override;

  com::ComPtr<IChartItemStore> makeStore(const CLSID& clsid, bool sampleData);
  void connectItemSink();
  void connectLinkSinks();
  void disconnectItemSink();
  void disconnectLinkSinks();
  void buildSampleData();
  /// Reads the list form as it stands; what fails part-way leaves the parts read so far.
  void readList(core::IInPersistenceStorage* storage, int32_t mode);
  std::u16string_view languageCode() const;
  DendrogramLayoutModel* layoutOf(LayoutEngine* engine) const;

  bool m_sampleShown = true;
  com::ComPtr<IChartItemStore> m_itemStore;
  uint32_t m_itemConnection = 0;
  com::ComPtr<IUnknown> m_itemSink;
  com::ComPtr<IChartItemStore> m_sampleItemStore;
  IChartItemStore* m_activeItemStore = nullptr;
  com::ComPtr<IChartItemStore> m_linkStore;
  uint32_t m_linkItemConnection = 0;
  com::ComPtr<IUnknown> m_linkItemSink;
  uint32_t m_linkConnection = 0;
  com::ComPtr<IUnknown> m_linkSink;
  com::ComPtr<IChartItemStore> m_sampleLinkStore;
  IChartItemStore* m_activeLinkStore = nullptr;
  bool m_loaded = false;
  int32_t m_orientation = 0;
  int32_t m_scaleKeeping = 1;
  uint32_t m_scaleItemCount = 6;
  double m_itemMinWidth = 12.0;
  int32_t m_visibleItemCount = 0;
  core::Color m_lineColor;
  core::KyLine m_linkLines;
  bool m_verticalLabels = false;
  DendrogramDrawnRegions m_drawn;
};

HRESULT createDendrogramInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
