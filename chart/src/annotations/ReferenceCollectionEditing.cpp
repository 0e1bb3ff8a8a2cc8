/*
 * Turns table operations on a reference collection into calls on its items. A row handle is
 * resolved to an item that must belong to the collection, a cell number is resolved to a Cell kind
 * through the column tables, and a switch on that kind reads or writes the item's property. Writes
 * end with a recalculation of the chart. Two numberings run side by side: description indexes
 * count every table entry, while cell numbers skip the picture entries. Navigation and scrolling
 * work on item positions and turn the result back into a handle.
 */
#include "annotations/ReferenceCollectionEditing.h"

#include <cmath>
#include <span>
#include <string_view>

#include "annotations/ListEditingRows.h"
#include "annotations/ReferenceItemBase.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/IChart.h"
#include "engine/IChartLabelArea.h"
#include "module/ChartStrings.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/RecordValues.h"
#include "platform/core/Terms.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

/// What a cell holds.
enum class Cell {
  Value,
  Begin,
  End,
  LabelText,
  ToolTip,
  LabelArea,
  Color,
  BorderColor,
  Percent,
  BorderPercent,
  Line,
  Border,
  // The item holds both display area bounds as fractions, while the cells show and take
  // percentages.
  DisplayAreaBegin,
  DisplayAreaEnd,
  Position,
};

// One entry of a column table. The place of an entry in its table is its description index, and
// its place among the non-picture entries is its cell number, so reordering entries renumbers
// both.
struct Column {
  core::TermPair name;
  std::string_view captionKey;  ///< empty for the picture entry after a colour column
  const GUID* type;             ///< null: any value
  Cell cell;
  // A picture entry repeats the name and Cell kind of the colour column before it and takes no
  // cell number.
  bool picture = false;
};

// Nine entries give eight cells. After the picture entry the numberings differ by one:
// SemitransparencyPercent is description 6 but cell 5.
const Column kLineColumns[] = {
    {{u"Value", u"Значение"}, "IDS_RLVALUE", nullptr, Cell::Value},
    {{u"LabelText", u"ТекстПодписи"}, "IDS_RLTEXT", &ids::kTYPE_String, Cell::LabelText},
    {{u"ToolTip", u"Подсказка"}, "IDS_RLTTOLTIP", &ids::kTYPE_String, Cell::ToolTip},
    {{u"LabelArea", u"ОбластьПодписи"},
     "IDS_RLTEXTAREA",
     &ids::kTYPE_ChartLabelArea,
     Cell::LabelArea},
    {{u"Color", u"Цвет"}, "IDS_RLCOLOR", &ids::kTYPE_Color, Cell::Color},
    {{u"Color", u"Цвет"}, "", &ids::kTYPE_Picture, Cell::Color, true},
    {{u"SemitransparencyPercent", u"ПроцентПолупрозрачности"},
     "IDS_RLTRANSPARENCY",
     &ids::kTYPE_Number,
     Cell::Percent},
    {{u"Line", u"Линия"}, "IDS_RLLINE", &ids::kTYPE_Line, Cell::Line},
    {{u"Position", u"Положение"},
     "IDS_RLLOCATION",
     &ids::kTYPE_ChartReferenceLinePosition,
     Cell::Position},
};

// Fifteen entries give thirteen cells, as two of them are pictures. BorderColor is description 8
// and cell 7; Position, past both pictures, is description 14 and cell 12.
const Column kBandColumns[] = {
    {{u"Begin", u"Начало"}, "IDS_RBBEGIN", nullptr, Cell::Begin},
    {{u"End", u"Конец"}, "IDS_RBEND", nullptr, Cell::End},
    {{u"LabelText", u"ТекстПодписи"}, "IDS_RBTEXT", &ids::kTYPE_String, Cell::LabelText},
    {{u"ToolTip", u"Подсказка"}, "IDS_RBTOOLTIP", &ids::kTYPE_String, Cell::ToolTip},
    {{u"LabelArea", u"ОбластьПодписи"},
     "IDS_RBTEXTAREA",
     &ids::kTYPE_ChartLabelArea,
     Cell::LabelArea},
    {{u"Color", u"Цвет"}, "IDS_RBCOLOR", &ids::kTYPE_Color, Cell::Color},
    {{u"Color", u"Цвет"}, "", &ids::kTYPE_Picture, Cell::Color, true},
    {{u"SemitransparencyPercent", u"ПроцентПолупрозрачности"},
     "IDS_RBTRANSPARENCY",
     &ids::kTYPE_Number,
     Cell::Percent},
    {{u"BorderColor", u"ЦветГраницы"}, "IDS_RBLINECOLOR", &ids::kTYPE_Color, Cell::BorderColor},
    {{u"BorderColor", u"ЦветГраницы"}, "", &ids::kTYPE_Picture, Cell::BorderColor, true},
    {{u"BorderSemitransparencyPercent", u"ПроцентПолупрозрачностиГраницы"},
     "IDS_RBLINETRANSPARENCY",
     &ids::kTYPE_Number,
     Cell::BorderPercent},
    {{u"Border", u"Граница"}, "IDS_RBLINE", &ids::kTYPE_Line, Cell::Border},
    {{u"DisplayAreaBegin", u"НачалоОбластиОтображения"},
     "IDS_RBBEGINDISPLAYAREACOORD",
     &ids::kTYPE_Number,
     Cell::DisplayAreaBegin},
    {{u"DisplayAreaEnd", u"КонецОбластиОтображения"},
     "IDS_RBENDDISPLAYAREACOORD",
     &ids::kTYPE_Number,
     Cell::DisplayAreaEnd},
    {{u"Position", u"Положение"},
     "IDS_RBLOCATION",
     &ids::kTYPE_ChartReferenceBandBorderPosition,
     Cell::Position},
};

// The two arrays differ in length and so in type; naming the span type on one branch lets the
// other convert to it. The span views static arrays, so it stays valid after the return.
std::span<const Column> columnsOf(bool bands) {
  return bands ? std::span<const Column>(kBandColumns) : kLineColumns;
}

/// The cell kind of cell number cell (picture entries have no cell); false past the last.
bool cellAt(bool bands, int32_t cell, Cell& out) {
  if (cell < 0) return false;
  // Counts the non-picture entries passed so far. For line cell 5 the entries Value to Color take
  // 0 to 4, the picture is skipped, and SemitransparencyPercent matches with 5.
  int32_t number = 0;
  for (const Column& column : columnsOf(bands)) {
    if (column.picture) continue;
    if (number++ == cell) {
      out = column.cell;
      return true;
    }
  }
  return false;
}

/// A value cell holds a point index exactly when the collection is on a categorical points axis.
bool holdsPointIndex(IReferenceItemCollection& collection) {
  return collection.axisKind() == kReferencePointsAxis && collection.pointsAxisValueKind() == 0;
}

// On a categorical points axis a stored value that is not marked as a point is shown as an empty
// cell, since it names no point there. A marked one comes back as the bare index, not as the point
// object.
core::Value valueCell(IReferenceItemCollection& collection, const core::Value& stored,
                      bool isPoint) {
  if (holdsPointIndex(collection) && !isPoint) return core::Value();
  return stored;
}

// The form of the cell follows the collection: one string in the owner's language, or a value with
// all languages. storeText takes either form back, whichever mode the collection is in.
core::Value textCell(IReferenceItemCollection& collection, const core::LocalWString& text,
                     const tql::WString& inLanguage) {
  if (collection.textsArePlain()) return core::Value(inLanguage);
  return core::Value(core::makeLocalStringValue(text).as<core::IValue>());
}

// A fraction of 0.25 is shown as 25; fractionOfPercent is the inverse.
core::Value percentOfFraction(const core::Numeric& fraction) {
  return core::Value(fraction * core::Numeric(100));
}

/// The multi-language text a cell value carries: all languages from a multi-language string, or
/// the owner's language from a plain string.
template <class SetAll, class SetInLanguage>
void storeText(const core::GenericValue& value, SetAll&& setAll, SetInLanguage&& setInLanguage) {
  // Tried before the plain string, so that a multi-language value replaces the whole text instead
  // of being reduced to one language.
  if (com::ComPtr<core::ILocalString> local = value.queryObject<core::ILocalString>()) {
    core::LocalWString text;
    local->get(text);
    setAll(text);
    return;
  }
  tql::WString text;
  try {
    text = value.getString();
  } catch (const core::Exception&) {
    return;  // Not a text: the cell keeps what it held.
  }
  // Stands outside both try blocks on purpose of control flow: an exception from the length check
  // reaches the caller, while a failed conversion or a failed setter is swallowed.
  checkTextLength(text.size());
  try {
    setInLanguage(text);
  } catch (const core::Exception&) {
    // The cell keeps what it held.
  }
}

// On false, out is left as it was, so callers may pass it to a setter only after true.
bool storeColor(const core::GenericValue& value, core::Color& out) {
  com::ComPtr<core::IColorValue> color = value.queryObject<core::IColorValue>();
  if (!color) return false;
  color->get(out);
  return true;
}

bool storeLine(const core::GenericValue& value, core::KyLine& out) {
  com::ComPtr<core::ILineValue> line = value.queryObject<core::ILineValue>();
  if (!line) return false;
  line->get(out);
  return true;
}

// The comparison of type identifiers has to come before the cast: it is what entitles the code to
// read the value's data as an int32_t. A position of another enumeration, or a plain number, is
// refused and leaves out unchanged.
bool positionOf(const core::GenericValue& value, const GUID& enumeration, int32_t& out) {
  if (!value.isObject() || value.type().getCLSID() != enumeration) return false;
  const void* data = value.getIValue()->getDataPtr();
  if (!data) return false;
  out = *static_cast<const int32_t*>(data);
  return true;
}

// An entry of 25 gives 0.25. There is no range check at this step, and a value that is not a
// number leaves out unchanged.
bool fractionOfPercent(const core::GenericValue& value, core::Numeric& out) {
  core::Numeric percent;
  if (!tryNumericOf(value, percent)) return false;
  out = percent / core::Numeric(100);
  return true;
}

// A collection without a chart has nothing to refresh, so the edit simply stays in the item.
void refreshChart(IReferenceItemCollection& collection) {
  if (IChart* chart = collection.chart()) chart->recalculateAndRefresh(true, nullptr);
}

// Handles the kinds found in kLineColumns. A new column there needs a case here and in
// setLineCell; without one the read answers false and the write does nothing.
bool getLineCell(IReferenceItemCollection& collection, IReferenceLine& line, Cell cell,
                 core::GenericValue& value) {
  switch (cell) {
    case Cell::Value:
      value.assign(valueCell(collection, line.value(), line.valueIsPoint()));
      return true;
    case Cell::LabelText:
      value.assign(textCell(collection, line.labelText(), line.labelTextInLanguage()));
      return true;
    case Cell::ToolTip:
      value.assign(textCell(collection, line.toolTip(), line.toolTipInLanguage()));
      return true;
    case Cell::LabelArea:
      value.assign(com::queryInterface<core::IValue>(line.labelArea()));
      return true;
    case Cell::Color:
      putColorValue(value, line.color());
      return true;
    // Already held as a percentage, so it is not scaled, unlike the display area bounds of a band.
    case Cell::Percent:
      value.assign(line.semitransparency());
      return true;
    case Cell::Line:
      value.assign(newLineValue(line.line()));
      return true;
    case Cell::Position:
      putEnumValue(value, ids::kCLSID_ChartReferenceLinePositionManager, line.position());
      return true;
    default:
      return false;
  }
}

// The band counterpart of getLineCell. Value and Line do not occur in kBandColumns, so they fall
// to the default.
bool getBandCell(IReferenceItemCollection& collection, IReferenceBand& band, Cell cell,
                 core::GenericValue& value) {
  switch (cell) {
    case Cell::Begin:
      value.assign(valueCell(collection, band.begin(), band.beginIsPoint()));
      return true;
    case Cell::End:
      value.assign(valueCell(collection, band.end(), band.endIsPoint()));
      return true;
    case Cell::LabelText:
      value.assign(textCell(collection, band.labelText(), band.labelTextInLanguage()));
      return true;
    case Cell::ToolTip:
      value.assign(textCell(collection, band.toolTip(), band.toolTipInLanguage()));
      return true;
    case Cell::LabelArea:
      value.assign(com::queryInterface<core::IValue>(band.labelArea()));
      return true;
    case Cell::Color:
      putColorValue(value, band.color());
      return true;
    case Cell::BorderColor:
      putColorValue(value, band.borderColor());
      return true;
    case Cell::Percent:
      value.assign(band.semitransparency());
      return true;
    case Cell::BorderPercent:
      value.assign(band.borderSemitransparency());
      return true;
    case Cell::Border:
      value.assign(newLineValue(band.border()));
      return true;
    case Cell::DisplayAreaBegin:
      value.assign(percentOfFraction(band.displayAreaBegin()));
      return true;
    case Cell::DisplayAreaEnd:
      value.assign(percentOfFraction(band.displayAreaEnd()));
      return true;
    case Cell::Position:
      putEnumValue(value, ids::kCLSID_ChartReferenceBandBorderPositionManager, band.position());
      return true;
    default:
      return false;
  }
}

// The item keeps its own label area object and takes over the given one's content through assign.
// A value that is not a label area changes nothing.
void setLabelArea(IChartLabelArea* own, const core::GenericValue& value) {
  if (com::ComPtr<IChartLabelArea> given = value.queryObject<IChartLabelArea>())
    own->assign(given.get());
}

void setLineCell(IReferenceItemCollection& collection, IReferenceLine& line, Cell cell,
                 const core::GenericValue& value) {
  // Declared ahead of the switch because C++ does not allow a jump to a case label past an
  // initialised variable in the same scope.
  core::Color color;
  core::KyLine stroke;
  int32_t position = 0;
  switch (cell) {
    case Cell::Value:
      // The point flag is rewritten with each value. On a categorical points axis the entry counts
      // as a point index; on any other axis the flag is cleared, so a mark from an earlier index
      // does not outlive the edit.
      line.setValue(value);
      line.setValueIsPoint(holdsPointIndex(collection));
      break;
    case Cell::LabelText:
      storeText(
          value, [&](const core::LocalWString& t) { line.setLabelText(t); },
          [&](const tql::WString& t) { line.setLabelTextInLanguage(t); });
      break;
    case Cell::ToolTip:
      storeText(
          value, [&](const core::LocalWString& t) { line.setToolTip(t); },
          [&](const tql::WString& t) { line.setToolTipInLanguage(t); });
      break;
    case Cell::LabelArea:
      setLabelArea(line.labelArea(), value);
      break;
    case Cell::Color:
      if (storeColor(value, color)) line.setColor(color);
      break;
    case Cell::Percent:
      // The raw value is handed over, so conversion and limits are up to the setter.
      line.setSemitransparency(value);
      break;
    case Cell::Line:
      if (storeLine(value, stroke)) line.setLine(stroke);
      break;
    case Cell::Position:
      // Only the line's own position enumeration passes; a band border position has another type
      // identifier and is ignored.
      if (positionOf(value, ids::kTYPE_ChartReferenceLinePosition, position))
        line.setPosition(position);
      break;
    default:
      break;
  }
}

// Follows the same pattern as setLineCell: values that need unpacking are checked first, and the
// setter is skipped when the check fails.
void setBandCell(IReferenceItemCollection& collection, IReferenceBand& band, Cell cell,
                 const core::GenericValue& value) {
  core::Color color;
  core::KyLine stroke;
  core::Numeric fraction;
  int32_t position = 0;
  switch (cell) {
    case Cell::Begin:
      // Begin and End each have their own point flag, and editing one end leaves the flag of the
      // other alone.
      band.setBegin(value);
      band.setBeginIsPoint(holdsPointIndex(collection));
      break;
    case Cell::End:
      band.setEnd(value);
      band.setEndIsPoint(holdsPointIndex(collection));
      break;
    case Cell::LabelText:
      storeText(
          value, [&](const core::LocalWString& t) { band.setLabelText(t); },
          [&](const tql::WString& t) { band.setLabelTextInLanguage(t); });
      break;
    case Cell::ToolTip:
      storeText(
          value, [&](const core::LocalWString& t) { band.setToolTip(t); },
          [&](const tql::WString& t) { band.setToolTipInLanguage(t); });
      break;
    case Cell::LabelArea:
      setLabelArea(band.labelArea(), value);
      break;
    case Cell::Color:
      if (storeColor(value, color)) band.setColor(color);
      break;
    case Cell::BorderColor:
      if (storeColor(value, color)) band.setBorderColor(color);
      break;
    case Cell::Percent:
      band.setSemitransparency(value);
      break;
    case Cell::BorderPercent:
      band.setBorderSemitransparency(value);
      break;
    case Cell::Border:
      if (storeLine(value, stroke)) band.setBorder(stroke);
      break;
    case Cell::DisplayAreaBegin:
      // The cell holds a percentage and the item a fraction, so 40 entered here is stored as 0.4.
      if (fractionOfPercent(value, fraction)) band.setDisplayAreaBegin(fraction);
      break;
    case Cell::DisplayAreaEnd:
      if (fractionOfPercent(value, fraction)) band.setDisplayAreaEnd(fraction);
      break;
    case Cell::Position:
      if (positionOf(value, ids::kTYPE_ChartReferenceBandBorderPosition, position))
        band.setPosition(position);
      break;
    default:
      break;
  }
}

}  // namespace

// Counts cells, not descriptions, and is written out by hand: it must match the number of
// non-picture entries in kBandColumns and kLineColumns whenever a column is added or removed.
int32_t referenceColumnCount(bool bands) { return bands ? 13 : 8; }

bool referenceColumnInfo(bool bands, const ColumnId& id, ColumnDescription& out) {
  std::span<const Column> columns = columnsOf(bands);
  // Answers true here as well, so the result does not tell a caller whether the index was in the
  // table; an untouched out does.
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= columns.size()) return true;
  const Column& column = columns[static_cast<std::size_t>(id.index)];
  out.englishName = tql::WString(column.name.english);
  out.russianName = tql::WString(column.name.russian);
  // Picture entries have no caption key and get an empty caption instead of a string lookup.
  out.caption = column.captionKey.empty() ? tql::WString() : loadChartString(column.captionKey);
  out.types = column.type ? core::TypeDomainPattern(*column.type) : core::TypeDomainPattern();
  out.flags = 0;
  return true;
}

// Works on description indexes, yet cell numbers give the same answer, because the value columns
// stand before the first picture entry.
bool isReferenceValueColumn(bool bands, int32_t index) {
  return index == 0 || (bands && index == 1);
}

// Resolving the handle is not enough: indexOf also has to find the item, so the row of an item
// that has left this collection, or sits in another, gives null. On failure index is not written,
// which is why callers preset it to -1. The returned pointer carries no reference of its own.
IReferenceItem* referenceItemOfRow(IReferenceItemCollection& collection, IUnknown* row,
                                   int32_t* index) {
  IReferenceItem* item = referenceItemOfHandle(row);
  const int32_t at = item ? collection.indexOf(item) : -1;
  if (at < 0) return nullptr;
  if (index) *index = at;
  return item;
}

// A ReferenceItemBase item caches its handle, so asking again for the row of the same item gives
// the same object until the item releases its parts.
com::ComPtr<IUnknown> referenceRowOf(IReferenceItem* item) {
  if (!item) return nullptr;
  return com::ComPtr<IUnknown>(com::queryInterface<ItemHandle>(item->itemHandle()).get());
}

bool getReferenceCell(IReferenceItemCollection& collection, bool bands, IUnknown* row, int32_t cell,
                      core::GenericValue& value) {
  IReferenceItem* item = referenceItemOfRow(collection, row);
  Cell kind;
  // The order matters: kind has no value until cellAt returns true, and the code below runs only
  // in that case.
  if (!item || !cellAt(bands, cell, kind)) return false;
  if (bands) {
    // The bands flag comes from the caller, so the item is still asked for the matching interface;
    // an item of the other kind ends in false.
    com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(item);
    return band && getBandCell(collection, *band, kind, value);
  }
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(item);
  return line && getLineCell(collection, *line, kind, value);
}

bool setReferenceCell(IReferenceItemCollection& collection, bool bands, IUnknown* row, int32_t cell,
                      const core::GenericValue& value) {
  IReferenceItem* item = referenceItemOfRow(collection, row);
  Cell kind;
  if (!item || !cellAt(bands, cell, kind)) return false;
  if (bands) {
    com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(item);
    if (!band) return false;
    setBandCell(collection, *band, kind, value);
  } else {
    com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(item);
    if (!line) return false;
    setLineCell(collection, *line, kind, value);
  }
  // Runs once the row and cell are resolved, even if the value was of the wrong kind, since the
  // setters above do not report whether they stored anything. An exception from them skips it.
  refreshChart(collection);
  return true;
}

com::ComPtr<IUnknown> navigateReferenceRows(IReferenceItemCollection& collection, IUnknown* row,
                                            int32_t direction) {
  // This row answers the item's own handle, whichever of its interfaces the row was given as.
  if (direction == kThisRow) return referenceRowOf(referenceItemOfRow(collection, row));
  // Stays -1 when row is null or names no item here, and goes to navigateListRows in that form.
  // Only the resulting position is turned into a row, by the callback.
  int32_t index = -1;
  referenceItemOfRow(collection, row, &index);
  return navigateListRows(collection.count(), row, index, direction, [&](uint32_t at) {
    return referenceRowOf(collection.item(static_cast<int32_t>(at)));
  });
}

com::ComPtr<IUnknown> referenceRowAtFraction(IReferenceItemCollection& collection,
                                             double fraction) {
  const uint32_t count = collection.count();
  // Both tests protect the arithmetic below. The count is unsigned, so count - 1 would wrap at
  // zero, and a NaN would pass both range comparisons and reach the cast to an integer.
  if (count == 0 || !std::isfinite(fraction)) return nullptr;
  const double product = static_cast<double>(count - 1) * fraction;
  // Adding or subtracting one half before truncation rounds to the nearest row. With five rows,
  // 0.6 gives 2.4, then 2.9, so row 2; 0.625 gives 2.5, then 3.0, so row 3; 1.0 gives 4.5, so the
  // last row, 4.
  const double index = std::trunc(product < 0 ? product - 0.5 : product + 0.5);
  // Fractions outside 0..1 name no row rather than a position past either end.
  if (index < 0.0 || index >= static_cast<double>(count)) return nullptr;
  return referenceRowOf(collection.item(static_cast<int32_t>(index)));
}

// The reverse of referenceRowAtFraction; a row that is not found is passed on as index -1.
double referenceFractionOfRow(IReferenceItemCollection& collection, IUnknown* row) {
  int32_t index = -1;
  referenceItemOfRow(collection, row, &index);
  return listFractionOfIndex(index, collection.count());
}

}  // namespace chart
