#pragma once
// The time scale of a Gantt chart: the band of date labels above or below the rows.
#include <cstdint>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "gantt/TimeScaleInterfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"

namespace chart {

/// A scale that starts with one default level and never loses its last one. Levels are made
/// through the process (the level class); when none can be made the scale refuses to be made.
/// Location, colours and the other settings are plain stores; the scale fires layoutChanged
/// only through levelChanged and levelsChanged, which whoever changes a level calls. Listeners
/// advise on the TimeScaleListener connection point.
class TimeScale : public com::ObjectRoot<TimeScale>,
                  public ITimeScale,
                  public IConnectionPointContainer,
                  public core::PersistentObject {
 public:
  using Self = TimeScale;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {com::entry<Self, ITimeScale>(),
                                                                com::entry<Self, IConnectionPointContainer>(),
                                                                com::entry<Self, core::PersistentObject>()};

  TimeScale();
  ~TimeScale();
  /// Makes the first level and takes the process's XMOB factory; E_OUTOFMEMORY without a level.
  HRESULT finalConstruct();

  /// Fires appearanceChanged (the script layer does after a colour or transparency write).
  void fireAppearanceChanged();

  // ITimeScale
  void assign(ITimeScale* other) override;
  int32_t getLocation() override { return m_location; }
  void setLocation(int32_t location) override { m_location = location; }
  void levelChanged(ITimeScaleItem* level) override;
  void levelsChanged() override;
  uint32_t levelCount() override { return static_cast<uint32_t>(m_levels.size()); }
  ITimeScaleItem* level(uint32_t index) override;
  int32_t indexOfLevel(ITimeScaleItem* level) override;
  ITimeScaleItem* addLevel() override;
  ITimeScaleItem* insertLevel(int32_t index) override;
  bool deleteLevel(ITimeScaleItem* level) override;
  void moveLevel(ITimeScaleItem* level, int32_t offset) override;
  int32_t countDisplayedLevels() override;
  bool getTransparent() override { return m_isTransparent; }
  void setTransparent(bool transparent) override { m_isTransparent = transparent; }
  core::Color getBackColor() override { return m_backColor; }
  core::Color defaultBackColor() override;
  void setBackColor(const core::Color& color) override { m_backColor = color; }
  core::Color getTextColor() override { return m_textColor; }
  core::Color defaultTextColor() override;
  void setTextColor(const core::Color& color) override { m_textColor = color; }
  int32_t finestUnit(bool all) override;
  int32_t coarsestUnit(bool all) override;
  void autoLabelFormat(ITimeScaleItem* level, tql::WString& out, int32_t room) override;
  void formatDate(core::Date date, tql::WString& out, const tql::WString& pattern) override;
  xmob::IXmobFactory* getXmobFactory() override { return m_xmobFactory.get(); }
  void setXmobFactory(xmob::IXmobFactory* factory) override;
  void getOwnerReferenceA(com::ComPtr<IUnknown>& out) override { out = m_ownerReferenceA; }
  void setOwnerReferenceA(IUnknown* reference) override;
  IUnknown* getOwnerReferenceB() override { return m_ownerReferenceB.get(); }
  void setOwnerReferenceB(IUnknown* reference) override;
  ITimeScaleItem* currentLevel() override;
  void setCurrentLevel(ITimeScaleItem* level) override { m_currentLevelIndex = indexOfLevel(level); }
  int32_t getCurrentLevelIndex() override { return m_currentLevelIndex; }
  bool getOwnerFlag() override { return m_ownerFlag; }
  void setOwnerFlag(bool flag) override { m_ownerFlag = flag; }
  void notifyListeners5() override;
  void notifyListeners6() override;
  void setSidePositionsAllowed(bool allowed) override { m_sidePositionsAllowed = allowed; }
  bool sidePositionsAllowed() override { return m_sidePositionsAllowed; }

  // IConnectionPointContainer: TimeScaleListener.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // core::PersistentObject (TimeScale_stream.cpp). List form, version 3: Location, the level
  // count, each level's own list, Transparent, BackColor, TextColor, the current level index.
  // Versions 0 to 2 are read too. A count of no level or more than the stream can hold, or any
  // damage, raises and leaves the scale and its levels as they were.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 private:
  /// A new level owned by this scale; empty when the process cannot make one.
  com::ComPtr<ITimeScaleItem> createLevelObject();
  /// Every level detached and released.
  void clearLevels();
  /// The index of level, -1 when it is not one of this scale's.
  int32_t findLevel(ITimeScaleItem* level) const;

  AnnotationConnectionPoint m_listeners;
  int32_t m_location = 0;
  std::vector<com::ComPtr<ITimeScaleItem>> m_levels;
  bool m_isTransparent = false;
  core::Color m_backColor;
  core::Color m_textColor;
  com::ComPtr<xmob::IXmobFactory> m_xmobFactory;
  com::ComPtr<IUnknown> m_ownerReferenceA;
  com::ComPtr<IUnknown> m_ownerReferenceB;
  int32_t m_currentLevelIndex = 0;
  bool m_ownerFlag = false;
  bool m_sidePositionsAllowed = false;
};

/// The creator of the scale class (plain or aggregated).
HRESULT createTimeScaleInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
