#pragma once
// The small script objects that a chart hands out: area, item and value-cell objects over the
// script-object base, each with its binding. The concrete script classes derive from these with
// their tables and accessors, and are made as com::Object of themselves (created with one
// reference for the caller through createScriptWrapper).
#include <cstdint>

#include "module/ChartBindings.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// A new Derived (a wrapper below) with one reference for the caller, as the interface I. The
/// allocator's exception passes to the caller; no partly built object is returned.
template <class Derived, class I, class... Args>
com::ComPtr<I> createScriptWrapper(Args&&... args) {
  return com::makeObject<Derived, I>(std::forward<Args>(args)...);
}

/// An area object: answers IContext, IContextDefExt, IValue and ChartAreaBinding, in this order.
template <class Derived>
class ChartAreaScriptObject : public com::ObjectRoot<Derived>,
                              public ScriptObjectBase,
                              public ChartAreaBinding {
 public:
  static constexpr com::InterfaceEntry<Derived> kInterfaceMap[] = {
      com::entry<Derived, core::IContext>(), com::entry<Derived, core::IContextDefExt>(),
      com::entry<Derived, core::IValue>(), com::entry<Derived, ChartAreaBinding>()};

  CLSID getTypeCLSID() override { return m_type; }
  void attachChart(IChart* chart) override { m_chart = chart; }
  void detachChart() override { m_chart = nullptr; }
  /// The bound chart (not counted); null while unbound.
  IChart* chart() const { return m_chart; }

 protected:
  ChartAreaScriptObject(const CLSID& type, const ScriptTables& tables)
      : ScriptObjectBase(tables), m_type(type) {}

 private:
  CLSID m_type;
  IChart* m_chart = nullptr;
};

/// A point or series object: answers IContext, IContextDefExt, IValue, ChartItemBinding and its
/// extension Extension (ChartPointBinding or ChartSeriesBinding), in this order.
template <class Derived, class Extension>
class ChartItemScriptObject : public com::ObjectRoot<Derived>,
                              public ScriptObjectBase,
                              public Extension {
 public:
  static constexpr com::InterfaceEntry<Derived> kInterfaceMap[] = {
      com::entry<Derived, core::IContext>(), com::entry<Derived, core::IContextDefExt>(),
      com::entry<Derived, core::IValue>(), com::entry<Derived, ChartItemBinding>(),
      com::entry<Derived, Extension>()};

  CLSID getTypeCLSID() override { return m_type; }
  void bind(IChart* chart, int64_t id) override {
    m_chart = chart;
    m_id = id;
  }
  IChart* getChart() override { return m_chart; }
  int64_t getId() override { return m_id; }
  void detach() override { m_chart = nullptr; }
  IChart* chart() const { return m_chart; }

 protected:
  ChartItemScriptObject(const CLSID& type, const ScriptTables& tables)
      : ScriptObjectBase(tables), m_type(type) {}

 private:
  CLSID m_type;
  IChart* m_chart = nullptr;
  int64_t m_id = 0;
};

/// The point object's form of ChartItemScriptObject.
template <class Derived>
class ChartPointScriptObject : public ChartItemScriptObject<Derived, ChartPointBinding> {
 public:
  int64_t getPointId() override { return this->getId(); }

 protected:
  using ChartItemScriptObject<Derived, ChartPointBinding>::ChartItemScriptObject;
};

/// The series object's form of ChartItemScriptObject.
template <class Derived>
class ChartSeriesScriptObject : public ChartItemScriptObject<Derived, ChartSeriesBinding> {
 public:
  int64_t getSeriesId() override { return this->getId(); }

 protected:
  using ChartItemScriptObject<Derived, ChartSeriesBinding>::ChartItemScriptObject;
};

/// A value-cell object: answers IContext, IContextDefExt, IValue and ChartValueBinding.
template <class Derived>
class ChartValueScriptObject : public com::ObjectRoot<Derived>,
                               public ScriptObjectBase,
                               public ChartValueBinding {
 public:
  static constexpr com::InterfaceEntry<Derived> kInterfaceMap[] = {
      com::entry<Derived, core::IContext>(), com::entry<Derived, core::IContextDefExt>(),
      com::entry<Derived, core::IValue>(), com::entry<Derived, ChartValueBinding>()};

  CLSID getTypeCLSID() override { return m_type; }
  void bind(IChart* chart, int64_t seriesId, int64_t pointId) override {
    m_chart = chart;
    m_seriesId = seriesId;
    m_pointId = pointId;
  }
  void getIds(int64_t* seriesId, int64_t* pointId) override {
    if (seriesId) *seriesId = m_seriesId;
    if (pointId) *pointId = m_pointId;
  }
  void detach() override { m_chart = nullptr; }
  IChart* chart() const { return m_chart; }

 protected:
  ChartValueScriptObject(const CLSID& type, const ScriptTables& tables)
      : ScriptObjectBase(tables), m_type(type) {}

 private:
  CLSID m_type;
  IChart* m_chart = nullptr;
  int64_t m_seriesId = 0;
  int64_t m_pointId = 0;
};

}  // namespace chart
