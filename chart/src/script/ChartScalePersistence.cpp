// The list form, equality and copy of ChartScaleObject.
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartNumberRange.h"
#include "platform/com/HResultException.h"
#include "platform/core/Exception.h"
#include "script/ChartScaleObject.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// Writes a flag and, only if the field holds a line, the line after it. readLine depends on this
// layout, so the two must change together.
void writeLine(core::ListOutStream& stream, const core::Value& field) {
  core::KyLine line;
  const bool present = lineOf(field, line);
  stream.put(present);
  if (present) line.serialize(stream);
}

void readLine(core::ListInStream& stream, core::Value& field) {
  // A false flag is the whole record: no line data follows, and the field keeps what it held.
  if (!stream.getBool()) return;
  core::KyLine line;
  line.deserialize(stream);
  core::Value value = newLineValue(line);
  // The line is kept in a line object of the process; without one the scale cannot hold it.
  if (value.isUndefined()) com::throwIfFailed(REGDB_E_CLASSNOTREG);
  field = std::move(value);
}

// GridLine and ScaleLine: equal values, or two line objects whose lines the comparer (or the
// lines' own equality) finds equal.
bool sameLine(const core::Value& mine, const core::Value& theirs, StyleComparer* styles) {
  if (mine.equals(theirs)) return true;
  core::KyLine myLine;
  core::KyLine theirLine;
  // Values that are not equal can still match, but only if both hold a line. A line on one side
  // and Undefined on the other is a difference.
  if (!lineOf(mine, myLine) || !lineOf(theirs, theirLine)) return false;
  return styles ? styles->equalLines(myLine, theirLine) : myLine == theirLine;
}

}  // namespace

HRESULT ChartScaleObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartScale);
}

// The order of the writes is the format, and load reads the items back in the same order. A new
// item belongs at the end, together with a higher kFormatVersion and a version check in load;
// inserted earlier, it would shift every later item for existing lists.
HRESULT ChartScaleObject::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    const ChartScaleSettings& s = m_settings;
    stream.put(s.showTitle);
    stream.put(s.titleTextSource);
    stream.put(s.titlePlacement);
    s.titleText.serialize(stream);
    // The title area's settings are written in the middle of the scale's list, between the title
    // text and the grid line mode, so a change to their layout affects where the following items
    // are found.
    ChartLabelAreaObject::writeList(stream, titleArea().settings());
    stream.put(s.gridLinesShowMode);
    stream.put(s.scaleLabelLocation);
    writeLine(stream, s.gridLine);
    s.gridLineColor.serialize(stream);
    s.labelFont.serialize(stream);
    s.labelColor.serialize(stream);
    stream.put(s.labelOrientation);
    s.labelFormat.serialize(stream);
    writeLine(stream, s.scaleLine);
    s.scaleLineColor.serialize(stream);
    stream.put(s.scaleStep);
    stream.put(s.labelAngle);
    stream.put(s.scaleLocation);
    stream.put(s.maxLabelRows);
    stream.put(s.scaleMarkLocation);
    stream.put(s.showInChart);
  });
}

HRESULT ChartScaleObject::load(core::IInPersistenceStorage* storage) {
  // The scale and its title area are read into copies and change together at the end.
  struct Staged {
    ChartScaleSettings scale;
    LabelAreaSettings title;
  };
  // The first function reads and checks, the second stores. An exception from the first, such as a
  // missing line object or a failed check, is raised before any member has changed.
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t version) {
        // The copies start from the present settings, not from defaults, so an item that the list
        // lacks keeps its present value. A version 1 list leaves showInChart alone, and a version
        // 0 list leaves everything from gridLinesShowMode on.
        Staged staged{m_settings, titleArea().settings()};
        ChartScaleSettings& s = staged.scale;
        LabelAreaSettings& title = staged.title;
        stream.get(s.showTitle);
        stream.get(s.titleTextSource);
        stream.get(s.titlePlacement);
        s.titleText.deserialize(stream);
        ChartLabelAreaObject::readList(stream, title);
        // The version checks add up: a version 2 list passes through both blocks, a version 1 list
        // only through this one, and a version 0 list ends after the title area.
        if (version >= 1) {
          stream.get(s.gridLinesShowMode);
          stream.get(s.scaleLabelLocation);
          readLine(stream, s.gridLine);
          s.gridLineColor.deserialize(stream);
          s.labelFont.deserialize(stream);
          s.labelColor.deserialize(stream);
          stream.get(s.labelOrientation);
          s.labelFormat.deserialize(stream);
          readLine(stream, s.scaleLine);
          s.scaleLineColor.deserialize(stream);
          stream.get(s.scaleStep);
          stream.get(s.labelAngle);
          stream.get(s.scaleLocation);
          stream.get(s.maxLabelRows);
          stream.get(s.scaleMarkLocation);
        }
        if (version >= 2) stream.get(s.showInChart);
        // Only an item of its enumeration (or the value the forms leave out) can be written back.
        const ChartScaleSettings fresh{};
        // Each row gives the enumeration, the value to check and the default that is accepted as
        // well. The check runs for every version, so it also covers fields the list did not
        // contain. maxLabelRows is a plain number, not an enumeration item, and is not checked
        // here.
        if (!holdsEnumerationItems(
                {{ids::kTYPE_ShowChartScaleTitle, s.showTitle, fresh.showTitle},
                 {ids::kTYPE_ChartScaleTitleTextSource, s.titleTextSource, fresh.titleTextSource},
                 {ids::kTYPE_ChartScaleTitlePlacement, s.titlePlacement, fresh.titlePlacement},
                 {ids::kTYPE_ChartGridLinesShowMode, s.gridLinesShowMode, fresh.gridLinesShowMode},
                 {ids::kTYPE_ChartScaleLabelLocation, s.scaleLabelLocation,
                  fresh.scaleLabelLocation},
                 {ids::kTYPE_ChartLabelsOrientation, s.labelOrientation, fresh.labelOrientation},
                 {ids::kTYPE_ChartScaleLocation, s.scaleLocation, fresh.scaleLocation},
                 {ids::kTYPE_ChartScaleMarkLocation, s.scaleMarkLocation, fresh.scaleMarkLocation},
                 {ids::kTYPE_ShowInChart, s.showInChart, fresh.showInChart}}))
          core::throwPlatformError(u"A setting of the scale is no item of its enumeration");
        // The painters take the step as a double: a step beyond that range makes the stream damaged.
        if (!fitsInDouble(s.scaleStep))
          core::throwPlatformError(u"The scale step lies beyond the range of a chart");
        return staged;
      },
      [&](Staged staged) {
        // Reached only with settings that passed the checks above. The title area's settings are
        // replaced inside the existing object, so pointers to it stay valid.
        m_settings = std::move(staged.scale);
        titleArea().replaceSettings(staged.title);
      });
}

// Plain values and texts are compared first, then colours, the font and lines, and the title area
// last; the first difference ends the comparison. Kind, chart link, line direction and language
// context are left out, so an unbound copy can equal the bound scale it was made from. A stored
// property added to the scale needs a check here, or two scales that differ only in it count as
// equal.
bool ChartScaleObject::isEqualTo(IUnknown* other, IUnknown* comparer,
                                 const core::LocaleKeySet& keys) {
  com::ComPtr<IChartScale> scale = com::queryInterface<IChartScale>(other);
  if (!scale) return false;
  const ChartScaleSettings& s = m_settings;
  if (s.showTitle != scale->getShowTitle() || s.titleTextSource != scale->getTitleTextSource() ||
      s.titlePlacement != scale->getTitlePlacement())
    return false;
  if (!s.titleText.compareExt(scale->getTitleText(), keys)) return false;
  if (s.gridLinesShowMode != scale->getGridLinesShowMode() ||
      s.scaleLabelLocation != scale->getScaleLabelLocation() ||
      s.labelOrientation != scale->getLabelOrientation())
    return false;
  if (!s.labelFormat.compareExt(scale->getLabelFormat(), keys)) return false;
  if (s.scaleLocation != scale->getScaleLocation() || s.maxLabelRows != scale->getMaxLabelRows())
    return false;
  if (core::Numeric::compare(s.labelAngle, scale->getLabelAngle()) != 0 ||
      core::Numeric::compare(s.scaleStep, scale->getScaleStep()) != 0)
    return false;
  if (s.scaleMarkLocation != scale->getScaleMarkLocation() ||
      s.showInChart != scale->getShowInChart())
    return false;

  // Stays null when there is no comparer, as in the call from isDefault. Each style check below
  // then uses the equality of the compared type itself.
  com::ComPtr<StyleComparer> styles = com::queryInterface<StyleComparer>(comparer);
  auto sameColor = [&](const core::Color& mine, const core::Color& theirs) {
    return styles ? styles->equalColors(mine, theirs) : mine == theirs;
  };
  if (!sameColor(s.gridLineColor, scale->getGridLineColor())) return false;
  if (!(styles ? styles->equalFonts(s.labelFont, scale->getLabelFont())
               : s.labelFont == scale->getLabelFont()))
    return false;
  if (!sameColor(s.labelColor, scale->getLabelColor()) ||
      !sameColor(s.scaleLineColor, scale->getScaleLineColor()))
    return false;

  // Receives the other scale's line twice; each comparison uses the value that the getter returns.
  core::Value theirs;
  if (!sameLine(s.gridLine, scale->getGridLine(theirs), styles.get())) return false;
  if (!sameLine(s.scaleLine, scale->getScaleLine(theirs), styles.get())) return false;

  // The title area compares itself, under the same comparer and language keys. If either area is
  // missing, or this one does not offer ValueComparison, the scales count as different.
  com::ComPtr<ValueComparison> myTitle = com::queryInterface<ValueComparison>(m_titleArea.get());
  IChartLabelArea* theirTitle = scale->getTitleArea();
  return myTitle && theirTitle && myTitle->isEqualTo(theirTitle, comparer, keys);
}

// The new scale has its own title area and takes the settings through assign, which puts the lines
// into line objects of its own. Later changes to the copy's lines or title area therefore do not
// reach this scale.
com::ComPtr<IUnknown> ChartScaleObject::copy() {
  com::ComPtr<IChartScale> scale = makeChartScaleObject();
  scale->assign(this);
  return com::ComPtr<IUnknown>(scale.get());
}

// Measures the scale against a newly made one, so the defaults are stated only where the settings
// are declared. Being bound to a chart or having a kind does not make a scale differ from the
// default, because isEqualTo ignores both.
bool ChartScaleObject::isDefault() {
  com::ComPtr<IChartScale> fresh = makeChartScaleObject();
  if (!isEqualTo(fresh.get(), nullptr, core::LocaleKeySet())) return false;
  // The title area's comparison leaves out its Orientation and Angle, which the chart's XML form
  // carries only inside a scale that is written: a scale changed only in them is not default.
  IChartLabelArea* title = fresh->getTitleArea();
  return m_titleArea->getOrientation() == title->getOrientation() &&
         core::Numeric::compare(m_titleArea->getAngle(), title->getAngle()) == 0;
}

}  // namespace chart
