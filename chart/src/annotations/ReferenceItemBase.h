#pragma once
// What a reference line and a reference band share: the owner and axis kind, the owned label
// area, the item handle, the extension, the texts of values and labels, and the script plumbing.
#include <cstdint>

#include "annotations/AnnotationInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "engine/ReferenceInterfaces.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/ValueInterfaces.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ChartLabelAreaObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// The handle of one reference item: answers ItemHandle and ReferenceItemHandleTarget. The item
/// sets itself as target when it makes the handle and clears it when it dies, so a handle held
/// elsewhere names no item from then on.
class ReferenceItemHandle : public com::ObjectRoot<ReferenceItemHandle>,
                            public ItemHandle,
                            public ReferenceItemHandleTarget {
 public:
  static constexpr com::InterfaceEntry<ReferenceItemHandle> kInterfaceMap[] = {
      com::entry<ReferenceItemHandle, ItemHandle>(),
      com::entry<ReferenceItemHandle, ReferenceItemHandleTarget>()};

  IReferenceItem* target() override { return m_target; }
  void setTarget(IReferenceItem* item) override { m_target = item; }
  void clearTarget() override { m_target = nullptr; }

 private:
  IReferenceItem* m_target = nullptr;
};

/// The text of point index of chart for the user: the point's text in the chart's language, or
/// "Point n" (n counted from 1) when it has none. index must lie below the stored point count.
tql::WString referencePointText(IChart& chart, int32_t index);

/// The item a handle (or row) names: asked for ReferenceItemHandleTarget; null for another kind
/// of handle or when the item is gone.
IReferenceItem* referenceItemOfHandle(IUnknown* handle);

/// The base of ReferenceLine and ReferenceBand. The owner is borrowed (the collection detaches its
/// items before it lets them go). The label area is owned; it asks this item for its defaults and
/// tells it of script changes, which go on to the owner. The item unhooks itself from the label
/// area and its handle when it dies, since scripts may keep either.
class ReferenceItemBase : public IReferenceItem,
                          public LabelAreaOwner,
                          public LabelAreaListener,
                          public ScriptObjectBase,
                          public core::PersistentObject,
                          public core::ValueCopy,
                          public ValueComparison {
 public:
  // IReferenceItem (copyFrom, valueText, isDefault and dragCode are the kind's own)
  void attach(IReferenceItemCollection* owner, int32_t axisKind) override;
  int32_t axisKind() override { return m_axisKind; }
  void detach() override;
  IReferenceItemCollection* owner() override { return m_owner; }
  IUnknown* itemHandle() override;
  /// Undefined: empty. Value axis: 0 gives "0", other values their plain format. Points axis with
  /// a point index: the point's text in the chart's language, or "IDS_CHARTPOINT" and the number
  /// from 1, when the index names a point of the owner's chart. Points axis without: a number
  /// axis formats as the value axis does. Anything else: the plain format.
  tql::WString formatValueText(const core::Value& value, bool isPoint) override;
  void setOwner(IReferenceItemCollection* owner) override { m_owner = owner; }
  void setAxisKind(int32_t kind) override { m_axisKind = kind; }

  // LabelAreaOwner: back and border colours are the kind's own; text colour and font are the
  // owner's; code 0; the marker index is the place in the owner.
  bool defaultTextColor(core::Color& color) override;
  bool defaultFont(core::Font& font) override;
  bool code(int32_t& code) override;
  bool markerIndex(int32_t& index) override;
  /// The kind's own answer (dragCode): the label sits where the item is dragged from.
  bool resolveLocation(int32_t& location) override {
    location = dragCode(location);
    return true;
  }

  // LabelAreaListener: a script change of the label area is a change of the owner.
  void labelAreaChanged(IChartLabelArea* area) override;

  IChartLabelArea* labelAreaObject() const;

  // Script accessors the kinds share (rows of their kProperties); every accepted write tells the
  // owner.

  bool getLabelAreaProperty(int32_t row, core::GenericValue& value);

 protected:
  explicit ReferenceItemBase(const ScriptTables& tables);
  ~ReferenceItemBase();

  /// Hooks the label area up and runs the extension step; for the kind's finalConstruct.
  /// identity is the object's controlling IUnknown; Extension is bound with bindTarget.
  void finishConstruction(IUnknown* identity, const GUID& extensionCategory,
                          const IID& extensionIid, IUnknown* bindTarget);
  /// Unhooks the label area and the handle; for the kind's finalRelease.
  void releaseParts();
  /// The kind's QueryInterface after its own map answered mapResult: an id the map does not
  /// know goes to the extension, when there is one.
  HRESULT queryExtension(HRESULT mapResult, const IID& iid, void** out);

  /// The language code of the owner's context; empty without owner (or context).
  tql::WString ownerLanguageCode();
  /// The code the InLanguage setters store under: the owner's, or "#" without owner.
  tql::WString storingLanguageCode();
  /// Selected text of text for the owner's language.
  tql::WString inOwnerLanguage(const core::LocalWString& text);
  /// Stores value as text's string under storingLanguageCode.
  void storeInOwnerLanguage(core::LocalWString& text, const tql::WString& value);
  /// Selected text of text for the language of languageProvider (an IXmobFactory; none: the
  /// empty code), or for the owner's language when languageProvider is null.
  tql::WString inLanguageOf(const core::LocalWString& text, IUnknown* languageProvider);
  /// The context given by storeLanguageContext, else the owner's, else a new default one.
  com::ComPtr<xmob::IXmobFactory> resolveLanguageContext();
  void storeLanguageContext(xmob::IXmobFactory* context) {
    m_languageContext = com::ComPtr<xmob::IXmobFactory>(context);
  }
  /// The painter's mark text.
  void storeMarkText(const tql::WString& text) { m_markText = text; }
  const tql::WString& storedMarkText() const { return m_markText; }
  /// The owner's LabelAreaOwner, or null.
  com::ComPtr<LabelAreaOwner> ownerLabelDefaults();
  /// The label area as its class, for the stream form (the item makes it itself).
  ChartLabelAreaObject& labelAreaImpl() const;
  /// Copies other's label area settings into the own one.
  void copyLabelAreaFrom(IChartLabelArea* other);

  // Script helpers, shared by the kinds' property rows.

  /// The script value of a stored value: with the point flag, the owner chart's "ChartPoint"
  /// object of that index (Undefined without owner, chart or number); else the value itself.
  void readPointValue(const core::Value& stored, bool isPoint, core::GenericValue& out);
  /// A "ChartPoint" of the owner's chart becomes its index with the flag set; a Number, Date or
  /// the further accepted type is taken as it is with the flag cleared. Anything else, or a point
  /// that cannot be used, raises core::property_value_mismatch.
  void acceptPointValue(const core::GenericValue& value, core::Value& stored, bool& isPoint);
  /// A number clamped to 0..100, or Undefined; core::property_type_mismatch otherwise.
  static core::Value percentOf(const core::GenericValue& value);
  /// A stored percentage as a number: 70 when it is not a number.
  static double percentOrDefault(const core::Value& percent);

  /// True when the item equals a new item of its Kind (texts compared by no keys).
  template <class Kind>
  bool equalsNewItem() {
    com::ComPtr<IUnknown> fresh = com::makeObject<Kind, IUnknown>();
    return isEqualTo(fresh.get(), nullptr, core::LocaleKeySet());
  }
  /// A new free item of Kind with self's settings; self is the item as its Interface.
  template <class Kind, class Interface>
  static com::ComPtr<IUnknown> copyOfItem(Interface* self) {
    com::ComPtr<Interface> clone = com::makeObject<Kind, Interface>();
    com::queryInterface<IReferenceItem>(clone.get())->copyFrom(self);
    return com::ComPtr<IUnknown>(clone.get());
  }
  // Stream helpers, shared by the kinds' list forms.

  /// A value in the platform's generic form, into the storage itself.
  static void writeValueItem(core::IOutPersistenceStorage& storage, const core::Value& value);
  static core::Value readValueItem(core::IInPersistenceStorage& storage);
  /// A percentage as a present flag and, when it is a number, the number.
  static void writePercentItem(core::ListOutStream& stream, const core::Value& value);
  static core::Value readPercentItem(core::ListInStream& stream);
  /// The label area's own list.
  void writeLabelAreaItem(core::IOutPersistenceStorage& storage);
  /// Reads the kind's versioned list into copies of fields and of the label area's settings with
  /// read(stream, fields, labelAreaSettings), and takes both only when the whole list was read,
  /// so a damaged list leaves the item as it was.
  template <class Fields, class Read>
  HRESULT loadFieldsAndLabelArea(core::IInPersistenceStorage* storage, Fields& fields, Read read) {
    struct Staged {
      Fields fields;
      LabelAreaSettings labelArea;
    };
    return core::loadVersionedList(
        storage,
        [&](core::ListInStream& stream, int32_t) {
          Staged staged{fields, labelAreaImpl().settings()};
          read(stream, staged.fields, staged.labelArea);
          return staged;
        },
        [&](Staged&& staged) {
          fields = std::move(staged.fields);
          labelAreaImpl().replaceSettings(staged.labelArea);
        });
  }
  /// Script helper: the label area object as a value.
  void putLabelArea(core::GenericValue& value);
  /// Two label areas equal by the own area's comparison.
  bool sameLabelArea(IChartLabelArea* other, IUnknown* comparer, const core::LocaleKeySet& keys);

  /// The last step of every script write: the owner hears of it. True.
  bool reportScriptChange();

 private:
  int32_t m_axisKind = kReferenceNoAxis;
  IReferenceItemCollection* m_owner = nullptr;
  com::ComPtr<IChartLabelArea> m_labelArea;
  com::ComPtr<ItemHandle> m_handle;
  ReferenceItemHandleTarget* m_handleTarget = nullptr;  ///< the same object as m_handle
  com::ComPtr<IUnknown> m_extension;
  com::ComPtr<xmob::IXmobFactory> m_languageContext;
  tql::WString m_markText;
};

}  // namespace chart
