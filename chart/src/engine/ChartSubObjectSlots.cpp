#include "engine/ChartSubObjectSlots.h"

#include <iterator>
#include <map>
#include <vector>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/ReferenceInterfaces.h"
#include "module/ChartBindings.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/ValueInterfaces.h"
#include "platform/xmob/XmobInterfaces.h"

// What the chart's axes, scales and palette descriptions ask of it through their link, the axes
// and the reference items through the main interface, and the selection.

namespace chart {

namespace {

// The axis copies every setting of another axis; false for an object that is not one.
bool copyAxis(IChartAxis* target, IUnknown* source) {
  if (!target || !com::queryInterface<IChartAxis>(source)) return false;
  target->assignFrom(source);
  return true;
}

/// Mark names in UTF-16 code unit order, a prefix first.
struct MarkNameOrder {
  bool operator()(const tql::WString& a, const tql::WString& b) const {
    return a.view() < b.view();
  }
};

using MarkedBands = std::multimap<tql::WString, com::ComPtr<IReferenceBand>, MarkNameOrder>;
using MarkedLines = std::multimap<tql::WString, com::ComPtr<IReferenceLine>, MarkNameOrder>;

int64_t pointIndexOf(const core::Value& value) {
  return value.isNumeric() ? value.getNumeric().toInt64() : 0;
}

/// Runs of consecutive marked points of one name become one band; the runs still open at the
/// end are the tails, which a radar chart may join across the end of its circle.
MarkedBands buildBandRuns(const std::multimap<uint32_t, com::ComPtr<IUnknown>>& marks, bool radar,
                          int32_t pointCount) {
  std::map<tql::WString, com::ComPtr<IReferenceBand>, MarkNameOrder> open;
  MarkedBands closed;
  std::vector<tql::WString> tails;
  uint32_t group = static_cast<uint32_t>(-2);
  for (const auto& [k, object] : marks) {
    com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(object.get());
    if (!band) continue;
    if (k != group) {
      for (auto it = open.begin(); it != open.end();) {
        if (static_cast<int64_t>(static_cast<int32_t>(k)) - pointIndexOf(it->second->end()) > 1) {
          closed.emplace(it->first, it->second);
          it = open.erase(it);
        } else {
          ++it;
        }
      }
      group = k;
    }
    const tql::WString name = band->markText();
    auto run = open.find(name);
    if (run != open.end()) {
      run->second->setEnd(core::GenericValue(k));
      continue;
    }
    band->setBegin(core::GenericValue(k));
    band->setEnd(core::GenericValue(k));
    band->setBeginIsPoint(true);
    band->setEndIsPoint(true);
    open.emplace(name, band);
  }
  for (auto& [name, band] : open) {
    closed.emplace(name, band);
    tails.push_back(name);
  }
  if (!radar || closed.size() <= 1) return closed;
  for (const tql::WString& name : tails) {
    auto [first, last] = closed.equal_range(name);
    if (first == last || std::next(first) == last) continue;
    if (!first->second->begin().isNumeric() || !first->second->begin().getNumeric().isZero())
      continue;
    for (auto it = std::next(first); it != last; ++it) {
      if (pointIndexOf(it->second->end()) == static_cast<int64_t>(pointCount) - 1) {
        first->second->setBegin(core::GenericValue(it->second->begin()));
        closed.erase(it);
        break;
      }
    }
  }
  return closed;
}

void clearReferenceCollection(IUnknown* collection) {
  if (com::ComPtr<IReferenceItemCollection> references =
          com::queryInterface<IReferenceItemCollection>(collection))
    references->clear();
}

}  // namespace

void ChartSubObjectSlots::appendReferenceItem(IUnknown* collection, IUnknown* item) {
  com::ComPtr<IReferenceItemCollection> references =
      com::queryInterface<IReferenceItemCollection>(collection);
  com::ComPtr<IReferenceItem> reference = com::queryInterface<IReferenceItem>(item);
  if (references && reference) references->append(reference.get());
}

// What the sub-objects ask of the chart.

void ChartSubObjectSlots::endHostChange() {
  IChart& chart = *this;
  chart.recordUndoAndMarkChanged();
}

tql::WString ChartSubObjectSlots::autoPointsScaleTitle() {
  tql::WString title;
  return getPointsScaleAutoTitle(title);
}
tql::WString ChartSubObjectSlots::autoValuesScaleTitle() {
  tql::WString title;
  return getValuesScaleAutoTitle(title);
}
tql::WString ChartSubObjectSlots::autoSeriesScaleTitle() {
  tql::WString title;
  return getSeriesScaleAutoTitle(title);
}

com::ComPtr<IUnknown> ChartSubObjectSlots::languageContext() {
  com::ComPtr<xmob::IXmobFactory> context;
  getLanguageContext(context);
  return com::ComPtr<IUnknown>(context);
}

bool ChartSubObjectSlots::isConnectedPointsType() {
  return chart::isConnectedPointsType(chartTypeOf(props().ChartType));
}

tql::WString& ChartSubObjectSlots::getValuesScaleAutoTitle(tql::WString& out) {
  out = tql::WString();
  return out;
}
tql::WString& ChartSubObjectSlots::getSeriesScaleAutoTitle(tql::WString& out) {
  out = tql::WString();
  return out;
}

void ChartSubObjectSlots::bindScale(const com::ComPtr<IChartScale>& scale, int32_t kind) {
  if (!scale) return;
  scale->setChart(m_link);
  scale->setKind(kind);
}

// The axes.

bool ChartSubObjectSlots::setValuesAxis(IUnknown* axis) {
  return copyAxis(m_subObjects.valuesAxis(), axis);
}
bool ChartSubObjectSlots::setAdditionalValuesAxis(IUnknown* axis) {
  return copyAxis(m_subObjects.additionalValuesAxis(), axis);
}
bool ChartSubObjectSlots::setPointsAxis(IUnknown* axis) {
  return copyAxis(m_subObjects.pointsAxis(), axis);
}

// Reference bands and lines that the host marks on points and then has the chart apply, and the
// transient items the interactive presenter shows over the chart.

void ChartSubObjectSlots::setOverlayReferenceItem(IUnknown* item) {
  clearReferenceCollection(m_subObjects.references(SubObjectReferences::OverlayPointBands));
  clearReferenceCollection(m_subObjects.references(SubObjectReferences::OverlayPointLines));
  if (!item) return;
  if (com::queryInterface<IReferenceBand>(item))
    appendReferenceItem(m_subObjects.references(SubObjectReferences::OverlayPointBands), item);
  else
    appendReferenceItem(m_subObjects.references(SubObjectReferences::OverlayPointLines), item);
}

void ChartSubObjectSlots::setOverlayReferenceLine(IUnknown* line) {
  clearReferenceCollection(m_subObjects.references(SubObjectReferences::OverlayValueLines));
  if (line)
    appendReferenceItem(m_subObjects.references(SubObjectReferences::OverlayValueLines), line);
}

void ChartSubObjectSlots::markPointReferenceBand(uint32_t point, IUnknown* band) {
  m_subObjects.markPointBand(point, band);
}

void ChartSubObjectSlots::markPointReferenceLine(uint32_t point, IUnknown* line) {
  m_subObjects.markPointLine(point, line);
}

void ChartSubObjectSlots::applyPointReferenceMarksByPosition() {
  const ChartType type = chartTypeOf(getChartType());

  MarkedBands bands = buildBandRuns(m_subObjects.markedPointBands(), isRadarType(type),
                                    dataSets().own().PointCount);
  m_subObjects.clearMarkedPointBands();
  com::ComPtr<IReferenceItemCollection> bandTarget = com::queryInterface<IReferenceItemCollection>(
      m_subObjects.references(SubObjectReferences::PointsBands));
  if (bandTarget)
    for (const auto& entry : bands)
      bandTarget->append(com::queryInterface<IReferenceItem>(entry.second.get()).get());

  MarkedLines lines;
  for (const auto& [k, object] : m_subObjects.markedPointLines()) {
    com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(object.get());
    if (!line) continue;
    line->setValue(core::GenericValue(k));
    line->setValueIsPoint(true);
    lines.emplace(line->markText(), line);
  }
  com::ComPtr<IReferenceItemCollection> lineTarget = com::queryInterface<IReferenceItemCollection>(
      m_subObjects.references(SubObjectReferences::PointsLines));
  if (!lineTarget) return;
  for (const auto& entry : lines) {
    com::ComPtr<IReferenceItem> item = com::queryInterface<IReferenceItem>(entry.second.get());
    // The line marks stay registered; a line the collection already holds is not put in twice,
    // since two entries of one object would leave one of them ownerless once the other goes.
    if (item && lineTarget->indexOf(item.get()) < 0) lineTarget->append(item.get());
  }
}

// The selection of points, series and values handed between the chart and the host.

void ChartSubObjectSlots::pruneSelectedObjects(IUnknown* selection) {
  com::ComPtr<ChartSelectedObjects> s = com::queryInterface<ChartSelectedObjects>(selection);
  if (!s) return;
  int32_t index = 0;
  // Each set is copied first: removing from a set that is being walked is not safe.
  const std::vector<int64_t> points(s->points().begin(), s->points().end());
  for (int64_t id : points)
    if (!findPointIndexById(id, index)) s->removePoint(id);
  const std::vector<int64_t> series(s->series().begin(), s->series().end());
  for (int64_t id : series)
    if (!findSeriesIndexById(id, index)) s->removeSeries(id);
  const std::vector<SelectedValue> values(s->values().begin(), s->values().end());
  for (const SelectedValue& value : values)
    if (!findSeriesIndexById(value.first, index) || !findPointIndexById(value.second, index))
      s->removeValue(value.first, value.second);
}

void ChartSubObjectSlots::selectedObjectsFromArray(core::IPlatformArray* array,
                                                   IUnknown* selection) {
  com::ComPtr<ChartSelectedObjects> s = com::queryInterface<ChartSelectedObjects>(selection);
  if (!s) return;
  s->clear();
  if (!array) return;
  for (int32_t i = 0; i < array->getCount(); ++i) {
    const core::Value element = array->getAt(i);
    if (com::ComPtr<ChartPointBinding> point = element.queryObject<ChartPointBinding>()) {
      s->addPoint(point->getPointId());
    } else if (com::ComPtr<ChartSeriesBinding> series = element.queryObject<ChartSeriesBinding>()) {
      s->addSeries(series->getSeriesId());
    } else if (com::ComPtr<ChartValueBinding> value = element.queryObject<ChartValueBinding>()) {
      int64_t seriesId = 0, pointId = 0;
      value->getIds(&seriesId, &pointId);
      s->addValue(seriesId, pointId);
    }
  }
}

// Point bands over the selected points.

com::ComPtr<IUnknown> ChartSubObjectSlots::makeSelectedPointBands() {
  com::ComPtr<ChartSelectedObjects> selection =
      com::queryInterface<ChartSelectedObjects>(m_subObjects.selectedObjects());
  if (!selection || selection->hasNoPoints()) return {};
  com::ComPtr<IUnknown> collection =
      makeReferenceCollection(ids::kCLSID_ReferenceBandCollection, 1);
  if (!collection) return {};
  using enum ChartType;
  const ChartType type = chartTypeOf(props().ChartType);
  // The types whose points are drawn on their tick marks centre the band between the values.
  const bool betweenValues = (type >= Line && type <= StackedArea) || type == StackedLine ||
                             type == NormalizedArea || isRadarType(type) ||
                             isScatterOrBubbleType(type);
  for (int64_t id : selection->points()) {
    int32_t index = -1;
    if (!findPointIndexById(id, index)) continue;
    com::ComPtr<IReferenceBand> band =
        createProcessObject<IReferenceBand>(ids::kCLSID_ReferenceBand);
    if (!band) continue;
    band->setBegin(core::GenericValue(index));
    band->setBeginIsPoint(true);
    band->setEnd(core::GenericValue(index));
    band->setEndIsPoint(true);
    band->setSemitransparency(core::Value(90));
    if (betweenValues) band->setPosition(2);
    appendReferenceItem(collection.get(), band.get());
  }
  return collection;
}

}  // namespace chart
