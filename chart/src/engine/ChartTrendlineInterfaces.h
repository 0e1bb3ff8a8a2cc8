#pragma once
// The interfaces of a trend line and of the trend-line collection of one chart series, and the
// small interfaces around them (the trend line's item handle, the collection's change events).
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/core/Color.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace xmob {
struct IXmobFactory;
}

namespace chart {

struct IChart;
struct IChartLabelArea;
struct ITrendlines;
class TrendModel;

/// Where the painter last put a trend line's equation label, in unzoomed units.
struct TrendlineEquationPlacement {
  float x = 0.0f;
  float y = 0.0f;
  int32_t firstA = 0;
  int32_t firstB = 0;
  int32_t secondA = 0;
  int32_t secondB = 0;
};

/// One trend line of a series: its settings, texts, equation area and the cache of its fitted
/// model. The owner (the series' collection) is borrowed; a line without owner is detached: it
/// has no model and no text of a language.
struct ITrendline : IUnknown {
  static constexpr IID iid = ids::kIID_ITrendline;
  /// setOwner(owner) when owner is not null.
  virtual void attach(ITrendlines* owner) = 0;
  /// Drops the cached model when an owner is set.
  virtual void invalidateModel() = 0;
  /// Copies every setting of other (equation area included) and then takes other's owner.
  virtual void assignFrom(ITrendline* other) = 0;
  /// Stores owner (borrowed) and makes its change sink the equation area's listener.
  virtual void setOwner(ITrendlines* owner) = 0;
  virtual void detach() = 0;
  virtual ITrendlines* owner() = 0;
  /// Item of "ChartTrendlineApproximationType"; drops the model.
  virtual void setApproximationType(int32_t type) = 0;
  virtual int32_t approximationType() = 0;
  /// Item of "ChartTrendlineFactor"; drops the model.
  virtual void setFactor(int32_t factor) = 0;
  virtual int32_t factor() = 0;
  /// Item of "StockChartUsedPointValue"; drops the model.
  virtual void setStockValue(int32_t value) = 0;
  virtual int32_t stockValue() = 0;
  /// 0 becomes 1 and values above 6 become 6; drops the model.
  virtual void setApproximationDegree(uint32_t degree) = 0;
  virtual uint32_t approximationDegree() = 0;
  virtual void setColor(const core::Color& color) = 0;
  virtual const core::Color& color() = 0;
  virtual void setLine(const core::KyLine& line) = 0;
  virtual const core::KyLine& line() = 0;
  virtual const core::LocalWString& textStrings() = 0;
  virtual void setTextStrings(const core::LocalWString& text) = 0;
  /// The caption in the owner's current language; empty without owner.
  virtual tql::WString text() = 0;
  /// Sets the caption of the owner's current language; nothing without owner.
  virtual void setText(const tql::WString& text) = 0;
  virtual const core::Value& details() = 0;
  /// displayText(true).
  virtual tql::WString legendText() = 0;
  virtual void setDetails(const core::GenericValue& details) = 0;
  virtual void setShowEquation(bool show) = 0;
  virtual bool showEquation() = 0;
  virtual void setShowDeterminationFactor(bool show) = 0;
  virtual bool showDeterminationFactor() = 0;
  virtual void setShowInLegend(bool show) = 0;
  virtual bool showInLegend() = 0;
  /// Item of "ChartMarkerType".
  virtual void setMarker(int32_t marker) = 0;
  virtual int32_t marker() = 0;
  /// The line's own equation area, with a reference.
  virtual com::ComPtr<IChartLabelArea> equationArea() = 0;
  /// Copies area's settings into the own area, which stays the same object.
  virtual void setEquationArea(IChartLabelArea* area) = 0;
  /// The type name and the series text in parentheses; withPrefix puts the equation prefix and a
  /// blank before it.
  virtual tql::WString defaultText(bool withPrefix) = 0;
  virtual core::Color autoColor() = 0;
  /// The caption when it is not empty, else defaultText(withPrefix).
  virtual tql::WString displayText(bool withPrefix) = 0;
  /// The UI text of the approximation type; empty for a type outside 0..4.
  virtual tql::WString approximationTypeName() = 0;
  /// The fitted model with one more reference (release it), or null: without owner, or when the
  /// series' points do not suit the model.
  virtual TrendModel* fittedModel() = 0;
  virtual IUnknown* attachedObject() = 0;
  virtual void setAttachedObject(IUnknown* object) = 0;
  virtual TrendlineEquationPlacement equationPlacement() = 0;
  virtual void setEquationPlacement(const TrendlineEquationPlacement& placement) = 0;
  /// The equation label's angle in radians: −π/2 for Vertical, the negated custom angle for
  /// CustomAngle, 0 otherwise.
  virtual double equationAngle() = 0;

 protected:
  ~ITrendline() = default;
};

/// What a trend line's item handle points at; target is null once the line is gone.
struct TrendlineHandleTarget : IUnknown {
  static constexpr IID iid = ids::kIID_TrendlineHandleTarget;
  virtual ITrendline* target() = 0;
  virtual void setTarget(ITrendline* line) = 0;
  virtual void clearTarget() = 0;

 protected:
  ~TrendlineHandleTarget() = default;
};

/// Hands out a trend line's item handle (made on the first call, kept by the line; the pointer
/// carries no reference of its own).
struct TrendlineHandleSource : IUnknown {
  static constexpr IID iid = ids::kIID_TrendlineHandleSource;
  virtual IUnknown* itemHandle() = 0;

 protected:
  ~TrendlineHandleSource() = default;
};

/// The change event of a trend-line collection.
struct TrendlinesChangeEvents : IUnknown {
  static constexpr IID iid = ids::kIID_TrendlinesChangeEvents;
  virtual void changed() = 0;

 protected:
  ~TrendlinesChangeEvents() = default;
};

/// The ordered trend lines of one chart series; the single owner of its lines. The chart is
/// borrowed; without a chart the collection fits no model.
struct ITrendlines : IUnknown {
  static constexpr IID iid = ids::kIID_ITrendlines;
  /// Fires the change event, then lets the chart recalculate and refresh.
  virtual void changed() = 0;
  /// Replaces the lines by copies of other's (nothing for null), then takes other's chart and id.
  virtual void copyFrom(ITrendlines* other) = 0;
  virtual void setChart(IChart* chart) = 0;
  virtual IChart* chart() = 0;
  virtual void setSeries(IChart* chart, int64_t seriesId) = 0;
  virtual int64_t seriesId() = 0;
  /// A line's script property changed: item listeners hear of it, the chart marks itself changed.
  virtual void itemChanged(ITrendline* line) = 0;
  virtual void notifyListeners() = 0;
  virtual uint32_t count() = 0;
  /// Borrowed; null when index (unsigned) is not below count.
  virtual ITrendline* item(uint32_t index) = 0;
  virtual int32_t indexOf(ITrendline* line) = 0;
  virtual void append(ITrendline* line) = 0;
  /// A new line, attached and appended; borrowed from the collection. Null when none can be made.
  virtual ITrendline* add() = 0;
  virtual ITrendline* insert(uint32_t index) = 0;
  virtual bool remove(ITrendline* line) = 0;
  virtual bool clear() = 0;
  /// Declared for the slot order; answers false.
  virtual bool unusedQuery() = 0;
  /// Declared for the slot order; does nothing.
  virtual void unusedNotice() = 0;
  virtual void notifyChartTrendlinesChanged() = 0;
  virtual void resetAndNotifyChart() = 0;
  virtual void setLanguageContext(xmob::IXmobFactory* context) = 0;
  /// The own context, else the chart's, else a new default one.
  virtual com::ComPtr<xmob::IXmobFactory> languageContext() = 0;
  virtual void setPlainTextCells(bool plain) = 0;
  virtual bool plainTextCells() = 0;
  /// A model fitted to the series' points with one reference, or null.
  virtual TrendModel* createFittedModel(int32_t approximationType, int32_t factor,
                                        int32_t stockValue, uint32_t degree) = 0;
  virtual tql::WString seriesText() = 0;
  virtual void fireItemEvent(IUnknown* argument) = 0;
  /// Empties every point set and drops every line's model, while the chart knows the series.
  virtual void resetPointSets() = 0;
  virtual core::Color seriesColor() = 0;
  virtual bool trendlineSequenceNumber(ITrendline* line, int32_t& number) = 0;

 protected:
  ~ITrendlines() = default;
};

/// What a series' trend lines ask of the chart they are fitted on; the chart answers it.
struct TrendPointSource : IUnknown {
  static constexpr IID iid = ids::kIID_TrendPointSource;
  /// Whether every point value (of the first 200 points) reads as a date / as a number, as the
  /// last calculation found.
  virtual bool pointValuesAreDates() = 0;
  virtual bool pointValuesAreNumbers() = 0;
  /// The point a trend line is fitted through for value record index: false when the chart
  /// hides its base value and value is that base value, or when x is the point's own value and
  /// the chart has fewer than 2 points; y is value, x is index + 1 or the point's value.
  virtual bool trendPoint(double index, double value, bool xIsPointValue, double& x, double& y) = 0;

 protected:
  ~TrendPointSource() = default;
};

}  // namespace chart
