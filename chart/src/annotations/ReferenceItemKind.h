#pragma once
// The layer between ReferenceItemBase and one kind of reference item (line or band): the kind's
// settings, its COM plumbing and the slots of its interface that both kinds answer by the same
// rules.
#include <cstdint>

#include "annotations/ReferenceItemBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "script/ChartLabelAreaObject.h"
#include "script/ValueTypeSupport.h"

namespace chart {

/// The object root of Kind (ReferenceLine or ReferenceBand, which keeps its interface map): its
/// construction steps with the extension the kind names, and its Fields (which hold at least
/// position, labelText, toolTip, color, semitransparency and details). Answers the slots of
/// Interface (IReferenceLine or IReferenceBand) that read or store those fields alone;
/// everything else is the kind's own. The setters tell nobody, as the interfaces ask; script
/// writes go through the kind's rows.
template <class Kind, class Interface, class Fields>
class ReferenceItemKind : public com::ObjectRoot<Kind>, public ReferenceItemBase, public Interface {
 public:
  /// Hooks the label area up and makes the kind's extension, which is bound to the item.
  HRESULT finalConstruct() {
    finishConstruction(this->asUnknown(), m_extensionCategory, m_extensionIid,
                       static_cast<Interface*>(this));
    return S_OK;
  }
  void finalRelease() { releaseParts(); }
  /// The map, then the extension for ids the item does not answer.
  HRESULT internalQueryInterface(const IID& iid, void** out) {
    return queryExtension(com::ObjectRoot<Kind>::internalQueryInterface(iid, out), iid, out);
  }

  const Fields& fields() const { return m_fields; }

  // IReferenceItem
  bool isDefault() override { return equalsNewItem<Kind>(); }

  // core::ValueCopy: a new free item of the kind with the same settings.
  com::ComPtr<IUnknown> copy() override { return copyOfItem<Kind>(static_cast<Interface*>(this)); }

  int32_t position() override { return m_fields.position; }
  void setPosition(int32_t position) override { m_fields.position = position; }
  const core::LocalWString& labelText() override { return m_fields.labelText; }
  void setLabelText(const core::LocalWString& text) override { m_fields.labelText = text; }
  tql::WString labelTextInLanguage() override { return inOwnerLanguage(m_fields.labelText); }
  void setLabelTextInLanguage(const tql::WString& text) override {
    storeInOwnerLanguage(m_fields.labelText, text);
  }
  const core::LocalWString& toolTip() override { return m_fields.toolTip; }
  void setToolTip(const core::LocalWString& text) override { m_fields.toolTip = text; }
  tql::WString toolTipInLanguage() override { return inOwnerLanguage(m_fields.toolTip); }
  void setToolTipInLanguage(const tql::WString& text) override {
    storeInOwnerLanguage(m_fields.toolTip, text);
  }
  IChartLabelArea* labelArea() override { return labelAreaObject(); }
  void setLabelArea(IChartLabelArea* area) override { copyLabelAreaFrom(area); }
  const core::Color& color() override { return m_fields.color; }
  void setColor(const core::Color& color) override { m_fields.color = color; }
  double semitransparencyPercent() override { return percentOrDefault(m_fields.semitransparency); }
  const core::Value& semitransparency() override { return m_fields.semitransparency; }
  void setSemitransparency(const core::Value& value) override { m_fields.semitransparency = value; }
  const core::Value& details() override { return m_fields.details; }
  void setDetails(const core::Value& value) override { m_fields.details = value; }
  /// The tool tip in the owner's language, or the label text when the tool tip is empty there.
  tql::WString toolTipText() override {
    tql::WString text = inOwnerLanguage(m_fields.toolTip);
    return text.empty() ? inOwnerLanguage(m_fields.labelText) : text;
  }
  void setMarkText(const tql::WString& text) override { storeMarkText(text); }
  const tql::WString& markText() override { return storedMarkText(); }
  void setLanguageContext(xmob::IXmobFactory* context) override { storeLanguageContext(context); }
  com::ComPtr<xmob::IXmobFactory> languageContext() override { return resolveLanguageContext(); }

  tql::WString labelTextIn(IUnknown* languageProvider) override {
    return inLanguageOf(m_fields.labelText, languageProvider);
  }

  // core::IValue and core::IContextExt: the label text in the owner's language.
  tql::WString getString() override { return labelTextIn(nullptr); }

  // Script accessors of the kind's rows; every accepted write tells the owner.

  /// The label text row (given to the constructor) or else the tool tip row, in the owner's
  /// language.
  bool getTextProperty(int32_t row, core::GenericValue& value) {
    value.assign(inOwnerLanguage(textOfRow(row)));
    return true;
  }
  bool setTextProperty(int32_t row, const core::GenericValue& value) {
    storeInOwnerLanguage(textOfRow(row), stringOf(value));
    return reportScriptChange();
  }
  bool getDetailsProperty(int32_t, core::GenericValue& value) {
    value.assign(m_fields.details);
    return true;
  }
  bool setDetailsProperty(int32_t, const core::GenericValue& value) {
    m_fields.details = value;
    return reportScriptChange();
  }

 protected:
  /// labelTextRow is the row of the kind's LabelText property; its ToolTip row is any other row
  /// served by the text accessors. extensionCategory names the kind's extension; extensionIid is
  /// what binds it to the item.
  ReferenceItemKind(const ScriptTables& tables, int32_t labelTextRow, const GUID& extensionCategory,
                    const IID& extensionIid)
      : ReferenceItemBase(tables),
        m_labelTextRow(labelTextRow),
        m_extensionCategory(extensionCategory),
        m_extensionIid(extensionIid) {}

  /// The kind's own access to its settings.
  Fields& storedFields() { return m_fields; }

  /// Takes source's shared settings, the label area's included (for the kind's copyFrom).
  void copySharedFrom(Interface& source) {
    setPosition(source.position());
    setLabelText(source.labelText());
    setToolTip(source.toolTip());
    setLabelArea(source.labelArea());
    setColor(source.color());
    setSemitransparency(source.semitransparency());
    setDetails(source.details());
  }

  /// Position, both texts (by keys), semitransparency and details equal other's; the colour and
  /// the label area are left to the kind, which compares them with its comparer.
  bool sameSharedFields(Interface& other, const core::LocaleKeySet& keys) const {
    return m_fields.position == other.position() &&
           m_fields.labelText.compareExt(other.labelText(), keys) &&
           m_fields.toolTip.compareExt(other.toolTip(), keys) &&
           m_fields.semitransparency.equals(other.semitransparency()) &&
           m_fields.details.equals(other.details());
  }

  /// The run both list forms hold in the same order: labelText, toolTip, the label area's own
  /// list, color, semitransparency.
  void writeLabelAndFill(core::IOutPersistenceStorage& storage, core::ListOutStream& stream) {
    m_fields.labelText.serialize(stream);
    m_fields.toolTip.serialize(stream);
    writeLabelAreaItem(storage);
    core::to_stream(stream, m_fields.color);
    writePercentItem(stream, m_fields.semitransparency);
  }
  static void readLabelAndFill(core::ListInStream& stream, Fields& fields,
                               LabelAreaSettings& labelArea) {
    fields.labelText.deserialize(stream);
    fields.toolTip.deserialize(stream);
    ChartLabelAreaObject::readList(stream, labelArea);
    core::from_stream(stream, fields.color);
    fields.semitransparency = readPercentItem(stream);
  }

 private:
  core::LocalWString& textOfRow(int32_t row) {
    return row == m_labelTextRow ? m_fields.labelText : m_fields.toolTip;
  }

  int32_t m_labelTextRow;
  Fields m_fields;
  GUID m_extensionCategory;
  IID m_extensionIid;
};

}  // namespace chart
