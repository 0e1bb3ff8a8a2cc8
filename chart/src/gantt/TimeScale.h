#pragma once
// The time scale of a Gantt chart: the band of date labels above or below the rows.
#include <cstdint>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "annotations/ListEditingInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// A scale that starts with one default level and never loses its last one. Levels are made
/// through the process (the level class); when none can be made the scale refuses to be made.
/// Location, colours and the other settings are plain stores; the scale fires layoutChanged
/// only through levelChanged and levelsChanged, which whoever changes a level calls. Listeners
/// advise on the TimeScaleListener connection point.
///
/// As the script value "TimeScale" / "ШкалаВремени" (TimeScale_script.cpp): 0 "Location" (a
/// TimeScalePosition value; without side positions anything but Top is stored as Bottom; fires
/// layoutChanged), 1 "Items" (the level list, made on first read and kept), 2 "Transparent",
/// 3 "BackColor", 4 "TextColor" (each fires appearanceChanged). A value of the wrong kind raises
/// core::property_type_mismatch and changes nothing. The designer edits the levels through
/// ListEditSource and ListPosition (TimeScale_editing.cpp).
class TimeScale : public com::ObjectRoot<TimeScale>,
                  public ITimeScale,
                  public IConnectionPointContainer,
                  // The script-value bases stay together and in this order.
                  public core::ValueImplBase,
                  public core::IContextExtImplBase,
                  public ScriptContextDefExt,
                  public ListEditSource,
                  public ListPosition,
                  public LanguageStrings,
                  public core::PersistentObject {
 public:
  using Self = TimeScale;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, ITimeScale>(),
      com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, IConnectionPointContainer>(),
      com::entry<Self, ListEditSource>(),
      com::entryAs<Self, ListEditSource>(ids::kIID_IDesignCollectionSecondary),
      com::entry<Self, ListPosition>(),
      com::entry<Self, LanguageStrings>(),
      com::entry<Self, core::PersistentObject>()};

  // The script properties, by number.
  static constexpr int32_t kLocationProperty = 0;
  static constexpr int32_t kItemsProperty = 1;
  static constexpr int32_t kTransparentProperty = 2;
  static constexpr int32_t kBackColorProperty = 3;
  static constexpr int32_t kTextColorProperty = 4;

  TimeScale();
  ~TimeScale();
  /// Makes the first level, the extension a host may register for scales (made aggregated and
  /// attached) and takes the process's XMOB factory; E_OUTOFMEMORY without a level.
  HRESULT finalConstruct();
  /// The map's interfaces, then whatever the extension answers.
  HRESULT internalQueryInterface(const IID& iid, void** out);

  /// Fires appearanceChanged (the script layer does after a colour or transparency write).
  void fireAppearanceChanged();
  /// Replaces the levels by levels (none is allowed: a document may hold none), each of which
  /// gets this scale as its owner; the current level index is held to the new list.
  void adoptLevels(std::vector<com::ComPtr<ITimeScaleItem>> levels);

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
  void setCurrentLevel(ITimeScaleItem* level) override {
    m_currentLevelIndex = indexOfLevel(level);
  }
  int32_t getCurrentLevelIndex() override { return m_currentLevelIndex; }
  bool getOwnerFlag() override { return m_ownerFlag; }
  void setOwnerFlag(bool flag) override { m_ownerFlag = flag; }
  void notifyListeners5() override;
  void notifyListeners6() override;
  void notifyEdited(IUnknown* item) override;
  void setSidePositionsAllowed(bool allowed) override { m_sidePositionsAllowed = allowed; }
  bool sidePositionsAllowed() override { return m_sidePositionsAllowed; }

  // LanguageStrings: every level's, in order.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  // IConnectionPointContainer: TimeScaleListener, then the edit listeners.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // core::PersistentObject (TimeScale_stream.cpp). List form, version 3: Location, the level
  // count, each level's own list, Transparent, BackColor, TextColor, the current level index.
  // Versions 0 to 2 are read too. A count of no level or more than the stream can hold, or any
  // damage, raises and leaves the scale and its levels as they were.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_TimeScale; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

  // ListEditSource: rows are the levels' back references; a row that names no level of this scale, a
  // property or direction out of range answers false or null and changes nothing. Properties by
  // the editor's numbers (kEditor...). insertRow adds a level after (or before) the row, or at
  // the end without one; a parent refuses. deleteRow of the last level raises
  // "IDS_DELETELEVELERROR". A written Repetition below 1 is refused.
  int32_t editOptions() override { return 0; }
  bool makeRowRecord(IUnknown* row, ListRowRecord& record) override;
  bool getCell(IUnknown* row, int32_t cell, core::GenericValue& value) override;
  void navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) override;
  bool canReorderRows() override { return false; }
  void insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after, int32_t reserved,
                 IUnknown* parent) override;
  bool canEditRows() override { return true; }
  void endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) override;
  bool cancelRowEdit(IUnknown* row) override;
  bool deleteRow(IUnknown* row) override;
  bool setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) override;

  // ListPosition: the levels; a scale has no nested rows (a parent gives none).
  int32_t rowCount(IUnknown* parent) override;
  void rowAtFraction(com::ComPtr<IUnknown>& out, double fraction, IUnknown* parent) override;
  double fractionOfRow(IUnknown* row, IUnknown* parent) override;

  // The editor's property numbers of a level.
  static constexpr int32_t kEditorVisible = 0;
  static constexpr int32_t kEditorUnit = 1;
  static constexpr int32_t kEditorRepetition = 2;
  static constexpr int32_t kEditorDayFormat = 3;
  static constexpr int32_t kEditorFormat = 4;
  static constexpr int32_t kEditorPointLines = 5;
  static constexpr int32_t kEditorLineColor = 6;
  static constexpr int32_t kEditorShowPeriodicalLabels = 7;
  static constexpr int32_t kEditorLabels = 8;
  static constexpr int32_t kEditorBackColor = 9;
  static constexpr int32_t kEditorTextColor = 10;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  /// A new level owned by this scale; empty when the process cannot make one.
  com::ComPtr<ITimeScaleItem> createLevelObject();
  /// Every level detached and released.
  void clearLevels();
  /// The index of level, -1 when it is not one of this scale's.
  int32_t findLevel(ITimeScaleItem* level) const;

  /// The level of a designer row when it is one of this scale's, else null.
  ITimeScaleItem* levelOfRow(IUnknown* row);

  com::ComPtr<IUnknown> m_items;
  bool m_levelCreatedInEditor = false;
  AnnotationConnectionPoint m_editListeners;
  com::ComPtr<IUnknown> m_extension;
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
