#pragma once
// One hierarchical item of a chart object's store (a dendrogram item or link, a Gantt point or
// series, a pivot dimension item): at once the store's record and the script value scripts hold.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "chartobject/AutoItemText.h"
#include "chartobject/ChartItemInterfaces.h"
#include "engine/BinarySerializable.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/InterfaceMap.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/StyleResources.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// The shared item. A concrete item class derives from com::ObjectRoot<Self> and ChartItem,
/// declares its interface map with chartItemInterfaceMap, answers
/// getTypeCLSID and persistenceClassId, and publishes a subset of the shared script properties
/// through sharedPropertyMap (its property i is shared property map[i]).
///
/// Shared properties: 0 "Parent", 1 "Items" (read only), 2 "Value", 3 "Details", 4 "Text",
/// 5 "ColorPriority", 6 "Color", 7 "SecondColor"; one method, "Level". Every script access to an
/// item that has no store or id 0 (a removed item) raises "IDS_DELETEDITEMEXC" before the index
/// is looked at; a value of the wrong type raises core::property_type_mismatch and changes
/// nothing.
///
/// List form, version 8: id, parentId, firstChildId, nextSiblingId, lastChildId (uint each), value,
/// text, details, colorId, flags; versions 0 to 7 are read as well. A damaged list raises
/// core::Exception and leaves the item as it was.
class ChartItem : public IChartItem,
                  public core::ValueImplBase,
                  public core::IContextExtImplBase,
                  public ScriptContextDefExt,
                  public core::PersistentObject,
                  public BinarySerializable,
                  public LanguageStrings,
                  public ChartItemColorRef,
                  public core::IStyleResourceHolder {
 public:
  static constexpr int32_t kParentProperty = 0;
  static constexpr int32_t kItemsProperty = 1;
  static constexpr int32_t kValueProperty = 2;
  static constexpr int32_t kDetailsProperty = 3;
  static constexpr int32_t kTextProperty = 4;
  static constexpr int32_t kColorPriorityProperty = 5;
  static constexpr int32_t kColorProperty = 6;
  static constexpr int32_t kSecondColorProperty = 7;
  static constexpr int32_t kSharedPropertyCount = 8;
  static constexpr int32_t kLevelMethod = 0;
  static constexpr uint32_t kFormatVersion = 8;

  static constexpr uint32_t kExpandedFlag = 1u << 0;
  static constexpr uint32_t kColorPriorityFlag = 1u << 1;
  static constexpr uint32_t kHiddenWhenExpandedFlag = 1u << 2;
  static constexpr uint32_t kShownWhenCollapsedFlag = 1u << 3;
  static constexpr uint32_t kRootLevel = 0xFFFF;

  // IChartItem
  void assign(IChartItem* source) override;
  IChartItemStore* getStore() override { return m_store; }
  void setStore(IChartItemStore* store) override;
  uint32_t getId() override { return m_id; }
  void setId(uint32_t id) override { m_id = id; }
  uint32_t getParentId() override { return m_parentId; }
  void setParentId(uint32_t id) override { m_parentId = id; }
  uint32_t getFirstChildId() override { return m_firstChildId; }
  void setFirstChildId(uint32_t id) override { m_firstChildId = id; }
  uint32_t getNextSiblingId() override { return m_nextSiblingId; }
  void setNextSiblingId(uint32_t id) override { m_nextSiblingId = id; }
  uint32_t getLastChildId() override { return m_lastChildId; }
  void setLastChildId(uint32_t id) override { m_lastChildId = id; }
  uint32_t getFlags() override { return m_flags; }
  void setFlags(uint32_t flags) override { m_flags = flags; }
  uint32_t getLevel() override { return m_flags >> 16; }
  void setLevel(uint32_t level) override {
    m_flags = (m_flags & 0xFFFFu) | ((level & 0xFFFFu) << 16);
  }
  void getValue(core::GenericValue& out) override { out = values().value; }
  void setValue(const core::GenericValue& value) override {
    if (m_values || !value.isUndefined()) ownValues().value = value;
  }
  bool isExpanded() override { return hasFlag(kExpandedFlag); }
  void setExpandedFlag(bool expanded) override { setFlag(kExpandedFlag, expanded); }
  void expand(bool expanded, bool recursive) override;
  const core::LocalWString& getText() override { return text(); }
  void setText(const core::LocalWString& text) override {
    m_text = text;
    m_autoText.reset();
  }
  /// Takes the automatic text of number under form as the item's text. It is made only when the
  /// text is first read or written: a store of many items, most never shown, then makes and frees
  /// none of their texts.
  void deferText(AutoItemTextFormRef form, uint32_t number);
  tql::WString getPresentation(std::u16string_view language) override;
  void getDetails(core::GenericValue& out) override { out = values().details; }
  void setDetails(const core::GenericValue& value) override {
    if (m_values || !value.isUndefined()) ownValues().details = value;
  }
  bool getColorPriority() override { return hasFlag(kColorPriorityFlag); }
  void setColorPriority(bool value) override { setFlag(kColorPriorityFlag, value); }
  core::Color getColor() override { return colorPair().first; }
  void setColor(const core::Color& color) override;
  core::Color getSecondColor() override { return colorPair().second; }
  void setSecondColor(const core::Color& color) override;
  bool isHiddenWhenExpanded() override { return hasFlag(kHiddenWhenExpandedFlag); }
  void setHiddenWhenExpanded(bool value) override { setFlag(kHiddenWhenExpandedFlag, value); }
  bool isShownWhenCollapsed() override { return hasFlag(kShownWhenCollapsedFlag); }
  void setShownWhenCollapsed(bool value) override { setFlag(kShownWhenCollapsedFlag, value); }

  // ChartItemColorRef
  uint32_t getColorId() override { return m_colorId; }
  void setColorId(uint32_t id) override { m_colorId = id; }

  // core::IContext: the type's index goes through sharedPropertyMap / sharedMethodMap.
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  /// The shared accessors, by shared index; indexes outside the shared set answer false.
  bool getSharedProperty(int32_t shared, core::GenericValue& value);
  bool setSharedProperty(int32_t shared, const core::GenericValue& value);
  bool callSharedMethod(int32_t shared, core::GenericValue* result);

  // core::PersistentObject: save and load are the binary form with mode 0.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // BinarySerializable: mode 0 keeps Value and Details in the platform's generic form, any other
  // mode in the component's value form.
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

  // LanguageStrings: the text under target becomes its text under source.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  // core::IStyleResourceHolder: style entries are Color and SecondColor (only while the item is
  // in a store; converted with an absolute default), then what an item class adds; pictures are
  // only what an item class adds.
  void enumerateResources(IUnknown* visitor, const IID& kind) override;
  void replaceResources(IUnknown* visitor, const IID& kind) override;

 protected:
  ChartItem() = default;
  ~ChartItem() = default;

  /// The class that PersistentObject reports.
  virtual CLSID persistenceClassId() = 0;
  /// The shared property index of each property the type publishes, in the type's order.
  virtual std::span<const int32_t> sharedPropertyMap() = 0;
  /// The same for methods; none by default.
  virtual std::span<const int32_t> sharedMethodMap() { return {}; }
  /// The interface by which scripts see this item as a value (the concrete map's IValue).
  core::IValue* asValue() { return static_cast<core::ValueImplBase*>(this); }

  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

  /// Color and SecondColor from the store's table; the default pair without a store. An item
  /// class whose store keeps larger records reads them from its own record.
  virtual ChartItemColorPair colorPair();
  /// Interns pair into the store's table and takes its position; nothing without a store. An
  /// item class with larger records replaces the first two colours of its record instead.
  virtual void takeColorPair(const ChartItemColorPair& pair);
  /// Enters the item's colours as they were in old (the default colours when old is null) into
  /// the table of the store just set, and takes their position.
  virtual void moveColorsFrom(IChartItemStore* old);
  /// What an item class adds to the style entries and pictures it reports and lets convert;
  /// the style-entry parts run only while the item is in a store, after Color and SecondColor.
  virtual void visitOwnStyleEntries(core::IStyleEntryVisitor&) {}
  virtual void convertOwnStyleEntries(core::IStyleEntryVisitor&) {}
  virtual void visitOwnPictures(core::IPictureVisitor&) {}
  virtual void convertOwnPictures(core::IPictureVisitor&) {}
  /// Raises the deleted-item error unless the item is attached under a non-zero id.
  void requireAttached();
  xmob::IXmobFactory* languageContext();

 private:
  // Few items carry a Value or Details: both live in a block made on the first write of anything
  // but the empty value, so that an item of a large store stays a few cache lines (a store of
  // many rows walks and frees its items through cold memory).
  struct Values {
    core::GenericValue value;
    core::GenericValue details;
  };
  /// The item's block, or empty values without one.
  const Values& values() const;
  Values& ownValues() {
    if (!m_values) m_values = std::make_unique<Values>();
    return *m_values;
  }
  /// The item's text, made first when it is still the deferred automatic one.
  core::LocalWString& text() {
    if (m_autoText) makeDeferredText();
    return m_text;
  }
  void makeDeferredText();
  bool hasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
  void setFlag(uint32_t flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }

  IChartItemStore* m_store = nullptr;
  uint32_t m_id = 0;
  uint32_t m_parentId = 0;
  uint32_t m_firstChildId = 0;
  uint32_t m_nextSiblingId = 0;
  uint32_t m_lastChildId = 0;
  // Beside the links: a walk over the shown rows reads both, and one cache line serves it.
  uint32_t m_flags = 0;
  uint32_t m_colorId = 0;
  // The number of the automatic text still to be made (see deferText), in the room beside the ids.
  uint32_t m_autoTextNumber = 0;
  core::LocalWString m_text;
  std::unique_ptr<Values> m_values;
  AutoItemTextFormRef m_autoText;
};

/// The interface map of an item class Self (a ChartItem): IChartItem, IValue, IContext,
/// IContextDefExt, PersistentObject, BinarySerializable, IStyleResourceHolder, LanguageStrings,
/// ChartItemColorRef, then
/// the class's own marker interface.
template <class Self, class Marker>
constexpr std::array<com::InterfaceEntry<Self>, 10> chartItemInterfaceMap() {
  return {com::entry<Self, IChartItem>(),
          com::entry<Self, core::IValue>(),
          com::entry<Self, core::IContext>(),
          com::entry<Self, core::IContextDefExt>(),
          com::entry<Self, core::PersistentObject>(),
          com::entry<Self, BinarySerializable>(),
          com::entry<Self, core::IStyleResourceHolder>(),
          com::entry<Self, LanguageStrings>(),
          com::entry<Self, ChartItemColorRef>(),
          com::entry<Self, Marker>()};
}

}  // namespace chart
