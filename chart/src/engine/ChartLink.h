#pragma once
// How the chart's sub-objects (axes, scales, palette descriptions, tooltip settings) reach the
// chart that owns them: through a shared link that the chart clears when it goes, so that a
// sub-object a script still holds never touches a chart that no longer exists.
#include <cstdint>
#include <memory>

#include "engine/ChartTypes.h"
#include "platform/com/ComPtr.h"

#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct IChartColorPaletteDescription;

/// What the sub-objects ask of their chart; the chart engine implements it. Calls come on the
/// host's thread while the chart lives (the link guarantees that).
class ChartSubObjectSite {
 public:
  /// Records in the change log that chart properties changed.
  virtual void markPropertiesChanged() = 0;
  /// The chart's change notice (event or host extension).
  virtual void markChanged() = 0;
  /// Recalculates the chart; with refresh set also drops its cached paint layers.
  virtual void recalculateAndRefresh(bool refresh) = 0;
  /// Opens a change with the host extension, when the chart has one.
  virtual void beginHostChange() = 0;
  /// Records the change's undo entry with the host extension, then marks the chart changed.
  virtual void endHostChange() = 0;
  /// Records an undo entry through the host extension and marks the chart changed.
  virtual void recordUndoAndMarkChanged() = 0;
  /// Tells the host extension that a sub-object of the chart is being edited.
  virtual void notifyHostOfSubObjectEdit() = 0;

  /// The plot area's scale line style.
  virtual core::KyLine scaleLines() = 0;
  /// The plot area's scale colour (automatic when not set).
  virtual core::Color scaleColor() = 0;
  /// RGB 0xDDDDDD.
  virtual core::Color defaultGridColor() = 0;
  /// RGB 0xA9A9A9.
  virtual core::Color defaultScaleColor() = 0;
  virtual core::Color plotAreaBackColor() = 0;
  virtual core::Color plotAreaBorderColor() = 0;
  /// The plot area's text colour (automatic when not set).
  virtual core::Color plotAreaTextColor() = 0;
  /// The style text colour used when the plot area's text colour is automatic.
  virtual core::Color defaultPlotAreaTextColor() = 0;
  virtual core::Font plotAreaFont() = 0;
  /// The automatic titles of the points, values and series scales.
  virtual tql::WString autoPointsScaleTitle() = 0;
  virtual tql::WString autoValuesScaleTitle() = 0;
  virtual tql::WString autoSeriesScaleTitle() = 0;
  /// The chart's language context (it answers the current language code), with a reference; null
  /// when it has none.
  virtual com::ComPtr<IUnknown> languageContext() = 0;
  /// The chart's style object, with a reference; null when it has none.
  virtual com::ComPtr<IUnknown> style() = 0;

  /// How many colours the chart needs from one of its palette descriptions; -1 for a description
  /// that is not the chart's.
  virtual int32_t paletteColorDemand(IChartColorPaletteDescription* description) = 0;

  /// The chart's stored type.
  virtual ChartType chartType() = 0;
  /// True for the types drawn from connected points (lines, areas, radars, scatter, bubble).
  virtual bool isConnectedPointsType() = 0;
  /// Whether the chart is shown by the classic presenter rather than through the render model.
  virtual bool isClassicRendering() = 0;

 protected:
  ~ChartSubObjectSite() = default;
};

/// The link between a chart and its sub-objects. The chart makes one, hands it to each
/// sub-object it binds and clears it when it is destroyed; a sub-object holding a cleared link
/// (or none) is unbound. The site is borrowed: the chart must clear the link before the site goes.
class ChartLink {
 public:
  explicit ChartLink(ChartSubObjectSite& site) : m_site(&site) {}
  ChartLink(const ChartLink&) = delete;
  ChartLink& operator=(const ChartLink&) = delete;

  /// A new link to site, shared by the chart and the sub-objects it binds.
  static std::shared_ptr<ChartLink> create(ChartSubObjectSite& site) {
    return std::make_shared<ChartLink>(site);
  }

  /// The chart, or null once the chart has gone.
  ChartSubObjectSite* site() const { return m_site; }
  /// Called by the chart when it goes: every sub-object still holding the link becomes unbound.
  void clear() { m_site = nullptr; }

 private:
  ChartSubObjectSite* m_site;
};

using ChartLinkPtr = std::shared_ptr<ChartLink>;

/// The chart behind link, or null when there is none or it has gone.
inline ChartSubObjectSite* chartOf(const ChartLinkPtr& link) {
  return link ? link->site() : nullptr;
}

}  // namespace chart
