/*
 * Decides which object stands for the chart in scripts, looks up or appends points and series by
 * key value, and makes the area and collection objects on first request. The object in use is
 * remembered as a borrowed pointer, so that pointer has to be cleared before its object goes;
 * releaseOwnScriptObject does so for the chart's own object. Objects made here enter their member
 * only after they were bound to the chart, so a failed attempt leaves the member empty and the
 * next call starts again.
 */
#include "script/ChartScriptSlots.h"

// The chart's "Chart" script object, the key-value lookups SetPoint and SetSeries, and the area and
// collection objects the chart hands to scripts.

#include "engine/NotImplemented.h"
#include "module/ChartBindings.h"
#include "module/ProcessServices.h"
#include "script/chart/ChartObject.h"

namespace chart {

namespace {

// Slots of the chart's part objects.
constexpr int32_t kPartCount = 5;
// Parts 0 to 2 are areas, 3 is the point collection and 4 the series collection. bindPartObject
// picks the binding interface by these numbers, so the order of kPartClasses must follow them.
constexpr int32_t kFirstCollectionPart = 3;

struct PartClass {
  const CLSID* clsid;
  const char* name;
};

constexpr PartClass kPartClasses[kPartCount] = {
    {&ids::kCLSID_ChartTitleArea, "ChartTitleArea script objects"},
    {&ids::kCLSID_ChartLegendArea, "ChartLegendArea script objects"},
    {&ids::kCLSID_ChartPlotArea, "ChartPlotArea script objects"},
    {&ids::kCLSID_ChartPoints, "ChartPoints script objects"},
    {&ids::kCLSID_ChartSeriesCollection, "ChartSeriesCollection script objects"},
};

// Areas and collections take the same two binding operations under different identifiers.
template <class Binding>
bool bindPart(IUnknown* object, IChart* chart) {
  // An object without this interface gives false, which partScriptObject handles like a class that
  // could not be created.
  com::ComPtr<Binding> binding = com::queryInterface<Binding>(object);
  if (!binding) return false;
  if (chart)
    binding->attachChart(chart);
  else
    binding->detachChart();
  return true;
}

bool bindPartObject(int32_t part, IUnknown* object, IChart* chart) {
  if (part < kFirstCollectionPart) return bindPart<ChartAreaBinding>(object, chart);
  if (part == kFirstCollectionPart) return bindPart<ChartPointsBinding>(object, chart);
  return bindPart<ChartSeriesCollectionBinding>(object, chart);
}

}  // namespace

IUnknown* ChartScriptSlots::ensureScriptObject() {
  if (m_ScriptObjectInUse) return m_ScriptObjectInUse;
  // A bound wrapper takes precedence, and then no own object is made.
  if (m_BoundScriptObject) {
    m_ScriptObjectInUse = m_BoundScriptObject;
    return m_ScriptObjectInUse;
  }
  if (!m_OwnScriptObject) {
    com::ComPtr<IUnknown> object = createChartScriptObject();
    com::ComPtr<ChartObjectModel> model = com::queryInterface<ChartObjectModel>(object.get());
    if (!model) core::throwPlatformError(u"The chart's script object cannot be bound to the chart");
    // The chart holds the only reference; the object's pointer back is not counted.
    model->setExternalChart(this);
    m_OwnScriptObject = std::move(object);
  }
  m_ScriptObjectInUse = m_OwnScriptObject.get();
  return m_ScriptObjectInUse;
}

void ChartScriptSlots::releaseOwnScriptObject() {
  // Has to come before the release, or the borrowed pointer would dangle. A bound wrapper in use
  // is left alone; with no own object and nothing in use both sides are null and the assignment
  // changes nothing.
  if (m_ScriptObjectInUse == m_OwnScriptObject.get()) m_ScriptObjectInUse = nullptr;
  if (!m_OwnScriptObject) return;
  // A script may keep the object; it must not reach a chart that is going.
  if (com::ComPtr<ChartObjectModel> model =
          com::queryInterface<ChartObjectModel>(m_OwnScriptObject.get()))
    model->setExternalChart(nullptr);
  m_OwnScriptObject = nullptr;
}

com::ComPtr<core::IContext> ChartScriptSlots::setPoint(const core::GenericValue& value) {
  // The first match wins when several points share a value. An index below the count may have no
  // stored entry, hence the contains test before the access.
  for (int32_t j = 0; j < dataSets().own().PointCount; ++j) {
    if (dataSets().own().Points.contains(j) && dataSets().own().Points[j].getValue().equals(value))
      return makePointObject(j);
  }
  // The old count becomes the new point's index: with 3 points, index is 3 and the count is raised
  // to 4.
  const int32_t index = dataSets().own().PointCount;
  core::Rect invalid;
  setPointCount(index + 1, SetOptions::undoable(&invalid));
  // The count may not have grown as asked; the result is null then, and the change log gets no
  // entry from here.
  if (index >= dataSets().own().PointCount || !dataSets().own().Points.contains(index))
    return nullptr;

  // Starting from the stored record keeps what the new point already has; only the value and, for
  // a non-empty value, the text are replaced.
  PointData record;
  getPointDataAt(index, record);
  record.setValue(value);
  // An empty text lets the title show the value.
  if (!value.isEmpty()) record.Text = core::LocalWString();
  setPointData(index, record, false);

  const int64_t id = dataSets().own().Points[index].Id;
  // -1 stands for "no point before this one" when the new point is the first.
  const int64_t previous = index > 0 ? dataSets().own().Points[index - 1].Id : -1;
  changeLog().recordPointAdded(id, previous, dataSets().own().SeriesCount,
                               dataSets().own().PointCount);
  changeLog().recordPointChanged(id, dataSets().own().SeriesCount, dataSets().own().PointCount);
  return makePointObject(index);
}

// Follows the same steps as setPoint, with the key value held directly in the record's Value.
com::ComPtr<core::IContext> ChartScriptSlots::setSeries(const core::GenericValue& value) {
  for (int32_t i = 0; i < dataSets().own().SeriesCount; ++i) {
    if (dataSets().own().Series.contains(i) && dataSets().own().Series[i].Value.equals(value))
      return makeSeriesObject(i);
  }
  const int32_t index = dataSets().own().SeriesCount;
  core::Rect invalid;
  setSeriesCount(index + 1, SetOptions::undoable(&invalid));
  if (index >= dataSets().own().SeriesCount || !dataSets().own().Series.contains(index))
    return nullptr;

  SeriesData record;
  getSeriesDataAt(index, record);
  record.Value = value;
  if (!value.isEmpty()) record.Text = core::LocalWString();
  setSeriesData(index, record, false);

  const int64_t id = dataSets().own().Series[index].Id;
  const int64_t previous = index > 0 ? dataSets().own().Series[index - 1].Id : -1;
  changeLog().recordSeriesAdded(id, previous, dataSets().own().SeriesCount,
                                dataSets().own().PointCount);
  changeLog().recordSeriesChanged(id, dataSets().own().SeriesCount, dataSets().own().PointCount);
  return makeSeriesObject(index);
}

int64_t ChartScriptSlots::ownItemId(int32_t index, bool point) {
  if (point) {
    if (index < 0 || index >= dataSets().own().PointCount ||
        !dataSets().own().Points.contains(index))
      return -1;
    return dataSets().own().Points[index].Id;
  }
  if (index < 0 || index >= dataSets().own().SeriesCount ||
      !dataSets().own().Series.contains(index))
    return -1;
  return dataSets().own().Series[index].Id;
}

com::ComPtr<IUnknown> ChartScriptSlots::partScriptObject(int32_t part) {
  // The range test must precede the cast below, which would turn a negative part into a huge
  // index.
  if (part < 0 || part >= kPartCount) core::throwPlatformError(u"No such part of the chart");
  com::ComPtr<IUnknown>& slot = m_partScriptObjects[static_cast<std::size_t>(part)];
  if (slot) return slot;
  const PartClass& kind = kPartClasses[part];
  com::ComPtr<IUnknown> object = createProcessObject(*kind.clsid, IUnknown::iid);
  // Without the class in the process this build cannot hand the part out.
  if (!object || !bindPartObject(part, object.get(), this)) notImplemented(kind.name);
  slot = std::move(object);
  return slot;
}

}  // namespace chart
