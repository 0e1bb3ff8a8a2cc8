/*
 * Supplies a reference-counted data object that plays the host's side when a chart binds to data.
 * A reader takes column keys and titles from it, walks the rows with nextRow and passes each row
 * object back to cellValue, which finds the cells by the row's position. The same object is its
 * own connection point: a sink joins through FindConnectionPoint and Advise, and tests fire events
 * by calling that sink directly. Tests can also alter the table or the claimed column count
 * between calls.
 */
#pragma once
// A host data object over a small table, for the tests of binding a chart to one.
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ChartDataHostInterfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/tql/Utf.h"

namespace chart::test {

inline tql::WString text(const char* utf8Text) { return tql::fromUtf8(utf8Text); }

/// One row of the test data object, known by its position.
class TestRow final : public IUnknown {
 public:
  explicit TestRow(int32_t index) : m_index(index) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IUnknown::iid) return E_NOINTERFACE;
    *out = this;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_count); }
  uint32_t Release() override {
    const int32_t count = --m_count;
    if (count == 0) delete this;
    return static_cast<uint32_t>(count);
  }
  int32_t index() const { return m_index; }

 private:
  ~TestRow() = default;
  // Starts at one: nextRow passes this first reference to its caller, who must release it.
  std::atomic<int32_t> m_count{1};
  int32_t m_index;
};

/// A host data object over a table: columns with keys and titles, rows of cells by key, a data
/// title and one connection point for its events.
class TestDataObject final : public DataHostRows,
                             public DataHostColumns,
                             public ChartDataHost,
                             public IConnectionPointContainer,
                             public IConnectionPoint {
 public:
  struct Column {
    int32_t key;
    const char* title;
  };
  using Row = std::map<int32_t, core::Value>;

  TestDataObject(std::vector<Column> columns, std::vector<Row> rows)
      : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // IUnknown is answered through the DataHostRows base each time, since COM identity needs one
    // fixed pointer. IConnectionPoint is not answered here; it is reached through
    // FindConnectionPoint.
    if (iid == IUnknown::iid || iid == DataHostRows::iid)
      *out = static_cast<DataHostRows*>(this);
    else if (iid == DataHostColumns::iid)
      *out = static_cast<DataHostColumns*>(this);
    else if (iid == ChartDataHost::iid)
      *out = static_cast<ChartDataHost*>(this);
    else if (iid == IConnectionPointContainer::iid)
      *out = static_cast<IConnectionPointContainer*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_count); }
  uint32_t Release() override {
    const int32_t count = --m_count;
    if (count == 0) delete this;
    return static_cast<uint32_t>(count);
  }

  // DataHostRows
  void hostOperation1() override {}
  void hostOperation2() override {}
  // The row must be a TestRow, as it is cast without a check. A cell missing from the row returns
  // false and leaves out untouched.
  bool cellValue(IUnknown* row, int32_t key, core::Value& out) override {
    // Throws std::out_of_range when the table has since become shorter than the row's position.
    const Row& cells = m_rows.at(static_cast<std::size_t>(static_cast<TestRow*>(row)->index()));
    auto found = cells.find(key);
    if (found == cells.end()) return false;
    out = found->second;
    return true;
  }
  // Any direction but kDataRowFirst steps forward from current, which must then be a TestRow. With
  // two rows the walk gives position 0, then 1, then null because 2 is not below the row count.
  // Each call makes a new object, so the same row can have different pointers.
  void nextRow(IUnknown** row, IUnknown* current, int32_t direction) override {
    int32_t next = direction == kDataRowFirst ? 0 : static_cast<TestRow*>(current)->index() + 1;
    *row = next < static_cast<int32_t>(m_rows.size()) ? new TestRow(next) : nullptr;
  }

  // DataHostColumns
  int32_t columnCount() override {
    // A claimed count wins over the real one, so a reader that trusts it can ask columnKeyAt for
    // an index past the columns, where at() throws.
    return m_columnCount ? *m_columnCount : static_cast<int32_t>(m_columns.size());
  }
  int32_t columnKeyAt(int32_t index) override {
    return m_columns.at(static_cast<std::size_t>(index)).key;
  }
  bool columnTitle(int32_t key, tql::WString& out) override {
    for (const Column& column : m_columns)
      if (column.key == key) {
        out = text(column.title);
        return true;
      }
    return false;
  }

  // ChartDataHost
  void refresh() override { ++m_refreshes; }
  void hostOperation() override {}
  void dataTitle(tql::WString& out) override { out = text("Sales"); }

  // IConnectionPointContainer
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  // The reference goes to the shared count, so holding the connection point keeps the whole data
  // object alive.
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override {
    *out = nullptr;
    if (iid != DataHostEvents::iid) return CONNECT_E_NOCONNECTION;
    *out = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }

  // IConnectionPoint: one sink at a time.
  HRESULT GetConnectionInterface(IID* out) override {
    *out = DataHostEvents::iid;
    return S_OK;
  }
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override {
    *out = static_cast<IConnectionPointContainer*>(this);
    AddRef();
    return S_OK;
  }
  // Refuses a sink that does not offer DataHostEvents. An accepted one replaces any earlier sink
  // and is held until Unadvise or the end of this object.
  HRESULT Advise(IUnknown* sink, uint32_t* cookie) override {
    com::ComPtr<DataHostEvents> events = com::queryInterface<DataHostEvents>(sink);
    if (!events) return CONNECT_E_CANNOTCONNECT;
    m_sink = events;
    *cookie = 7;
    return S_OK;
  }
  HRESULT Unadvise(uint32_t cookie) override {
    // The cookie must be the one Advise gives, and a sink must be present, so a second Unadvise in
    // a row is refused.
    if (cookie != 7 || !m_sink) return CONNECT_E_NOCONNECTION;
    m_sink = nullptr;
    return S_OK;
  }
  HRESULT EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

  // Null when nobody is connected, which is how tests see that a binding has left; the pointer
  // carries no reference of its own.
  DataHostEvents* sink() const { return m_sink.get(); }
  // Gives the live table, so a test can change rows while a chart is bound; no event is sent by
  // doing so.
  std::vector<Row>& rows() { return m_rows; }
  int32_t refreshes() const { return m_refreshes; }
  /// A column count that the object claims regardless of its columns.
  void claimColumnCount(int32_t count) { m_columnCount = count; }

 private:
  ~TestDataObject() = default;
  std::atomic<int32_t> m_count{1};
  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
  com::ComPtr<DataHostEvents> m_sink;
  int32_t m_refreshes = 0;
  // Empty until claimColumnCount is called; while empty, the size of m_columns is reported.
  std::optional<int32_t> m_columnCount;
};

}  // namespace chart::test
