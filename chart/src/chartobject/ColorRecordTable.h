#pragma once
// A table of distinct colour records: the colours of a store's items, each combination once.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/Color.h"

namespace core {
class ListOutStream;
class ListInStream;
}  // namespace core

namespace chart {

/// A total order of colours consistent with their equality (kind, colour word, style entry,
/// constructed flag).
inline auto colorOrderKey(const core::Color& color) {
  const core::CompositeID& entry = color.styleEntry();
  return std::make_tuple(static_cast<int32_t>(color.kind()), color.colorRef(), entry.number,
                         entry.isPredefined, entry.guid, color.isConstructed());
}

/// What a store does with its colour table without knowing its records: count and renumber them,
/// copy the table, and write and read its list form.
class ColorRecordTableBase {
 public:
  virtual ~ColorRecordTableBase() = default;
  virtual uint32_t count() const = 0;
  virtual void reorder(const std::map<uint32_t, uint32_t>& positions) = 0;
  /// Becomes a copy of other when other holds records of the same kind; nothing otherwise.
  virtual void copyFromTable(const ColorRecordTableBase& other) = 0;
  virtual std::unique_ptr<ColorRecordTableBase> clone() const = 0;
  virtual void toStream(core::ListOutStream& stream) const = 0;
  virtual void fromStream(core::ListInStream& stream) = 0;

 protected:
  ColorRecordTableBase() = default;
  ColorRecordTableBase(const ColorRecordTableBase&) = default;
  ColorRecordTableBase& operator=(const ColorRecordTableBase&) = default;
};

/// Orders records lexicographically over their colours; a record type supplies colorRecordKey.
template <class Record>
struct ColorRecordLess {
  bool operator()(const Record& a, const Record& b) const {
    return colorRecordKey(a) < colorRecordKey(b);
  }
};

/// The records by position (the colour index) and an index from record to position. Interning
/// never removes a record: one that no item uses any more stays until the store compacts the
/// table. A record type supplies colorRecordKey, writeColorRecord and readColorRecord.
/// Its list form: version 0, count, then each record's own list.
template <class Record>
class ColorRecordTable : public ColorRecordTableBase {
 public:
  void clear();
  uint32_t count() const override { return static_cast<uint32_t>(m_records.size()); }
  /// The position of an equal record, appending record when there is none.
  uint32_t intern(const Record& record);
  /// The default record for a position beyond the table (a damaged stream can name one).
  const Record& recordAt(uint32_t position) const;
  /// Builds a table of as many records as positions has entries: new[to] = old[from] in
  /// ascending from order (the later of two entries with one target wins). An entry whose
  /// source or target lies outside the tables is skipped.
  void reorder(const std::map<uint32_t, uint32_t>& positions) override;
  void copyFrom(const ColorRecordTable& other);
  void copyFromTable(const ColorRecordTableBase& other) override;
  std::unique_ptr<ColorRecordTableBase> clone() const override;
  /// Replaces the table by records, in their order, equal ones included.
  void assign(std::vector<Record> records);
  /// 0, 1, ..., count - 1.
  void indexList(std::vector<uint32_t>& out) const;
  /// The index again from the records; of equal records the later position is entered.
  void rebuildIndex();

  void toStream(core::ListOutStream& stream) const override;
  /// Reads the form of toStream; a count larger than the rest of the stream, or any damage,
  /// raises core::Exception and leaves the table as it was.
  void fromStream(core::ListInStream& stream) override;

 private:
  std::vector<Record> m_records;
  std::map<Record, uint32_t, ColorRecordLess<Record>> m_index;
};

}  // namespace chart
