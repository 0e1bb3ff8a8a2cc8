/*
 * Converts the chart's repeated data elements, that is columns, values with their cells, and
 * intervals, to and from XML records. Each writer loops over a collection and emits one record per
 * entry; each reader handles a single record and is called again for the next. Order inside a
 * record matters: for values and intervals a key property supplies the object that the later
 * properties fill, whereas a column is collected first and appended when its type arrives. Ids are
 * read through unsigned64Of, so the signed and the unsigned notation of the same 64 bits give the
 * same id.
 */
#include "gantt/xml/GanttDataXml.h"

#include <limits>
#include <optional>

#include "gantt/GanttChart.h"
#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/GanttDataInterfaces.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "module/XmlNamespaces.h"
#include "platform/core/RecordValues.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"
#include "xml/XmlVersions.h"

namespace chart {

namespace {

// Key and id are separate properties: the key picks the value within the chart, the id is then set
// on that value with setID.
enum ValueProperty : int32_t {
  kValueKey = 0,
  kValueId = 1,
  kValueText = 2,
  kValueDetails = 3,
  kValueEdit = 4,
  kValueBackColor = 5,
  kValueTextColor = 6,
  kValueColor = 7,
  kValueSecondColor = 8,
  kValueData = 9,
  kValueFlag = 10,
};

// kIntervalKey is the id of the value the interval belongs to, kIntervalId the interval's own id.
// Several intervals can share a key, so the key does not identify one of them.
enum IntervalProperty : int32_t {
  kIntervalKey = 0,
  kIntervalValueId = 1,
  kIntervalBegin = 2,
  kIntervalEnd = 3,
  kIntervalText = 4,
  kIntervalDetails = 5,
  kIntervalColor = 6,
  kIntervalId = 7,
  kIntervalTextColor = 8,
};

// The type has the highest number and must be written behind the other four, since its arrival is
// what makes the reader append the column.
enum ColumnProperty : int32_t {
  kColumnId = 0,
  kColumnName0 = 1,
  kColumnName1 = 2,
  kColumnTitle = 3,
  kColumnType = 4
};

// The column id goes ahead of the cell's value; the reader stores a cell as soon as its value
// arrives and must know the column by then.
enum CellProperty : int32_t { kCellColumn = 0, kCellValue = 1 };

uint64_t readId(XmlObjectReader& in) { return unsigned64Of(in.readNumber(XmlFault::TypeError)); }

// For records whose properties read well one by one but come in the wrong order or are refused by
// the chart. Since it never returns, callers may use what they have tested right after the call.
[[noreturn]] void failShape(XmlObjectReader& in, const char16_t* detail) {
  throw makeXmobReadError(in.reader(), {}, tql::WString(detail));
}

// Turns a getter that fills an out parameter into an expression, so that a colour can be passed
// directly within a write call.
template <class Get>
core::Color colorOf(Get get) {
  core::Color color;
  get(color);
  return color;
}

void writeCells(XmlObjectWriter& out, int32_t number, IGanttChart& chart, IGanttChartValue& value) {
  com::ComPtr<IGanttChartValueData> data = value.getData();
  com::ComPtr<IGanttChartDataColumns> columns = chart.getDataColumns();
  // A value without cell data, or a chart without a column collection, gives no cell records and
  // no error.
  if (!data || !columns) return;
  xmob::IXmobObjectType* cellType =
      lookupXmlObjectType(out.serializer(), kChartNamespace, u"GanttChartDTValueData");
  // The columns lead the loop, not the stored cells, so cells come out in column order and each
  // one written belongs to a column of the collection.
  for (uint32_t i = 0; i < columns->count(); ++i) {
    const uint64_t id = columns->idAt(i);
    // A cell that reads as its column's default is not written: the reader makes it so again.
    core::GenericValue cell;
    if (!data->storedCellById(id, cell)) continue;
    out.writeRecord(number, cellType, [&](XmlObjectWriter& entry) {
      // Written as a signed number: an id of 2^63 or more goes out negative, the largest one as
      // -1, and unsigned64Of turns it back into the same bits on reading.
      entry.writeInteger(kCellColumn, static_cast<int64_t>(id));
      entry.writeValue(kCellValue, cell, xmob::kWriteAnyType);
    });
  }
}

void readCells(XmlObjectReader& in, IGanttChartValue* value) {
  com::ComPtr<IGanttChartValueData> data =
      value ? value->getData() : com::ComPtr<IGanttChartValueData>();
  // Holds the column id between the two properties of a cell; being optional, it tells a missing
  // id from the id 0.
  std::optional<uint64_t> column;
  in.readRecord([&](int32_t number) {
    if (number == kCellColumn) {
      column = unsigned64Of(in.readNumber(XmlFault::TypeError));
      return true;
    }
    if (number != kCellValue) return false;
    const core::GenericValue cell(in.readValue());
    if (!column) failShape(in, u"a data cell comes before its column");
    // Without cell data the cell is still read and its order checked, but then dropped.
    if (data && !data->setCellById(*column, cell))
      failShape(in, u"the value has no data column of that id");
    // Each column id serves one cell. With column 3 followed by two values, the second value fails
    // as coming before its column and does not overwrite the first.
    column.reset();
    return true;
  });
}

}  // namespace

void writeGanttId(XmlObjectWriter& out, int32_t number, uint64_t id) {
  out.writeValue(number, core::Value(core::Numeric(id)));
}

core::Date readGanttDate(XmlObjectReader& in) {
  const core::Value value = in.readValue();
  if (!value.isDate()) in.fail(XmlFault::TypeError);
  return value.getDate();
}

uint64_t unsigned64Of(const core::Numeric& number) {
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  // Negative numbers take this branch too: -1 becomes 18446744073709551615, that is 2^64 - 1.
  if (number < core::Numeric(kHalf)) return static_cast<uint64_t>(number.toInt64());
  // toInt64 cannot hold the upper half of the range, so 2^63 is taken off first and added back
  // below: 2^63 + 5 leaves a rest of 5 and returns kHalf + 5.
  const core::Numeric rest = number - core::Numeric(kHalf);
  // Numbers from 2^64 on are held at the largest id: 2^64 itself leaves a rest of 2^63 and gives
  // 2^64 - 1, where plain arithmetic would wrap round to 0.
  if (rest >= core::Numeric(kHalf)) return std::numeric_limits<uint64_t>::max();
  return kHalf + static_cast<uint64_t>(rest.toInt64());
}

void writeGanttValuesXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart) {
  com::ComPtr<GanttChartInternal> internal = com::queryInterface<GanttChartInternal>(&chart);
  // A chart that does not offer the internal interface writes no values and raises no error.
  if (!internal) return;
  const bool hasDataTable = out.targetVersion() >= kXmlGanttDataTableVersion;
  xmob::IXmobObjectType* type =
      lookupXmlObjectType(out.serializer(), kChartNamespace, u"ChartValue");
  for (const auto& [key, value] : *internal->getValues()) {
    out.writeRecord(number, type, [&](XmlObjectWriter& entry) {
      writeGanttId(entry, kValueKey, key);
      writeGanttId(entry, kValueId, value->getID());
      entry.writeLocalString(kValueText, value->textRef());
      core::GenericValue details;
      value->getDetails(details);
      // Empty details are left out, and on reading the value then keeps the details it was made
      // with.
      if (!details.isEmpty()) entry.writeValue(kValueDetails, details, xmob::kWriteAnyType);
      entry.writeBoolean(kValueEdit, value->getEdit());
      entry.writeColor(kValueBackColor, colorOf([&](core::Color& c) { value->getBackColor(c); }));
      entry.writeColor(kValueTextColor, colorOf([&](core::Color& c) { value->getTextColor(c); }));
      entry.writeColor(kValueColor, colorOf([&](core::Color& c) { value->getColor(c); }));
      entry.writeColor(kValueSecondColor,
                       colorOf([&](core::Color& c) { value->getSecondColor(c); }));
      if (hasDataTable) {
        writeCells(entry, kValueData, chart, *value);
        entry.writeBoolean(kValueFlag, value->getFlag());
      }
    });
  }
}

void readGanttValueXml(XmlObjectReader& in, GanttChart& chart) {
  com::ComPtr<IGanttChartValue> value;
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kValueKey:
        // Everything after the key goes to this value; a second key in the same record redirects
        // the properties that follow it to another value.
        value = chart.getValue(readId(in), false, true);
        if (!value) in.failRead();
        return true;
      case kValueId: {
        // The content is read before value is tested, here and in the cases below up to the
        // colours, so that a property ahead of the key is still consumed and the reader stands at
        // the next one.
        const uint64_t id = readId(in);
        if (value) value->setID(id);
        return true;
      }
      case kValueText: {
        const core::LocalWString text = in.readLocalString(XmlFault::TypeError);
        if (value) value->setText(text);
        return true;
      }
      case kValueDetails: {
        const core::GenericValue details(in.readValue());
        if (value) value->setDetails(details);
        return true;
      }
      case kValueEdit: {
        const bool edit = in.readBoolean(XmlFault::TypeError);
        if (value) value->setEdit(edit);
        return true;
      }
      case kValueBackColor:
      case kValueTextColor:
      case kValueColor:
      case kValueSecondColor: {
        const core::Color color = in.readColor(XmlFault::TypeError);
        if (!value) return true;
        if (number == kValueBackColor)
          value->setBackColor(color);
        else if (number == kValueTextColor)
          value->setTextColor(color);
        else if (number == kValueColor)
          value->setColor(color);
        else
          value->setSecondColor(color);
        return true;
      }
      case kValueData:
        if (value)
          readCells(in, value.get());
        else
          in.skip();
        return true;
      case kValueFlag: {
        const bool flag = in.readBoolean(XmlFault::TypeError);
        if (value) value->setFlag(flag);
        return true;
      }
    }
    return false;
  });
}

void writeGanttIntervalsXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart) {
  com::ComPtr<GanttChartInternal> internal = com::queryInterface<GanttChartInternal>(&chart);
  if (!internal) return;
  xmob::IXmobObjectType* type =
      lookupXmlObjectType(out.serializer(), kChartNamespace, u"ChartInterval");
  // The key written here is the id of the interval's value; the interval's own id follows as
  // kIntervalId.
  for (const auto& [key, interval] : *internal->getIntervals()) {
    out.writeRecord(number, type, [&](XmlObjectWriter& entry) {
      writeGanttId(entry, kIntervalKey, key);
      writeGanttId(entry, kIntervalValueId, interval->getValueId());
      entry.writeValue(kIntervalBegin, core::Value(interval->getBegin()));
      entry.writeValue(kIntervalEnd, core::Value(interval->getEnd()));
      entry.writeLocalString(kIntervalText, interval->text());
      core::GenericValue details;
      interval->getDetails(details);
      if (!details.isEmpty()) entry.writeValue(kIntervalDetails, details, xmob::kWriteAnyType);
      entry.writeColor(kIntervalColor, colorOf([&](core::Color& c) { interval->getColor(c); }));
      writeGanttId(entry, kIntervalId, interval->getId());
      entry.writeColor(kIntervalTextColor,
                       colorOf([&](core::Color& c) { interval->getTextColor(c); }));
    });
  }
}

void readGanttIntervalXml(XmlObjectReader& in, GanttChart& chart) {
  // A plain pointer that is not released here; it is used only until this record has been filed.
  IGanttChartInterval* interval = nullptr;
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kIntervalKey:
        // Adds a new interval for each key: two records with key 5 give value 5 two intervals, and
        // neither replaces the other.
        interval = chart.addInterval(readId(in), false, false);
        if (!interval) in.failRead();
        return true;
      case kIntervalValueId:
      case kIntervalId: {
        const uint64_t id = readId(in);
        if (interval && number == kIntervalValueId)
          interval->setValueId(id);
        else if (interval)
          interval->setId(id);
        return true;
      }
      case kIntervalBegin:
      case kIntervalEnd: {
        const core::Date date = readGanttDate(in);
        if (interval && number == kIntervalBegin)
          interval->setBegin(date);
        else if (interval)
          interval->setEnd(date);
        return true;
      }
      case kIntervalText: {
        const core::LocalWString text = in.readLocalString(XmlFault::TypeError);
        if (interval) interval->setText(text);
        return true;
      }
      case kIntervalDetails: {
        const core::GenericValue details(in.readValue());
        if (interval) interval->setDetails(details);
        return true;
      }
      case kIntervalColor:
      case kIntervalTextColor: {
        const core::Color color = in.readColor(XmlFault::TypeError);
        if (interval && number == kIntervalColor)
          interval->setColor(color);
        else if (interval)
          interval->setTextColor(color);
        return true;
      }
    }
    return false;
  });
  // Filing waits for the end of the record because the interval's own id comes well after its key.
  // The pointer is null if the record had no key. An interval without an id is numbered later by
  // numberReadIntervals, which readGanttChartXml calls after the last element.
  if (interval) chart.fileReadInterval(*interval);
}

void writeGanttDataColumnsXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart) {
  com::ComPtr<IGanttChartDataColumns> columns = chart.getDataColumns();
  if (!columns) return;
  xmob::IXmobObjectType* type =
      lookupXmlObjectType(out.serializer(), kChartNamespace, u"GanttChartDTDataColumn");
  for (uint32_t i = 0; i < columns->count(); ++i) {
    com::ComPtr<IGanttChartDataColumn> column = columns->getAt(i);
    // An empty entry is passed over; the columns around it keep their order.
    if (!column) continue;
    out.writeRecord(number, type, [&](XmlObjectWriter& entry) {
      entry.writeInteger(kColumnId, static_cast<int64_t>(column->getId()));
      entry.writeString(kColumnName0, column->getName(0));
      entry.writeString(kColumnName1, column->getName(1));
      entry.writeLocalString(kColumnTitle, column->getTitle());
      // The value type is packed into a type description object, from which the reader takes it
      // back through ITypeDomainPatternValue.
      entry.writeValue(
          kColumnType,
          core::Value(core::makeTypeDescriptionValue(column->getValueType()).as<core::IValue>()));
    });
  }
}

void readGanttDataColumnXml(XmlObjectReader& in, IGanttChart& chart) {
  com::ComPtr<IGanttChartDataColumns> columns = chart.getDataColumns();
  if (!columns) in.failRead();
  // Optionals tell a property that was not read from one that is empty or zero: an empty title is
  // accepted, a missing one is not.
  std::optional<uint64_t> id;
  std::optional<tql::WString> name0;
  std::optional<tql::WString> name1;
  std::optional<core::LocalWString> title;
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kColumnId:
        id = unsigned64Of(in.readNumber(XmlFault::TypeError));
        return true;
      case kColumnName0:
        name0 = in.readString(XmlFault::TypeError);
        return true;
      case kColumnName1:
        name1 = in.readString(XmlFault::TypeError);
        return true;
      case kColumnTitle:
        title = in.readLocalString(XmlFault::TypeError);
        return true;
      case kColumnType: {
        com::ComPtr<core::ITypeDomainPatternValue> typeValue =
            in.readObject<core::ITypeDomainPatternValue>(XmlFault::TypeError);
        core::TypeDomainPattern type;
        typeValue->get(type);
        // Must precede the append, which dereferences all four.
        if (!id || !name0 || !name1 || !title)
          failShape(in, u"a data column's type comes before its id, names or title");
        if (!columns->append(name0->view(), name1->view(), type, *title, *id))
          failShape(in, u"the data column is refused: its id or a name is taken");
        // Cleared so that a further type in the same record cannot append a column from the id,
        // names and title of the one before.
        id.reset();
        name0.reset();
        name1.reset();
        title.reset();
        return true;
      }
    }
    return false;
  });
}

}  // namespace chart
