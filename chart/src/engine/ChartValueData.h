#pragma once
// The value cell of one series at one point.
#include <bit>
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
/// A chart holds a cell for every series at every point, so a cell keeps in place only what
/// nearly every cell holds: its double and one word, 16 bytes in all. The word holds no value or
/// a number of at most 60 bits of digits whose scale its double gives back (the shortest digits
/// of every double of magnitude 1e-22 to 1e22, and most other numbers there); HasNumber follows
/// from what the cell holds.
/// Any other value, and Details, ToolTip, EditMode and the reserved word when set, live in a
/// side record that the first such set makes and that goes again when the cell holds nothing it
/// needs it for (an empty plain tip text, which every fill sets, is a flag).
class ChartValueData {
 public:
  ChartValueData() : m_word(0) {}
  ChartValueData(const ChartValueData& other);
  ChartValueData& operator=(const ChartValueData& other);
  /// Moves the same fields, so that inserting a point shifts cells without copying their values.
  ChartValueData(ChartValueData&& other) noexcept;
  ChartValueData& operator=(ChartValueData&& other) noexcept;
  ~ChartValueData();

  /// The cell's Value.
  core::Value getValue() const;
  /// Whether Value holds a number (not an object that answers as one), and whether it holds an
  /// object; neither makes a Value.
  bool valueIsNumeric() const;
  bool valueIsObject() const { return boxed() && heldBox()->Value.isObject(); }
  /// Stores value; NumberCache and HasNumber follow whether it holds a number (an object value
  /// counts when it answers as a number).
  void setValue(const core::Value& value);
  void setValue(core::Value&& value);
  /// setValue of no value, without writing a cell that holds none already: the summary series'
  /// cells are cleared before every paint, and writing its million fresh cells brought a block
  /// into memory that nothing else touched.
  void clearValue() {
    if ((m_word & ~kEmptyToolTip) == 0 && std::bit_cast<uint64_t>(NumberCache) == 0) return;
    setValue(core::Value::undefined());
  }
  /// Value, NumberCache and HasNumber of other, as they stand in it.
  void setValueOf(const ChartValueData& other);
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
  int32_t getEditMode() const { return boxed() ? heldBox()->EditMode : 0; }
  void setEditMode(int32_t mode);
  /// The reserved word; nothing interprets it.
  int64_t getReserved() const { return boxed() ? heldBox()->reserved : 0; }
  void setReserved(int64_t word);

  /// Whether Value holds a number, or an object that answered as one when it was stored.
  bool hasNumber() const {
    const Form held = form();
    return held == kNumber || (held == kBoxed && heldBox()->HasNumber);
  }

  /// Value as a double; 0.0 without a number. Written by the cell only: a number in place is
  /// read back with its scale from this double.
  double NumberCache = 0.0;

 private:
  /// What a cell keeps outside itself: a Value it cannot hold in place, and the rarely set
  /// fields, at their defaults when unset.
  struct alignas(8) Box {
    core::Value Value;
    int64_t reserved = 0;
    core::Value Details;
    core::FormattedString ToolTip;
    int32_t EditMode = 0;
    bool HasNumber = false;
  };
  /// How the cell holds its Value: the low two bits of m_word.
  enum Form : uint8_t { kNoValue = 0, kNumber = 1, kBoxed = 2 };
  static constexpr uint64_t kFormBits = 3;
  /// Bits of m_word, unboxed.
  static constexpr uint64_t kNegative = 4;
  /// The tool tip is a plain empty text under "#" rather than none.
  static constexpr uint64_t kEmptyToolTip = 8;
  /// kNumber: the magnitude stands above these bits.
  static constexpr int kLimbShift = 4;

  Form form() const { return static_cast<Form>(m_word & kFormBits); }
  bool boxed() const { return form() == kBoxed; }
  Box* heldBox() const {
    return reinterpret_cast<Box*>(static_cast<uintptr_t>(m_word & ~kFormBits));
  }
  void setBox(Box* box) {
    m_word = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(box)) | kBoxed;
  }
  /// HasNumber of a boxed cell; unboxed it follows the form. A writer of the value sets it both
  /// before (a box that may go compares it with the new value) and after (a box the value made).
  void setBoxedHasNumber(bool hasNumber) {
    if (boxed()) heldBox()->HasNumber = hasNumber;
  }
  /// The number held in place (form kNumber).
  core::Numeric inPlaceNumber() const;
  /// Takes value in place when it can be held there (the cell holds no box); NumberCache is
  /// already the value's.
  bool holdInPlace(const core::Value& value);
  /// The same for the number (-1)^negative * magnitude / 10^scale, normalized.
  bool holdNumberInPlace(bool negative, uint64_t magnitude, int32_t scale);
  /// The box, made from the fields as they stand.
  Box& box();
  /// A box that holds nothing the cell cannot hold in place goes, so that clearing a cell gives
  /// its bytes back.
  void settle();
  /// Value = value (NumberCache, set before, and HasNumber of a box are the caller's).
  template <class V>
  void storeValue(V&& value);
  /// Value of other, whose NumberCache this cell holds already (HasNumber of a box is the
  /// caller's).
  void assignValue(const ChartValueData& other);
  /// Details, ToolTip and EditMode of other; the reserved word stays.
  void assignRare(const ChartValueData& other);
  /// Takes other's box, which other gives up; the reserved word stays this cell's.
  void takeBox(ChartValueData& other);

  /// kNoValue: the flags. kNumber: the magnitude (0 for zero) above kLimbShift, the sign and the
  /// flags; its scale is the one scaleInPlace gives with NumberCache. kBoxed: the box's address.
  uint64_t m_word;
};

static_assert(sizeof(ChartValueData) == 16, "a cell keeps 16 bytes in place");

}  // namespace chart
