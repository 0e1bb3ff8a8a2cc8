#pragma once
// The typed interface of a "ChartColorPaletteDescription" value: which colours a chart hands out
// automatically to its series, points and reference bands.
#include <cstdint>
#include <vector>

#include "engine/ChartLink.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/Color.h"
#include "platform/core/PlatformArray.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// Colour words have red in bits 0-7, green in 8-15, blue in 16-23; handed out as colours they
/// are absolute colours. Setters store without notice; notifyChanged and notifyChanging tell the
/// chart when the caller asks.
struct IChartColorPaletteDescription : IUnknown {
  static constexpr IID iid = ids::kIID_IChartColorPaletteDescription;
  /// The colour word of item index when count items need colours (forLine: the item is drawn
  /// as a line).
  virtual uint32_t colorAt(uint32_t index, uint32_t count, bool forLine) = 0;
  /// Binds the description to the chart behind chart (none: a description of its own).
  virtual void setChart(ChartLinkPtr chart) = 0;
  /// A ChartColorPalette item, stored as given.
  virtual void setColorPalette(int32_t kind) = 0;
  virtual int32_t getColorPalette() = 0;
  virtual void setGradientPaletteStartColor(const core::Color& color) = 0;
  virtual const core::Color& getGradientPaletteStartColor() = 0;
  virtual void setGradientPaletteEndColor(const core::Color& color) = 0;
  virtual const core::Color& getGradientPaletteEndColor() = 0;
  /// A negative count stores 0 (no limit).
  virtual void setGradientPaletteMaxColors(int32_t count) = 0;
  virtual int32_t getGradientPaletteMaxColors() = 0;
  /// The colours of the Custom palette.
  virtual void setColors(const std::vector<core::Color>& colors) = 0;
  virtual const std::vector<core::Color>& getColors() = 0;
  /// Takes the colours among the array's elements as the custom colours, in order; other
  /// elements are skipped.
  virtual void setPaletteFromArray(core::IPlatformArray* array) = 0;
  /// A new platform array of the colours of the kind (see getPaletteColors); empty when the
  /// process cannot make an array.
  virtual com::ComPtr<core::IPlatformArray> getPaletteArray(int32_t kind) = 0;
  /// The colours that GetPalette lists for the kind.
  virtual void getPaletteColors(std::vector<core::Color>& out, int32_t kind) = 0;
  /// Copies kind, gradient colours, maximum and custom colours from other; nothing for null.
  virtual void assign(IChartColorPaletteDescription* other) = 0;
  /// Records an undo entry with the chart and marks it changed; nothing without a chart.
  virtual void notifyChanged() = 0;
  /// Tells the chart's host that the description is being edited; nothing without a chart.
  virtual void notifyChanging() = 0;
  /// The UI text of the current kind; empty for an unknown kind.
  virtual tql::WString getPaletteKindName() = 0;
  /// Where a gradient starts (ends) when its start (end) colour is automatic.
  virtual core::Color getAutoStartColor() = 0;
  virtual core::Color getAutoEndColor() = 0;
  /// True while the description equals a new one.
  virtual bool isDefault() = 0;

 protected:
  ~IChartColorPaletteDescription() = default;
};

}  // namespace chart
