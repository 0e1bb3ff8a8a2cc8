#pragma once
// The typed interface of a "ChartScale" value: how one scale of a chart looks. The chart engine,
// its layout and painters, and the XML forms talk to the four scales of a chart through it.
#include <cstdint>

#include "engine/ChartLink.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct IChartLabelArea;

/// The scale kinds a chart gives its scales; a scale of its own is Unbound.
enum class ScaleKind : int32_t { Unbound = 0, Series = 1, Points = 2, Values = 3 };

/// Getters of whole objects return the stored field; setters store without checks unless said.
/// Operations that need the chart fall back as described while the scale is unbound or its
/// chart has gone.
struct IChartScale : IUnknown {
  static constexpr IID iid = ids::kIID_IChartScale;
  /// Binds the scale to the chart behind chart (none: unbound).
  virtual void setChart(ChartLinkPtr chart) = 0;
  /// The chart, or null while unbound or once the chart has gone.
  virtual ChartSubObjectSite* getChart() = 0;
  /// A ScaleKind number.
  virtual void setKind(int32_t kind) = 0;
  virtual int32_t getKind() = 0;
  /// Copies every property of other (title area included); not the chart, the kind, the layout
  /// results or the language context. Nothing for a null other; the chart is not told.
  virtual void assign(IChartScale* other) = 0;
  virtual int32_t getShowTitle() = 0;
  virtual void setShowTitle(int32_t value) = 0;
  virtual int32_t getTitleTextSource() = 0;
  virtual void setTitleTextSource(int32_t value) = 0;
  virtual int32_t getTitlePlacement() = 0;
  virtual void setTitlePlacement(int32_t value) = 0;
  virtual const core::LocalWString& getTitleText() = 0;
  virtual void setTitleText(const core::LocalWString& text) = 0;
  /// Sets the entry of the current language code, keeping the other languages.
  virtual void setTitleTextString(const tql::WString& text) = 0;
  /// The title text to draw, by TitleTextSource (the automatic text comes from the chart).
  virtual tql::WString getEffectiveTitleText(tql::WString& out) = 0;
  /// The scale's own title area (borrowed; it lives as long as the scale).
  virtual IChartLabelArea* getTitleArea() = 0;
  virtual int32_t getGridLinesShowMode() = 0;
  virtual void setGridLinesShowMode(int32_t value) = 0;
  virtual int32_t getScaleLabelLocation() = 0;
  virtual void setScaleLabelLocation(int32_t value) = 0;
  /// Labels Auto, Inside or Outside: true; None: false; answer true. Another item: answer false
  /// with out untouched.
  virtual bool areLabelsShown(bool& out) = 0;
  /// Shown stores Auto, not shown stores None.
  virtual void setLabelsShown(bool shown) = 0;
  virtual core::Value getGridLine(core::Value& out) = 0;
  /// The grid line's line; else the chart's scale lines; else the default line.
  virtual core::KyLine getEffectiveGridLine(core::KyLine& out) = 0;
  /// Undefined, or a copy of the line of a line value (the caller's object is not shared);
  /// anything else answers false and stores nothing.
  virtual bool setGridLine(const core::Value& value) = 0;
  virtual const core::Color& getGridLineColor() = 0;
  /// The colour used while GridLineColor is automatic.
  virtual core::Color getDefaultGridLineColor(core::Color& out) = 0;
  virtual void setGridLineColor(const core::Color& color) = 0;
  virtual const core::Font& getLabelFont() = 0;
  virtual void setLabelFont(const core::Font& font) = 0;
  virtual const core::Color& getLabelColor() = 0;
  virtual core::Color getDefaultLabelColor(core::Color& out) = 0;
  virtual void setLabelColor(const core::Color& color) = 0;
  virtual int32_t getLabelOrientation() = 0;
  virtual void setLabelOrientation(int32_t value) = 0;
  /// Stored as given: 0 and below mean automatic (see getEffectiveMaxLabelRows).
  virtual int32_t getMaxLabelRows() = 0;
  virtual void setMaxLabelRows(int32_t rows) = 0;
  virtual const core::Numeric& getLabelAngle() = 0;
  virtual void setLabelAngle(const core::Numeric& angle) = 0;
  virtual const core::LocalWString& getLabelFormat() = 0;
  virtual void setLabelFormat(const core::LocalWString& format) = 0;
  virtual int32_t getScaleLocation() = 0;
  virtual void setScaleLocation(int32_t value) = 0;
  virtual core::Value getScaleLine(core::Value& out) = 0;
  virtual core::KyLine getEffectiveScaleLine(core::KyLine& out) = 0;
  virtual bool setScaleLine(const core::Value& value) = 0;
  virtual const core::Color& getScaleLineColor() = 0;
  virtual core::Color getDefaultScaleLineColor(core::Color& out) = 0;
  virtual void setScaleLineColor(const core::Color& color) = 0;
  virtual const core::Numeric& getScaleStep() = 0;
  /// A negative step stores 0.
  virtual void setScaleStep(const core::Numeric& step) = 0;
  virtual int32_t getScaleMarkLocation() = 0;
  virtual void setScaleMarkLocation(int32_t value) = 0;
  virtual void setShowInChart(int32_t value) = 0;
  virtual int32_t getShowInChart() = 0;
  virtual tql::WString getPresentation(tql::WString& out) = 0;
  /// Horizontal 0, vertical 90, custom the label angle; false for Auto and unknown items.
  virtual bool getLabelAngleDegrees(double& out) = 0;
  /// MaxLabelRows, or 2 while it is below 1.
  virtual int32_t getEffectiveMaxLabelRows() = 0;
  // Layout result: written by the chart's layout, never stored, copied or compared. The title
  // rectangle and the axis line the layout places are kept by its calculation.
  /// 0 horizontal scale line, 1 vertical.
  virtual void setLineDirection(int32_t direction) = 0;
  virtual int32_t getLineDirection() = 0;
  /// The title's angle in radians, from the title area's orientation.
  virtual double getTitleAngle() = 0;
  /// Overrides the chart's language context (kept with a reference; null removes the override).
  virtual void setLanguageContext(IUnknown* context) = 0;
  /// The scale's own context, else the chart's, else a new default one; with a reference (null
  /// when none can be had).
  virtual com::ComPtr<IUnknown> getLanguageContext() = 0;
  /// Marks the chart changed, recalculates it and closes the host change; nothing unbound.
  virtual void notifyChartChanged() = 0;
  /// Opens a host change; nothing unbound.
  virtual void notifyChartChanging() = 0;
  /// True while the scale equals a new one (title area included).
  virtual bool isDefault() = 0;

 protected:
  ~IChartScale() = default;
};

}  // namespace chart
