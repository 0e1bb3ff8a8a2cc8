// The Gantt chart's plain settings and copying one chart into another.
#include "gantt/GanttChart.h"

#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "gantt/TimeScaleInterfaces.h"
#include "module/ProcessServices.h"

namespace chart {

namespace {

/// TextPlacement and IntervalTextRepresentation left to the compatibility version (stored 0).
constexpr int32_t kLegacyTextPlacement = 1;
// The two settings run in opposite directions: below kVersion8_3_23 the text placement resolves to
// 1 and the interval text to 2, from that version on to 2 and 1. The constants of one pair cannot
// stand in for the other.
constexpr int32_t kTextPlacement = 2;
constexpr int32_t kLegacyIntervalTextRepresentation = 2;
constexpr int32_t kIntervalTextRepresentation = 1;

}  // namespace

// The flag is kept by the store. Without a store it reads as false and the setter below drops the
// value.
bool GanttChart::getAutoPointText() {
  IChartItemStore* store = getPointStore();
  return store && store->isAutoText();
}

void GanttChart::setAutoPointText(bool value) {
  if (IChartItemStore* store = getPointStore()) store->setAutoText(value);
}

bool GanttChart::getAutoSeriesText() {
  IChartItemStore* store = getSeriesStore();
  return store && store->isAutoText();
}

void GanttChart::setAutoSeriesText(bool value) {
  if (IChartItemStore* store = getSeriesStore()) store->setAutoText(value);
}

tql::WString GanttChart::getPlotAreaTitleText(std::u16string_view language) {
  return m_settings.plotAreaTitle.getString(language);
}

// The colour is kept in the colour set, not in the chart. Without a set the getter gives a default
// colour and the setter does nothing, so a colour set at that time does not come back. The link
// line colour behaves the same way.
core::Color GanttChart::getOutboundWholeIntervalColor() {
  return m_colorSet ? m_colorSet->getOutboundWholeIntervalColor() : core::Color();
}

void GanttChart::setOutboundWholeIntervalColor(const core::Color& color) {
  if (m_colorSet) m_colorSet->setOutboundWholeIntervalColor(color);
}

core::Color GanttChart::getLinkLinesColor() {
  return m_colorSet ? m_colorSet->getLinkLinesColor() : core::Color();
}

void GanttChart::setLinkLinesColor(const core::Color& color) {
  if (m_colorSet) m_colorSet->setLinkLinesColor(color);
}

IntervalListNotifier* GanttChart::getBackgroundIntervalList() {
  // The chart holds the collection, so the borrowed pointer outlives the query's reference.
  return com::queryInterface<IntervalListNotifier>(m_members.backgroundIntervals()).get();
}

com::ComPtr<IGanttChartDataColumns> GanttChart::getDataColumns() {
  return com::ComPtr<IGanttChartDataColumns>(m_members.dataColumns());
}

// Follows m_sampleDataActive, whereas the overload without an argument gives the chart's own
// columns whichever set is shown.
com::ComPtr<IGanttChartDataColumns> GanttChart::getActiveDataColumns() {
  return com::ComPtr<IGanttChartDataColumns>(getDataColumns(m_sampleDataActive));
}

com::ComPtr<IGanttChartDataColumns> GanttChart::getSampleDataColumns() {
  return com::ComPtr<IGanttChartDataColumns>(m_members.sampleDataColumns());
}

void GanttChart::startAnimation() {
  if (IChart* chart = getChart()) chart->startAnimation();
}

void GanttChart::stopAnimation() {
  if (IChart* chart = getChart()) chart->stopAnimation();
}

// A stored 0 means that no choice was made. With resolve it becomes 1 or 2 by the compatibility
// version; without it the 0 itself is returned, for callers that copy or show the setting. Any
// other stored number is returned unchanged in both cases.
int32_t GanttChart::getTextPlacement(bool resolve) {
  if (m_settings.textPlacement != 0 || !resolve) return m_settings.textPlacement;
  return compatibilityVersion() < kVersion8_3_23 ? kLegacyTextPlacement : kTextPlacement;
}

// Works as getTextPlacement does: a stored 0 resolves to 2 before kVersion8_3_23 and to 1 from it
// on. The script getter passes false, so it reports 0.
int32_t GanttChart::getIntervalTextRepresentation(bool resolve) {
  if (m_settings.intervalTextRepresentation != 0 || !resolve)
    return m_settings.intervalTextRepresentation;
  return compatibilityVersion() < kVersion8_3_23 ? kLegacyIntervalTextRepresentation
                                                 : kIntervalTextRepresentation;
}

// Replaces this chart's contents step by step with those of the other. Assigning a chart to itself
// must stop here, because the own intervals, values and links are cleared before the source is
// read and would be lost. A source without the two needed interfaces is refused before anything
// changes. The method itself calls neither refresh() nor requestRedraw().
void GanttChart::assign(IGanttChart* other) {
  if (!other || other == static_cast<IGanttChart*>(this)) return;
  com::ComPtr<GanttChartInternal> internal = com::queryInterface<GanttChartInternal>(other);
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(other);
  if (!internal || !object) return;

  if (IChart* chart = getChart())
    if (IUnknown* source = object->getChartUnknown()) chart->copyFrom(source);
  // Points and series come before the cells, because the keys of the intervals and values copied
  // below are made of point and series ids.
  if (getPointStore() && other->getPointStore()) getPointStore()->assign(other->getPointStore());
  if (getSeriesStore() && other->getSeriesStore())
    getSeriesStore()->assign(other->getSeriesStore());

  // The old contents go first, so that no interval or value of this chart remains under a key that
  // the source does not use.
  m_data.clearOwnValuesAndIntervals();
  for (const auto& [key, interval] : *internal->getIntervals())
    m_data.addFiledInterval(key, *interval);
  // Runs after the whole loop, when the ids brought along by the copied intervals are all filed;
  // numbering inside the loop could give out an id that a later interval already carries.
  m_data.numberIntervalsWithoutId();
  if (IGanttChartDataColumns* columns = m_members.dataColumns())
    if (com::ComPtr<IGanttChartDataColumns> source = other->getDataColumns())
      columns->assign(source.get());
  // The value object is created for each key of the source and then filled, so this chart gets
  // objects of its own instead of sharing the source's.
  for (const auto& [key, value] : *internal->getValues())
    if (com::ComPtr<IGanttChartValue> own = m_data.getValueObject(key, false, true))
      own->assign(value.get());

  m_showEmptyValues = other->getShowEmptyValues();
  if (ITimeScale* scale = m_members.timeScale())
    if (ITimeScale* source = other->getTimeScale()) scale->assign(source);
  m_scaleKeeping = other->getScaleKeeping();
  m_periodicVariantUnit = other->getPeriodicVariantUnit();
  m_periodicVariantRepetition = other->getPeriodicVariantRepetition();
  m_autoDetectWholeInterval = other->getAutoDetectWholeInterval();
  m_beginOfWholeInterval = other->getBeginOfWholeInterval();
  m_endOfWholeInterval = other->getEndOfWholeInterval();
  // A scroll position still waiting from a stream belongs to the contents just replaced, so it is
  // dropped.
  m_scrollAnchorPending = false;
  m_intervalRepresentation = other->getIntervalRepresentation();
  // The cell width is measured in this chart's own font, so only the unit is taken.
  m_fixedScaleUnit = other->getFixedScaleUnit();
  m_settings.verticalStretch = other->getVerticalStretch();
  m_settings.verticalScroll = other->getVerticalScroll();
  m_settings.valueTextRepresentation = other->getValueTextRepresentation();
  m_settings.plotAreaTitle = *other->getPlotAreaTitle();
  m_linkLines = other->getLinkLines();
  setOutboundWholeIntervalColor(other->getOutboundWholeIntervalColor());
  setLinkLinesColor(other->getLinkLinesColor());
  com::ComPtr<IntervalList> background =
      com::queryInterface<IntervalList>(m_members.backgroundIntervals());
  com::ComPtr<IntervalList> sourceBackground =
      com::queryInterface<IntervalList>(other->getBackgroundIntervals());
  if (background && sourceBackground) background->assign(sourceBackground.get());

  // The other chart files each link twice; the second entry finds the link the first made.
  m_data.clearLinks();
  for (const auto& [id, link] : *internal->getLinks())
    if (IGanttChartLink* own =
            m_data.addLink(link->getBegin(), link->getEnd(), true, link->getLinkType()))
      own->assign(link.get());

  m_settings.showPointsText = other->getShowPointsText();
  m_settings.showData = other->getShowData();
  // The stored number is taken, not the resolved one. A source holding 0 leaves 0 here, and this
  // chart goes on following its own compatibility version; a resolved 2 would fix the choice for
  // good.
  m_settings.textPlacement = other->getTextPlacement(false);
  m_settings.intervalTextRepresentation = other->getIntervalTextRepresentation(false);
  // The selections may still point at values and intervals removed above, so they are checked
  // last, when the new contents are complete.
  revalidateValueSelection();
  revalidateIntervalSelection();
}

}  // namespace chart
