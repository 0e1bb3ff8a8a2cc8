#pragma once
// A reference band of a chart: the filled stretch between two values of an axis, with its label,
// tool tip and borders. The same object is the painters' model, the script value
// "ChartReferenceBand" and a persistent object.
#include <cstdint>

#include "annotations/ReferenceItemKind.h"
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
class ReferenceBand : public ReferenceItemKind<ReferenceBand, IReferenceBand, ReferenceBandFields> {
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

  // IReferenceItem
  void copyFrom(IUnknown* other) override;
  tql::WString valueText() override;
  /// In a gauge chart 4 becomes 3; otherwise 0, 2, 3 and 4 become 5; other codes stay.
  int32_t dragCode(int32_t code) override;

  // IReferenceBand (the slots both kinds answer alike are ReferenceItemKind's)
  const core::Value& begin() override { return fields().begin; }
  void setBegin(const core::GenericValue& value) override { storedFields().begin = value; }
  bool beginIsPoint() override { return fields().beginIsPoint; }
  void setBeginIsPoint(bool isPoint) override { storedFields().beginIsPoint = isPoint; }
  tql::WString beginText() override {
    return formatValueText(fields().begin, fields().beginIsPoint);
  }
  const core::Value& end() override { return fields().end; }
  void setEnd(const core::GenericValue& value) override { storedFields().end = value; }
  bool endIsPoint() override { return fields().endIsPoint; }
  void setEndIsPoint(bool isPoint) override { storedFields().endIsPoint = isPoint; }
  tql::WString endText() override { return formatValueText(fields().end, fields().endIsPoint); }
  const core::Numeric& displayAreaBegin() override { return fields().displayAreaBegin; }
  void setDisplayAreaBegin(const core::Numeric& value) override;
  const core::Numeric& displayAreaEnd() override { return fields().displayAreaEnd; }
  void setDisplayAreaEnd(const core::Numeric& value) override;
  core::Color effectiveColor() override;
  const core::KyLine& border() override { return fields().border; }
  void setBorder(const core::KyLine& line) override { storedFields().border = line; }
  const core::Color& borderColor() override { return fields().borderColor; }
  void setBorderColor(const core::Color& color) override { storedFields().borderColor = color; }
  core::Color effectiveBorderColor() override;
  bool borderSemitransparencyPercent(double& out) override;
  const core::Value& borderSemitransparency() override { return fields().borderSemitransparency; }
  void setBorderSemitransparency(const core::Value& value) override {
    storedFields().borderSemitransparency = value;
  }

  // LabelAreaOwner: the band's own fill colour, unless it is automatic.
  bool defaultBackColor(core::Color& color) override;
  bool defaultBorderColor(core::Color& color) override;

  // core::IValue (getString, the label text, is ReferenceItemKind's)
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartReferenceBand; }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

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
};

/// The creator of the band class (plain or aggregated).
HRESULT createReferenceBandInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
