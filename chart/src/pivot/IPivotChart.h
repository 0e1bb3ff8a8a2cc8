#pragma once
// The pivot chart's own interface and the host's extension interface that it calls.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/HostIds.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace host {
struct IPivotSource;
}

namespace chart {

struct IChartItemStore;
struct IPivotChartDataModel;

/// The pivot chart's operations for its script type, its XML form, the field-area drawing and
/// the data model's collaborators. Getters of objects hand out borrowed pointers (no reference
/// added). Setters store without range checks unless stated; the script layer checks first.
struct IPivotChart : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotChart;

  virtual void setDataSource(host::IPivotSource* source) = 0;
  virtual host::IPivotSource* getDataSource() = 0;
  virtual void refreshData() = 0;
  virtual int32_t getPointsValuesShowMode() = 0;
  virtual void setPointsValuesShowMode(int32_t mode) = 0;
  virtual int32_t getSeriesValuesShowMode() = 0;
  virtual void setSeriesValuesShowMode(int32_t mode) = 0;
  virtual int32_t getHorizontalScaleKeeping() = 0;
  virtual void setHorizontalScaleKeeping(int32_t value) = 0;
  virtual int32_t getHorizontalScaleValueCount() = 0;
  /// A count below 1 leaves it unchanged: the forms carry the count as an unsigned number, and
  /// the keeping has no page of 0 points.
  virtual void setHorizontalScaleValueCount(int32_t value) = 0;
  virtual double getHorizontalScaleValueMinWidth() = 0;
  /// A width below 1.0, not a number or infinite leaves it unchanged (no form could carry an
  /// infinity).
  virtual void setHorizontalScaleValueMinWidth(double value) = 0;
  virtual int32_t getPivotChartType() = 0;
  /// Applies the type to the chart without notification.
  virtual void setPivotChartType(int32_t value) = 0;
  virtual int32_t getHorizontalScaleLabelsOrientation() = 0;
  virtual void setHorizontalScaleLabelsOrientation(int32_t value) = 0;
  virtual int32_t getHorizontalScaleTopLevelCount() = 0;
  /// A negative count leaves it unchanged: the forms carry it as an unsigned number.
  virtual void setHorizontalScaleTopLevelCount(int32_t value) = 0;
  virtual bool getFieldAreasTransparent() = 0;
  virtual void setFieldAreasTransparent(bool value) = 0;
  virtual void getFieldAreasBackColor(core::Color& out) = 0;
  virtual void setFieldAreasBackColor(const core::Color& color) = 0;
  virtual void getFieldAreasTextColor(core::Color& out) = 0;
  virtual void setFieldAreasTextColor(const core::Color& color) = 0;
  virtual bool getDropTarget(int32_t& area, int32_t& position) = 0;
  virtual bool getShowFields() = 0;
  virtual void setShowFields(bool value) = 0;
  virtual void endFieldDrag() = 0;
  virtual void notifySite() = 0;
  virtual void dragOver(const core::Point& point) = 0;
  /// Chooses the data set shown (the sample or the data model's).
  virtual void selectData() = 0;
  virtual IChartItemStore* getPointsStore() = 0;
  virtual IChartItemStore* getSeriesStore() = 0;
  virtual IChartItemStore* getSamplePointsStore() = 0;
  virtual IChartItemStore* getSampleSeriesStore() = 0;
  virtual IPivotChartDataModel* getDataModel() = 0;
  virtual bool isLoaded() = 0;
  virtual void setShowFieldsQuiet(bool value) = 0;
  virtual IUnknown* getFieldTree() = 0;

 protected:
  ~IPivotChart() = default;
};

/// The host's extension of a pivot chart, aggregated into it when the host registers a class for
/// the interface; implemented outside the component.
struct IPivotChartHost : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotChartHost;
  virtual void endDrag() = 0;
  virtual void chartTypeChanged() = 0;
  virtual void showFieldsChanged() = 0;
  /// 1 when the user dropped, with the drop position in chart coordinates.
  virtual int32_t trackDrag(core::Point& out) = 0;
  virtual void drawRectMarker(const core::Rect& rect, bool show) = 0;
  virtual void drawLineMarker(const core::Point& from, const core::Point& to, bool show) = 0;
  virtual void setDragFeedback(bool value) = 0;

 protected:
  ~IPivotChartHost() = default;
};

}  // namespace chart
