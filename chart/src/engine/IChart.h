/*
 * Declares the abstract interface through which hosts, painters and other components drive a
 * chart; it holds no state, only operations in a fixed order. Control runs in stages: setters
 * change attributes and the chart's own data, recalculation and layout turn them into scales and
 * rectangles, painting fills a table of layers, and hit tests and copying getters report what was
 * laid out or drawn. Series and points are addressed in two ways, by 32-bit index in the data and
 * by 64-bit identifier, with lookups to pass between them. Results that belong to the caller
 * travel through out parameters or ComPtr, while bare pointers lead to objects whose lifetime is
 * managed elsewhere.
 */
#pragma once
// The main interface of the chart engine object. Callers in other components reach its operations
// by their place, so the order below is part of the interface: never insert, remove or reorder.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/FormattedString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace core {
// A declaration is enough because the interface names this type only by reference. A caller that
// creates a KyPicture for getPicture needs its full definition. Keep the class or struct keyword
// in step with the definition, since some compilers encode it in linked names.
class KyPicture;
// Used as a bare pointer and inside a ComPtr passed by reference, and neither needs the complete
// type here. Code that creates the ComPtr and calls through it does.
struct IPlatformArray;
}  // namespace core
namespace grphcs {
struct IGraphics;
// Appears inside a std::unique_ptr passed by reference, which compiles with an incomplete type.
// The default deleter needs the full definition wherever such a pointer is reset or destroyed, so
// callers of getMonochromeBrush have to include it.
class BrushBase;
}  // namespace grphcs
namespace xmob {
struct IXmobFactory;
}

namespace chart {

// The chart types declared here are used below through pointers, references and vectors passed by
// reference, so changing one of their definitions does not affect this header. Naming
// std::vector<HitOutline>& does not instantiate the vector, but a caller that creates one needs
// the element type complete.
class ChartAnimationState;
class ChartAreasLayout;
struct ChartCustomModel;
struct ChartHitRegion;
struct ChartItemRef;
class ChartValueData;
struct DrawnPoint;
struct HitOutline;
struct HitTestResult;
struct ImageMapArea;
struct LegendEntry;
// May stay incomplete although PaintLayerTable holds shared pointers to it: a std::shared_ptr
// records its deleter when it first takes the object, so copying or dropping table entries needs
// no definition of the layer.
class PaintLayer;
class PointData;
struct PointInfo;
struct ScrollBarReport;
class SeriesData;
struct SeriesInfo;

/// The six paint layers of a chart (empty slots are built on the next paint).
using PaintLayerTable = std::array<std::shared_ptr<PaintLayer>, 6>;
/// Trend-line collections by series identifier, ascending; each entry holds one reference.
using TrendlineMap = std::map<int64_t, com::ComPtr<IUnknown>>;

/// Answered under ids::kIID_IChart and ids::kIID_IChartSecondary. Getters that return a
/// sub-object (IUnknown*) add no reference: the chart keeps ownership. Operations that are not
/// built yet raise a core::Exception saying so (those that return an HRESULT answer E_NOTIMPL).
struct IChart : IUnknown {
  // A static member takes no place in the table of virtual functions, so it does not shift the
  // operations that follow. It carries the primary identifier; code that wants the secondary one
  // has to name it explicitly.
  static constexpr IID iid = ids::kIID_IChart;

  /// Drawing into a foreign target, layout and copying.
  virtual void draw(grphcs::IGraphics* target, const core::Rect& rect, bool inPlace) = 0;
  virtual void prepareLayout() = 0;
  // The source arrives as a plain IUnknown, so the compiler cannot tell whether it is a chart;
  // what it supports can only be found out at run time, through QueryInterface. Passing some other
  // COM object compiles without complaint.
  virtual void copyFrom(IUnknown* source) = 0;

  /// The host's custom model, kept without a reference (null: none).
  virtual void setCustomModel(ChartCustomModel* model) = 0;
  // Because the chart does not keep the model alive, the host must hold it for as long as it is
  // set, and set null before destroying it. Otherwise this getter hands out a dangling pointer.
  virtual ChartCustomModel* getCustomModel() = 0;

  /// Attributes: a setter that takes the value alone and always redraws, and its getter.
  virtual void setChartTypeNotify(int32_t value) = 0;
  virtual int32_t getChartType() = 0;
  virtual void setLabelTypeNotify(int32_t value) = 0;
  virtual int32_t getLabelType() = 0;
  virtual void setLabelFontNotify(const core::Font& value) = 0;
  // Returns a copy. Changing the returned font leaves the chart as it was until the font is handed
  // back through setLabelFontNotify; the border, colour and line getters that return by value work
  // the same way.
  virtual core::Font getLabelFont() = 0;
  virtual void setTransparentLabelNotify(bool value) = 0;
  virtual bool getTransparentLabel() = 0;
  virtual void setLabelBackColorNotify(const core::Color& value) = 0;
  virtual core::Color getLabelBackColor() = 0;
  virtual void setLabelBorderNotify(const core::KyBorder& value) = 0;
  virtual core::KyBorder getLabelBorder() = 0;
  virtual void setLabelBorderColorNotify(const core::Color& value) = 0;
  virtual core::Color getLabelBorderColor() = 0;
  virtual void setLabelDelimiterNotify(const tql::WString& value) = 0;
  virtual tql::WString getLabelDelimiter() = 0;
  virtual void setLabelLocationNotify(int32_t value) = 0;
  virtual int32_t getLabelLocation() = 0;
  virtual void setLabelValueFormatNotify(const core::LocalWString& value) = 0;
  // Returns a reference, unlike getLabelDelimiter, which returns a string of its own. The
  // reference ends with the chart, and the text behind it can change when the format is set again,
  // so copy it if it has to outlast either.
  virtual const core::LocalWString& getLabelValueFormat() = 0;
  virtual void setLabelPercentFormatNotify(const core::LocalWString& value) = 0;
  virtual const core::LocalWString& getLabelPercentFormat() = 0;
  virtual void setLabelTextColorNotify(const core::Color& value) = 0;
  virtual core::Color getLabelTextColor() = 0;
  virtual void setOrientationNotify(int32_t value) = 0;
  virtual int32_t getOrientation() = 0;

  /// Counts, texts and values of the own series and points.
  virtual void setSeriesCountNotify(int32_t count) = 0;
  // Counts the chart's own series, which is not necessarily the number being drawn: while sample
  // data is in use, the data set in use is a different one. Do not take this count as the bound
  // for getRenderSeries without checking its result for null.
  virtual int32_t getStoredSeriesCount() = 0;
  virtual void setPointCountNotify(int32_t count) = 0;
  virtual int32_t getStoredPointCount() = 0;
  virtual void setSeriesTextAt(int32_t series, const core::LocalWString& text) = 0;
  virtual void setSeriesValue(int32_t series, const core::GenericValue& value) = 0;
  virtual void setPointTextAt(int32_t point, const core::LocalWString& text) = 0;
  virtual void setPointValue(int32_t point, const core::GenericValue& value) = 0;
  virtual void setShowTitleNotify(bool value) = 0;
  virtual bool getShowTitle() = 0;
  virtual void setTitleAreaPlacementNotify(int32_t value) = 0;
  virtual int32_t getTitleAreaPlacement() = 0;
  virtual void setTitleTextNotify(const core::LocalWString& value) = 0;
  // Returns a plain string although the setter takes a LocalWString, so reading the title here and
  // writing it back is not a neutral round trip. Use getTitleTextRef when the text is needed in
  // its stored form.
  virtual tql::WString getTitleText() = 0;
  virtual void setShowLegendNotify(bool value) = 0;
  virtual bool getShowLegend() = 0;
  virtual void setLegendAreaPlacementNotify(int32_t value) = 0;
  virtual int32_t getLegendAreaPlacement() = 0;
  virtual void setPlotAreaPlacementNotify(int32_t value) = 0;
  virtual int32_t getPlotAreaPlacement() = 0;
  virtual void setTransparentNotify(bool value) = 0;
  virtual bool getTransparent() = 0;
  virtual void setBackColorNotify(const core::Color& value) = 0;
  virtual core::Color getBackColor() = 0;
  virtual void setBorderNotify(const core::KyBorder& value) = 0;
  virtual core::KyBorder getBorder() = 0;
  virtual void setBorderColorNotify(const core::Color& value) = 0;
  virtual core::Color getBorderColor() = 0;
  virtual void setTitleAreaTransparentNotify(bool value) = 0;
  virtual bool getTitleAreaTransparent() = 0;
  virtual void setTitleAreaBackColorNotify(const core::Color& value) = 0;
  virtual core::Color getTitleAreaBackColor() = 0;
  virtual void setTitleAreaBorderNotify(const core::KyBorder& value) = 0;
  virtual core::KyBorder getTitleAreaBorder() = 0;
  virtual void setTitleAreaBorderColorNotify(const core::Color& value) = 0;
  virtual core::Color getTitleAreaBorderColor() = 0;
  virtual void setLegendAreaTransparentNotify(bool value) = 0;
  virtual bool getLegendAreaTransparent() = 0;
  virtual void setLegendAreaBackColorNotify(const core::Color& value) = 0;
  virtual core::Color getLegendAreaBackColor() = 0;
  virtual void setLegendAreaBorderNotify(const core::KyBorder& value) = 0;
  virtual core::KyBorder getLegendAreaBorder() = 0;
  virtual void setLegendAreaBorderColorNotify(const core::Color& value) = 0;
  virtual core::Color getLegendAreaBorderColor() = 0;
  virtual void setPlotAreaTransparentNotify(bool value) = 0;
  virtual bool getPlotAreaTransparent() = 0;
  virtual void setPlotAreaBackColorNotify(const core::Color& value) = 0;
  virtual core::Color getPlotAreaBackColor() = 0;
  virtual void setPlotAreaBorderNotify(const core::KyBorder& value) = 0;
  virtual core::KyBorder getPlotAreaBorder() = 0;
  virtual void setPlotAreaBorderColorNotify(const core::Color& value) = 0;
  virtual core::Color getPlotAreaBorderColor() = 0;
  virtual void setTitleAreaTextColorNotify(const core::Color& value) = 0;
  virtual core::Color getTitleAreaTextColor() = 0;
  virtual void setLegendAreaTextColorNotify(const core::Color& value) = 0;
  virtual core::Color getLegendAreaTextColor() = 0;
  virtual void setPlotAreaTextColorNotify(const core::Color& value) = 0;
  virtual core::Color getPlotAreaTextColor() = 0;
  virtual core::Color getDefaultTextColor() = 0;
  virtual void setTitleAreaFontNotify(const core::Font& value) = 0;
  virtual core::Font getTitleAreaFont() = 0;
  virtual void setLegendAreaFontNotify(const core::Font& value) = 0;
  virtual core::Font getLegendAreaFont() = 0;
  virtual void setPlotAreaFontNotify(const core::Font& value) = 0;
  virtual core::Font getPlotAreaFont() = 0;
  virtual void setShowScaleNotify(bool value) = 0;
  virtual bool getShowScale() = 0;
  virtual void setSplineModeNotify(int32_t value) = 0;
  virtual int32_t getSplineMode() = 0;
  virtual void setSplineStrainNotify(int32_t value) = 0;
  virtual int32_t getSplineStrain() = 0;
  virtual void setSemitransparencyModeNotify(int32_t value) = 0;
  virtual int32_t getSemitransparencyMode() = 0;
  // The percentage is unsigned, while the mode beside it is signed. Clamp a computed value while
  // it is still signed: a result below zero would wrap to a huge number during the conversion, and
  // a later check against zero would not notice it.
  virtual void setSemitransparencyPercentNotify(uint32_t value) = 0;
  virtual uint32_t getSemitransparencyPercent() = 0;
  virtual void setFunnelNeckHeightNotify(uint32_t value) = 0;
  virtual uint32_t getFunnelNeckHeight() = 0;
  virtual void setFunnelNeckWidthNotify(uint32_t value) = 0;
  virtual uint32_t getFunnelNeckWidth() = 0;
  virtual void setFunnelSpaceNotify(uint32_t value) = 0;
  virtual uint32_t getFunnelSpace() = 0;
  virtual void setValuesBySeriesConnectionNotify(int32_t value) = 0;
  virtual int32_t getValuesBySeriesConnection() = 0;
  virtual void setValuesBySeriesConnectionLinesNotify(const core::KyLine& value) = 0;
  virtual core::KyLine getValuesBySeriesConnectionLines() = 0;
  virtual void setValuesBySeriesConnectionColorNotify(const core::Color& value) = 0;
  virtual core::Color getValuesBySeriesConnectionColor() = 0;
  virtual void setScaleLinesNotify(const core::KyLine& value) = 0;
  virtual core::KyLine getScaleLines() = 0;
  virtual void setScaleColorNotify(const core::Color& value) = 0;
  virtual core::Color getScaleColor() = 0;
  virtual core::Color getEffectiveScaleColor() = 0;
  virtual core::Color getDefaultScaleColor() = 0;
  virtual core::Color getDefaultGridColor() = 0;
  virtual void setShowDataTableNotify(bool value) = 0;
  virtual bool getShowDataTable() = 0;
  virtual void setVerticalLinesDataTableNotify(bool value) = 0;
  virtual bool getVerticalLinesDataTable() = 0;
  virtual void setHorizontalLinesInDataTableNotify(bool value) = 0;
  virtual bool getHorizontalLinesInDataTable() = 0;
  virtual void setAlignDataTableNotify(int32_t value) = 0;
  virtual int32_t getAlignDataTable() = 0;
  virtual void setDataTableFormatNotify(const core::LocalWString& value) = 0;
  virtual const core::LocalWString& getDataTableFormat() = 0;
  virtual void setKeysInDataTableNotify(bool value) = 0;
  virtual bool getKeysInDataTable() = 0;
  virtual void setMaxSeriesNotify(int32_t value) = 0;
  virtual int32_t getMaxSeries() = 0;
  virtual void setMaxSeriesCountNotify(int32_t value) = 0;
  virtual int32_t getMaxSeriesCount() = 0;
  virtual void setMaxSeriesPercentNotify(int32_t value) = 0;
  virtual int32_t getMaxSeriesPercent() = 0;
  virtual void setSpaceModeNotify(int32_t value) = 0;
  virtual int32_t getSpaceMode() = 0;
  /// Base values, bounds and area coordinates beyond the double range raise
  /// core::property_value_mismatch and change nothing, as the script setters do.
  virtual void setBaseValueNotify(const core::Numeric& value) = 0;
  // A value accepted by the setter lies in the double range, so converting it to double does not
  // overflow. It can still be rounded: a double has 53 significant bits, so 9007199254740993
  // becomes 9007199254740992. Compare base values as Numeric when exact equality matters.
  virtual core::Numeric getBaseValue() = 0;
  virtual void setOutlineNotify(bool value) = 0;
  virtual bool getOutline() = 0;
  virtual void setLightNotify(bool value) = 0;
  virtual bool getLight() = 0;
  virtual void setGradientNotify(bool value) = 0;
  virtual bool getGradient() = 0;
  virtual void setActivePointNotify(int32_t value) = 0;
  virtual int32_t getActivePoint() = 0;
  virtual void setActiveSeriesNotify(int32_t value) = 0;
  virtual int32_t getActiveSeries() = 0;
  virtual void setAutoSeriesText(bool value) = 0;
  virtual bool getAutoSeriesText() = 0;
  virtual void setAutoPointText(bool value) = 0;
  virtual bool getAutoPointText() = 0;

  /// A value cell, refresh and data binding.
  virtual void setValueNotify(int32_t point, int32_t series, const core::Value& value,
                              const core::Value& details, const tql::WString& toolTip,
                              bool toolTipFormatted) = 0;
  virtual void setRefreshEnabled(bool enabled) = 0;
  virtual void refreshDataBinding() = 0;
  virtual void detachDataHost(bool notifyFirst) = 0;
  virtual void setAutoSeriesSeparationNotify(int32_t value) = 0;
  virtual int32_t getAutoSeriesSeparation() = 0;

  /// Details of series and points, and further attributes.
  virtual void setSeriesDetails(int32_t series, const core::Value& details) = 0;
  virtual void setPointDetails(int32_t point, const core::Value& details) = 0;
  virtual void setHideBaseValueNotify(bool value) = 0;
  virtual bool getHideBaseValue() = 0;
  virtual void getLanguageContext(com::ComPtr<xmob::IXmobFactory>& out) = 0;
  virtual bool getAutoTransposition() = 0;
  virtual void setAutoTranspositionNotify(bool value) = 0;

  /// Recalculation and host signals.
  virtual void recalculateAndRefresh(bool refresh, grphcs::IGraphics* target) = 0;
  // The rectangle is named unused, so passing a small one does not ask for a partial repaint. The
  // argument that steers the call is dropLayers.
  virtual void notifyChangedOp(const core::Rect* unused, bool dropLayers) = 0;
  virtual void notifyHostExtension() = 0;
  virtual bool getLegendAreaScrolling() = 0;
  virtual void setLegendAreaScrolling(bool value) = 0;

  /// Series titles from a provider object (not counted), and fonts for a target.
  virtual void setSeriesTitleProvider(IUnknown* provider) = 0;
  // The provider is not kept alive by the chart, so whoever installs it must hold it while it
  // stays installed. A caller that stores this pointer for later takes its own reference with
  // AddRef.
  virtual IUnknown* getSeriesTitleProvider() = 0;
  // Answers through an HRESULT, so a failure does not unwind the caller as a core::Exception
  // would. Check the result before using out, including for E_NOTIMPL.
  virtual HRESULT createPlotAreaFont(grphcs::IGraphics* target, bool vertical,
                                     core::KyLogFont& out) = 0;
  virtual HRESULT createFontOp(grphcs::IGraphics* target, bool vertical, const core::Font* font,
                               core::KyLogFont& out) = 0;
  // The count is in rectangles, not bytes, and the array must hold at least that many: with count
  // 4, the entries rects[0] to rects[3] belong to the call.
  virtual void drawShadedFrame(grphcs::IGraphics* target, const core::Rect* rects, int32_t count,
                               uint32_t color, int32_t percent) = 0;

  /// Scroll positions, scale factor and area rectangles.
  virtual int32_t getHorizontalScrollPosition() = 0;
  virtual int32_t getVerticalScrollPosition() = 0;
  virtual double getScaleFactor() = 0;
  virtual void getCurrentPlotFrameRect(core::Rect& out) = 0;
  virtual void getCurrentPlotContentRect(core::Rect& out) = 0;
  virtual void getPlotViewRect(core::Rect& out) = 0;
  virtual int32_t getHorizontalScrollBarHeight() = 0;
  virtual int32_t getVerticalScrollBarWidth() = 0;
  // The caller owns the brush through its unique_ptr. If the call assigns a new brush, the one
  // held before is destroyed at that moment, so a raw pointer to the earlier brush must not be in
  // use across the call.
  virtual void getMonochromeBrush(uint32_t color, std::unique_ptr<grphcs::BrushBase>& brush) = 0;
  virtual int32_t getSelectedArea() = 0;
  virtual void setSelectedArea(int32_t area) = 0;

  /// Rendering into a picture; the three reports are written only when asked for.
  virtual void getPicture(core::KyPicture& out, int32_t width, int32_t height, int32_t format,
                          bool reportScrollBars, ScrollBarReport* horizontal,
                          ScrollBarReport* vertical, ScrollBarReport* legend) = 0;
  virtual bool queryHostBooleanOption() = 0;
  virtual void formatLabelValue(const core::LocalWString& format, const core::Numeric& value,
                                tql::WString& out) = 0;

  /// Chart-type attributes.
  virtual void setSurfaceColorNotify(const core::Color& value) = 0;
  virtual core::Color getSurfaceColor() = 0;
  virtual void setRadarChartScaleTypeNotify(int32_t value) = 0;
  virtual int32_t getRadarChartScaleType() = 0;
  virtual void setGaugeChartValueRepresentationNotify(int32_t value) = 0;
  virtual int32_t getGaugeChartValueRepresentation() = 0;
  virtual void setBeginGaugeAngleNotify(int32_t value) = 0;
  virtual int32_t getBeginGaugeAngle() = 0;
  // Begin and end are set by separate calls, and these setters redraw, so a frame can appear with
  // the new begin angle and the old end angle. Bracketing the pair with suspendUpdates(true) and
  // suspendUpdates(false) holds back recalculation until both are in place.
  virtual void setEndGaugeAngleNotify(int32_t value) = 0;
  virtual int32_t getEndGaugeAngle() = 0;
  virtual void setGaugeThicknessNotify(int32_t value) = 0;
  virtual int32_t getGaugeThickness() = 0;
  virtual void setGaugeChartValuesScaleLabelsLocationNotify(int32_t value) = 0;
  virtual int32_t getGaugeChartValuesScaleLabelsLocation() = 0;
  virtual void setGaugeChartValuesScaleLabelsArcDirectionNotify(bool value) = 0;
  virtual bool getGaugeChartValuesScaleLabelsArcDirection() = 0;
  virtual void setGaugeBushThicknessNotify(int32_t value) = 0;
  virtual int32_t getGaugeBushThickness() = 0;
  virtual void setGaugeBushColorNotify(const core::Color& value) = 0;
  virtual core::Color getGaugeBushColor() = 0;

  /// Bounds of the values axis.
  virtual void setMaxValueDetectionMethod(int32_t method) = 0;
  virtual int32_t getMaxValueDetectionMethod() = 0;
  virtual bool getAutoMaxValueFlag() = 0;
  virtual void setAutoMaxValue(bool value) = 0;
  virtual void setMaxValueNotify(const core::Numeric& value) = 0;
  // The flag carries what the number cannot: 0 is a valid maximum, for instance when the values
  // are negative, so a result of 0 does not show by itself whether a bound was set. Read isSet
  // together with the value; getMinValue follows the same pattern.
  virtual core::Numeric getMaxValue(bool* isSet) = 0;
  virtual void setMinValueDetectionMethod(int32_t method) = 0;
  virtual int32_t getMinValueDetectionMethod() = 0;
  virtual bool getAutoMinValueFlag() = 0;
  virtual void setAutoMinValue(bool value) = 0;
  virtual void setMinValueNotify(const core::Numeric& value) = 0;
  virtual core::Numeric getMinValue(bool* isSet) = 0;

  /// Hit regions, the change report and the change log.
  virtual bool hitTestQuadRegions(int32_t x, int32_t y, int32_t& provider, int32_t& itemIndex) = 0;
  virtual void markChanged() = 0;
  virtual void markPropertiesChanged() = 0;
  virtual void markAllDataChanged() = 0;
  // Takes the series identifier, not its index. Both are integers, and an index widens silently to
  // int64_t, so passing one compiles and logs the change under the wrong series. Convert with
  // getSeriesIdAt first.
  virtual void recordSeriesChanged(int64_t seriesId) = 0;

  /// Outlines of drawn items for hosts and image maps.
  virtual void buildHitOutlines(std::vector<HitOutline>& regionOutlines,
                                std::vector<HitOutline>& bandOutlines, const core::Rect& rect,
                                bool mapSeriesOrder) = 0;
  // The areas are delivered through the caller's vector. Pass an empty one, so that entries from
  // an earlier call cannot be mistaken for areas of this rectangle.
  virtual void buildImageMap(std::vector<ImageMapArea>& areas, const core::Rect& rect) = 0;
  virtual void getLegendItemOutlines(std::vector<HitOutline>& outlines) = 0;
  virtual bool getLayoutScrolling() = 0;

  /// Flags of the area layout.
  virtual bool getAreasPlaced() = 0;
  virtual void setAreasPlaced(bool value) = 0;
  virtual bool getTitleAreaCoordinatesSet() = 0;
  virtual void setTitleAreaCoordinatesSet(bool value) = 0;
  virtual bool getLegendAreaCoordinatesSet() = 0;
  virtual void setLegendAreaCoordinatesSet(bool value) = 0;
  virtual bool getPlotAreaCoordinatesSet() = 0;
  virtual void setPlotAreaCoordinatesSet(bool value) = 0;

  /// Changes without redraw, undo or automatic transposition.
  virtual void setSeriesCountQuiet(int32_t count) = 0;
  // Since no redraw follows, the picture on screen stays as it was after this call. Finish a run
  // of quiet changes with an operation that recalculates and repaints, such as
  // recalculateAndRefresh.
  virtual void setPointCountQuiet(int32_t count) = 0;
  virtual void setSeriesTextQuiet(int32_t series, const core::LocalWString& text) = 0;
  virtual void setPointTextQuiet(int32_t point, const core::LocalWString& text) = 0;
  virtual void setSeriesColorQuiet(int32_t series, const core::Color& color) = 0;
  // The point comes before the series here and in setValueNotify, but after it in storeValue,
  // getValueAt and getValueData. Both are int32_t, so a swap compiles and addresses another cell.
  // For series 2 at point 5, this call starts with (5, 2) and storeValue with (2, 5).
  virtual void setValueQuiet(int32_t point, int32_t series, const core::Value& value,
                             const core::Value& details, const tql::WString& toolTip,
                             bool toolTipFormatted) = 0;
  virtual bool getValuesNotStored() = 0;
  virtual void rebindDataSource() = 0;
  // A separate slot next to getStoredSeriesCount, despite the similar name. It has to stay even if
  // no local code calls it, because removing it would move the operations after it by one place
  // and callers in other components would reach the wrong ones.
  virtual int32_t getStoredSeriesCount2() = 0;
  virtual int32_t getStoredPointCount2() = 0;

  /// Records for hosts and design flags.
  virtual void getSeriesInfo(int32_t series, SeriesInfo& out) = 0;
  virtual void getPointInfo(int32_t point, PointInfo& out) = 0;
  virtual bool getSeriesDesign() = 0;
  virtual bool getPointsDesign() = 0;

  /// Questions about the family of the current chart type.
  virtual bool isTypeInLineColumnPieScatterSet() = 0;
  // The questions in this group concern the current type, so their answers are stale after
  // setChartTypeNotify and have to be asked again. Do not treat them as exclusive cases: the named
  // families overlap, and more than one can be true for the same chart. isTypeCompatibleWith is
  // the one that takes a second type to compare.
  virtual bool isTypeInColumnBarScatterPieSetByVersion() = 0;
  virtual bool typeSupportsSplines() = 0;
  virtual bool isSplineUsed() = 0;
  virtual bool typeSupportsSemitransparency() = 0;
  virtual bool isSemitransparencyUsed() = 0;
  virtual bool isTypeCompatibleWith(int32_t chartType) = 0;
  virtual bool isStackedOrNormalizedColumnBarType() = 0;
  virtual bool isPieOrGaugeLikeType() = 0;
  virtual bool rendererHasFilledShapes() = 0;
  virtual bool isGaugeType() = 0;
  virtual bool isRadarType2() = 0;
  virtual bool isTypeInColumnBarGraphSurfaceSet() = 0;
  virtual bool isAnyColumnOrBarType() = 0;
  virtual bool isTypeOutsideStackedNormalizedPieRadarSet() = 0;
  virtual bool typeRendererSupportsFeature() = 0;
  virtual bool isSurfaceType() = 0;
  virtual bool isLineType() = 0;
  virtual bool typeHasPointsScale() = 0;
  virtual bool typeHasValuesScale() = 0;
  virtual bool typeHasFilledShapes() = 0;
  virtual bool isFlatAxisType() = 0;
  // Kept apart from isFlatAxisType because each occupies its own place in the interface. Merging
  // the two names would shift the operations that follow.
  virtual bool isFlatAxisType2() = 0;

  /// Current items, quality bands, trend lines and the attributes of single series and points.
  virtual const core::LocalWString* getTitleTextRef() = 0;
  virtual int32_t getCurrentSeries() = 0;
  virtual int32_t getCurrentPoint() = 0;
  virtual IUnknown* getGaugeChartQualityBands() = 0;
  virtual void setGaugeChartQualityBands(IUnknown* bands) = 0;
  virtual void setSeriesTrendlines(IUnknown* trendlines) = 0;
  virtual IUnknown* findSeriesTrendlines(int64_t seriesId) = 0;
  // Returns a ComPtr, so the caller holds its own reference and the line survives a later
  // removeSeriesTrendlines. The bare pointer from findSeriesTrendlines has no such hold: once the
  // map entry gives up its reference, the collection may be gone.
  virtual com::ComPtr<IUnknown> getTrendline(int64_t seriesId, int32_t number) = 0;
  virtual void getTrendlineDetails(int64_t seriesId, int32_t number, core::GenericValue& out) = 0;
  // With create set, this is more than a query, since it may add a collection to the chart. Pass
  // false when only looking, and be ready for a null result when the series has no trend lines.
  virtual IUnknown* getCurrentSeriesTrendlines(bool create) = 0;
  virtual bool getSeriesInRowsRaw() = 0;
  virtual tql::WString getDataSourceName() = 0;
  virtual com::ComPtr<IUnknown> getDataHost() = 0;
  virtual void setCurrentSeriesNotify(int32_t series) = 0;
  // The same series text can be written through setSeriesTextAt, setSeriesTextQuiet and this call.
  // They differ in side effects, not in the kind of value they take, so replacing one with another
  // can change what is redrawn or what can be undone.
  virtual void setSeriesTextWithUndo(int32_t series, const core::LocalWString& text) = 0;
  virtual void setSeriesSeparate(int32_t series, bool value) = 0;
  virtual void setSeriesIndicator(int32_t series, bool value) = 0;
  virtual void setSeriesColor(int32_t series, const core::Color& color) = 0;
  virtual void setSeriesColorPriority(int32_t series, bool value) = 0;
  virtual void setSeriesMarker(int32_t series, int32_t marker) = 0;
  virtual void setSeriesLine(int32_t series, const core::KyLine& line) = 0;
  virtual void setSeriesShowGraphicalDataRepresentationInChartLegend(int32_t series,
                                                                     int32_t value) = 0;
  virtual void setSeriesShowGraphicalDataRepresentationInChart(int32_t series, int32_t value) = 0;
  virtual void setSeriesStackType(int32_t series, int32_t value) = 0;
  virtual void setSeriesGraphicalRepresentationType(int32_t series, int32_t value) = 0;
  virtual void setSeriesUsedValueAxis(int32_t series, int32_t value) = 0;
  virtual void setSeriesStackGroup(int32_t series, const tql::WString& group) = 0;
  virtual void attachSeriesTrendlines(int32_t series, IUnknown* trendlines, bool rebindLines) = 0;
  virtual void setSeriesLabelValueFormat(int32_t series, const core::LocalWString& format) = 0;
  virtual void setSeriesLabelPercentFormat(int32_t series, const core::LocalWString& format) = 0;
  virtual void setSeriesDataTableFormat(int32_t series, const core::LocalWString& format) = 0;
  virtual void setSeriesValuesEditMode(int32_t series, int32_t mode) = 0;
  virtual void setCurrentPointWithUndo(int32_t point) = 0;
  virtual void setPointTextWithUndo(int32_t point, const core::LocalWString& text) = 0;
  virtual void setPointColor(int32_t point, const core::Color& color) = 0;
  virtual void setPointColorPriority(int32_t point, bool value) = 0;
  virtual void setSeriesInRowsWithUndo(bool value) = 0;
  virtual void setDataSourceNameDetaching(const tql::WString& name) = 0;
  virtual void setSeriesDesignOp(bool value) = 0;
  virtual void setPointsDesignOp(bool value) = 0;

  /// Zoom, bounds and area geometry.
  virtual void setZoom(int32_t percent, bool resetBounds) = 0;
  virtual int32_t getZoom() = 0;
  virtual void setPaintPassFlag(bool value) = 0;
  // Gives the address of a rectangle, not a copy. Copy it before calling setBounds if the old
  // bounds are still needed, as when comparing the position before and after a move.
  virtual const core::Rect* getBounds() = 0;
  virtual void getAreaCoordinates(int32_t area, core::Numeric& a, core::Numeric& b,
                                  core::Numeric& c, core::Numeric& d) = 0;
  virtual void setAreaCoordinates(int32_t area, const core::Numeric& a, const core::Numeric& b,
                                  const core::Numeric& c, const core::Numeric& d) = 0;
  // When this flag is set along with the coordinates, call setAreaCoordinates first. That call
  // raises and changes nothing if a number is beyond the double range; with the flag already set,
  // the area would then claim given coordinates while still holding the old ones.
  virtual void setAreaCoordinatesGiven(int32_t area, bool given) = 0;
  // Reports int32_t sides in the order left, top, right, bottom. The Numeric getters for the named
  // areas further down use left, right, top, bottom, so results of the two kinds cannot be passed
  // on position by position.
  virtual void getAreaContentRect(int32_t area, int32_t& left, int32_t& top, int32_t& right,
                                  int32_t& bottom) = 0;
  virtual void getAreaFrameRect(int32_t area, int32_t& left, int32_t& top, int32_t& right,
                                int32_t& bottom) = 0;
  virtual void setAreaFrameRect(int32_t area, int32_t left, int32_t top, int32_t right,
                                int32_t bottom) = 0;

  /// Accepts its argument and does nothing.
  virtual void ignoredCallA(int32_t unused) = 0;

  /// Area selection and dragging.
  virtual void selectAreaAtPointIfArmed(const core::Point& point) = 0;
  virtual void onAreaMouseDown(const core::Point& point) = 0;
  // Comes before selectAreaAtPointIfArmed, which depends on the armed state. The state is kept in
  // the chart, so the caller arms the selection in one call and supplies the point in a later one.
  virtual void armAreaSelection() = 0;
  virtual void dragAreaTo(const core::Point& point) = 0;
  virtual int32_t hitTestArea(const core::Point& point) = 0;

  /// Accepts its arguments and does nothing.
  virtual void ignoredCallB(int32_t unusedA, int32_t unusedB) = 0;

  /// Scroll bars.
  virtual bool isHorizontalScrollBarVisible() = 0;
  virtual bool isVerticalScrollBarVisible() = 0;
  virtual bool isLegendScrollBarVisible() = 0;
  // The results come as last, page, first, not in ascending order. All three are int32_t
  // references, so a mix-up compiles: with first 0, page 20 and last 99, the variables receive 99,
  // 20 and 0 in the order of the arguments.
  virtual void getScrollState(int32_t kind, int32_t& last, int32_t& page, int32_t& first) = 0;
  // Here the kind of scroll bar is the second argument, whereas getScrollState takes it first.
  // scrollBy(3, 1) means a delta of 3 on kind 1; swapped, it would move kind 3 by 1 without a word
  // from the compiler.
  virtual void scrollBy(int32_t delta, int32_t kind) = 0;
  virtual int32_t getAreaHandleAt(const core::Point& point) = 0;

  /// Hit tests and information about drawn items.
  virtual bool findValueAtPoint(const core::Point& point, int32_t& series, int32_t& pointIndex,
                                int32_t& kind) = 0;
  // The results are ordered kind, series, point, while findValueAtPoint delivers series, point,
  // kind. Rely on them only when the call returned true, and do not share one argument list
  // between the two hit tests.
  virtual bool findSecondaryRegionAtPoint(int32_t x, int32_t y, int32_t& kind, int32_t& series,
                                          int32_t& point, uint8_t* flag) = 0;
  virtual bool findSectorAtPoint(int32_t x, int32_t y, int32_t& band, uint8_t& flag) = 0;
  /// seriesKey: the series index (the reference collection for kinds 5 and 6); for trend-line
  /// kinds (2 and 3) the whole identifier of the trend line's series.
  virtual void getItemDetails(int64_t seriesKey, int32_t point, int32_t kind,
                              core::GenericValue& out) = 0;
  // The series is an int32_t index here, unlike the 64-bit seriesKey of getItemDetails and the
  // tool tip calls. Handing over a whole series identifier would cut it to its low 32 bits:
  // 4294967301 would arrive as 5 and name an unrelated series.
  virtual void getItemValue(int32_t series, int32_t point, int32_t kind,
                            core::GenericValue& out) = 0;
  virtual void getItemToolTip(core::LocalWString& out, int64_t seriesKey, int32_t point,
                              int32_t kind) = 0;
  virtual void getItemToolTipText(tql::WString& out, int64_t seriesKey, int32_t point,
                                  int32_t kind) = 0;
  virtual void getSeriesTitle(tql::WString& out, int32_t series) = 0;
  virtual void getPointTitle(tql::WString& out, int32_t point) = 0;
  virtual void getSeriesDetails(int32_t series, core::GenericValue& out) = 0;
  virtual void getPointDetails(int32_t point, core::GenericValue& out) = 0;
  // The place of a series on display and its place in the data can differ, so convert a display
  // index exactly once before using it with calls that expect a model index. If 0 maps to 2 and 2
  // maps to 1, converting twice ends at series 1 instead of series 2.
  virtual int32_t toModelSeriesIndex(int32_t displayIndex) = 0;
  // Expects indexes as displayed, so do not run the series through toModelSeriesIndex first. The
  // point again comes before the series. The object arrives in a ComPtr, which gives up its
  // reference when the caller's pointer goes out of scope.
  virtual void getValueObjectByDisplayIndex(com::ComPtr<IUnknown>& out, int32_t point,
                                            int32_t series) = 0;
  virtual void getPointObject(com::ComPtr<IUnknown>& out, int32_t point) = 0;
  virtual void getSeriesObject(com::ComPtr<IUnknown>& out, int32_t series) = 0;
  virtual void getItemObject(com::ComPtr<IUnknown>& out, const ChartItemRef& item) = 0;

  /// Published scroll bars.
  virtual void updateScrollBars(grphcs::IGraphics* target) = 0;
  virtual void publishScrollBars() = 0;
  virtual bool getPublishedHorizontalScrollBar() = 0;
  virtual void setPublishedHorizontalScrollBar(bool visible) = 0;
  virtual bool getPublishedVerticalScrollBar() = 0;
  virtual void setPublishedVerticalScrollBar(bool visible) = 0;
  virtual bool getPublishedLegendScrollBar() = 0;
  virtual void setPublishedLegendScrollBar(bool visible) = 0;

  /// Single-pass paints and paint-time flags.
  virtual void paintPlotAreaOnce(grphcs::IGraphics* target) = 0;
  virtual void paintLegendOnce(grphcs::IGraphics* target) = 0;
  virtual void paintTitleOnce(grphcs::IGraphics* target) = 0;
  virtual void refreshScaleFactor() = 0;
  virtual bool getPaintPassFlag() = 0;
  virtual bool getLayoutPassPending() = 0;
  virtual void setLayoutPassPending(bool value) = 0;
  virtual bool getLegendLayoutPending() = 0;
  virtual void setLegendLayoutPending(bool value) = 0;
  virtual bool getPaintOptionA() = 0;
  virtual void setPaintOptionA(bool value) = 0;
  virtual grphcs::IGraphics* getCalculationTarget() = 0;
  virtual void drawAreaSelection(grphcs::IGraphics* target) = 0;
  virtual void setBounds(const core::Rect& rect) = 0;

  /// Invalidation: the paint layers are dropped and the host repaints.
  virtual void invalidateView(const core::Rect* unused) = 0;
  virtual void invalidateLayersAndNotifyOp() = 0;
  virtual void invalidateViewNoArgs() = 0;
  // Sits beside near-identical operations because each is a slot of its own that callers reach by
  // place. The numbered names tell the slots apart and must not be collapsed into one.
  virtual void invalidateViewNoArgs2() = 0;
  virtual void invalidateViewNoArgs3() = 0;
  virtual bool getValuesPristine() = 0;
  virtual bool isShowingSampleData() = 0;
  virtual void endAreaTracking() = 0;
  virtual void beginAreaTracking() = 0;

  /// Layered paint.
  virtual void drawToSize(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                          int32_t zoom) = 0;
  // The returned table still belongs to the chart, and its slots can be emptied or refilled later.
  // A caller that needs a layer beyond the next paint copies that entry's shared_ptr, which keeps
  // the layer alive even after dropPaintLayers.
  virtual const PaintLayerTable* paintFrame(grphcs::IGraphics* target, const core::Rect* rect,
                                            void* unused) = 0;
  // The index runs from 0 to 5, matching the table of six layers. Dropping gives up the chart's
  // share of the layer; the object itself lives on while someone else holds a shared_ptr to it.
  virtual void dropPaintLayer(int32_t index) = 0;
  virtual void dropPaintLayers() = 0;
  virtual void drawInPlace(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                           int32_t zoom) = 0;
  virtual bool getHostFlag() = 0;
  virtual void setHostFlag(bool value) = 0;

  /// Choice of the data set in use (own or sample data).
  virtual bool selectActiveDataSetOp() = 0;
  // A switch between own and sample data changes what an index refers to. Indexes and SeriesData
  // pointers obtained before this call have to be fetched again afterwards, or they may describe
  // the data set no longer in use.
  virtual void reselectDataSetIfHostAsks() = 0;

  /// Copy a rectangle into one of the eight handle rectangles of the given layout.
  virtual void setLayoutRect0(ChartAreasLayout& layout, const core::Rect& rect) = 0;
  // Writes to the layout given as an argument, which need not be the one the chart is using. The
  // number in the name selects the rectangle, 0 to 7.
  virtual void setLayoutRect1(ChartAreasLayout& layout, const core::Rect& rect) = 0;
  virtual void setLayoutRect2(ChartAreasLayout& layout, const core::Rect& rect) = 0;
  virtual void setLayoutRect3(ChartAreasLayout& layout, const core::Rect& rect) = 0;
  virtual void setLayoutRect4(ChartAreasLayout& layout, const core::Rect& rect) = 0;
  virtual void setLayoutRect5(ChartAreasLayout& layout, const core::Rect& rect) = 0;
  virtual void setLayoutRect6(ChartAreasLayout& layout, const core::Rect& rect) = 0;
  virtual void setLayoutRect7(ChartAreasLayout& layout, const core::Rect& rect) = 0;
  virtual void syncSelectionFrame() = 0;

  /// Colours by series identity and palette.
  virtual const core::Color* getSeriesColorById(int64_t seriesId) = 0;
  // Delivers the colour as a copy in out, so it stays usable whatever happens to the series later.
  // getSeriesColorById hands back an address instead, which has to be checked for null and read
  // promptly.
  virtual void getSeriesPaletteColorById(core::Color& out, int64_t seriesId) = 0;
  virtual void getSeriesPaletteColor(core::Color& out, int32_t series) = 0;
  virtual void getPointPaletteColor(core::Color& out, int32_t point) = 0;
  virtual void selectArea(int32_t area) = 0;
  virtual bool getSummaryValueAt(int32_t point, core::GenericValue& value,
                                 core::GenericValue& details, tql::WString& toolTip) = 0;
  virtual bool hasSeriesDisplayOrder() = 0;

  /// Animation.
  virtual void startAnimation() = 0;
  virtual void stopAnimation() = 0;
  virtual bool isAnimationAllowed() = 0;
  virtual uint32_t allowedAnimationEffects() = 0;
  // Not an IUnknown pointer, so there is no AddRef to prolong its life. Use it while the chart is
  // held, and do not delete it.
  virtual ChartAnimationState* getAnimationDriver() = 0;
  /// Starts the animation when it may and ticks it; plotRect (may be null: an empty rectangle) is
  /// the plot in pixels that the test render of a restart covers.
  virtual void animationTick(int32_t word, const core::Rect* plotRect) = 0;
  virtual void setPaintDeadline(IUnknown* deadline) = 0;
  virtual void setMarkupTagger(IUnknown* tagger) = 0;
  virtual IUnknown* getMarkupTagger() = 0;
  virtual void setAnimation(int32_t value) = 0;
  virtual int32_t getAnimation() = 0;

  /// The reset stamp (0 to 9,999,999).
  virtual uint32_t getResetStamp() = 0;
  // The stamp has ten million possible values, so a new one can repeat an old one. Compare stamps
  // for equality and not for order: a smaller number does not mean an earlier reset.
  virtual void renewResetStamp() = 0;
  virtual void setRegisteredWithService() = 0;

  /// Identifier lookups in the data set in use; negative indexes other than -1 raise.
  virtual bool findSeriesIndexById(int64_t seriesId, int32_t& index) = 0;
  // Identifiers stay with a point while indexes follow its position: a point with identifier 7 at
  // index 2 moves to index 1 when one before it goes away, yet is still found by 7. Keep the
  // identifier across changes and look the index up just before use. Read index only after a
  // result of true.
  virtual bool findPointIndexById(int64_t pointId, int32_t& index) = 0;
  // An index of -1 is let through while -2 raises, so a -1 left over from a failed search is not
  // reported as an error here. Check the search result before asking for the identifier.
  virtual int64_t getPointIdAt(int32_t point) = 0;
  virtual int64_t getSeriesIdAt(int32_t series) = 0;
  virtual bool removeSeriesTrendlines(int64_t seriesId) = 0;
  virtual int32_t countTrendlinesBeforeSeries(int64_t seriesId) = 0;

  /// Calculation results.
  virtual bool getPlotCoordinatesOfValue(int32_t point, const core::Numeric& value, bool flag,
                                         double& x, double& y) = 0;
  virtual bool getDisplayOrderFlagA() = 0;
  virtual bool getDisplayOrderFlagB() = 0;
  // Points to a vector that is not the caller's. A change to the series can resize or replace its
  // contents, so do not hold iterators or element addresses across operations that alter the
  // chart; copy the vector instead.
  virtual const std::vector<int32_t>* getDisplayOrder() = 0;
  virtual void notifyDataHostDetaching() = 0;
  virtual void recordUndoAndMarkChanged() = 0;

  /// Bulk changes: while suspended nothing is recalculated or reported.
  virtual void suspendUpdates(bool suspend) = 0;
  // Ask this before suspending inside a routine that may itself run within a larger bulk change.
  // If updates are already suspended, leave them so on the way out; resuming there would end the
  // outer change early. Operations can raise, so the matching resume also has to run when an
  // exception passes through.
  virtual bool areUpdatesSuspended() = 0;

  /// Settings, sub-objects (returned without a reference; the chart owns them) and point marks.
  virtual void setSeriesOrderInLegend(int32_t value) = 0;
  virtual int32_t getSeriesOrderInLegend() = 0;
  // Accepts a plain IUnknown and answers with a bool, where most attribute setters return nothing.
  // The static type does not show whether the object is an axis, so the result should not be
  // dropped silently.
  virtual bool setValuesAxis(IUnknown* axis) = 0;
  // A caller that merely uses the axis must not call Release on it: that would take away a
  // reference the chart still counts on. A caller that stores the pointer calls AddRef once and
  // Release once when done. The other getters returning IUnknown* follow the same rule.
  virtual IUnknown* getValuesAxis() = 0;
  virtual bool setAdditionalValuesAxis(IUnknown* axis) = 0;
  virtual IUnknown* getAdditionalValuesAxis() = 0;
  virtual bool setPointsAxis(IUnknown* axis) = 0;
  virtual IUnknown* getPointsAxis() = 0;
  virtual void setPointsAxisBaseValue(const core::Numeric& value) = 0;
  virtual core::Numeric getPointsAxisBaseValue() = 0;
  virtual IUnknown* getColorPaletteDescription() = 0;
  virtual IUnknown* getReferenceBandsColorPaletteDescription() = 0;
  virtual IUnknown* getValuesReferenceBands() = 0;
  virtual IUnknown* getValuesReferenceLines() = 0;
  virtual IUnknown* getPointsReferenceBands() = 0;
  virtual IUnknown* getPointsReferenceLines() = 0;
  // The point is unsigned here, although other calls use int32_t. An index of -1 would arrive as
  // 4294967295, so rule out a failed lookup before marking.
  virtual void markPointReferenceBand(uint32_t point, IUnknown* band) = 0;
  virtual void markPointReferenceLine(uint32_t point, IUnknown* line) = 0;
  // Marking and applying are separate steps: mark the points with their bands and lines first,
  // then call this once for the whole batch.
  virtual void applyPointReferenceMarks() = 0;
  virtual bool getAnimationRunningState() = 0;

  /// Points axis, scatter and bubble settings.
  virtual int32_t getPointsAxisMaxValueDetectionMethod() = 0;
  virtual void setPointsAxisMaxValueDetectionMethod(int32_t method) = 0;
  virtual int32_t getPointsAxisMinValueDetectionMethod() = 0;
  virtual void setPointsAxisMinValueDetectionMethod(int32_t method) = 0;
  // Bounds of the points axis travel as general values, while those of the values axis are
  // Numeric. Check what kind of value came back before doing arithmetic with it;
  // getPointsAxisValueKind describes the kind used on this axis.
  virtual void getPointsAxisMaxValue(core::GenericValue& out) = 0;
  virtual bool setPointsAxisMaxValue(const core::Value& value) = 0;
  virtual void getPointsAxisMinValue(core::GenericValue& out) = 0;
  virtual bool setPointsAxisMinValue(const core::Value& value) = 0;
  virtual int32_t getPointsAxisValuesSource() = 0;
  virtual void setPointsAxisValuesSource(int32_t value) = 0;
  virtual int32_t getPointsAxisSeries() = 0;
  virtual void setPointsAxisSeries(int32_t value) = 0;
  virtual int32_t getBubbleSizeValueSource() = 0;
  virtual void setBubbleSizeValueSource(int32_t value) = 0;
  virtual int32_t getBubbleSizeCommonSeries() = 0;
  virtual void setBubbleSizeCommonSeries(int32_t value) = 0;
  virtual int32_t getBubbleSizing() = 0;
  virtual void setBubbleSizing(int32_t value) = 0;
  virtual int32_t getBubbleChartNegativeValuesShowMode() = 0;
  virtual void setBubbleChartNegativeValuesShowMode(int32_t value) = 0;
  virtual int32_t getDefaultBubbleSize() = 0;
  virtual void setDefaultBubbleSize(int32_t value) = 0;
  virtual int32_t getMinBubbleSize() = 0;
  virtual void setMinBubbleSize(int32_t value) = 0;
  virtual int32_t getMaxBubbleSize() = 0;
  virtual void setMaxBubbleSize(int32_t value) = 0;
  virtual int32_t getDonutChartInnerRadius() = 0;
  virtual void setDonutChartInnerRadius(int32_t value) = 0;
  virtual int32_t getPointsConnection() = 0;
  virtual void setPointsConnection(int32_t value) = 0;
  virtual bool isScatterValueSeries(int32_t series) = 0;

  /// Scales and their automatic titles.
  virtual IUnknown* getPointsScale() = 0;
  virtual IUnknown* getValuesScale() = 0;
  virtual IUnknown* getSeriesScale() = 0;
  virtual IUnknown* getAdditionalValuesScale() = 0;
  virtual tql::WString& getPointsScaleAutoTitle(tql::WString& out) = 0;
  virtual tql::WString& getValuesScaleAutoTitle(tql::WString& out) = 0;
  virtual tql::WString& getSeriesScaleAutoTitle(tql::WString& out) = 0;
  virtual void setBarChartPointsOrder(int32_t value) = 0;
  virtual int32_t getBarChartPointsOrder() = 0;
  virtual IUnknown* getStyle() = 0;
  virtual int32_t getPaletteColorCount(IUnknown* description) = 0;
  virtual int32_t getPointsAxisValueKind() = 0;
  virtual int32_t getNonnumericValueUse() = 0;
  virtual void setNonnumericValueUse(int32_t value) = 0;
  virtual int32_t getPointsConnectionAcrossSkippedValues() = 0;
  virtual void setPointsConnectionAcrossSkippedValues(int32_t value) = 0;
  virtual IUnknown* getCommonSettings() = 0;

  /// Hit record, overlay reference items and the selection.
  virtual void hitTest(const core::Point& point, HitTestResult& result, bool allPointValues,
                       bool hoverOnly) = 0;
  virtual void setOverlayReferenceItem(IUnknown* item) = 0;
  virtual void setOverlayReferenceLine(IUnknown* line) = 0;
  virtual IUnknown* getSelectedObjects() = 0;
  virtual void pruneSelectedObjects(IUnknown* selection) = 0;
  virtual void selectedObjectsToArray(com::ComPtr<core::IPlatformArray>& out,
                                      IUnknown* selection) = 0;
  // The opposite direction to selectedObjectsToArray. The array is the first argument in both, but
  // here it is the source and the selection is what gets filled.
  virtual void selectedObjectsFromArray(core::IPlatformArray* array, IUnknown* selection) = 0;
  virtual void setSelectionMode(int32_t value) = 0;
  virtual int32_t getSelectionMode() = 0;
  virtual bool isPointsAxisCategorical() = 0;

  /// Key of the template chart and colour filling.
  virtual const tql::String& getChartSourceKey() = 0;
  virtual void setChartSourceKey(const tql::String& key) = 0;
  virtual void fillSeriesColors(IUnknown* appearance) = 0;
  virtual void setValuesEditMode(int32_t value) = 0;
  virtual int32_t getValuesEditMode() = 0;

  /// Optional angles and depth (null never: the address of the stored optional).
  virtual const std::optional<int32_t>* getBeginAngle() = 0;
  // An empty optional and 0 are different states: the first means that no angle is set, the second
  // is a real angle of zero. Passing std::nullopt clears the setting. Readers test has_value()
  // before dereferencing, and value_or(0) would erase the difference.
  virtual void setBeginAngleOp(const std::optional<int32_t>& value) = 0;
  virtual const std::optional<int32_t>* getEndAngle() = 0;
  virtual void setEndAngleOp(const std::optional<int32_t>& value) = 0;
  virtual const std::optional<int32_t>* getChart3DDepth() = 0;
  virtual void setChart3DDepthOp(const std::optional<int32_t>& value) = 0;

  /// Identifier counters, record copies, area coordinates (Left, Right, Top, Bottom) and value cells of the own data.
  virtual int64_t& getNextSeriesId() = 0;
  // Do not move the counter below an identifier already taken. With identifiers 1 to 5 in use, a
  // counter set to 3 would hand out 3, 4 and 5 a second time, and lookups by identifier could no
  // longer tell the series apart.
  virtual void setNextSeriesId(int64_t value) = 0;
  // The result is a mutable reference, so the counter can be read and advanced in place: at 8,
  // getNextPointId()++ yields 8 and leaves 9. Storing the result in a plain int64_t and
  // incrementing that advances a copy, and the next caller would receive 8 again.
  virtual int64_t& getNextPointId() = 0;
  virtual void setNextPointId(int64_t value) = 0;
  // Uniqueness matters beyond the series themselves: the trend-line map has one entry per
  // identifier, so two series with the same one would share a single collection. Identifiers
  // remembered before this call may need to be read again, since making them unique can change
  // some.
  virtual void ensureUniqueSeriesIds() = 0;
  virtual void ensureUniquePointIds() = 0;
  virtual void getSeriesDataAt(int32_t series, SeriesData& out) = 0;
  virtual void getPointDataAt(int32_t point, PointData& out) = 0;
  virtual bool isAutoTransposed() = 0;
  // The order is left, right, top, bottom, not that of a rectangle. Values of 10, 90, 20 and 80
  // mean left 10, right 90, top 20, bottom 80; read in rectangle order they would put the top at
  // 90 and the right side at 20.
  virtual void getPlotAreaCoordinates(core::Numeric& left, core::Numeric& right, core::Numeric& top,
                                      core::Numeric& bottom) = 0;
  virtual void getLegendAreaCoordinates(core::Numeric& left, core::Numeric& right,
                                        core::Numeric& top, core::Numeric& bottom) = 0;
  virtual void getTitleAreaCoordinates(core::Numeric& left, core::Numeric& right,
                                       core::Numeric& top, core::Numeric& bottom) = 0;
  virtual bool getValueAt(int32_t series, int32_t point, core::GenericValue& out) = 0;
  virtual bool getValueDetails(int32_t series, int32_t point, core::GenericValue& out) = 0;
  virtual bool getValueToolTipText(int32_t series, int32_t point, tql::WString& out) = 0;
  virtual bool getValueToolTip(int32_t series, int32_t point, core::FormattedString& out) = 0;
  virtual bool storeValue(int32_t series, int32_t point, const core::Value& value) = 0;
  virtual bool storeValueToolTipText(int32_t series, int32_t point, const tql::WString& text) = 0;
  virtual bool storeValueToolTip(int32_t series, int32_t point,
                                 const core::FormattedString& toolTip) = 0;
  // The pointer is not const, so a cell can be changed in place, but such a write passes by the
  // setters and their redraw and undo handling. Check for null, and fetch the pointer again after
  // the number of series or points has changed.
  virtual ChartValueData* getValueData(int32_t series, int32_t point) = 0;
  virtual void applyPaletteColorsToSeries() = 0;
  virtual void applyPaletteColorsToPoints() = 0;

  /// Trend-line collections by series identifier; an entry holds one reference.
  virtual TrendlineMap& getTrendlineMap() = 0;

  /// Series of the data set in use for painters; null for an index outside it.
  virtual const SeriesData* getSummaryRenderSeries() = 0;
  // Check for null even when the index came from a count, because the count of own series and the
  // data set in use may not match. The record is const: painters read it, and changes go through
  // the setters.
  virtual const SeriesData* getRenderSeries(int32_t series) = 0;
  virtual const SeriesData* getRenderSeriesById(int64_t seriesId) = 0;
  virtual void setScatterOption(bool value) = 0;
  virtual uint8_t getChangeLogFlag() = 0;

  /// Refused: a chart ends with its last Release, so this slot answers E_NOTIMPL.
  virtual HRESULT deletingDestructor() = 0;
  virtual void regenerateDefaultTitles() = 0;

  /// Order and connection rules of the current type.
  virtual core::Numeric getPointValueAsNumber(int32_t point) = 0;
  virtual bool typeOffersPointsConnection() = 0;
  virtual bool isLegendOrderReversed() = 0;
  virtual bool isBarPointsTopToBottom() = 0;
  virtual bool isPointsConnectionOn() = 0;

  /// Copies of what the last paint recorded.
  virtual void getHitRegions(std::vector<ChartHitRegion>& out) = 0;
  // The copies stay usable through later paints, but they describe the last one. After a change
  // that has not been painted yet, the regions still match the old picture and not the new data.
  virtual void getSecondaryHitRegions(std::vector<ChartHitRegion>& out) = 0;
  virtual void getDrawnPoints(std::vector<DrawnPoint>& out) = 0;
  // The opposite direction to getPlotCoordinatesOfValue. That call produces doubles while this one
  // takes a core::Point, so any rounding in between means the values need not come back exactly.
  // Use the two results only after a return of true.
  virtual bool positionToValues(const core::Point& position, core::GenericValue& pointsValue,
                                core::GenericValue& valuesValue) = 0;

  /// Data for the classic presenter.
  virtual void getLegendEntries(std::vector<LegendEntry>& out) = 0;
  virtual void getPriorityPointColors(std::vector<std::pair<int32_t, core::Color>>& out) = 0;
  virtual void getPresenterPlotRect(core::Rect& out) = 0;
  // The ellipse is given by its enclosing rectangle, in the order left, top, right, bottom. With
  // 10, 20, 110 and 80 the centre is at (60, 50) and the half axes are 50 and 30. On false there
  // is no ellipse to read.
  virtual bool getPieEllipse(double& left, double& top, double& right, double& bottom) = 0;
  virtual bool getScatterRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                               std::vector<core::GenericValue>& pointsAxisValues) = 0;
  virtual void fillSeriesColorsByValue(IUnknown* appearance) = 0;
  /// A colour word (0x00BBGGRR) of the same hue and saturation as colorRef and another brightness,
  /// not in used when one of its candidates is free.
  virtual uint32_t makeDistinctColor(uint32_t colorRef, const std::set<uint32_t>& used) = 0;
  virtual void materializePaletteColors() = 0;

  /// Accepts nothing and answers 0.
  virtual int32_t zeroQuery() = 0;

 protected:
  // Being protected, this destructor turns delete on an IChart pointer into a compile error, so
  // lifetime is left to AddRef and Release. It must stay non-virtual: a virtual destructor would
  // add entries to the table of virtual functions and change the layout that callers rely on.
  ~IChart() = default;
};

}  // namespace chart
