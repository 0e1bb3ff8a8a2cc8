#pragma once
// The interface between a pivot chart and its data model, and the model's listener interface.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace core {
struct IContext;
}
namespace xmob {
struct IXmobFactory;
}
namespace host {
struct IPivotSource;
}

namespace chart {

struct IChartItemStore;
struct IChartIdValueMap;
struct IPivotChart;

/// Areas of the field layout.
enum class PivotArea : int32_t { Points = 0, Series = 1, Data = 2, None = 3 };

/// Kinds of the field collections scripts see.
enum class PivotCollectionKind : int32_t {
  Fields = 0,
  Series = 1,
  Points = 2,
  Resources = 3,
  Attributes = 4
};

/// What the model keeps of a placed field.
struct PivotFieldInfo {
  uint32_t handle = 0;
  tql::WString name;
  tql::WString title;
  tql::WString presentation;
};

/// What the model tells its listeners; each operation takes no arguments.
struct IPivotChartDataModelEvents : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotChartDataModelEvents;
  /// The chart's data or layout changed.
  virtual void dataChanged() = 0;
  /// The model re-read its source.
  virtual void reloaded() = 0;
  /// The field layout was edited.
  virtual void layoutEdited() = 0;

 protected:
  ~IPivotChartDataModelEvents() = default;
};

/// The data model of a pivot chart: the points tree, the series tree and the values it builds from
/// the host's pivot source, and the user's field layout. Getters hand out borrowed pointers (no
/// reference added). While no source is bound, every operation that needs one does nothing and
/// answers false, 0 or an empty object. Handles are the source's; areas are PivotArea values,
/// kinds PivotCollectionKind values.
struct IPivotChartDataModel : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotChartDataModel;

  /// Keeps both (no references), makes the two stores and the value map.
  virtual HRESULT init(xmob::IXmobFactory* factory, IPivotChart* owner) = 0;
  virtual void setXmobFactory(xmob::IXmobFactory* factory) = 0;
  virtual void setSource(host::IPivotSource* source) = 0;
  virtual host::IPivotSource* getSource() = 0;
  virtual void refresh() = 0;
  virtual IChartItemStore* getPointsStore() = 0;
  virtual IChartItemStore* getSeriesStore() = 0;
  virtual IChartIdValueMap* getValueMap() = 0;
  virtual bool getFieldInfo(uint32_t fieldId, PivotFieldInfo& out) = 0;
  virtual int32_t getPointsValuesShowMode() = 0;
  virtual void setPointsValuesShowMode(int32_t mode) = 0;
  virtual int32_t getSeriesValuesShowMode() = 0;
  virtual void setSeriesValuesShowMode(int32_t mode) = 0;
  virtual void getPointsAreaNames(std::vector<tql::WString>& out) = 0;
  virtual void getSeriesAreaNames(std::vector<tql::WString>& out) = 0;
  virtual bool canPlaceField(uint32_t handle, int32_t area) = 0;
  virtual bool canPlaceResource(uint32_t handle, int32_t area) = 0;
  virtual bool canPlaceAttribute(uint32_t fieldHandle, uint32_t attributeHandle, int32_t area) = 0;
  virtual void placeField(uint32_t handle, int32_t area) = 0;
  virtual void placeResource(uint32_t handle, int32_t area) = 0;
  virtual void placeAttribute(uint32_t fieldHandle, uint32_t attributeHandle, int32_t area) = 0;
  virtual bool isFieldPlaced(uint32_t handle) = 0;
  virtual bool isResourcePlaced(uint32_t handle) = 0;
  virtual bool isAttributePlaced(uint32_t fieldHandle, uint32_t attributeHandle) = 0;
  virtual void dragField(uint32_t handle) = 0;
  virtual void dragResource(uint32_t handle) = 0;
  virtual void dragAreaEntry(int32_t area, int32_t index) = 0;
  virtual bool canDrop(int32_t area, int32_t index, bool& removes) = 0;
  virtual void getResourceObject(com::ComPtr<core::IContext>& out, uint32_t handle) = 0;
  virtual void getFieldObject(com::ComPtr<core::IContext>& out, uint32_t handle) = 0;
  virtual void getAttributeObject(com::ComPtr<core::IContext>& out, uint32_t fieldHandle,
                                  uint32_t attributeHandle) = 0;
  virtual void getCollection(com::ComPtr<core::IContext>& out, int32_t kind) = 0;
  virtual uint32_t getCollectionCount(int32_t kind) = 0;
  virtual void getCollectionElement(com::ComPtr<core::IContext>& out, int32_t kind,
                                    uint32_t index) = 0;
  virtual void findCollectionElement(com::ComPtr<core::IContext>& out, int32_t kind,
                                     const tql::WString& name) = 0;
  virtual int32_t getFieldLevelCount(uint32_t handle) = 0;
  virtual uint32_t getOpenLevelCount(uint32_t handle) = 0;
  virtual void setOpenLevelCount(uint32_t handle, uint32_t count) = 0;
  virtual void setResourcePlaced(uint32_t handle, bool placed) = 0;
  virtual bool insertIntoCollection(int32_t kind, const core::GenericValue& element, int32_t index,
                                    core::GenericValue* out) = 0;
  virtual bool clearCollection(int32_t kind) = 0;
  virtual bool moveInCollection(int32_t kind, int32_t index, int32_t offset) = 0;
  virtual bool deleteFromCollection(int32_t kind, int32_t index) = 0;

 protected:
  ~IPivotChartDataModel() = default;
};

}  // namespace chart
