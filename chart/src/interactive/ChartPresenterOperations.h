#pragma once
// The presenter operations that the facade's interfaces, the implementation base, the facade and
// both implementations declare alike, listed once. Each list calls
// X(Result, Name, (parameters), (arguments)) per operation, in the interfaces' order; the
// declarers below turn a list into declarations.

/// The item, selection and value-drag operations. The rectangle operations decide for themselves
/// when a rectangle counts as a click and then work on the item at its centre; they answer whether
/// the selected-objects set changed. legendItemAt and plotItemAt answer false, out untouched, when
/// no item lies under the point; selectionPreview appends highlight elements for the items inside
/// the rectangle; scaleArea (with a category points axis) gives the rectangle spanned by the
/// scales and whether the points axis runs vertically, false and nothing written otherwise;
/// setHighlightedItems takes the items under the pointer (a list equal to the current one changes
/// nothing; mode is passed on by the host and not used); refreshSelection shows the chart's
/// selected-objects set again after the host changed it directly.
#define CHART_PRESENTER_ITEM_OPERATIONS(X)                                                   \
  X(bool, legendItemAt, (const core::Point& point, ChartItemRef& out), (point, out))         \
  X(bool, plotItemAt, (const core::Point& point, ChartItemRef& out), (point, out))           \
  X(void, selectionPreview,                                                                  \
    (const core::Rect& rect, std::vector<std::shared_ptr<ShapeElement>>& out), (rect, out))  \
  X(bool, addToSelection, (const core::Rect& rect), (rect))                                  \
  X(bool, toggleSelection, (const core::Rect& rect), (rect))                                 \
  X(bool, replaceSelection, (const core::Rect& rect), (rect))                                \
  X(bool, selectItemAt, (const core::Point& point), (point))                                 \
  X(bool, scaleArea, (core::Rect & rect, bool& isVertical), (rect, isVertical))              \
  X(bool, replacePointSelection, (const core::Rect& rect), (rect))                           \
  X(bool, addPointsToSelection, (const core::Rect& rect), (rect))                            \
  X(bool, togglePointsInRect, (const core::Rect& rect), (rect))                              \
  X(bool, selectLabelAt, (const core::Point& point), (point))                                \
  X(void, setHighlightedItems, (const std::vector<ChartItemRef>& items, int32_t mode),       \
    (items, mode))                                                                           \
  X(void, refreshSelection, (), ())                                                          \
  X(ValueDragInfo, valueDragInfoAt, (const core::Point& point), (point))                     \
  X(void, beginValueDrag, (const ValueDragInfo& drag), (drag))                               \
  X(bool, dragValueTo, (const ValueDragInfo& drag, const core::Point& point), (drag, point)) \
  X(void, endValueDrag, (const ValueDragInfo& drag, bool cancel), (drag, cancel))

/// The copies for the host control's own hit testing and overlays: the regions of the drawn plot
/// items and those of the legend entries or text labels, the drawn points; axisGeometry gives the
/// value ranges and pixel spans of the points axis and of the value axis (a null pointer is not
/// written); pieGeometry the pie's bounding rectangle for pie and donut charts; scatterSeriesRoles,
/// for scatter and bubble charts, the axis series, the bubble-size series of each series and the
/// points-axis value of each point.
#define CHART_PRESENTER_SNAPSHOT_OPERATIONS(X)                                              \
  X(std::vector<ChartHitRegion>, plotHitRegions, (), ())                                    \
  X(std::vector<ChartHitRegion>, legendHitRegions, (), ())                                  \
  X(std::vector<DrawnPoint>, drawnPoints, (), ())                                           \
  X(void, axisGeometry,                                                                     \
    (double* pointStart, double* pointEnd, core::GenericValue* firstPoint,                  \
     core::GenericValue* lastPoint, double* valueStart, double* valueEnd, double* valueMin, \
     double* valueMax, double* columnWidth, double* originX, double* originY),              \
    (pointStart, pointEnd, firstPoint, lastPoint, valueStart, valueEnd, valueMin, valueMax, \
     columnWidth, originX, originY))                                                        \
  X(std::vector<SeriesInfo>, seriesInfos, (), ())                                           \
  X(std::vector<PointInfo>, pointInfos, (), ())                                             \
  X(std::vector<ScaleInfo>, scaleInfos, (), ())                                             \
  X(core::Rect, scaleAreaRect, (), ())                                                      \
  X(bool, pieGeometry, (double& left, double& top, double& right, double& bottom),          \
    (left, top, right, bottom))                                                             \
  X(bool, scatterSeriesRoles,                                                               \
    (int32_t & axisSeries, std::vector<int32_t> & bubbleSizeSeries,                         \
     std::vector<core::GenericValue> & pointsAxisValues),                                   \
    (axisSeries, bubbleSizeSeries, pointsAxisValues))

/// An operation of a list declared as an interface's pure virtual, and as its override.
#define CHART_PRESENTER_DECLARE_PURE(Result, Name, Parameters, Arguments) \
  virtual Result Name Parameters = 0;
#define CHART_PRESENTER_DECLARE_OVERRIDE(Result, Name, Parameters, Arguments) \
  Result Name Parameters override;
