#pragma once
// The collection objects that a chart hands out ("ChartSeriesCollection", "ChartPoints").
#include <cstdint>

#include "module/ChartBindings.h"
#include "module/ProcessServices.h"
#include "module/ScriptContextDefExt.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// The common part of a chart's collection objects: the platform's context and value bases (the
/// collection has no property rows; its methods are the concrete class's call), indexed access
/// and enumeration (the concrete class counts and fetches the items), the binding Binding and the
/// definition extension. Answers IContext, IValue, IndexedCollectionAccess,
/// CollectionEnumerable, Binding and IContextDefExt, in this order. getPropContextDefBase gives the
/// object that any property holds, read through getPropVal.
template <class Derived, class Binding>
class ChartCollectionObject : public com::ObjectRoot<Derived>,
                              public core::IContextExtImplBase,
                              public core::ValueImplBase,
                              public core::IndexedCollectionAccess,
                              public core::CollectionEnumerable,
                              public Binding,
                              public ScriptContextDefExt {
 public:
  static constexpr com::InterfaceEntry<Derived> kInterfaceMap[] = {
      com::entry<Derived, core::IContext>(),
      com::entry<Derived, core::IValue>(),
      com::entry<Derived, core::IndexedCollectionAccess>(),
      com::entry<Derived, core::CollectionEnumerable>(),
      com::entry<Derived, Binding>(),
      com::entry<Derived, core::IContextDefExt>()};

  CLSID getTypeCLSID() override { return m_type; }
  void attachChart(IChart* chart) override { m_chart = chart; }
  void detachChart() override { m_chart = nullptr; }
  IChart* chart() const { return m_chart; }

  /// A platform enumerator over this collection; empty when the process cannot make one.
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override {
    com::ComPtr<core::PlatformEnumerator> enumerator = createEnumerator();
    if (!enumerator) return nullptr;
    enumerator->setCollection(static_cast<core::IndexedCollectionAccess*>(this));
    return enumerator.template as<core::CollectionEnumerator>();
  }

  com::ComPtr<IUnknown> getPropContextDefBase(int32_t prop) override {
    return readPropertyObject(*static_cast<core::IContextExtImplBase*>(this), prop);
  }

 protected:
  explicit ChartCollectionObject(const CLSID& type) : m_type(type) {}

  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  CLSID m_type;
  IChart* m_chart = nullptr;
};

}  // namespace chart
