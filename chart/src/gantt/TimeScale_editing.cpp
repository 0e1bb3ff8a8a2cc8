// The designer's editing of a time scale's levels: rows, their properties, row edits, navigation
// and positions as fractions.
#include "gantt/TimeScale.h"

#include <algorithm>

#include "annotations/ListEditingRows.h"
#include "gantt/IntervalListInterfaces.h"
#include "gantt/TimeScaleScriptSupport.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/core/RecordValues.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The unit code for which a level's day format means something; getCell shows the format for this
// unit only.
constexpr int32_t kDayUnit = 30;

/// The designer's row of a level: its back reference.
com::ComPtr<IUnknown> rowOf(ITimeScaleItem* level) {
  // The designer gets the back reference and never the level itself, and levelOfRow makes the way
  // back. A level that offers no LevelBackReferenceSource gives a null row.
  com::ComPtr<LevelBackReferenceSource> source =
      com::queryInterface<LevelBackReferenceSource>(level);
  com::ComPtr<LevelBackReference> reference = source ? source->backReference() : nullptr;
  return com::ComPtr<IUnknown>(reference.get());
}

/// The exception of a refused level edit: the platform's, of the level-edit kind, carrying the
/// UI text of key.
[[noreturn]] void throwLevelException(std::string_view key) {
  // Being noreturn, it lets a caller use it as a guard without a return after it.
  throw core::Exception(ids::kTYPE_TimeScaleLevelException, loadChartString(key));
}

}  // namespace

ITimeScaleItem* TimeScale::levelOfRow(IUnknown* row) {
  com::ComPtr<LevelBackReference> reference = com::queryInterface<LevelBackReference>(row);
  ITimeScaleItem* level = reference ? reference->getLevel() : nullptr;
  // A back reference may outlive its level's place in the list or come from another scale, so the
  // level counts only while this scale holds it. The other row methods rely on this and treat null
  // as "not our row".
  return level && findLevel(level) >= 0 ? level : nullptr;
}

bool TimeScale::makeRowRecord(IUnknown* row, ListRowRecord& record) {
  // Checked before anything is written, so record stays untouched for a row that is not ours.
  if (!levelOfRow(row)) return false;
  fillFlatRowRecord(row, record);
  return true;
}

bool TimeScale::getCell(IUnknown* row, int32_t cell, core::GenericValue& value) {
  ITimeScaleItem* level = levelOfRow(row);
  if (!level) return false;
  switch (cell) {
    case kEditorVisible:
      value.assign(level->isVisible());
      return true;
    case kEditorUnit:
      value.assign(core::Numeric(level->getUnit()));
      return true;
    case kEditorRepetition:
      value.assign(core::Numeric(level->getRepetition()));
      return true;
    case kEditorDayFormat:
      // For any other unit the cell is undefined, although the level still keeps its stored day
      // format.
      if (level->getUnit() == kDayUnit)
        value.assign(core::Numeric(level->getDayFormat()));
      else
        value.setUndefined();
      return true;
    case kEditorFormat: {
      // The format goes out as a local string object, not as plain text, so that setCell can read
      // the same kind of value back.
      com::ComPtr<core::ILocalString> text =
          createProcessObject<core::ILocalString>(ids::kCLSID_LocalStringValue);
      if (!text) return false;
      text->set(level->getFormat());
      value.assign(text.get());
      return true;
    }
    case kEditorPointLines:
      value = newLineValue(level->getPointLines());
      return true;
    case kEditorLineColor:
      putColorValue(value, level->getLineColor());
      return true;
    case kEditorShowPeriodicalLabels:
      value.assign(level->getShowPeriodicalLabels());
      return true;
    case kEditorLabels:
      value.assign(com::queryInterface<core::IValue>(level->getLabels()).get());
      return true;
    case kEditorBackColor:
      putColorValue(value, level->getBackColor());
      return true;
    case kEditorTextColor:
      putColorValue(value, level->getTextColor());
      return true;
    default:
      return false;
  }
}

bool TimeScale::setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) {
  ITimeScaleItem* level = levelOfRow(row);
  if (!level) return false;
  // Each case checks the kind of the value before it calls a setter, so false means that the level
  // is unchanged and no notification was sent.
  switch (cell) {
    case kEditorVisible:
    case kEditorShowPeriodicalLabels:
      if (!value.isBoolean()) return false;
      if (cell == kEditorVisible)
        level->setVisible(value.getBoolean());
      else
        level->setShowPeriodicalLabels(value.getBoolean());
      break;
    case kEditorUnit:
    case kEditorRepetition:
    case kEditorDayFormat: {
      core::Numeric number;
      if (!tryNumericOf(value, number)) return false;
      // Fractions are dropped and large numbers saturate, so the setters get a whole int32_t; unit
      // and day format codes are not checked against their enumerations here.
      const int32_t whole = number.toInt32();
      if (cell == kEditorUnit) {
        level->setUnit(whole);
      } else if (cell == kEditorRepetition) {
        // Any number, as the stored forms take it: the layout shows no periods below 1.
        level->setRepetition(whole);
      } else {
        level->setDayFormat(whole);
      }
      break;
    }
    case kEditorFormat: {
      com::ComPtr<core::ILocalString> text = value.queryObject<core::ILocalString>();
      if (!text) return false;
      core::LocalWString format;
      text->get(format);
      level->setFormat(format);
      break;
    }
    case kEditorPointLines: {
      core::KyLine line;
      if (!lineOf(value, line)) return false;
      level->setPointLines(line);
      break;
    }
    case kEditorLineColor:
    case kEditorBackColor:
    case kEditorTextColor: {
      // Tested before the conversion, so a value of another kind is refused instead of being
      // stored as some color.
      if (!queryColorValue(value.getIValue())) return false;
      const core::Color color = colorOf(value);
      if (cell == kEditorLineColor)
        level->setLineColor(color);
      else if (cell == kEditorBackColor)
        level->setBackColor(color);
      else
        level->setTextColor(color);
      break;
    }
    // The labels cell ends here as well: getCell hands out the label list, but the cell cannot be
    // assigned.
    default:
      return false;
  }
  // Reached only after a setter has run, and before notifyEdited, so the scale has handled the
  // change by the time the designer rebuilds.
  levelChanged(level);
  // The designer rebuilds what depends on the unit or the periodic labels of the edited item.
  if (cell == kEditorUnit || cell == kEditorShowPeriodicalLabels) notifyEdited(row);
  return true;
}

void TimeScale::navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) {
  ITimeScaleItem* level = levelOfRow(row);
  // A null or foreign row gives -1 here; the row is passed on beside the index, so the shared step
  // can still tell the two cases apart.
  const int32_t index = level ? findLevel(level) : -1;
  out = navigateListRows(levelCount(), row, index, direction,
                         [&](uint32_t position) { return rowOf(m_levels[position].get()); });
}

void TimeScale::insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after, int32_t,
                          IUnknown* parent) {
  // Cleared first, so every early return leaves no row in out.
  out = nullptr;
  if (parent) return;
  ITimeScaleItem* relative = levelOfRow(row);
  // A null row means "add at the end" through addLevel, but a row that is given and not ours
  // inserts nothing.
  if (row && !relative) return;
  // After a level is at the next place, before it one place up; before the first level is the
  // first place (one place up from there would wrap to the end).
  const int32_t index = relative ? findLevel(relative) : 0;
  ITimeScaleItem* created =
      !relative ? addLevel() : insertLevel(after ? index + 1 : std::max(index - 1, 0));
  if (!created) return;
  // Marks the level as new until the row edit ends; endRowEdit and cancelRowEdit pass this flag to
  // the shared steps, which need it to tell a new row from an edited old one.
  m_levelCreatedInEditor = true;
  out = rowOf(created);
}

void TimeScale::endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) {
  ExtensionEditHook<TimeScaleExtension> hook{
      com::queryInterface<TimeScaleExtension>(m_extension.get())};
  // The hook calls its extension without a null check, so a scale whose extension is absent or
  // lacks the interface passes a null hook instead.
  endListRowEdit(hook.extension ? &hook : nullptr, m_levelCreatedInEditor, out, row);
}

bool TimeScale::cancelRowEdit(IUnknown* row) {
  ExtensionEditHook<TimeScaleExtension> hook{
      com::queryInterface<TimeScaleExtension>(m_extension.get())};
  // Deletion is passed as a callback, so the shared step decides whether the row goes. It runs
  // through deleteRow and so follows the same minimum of levels.
  cancelListRowEdit(hook.extension ? &hook : nullptr, m_levelCreatedInEditor,
                    [&] { deleteRow(row); });
  return true;
}

bool TimeScale::deleteRow(IUnknown* row) {
  // Comes before the row is looked up, so with a single level even a foreign row raises the
  // exception. A scale of two levels can lose one, and the last one stays.
  if (levelCount() < 2) throwLevelException("IDS_DELETELEVELERROR");
  ITimeScaleItem* level = levelOfRow(row);
  if (!level || !deleteLevel(level)) return false;
  // Sent only after a level was really removed; level must not be used past deleteLevel, which may
  // have released it.
  levelsChanged();
  return true;
}

int32_t TimeScale::rowCount(IUnknown* parent) {
  // Levels form a flat list, so no row has children, and only the root, a null parent, has a
  // count.
  return parent ? 0 : static_cast<int32_t>(levelCount());
}

void TimeScale::rowAtFraction(com::ComPtr<IUnknown>& out, double fraction, IUnknown* parent) {
  out = nullptr;
  if (parent) return;
  const int32_t index = listRowIndexAtFraction(levelCount(), fraction);
  // A negative index means that no level lies at the fraction, and out stays null.
  if (index >= 0) out = rowOf(m_levels[static_cast<std::size_t>(index)].get());
}

double TimeScale::fractionOfRow(IUnknown* row, IUnknown* parent) {
  ITimeScaleItem* level = parent ? nullptr : levelOfRow(row);
  // A row under a parent, like a foreign one, is passed as index -1, so the shared function
  // settles what fraction a missing row gets.
  return listFractionOfIndex(level ? findLevel(level) : -1, levelCount());
}

}  // namespace chart
