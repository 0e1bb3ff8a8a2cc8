// The designer's table over a series' trend lines: rows are the lines' item handles, cells their
// settings.
#include "annotations/ChartTrendlinesObject.h"
#include "annotations/ListEditingRows.h"
#include "annotations/TrendlineItemHandle.h"
#include "engine/IChart.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/RecordValues.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The numbers are written out because 9 names no cell; getCell answers false for it.
enum Cell : int32_t {
  kTypeCell = 0,
  kDegreeCell = 1,
  kFactorCell = 2,
  kStockValueCell = 3,
  kColorCell = 4,
  kLineCell = 5,
  kMarkerCell = 6,
  kTextCell = 7,
  kEquationAreaCell = 8,
  kShowInLegendCell = 10,
  kShowEquationCell = 11,
  kShowDeterminationCell = 12,
};

/// The item number of an enumeration value, whatever enumeration it is of; false for another value.
bool enumCodeOf(const core::GenericValue& value, int32_t& code) {
  core::IValue* object = value.getIValue();
  const void* data = object ? object->getDataPtr() : nullptr;
  if (!data) return false;
  code = *static_cast<const int32_t*>(data);
  return true;
}

}  // namespace

// Resolves a row in two steps: the handle gives the line, then the line must be found in this
// collection. A row of another series' collection, or one whose line is gone, therefore gives
// null, and the cell and row methods below rely on that test before touching a line.
ITrendline* ChartTrendlinesObject::lineOfRow(IUnknown* row) {
  ITrendline* line = trendlineOfHandle(row);
  return line && indexOfItem(line) >= 0 ? line : nullptr;
}

// The way back from lineOfRow: the item hands out its own handle. Null when the item does not
// answer TrendlineHandleSource.
com::ComPtr<IUnknown> ChartTrendlinesObject::rowOf(uint32_t index) {
  com::ComPtr<TrendlineHandleSource> source =
      com::queryInterface<TrendlineHandleSource>(itemAt(index));
  return source ? com::ComPtr<IUnknown>(source->itemHandle()) : nullptr;
}

// A collection without a chart has nothing to redraw, so its cells can still be edited.
void ChartTrendlinesObject::recalculateChart() {
  if (m_chart) m_chart->recalculateAndRefresh(true, nullptr);
}

bool ChartTrendlinesObject::makeRowRecord(IUnknown* row, ListRowRecord& record) {
  if (!lineOfRow(row)) return false;
  fillFlatRowRecord(row, record);
  return true;
}

// A false answer leaves value untouched. Enumerated settings travel as a number together with the
// class id of their enumeration's manager, while colour, line and text are wrapped in values of
// their own.
bool ChartTrendlinesObject::getCell(IUnknown* row, int32_t cell, core::GenericValue& value) {
  ITrendline* line = lineOfRow(row);
  if (!line) return false;
  switch (cell) {
    case kTypeCell:
      putEnumValue(value, ids::kCLSID_ChartTrendlineApproximationTypeManager,
                   line->approximationType());
      return true;
    case kDegreeCell:
      value.assign(static_cast<int32_t>(line->approximationDegree()));
      return true;
    case kFactorCell:
      putEnumValue(value, ids::kCLSID_ChartTrendlineFactorManager, line->factor());
      return true;
    case kStockValueCell:
      putEnumValue(value, ids::kCLSID_StockChartUsedPointValueManager, line->stockValue());
      return true;
    case kColorCell:
      putColorValue(value, line->color());
      return true;
    case kLineCell:
      value.assign(newLineValue(line->line()));
      return true;
    case kMarkerCell:
      putEnumValue(value, ids::kCLSID_ChartMarkerTypeManager, line->marker());
      return true;
    case kTextCell: {
      // Plain mode gives the text as one string; otherwise the cell holds a local-string value
      // made from all the line's strings. setCell takes either form.
      if (m_plainTextCells) {
        value.assign(line->text());
        return true;
      }
      com::ComPtr<core::IValue> text =
          com::queryInterface<core::IValue>(core::makeLocalStringValue(line->textStrings()).get());
      value = text ? core::GenericValue(core::Value(text)) : core::GenericValue();
      return true;
    }
    case kEquationAreaCell: {
      com::ComPtr<core::IValue> area =
          com::queryInterface<core::IValue>(line->equationArea().get());
      value = area ? core::GenericValue(core::Value(area)) : core::GenericValue();
      return true;
    }
    case kShowInLegendCell:
      value.assign(line->showInLegend());
      return true;
    case kShowEquationCell:
      value.assign(line->showEquation());
      return true;
    case kShowDeterminationCell:
      value.assign(line->showDeterminationFactor());
      return true;
    default:
      return false;
  }
}

// A value of the wrong kind for an enumeration, degree, colour, line or flag cell returns false
// before the line is changed, which also skips the recalculation at the end.
bool ChartTrendlinesObject::setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) {
  ITrendline* line = lineOfRow(row);
  if (!line) return false;
  int32_t code = 0;
  switch (cell) {
    case kTypeCell:
    case kFactorCell:
    case kStockValueCell:
    case kMarkerCell:
      if (!enumCodeOf(value, code)) return false;
      if (cell == kTypeCell) line->setApproximationType(code);
      if (cell == kFactorCell) line->setFactor(code);
      if (cell == kStockValueCell) line->setStockValue(code);
      if (cell == kMarkerCell) line->setMarker(code);
      break;
    case kDegreeCell: {
      core::Numeric number;
      if (!tryNumericOf(value, number)) return false;
      const int32_t degree = number.toInt32();
      // The setter takes an unsigned degree, so negative input is raised to 0 first: -3 becomes 0,
      // where a bare cast would give 4294967293.
      line->setApproximationDegree(degree < 0 ? 0u : static_cast<uint32_t>(degree));
      break;
    }
    case kColorCell: {
      // A value that holds no colour leaves the line as it is.
      com::ComPtr<core::IColorValue> color = value.queryObject<core::IColorValue>();
      if (!color) return false;
      core::Color record;
      color->get(record);
      line->setColor(record);
      break;
    }
    case kLineCell: {
      core::KyLine record;
      if (!lineOf(value, record)) return false;
      line->setLine(record);
      break;
    }
    case kTextCell:
      // A local string is tried first so that its separate strings survive the edit. Anything else
      // is stored as one plain string, and a value that is no string, such as the number 5,
      // empties the text.
      if (com::ComPtr<core::ILocalString> text = value.queryObject<core::ILocalString>()) {
        core::LocalWString strings;
        text->get(strings);
        line->setTextStrings(strings);
      } else {
        line->setText(value.isString() ? stringOf(value) : tql::WString());
      }
      break;
    case kEquationAreaCell:
      if (com::ComPtr<IChartLabelArea> area = value.queryObject<IChartLabelArea>())
        line->setEquationArea(area.get());
      break;
    case kShowInLegendCell:
    case kShowEquationCell:
    case kShowDeterminationCell: {
      // Numbers are not converted: 1 is refused, True is accepted.
      if (!value.isBoolean()) return false;
      const bool flag = value.getBoolean();
      if (cell == kShowInLegendCell) line->setShowInLegend(flag);
      if (cell == kShowEquationCell) line->setShowEquation(flag);
      if (cell == kShowDeterminationCell) line->setShowDeterminationFactor(flag);
      break;
    }
    default:
      break;
  }
  recalculateChart();
  return true;
}

// An unresolved row is passed on as index -1. The shared helper picks the target index from the
// direction and calls back to turn it into a handle.
void ChartTrendlinesObject::navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) {
  ITrendline* line = lineOfRow(row);
  out = navigateListRows(itemCount(), row, line ? indexOf(line) : -1, direction,
                         [this](uint32_t index) { return rowOf(index); });
}

// The table is flat, so a request below a parent makes nothing. Without a row the line is
// appended; with a row at index 2 it goes in at 2, or at 3 when after is set. A row that does not
// resolve leaves out null.
void ChartTrendlinesObject::insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after,
                                      int32_t, IUnknown* parent) {
  out = nullptr;
  if (parent) return;
  ITrendline* made = nullptr;
  if (!row) {
    made = add();
  } else {
    ITrendline* line = lineOfRow(row);
    if (!line) return;
    made = insert(static_cast<uint32_t>(indexOf(line)) + (after ? 1u : 0u));
  }
  if (!made) return;
  // Set before changed(), so whatever that call reaches already finds the new row pending.
  // endRowEdit and cancelRowEdit pass the flag on to the shared helpers.
  m_pendingNewRow = true;
  changed();
  out = rowOf(static_cast<uint32_t>(indexOf(made)));
}

void ChartTrendlinesObject::endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) {
  com::ComPtr<TrendlinesExtension> hook = com::queryInterface<TrendlinesExtension>(extension());
  endListRowEdit(hook.get(), m_pendingNewRow, out, row);
}

// The helper gets the deletion as a callback, to take back a row that was only begun. The result
// of deleteRow is dropped, and the cancel itself is answered with true.
bool ChartTrendlinesObject::cancelRowEdit(IUnknown* row) {
  com::ComPtr<TrendlinesExtension> hook = com::queryInterface<TrendlinesExtension>(extension());
  cancelListRowEdit(hook.get(), m_pendingNewRow, [&] { deleteRow(row); });
  return true;
}

// changed() runs only after the line was really removed; an unresolved row or a refused removal
// returns false without it.
bool ChartTrendlinesObject::deleteRow(IUnknown* row) {
  ITrendline* line = lineOfRow(row);
  if (!line || !remove(line)) return false;
  changed();
  return true;
}

// No row lies below a parent, so a parent forces index -1 and out stays null. fractionOfRow
// mirrors this with 0.0.
void ChartTrendlinesObject::rowAtFraction(com::ComPtr<IUnknown>& out, double fraction,
                                          IUnknown* parent) {
  out = nullptr;
  const int32_t index = parent ? -1 : listRowIndexAtFraction(itemCount(), fraction);
  if (index >= 0) out = rowOf(static_cast<uint32_t>(index));
}

double ChartTrendlinesObject::fractionOfRow(IUnknown* row, IUnknown* parent) {
  if (parent) return 0.0;
  ITrendline* line = lineOfRow(row);
  return listFractionOfIndex(line ? indexOf(line) : -1, itemCount());
}

}  // namespace chart
