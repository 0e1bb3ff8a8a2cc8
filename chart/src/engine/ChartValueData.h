#pragma once
// The value cell of one series at one point.
#include <cstdint>
#include <memory>

#include "platform/core/FormattedString.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace core {
class ListInStream;
}  // namespace core

namespace chart {

class SampleRandom;

/// A value type. Assignment copies Value, NumberCache, HasNumber, Details, ToolTip and EditMode;
/// the reserved word is 0 in a new or copy-constructed cell and assignment leaves it alone.
/// Value and its number live in the cell; Details, ToolTip, EditMode and the reserved word are
/// rarely set, so they live in a side record that the first set of a non-default value makes
/// (an empty plain tip text, which every fill sets, is a flag): a chart of millions of plain
/// numbers pays nothing for them.
class ChartValueData {
 public:
  ChartValueData() = default;
  ChartValueData(const ChartValueData& other);
  ChartValueData& operator=(const ChartValueData& other);
  /// Moves the same fields, so that inserting a point shifts cells without copying their values.
  ChartValueData(ChartValueData&& other) noexcept;
  ChartValueData& operator=(ChartValueData&& other) noexcept;
  ~ChartValueData();

  /// Stores value; NumberCache and HasNumber follow whether it holds a number (an object value
  /// counts when it answers as a number).
  void setValue(const core::Value& value);
  void setValue(core::Value&& value);
  /// NumberCache and HasNumber follow the stored Value again, as setValue(Value) would, without
  /// copying it. Only an object value is asked again: every write of any other value sets the
  /// cache with it, and an object may answer a different number by the next paint.
  void refreshNumber();
  /// The tool tip's text under the language key "#", markup removed when it is formatted.
  tql::WString getToolTipText() const;
  /// The tool tip becomes text under "#", read as plain text.
  void setToolTipText(const tql::WString& text);
  /// The same, read as markup.
  void setToolTipFormattedText(const tql::WString& text);
  /// A random number 0.00 to 20.00 (random * 20 / 32767 to two decimals), for sample data only.
  void setSampleValue(SampleRandom& random);

  const core::Value& getDetails() const;
  void setDetails(const core::Value& details);
  const core::FormattedString& getToolTip() const;
  void setToolTip(const core::FormattedString& toolTip);
  /// setToolTip with the tip FormattedString::deserialize reads from in; scratch is read into when
  /// the tip needs a record, so that a reader of many cells reuses one.
  void readToolTip(core::ListInStream& in, core::FormattedString& scratch);
  int32_t getEditMode() const { return m_rare ? m_rare->EditMode : 0; }
  void setEditMode(int32_t mode);
  /// The reserved word; nothing interprets it.
  int64_t getReserved() const { return m_rare ? m_rare->reserved : 0; }
  void setReserved(int64_t word);

  core::Value Value;
  double NumberCache = 0.0;
  bool HasNumber = false;

 private:
  /// The rarely set fields, at their defaults when the cell has no record.
  struct Rare {
    int64_t reserved = 0;
    core::Value Details;
    core::FormattedString ToolTip;
    int32_t EditMode = 0;
  };

  /// The record, made from the fields as they stand.
  Rare& rare();
  /// A record that holds nothing the cell cannot say without one goes, so that clearing a
  /// cell gives its bytes back.
  void compactRare();
  /// Details, ToolTip and EditMode of other; the reserved word stays.
  void assignRare(const ChartValueData& other);

  /// Without a record: the tool tip is a plain empty text under "#" rather than none.
  bool m_emptyToolTip = false;
  std::unique_ptr<Rare> m_rare;
};

}  // namespace chart
