#pragma once
// The data columns of a Gantt chart's data table and their collection.
#include <cstdint>
#include <string_view>

#include "gantt/GanttValueDataInterfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ids/GanttDataTableIds.h"
#include "platform/core/LocalWString.h"
#include "platform/core/TypeDomainPattern.h"

namespace chart {

class GanttDataOwner;

/// The id that names no column: as an argument it asks for an automatic id, as a result it means
/// that nothing was found.
inline constexpr uint64_t kNullColumnId = ~uint64_t{0};

/// One data column: an id, a name per script language (0 English, 1 Russian), a title and the
/// types its cells take. It is attached while its chart's collection (the sample one for a sample
/// column) holds this very object under a real id.
struct IGanttChartDataColumn : IGanttAttachable {
  static constexpr IID iid = ids::kIID_IGanttChartDataColumn;
  virtual uint64_t getId() = 0;
  virtual void setId(uint64_t id) = 0;
  /// The empty string for a language other than 0 and 1.
  virtual tql::WString getName(int32_t language) = 0;
  /// Ignored for a language other than 0 and 1.
  virtual void setName(std::u16string_view name, int32_t language) = 0;
  virtual core::LocalWString getTitle() = 0;
  virtual tql::WString getTitleText(std::u16string_view languageCode) = 0;
  virtual void setTitle(const core::LocalWString& title) = 0;
  virtual core::TypeDomainPattern getValueType() = 0;
  virtual void setValueType(const core::TypeDomainPattern& type) = 0;
  /// The chart (not counted), or null.
  virtual GanttDataOwner* getOwner() = 0;
  virtual void setOwner(GanttDataOwner* owner) = 0;
  virtual void detach() = 0;
  virtual bool isSampleData() = 0;
  virtual void setSampleData(bool sample) = 0;

 protected:
  ~IGanttChartDataColumn() = default;
};

/// The ordered data columns of a chart. Column ids are unique; ids 0 and 1 belong to the built-in
/// point and text columns, so automatic ids start at 2. Every name is a valid platform name,
/// unique ignoring case within its language and none of "Point", "Точка", "Text", "Текст" in any
/// letter case. An unbound collection (no owner) does nothing and answers its empty result (null,
/// 0, -1, kNullColumnId or false); no operation throws.
struct IGanttChartDataColumns : IGanttAttachable {
  static constexpr IID iid = ids::kIID_IGanttChartDataColumns;
  virtual GanttDataOwner* getOwner() = 0;
  /// Also gives every column the owner.
  virtual void setOwner(GanttDataOwner* owner) = 0;
  /// Becomes a copy of other's columns (names, type, title, id); only when both are bound.
  virtual void assign(IGanttChartDataColumns* other) = 0;
  virtual com::ComPtr<IGanttChartDataColumn> append(std::u16string_view name0,
                                                    std::u16string_view name1,
                                                    const core::TypeDomainPattern& type,
                                                    const core::LocalWString& title,
                                                    uint64_t id) = 0;
  /// A new column before position (position == count appends) with the given id or, for
  /// kNullColumnId, the next free automatic one; null and nothing changed when the position, a
  /// name or the id is refused.
  virtual com::ComPtr<IGanttChartDataColumn> insert(uint32_t position, std::u16string_view name0,
                                                    std::u16string_view name1,
                                                    const core::TypeDomainPattern& type,
                                                    const core::LocalWString& title,
                                                    uint64_t id) = 0;
  virtual void removeAt(uint32_t position) = 0;
  virtual void removeById(uint64_t id) = 0;
  /// Detaches and drops every column; automatic ids start at 2 again.
  virtual void clear() = 0;
  /// Exchanges the column at position with the one offset places away, when both exist.
  virtual void move(uint32_t position, int32_t offset) = 0;
  virtual void moveById(uint64_t id, int32_t offset) = 0;
  virtual uint32_t count() = 0;
  virtual com::ComPtr<IGanttChartDataColumn> getAt(uint32_t position) = 0;
  virtual com::ComPtr<IGanttChartDataColumn> getByName(std::u16string_view name,
                                                       int32_t language) = 0;
  virtual com::ComPtr<IGanttChartDataColumn> getById(uint64_t id) = 0;
  /// The first position whose name in language equals name ignoring case; -1 otherwise.
  virtual int32_t indexOfName(std::u16string_view name, int32_t language) = 0;
  virtual int32_t indexOfId(uint64_t id) = 0;
  virtual int32_t indexOf(IGanttChartDataColumn* column) = 0;
  virtual uint64_t idAt(uint32_t position) = 0;
  virtual uint64_t idOfName(std::u16string_view name, int32_t language) = 0;
  virtual uint64_t idOf(IGanttChartDataColumn* column) = 0;
  virtual bool containsName(std::u16string_view name, int32_t language) = 0;
  virtual bool containsId(uint64_t id) = 0;
  virtual bool contains(IGanttChartDataColumn* column) = 0;
  virtual bool isIdFree(uint64_t id) = 0;
  /// Not a built-in column's name and not yet used in language.
  virtual bool isNameAllowed(std::u16string_view name, int32_t language) = 0;
  /// Unbinds the collection and detaches every column.
  virtual void detachAll() = 0;
  virtual bool isSampleData() = 0;
  virtual void setSampleData(bool sample) = 0;

 protected:
  ~IGanttChartDataColumns() = default;
};

}  // namespace chart
