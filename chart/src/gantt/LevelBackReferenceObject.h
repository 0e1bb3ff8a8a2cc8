#pragma once
// The back reference of a time-scale level, through which the designer names the level.
#include "annotations/AnnotationInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// Holds its level uncounted; the level clears it when it goes. Answers ItemHandle too, as the
/// designer's rows do.
class LevelBackReferenceObject : public com::ObjectRoot<LevelBackReferenceObject>,
                                 public LevelBackReference,
                                 public ItemHandle {
 public:
  using Self = LevelBackReferenceObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, LevelBackReference>(), com::entry<Self, ItemHandle>()};

  explicit LevelBackReferenceObject(ITimeScaleItem* level) : m_level(level) {}

  ITimeScaleItem* getLevel() override { return m_level; }
  void setLevel(ITimeScaleItem* level) override { m_level = level; }
  void clear() override { m_level = nullptr; }

 private:
  ITimeScaleItem* m_level;
};

}  // namespace chart
