#pragma once
// The set-up interfaces of the pivot chart's field objects and field collections, through which
// the data model binds them to its source and detaches them.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct IPivotChartDataModel;

/// Object kinds of a field object.
enum class PivotFieldObjectKind : int32_t { Field = 0, Resource = 1, Attribute = 2 };

/// One source field, resource or attribute as scripts see it. Each setter stores, each getter
/// answers; the model is kept without a reference (null: detached).
struct IPivotChartField : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotChartField;
  virtual void setBound(bool bound) = 0;
  virtual bool isBound() = 0;
  virtual void setKind(int32_t kind) = 0;
  virtual int32_t getKind() = 0;
  virtual void setFieldHandle(uint32_t handle) = 0;
  virtual uint32_t getFieldHandle() = 0;
  virtual void setResourceHandle(uint32_t handle) = 0;
  virtual uint32_t getResourceHandle() = 0;
  virtual void setAttributeHandle(uint32_t handle) = 0;
  virtual uint32_t getAttributeHandle() = 0;
  virtual void setName(const tql::WString& name) = 0;
  virtual const tql::WString& getName() = 0;
  virtual void setModel(IPivotChartDataModel* model) = 0;
  virtual IPivotChartDataModel* getModel() = 0;

 protected:
  ~IPivotChartField() = default;
};

/// One of the five field collections of a data model (kinds of PivotCollectionKind).
struct IPivotChartFieldCollection : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotChartFieldCollection;
  virtual void setBound(bool bound) = 0;
  virtual bool isBound() = 0;
  virtual void setKind(int32_t kind) = 0;
  virtual int32_t getKind() = 0;
  virtual void setModel(IPivotChartDataModel* model) = 0;
  virtual IPivotChartDataModel* getModel() = 0;
  /// "Resources" (language 0) or "Ресурсы" (language 1) for the resources collection; null for
  /// every other kind and language.
  virtual const char16_t* getAreaName(int32_t language) = 0;

 protected:
  ~IPivotChartFieldCollection() = default;
};

}  // namespace chart
