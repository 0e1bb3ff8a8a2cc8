#pragma once
// What the title, legend and plot area views read of the chart they show: the style settings of
// each area, where the settings place it, the title, the plot's type, data table and sub-objects,
// the popup settings and the selection. Nothing in it changes the chart.
#include <cstdint>
#include <optional>

#include "platform/com/Unknown.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"
#include "render_model/ScaleOwner.h"

namespace chart {

class ChartSelectedObjects;

/// The style settings of one area.
struct AreaStyleSettings {
  bool transparent = false;
  core::Color back;
  core::KyBorder border;
  core::Color borderColor;
};

/// The chart's popup reference lines and value tool tips: whether the lines over the hovered
/// points and values show (0 automatic, 1 shown, 2 hidden), and the tool tips' fill type.
struct PopupReferenceSettings {
  int32_t showPoints = 0;
  int32_t showValues = 0;
  int32_t fillType = 0;
};

/// The presenter answers it over the chart it shows and owns each answer; the views borrow it.
/// Area kinds are ChartAreaView's: 0 the whole chart, 1 plot, 2 legend, 3 title.
struct AreaViewSource {
  virtual ~AreaViewSource() = default;

  /// The settings of area kind; none for another kind.
  virtual std::optional<AreaStyleSettings> areaStyle(int32_t kind) const = 0;
  /// The font and the text colour of the plot, legend or title area; none for another kind.
  virtual std::optional<core::Font> areaFont(int32_t kind) const = 0;
  virtual std::optional<core::Color> areaTextColor(int32_t kind) const = 0;
  /// The placement setting of the plot, legend or title area; 0 for another kind.
  virtual int32_t areaPlacement(int32_t kind) const = 0;
  /// The inset fractions of area kind from the chart's edges.
  virtual void areaCoordinates(int32_t kind, core::Numeric& left, core::Numeric& top,
                               core::Numeric& right, core::Numeric& bottom) const = 0;
  virtual tql::WString titleText() const = 0;
  virtual int32_t chartType() const = 0;
  virtual bool showsDataTable() const = 0;
  /// The plot's scale and axis of role, and the reference lines and bands of the points or the
  /// values axis (borrowed; null when the chart has none).
  virtual IUnknown* scale(ScaleSettingsRole role) const = 0;
  virtual IUnknown* axis(ScaleSettingsRole role) const = 0;
  virtual IUnknown* referenceLines(bool points) const = 0;
  virtual IUnknown* referenceBands(bool points) const = 0;
  /// What the common settings say of the popup reference lines and tool tips; the defaults
  /// without them.
  virtual PopupReferenceSettings popupReferenceSettings() const = 0;
  /// The chart's set of selected series, points and values, read-only (borrowed; the chart keeps
  /// it as long as it lives); null without one.
  virtual const ChartSelectedObjects* selectedObjects() const = 0;
  /// The index of the point with that identifier in the data in use; false when none has it.
  virtual bool findPointIndex(int64_t pointId, int32_t& index) const = 0;
};

}  // namespace chart
