/*
 * Keeps records in a vector, where a record's position serves as its id, together with a map from
 * record back to position. Interning searches the map and appends to both on a miss. Reordering
 * and reading build a complete new vector first and hand it to assign, which moves it in and
 * rebuilds the map. The two members must change together, because intern takes the positions it
 * returns straight from the map.
 */
#pragma once
// The operations of ColorRecordTable, for the sources that instantiate it for their records.
#include "chartobject/ColorRecordTable.h"
#include "module/ChartException.h"
#include "platform/core/ListStream.h"

namespace chart {

namespace color_record_detail {
inline constexpr int32_t kFormatVersion = 0;
// The smallest record list: its begin, one item tag and its end.
inline constexpr std::size_t kMinRecordBytes = 3;
}  // namespace color_record_detail

template <class Record>
void ColorRecordTable<Record>::clear() {
  m_records.clear();
  m_index.clear();
}

template <class Record>
uint32_t ColorRecordTable<Record>::intern(const Record& record) {
  auto found = m_index.lower_bound(record);
  // lower_bound gives the first key not less than the record, so if the record is not less than
  // that key either, the two are equal. On a miss the same iterator is the insertion hint, which
  // saves a second search.
  if (found != m_index.end() && !m_index.key_comp()(record, found->first)) return found->second;
  const uint32_t position = count();
  m_records.push_back(record);
  m_index.emplace_hint(found, record, position);
  return position;
}

template <class Record>
const Record& ColorRecordTable<Record>::recordAt(uint32_t position) const {
  // One shared default per record type lives until the program ends, so the returned reference
  // stays valid. A reference into m_records does not survive an intern that makes the vector grow.
  static const Record defaultRecord;
  return position < m_records.size() ? m_records[position] : defaultRecord;
}

template <class Record>
void ColorRecordTable<Record>::reorder(const std::map<uint32_t, uint32_t>& positions) {
  // With records A, B, C and the entries 0 to 1 and 2 to 0 the result is C, A: B is dropped. A
  // target that no entry names keeps a default record.
  std::vector<Record> records(positions.size());
  for (const auto& [from, to] : positions) {
    if (from >= m_records.size() || to >= records.size()) continue;
    records[to] = m_records[from];
  }
  assign(std::move(records));
}

template <class Record>
void ColorRecordTable<Record>::copyFrom(const ColorRecordTable& other) {
  if (&other == this) return;
  m_records = other.m_records;
  m_index = other.m_index;
}

template <class Record>
void ColorRecordTable<Record>::copyFromTable(const ColorRecordTableBase& other) {
  // A table of another record type is ignored and this one stays as it is.
  if (const auto* same = dynamic_cast<const ColorRecordTable*>(&other)) copyFrom(*same);
}

template <class Record>
std::unique_ptr<ColorRecordTableBase> ColorRecordTable<Record>::clone() const {
  return std::make_unique<ColorRecordTable>(*this);
}

template <class Record>
void ColorRecordTable<Record>::assign(std::vector<Record> records) {
  m_records = std::move(records);
  rebuildIndex();
}

template <class Record>
void ColorRecordTable<Record>::indexList(std::vector<uint32_t>& out) const {
  out.resize(m_records.size());
  for (uint32_t i = 0; i < out.size(); ++i) out[i] = i;
}

template <class Record>
void ColorRecordTable<Record>::rebuildIndex() {
  m_index.clear();
  // Assignment through the subscript lets the later of two equal records win.
  for (uint32_t i = 0; i < m_records.size(); ++i) m_index[m_records[i]] = i;
}

template <class Record>
void ColorRecordTable<Record>::toStream(core::ListOutStream& stream) const {
  stream.putBeginOfList();
  stream.put(color_record_detail::kFormatVersion);
  stream.put(count());
  for (const Record& record : m_records) writeColorRecord(stream, record);
  stream.putEndOfList();
}

template <class Record>
void ColorRecordTable<Record>::fromStream(core::ListInStream& stream) {
  stream.getBeginOfList();
  stream.getInt();
  const uint32_t recordCount = stream.getUInt();
  // Tested before the vector is allocated, so a damaged count cannot ask for a huge block.
  // Dividing avoids the overflow a multiplication could have: 30 remaining bytes admit at most 10
  // records.
  if (recordCount > stream.remaining() / color_record_detail::kMinRecordBytes) {
    throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  }
  // Records are read into a local vector; an exception on the way leaves the table unchanged.
  std::vector<Record> records(recordCount);
  for (Record& record : records) readColorRecord(stream, record);
  stream.skipListContent();
  stream.getEndOfList();
  assign(std::move(records));
}

}  // namespace chart
