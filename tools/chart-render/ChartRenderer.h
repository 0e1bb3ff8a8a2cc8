#pragma once
// One chart rendered through the component's own picture rendering, as a host would ask for it:
// a chart of a chart type over its sample data, or a chart read from its binary stream or its XML
// document.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ModuleEnumerations.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"

namespace host {
class ModuleLoader;
class TestProcess;
}  // namespace host
namespace chart {
struct IChart;
}


namespace chartrender {

/// The picture formats of the tool: PNG, and the chart's marked-up text, an SVG document (svg
/// and markup name the same format, the markup tagger's groups included when it draws them).
enum class PictureFormat { Png, Svg };

/// What one render asks for.
struct RenderRequest {
  int32_t width = 640;
  int32_t height = 420;
  /// The host's compatibility version the chart is made and drawn at (the platform's default).
  int32_t version = 80324;
  PictureFormat format = PictureFormat::Png;
};

/// A loaded component in a process of its own. Every chart is made in it by its class
/// identifier; errors raise core::Exception with a message for the user.
class ChartRenderer {
 public:
  ChartRenderer(const std::string& modulePath, int32_t version);
  ~ChartRenderer();

  /// The chart types of the module's ChartType enumeration in number order.
  const std::vector<tools::EnumerationItem>& chartTypes() const { return m_types; }
  /// The type named name (English or Russian, any case) or numbered so; raises core::Exception
  /// for a name or number the enumeration does not have.
  const tools::EnumerationItem& findType(const std::string& nameOrNumber) const;

  /// A chart of type over its sample data, titled with the type's name.
  com::ComPtr<chart::IChart> sampleChart(int32_t type);
  /// The chart of a dendrogram in the designer, which shows its sample tree, titled "Dendrogram";
  /// the chart keeps the dendrogram alive.
  com::ComPtr<chart::IChart> sampleDendrogram();
  /// The chart of a pivot chart in the designer, which shows its sample columns, titled
  /// "Pivot chart"; the chart keeps the pivot chart alive.
  com::ComPtr<chart::IChart> samplePivotChart();
  /// The chart of a Gantt chart at run time over three rows of May 2024 with two overlapping
  /// intervals and two links, on a Month, Week and Day scale, titled "Gantt chart".
  com::ComPtr<chart::IChart> sampleGanttChart();
  /// The chart stored in the binary stream file; raises core::Exception when it is damaged.
  com::ComPtr<chart::IChart> storedChart(const std::string& file);
  /// The chart of the XML document in file (a "Chart" element of the chart namespace); raises
  /// core::Exception when it is not one.
  com::ComPtr<chart::IChart> xmlChart(const std::string& file);
  /// The picture of chart in the requested size and format. chartArea (may be null) receives the
  /// part of the picture that the chart itself fills: all of it, but for a pivot chart, around
  /// which the host draws its field areas.
  std::vector<uint8_t> render(chart::IChart& chart, const RenderRequest& request,
                              core::Rect* chartArea = nullptr);
  /// Sets the host's compatibility version: the charts made and drawn after it are at version.
  void setVersion(int32_t version);
  /// Whether the chart service presents chart through the render model at the current version
  /// rather than painting it the classic way.
  bool rendersThroughModel(chart::IChart& chart);

 private:
  std::unique_ptr<host::TestProcess> m_process;
  std::unique_ptr<host::ModuleLoader> m_loader;
  std::vector<tools::EnumerationItem> m_types;
};

}  // namespace chartrender
