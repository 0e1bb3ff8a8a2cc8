#pragma once
// The store of a dendrogram's links.
#include "annotations/AnnotationConnectionPoint.h"
#include "chartobject/ChartItemStore.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// A chart item store of DendrogramLink objects, the root included. Its top-level order is the
/// order in which the tree reads the links. Beside ChartItemListener it offers ChartLinkListener,
/// and it holds a reference to the item store its link ids refer to. Automatic texts are
/// "IDS_CHARTLINK", a blank and the id ("<...>" for sample data). Its list form wraps the store's
/// own: {int 0, the store list}.
class DendrogramLinkStore : public com::ObjectRoot<DendrogramLinkStore>,
                            public ChartItemStore,
                            public IDendrogramLinkStore {
 public:
  static constexpr com::InterfaceEntry<DendrogramLinkStore> kInterfaceMap[] = {
      com::entry<DendrogramLinkStore, IChartItemStore>(),
      com::entry<DendrogramLinkStore, ChartItemStoreAccess>(),
      com::entry<DendrogramLinkStore, core::PersistentObject>(),
      com::entry<DendrogramLinkStore, BinarySerializable>(),
      com::entry<DendrogramLinkStore, IConnectionPointContainer>(),
      com::entry<DendrogramLinkStore, LanguageStrings>(),
      com::entry<DendrogramLinkStore, ChartItemColorTable>(),
      com::entry<DendrogramLinkStore, IDendrogramLinkStore>()};

  DendrogramLinkStore();
  HRESULT finalConstruct();
  void finalRelease();

  // IDendrogramLinkStore
  IChartItemStore* getItemStore() override { return m_itemStore.get(); }
  void setItemStore(IChartItemStore* store) override {
    m_itemStore = com::ComPtr<IChartItemStore>(store);
  }
  void fireLinkChanged(IDendrogramLink* link) override;
  bool removeLinksOfItem(uint32_t itemId) override;

  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  /// ChartItemListener and ChartLinkListener; any other IID answers CONNECT_E_NOCONNECTION.
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  com::ComPtr<IChartItem> createItem() override;
  CLSID persistenceClassId() override { return ids::kCLSID_DendrogramLinkStore; }
  core::LocalWString makeAutoText(uint32_t id) override;
  CLSID collectionClassId() override { return ids::kCLSID_DendrogramLinkCollection; }

 private:
  AnnotationConnectionPoint m_linkListeners;
  com::ComPtr<IChartItemStore> m_itemStore;
};

}  // namespace chart
