#pragma once
// What the area script objects of the general chart ("ChartTitleArea", "ChartLegendArea",
// "ChartPlotArea") share: a view onto one area of the bound chart, whose every read fetches the
// chart's setting and whose every write hands the value to the chart and then marks the chart's
// properties changed in its change log.
#include <cstdint>

#include "engine/ChartNumberRange.h"
#include "engine/CompatibilityVersions.h"
#include "module/ChartException.h"
#include "module/ChartScriptWrappers.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "script/ChartScriptSlots.h"
#include "script/ValueTypeSupport.h"
#include "script/items/ChartItemSite.h"
#include "script/items/ItemScriptSupport.h"

namespace chart {

/// The chart operations behind one colour row, and whether its write asks for an undo record.
struct ChartAreaColorRow {
  core::Color (ChartScriptSlots::*get)();
  void (ChartScriptSlots::*set)(const core::Color&, SetOptions);
  bool recordUndo;
};

/// The chart operations behind one area's shared rows.
struct ChartAreaOperations {
  bool (ChartScriptSlots::*getTransparent)();
  void (ChartScriptSlots::*setTransparent)(bool, SetOptions);
  core::Font (ChartScriptSlots::*getFont)();
  void (ChartScriptSlots::*setFont)(const core::Font&, SetOptions);
  core::KyBorder (ChartScriptSlots::*getBorder)();
  void (ChartScriptSlots::*setBorder)(const core::KyBorder&, SetOptions);
  void (ChartScriptSlots::*getCoordinates)(core::Numeric&, core::Numeric&, core::Numeric&,
                                           core::Numeric&);
  void (ChartScriptSlots::*setCoordinates)(const core::Numeric&, const core::Numeric&,
                                           const core::Numeric&, const core::Numeric&, bool);
  int32_t (ChartScriptSlots::*getPlacement)();
  void (ChartScriptSlots::*setPlacement)(int32_t, SetOptions);
  const CLSID* placementType;
  const CLSID* placementManager;
  /// The back, text and border colours, in the order of their rows.
  ChartAreaColorRow colors[3];
};

/// The shared accessors over Derived's static description: kOperations (ChartAreaOperations),
/// kFirstColorRow (the row of "BackColor"; "TextColor" and "BorderColor" follow),
/// kFirstCoordinateRow (the row of "Left"; "Top", "Right" and "Bottom" follow) and, when the
/// area has further colour rows, extraColorRow(row) (null for a row that is not one of them). Every accessor raises
/// "IDS_CHART_BADCHART" while the object is unbound, before it looks at the value; a value of
/// the wrong kind raises core::property_type_mismatch and changes nothing.
template <class Derived>
class ChartAreaObjectBase : public ChartAreaScriptObject<Derived> {
 public:
  bool getTransparent(int32_t, core::GenericValue& value) {
    value.assign((boundChart().*Derived::kOperations.getTransparent)());
    return true;
  }
  bool setTransparent(int32_t, const core::GenericValue& value) {
    ChartScriptSlots& chart = boundChart();
    (chart.*Derived::kOperations.setTransparent)(booleanOf(value), SetOptions::undoable(nullptr));
    return finishWrite(chart);
  }

  bool getColor(int32_t row, core::GenericValue& value) {
    ChartScriptSlots& chart = boundChart();
    const ChartAreaColorRow* color = colorRow(row);
    if (!color) return false;
    putColorValue(value, (chart.*color->get)());
    return true;
  }
  bool setColor(int32_t row, const core::GenericValue& value) {
    ChartScriptSlots& chart = boundChart();
    const ChartAreaColorRow* color = colorRow(row);
    if (!color) return false;
    (chart.*color->set)(colorOf(value),
                        SetOptions{.notify = true, .recordUndo = color->recordUndo});
    return finishWrite(chart);
  }

  bool getFont(int32_t, core::GenericValue& value) {
    putFontValue(value, (boundChart().*Derived::kOperations.getFont)());
    return true;
  }
  bool setFont(int32_t, const core::GenericValue& value) {
    ChartScriptSlots& chart = boundChart();
    (chart.*Derived::kOperations.setFont)(fontOf(value), SetOptions::notifying(nullptr));
    return finishWrite(chart);
  }

  bool getBorder(int32_t, core::GenericValue& value) {
    putBorderValue(value, (boundChart().*Derived::kOperations.getBorder)());
    return true;
  }
  bool setBorder(int32_t, const core::GenericValue& value) {
    ChartScriptSlots& chart = boundChart();
    (chart.*Derived::kOperations.setBorder)(borderOf(value), SetOptions::notifying(nullptr));
    return finishWrite(chart);
  }

  /// "Left" and "Top" are the stored edges; "Right" and "Bottom" are 1 minus the stored margins.
  bool getCoordinate(int32_t row, core::GenericValue& value) {
    ChartScriptSlots& chart = boundChart();
    const int32_t which = row - Derived::kFirstCoordinateRow;
    if (which < 0 || which > 3) return false;
    Coordinates stored = readCoordinates(chart);
    switch (which) {
      case 0:
        value.assign(stored.left);
        break;
      case 1:
        value.assign(stored.top);
        break;
      case 2:
        value.assign(core::Numeric(1) - stored.right);
        break;
      default:
        value.assign(core::Numeric(1) - stored.bottom);
        break;
    }
    return true;
  }
  /// Any number that the binary stream's doubles hold is stored (another one raises
  /// core::property_value_mismatch); the explicit-coordinates flag is set, the placement stays as
  /// it is.
  bool setCoordinate(int32_t row, const core::GenericValue& value) {
    ChartScriptSlots& chart = boundChart();
    const int32_t which = row - Derived::kFirstCoordinateRow;
    if (which < 0 || which > 3) return false;
    core::Numeric number = numericOf(value);
    requireFitsInDouble(number);
    Coordinates stored = rawCoordinates(chart);
    switch (which) {
      case 0:
        stored.left = number;
        break;
      case 1:
        stored.top = number;
        break;
      case 2:
        stored.right = core::Numeric(1) - number;
        break;
      default:
        stored.bottom = core::Numeric(1) - number;
        break;
    }
    // The margin, 1 minus the number, is what the stream carries; at the very edge it may not fit.
    if (which >= 2) requireFitsInDouble(which == 2 ? stored.right : stored.bottom);
    if (compatibilityVersion() < kVersion8_3_11) stored.passThroughDouble();
    (chart.*Derived::kOperations.setCoordinates)(stored.left, stored.right, stored.top,
                                                 stored.bottom, true);
    return finishWrite(chart);
  }

  bool getPlacement(int32_t, core::GenericValue& value) {
    putEnumValue(value, *Derived::kOperations.placementManager,
                 (boundChart().*Derived::kOperations.getPlacement)());
    return true;
  }
  /// Any item of the area's own placement enumeration is passed on; another enumeration's
  /// value is refused even when its item number would fit.
  bool setPlacement(int32_t, const core::GenericValue& value) {
    ChartScriptSlots& chart = boundChart();
    (chart.*Derived::kOperations.setPlacement)(
        enumItemOf(value, *Derived::kOperations.placementType), SetOptions::notifying(nullptr));
    return finishWrite(chart);
  }

 protected:
  using ChartAreaScriptObject<Derived>::ChartAreaScriptObject;

  /// The bound chart; "IDS_CHART_BADCHART" while unbound.
  ChartScriptSlots& boundChart() {
    std::optional<ItemChart> body = itemChart(this->chart());
    if (!body) throwChartError("IDS_CHART_BADCHART");
    return body->site.areaOwner();
  }
  /// The last step of every write, also when the value did not change.
  bool finishWrite(ChartScriptSlots& chart) {
    chart.markPropertiesChanged();
    return true;
  }

 private:
  static const ChartAreaColorRow* colorRow(int32_t row) {
    const int32_t which = row - Derived::kFirstColorRow;
    if (which >= 0 && which < 3) return &Derived::kOperations.colors[which];
    if constexpr (requires { Derived::extraColorRow(row); }) return Derived::extraColorRow(row);
    return nullptr;
  }

  struct Coordinates {
    core::Numeric left, right, top, bottom;
    void passThroughDouble() {
      left = throughDouble(left);
      right = throughDouble(right);
      top = throughDouble(top);
      bottom = throughDouble(bottom);
    }
  };
  Coordinates rawCoordinates(ChartScriptSlots& chart) {
    Coordinates stored;
    (chart.*Derived::kOperations.getCoordinates)(stored.left, stored.right, stored.top,
                                                 stored.bottom);
    return stored;
  }
  /// As scripts read them: older versions see each value through a double.
  Coordinates readCoordinates(ChartScriptSlots& chart) {
    Coordinates stored = rawCoordinates(chart);
    if (compatibilityVersion() < kVersion8_3_11) stored.passThroughDouble();
    return stored;
  }
};

}  // namespace chart
