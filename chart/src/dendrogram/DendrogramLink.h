#pragma once
// A dendrogram's link: a chart item that joins two items of the dendrogram at a distance.
#include <span>

#include "chartobject/ChartItem.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// A chart item with FirstItem, SecondItem (item ids, 0 = not set) and Distance (0.0 at first).
/// Scripts see exactly "FirstItem", "SecondItem" and "Distance"; text, value, details, flags and
/// colours are kept, copied and stored all the same. Every script access to a link without a
/// store or with id 0 raises "IDS_DELETEDITEMEXC"; a successful write tells the link store's
/// ChartLinkListener sinks.
///
/// List form: {int 0, the item list, FirstItem (uint), SecondItem (uint), Distance (double)};
/// any version is read, what follows is skipped, and a damaged list leaves the link as it was.
class DendrogramLink : public com::ObjectRoot<DendrogramLink>,
                       public ChartItem,
                       public IDendrogramLink {
 public:
  static constexpr auto kInterfaceMap = chartItemInterfaceMap<DendrogramLink, IDendrogramLink>();
  static constexpr int32_t kFirstItemProperty = 0;
  static constexpr int32_t kSecondItemProperty = 1;
  static constexpr int32_t kDistanceProperty = 2;

  CLSID getTypeCLSID() override { return ids::kTYPE_DendrogramLink; }

  /// Copies a source that is a link (the item's fields, then the link's); any other source
  /// changes nothing.
  void assign(IChartItem* source) override;

  // IDendrogramLink
  uint32_t getFirstItem() override { return m_firstItem; }
  void setFirstItem(uint32_t id) override { m_firstItem = id; }
  uint32_t getSecondItem() override { return m_secondItem; }
  void setSecondItem(uint32_t id) override { m_secondItem = id; }
  double getDistance() override { return m_distance; }
  void setDistance(double distance) override { m_distance = distance; }

  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  CLSID persistenceClassId() override { return ids::kCLSID_DendrogramLink; }
  std::span<const int32_t> sharedPropertyMap() override { return {}; }

 private:
  void requireLive();
  /// The item of id in the item store the link store refers to, as a script value.
  core::GenericValue itemValue(uint32_t id);

  uint32_t m_firstItem = 0;
  uint32_t m_secondItem = 0;
  double m_distance = 0.0;
};

}  // namespace chart
