/*
 * Answers yes-or-no questions about chart types by looking them up in sets built at compile time,
 * one bit per type number. Some sets grow with the compatibility version, so the same type can get
 * a different answer for an older chart. Predicates returning TypeAnswer settle what the type
 * alone decides and answer AskRenderer where the caller must consult the renderer. Two switches at
 * the end map types to an animation value and to a group number. Nothing here keeps state between
 * calls.
 */
#include "engine/ChartTypePredicates.h"

#include <initializer_list>

#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"

namespace chart {

namespace {

using enum ChartType;

// A set of chart types as one bit per type number.
class TypeSet {
 public:
  // Each type sets the bit of its number, so number 3 contributes the value 8, and naming a type
  // twice changes nothing. The sets are constexpr, so a number outside 0 to 63 would stop the
  // build rather than give a wrong set.
  constexpr TypeSet(std::initializer_list<ChartType> types) {
    for (ChartType type : types) m_bits |= uint64_t{1} << chartTypeNumber(type);
  }
  // Both ends are included. The set covers whatever numbers lie between first and last, so
  // inserting or renumbering types in ChartType changes it without any edit here. If first comes
  // after last, the set is empty.
  static constexpr TypeSet range(ChartType first, ChartType last) {
    // With no default constructor, the empty braces call the list constructor with no types, which
    // leaves all bits zero.
    TypeSet set{};
    for (int32_t type = chartTypeNumber(first); type <= chartTypeNumber(last); ++type)
      set.m_bits |= uint64_t{1} << type;
    return set;
  }
  constexpr TypeSet operator|(TypeSet other) const {
    TypeSet set{};
    set.m_bits = m_bits | other.m_bits;
    return set;
  }
  // Values without a name belong to no set; checked before shifting, which would be undefined.
  constexpr bool contains(ChartType type) const {
    const int32_t number = chartTypeNumber(type);
    // The shift binds tighter than the mask, so this moves the type's bit to the lowest place and
    // then isolates it.
    return isNamedChartType(number) && (m_bits >> number & 1u) != 0;
  }

 private:
  uint64_t m_bits = 0;
};

constexpr TypeSet kColumnBarTypes = TypeSet::range(Column, StackedBar3D);
constexpr TypeSet kNormalizedColumnBarTypes = TypeSet::range(NormalizedColumn, NormalizedBar3D);
constexpr TypeSet kSurfaceTypes = TypeSet::range(WireframeSurface, ShadedSurface);
constexpr TypeSet kRadarTypes = TypeSet::range(RadarLine, RadarNormalizedArea);
// Honeycomb is joined by name to the range from BarGraph to ShadedSurface.
constexpr TypeSet kIsometricTypes = TypeSet::range(BarGraph, ShadedSurface) | TypeSet{Honeycomb};

constexpr TypeSet kLineColumnPieScatter = {
    Line,   Step,  Column, StackedColumn, Column3D,         StackedColumn3D,    Bar,
    Bar3D,  Pie,   Pie3D,  StackedLine,   NormalizedColumn, NormalizedColumn3D, Scatter,
    Bubble, Donut, Donut3D};
// Consulted only from kVersion8_3_16 on, in addition to the set above. Together they let the area
// and stacked bar types in for newer versions while older ones keep the shorter list.
constexpr TypeSet kLineColumnPieScatterExtended = {
    Area, StackedArea, StackedBar, StackedBar3D, NormalizedArea, NormalizedBar, NormalizedBar3D};

constexpr TypeSet kColumnBarScatter = {Column, Column3D, Bar, Bar3D, Scatter, Bubble};
constexpr TypeSet kStackedColumnBar = {StackedColumn, StackedColumn3D, StackedBar, StackedBar3D};
constexpr TypeSet kPieDonut = {Pie, Pie3D, Donut, Donut3D};

// Lists flat forms only; Column3D, Bar3D and their stacked and normalized counterparts are left
// out.
constexpr TypeSet kFlatAxis = {
    Line, Step,       Area,        StackedArea,    Column,           StackedColumn,
    Bar,  StackedBar, StackedLine, NormalizedArea, NormalizedColumn, NormalizedBar};

constexpr TypeSet kSplines = {Line,      Area,        StackedArea,    CeilGraph, TapeGraph,
                              Waterfall, StackedLine, NormalizedArea, Scatter,   Bubble};

constexpr TypeSet kSemitransparency = {Area,         BarGraph,  CeilGraph, TapeGraph,
                                       PyramidGraph, Waterfall, Bubble};
constexpr TypeSet kSemitransparencyExtended = {StackedArea, NormalizedArea};

constexpr TypeSet kPointsScaleNamed = {
    Line,        Step,           Area,    StackedArea, Stock, OpenHighLowClose,
    StackedLine, NormalizedArea, Scatter, Bubble};
constexpr TypeSet kPointsScale =
    kPointsScaleNamed | kColumnBarTypes | kNormalizedColumnBarTypes | kRadarTypes;

constexpr TypeSet kRendererFeatureNamed = {Line,
                                           Step,
                                           Area,
                                           StackedArea,
                                           Stock,
                                           OpenHighLowClose,
                                           StackedLine,
                                           Honeycomb,
                                           RadarLine,
                                           RadarArea,
                                           RadarStackedLine,
                                           RadarStackedArea,
                                           Gauge,
                                           Scatter,
                                           Bubble};
// These types get a firm Yes in typeRendererSupportsFeature. The column and bar range here is the
// one without the normalized types; those are in the asked set below.
constexpr TypeSet kRendererFeatureFixed =
    kRendererFeatureNamed | kColumnBarTypes | TypeSet::range(BarGraph, ShadedSurface);
constexpr TypeSet kRendererFeatureAsked = TypeSet{Pie, Pie3D, RadarNormalizedArea, Donut, Donut3D} |
                                          TypeSet::range(NormalizedArea, NormalizedBar3D) |
                                          TypeSet::range(Funnel, NormalizedFunnel3D);

constexpr TypeSet kFilledShapesNamed = {Area,
                                        StackedArea,
                                        Pie,
                                        Pie3D,
                                        OpenHighLowClose,
                                        BarGraph,
                                        CeilGraph,
                                        TapeGraph,
                                        PyramidGraph,
                                        Waterfall,
                                        Surface,
                                        ConvexSurface,
                                        ConcaveSurface,
                                        ShadedSurface,
                                        NormalizedArea,
                                        Honeycomb,
                                        RadarArea,
                                        RadarStackedArea,
                                        RadarNormalizedArea,
                                        Gauge,
                                        Bubble,
                                        Donut,
                                        Donut3D};
constexpr TypeSet kFilledShapesFixed =
    kFilledShapesNamed | kColumnBarTypes | kNormalizedColumnBarTypes;
// WireframeSurface stands here, while Surface, ConvexSurface, ConcaveSurface and ShadedSurface are
// in the fixed set. That is why the surfaces are named one by one instead of through
// kSurfaceTypes.
constexpr TypeSet kFilledShapesAskedNamed = {
    Line, Step, Stock, WireframeSurface, StackedLine, RadarLine, RadarStackedLine, Scatter};
constexpr TypeSet kFilledShapesAsked =
    kFilledShapesAskedNamed | TypeSet::range(Funnel, NormalizedFunnel3D);

constexpr TypeSet kNormalizedOrDonut = {NormalizedArea, NormalizedColumn, NormalizedColumn3D,
                                        NormalizedBar,  NormalizedBar3D,  RadarNormalizedArea,
                                        Donut,          Donut3D};

// Only for questions that are already decided: it never produces AskRenderer.
TypeAnswer answer(bool value) { return value ? TypeAnswer::Yes : TypeAnswer::No; }

}  // namespace

bool isTypeInLineColumnPieScatterSet(ChartType chartType, int32_t version) {
  return kLineColumnPieScatter.contains(chartType) ||
         (version >= kVersion8_3_16 && kLineColumnPieScatterExtended.contains(chartType));
}

// The set widens in steps: plain columns, bars, Scatter and Bubble for every version, stacked and
// normalized ones from kVersion8_3_16, pies and donuts from kVersion8_3_23. Pie below that last
// version therefore gives false.
bool isTypeInColumnBarScatterPieSetByVersion(ChartType chartType, int32_t version) {
  if (kColumnBarScatter.contains(chartType)) return true;
  if (version >= kVersion8_3_16 &&
      (kStackedColumnBar.contains(chartType) || kNormalizedColumnBarTypes.contains(chartType)))
    return true;
  return version >= kVersion8_3_23 && kPieDonut.contains(chartType);
}

// Below kVersion8_3_16 the answer is false for every type, even Line.
bool isFlatAxisType(ChartType chartType, int32_t version) {
  return version >= kVersion8_3_16 && kFlatAxis.contains(chartType);
}

TypeAnswer typeSupportsSplines(ChartType chartType, bool hasSeriesDrawnAsLine) {
  if (kSplines.contains(chartType)) return TypeAnswer::Yes;
  // For these types the series decide, not the renderer: Column gives Yes when some series is
  // drawn as a line and No otherwise.
  if (kColumnBarTypes.contains(chartType)) return answer(hasSeriesDrawnAsLine);
  return TypeAnswer::AskRenderer;
}

TypeAnswer typeSupportsSemitransparency(ChartType chartType, int32_t version) {
  if (kSemitransparency.contains(chartType)) return TypeAnswer::Yes;
  if (version >= kVersion8_3_16 && kSemitransparencyExtended.contains(chartType))
    return TypeAnswer::Yes;
  return TypeAnswer::AskRenderer;
}

// Equal types are compatible without further question. A difference is not a No; it only passes
// the decision on.
TypeAnswer isTypeCompatibleWith(ChartType currentType, ChartType otherType) {
  return currentType == otherType ? TypeAnswer::Yes : TypeAnswer::AskRenderer;
}

// Donut types are not covered by isPieType, so they go to the renderer like the remaining types.
// This predicate never answers No by itself.
TypeAnswer isPieOrGaugeLikeType(ChartType chartType) {
  if (isPieType(chartType) || isGaugeType(chartType)) return TypeAnswer::Yes;
  return TypeAnswer::AskRenderer;
}

// A type in neither set, including a value without a name, gets No here. typeSupportsSplines and
// typeSupportsSemitransparency answer AskRenderer for such a value instead.
TypeAnswer typeRendererSupportsFeature(ChartType chartType) {
  if (kRendererFeatureFixed.contains(chartType)) return TypeAnswer::Yes;
  return kRendererFeatureAsked.contains(chartType) ? TypeAnswer::AskRenderer : TypeAnswer::No;
}

TypeAnswer typeHasFilledShapes(ChartType chartType) {
  if (kFilledShapesFixed.contains(chartType)) return TypeAnswer::Yes;
  // Line, for example, is missing from the fixed set but present in this one, so it gives
  // AskRenderer.
  return kFilledShapesAsked.contains(chartType) ? TypeAnswer::AskRenderer : TypeAnswer::No;
}

bool isStackedOrNormalizedColumnBarType(ChartType chartType) {
  return kStackedColumnBar.contains(chartType) || kNormalizedColumnBarTypes.contains(chartType);
}

bool isGaugeType(ChartType chartType) { return chartType == Gauge; }

bool isRadarType(ChartType chartType) { return kRadarTypes.contains(chartType); }

bool isColumnOrBarType(ChartType chartType) {
  return kColumnBarTypes.contains(chartType) || kNormalizedColumnBarTypes.contains(chartType);
}

bool isColumnOrBarNonNormalizedType(ChartType chartType) {
  return kColumnBarTypes.contains(chartType);
}

bool isTypeInColumnBarGraphSurfaceSet(ChartType chartType) {
  return isColumnOrBarType(chartType) || kIsometricTypes.contains(chartType);
}

// This is a negative test, so a value without a name passes as outside. StackedColumn and
// StackedBar are not among the excluded types either, in spite of being stacked. NormalizedArea is
// caught by the second condition, and the radar types by the third.
bool isTypeOutsideStackedNormalizedPieRadarSet(ChartType chartType) {
  constexpr TypeSet kByValue =
      TypeSet{StackedLine, StackedArea, Pie, Donut, Donut3D, Pie3D} | kNormalizedColumnBarTypes;
  return !kByValue.contains(chartType) && !isNormalizedOrDonutType(chartType) &&
         !isRadarType(chartType);
}

bool isSurfaceType(ChartType chartType) {
  // Plain Surface is taken out of the range here, while isTypeInCeilTapeWaterfallSurfaceSet tests
  // the range as a whole. The two are not interchangeable.
  return kSurfaceTypes.contains(chartType) && chartType != Surface;
}

// Scatter and Bubble count as lines here. drawsScaleLinesUnderSeries uses the same list without
// those two, and typeOffersPointsConnection the same list without Step, so a new line type has to
// be considered for all three.
bool isLineType(ChartType chartType) {
  constexpr TypeSet kLines = {Line,    Step,  StackedLine, RadarLine, RadarStackedLine,
                              Scatter, Bubble};
  return kLines.contains(chartType);
}

bool typeHasPointsScale(ChartType chartType) { return kPointsScale.contains(chartType); }

bool typeHasValuesScale(ChartType chartType) {
  // Gauge is the one type added here: it has a values scale but no points scale.
  return typeHasPointsScale(chartType) || chartType == Gauge;
}

bool isNormalizedOrDonutType(ChartType chartType) { return kNormalizedOrDonut.contains(chartType); }

// Narrower than isNormalizedOrDonutType: RadarNormalizedArea and the donuts are missing, which
// leaves the normalized types drawn on ordinary axes.
bool isNormalizedAxisType(ChartType chartType) {
  constexpr TypeSet kSet = {NormalizedArea, NormalizedColumn, NormalizedColumn3D, NormalizedBar,
                            NormalizedBar3D};
  return kSet.contains(chartType);
}

// Written as a positive list in spite of its name, so a value without a name gives false. The
// ranges follow the numbering of ChartType, and a type added inside one of them joins this set
// unasked.
bool isTypeWithoutRadarGaugeFunnelPieDonut(ChartType chartType) {
  constexpr TypeSet kSet = TypeSet::range(Line, StackedBar3D) | TypeSet::range(Stock, Honeycomb) |
                           TypeSet{Scatter, Bubble};
  return kSet.contains(chartType);
}

bool isTypeWithoutGaugeFunnelPieDonut(ChartType chartType) {
  return isTypeWithoutRadarGaugeFunnelPieDonut(chartType) || isRadarType(chartType);
}

bool isBarType(ChartType chartType) {
  constexpr TypeSet kBars = {Bar, StackedBar, Bar3D, StackedBar3D, NormalizedBar, NormalizedBar3D};
  return kBars.contains(chartType);
}

// Pies and donuts count as stacked, whereas normalized types do not: StackedArea gives true and
// NormalizedArea false. Code that needs both kinds of columns and bars has
// isStackedOrNormalizedColumnBarType.
bool isStackedType(ChartType chartType) {
  constexpr TypeSet kStacked = {
      StackedArea, StackedColumn, StackedColumn3D,  StackedBar,       StackedBar3D, Pie,
      Pie3D,       StackedLine,   RadarStackedLine, RadarStackedArea, Donut,        Donut3D};
  return kStacked.contains(chartType);
}

bool isTypeInColumnBarGraphScatterSet(ChartType chartType) {
  constexpr TypeSet kSet = {Column, Column3D, Bar, Bar3D, BarGraph, PyramidGraph, Scatter, Bubble};
  return kSet.contains(chartType);
}

// All radar types belong here, the radar areas included, next to the line, area, Scatter and
// Bubble types.
bool isConnectedPointsType(ChartType chartType) {
  constexpr TypeSet kConnected =
      TypeSet{Line, Step, Area, StackedArea, StackedLine, NormalizedArea, Scatter, Bubble} |
      kRadarTypes;
  return kConnected.contains(chartType);
}

bool isAreaType(ChartType chartType) {
  constexpr TypeSet kAreas = {Area,      StackedArea,      NormalizedArea,
                              RadarArea, RadarStackedArea, RadarNormalizedArea};
  return kAreas.contains(chartType);
}

bool isPieOrDonutType(ChartType chartType) { return kPieDonut.contains(chartType); }

bool isTypeInCeilTapeWaterfallSurfaceSet(ChartType chartType) {
  return chartType == CeilGraph || chartType == TapeGraph || chartType == Waterfall ||
         kSurfaceTypes.contains(chartType);
}

bool typeOffersPointsConnection(ChartType chartType) {
  constexpr TypeSet kSet = {Line, StackedLine, RadarLine, RadarStackedLine, Scatter, Bubble};
  return kSet.contains(chartType);
}

bool isScatterOrBubbleType(ChartType chartType) {
  return chartType == Scatter || chartType == Bubble;
}

bool isStockType(ChartType chartType) {
  return chartType == Stock || chartType == OpenHighLowClose;
}

bool isPieType(ChartType chartType) { return chartType == Pie || chartType == Pie3D; }

bool isDonutType(ChartType chartType) { return chartType == Donut || chartType == Donut3D; }

// The same set also feeds isTypeInColumnBarGraphSurfaceSet, so a change to it alters both answers.
bool isIsometricType(ChartType chartType) { return kIsometricTypes.contains(chartType); }

bool isColumnType(ChartType chartType) {
  constexpr TypeSet kColumns = {Column,          StackedColumn,    Column3D,
                                StackedColumn3D, NormalizedColumn, NormalizedColumn3D};
  return kColumns.contains(chartType);
}

// Scatter and Bubble are not named here, though isTypeWithoutRadarGaugeFunnelPieDonut lists them
// explicitly.
bool isAxisFamilyType(ChartType chartType) {
  constexpr TypeSet kSet = TypeSet::range(Line, StackedBar3D) | TypeSet{Stock, OpenHighLowClose} |
                           TypeSet::range(StackedLine, NormalizedBar3D);
  return kSet.contains(chartType);
}

bool isColumnOrBar3DType(ChartType chartType) {
  constexpr TypeSet k3D = {Column3D,     StackedColumn3D,    Bar3D,
                           StackedBar3D, NormalizedColumn3D, NormalizedBar3D};
  return k3D.contains(chartType);
}

// Of the graph types only BarGraph and PyramidGraph are named; CeilGraph, TapeGraph and Waterfall
// stay out. The surfaces come in as the whole range, plain Surface included.
bool typeHasCategoryColumns(ChartType chartType) {
  constexpr TypeSet kSet = kColumnBarTypes | kNormalizedColumnBarTypes |
                           TypeSet{Stock, OpenHighLowClose, BarGraph, PyramidGraph, Honeycomb} |
                           kSurfaceTypes;
  return kSet.contains(chartType);
}

bool drawsScaleLinesUnderSeries(ChartType chartType) {
  constexpr TypeSet kSet = {Line, Step, StackedLine, RadarLine, RadarStackedLine};
  return kSet.contains(chartType);
}

// The radar lines and radar areas are left out, as are Scatter and Bubble, although isLineType or
// isAreaType accepts them.
bool isLineOrAreaAxisType(ChartType chartType) {
  constexpr TypeSet kSet = {Line, Step, Area, StackedArea, StackedLine, NormalizedArea};
  return kSet.contains(chartType);
}

// Takes the raw number of a label type, so a number matching no case, negative ones included,
// gives false.
bool labelTypeShowsPercent(int32_t labelType) {
  switch (labelType) {
    case label_type::Percent:
    case label_type::SeriesPercent:
    case label_type::SeriesValuePercent:
    case label_type::ValuePercent:
    case label_type::PointPercent:
    case label_type::PointValuePercent:
    case label_type::SeriesPointPercent:
    case label_type::SeriesPointValuePercent:
      return true;
    default:
      return false;
  }
}

// Types under one run of case labels share one value. The grouping is not that of the predicates
// above: RadarLine shares 0x12 with the areas instead of taking the 0x72 of Line, and Pie, Pie3D,
// Donut and Donut3D each have their own.
uint32_t typeAnimationEffects(ChartType chartType) {
  using enum ChartType;
  switch (chartType) {
    case Line:
    case Step:
    case StackedLine:
      return 0x72;
    case Area:
      return 0x32;
    case StackedArea:
    case NormalizedArea:
    case RadarLine:
    case RadarArea:
    case RadarStackedLine:
    case RadarStackedArea:
    case RadarNormalizedArea:
      return 0x12;
    case Column:
    case Column3D:
    case Bar:
    case Bar3D:
      return 0x14;
    case StackedColumn:
    case StackedColumn3D:
    case StackedBar:
    case StackedBar3D:
    case NormalizedColumn:
    case NormalizedColumn3D:
    case NormalizedBar:
    case NormalizedBar3D:
      return 0x15;
    case CeilGraph:
    case TapeGraph:
    case Waterfall:
      return 0x16;
    case BarGraph:
    case PyramidGraph:
    case Surface:
    case ConvexSurface:
    case ConcaveSurface:
    case ShadedSurface:
    case Honeycomb:
      return 0x04;
    case WireframeSurface:
      return 0x17;
    case Stock:
    case OpenHighLowClose:
      return 0x05;
    case Pie:
      return 0x142;
    case Pie3D:
      return 0x15B;
    case Donut:
      return 0x140;
    case Donut3D:
      return 0x17B;
    case Gauge:
      return 0x26;
    case Funnel:
    case NormalizedFunnel:
      return 0x73;
    case Funnel3D:
    case NormalizedFunnel3D:
      return 0x7B;
    default:
      // A type without a case gets 0, so a newly added type stays at 0 until it is listed here.
      return 0;
  }
}

// Takes the stored type number rather than the enumeration, hence the conversion in the switch.
int32_t chartTypeGroup(int32_t chartType) {
  switch (chartTypeOf(chartType)) {
    case ChartType::Line:
    case ChartType::Step:
    case ChartType::Area:
    case ChartType::StackedArea:
    case ChartType::CeilGraph:
    case ChartType::TapeGraph:
    case ChartType::Waterfall:
    case ChartType::StackedLine:
    case ChartType::NormalizedArea:
    case ChartType::RadarLine:
    case ChartType::RadarArea:
    case ChartType::RadarStackedLine:
    case ChartType::RadarStackedArea:
    case ChartType::RadarNormalizedArea:
      return 0;
    case ChartType::Pie:
    case ChartType::Pie3D:
    case ChartType::Gauge:
    case ChartType::Funnel:
    case ChartType::Funnel3D:
    case ChartType::NormalizedFunnel:
    case ChartType::NormalizedFunnel3D:
    case ChartType::Donut:
    case ChartType::Donut3D:
      return 1;
    default:
      // Everything not listed above lands here, such as the column, bar, stock and surface types.
      // Scatter and Bubble do too, so Scatter gives 2 although isLineType accepts it, while Line
      // gives 0.
      return 2;
  }
}

}  // namespace chart
