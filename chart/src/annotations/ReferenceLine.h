#pragma once
// A reference line of a chart: one value on an axis, with its label, tool tip and stroke. The
// same object is the painters' model, the script value "ChartReferenceLine" and a persistent
// object.
#include <cstdint>

#include "annotations/ReferenceItemKind.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/ListStream.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {

/// The settings of a line that scripts see and that its list form holds.
struct ReferenceLineFields {
  core::Value value;
  bool valueIsPoint = false;
  int32_t position = 0;
  core::LocalWString labelText;
  core::LocalWString toolTip;
  core::KyLine line{1, 2, ids::kCLSID_ChartLineStyleClass};
  core::Color color;  ///< automatic
  core::Value semitransparency;
  core::Value details;
};

/// Scripts see nine properties (Value, LabelText, ToolTip, LabelArea read-only, Line, Color,
/// SemitransparencyPercent, Details, Position) and no methods; every accepted write tells the
/// owner. The list form: version 0, value, valueIsPoint, labelText, toolTip, the label area's
/// own list, color, semitransparency as a present flag and the number, line, details, position;
/// what a newer writer appends is skipped, and a damaged list leaves the line as it was.
class ReferenceLine : public ReferenceItemKind<ReferenceLine, IReferenceLine, ReferenceLineFields> {
 public:
  static constexpr com::InterfaceEntry<ReferenceLine> kInterfaceMap[] = {
      com::entry<ReferenceLine, IReferenceLine>(),
      com::entry<ReferenceLine, IReferenceItem>(),
      com::entry<ReferenceLine, core::IValue>(),
      com::entry<ReferenceLine, core::IContext>(),
      com::entry<ReferenceLine, core::IContextDefExt>(),
      com::entry<ReferenceLine, core::PersistentObject>(),
      com::entry<ReferenceLine, core::ValueCopy>(),
      com::entry<ReferenceLine, ValueComparison>(),
      com::entryAs<ReferenceLine, LabelAreaOwner>(ids::kIID_LabelAreaOwner)};

  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 9;
  static constexpr int32_t kFormatVersion = 0;
  static ScriptTables typeTables();

  ReferenceLine();
  ~ReferenceLine();

  // IReferenceItem
  void copyFrom(IUnknown* other) override;
  tql::WString valueText() override;
  /// The automatic codes (0, 2, 3 and 4) become 5: the line keeps no drawn geometry, so it answers
  /// as a level line; the label pass resolves by where it drew the line. Other codes stay.
  int32_t dragCode(int32_t code) override;

  // IReferenceLine (the slots both kinds answer alike are ReferenceItemKind's)
  const core::Value& value() override { return fields().value; }
  void setValue(const core::GenericValue& value) override { storedFields().value = value; }
  bool valueIsPoint() override { return fields().valueIsPoint; }
  void setValueIsPoint(bool isPoint) override { storedFields().valueIsPoint = isPoint; }
  const core::KyLine& line() override { return fields().line; }
  void setLine(const core::KyLine& line) override { storedFields().line = line; }
  core::Color effectiveColor() override;

  // LabelAreaOwner: a line offers no back or border colour of its own.
  bool defaultBackColor(core::Color&) override { return false; }
  bool defaultBorderColor(core::Color&) override { return false; }

  // core::IValue (getString, the label text, is ReferenceItemKind's)
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartReferenceLine; }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // ValueComparison: value, position, texts (by keys), semitransparency, details, line, colour
  // (by the comparer's StyleComparer when given) and the label areas; the point flag is not
  // compared.
  bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) override;

  // Script accessors (rows of kProperties).
  bool getValueProperty(int32_t row, core::GenericValue& value);
  bool setValueProperty(int32_t row, const core::GenericValue& value);
  bool getLineProperty(int32_t row, core::GenericValue& value);
  bool setLineProperty(int32_t row, const core::GenericValue& value);
  bool getColorProperty(int32_t row, core::GenericValue& value);
  bool setColorProperty(int32_t row, const core::GenericValue& value);
  bool getPercentProperty(int32_t row, core::GenericValue& value);
  bool setPercentProperty(int32_t row, const core::GenericValue& value);
  bool getPositionProperty(int32_t row, core::GenericValue& value);
  bool setPositionProperty(int32_t row, const core::GenericValue& value);
};

/// The creator of the line class (plain or aggregated).
HRESULT createReferenceLineInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
