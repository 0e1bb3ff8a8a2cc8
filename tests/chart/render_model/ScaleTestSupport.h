/*
 * Stands in for the plot area and the series that scale views talk to, so a test can run scales
 * without building a chart. A test creates a FakeScaleOwner, constructs its scale views on it,
 * registers them through add, and links a FakeSeries by setting its public pointers and attaching
 * it to the scales. The settings come from real scale and axis objects, so changes made through
 * scale() and axis() are what the views read back. Views, series and reference collections are
 * held as raw pointers and must outlive their use here.
 */
#pragma once
// Fixtures of the scale view tests: a plot area that answers with the chart's own scale and axis
// objects, and series views whose value tables the test fills.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"
#include "platform/com/ComPtr.h"
#include "render_model/NumberText.h"
#include "render_model/ScaleElement.h"
#include "render_model/ScaleOwner.h"
#include "render_model/ScaleView.h"
#include "render_model/ScaledSeries.h"
#include "render_model/ViewContext.h"
#include "script/ChartAxisObject.h"
#include "script/ChartScaleObject.h"

namespace chart::test {

/// A plot area with one ChartScale and ChartAxis per role; the scales are shown unless a test
/// changes that. Scale views register themselves for findScaleView through add.
class FakeScaleOwner final : public ScaleOwner {
 public:
  // Fills in the three roles up front, because the accessors look them up with at(), which throws
  // std::out_of_range for a role without an entry.
  FakeScaleOwner() {
    for (ScaleSettingsRole role : {ScaleSettingsRole::Points, ScaleSettingsRole::Values,
                                   ScaleSettingsRole::AdditionalValues}) {
      m_scales[role] = makeChartScaleObject();
      m_axes[role] = makeChartAxisObject();
    }
  }

  // The caller borrows the pointer; the map keeps the reference that holds the object alive.
  IChartScale* chartScale(ScaleSettingsRole role) const override { return m_scales.at(role).get(); }
  IChartAxis* chartAxis(ScaleSettingsRole role) const override { return m_axes.at(role).get(); }
  IReferenceItemCollection* referenceLines(ScaleSettingsRole) const override { return lines; }
  IReferenceItemCollection* referenceBands(ScaleSettingsRole) const override { return bands; }
  // Searches in the order of registration, so of two views with equal keys the first one added is
  // found. A key that nobody registered gives null.
  ScaleView* findScaleView(const ScaleKey& key) const override {
    for (ScaleView* view : m_views)
      if (view->scaleKey() == key) return view;
    return nullptr;
  }
  ViewContext* presenter() const override { return &m_presenter; }
  core::Font font() const override { return core::Font(core::FontKind::Style, -31); }
  // The language is fixed to English, which keeps expected texts independent of the machine's
  // locale. The call is counted before formatting, so a test can tell whether a view formatted
  // again or reused its text.
  tql::WString formatValue(const core::LocalWString& format,
                           const core::Numeric& value) const override {
    ++formatCalls;
    return formatValueWithLocalFormat(format, value, u"en");
  }

  // Mutable because formatValue is const. Nothing here resets it, so a test can clear it or
  // compare two readings.
  mutable int32_t formatCalls = 0;
  /// The reference collections every scale sees (borrowed).
  IReferenceItemCollection* lines = nullptr;
  IReferenceItemCollection* bands = nullptr;

  // Stores the address without looking for duplicates, and there is no way to take a view out
  // again.
  void add(ScaleView& view) { m_views.push_back(&view); }
  IChartScale& scale(ScaleSettingsRole role) { return *m_scales.at(role); }
  IChartAxis& axis(ScaleSettingsRole role) { return *m_axes.at(role); }

 private:
  std::map<ScaleSettingsRole, com::ComPtr<IChartScale>> m_scales;
  std::map<ScaleSettingsRole, com::ComPtr<IChartAxis>> m_axes;
  std::vector<ScaleView*> m_views;
  // Mutable so that the const presenter() can hand out a pointer through which views may change
  // it.
  mutable ViewContext m_presenter;
};

/// A series view with a two-column value table (positions, values) that records its detaches.
class FakeSeries final : public ScaledSeries {
 public:
  // Positions count from 1: the values 0, 55, 100 get the positions 1, 2, 3. Inside this
  // constructor the name values means the parameter, which hides the scale pointer of the same
  // name. The cells are stored twice, once as the working column and once as raw values.
  explicit FakeSeries(int64_t key, std::vector<ValueCell> values = {}) : m_key(key) {
    m_columns.resize(2);
    for (std::size_t i = 0; i < values.size(); ++i) m_columns[0].push_back(double(i + 1));
    m_columns[1] = values;
    m_raw = values;
  }

  int64_t seriesKey() const override { return m_key; }
  bool isShown() const override { return shown; }
  // A dimension other than 0 or 1 yields an empty view instead of an out-of-range access.
  ValueColumnView columnAt(int32_t dimension) const override {
    return dimension >= 0 && dimension < int32_t(m_columns.size())
               ? ValueColumnView(m_columns[std::size_t(dimension)])
               : ValueColumnView();
  }
  // Gives write access to the same columns that columnAt shows, or null outside them.
  ValueColumn* valueColumnAt(int32_t dimension) override {
    return dimension >= 0 && dimension < int32_t(m_columns.size())
               ? &m_columns[std::size_t(dimension)]
               : nullptr;
  }
  int32_t valueDimension() const override { return 1; }
  ValueColumn& startValues() override { return m_starts; }
  // Answers from the untouched copy, so it still gives the original number after a value has been
  // rewritten through valueColumnAt. An empty cell counts as no value, like an index outside the
  // table. The negative check has to come first, since the cast to an unsigned type would turn -1
  // into a huge index.
  std::optional<core::Numeric> rawValue(int32_t index) const override {
    if (index < 0 || std::size_t(index) >= m_raw.size() || !m_raw[std::size_t(index)])
      return std::nullopt;
    return core::Numeric(*m_raw[std::size_t(index)]);
  }
  int32_t stackMode() const override { return mode; }
  const tql::WString& stackName() const override { return name; }
  int32_t seriesKind() const override { return kind; }
  ScaleView* valueScale() const override { return values; }
  ScaleView* pointScale() const override { return points; }
  // Just records the scale; the pointers values and points stay as they were, and a test that
  // needs them cleared does that itself.
  void detachScale(ScaleView* scale) override { detachedFrom.push_back(scale); }
  void invalidatePointView() override { ++pointViewInvalidations; }

  const ValueColumn& valuesColumn() const { return m_columns[1]; }

  bool shown = true;
  int32_t mode = kNotStacked;
  tql::WString name;
  int32_t kind = kColumnKind;
  ScaleView* values = nullptr;
  ScaleView* points = nullptr;
  std::vector<ScaleView*> detachedFrom;
  int32_t pointViewInvalidations = 0;

 private:
  int64_t m_key;
  std::vector<ValueColumn> m_columns;
  ValueColumn m_starts;
  ValueColumn m_raw;
};

/// Lays the element out as the plot content does (margins first), then collects its shapes.
inline std::vector<ShapeElement*> collectScaleShapes(ScaleElement& element,
                                                     const RenderTransform& context) {
  // The margins returned are dropped here; a test interested in the numbers calls requiredMargins
  // directly.
  element.requiredMargins(context);
  // Handing back the rectangle the element already has repeats the layout step without moving it
  // to another area.
  element.setAreaRect(element.areaRect());
  std::vector<ShapeElement*> shapes;
  // The shapes come back in the order of collection, not sorted by z value, and tests may check
  // that order.
  element.collectShapes(context, shapes);
  return shapes;
}

}  // namespace chart::test
