#include "engine/ChartTypePredicates.h"

#include <initializer_list>

#include "engine/ChartTypes.h"

namespace chart {

namespace {

// The ChartType numbers, spelled out here so that every set below reads by name.
enum Type : int32_t {
  Line = 0,
  Step = 1,
  Area = 2,
  StackedArea = 3,
  Column = 4,
  StackedColumn = 5,
  Column3D = 6,
  StackedColumn3D = 7,
  Bar = 8,
  StackedBar = 9,
  Bar3D = 10,
  StackedBar3D = 11,
  Pie = 12,
  Pie3D = 13,
  Stock = 14,
  OpenHighLowClose = 15,
  BarGraph = 16,
  CeilGraph = 17,
  TapeGraph = 18,
  PyramidGraph = 19,
  Waterfall = 20,
  WireframeSurface = 21,
  Surface = 22,
  ConvexSurface = 23,
  ConcaveSurface = 24,
  ShadedSurface = 25,
  StackedLine = 26,
  NormalizedArea = 27,
  NormalizedColumn = 28,
  NormalizedColumn3D = 29,
  NormalizedBar = 30,
  NormalizedBar3D = 31,
  Honeycomb = 32,
  RadarLine = 33,
  RadarArea = 34,
  RadarStackedLine = 35,
  RadarStackedArea = 36,
  RadarNormalizedArea = 37,
  Gauge = 38,
  Funnel = 39,
  Funnel3D = 40,
  NormalizedFunnel = 41,
  NormalizedFunnel3D = 42,
  Scatter = 43,
  Bubble = 44,
  Donut = 45,
  Donut3D = 46,
  TypeCount = 47,
};

// A set of chart types as one bit per type number.
class TypeSet {
 public:
  constexpr TypeSet(std::initializer_list<int32_t> types) {
    for (int32_t type : types) m_bits |= uint64_t{1} << type;
  }
  static constexpr TypeSet range(int32_t first, int32_t last) {
    TypeSet set{};
    for (int32_t type = first; type <= last; ++type) set.m_bits |= uint64_t{1} << type;
    return set;
  }
  constexpr TypeSet operator|(TypeSet other) const {
    TypeSet set{};
    set.m_bits = m_bits | other.m_bits;
    return set;
  }
  // Numbers outside 0..46 belong to no set; checked before shifting, which would be undefined.
  constexpr bool contains(int32_t type) const { return type >= 0 && type < TypeCount && (m_bits >> type & 1u) != 0; }

 private:
  uint64_t m_bits = 0;
};

constexpr TypeSet kColumnBarTypes = TypeSet::range(Column, StackedBar3D);
constexpr TypeSet kNormalizedColumnBarTypes = TypeSet::range(NormalizedColumn, NormalizedBar3D);
constexpr TypeSet kSurfaceTypes = TypeSet::range(WireframeSurface, ShadedSurface);
constexpr TypeSet kRadarTypes = TypeSet::range(RadarLine, RadarNormalizedArea);

constexpr TypeSet kLineColumnPieScatter = {
    Line,  Step,        Column,           StackedColumn,      Column3D, StackedColumn3D, Bar,   Bar3D,  Pie,
    Pie3D, StackedLine, NormalizedColumn, NormalizedColumn3D, Scatter,  Bubble,          Donut, Donut3D};
constexpr TypeSet kLineColumnPieScatterExtended = {Area,           StackedArea,   StackedBar,     StackedBar3D,
                                                   NormalizedArea, NormalizedBar, NormalizedBar3D};

constexpr TypeSet kColumnBarScatter = {Column, Column3D, Bar, Bar3D, Scatter, Bubble};
constexpr TypeSet kStackedColumnBar = {StackedColumn, StackedColumn3D, StackedBar, StackedBar3D};
constexpr TypeSet kPieDonut = {Pie, Pie3D, Donut, Donut3D};

constexpr TypeSet kFlatAxis = {Line, Step,       Area,        StackedArea,    Column,           StackedColumn,
                               Bar,  StackedBar, StackedLine, NormalizedArea, NormalizedColumn, NormalizedBar};

constexpr TypeSet kSplines = {Line,      Area,        StackedArea,    CeilGraph, TapeGraph,
                              Waterfall, StackedLine, NormalizedArea, Scatter,   Bubble};

constexpr TypeSet kSemitransparency = {Area, BarGraph, CeilGraph, TapeGraph, PyramidGraph, Waterfall, Bubble};
constexpr TypeSet kSemitransparencyExtended = {StackedArea, NormalizedArea};

constexpr TypeSet kPointsScaleNamed = {Line,        Step,           Area,    StackedArea, Stock, OpenHighLowClose,
                                       StackedLine, NormalizedArea, Scatter, Bubble};
constexpr TypeSet kPointsScale = kPointsScaleNamed | kColumnBarTypes | kNormalizedColumnBarTypes | kRadarTypes;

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
constexpr TypeSet kFilledShapesFixed = kFilledShapesNamed | kColumnBarTypes | kNormalizedColumnBarTypes;
constexpr TypeSet kFilledShapesAskedNamed = {
    Line, Step, Stock, WireframeSurface, StackedLine, RadarLine, RadarStackedLine, Scatter};
constexpr TypeSet kFilledShapesAsked = kFilledShapesAskedNamed | TypeSet::range(Funnel, NormalizedFunnel3D);

constexpr TypeSet kNormalizedOrDonut = {NormalizedArea, NormalizedColumn, NormalizedColumn3D,
                                        NormalizedBar,  NormalizedBar3D,  RadarNormalizedArea,
                                        Donut,          Donut3D};

TypeAnswer answer(bool value) { return value ? TypeAnswer::Yes : TypeAnswer::No; }

}  // namespace

bool isTypeInLineColumnPieScatterSet(int32_t chartType, int32_t version) {
  return kLineColumnPieScatter.contains(chartType) ||
         (version > kVersionExtendedTypeSets && kLineColumnPieScatterExtended.contains(chartType));
}

bool isTypeInColumnBarScatterPieSetByVersion(int32_t chartType, int32_t version) {
  if (kColumnBarScatter.contains(chartType)) return true;
  if (version > kVersionExtendedTypeSets &&
      (kStackedColumnBar.contains(chartType) || kNormalizedColumnBarTypes.contains(chartType)))
    return true;
  return version > kVersionPieInColumnSet && kPieDonut.contains(chartType);
}

bool isFlatAxisType(int32_t chartType, int32_t version) {
  return version > kVersionExtendedTypeSets && kFlatAxis.contains(chartType);
}

TypeAnswer typeSupportsSplines(int32_t chartType, bool hasSeriesDrawnAsLine) {
  if (kSplines.contains(chartType)) return TypeAnswer::Yes;
  if (kColumnBarTypes.contains(chartType)) return answer(hasSeriesDrawnAsLine);
  return TypeAnswer::AskRenderer;
}

TypeAnswer typeSupportsSemitransparency(int32_t chartType, int32_t version) {
  if (kSemitransparency.contains(chartType)) return TypeAnswer::Yes;
  if (version > kVersionExtendedTypeSets && kSemitransparencyExtended.contains(chartType)) return TypeAnswer::Yes;
  return TypeAnswer::AskRenderer;
}

TypeAnswer isTypeCompatibleWith(int32_t currentType, int32_t otherType) {
  return currentType == otherType ? TypeAnswer::Yes : TypeAnswer::AskRenderer;
}

TypeAnswer isPieOrGaugeLikeType(int32_t chartType) {
  if (chartType == Pie || chartType == Pie3D || isGaugeType(chartType)) return TypeAnswer::Yes;
  return TypeAnswer::AskRenderer;
}

TypeAnswer typeRendererSupportsFeature(int32_t chartType) {
  if (kRendererFeatureFixed.contains(chartType)) return TypeAnswer::Yes;
  return kRendererFeatureAsked.contains(chartType) ? TypeAnswer::AskRenderer : TypeAnswer::No;
}

TypeAnswer typeHasFilledShapes(int32_t chartType) {
  if (kFilledShapesFixed.contains(chartType)) return TypeAnswer::Yes;
  return kFilledShapesAsked.contains(chartType) ? TypeAnswer::AskRenderer : TypeAnswer::No;
}

bool isStackedOrNormalizedColumnBarType(int32_t chartType) {
  return kStackedColumnBar.contains(chartType) || kNormalizedColumnBarTypes.contains(chartType);
}

bool isGaugeType(int32_t chartType) { return chartType == Gauge; }

bool isRadarType(int32_t chartType) { return kRadarTypes.contains(chartType); }

bool isColumnOrBarType(int32_t chartType) {
  return kColumnBarTypes.contains(chartType) || kNormalizedColumnBarTypes.contains(chartType);
}

bool isColumnOrBarNonNormalizedType(int32_t chartType) { return kColumnBarTypes.contains(chartType); }

bool isTypeInColumnBarGraphSurfaceSet(int32_t chartType) {
  return isColumnOrBarType(chartType) || TypeSet::range(BarGraph, ShadedSurface).contains(chartType) ||
         chartType == Honeycomb;
}

bool isTypeOutsideStackedNormalizedPieRadarSet(int32_t chartType) {
  constexpr TypeSet kByValue =
      TypeSet{StackedLine, StackedArea, Pie, Donut, Donut3D, Pie3D} | kNormalizedColumnBarTypes;
  return !kByValue.contains(chartType) && !isNormalizedOrDonutType(chartType) && !isRadarType(chartType);
}

bool isSurfaceType(int32_t chartType) { return kSurfaceTypes.contains(chartType) && chartType != Surface; }

bool isLineType(int32_t chartType) {
  constexpr TypeSet kLines = {Line, Step, StackedLine, RadarLine, RadarStackedLine, Scatter, Bubble};
  return kLines.contains(chartType);
}

bool typeHasPointsScale(int32_t chartType) { return kPointsScale.contains(chartType); }

bool typeHasValuesScale(int32_t chartType) { return typeHasPointsScale(chartType) || chartType == Gauge; }

bool isNormalizedOrDonutType(int32_t chartType) { return kNormalizedOrDonut.contains(chartType); }

bool isTypeWithoutRadarGaugeFunnelPieDonut(int32_t chartType) {
  constexpr TypeSet kSet =
      TypeSet::range(Line, StackedBar3D) | TypeSet::range(Stock, Honeycomb) | TypeSet{Scatter, Bubble};
  return kSet.contains(chartType);
}

bool isTypeWithoutGaugeFunnelPieDonut(int32_t chartType) {
  return isTypeWithoutRadarGaugeFunnelPieDonut(chartType) || isRadarType(chartType);
}

bool isBarType(int32_t chartType) {
  constexpr TypeSet kBars = {Bar, StackedBar, Bar3D, StackedBar3D, NormalizedBar, NormalizedBar3D};
  return kBars.contains(chartType);
}

bool isStackedType(int32_t chartType) {
  constexpr TypeSet kStacked = {StackedArea, StackedColumn, StackedColumn3D,  StackedBar,       StackedBar3D, Pie,
                                Pie3D,       StackedLine,   RadarStackedLine, RadarStackedArea, Donut,        Donut3D};
  return kStacked.contains(chartType);
}

bool isTypeInColumnBarGraphScatterSet(int32_t chartType) {
  constexpr TypeSet kSet = {Column, Column3D, Bar, Bar3D, BarGraph, PyramidGraph, Scatter, Bubble};
  return kSet.contains(chartType);
}

bool isConnectedPointsType(int32_t chartType) {
  constexpr TypeSet kConnected =
      TypeSet{Line, Step, Area, StackedArea, StackedLine, NormalizedArea, Scatter, Bubble} | kRadarTypes;
  return kConnected.contains(chartType);
}

bool isAreaType(int32_t chartType) {
  constexpr TypeSet kAreas = {Area, StackedArea, NormalizedArea, RadarArea, RadarStackedArea, RadarNormalizedArea};
  return kAreas.contains(chartType);
}

bool isPieOrDonutType(int32_t chartType) { return kPieDonut.contains(chartType); }

bool isTypeInCeilTapeWaterfallSurfaceSet(int32_t chartType) {
  return chartType == CeilGraph || chartType == TapeGraph || chartType == Waterfall ||
         kSurfaceTypes.contains(chartType);
}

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

}  // namespace chart
