#pragma once
// A reference band of a chart: the filled stretch between two values of an axis, with its label,
// tool tip and borders. The same object is the painters' model, the script value
// "ChartReferenceBand" and a persistent object.
#include <cstdint>

#include "annotations/ReferenceItemBase.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/ListStream.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {

/// The settings of a band that scripts see and that its list form holds.
struct ReferenceBandFields {
  core::Value begin;
  bool beginIsPoint = false;
  core::Value end;
  bool endIsPoint = false;
  int32_t position = 0;
  core::Numeric displayAreaBegin{0};
  core::Numeric displayAreaEnd{1};
  core::LocalWString labelText;
  core::LocalWString toolTip;
  core::Color color;  ///< automatic
  core::Value semitransparency;
  core::KyLine border{0, 1, ids::kCLSID_ChartLineStyleClass};  ///< no border drawn
  core::Color borderColor;                                     ///< automatic
  core::Value borderSemitransparency;
  core::Value details;
};

/// Scripts see fourteen properties (Begin, End, LabelText, ToolTip, LabelArea read-only, Color,
/// SemitransparencyPercent, Border, BorderColor, BorderSemitransparencyPercent, Details,
/// DisplayAreaBegin, DisplayAreaEnd, Position) and no methods; every accepted write tells the
/// owner. The list form: version 0, begin, beginIsPoint, end, endIsPoint, labelText, toolTip,
/// the label area's own list, color, semitransparency (flag and number), border, borderColor,
/// borderSemitransparency (flag and number), details, position, displayAreaBegin,
/// displayAreaEnd; the display area is stored as read. What a newer writer appends is skipped,
/// and a damaged list leaves the band as it was.
class ReferenceBand : public com::ObjectRoot<ReferenceBand>,
                      public ReferenceItemBase,
                      public IReferenceBand {
 public:
  static constexpr com::InterfaceEntry<ReferenceBand> kInterfaceMap[] = {
      com::entry<ReferenceBand, IReferenceBand>(),
      com::entry<ReferenceBand, IReferenceItem>(),
      com::entry<ReferenceBand, core::IValue>(),
      com::entry<ReferenceBand, core::IContext>(),
      com::entry<ReferenceBand, core::IContextDefExt>(),
      com::entry<ReferenceBand, core::PersistentObject>(),
      com::entry<ReferenceBand, core::ValueCopy>(),
      com::entry<ReferenceBand, ValueComparison>(),
      com::entryAs<ReferenceBand, LabelAreaOwner>(ids::kIID_LabelAreaOwner)};

  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 14;
  static constexpr int32_t kFormatVersion = 0;
  static ScriptTables typeTables();

  ReferenceBand();
  ~ReferenceBand();

  HRESULT finalConstruct();
  void finalRelease();
  /// The map, then the extension for ids the band does not answer.
  HRESULT internalQueryInterface(const IID& iid, void** out);

  const ReferenceBandFields& fields() const { return m_fields; }

  // IReferenceItem
  void copyFrom(IUnknown* other) override;
  tql::WString valueText() override;
  bool isDefault() override;
  /// In a gauge chart 4 becomes 3; otherwise 0, 2, 3 and 4 become 5; other codes stay.
  int32_t dragCode(int32_t code) override;

  // IReferenceBand
  const core::Value& begin() override { return m_fields.begin; }
  void setBegin(const core::GenericValue& value) override { m_fields.begin = value; }
  bool beginIsPoint() override { return m_fields.beginIsPoint; }
  void setBeginIsPoint(bool isPoint) override { m_fields.beginIsPoint = isPoint; }
  tql::WString beginText() override {
    return formatValueText(m_fields.begin, m_fields.beginIsPoint);
  }
  const core::Value& end() override { return m_fields.end; }
  void setEnd(const core::GenericValue& value) override { m_fields.end = value; }
  bool endIsPoint() override { return m_fields.endIsPoint; }
  void setEndIsPoint(bool isPoint) override { m_fields.endIsPoint = isPoint; }
  tql::WString endText() override { return formatValueText(m_fields.end, m_fields.endIsPoint); }
  int32_t position() override { return m_fields.position; }
  void setPosition(int32_t position) override { m_fields.position = position; }
  const core::Numeric& displayAreaBegin() override { return m_fields.displayAreaBegin; }
  void setDisplayAreaBegin(const core::Numeric& value) override;
  const core::Numeric& displayAreaEnd() override { return m_fields.displayAreaEnd; }
  void setDisplayAreaEnd(const core::Numeric& value) override;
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
  core::Color effectiveColor() override;
  double semitransparencyPercent() override { return percentOrDefault(m_fields.semitransparency); }
  const core::Value& semitransparency() override { return m_fields.semitransparency; }
  void setSemitransparency(const core::Value& value) override { m_fields.semitransparency = value; }
  const core::KyLine& border() override { return m_fields.border; }
  void setBorder(const core::KyLine& line) override { m_fields.border = line; }
  const core::Color& borderColor() override { return m_fields.borderColor; }
  void setBorderColor(const core::Color& color) override { m_fields.borderColor = color; }
  core::Color effectiveBorderColor() override;
  bool borderSemitransparencyPercent(double& out) override;
  const core::Value& borderSemitransparency() override { return m_fields.borderSemitransparency; }
  void setBorderSemitransparency(const core::Value& value) override {
    m_fields.borderSemitransparency = value;
  }
  const core::Value& details() override { return m_fields.details; }
  void setDetails(const core::Value& value) override { m_fields.details = value; }
  tql::WString toolTipText() override { return toolTipOrLabelText(); }
  void setMarkText(const tql::WString& text) override { storeMarkText(text); }
  const tql::WString& markText() override { return storedMarkText(); }
  void setLanguageContext(xmob::IXmobFactory* context) override { storeLanguageContext(context); }
  com::ComPtr<xmob::IXmobFactory> languageContext() override { return resolveLanguageContext(); }

  // LabelAreaOwner: the band's own fill colour, unless it is automatic.
  bool defaultBackColor(core::Color& color) override;
  bool defaultBorderColor(core::Color& color) override;

  // core::IValue and core::IContextExt: the label text in the owner's language.
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartReferenceBand; }
  tql::WString getString() override { return labelTextIn(nullptr); }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // core::ValueCopy: a new free band with the same settings.
  com::ComPtr<IUnknown> copy() override;

  // ValueComparison: begin, end, position, texts (by keys), both semitransparencies, details,
  // display area, border, both colours (by the comparer's StyleComparer when given) and the
  // label areas; the point flags are not compared.
  bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) override;

  // Script accessors (rows of kProperties).
  bool getEndProperty(int32_t row, core::GenericValue& value);
  bool setEndProperty(int32_t row, const core::GenericValue& value);
  bool getColorProperty(int32_t row, core::GenericValue& value);
  bool setColorProperty(int32_t row, const core::GenericValue& value);
  bool getPercentProperty(int32_t row, core::GenericValue& value);
  bool setPercentProperty(int32_t row, const core::GenericValue& value);
  bool getBorderProperty(int32_t row, core::GenericValue& value);
  bool setBorderProperty(int32_t row, const core::GenericValue& value);
  bool getDisplayAreaProperty(int32_t row, core::GenericValue& value);
  bool setDisplayAreaProperty(int32_t row, const core::GenericValue& value);
  bool getPositionProperty(int32_t row, core::GenericValue& value);
  bool setPositionProperty(int32_t row, const core::GenericValue& value);

 protected:
  core::LocalWString& labelTextOf() override { return m_fields.labelText; }
  core::LocalWString& toolTipOf() override { return m_fields.toolTip; }
  core::Value& detailsOf() override { return m_fields.details; }

 private:
  ReferenceBandFields m_fields;
};

/// The creator of the band class (plain or aggregated).
HRESULT createReferenceBandInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
