/*
 * Turns written rows into the item records and presentation keys of the system enumerations, all
 * at compile time. Each row table feeds EnumItemTableOf, which builds an array of items pointing
 * at the rows' name pairs and an array of keys closed by a null key; kEnumItemTables gathers the
 * results. The row position gives the display order and the number identifies the item, so the two
 * may differ. Numbers have meaning only inside their own table: 2 is Auto in one and Right in
 * another. Since 0 is a common item number, only the null key marks the end of a key array.
 */
#include "enums/EnumItems.h"

#include "engine/ChartTypes.h"
#include "enums/EnumItemRow.h"

namespace chart {

namespace {

// One table per enumeration, in display order: item number, English and Russian name, presentation key.

constexpr EnumItemRow kChartTypeRows[] = {
    {chartTypeNumber(ChartType::Line), {u"Line", u"График"}, "IDS_CHARTTYPE_0"},
    {chartTypeNumber(ChartType::Step), {u"Step", u"ГрафикПоШагам"}, "IDS_CHARTTYPE_1"},
    {chartTypeNumber(ChartType::Area), {u"Area", u"ГрафикСОбластями"}, "IDS_CHARTTYPE_2"},
    {chartTypeNumber(ChartType::StackedArea),
     {u"StackedArea", u"ГрафикСОбластямиИНакоплением"},
     "IDS_CHARTTYPE_3"},
    {chartTypeNumber(ChartType::Column), {u"Column", u"Гистограмма"}, "IDS_CHARTTYPE_4"},
    {chartTypeNumber(ChartType::StackedColumn),
     {u"StackedColumn", u"ГистограммаСНакоплением"},
     "IDS_CHARTTYPE_5"},
    {chartTypeNumber(ChartType::NormalizedColumn),
     {u"NormalizedColumn", u"ГистограммаНормированная"},
     "IDS_CHARTTYPE_28"},
    {chartTypeNumber(ChartType::Column3D),
     {u"Column3D", u"ГистограммаОбъемная"},
     "IDS_CHARTTYPE_6"},
    {chartTypeNumber(ChartType::StackedColumn3D),
     {u"StackedColumn3D", u"ГистограммаСНакоплениемОбъемная"},
     "IDS_CHARTTYPE_7"},
    {chartTypeNumber(ChartType::NormalizedColumn3D),
     {u"NormalizedColumn3D", u"ГистограммаНормированнаяОбъемная"},
     "IDS_CHARTTYPE_29"},
    {chartTypeNumber(ChartType::Bar), {u"Bar", u"ГистограммаГоризонтальная"}, "IDS_CHARTTYPE_8"},
    {chartTypeNumber(ChartType::StackedBar),
     {u"StackedBar", u"ГистограммаСНакоплениемГоризонтальная"},
     "IDS_CHARTTYPE_9"},
    {chartTypeNumber(ChartType::NormalizedBar),
     {u"NormalizedBar", u"ГистограммаНормированнаяГоризонтальная"},
     "IDS_CHARTTYPE_30"},
    {chartTypeNumber(ChartType::Bar3D),
     {u"Bar3D", u"ГистограммаГоризонтальнаяОбъемная"},
     "IDS_CHARTTYPE_10"},
    {chartTypeNumber(ChartType::StackedBar3D),
     {u"StackedBar3D", u"ГистограммаСНакоплениемГоризонтальнаяОбъемная"},
     "IDS_CHARTTYPE_11"},
    {chartTypeNumber(ChartType::NormalizedBar3D),
     {u"NormalizedBar3D", u"ГистограммаНормированнаяГоризонтальнаяОбъемная"},
     "IDS_CHARTTYPE_31"},
    {chartTypeNumber(ChartType::Pie), {u"Pie", u"Круговая"}, "IDS_CHARTTYPE_12"},
    {chartTypeNumber(ChartType::Pie3D), {u"Pie3D", u"КруговаяОбъемная"}, "IDS_CHARTTYPE_13"},
    {chartTypeNumber(ChartType::Stock), {u"Stock", u"Биржевая"}, "IDS_CHARTTYPE_14"},
    {chartTypeNumber(ChartType::OpenHighLowClose),
     {u"OpenHighLowClose", u"БиржеваяСвеча"},
     "IDS_CHARTTYPE_15"},
    {chartTypeNumber(ChartType::BarGraph), {u"BarGraph", u"Изометрическая"}, "IDS_CHARTTYPE_16"},
    {chartTypeNumber(ChartType::CeilGraph),
     {u"CeilGraph", u"ИзометрическаяНепрерывная"},
     "IDS_CHARTTYPE_17"},
    {chartTypeNumber(ChartType::TapeGraph),
     {u"TapeGraph", u"ИзометрическаяЛента"},
     "IDS_CHARTTYPE_18"},
    {chartTypeNumber(ChartType::PyramidGraph),
     {u"PyramidGraph", u"ИзометрическаяПирамида"},
     "IDS_CHARTTYPE_19"},
    {chartTypeNumber(ChartType::Waterfall), {u"Waterfall", u"Водопад"}, "IDS_CHARTTYPE_20"},
    {chartTypeNumber(ChartType::WireframeSurface),
     {u"WireframeSurface", u"КаркаснаяПоверхность"},
     "IDS_CHARTTYPE_21"},
    {chartTypeNumber(ChartType::Honeycomb), {u"Honeycomb", u"Сотовая"}, "IDS_CHARTTYPE_32"},
    {chartTypeNumber(ChartType::Surface), {u"Surface", u"Поверхность"}, "IDS_CHARTTYPE_22"},
    {chartTypeNumber(ChartType::ConvexSurface),
     {u"ConvexSurface", u"ВыпуклаяПоверхность"},
     "IDS_CHARTTYPE_23"},
    {chartTypeNumber(ChartType::ConcaveSurface),
     {u"ConcaveSurface", u"ВогнутаяПоверхность"},
     "IDS_CHARTTYPE_24"},
    {chartTypeNumber(ChartType::ShadedSurface),
     {u"ShadedSurface", u"ЗатененнаяПоверхность"},
     "IDS_CHARTTYPE_25"},
    {chartTypeNumber(ChartType::StackedLine),
     {u"StackedLine", u"ГрафикСНакоплением"},
     "IDS_CHARTTYPE_26"},
    {chartTypeNumber(ChartType::NormalizedArea),
     {u"NormalizedArea", u"ГрафикСОбластямиНормированный"},
     "IDS_CHARTTYPE_27"},
    {chartTypeNumber(ChartType::RadarLine), {u"RadarLine", u"РадарныйГрафик"}, "IDS_CHARTTYPE_33"},
    {chartTypeNumber(ChartType::RadarArea),
     {u"RadarArea", u"РадарныйГрафикСОбластями"},
     "IDS_CHARTTYPE_34"},
    {chartTypeNumber(ChartType::RadarStackedLine),
     {u"RadarStackedLine", u"РадарныйГрафикСНакоплением"},
     "IDS_CHARTTYPE_35"},
    {chartTypeNumber(ChartType::RadarStackedArea),
     {u"RadarStackedArea", u"РадарныйГрафикСОбластямиИНакоплением"},
     "IDS_CHARTTYPE_36"},
    {chartTypeNumber(ChartType::RadarNormalizedArea),
     {u"RadarNormalizedArea", u"РадарныйГрафикСОбластямиНормированный"},
     "IDS_CHARTTYPE_37"},
    {chartTypeNumber(ChartType::Gauge), {u"Gauge", u"Измерительная"}, "IDS_CHARTTYPE_38"},
    {chartTypeNumber(ChartType::Funnel), {u"Funnel", u"Воронка"}, "IDS_CHARTTYPE_39"},
    {chartTypeNumber(ChartType::Funnel3D), {u"Funnel3D", u"ВоронкаОбъемная"}, "IDS_CHARTTYPE_40"},
    {chartTypeNumber(ChartType::NormalizedFunnel),
     {u"NormalizedFunnel", u"ВоронкаНормированная"},
     "IDS_CHARTTYPE_41"},
    {chartTypeNumber(ChartType::NormalizedFunnel3D),
     {u"NormalizedFunnel3D", u"ВоронкаНормированнаяОбъемная"},
     "IDS_CHARTTYPE_42"},
    {chartTypeNumber(ChartType::Scatter), {u"Scatter", u"Точечная"}, "IDS_CHARTTYPE_43"},
    {chartTypeNumber(ChartType::Bubble), {u"Bubble", u"Пузырьковая"}, "IDS_CHARTTYPE_44"},
    {chartTypeNumber(ChartType::Donut), {u"Donut", u"Кольцевая"}, "IDS_CHARTTYPE_45"},
    {chartTypeNumber(ChartType::Donut3D), {u"Donut3D", u"КольцеваяОбъемная"}, "IDS_CHARTTYPE_46"},
};
// Combinations have numbers of their own and are not bit flags: SeriesValuePercent is 6, while
// or-ing Series (1) with Value (2) gives 3, which is Percent. Size occurs only joined to other
// parts, in 16 to 22. Number, row position and key suffix agree in every row, so each can be
// checked against the others.
constexpr EnumItemRow kChartLabelTypeRows[] = {
    {0, {u"None", u"Нет"}, "IDS_CHARTCLTYPE_0"},
    {1, {u"Series", u"Серия"}, "IDS_CHARTCLTYPE_1"},
    {2, {u"Value", u"Значение"}, "IDS_CHARTCLTYPE_2"},
    {3, {u"Percent", u"Процент"}, "IDS_CHARTCLTYPE_3"},
    {4, {u"SeriesPercent", u"СерияПроцент"}, "IDS_CHARTCLTYPE_4"},
    {5, {u"SeriesValue", u"СерияЗначение"}, "IDS_CHARTCLTYPE_5"},
    {6, {u"SeriesValuePercent", u"СерияЗначениеПроцент"}, "IDS_CHARTCLTYPE_6"},
    {7, {u"ValuePercent", u"ЗначениеПроцент"}, "IDS_CHARTCLTYPE_7"},
    {8, {u"Point", u"Точка"}, "IDS_CHARTCLTYPE_8"},
    {9, {u"PointPercent", u"ТочкаПроцент"}, "IDS_CHARTCLTYPE_9"},
    {10, {u"PointValue", u"ТочкаЗначение"}, "IDS_CHARTCLTYPE_10"},
    {11, {u"PointValuePercent", u"ТочкаЗначениеПроцент"}, "IDS_CHARTCLTYPE_11"},
    {12, {u"SeriesPoint", u"СерияТочка"}, "IDS_CHARTCLTYPE_12"},
    {13, {u"SeriesPointPercent", u"СерияТочкаПроцент"}, "IDS_CHARTCLTYPE_13"},
    {14, {u"SeriesPointValue", u"СерияТочкаЗначение"}, "IDS_CHARTCLTYPE_14"},
    {15, {u"SeriesPointValuePercent", u"СерияТочкаЗначениеПроцент"}, "IDS_CHARTCLTYPE_15"},
    {16, {u"ValueSize", u"ЗначениеРазмер"}, "IDS_CHARTCLTYPE_16"},
    {17, {u"SeriesSize", u"СерияРазмер"}, "IDS_CHARTCLTYPE_17"},
    {18, {u"SeriesValueSize", u"СерияЗначениеРазмер"}, "IDS_CHARTCLTYPE_18"},
    {19, {u"SeriesPointSize", u"СерияТочкаРазмер"}, "IDS_CHARTCLTYPE_19"},
    {20, {u"SeriesPointValueSize", u"СерияТочкаЗначениеРазмер"}, "IDS_CHARTCLTYPE_20"},
    {21, {u"PointSize", u"ТочкаРазмер"}, "IDS_CHARTCLTYPE_21"},
    {22, {u"PointValueSize", u"ТочкаЗначениеРазмер"}, "IDS_CHARTCLTYPE_22"},
};
// Display order leaves number order after Auto: the corners follow as 6, 8, 5, 7, the bottom pair
// before the top pair. Row 5, counted from zero, is therefore LeftBottom with number 6, and a
// lookup by number cannot use the row position. Items 0 to 3 and items 4 to 10 take their keys
// from two different families.
constexpr EnumItemRow kChartLabelLocationRows[] = {
    {0, {u"Edge", u"Край"}, "IDS_CHARTLABELSLOCATION_0"},
    {1, {u"Center", u"Центр"}, "IDS_CHARTLABELSLOCATION_1"},
    {2, {u"EdgeInside", u"КрайВнутри"}, "IDS_CHARTLABELSLOCATION_2"},
    {3, {u"EdgeAuto", u"КрайАвто"}, "IDS_CHARTLABELSLOCATION_3"},
    {4, {u"Auto", u"Авто"}, "IDS_CHARTLABELPLACEMENTTYPE_AUTO"},
    {6, {u"LeftBottom", u"ЛевоНиз"}, "IDS_CHARTLABELPLACEMENTTYPE_BOTTOMLEFT"},
    {8, {u"RightBottom", u"ПравоНиз"}, "IDS_CHARTLABELPLACEMENTTYPE_BOTTOMRIGHT"},
    {5, {u"LeftTop", u"ЛевоВерх"}, "IDS_CHARTLABELPLACEMENTTYPE_TOPLEFT"},
    {7, {u"RightTop", u"ПравоВерх"}, "IDS_CHARTLABELPLACEMENTTYPE_TOPRIGHT"},
    {9, {u"LeftAndTopSpecified", u"УказываетсяЛевоИВерх"}, "IDS_CHARTLABELPLACEMENTTYPE_COORDS"},
    {10, {u"EmptySpace", u"СвободноеМесто"}, "IDS_CHARTLABELPLACEMENTTYPE_FREEPLACE"},
};
// Number 0 is SouthWest, a real orientation, so a zeroed value cannot be told from a deliberate
// choice.
constexpr EnumItemRow kChartOrientationRows[] = {
    {0, {u"SouthWest", u"ЮгЗапад"}, "IDS_CHART3DCRD_0"},
    {1, {u"SouthEast", u"ЮгВосток"}, "IDS_CHART3DCRD_1"},
};
// The table carries no amount: Limited (1) and Percent (2) name only the manner of the limit.
// NotDefined holds 0, so a zeroed value stands for no limit having been chosen.
constexpr EnumItemRow kMaxSeriesRows[] = {
    {0, {u"NotDefined", u"НеЗадано"}, "IDS_CHARTSERMODE_0"},
    {1, {u"Limited", u"Ограничено"}, "IDS_CHARTSERMODE_1"},
    {2, {u"Percent", u"Процент"}, "IDS_CHARTSERMODE_2"},
};
// The Russian names of 1 and 2 say half and full width, which the English Half and Full leave
// open. Both names of a row belong to the same number.
constexpr EnumItemRow kChartSpaceModeRows[] = {
    {0, {u"None", u"Нет"}, "IDS_CHARTSPACEMODE_0"},
    {1, {u"Half", u"ПоловинаШирины"}, "IDS_CHARTSPACEMODE_1"},
    {2, {u"Full", u"ПолнаяШирина"}, "IDS_CHARTSPACEMODE_2"},
};
// Auto is 4 here, behind the shapes, and 0 is None, so a zeroed value means no marker instead of
// an automatic one. Alternation (5) goes by the key word NEXT.
constexpr EnumItemRow kChartMarkerTypeRows[] = {
    {0, {u"None", u"Нет"}, "IDS_CHARTMRK_NONE"},
    {1, {u"Rect", u"Квадрат"}, "IDS_CHARTMRK_RECT"},
    {2, {u"Circle", u"Круг"}, "IDS_CHARTMRK_CIRCLE"},
    {3, {u"Rhomb", u"Ромб"}, "IDS_CHARTMRK_RHOMB"},
    {4, {u"Auto", u"Авто"}, "IDS_CHARTMRK_AUTO"},
    {5, {u"Alternation", u"Чередование"}, "IDS_CHARTMRK_NEXT"},
};
// Maximum (2) and Minimum (3) are choices like the others, not bounds of the numbering. The key
// suffix repeats the item number in each row.
constexpr EnumItemRow kAutoSeriesSeparationRows[] = {
    {0, {u"None", u"Нет"}, "IDS_EXPANDMODE_0"},
    {1, {u"All", u"Все"}, "IDS_EXPANDMODE_1"},
    {2, {u"Maximum", u"Максимум"}, "IDS_EXPANDMODE_2"},
    {3, {u"Minimum", u"Минимум"}, "IDS_EXPANDMODE_3"},
};
// None has a Russian name of its own here, meaning no line, where the marker table uses the plain
// word for none. Equal English names in two tables do not promise equal Russian ones.
constexpr EnumItemRow kChartLineTypeRows[] = {
    {0, {u"None", u"НетЛинии"}, "IDS_CHARTLINE_NONE"},
    {1, {u"Solid", u"Сплошная"}, "IDS_CHARTLINE_SOLID"},
    {2, {u"Dotted", u"Точечная"}, "IDS_CHARTLINE_DOT"},
    {3, {u"Dashed", u"Пунктир"}, "IDS_CHARTLINE_DASH"},
    {4, {u"DashDotted", u"ПунктирТочка"}, "IDS_CHARTLINE_DASHDOT"},
    {5, {u"DashDottedDotted", u"ПунктирТочкаТочка"}, "IDS_CHARTLINE_DASHDOTDOT"},
};
// Circle is 0 and so also what a zeroed value selects; there is no Auto item to fall back on.
constexpr EnumItemRow kRadarChartScaleTypeRows[] = {
    {0, {u"Circle", u"Окружность"}, "IDS_RCST_CIRCLE"},
    {1, {u"Polygon", u"Полигон"}, "IDS_RCST_POLYGON"},
};
// The two forms exclude each other by having one number each: a value is either Needle (0) or
// Sector (1), and no item stands for both.
constexpr EnumItemRow kGaugeChartValueRepresentationRows[] = {
    {0, {u"Needle", u"Стрелка"}, "IDS_GCVP_NEEDLE"},
    {1, {u"Sector", u"Сектор"}, "IDS_GCVP_SECTOR"},
};
// AtScale goes by the key word ONSCALE, so a search for the English name does not find the key;
// InsideScale has the same word in both.
constexpr EnumItemRow kGaugeChartValuesScaleLabelsLocationRows[] = {
    {0, {u"AtScale", u"НаШкале"}, "IDS_GCLL_ONSCALE"},
    {1, {u"InsideScale", u"ВнутриШкалы"}, "IDS_GCLL_INSIDESCALE"},
};
// Numbers rise with the length of the unit but have gaps and are not durations: Day (30) is below
// Week (40), yet the two say nothing of seven days. Comparing two numbers orders the units, and
// arithmetic on them is meaningless. No item has number 0, so a zeroed value names no unit. Rows
// stand two to a line and are read from left to right.
constexpr EnumItemRow kTimeScaleUnitTypeRows[] = {
    {5, {u"Second", u"Секунда"}, "IDS_TSMSECOND"},  {10, {u"Minute", u"Минута"}, "IDS_TSMMINUTE"},
    {20, {u"Hour", u"Час"}, "IDS_TSMHOUR"},         {30, {u"Day", u"День"}, "IDS_TSMDAY"},
    {40, {u"Week", u"Неделя"}, "IDS_TSMWEEK"},      {50, {u"Month", u"Месяц"}, "IDS_TSMMONTH"},
    {60, {u"Quarter", u"Квартал"}, "IDS_TSMQUART"}, {70, {u"Year", u"Год"}, "IDS_TSMYEAR"},
};
// One table serves both directions of a scale: 0 and 1 are the places above and below, 2 and 3
// those at the sides. Left comes before Right, the reverse of the dendrogram orientation numbers.
constexpr EnumItemRow kTimeScalePositionRows[] = {
    {0, {u"Top", u"Верх"}, "IDS_GANTTCHART_TSTOP"},
    {1, {u"Bottom", u"Низ"}, "IDS_GANTTCHART_TSBOTTOM"},
    {2, {u"Left", u"Лево"}, "IDS_GANTTCHART_TSLEFT"},
    {3, {u"Right", u"Право"}, "IDS_GANTTCHART_TSRIGHT"},
};
// Auto comes last, as 3, and Fixed is 0, so a zeroed value keeps the scale fixed instead of
// leaving the choice open. AllData goes by the key word DATA.
constexpr EnumItemRow kGanttChartScaleKeepingRows[] = {
    {0, {u"Fixed", u"Фиксированная"}, "IDS_GANTTCHARTKEEPSCALEVARIANT_FIXED"},
    {1, {u"Period", u"Период"}, "IDS_GANTTCHARTKEEPSCALEVARIANT_PERIOD"},
    {2, {u"AllData", u"ВсеДанные"}, "IDS_GANTTCHARTKEEPSCALEVARIANT_DATA"},
    {3, {u"Auto", u"Авто"}, "IDS_GANTTCHARTKEEPSCALEVARIANT_AUTO"},
};
// Numbering starts at 1, so 0 names no format. Items 3 and 4 hold the same two parts and differ
// only in their order: 3 puts the day of the month first, 4 the day of the week.
constexpr EnumItemRow kTimeScaleDayFormatRows[] = {
    {1, {u"MonthDay", u"ДеньМесяца"}, "IDS_DFRMONTH"},
    {2, {u"WeekDay", u"ДеньНедели"}, "IDS_DFRWEEK"},
    {3, {u"MonthDayWeekDay", u"ДеньМесяцаДеньНедели"}, "IDS_DFRMONTHWEEK"},
    {4, {u"WeekDayMonthDay", u"ДеньНеделиДеньМесяца"}, "IDS_DFRWEEKMONTH"},
};
// The keys of 0 and 1 speak of a rectangle, plain and 3D, where the names say Flat and
// ThreeDimensional. Rhomb is 2 here but 3 among the chart markers.
constexpr EnumItemRow kGanttChartIntervalRepresentationRows[] = {
    {0, {u"Flat", u"Плоский"}, "IDS_GANTTCHART_GCIDTRECT"},
    {1, {u"ThreeDimensional", u"Объемный"}, "IDS_GANTTCHART_GCIDTRECT3D"},
    {2, {u"Rhomb", u"Ромб"}, "IDS_GANTTCHART_GCIDTRHOMB"},
    {3, {u"Gradient", u"Градиент"}, "IDS_GANTTCHART_GCIDTGRADIENT"},
};
// The items widen step by step: nothing (0), the rows (1), the rows with their data (2). The
// Russian name of None says not to stretch, so it differs from the None of other tables.
constexpr EnumItemRow kGanttChartVerticalStretchRows[] = {
    {0, {u"None", u"НеРастягивать"}, "IDS_GANTTCHART_GCVSNONE"},
    {1, {u"StretchRows", u"РастягиватьСтроки"}, "IDS_GANTTCHART_GCVSROWS"},
    {2, {u"StretchRowsAndData", u"РастягиватьСтрокиИДанные"}, "IDS_GANTTCHART_GCVSRAWSANDDATA"},
};
// Right is the only position offered; there is no item for the left side. The Russian name of None
// means not to display.
constexpr EnumItemRow kGanttChartValueTextRepresentationRows[] = {
    {0, {u"None", u"НеОтображать"}, "IDS_GANTTCHART_GCSTNONE"},
    {1, {u"Right", u"Право"}, "IDS_GANTTCHART_GCSTRIGHT"},
};
// The number does not split into one bit per end: the low bit is 0 for both BeginEnd (0) and
// EndBegin (2), whose second words differ. What the low bit does tell is whether both words are
// equal, as in BeginBegin (1) and EndEnd (3).
constexpr EnumItemRow kGanttChartLinkTypeRows[] = {
    {0, {u"BeginEnd", u"НачалоКонец"}, "IDS_GANTTCHART_GCLTBE"},
    {1, {u"BeginBegin", u"НачалоНачало"}, "IDS_GANTTCHART_GCLTBB"},
    {2, {u"EndBegin", u"КонецНачало"}, "IDS_GANTTCHART_GCLTBEB"},
    {3, {u"EndEnd", u"КонецКонец"}, "IDS_GANTTCHART_GCLTBEE"},
};
// AllValues has the same pair of names in the next table, where it belongs to another enumeration
// and has another key. The key, not the name, tells the two apart.
constexpr EnumItemRow kPivotChartValuesShowModeRows[] = {
    {0, {u"AllValues", u"ВсеЗначения"}, "IDS_PIVOTCHART_PCSVTALL"},
    {1, {u"LastLevelValues", u"ЗначенияПоследнегоУровня"}, "IDS_PIVOTCHART_PCSVTLASTLEVEL"},
};
// The key words for 1 and 2 differ from the names: ValueCount goes by STCOUNTDIMVALUES and
// MinimumWidth by STFIXEDWIDTH. An item states which rule applies and carries neither the count
// nor the width.
constexpr EnumItemRow kPivotChartScaleKeepingRows[] = {
    {0, {u"AllValues", u"ВсеЗначения"}, "IDS_PIVOTCHART_STALLDIMVALUES"},
    {1, {u"ValueCount", u"КоличествоЗначений"}, "IDS_PIVOTCHART_STCOUNTDIMVALUES"},
    {2, {u"MinimumWidth", u"МинимальнаяШирина"}, "IDS_PIVOTCHART_STFIXEDWIDTH"},
};
// Column and Column3D are 0 and 1 here but 4 and 5 in the series representation table, with
// identical names. A number must not be carried from one of these enumerations to the other.
constexpr EnumItemRow kPivotChartTypeRows[] = {
    {0, {u"Column", u"Гистограмма"}, "IDS_PIVOTCHART_PCTHISTSIMPLE"},
    {1, {u"Column3D", u"ГистограммаОбъемная"}, "IDS_PIVOTCHART_PCTHIST3D"},
};
// Items 0 and 1 treat all levels alike, while TopLevelsVertical (2) names the top levels alone. No
// item lets levels be picked one by one.
constexpr EnumItemRow kPivotChartLabelsOrientationRows[] = {
    {0, {u"AllLevelsHorizontal", u"ВсеУровниГоризонтально"}, "IDS_PIVOTCHART_LOHOR"},
    {1, {u"AllLevelsVertical", u"ВсеУровниВертикально"}, "IDS_PIVOTCHART_LOVER"},
    {2, {u"TopLevelsVertical", u"ВерхниеУровниВертикально"}, "IDS_PIVOTCHART_LOTOP"},
};
// Each key names the side opposite to the item: Top (0) has LABELSBOTTOM and Right (2) has
// LABELSLEFT, because the keys speak of the labels and the names do not. Right is 2 and Left is 3,
// the reverse of the time scale positions, so those numbers cannot be exchanged.
constexpr EnumItemRow kDendrogramOrientationRows[] = {
    {0, {u"Top", u"Верх"}, "IDS_DENDROGRAM_LABELSBOTTOM"},
    {1, {u"Bottom", u"Низ"}, "IDS_DENDROGRAM_LABELSTOP"},
    {2, {u"Right", u"Право"}, "IDS_DENDROGRAM_LABELSLEFT"},
    {3, {u"Left", u"Лево"}, "IDS_DENDROGRAM_LABELSRIGHT"},
};
// This follows the pattern of the pivot chart's scale keeping, with the same meaning for 2 and the
// same name pair MinimumWidth, but 0 and 1 speak of items where that table speaks of values.
constexpr EnumItemRow kDendrogramScaleKeepingRows[] = {
    {0, {u"AllItems", u"ВсеЭлементы"}, "IDS_DENDROGRAM_ALLELEMENTS"},
    {1, {u"ItemCount", u"КоличествоЭлементов"}, "IDS_DENDROGRAM_COUNTELEMENTS"},
    {2, {u"MinimumWidth", u"МинимальнаяШирина"}, "IDS_DENDROGRAM_FIXEDWIDTH"},
};
// Auto is 2, between the fixed directions and CustomAngle, so a zeroed value means Horizontal.
// CustomAngle (3) only announces an angle; the angle itself is no part of the item.
constexpr EnumItemRow kChartLabelsOrientationRows[] = {
    {0, {u"Horizontal", u"Горизонтально"}, "IDS_CHART_LAHOR"},
    {1, {u"Vertical", u"Вертикально"}, "IDS_CHART_LAVER"},
    {2, {u"Auto", u"Авто"}, "IDS_CHART_LAAUTO"},
    {3, {u"CustomAngle", u"ПроизвольныйУголНаклона"}, "IDS_CHART_LACUSTOMANGLE"},
};
// SmoothCurve goes by the key word SPLINEBOUND. With 0 for None, the number can be read as a
// switch as long as the table has just these two items.
constexpr EnumItemRow kChartSplineModeRows[] = {
    {0, {u"None", u"Нет"}, "IDS_CHART_SPLINENONE"},
    {1, {u"SmoothCurve", u"ГладкаяКривая"}, "IDS_CHART_SPLINEBOUND"},
};
// DontUse is 0, Use 1 and Auto 2, while the animation table has Auto 0, Use 1 and DontUse 2: only
// Use agrees. Copying a number between the two would turn Auto into DontUse. Auto and
// AutoCalculate (3) are separate items, so a test for automatic behaviour has to say which it
// means.
constexpr EnumItemRow kChartSemitransparencyModeRows[] = {
    {0, {u"DontUse", u"НеИспользовать"}, "IDS_CHART_TRANSLUCENCENONE"},
    {1, {u"Use", u"Использовать"}, "IDS_CHART_TRANSLUCENCECUSTOM"},
    {2, {u"Auto", u"Авто"}, "IDS_CHART_TRANSLUCENCEAUTO"},
    {3, {u"AutoCalculate", u"АвтоматическийРасчет"}, "IDS_CHART_TRANSLUCENCEAUTOCALCULATION"},
};
// EdgesConnection is the one kind of link offered. The keys speak of a multistage link, so they
// are not found by the words of the enumeration's name.
constexpr EnumItemRow kChartValuesBySeriesConnectionTypeRows[] = {
    {0, {u"None", u"Нет"}, "IDS_CHART_MULTISTAGELINKNONE"},
    {1, {u"EdgesConnection", u"СоединениеКраев"}, "IDS_CHART_MULTISTAGELINKEDGE"},
};
// Auto is 14 and not the last item, since SoftAdaptive (15) follows it, so a range check that
// stops at Auto loses a palette. A zeroed value means Palette8. Custom (12), Gradient (13) and
// Auto stand in the middle of the named palettes, which rules out taking all numbers above 11 as
// special cases. The first two keys end in numbers and the rest in words; Gray goes by GREY.
constexpr EnumItemRow kChartColorPaletteRows[] = {
    {0, {u"Palette8", u"Палитра8"}, "IDS_CHARTLPALETTEKIND_0"},
    {1, {u"Palette32", u"Палитра32"}, "IDS_CHARTLPALETTEKIND_1"},
    {2, {u"Pastel", u"Пастельная"}, "IDS_CHARTLPALETTEKIND_PASTEL"},
    {3, {u"Bright", u"Яркая"}, "IDS_CHARTLPALETTEKIND_BRIGHT"},
    {4, {u"Soft", u"Мягкая"}, "IDS_CHARTLPALETTEKIND_SOFT"},
    {5, {u"Warm", u"Теплая"}, "IDS_CHARTLPALETTEKIND_WARM"},
    {6, {u"Cold", u"Холодная"}, "IDS_CHARTLPALETTEKIND_COLD"},
    {7, {u"Blue", u"Синяя"}, "IDS_CHARTLPALETTEKIND_BLUE"},
    {8, {u"Orange", u"Оранжевая"}, "IDS_CHARTLPALETTEKIND_ORANGE"},
    {9, {u"Green", u"Зеленая"}, "IDS_CHARTLPALETTEKIND_GREEN"},
    {10, {u"Yellow", u"Желтая"}, "IDS_CHARTLPALETTEKIND_YELLOW"},
    {11, {u"Gray", u"Серая"}, "IDS_CHARTLPALETTEKIND_GREY"},
    {12, {u"Custom", u"Произвольная"}, "IDS_CHARTLPALETTEKIND_CUSTOM"},
    {13, {u"Gradient", u"Градиентная"}, "IDS_CHARTLPALETTEKIND_GRADIENT"},
    {14, {u"Auto", u"Авто"}, "IDS_CHARTLPALETTEKIND_AUTO"},
    {15, {u"SoftAdaptive", u"МягкаяАдаптивная"}, "IDS_CHARTLPALETTEKIND_SOFTADAPTIVE"},
};
// Auto is 0, so a zeroed value leaves the choice open. Neither the number nor its truth value
// tells whether animation is on: DontUse is 2, which converts to true.
constexpr EnumItemRow kChartAnimationRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTANIMATION_AUTO"},
    {1, {u"Use", u"Использовать"}, "IDS_CHARTANIMATION_USE"},
    {2, {u"DontUse", u"НеИспользовать"}, "IDS_CHARTANIMATION_DONTUSE"},
};
// Polynomial (4) names only the kind of curve and carries no degree. There is no Auto, and a
// zeroed value means Linear.
constexpr EnumItemRow kChartTrendlineApproximationTypeRows[] = {
    {0, {u"Linear", u"Линейный"}, "IDS_TRENDLINETYPE_LINE"},
    {1, {u"Exponential", u"Экспоненциальный"}, "IDS_TRENDLINETYPE_EXPONENT"},
    {2, {u"Logarithmic", u"Логарифмический"}, "IDS_TRENDLINETYPE_LOGARITHMIC"},
    {3, {u"Power", u"Степенной"}, "IDS_TRENDLINETYPE_POWER"},
    {4, {u"Polynomial", u"Полиномиальный"}, "IDS_TRENDLINETYPE_POLYNOMIAL"},
};
// Auto is 2 and PointNumber 0, so a zeroed value is a definite choice of the point's number. The
// keys call the factor an argument.
constexpr EnumItemRow kChartTrendlineFactorRows[] = {
    {0, {u"PointNumber", u"НомерТочки"}, "IDS_TRENDLINEARGUMENTTYPE_POINTNUMBER"},
    {1, {u"PointValue", u"ЗначениеТочки"}, "IDS_TRENDLINEARGUMENTTYPE_POINTVALUE"},
    {2, {u"Auto", u"Авто"}, "IDS_TRENDLINEARGUMENTTYPE_AUTO"},
};
// High and Low go by the key words MAX and MIN, in line with their Russian names. OpenCloseAverage
// (4) has the short key AVG, though by both its names the average covers only opening and closing,
// not the high and the low.
constexpr EnumItemRow kStockChartUsedPointValueRows[] = {
    {0, {u"Open", u"Открытие"}, "IDS_TRENDLINESTOCKVALUE_OPEN"},
    {1, {u"High", u"Максимальное"}, "IDS_TRENDLINESTOCKVALUE_MAX"},
    {2, {u"Low", u"Минимальное"}, "IDS_TRENDLINESTOCKVALUE_MIN"},
    {3, {u"Close", u"Закрытие"}, "IDS_TRENDLINESTOCKVALUE_CLOSE"},
    {4, {u"OpenCloseAverage", u"СреднееОткрытияИЗакрытия"}, "IDS_TRENDLINESTOCKVALUE_AVG"},
};
// Auto 0, Show 1, DontShow 2: a three-way choice, so the number must be compared with an item and
// not used as a truth value, for which DontShow would count as true.
constexpr EnumItemRow kShowInChartLegendRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSERIESSHOWINLEGEND_AUTO"},
    {1, {u"Show", u"Отображать"}, "IDS_CHARTSERIESSHOWINLEGEND_SHOW"},
    {2, {u"DontShow", u"НеОтображать"}, "IDS_CHARTSERIESSHOWINLEGEND_NOTSHOW"},
};
// Names and numbers equal those of the legend table above, but the keys come from another family,
// so the two enumerations can present the same item with different words.
constexpr EnumItemRow kShowInChartRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSERIESSHOWONPAINT_AUTO"},
    {1, {u"Show", u"Отображать"}, "IDS_CHARTSERIESSHOWONPAINT_SHOW"},
    {2, {u"DontShow", u"НеОтображать"}, "IDS_CHARTSERIESSHOWONPAINT_NOTSHOW"},
};
// Direct (1) and Reverse (2) are both explicit orders; Auto (0) is a third state and not another
// word for Direct.
constexpr EnumItemRow kChartSeriesOrderInLegendRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTLEGENDORDER_AUTO"},
    {1, {u"Direct", u"Прямой"}, "IDS_CHARTLEGENDORDER_DIRECT"},
    {2, {u"Reverse", u"Обратный"}, "IDS_CHARTLEGENDORDER_REVERSE"},
};
// The keys call the points axis the X axis. Series (1) is one source of values and Points (2) the
// other, with Auto (0) leaving it open.
constexpr EnumItemRow kChartPointsAxisValuesSourceRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTXAXISDATA_AUTO"},
    {1, {u"Series", u"Серия"}, "IDS_CHARTXAXISDATA_SERIES"},
    {2, {u"Points", u"Точки"}, "IDS_CHARTXAXISDATA_POINTS"},
};
// No item is automatic: 0 is None. CommonSeries (1) goes by GLOBALSERIES, one series for all, as
// opposed to NextSeries (2).
constexpr EnumItemRow kChartBubbleSizeValueSourceRows[] = {
    {0, {u"None", u"Нет"}, "IDS_CHARTBUBBLESIZEDATA_NONE"},
    {1, {u"CommonSeries", u"ОбщаяСерия"}, "IDS_CHARTBUBBLESIZEDATA_GLOBALSERIES"},
    {2, {u"NextSeries", u"СледующаяСерия"}, "IDS_CHARTBUBBLESIZEDATA_NEXTSERIES"},
};
// The number splits cleanly into two choices: the low bit selects area over diameter, and the next
// bit selects decrease over increase. DecreaseArea is 3, that is 2 for decrease plus 1 for area.
// The keys say DIRECT and INVERSE for the two directions.
constexpr EnumItemRow kChartBubbleSizingRows[] = {
    {0,
     {u"IncreaseDiameter", u"УвеличениеДиаметра"},
     "IDS_CHARTBUBBLESIZECALCULATION_DIRECTDIAMETER"},
    {1, {u"IncreaseArea", u"УвеличениеПлощади"}, "IDS_CHARTBUBBLESIZECALCULATION_DIRECTAREA"},
    {2,
     {u"DecreaseDiameter", u"УменьшениеДиаметра"},
     "IDS_CHARTBUBBLESIZECALCULATION_INVERSEDIAMETER"},
    {3, {u"DecreaseArea", u"УменьшениеПлощади"}, "IDS_CHARTBUBBLESIZECALCULATION_INVERSEAREA"},
};
// DontShow is 0 here, while it is 2 in the tables that begin with Auto, so a zeroed value hides
// negative bubbles. InvertedBackColor (3) and Transparent (2) both concern the background, as the
// Russian names make plain.
constexpr EnumItemRow kBubbleChartNegativeValuesShowModeRows[] = {
    {0, {u"DontShow", u"НеОтображать"}, "IDS_CHARTNEGATIVEBUBBLESIZE_NONE"},
    {1, {u"Abs", u"ПоМодулю"}, "IDS_CHARTNEGATIVEBUBBLESIZE_ABS"},
    {2, {u"Transparent", u"ПрозрачныйФон"}, "IDS_CHARTNEGATIVEBUBBLESIZE_TRANSPARENT"},
    {3,
     {u"InvertedBackColor", u"ИнвертированныйЦветФона"},
     "IDS_CHARTNEGATIVEBUBBLESIZE_INVERTCOLOR"},
};
// Auto (0) is neither of the two explicit answers. Links across skipped values have an enumeration
// of their own further down, with other numbers: 1 is Connect here and None there.
constexpr EnumItemRow kChartPointsConnectionTypeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTPOINTSCONNECTION_AUTO"},
    {1, {u"Connect", u"Соединять"}, "IDS_CHARTPOINTSCONNECTION_CONNECT"},
    {2, {u"DontConnect", u"НеСоединять"}, "IDS_CHARTPOINTSCONNECTION_NOTCONNECT"},
};
// UseValue (1) and UseValueWithLimitations (2) both rely on a given value, so a test for a
// user-set boundary has to accept both numbers. The key of 2 speaks of a restriction.
constexpr EnumItemRow kChartBoundaryDetectionMethodRows[] = {
    {0, {u"AutoDetect", u"АвтоОпределение"}, "IDS_CHARTRESTRICTIONVALUECALCULATION_AUTOCALC"},
    {1, {u"UseValue", u"ИспользоватьЗначение"}, "IDS_CHARTRESTRICTIONVALUECALCULATION_USEVALUE"},
    {2,
     {u"UseValueWithLimitations", u"ИспользоватьЗначениеСОграничением"},
     "IDS_CHARTRESTRICTIONVALUECALCULATION_USEVALUEWITHRESTRICTION"},
};
// Auto (0) and AutoText (2) are different items: the first leaves the source itself open, the
// second asks for automatic text. UseText lies between them as 1.
constexpr EnumItemRow kChartScaleTitleTextSourceRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSCALEHEADERTEXTSOURCE_AUTO"},
    {1, {u"UseText", u"ИспользоватьТекст"}, "IDS_CHARTSCALEHEADERTEXTSOURCE_USETEXT"},
    {2, {u"AutoText", u"АвтоТекст"}, "IDS_CHARTSCALEHEADERTEXTSOURCE_AUTOTEXT"},
};
// DontShow is 1 and Show is 2, the reverse of the legend and chart tables above, so the number 1
// hides the title here and shows the series there. Code shared between these enumerations must map
// by item and not by number.
constexpr EnumItemRow kShowChartScaleTitleRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSHOWSCALEHEADER_AUTO"},
    {1, {u"DontShow", u"НеОтображать"}, "IDS_CHARTSHOWSCALEHEADER_DONTSHOW"},
    {2, {u"Show", u"Отображать"}, "IDS_CHARTSHOWSCALEHEADER_SHOW"},
};
// There is no Auto: a zeroed value means WithAxis. PlotArea (1) and SpecialArea (2) are the places
// away from the axis.
constexpr EnumItemRow kChartScaleTitlePlacementRows[] = {
    {0, {u"WithAxis", u"РядомСОсью"}, "IDS_CHARTSCALEHEADERLOCATION_WITHAXIS"},
    {1, {u"PlotArea", u"ВОбластиПостроения"}, "IDS_CHARTSCALEHEADERLOCATION_INDRAWAREA"},
    {2, {u"SpecialArea", u"ВВыделеннойОбласти"}, "IDS_CHARTSCALEHEADERLOCATION_INSPECIALAREA"},
};
// The keys say UPDOWN and DOWNUP for the two directions. Auto (0) is a state of its own, so
// reversing an order by exchanging 1 and 2 must leave 0 alone.
constexpr EnumItemRow kBarChartPointsOrderRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTHORHISTPOINTSORDER_AUTO"},
    {1, {u"TopToBottom", u"СверхуВниз"}, "IDS_CHARTHORHISTPOINTSORDER_UPDOWN"},
    {2, {u"BottomToTop", u"СнизуВверх"}, "IDS_CHARTHORHISTPOINTSORDER_DOWNUP"},
};
// The rows run against the numbers: Auto is shown first but is 2, and Show comes last but is 0. A
// zeroed value therefore means Show, unlike the neighbouring tables, where 0 is Auto. Sorting the
// rows by number would change the display order.
constexpr EnumItemRow kChartGridLinesShowModeRows[] = {
    {2, {u"Auto", u"Авто"}, "IDS_CHARTSCALESHOWGRID_AUTO"},
    {1, {u"DontShow", u"НеОтображать"}, "IDS_CHARTSCALESHOWGRID_DONTSHOW"},
    {0, {u"Show", u"Отображать"}, "IDS_CHARTSCALESHOWGRID_SHOW"},
};
// None is 1, directly after Auto, so Inside (2) and Outside (3) are the only numbers that give a
// place. A test for labels being absent compares with 1 and not with 0.
constexpr EnumItemRow kChartScaleLabelLocationRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSCALELABELSPLACEMENT_AUTO"},
    {1, {u"None", u"Нет"}, "IDS_CHARTSCALELABELSPLACEMENT_NONE"},
    {2, {u"Inside", u"Внутри"}, "IDS_CHARTSCALELABELSPLACEMENT_INSIDE"},
    {3, {u"Outside", u"Снаружи"}, "IDS_CHARTSCALELABELSPLACEMENT_OUTSIDE"},
};
// Edge is 2 here and 0 among the chart label locations, with the same two names. BaseValue (1)
// names the place but not the value.
constexpr EnumItemRow kChartScaleLocationRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSCALEPLACEMENT_AUTO"},
    {1, {u"BaseValue", u"БазовоеЗначение"}, "IDS_CHARTSCALEPLACEMENT_BASEVALUE"},
    {2, {u"Edge", u"Край"}, "IDS_CHARTSCALEPLACEMENT_EDGE"},
};
// Outside is 1 and None is 4, while the label table above has None 1 and Outside 3; only Auto (0)
// and Inside (2) agree. The two enumerations describe the same scale, so their numbers are easily
// mixed up.
constexpr EnumItemRow kChartScaleMarkLocationRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSCALEMARKTYPE_AUTO"},
    {1, {u"Outside", u"Снаружи"}, "IDS_CHARTSCALEMARKTYPE_OUTSIDE"},
    {2, {u"Inside", u"Внутри"}, "IDS_CHARTSCALEMARKTYPE_INSIDE"},
    {3, {u"Center", u"Центр"}, "IDS_CHARTSCALEMARKTYPE_CENTER"},
    {4, {u"None", u"Нет"}, "IDS_CHARTSCALEMARKTYPE_NONE"},
};
// After Auto the rows follow the alphabetical order of their key words, from BOTTOM to TOP, and
// not the numbers, which run 0, 4, 5, 1, 6, 2, 3. Row 1 is Bottom with number 4, while number 1 is
// Left in row 3. UseCoordinates (5) tells that a position is given and holds none itself.
constexpr EnumItemRow kChartLegendPlacementRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTLEGENDAREAPLACEMENT_AUTO"},
    {4, {u"Bottom", u"Низ"}, "IDS_CHARTLEGENDAREAPLACEMENT_BOTTOM"},
    {5, {u"UseCoordinates", u"УказываетсяРасположение"}, "IDS_CHARTLEGENDAREAPLACEMENT_COORDS"},
    {1, {u"Left", u"Лево"}, "IDS_CHARTLEGENDAREAPLACEMENT_LEFT"},
    {6, {u"None", u"Нет"}, "IDS_CHARTLEGENDAREAPLACEMENT_NONE"},
    {2, {u"Right", u"Право"}, "IDS_CHARTLEGENDAREAPLACEMENT_RIGHT"},
    {3, {u"Top", u"Верх"}, "IDS_CHARTLEGENDAREAPLACEMENT_TOP"},
};
// Corners come before the plain sides in display order, and the numbers run 0, 5, 2, 7, 4, 6, 1,
// 8, 3. Only Auto (0) and Top (3) have the same number as in the legend table: UseCoordinates is 1
// here and 5 there, Bottom 6 and 4, None 8 and 6. There is no plain Left or Right.
constexpr EnumItemRow kChartTitleAreaPlacementRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTTITLEAREAPLACEMENT_AUTO"},
    {5, {u"LeftBottom", u"ЛевоНиз"}, "IDS_CHARTTITLEAREAPLACEMENT_LEFTBOTTOM"},
    {2, {u"LeftTop", u"ЛевоВерх"}, "IDS_CHARTTITLEAREAPLACEMENT_LEFTTOP"},
    {7, {u"RightBottom", u"ПравоНиз"}, "IDS_CHARTTITLEAREAPLACEMENT_RIGHTBOTTOM"},
    {4, {u"RightTop", u"ПравоВерх"}, "IDS_CHARTTITLEAREAPLACEMENT_RIGHTTOP"},
    {6, {u"Bottom", u"Низ"}, "IDS_CHARTTITLEAREAPLACEMENT_BOTTOM"},
    {1, {u"UseCoordinates", u"УказываетсяРасположение"}, "IDS_CHARTTITLEAREAPLACEMENT_COORDS"},
    {8, {u"None", u"Нет"}, "IDS_CHARTTITLEAREAPLACEMENT_NONE"},
    {3, {u"Top", u"Верх"}, "IDS_CHARTTITLEAREAPLACEMENT_TOP"},
};
// UseCoordinates is 1, as for the title area but not as for the legend, where it is 5. EmptySpace
// is 2 here and 10 among the label locations, with the same names. The plot area has no None item.
constexpr EnumItemRow kChartPlotAreaPlacementRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTPLOTAREAPLACEMENT_AUTO"},
    {1, {u"UseCoordinates", u"УказываетсяРасположение"}, "IDS_CHARTPLOTAREAPLACEMENT_COORDS"},
    {2, {u"EmptySpace", u"СвободноеМесто"}, "IDS_CHARTPLOTAREAPLACEMENT_FREEPLACE"},
};
// OnValue goes by the key word INVALUE. Auto (0) leaves the choice between the value and the gap
// beside it open.
constexpr EnumItemRow kChartReferenceLinePositionRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTREFITEMLOCATION_AUTO"},
    {1, {u"OnValue", u"ВЗначении"}, "IDS_CHARTREFITEMLOCATION_INVALUE"},
    {2, {u"BetweenValues", u"МеждуЗначениями"}, "IDS_CHARTREFITEMLOCATION_BETWEENVALUE"},
};
// Same numbers, names and keys as the reference line table. It stays a separate array because
// EnumItemTableOf is instantiated per array, and each enumeration so has item records of its own.
// A change to one table does not reach the other.
constexpr EnumItemRow kChartReferenceBandBorderPositionRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTREFITEMLOCATION_AUTO"},
    {1, {u"OnValue", u"ВЗначении"}, "IDS_CHARTREFITEMLOCATION_INVALUE"},
    {2, {u"BetweenValues", u"МеждуЗначениями"}, "IDS_CHARTREFITEMLOCATION_BETWEENVALUE"},
};
// AsZero (1) gives the value a number to count with, whereas Skip (2) leaves it out. A zeroed
// setting is Auto and not AsZero, despite the word.
constexpr EnumItemRow kNonnumericChartValueUseRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTNONNUMERICVALUESMODE_AUTO"},
    {1, {u"AsZero", u"КакНоль"}, "IDS_CHARTNONNUMERICVALUESMODE_ASZERO"},
    {2, {u"Skip", u"Пропускать"}, "IDS_CHARTNONNUMERICVALUESMODE_SKIP"},
};
// None (1) leaves a gap, while 2 and 3 are two ways of closing it: from one unskipped value to the
// next, or by way of the base value. A test for any link at all must accept both. The keys call
// them LINK and LINKWITHBASE.
constexpr EnumItemRow kPointsConnectionAcrossSkippedChartValuesTypeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTPAINTSKIPVALUESMODE_AUTO"},
    {1, {u"None", u"Нет"}, "IDS_CHARTPAINTSKIPVALUESMODE_DONTLINK"},
    {2,
     {u"ConnectUnskippedValues", u"СоединениеНеПропущенных"},
     "IDS_CHARTPAINTSKIPVALUESMODE_LINK"},
    {3,
     {u"ConnectWithBaseValue", u"СоединениеСБазовымЗначением"},
     "IDS_CHARTPAINTSKIPVALUESMODE_LINKWITHBASE"},
};
// ShowForNearestValue goes by the key word RESPONSIVE. DontShow is 3 here, not 2 as in the
// three-way tables, since there are two ways of showing; 2 is ShowOnHover.
constexpr EnumItemRow kChartValuesToolTipShowModeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTTOOLTIPMODE_AUTO"},
    {1, {u"ShowForNearestValue", u"ОтображатьДляБлижайшего"}, "IDS_CHARTTOOLTIPMODE_RESPONSIVE"},
    {2, {u"ShowOnHover", u"ОтображатьПриНаведении"}, "IDS_CHARTTOOLTIPMODE_ONHOVER"},
    {3, {u"DontShow", u"НеОтображать"}, "IDS_CHARTTOOLTIPMODE_NONE"},
};
// The item decides how much a tooltip holds, not when it appears, which the show mode above
// settles. AllPointValues (2) gathers the values of one point and not of the whole chart.
constexpr EnumItemRow kChartValuesToolTipFillTypeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTTOOLTIPFILLTYPE_AUTO"},
    {1, {u"SingleValue", u"ОдноЗначение"}, "IDS_CHARTTOOLTIPFILLTYPE_SINGLEVALUE"},
    {2, {u"AllPointValues", u"ВсеЗначенияТочки"}, "IDS_CHARTTOOLTIPFILLTYPE_ALLVALUESINPOINT"},
};
// None is last, as 3, and 0 is Auto, so a zeroed value does not switch selection off. The keys
// shorten the names to VALUES and POINTS.
constexpr EnumItemRow kChartSelectionModeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSELECTIONMODE_AUTO"},
    {1, {u"ValuesSelection", u"ВыделениеЗначений"}, "IDS_CHARTSELECTIONMODE_VALUES"},
    {2, {u"PointsSelection", u"ВыделениеТочек"}, "IDS_CHARTSELECTIONMODE_POINTS"},
    {3, {u"None", u"Нет"}, "IDS_CHARTSELECTIONMODE_NONE"},
};
// Numbers follow the usual three-way order with Show as 1 and DontShow as 2. The keys belong to
// the tooltip family, where these lines are called drop lines.
constexpr EnumItemRow kShowChartPopupReferenceLineRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTTOOLTIPDROPLINESMODE_AUTO"},
    {1, {u"Show", u"Отображать"}, "IDS_CHARTTOOLTIPDROPLINESMODE_SHOW"},
    {2, {u"DontShow", u"НеОтображать"}, "IDS_CHARTTOOLTIPDROPLINESMODE_DONTSHOW"},
};
// Unstacked is 1, so the number 0 is Auto and not the absence of stacking. StackedNormalized (3)
// also stacks: a test for stacking accepts 2 and 3. The keys say NONE, ADD and PERCENT.
constexpr EnumItemRow kChartSeriesStackTypeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSERIESADDTYPE_AUTO"},
    {1, {u"Unstacked", u"БезНакопления"}, "IDS_CHARTSERIESADDTYPE_NONE"},
    {2, {u"Stacked", u"СНакоплением"}, "IDS_CHARTSERIESADDTYPE_ADD"},
    {3, {u"StackedNormalized", u"СНакоплениемНормированная"}, "IDS_CHARTSERIESADDTYPE_PERCENT"},
};
// Items 1 to 5 repeat name pairs of the chart type table, but their numbers are shifted by the
// leading Auto: Line is 1 here, while the key suffix of the chart type Line is 0. The numbers are
// written out and not taken from ChartType, so a value has to be translated by item between the
// two.
constexpr EnumItemRow kChartSeriesGraphicalRepresentationTypeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSERIESVISUALTYPE_AUTO"},
    {1, {u"Line", u"График"}, "IDS_CHARTSERIESVISUALTYPE_LINE"},
    {2, {u"Step", u"ГрафикПоШагам"}, "IDS_CHARTSERIESVISUALTYPE_STEP"},
    {3, {u"Area", u"ГрафикСОбластями"}, "IDS_CHARTSERIESVISUALTYPE_AREA"},
    {4, {u"Column", u"Гистограмма"}, "IDS_CHARTSERIESVISUALTYPE_COLUMN"},
    {5, {u"Column3D", u"ГистограммаОбъемная"}, "IDS_CHARTSERIESVISUALTYPE_COLUMN3D"},
};
// Main is 1 and Additional 2, so the number is no zero-based axis index: subtracting one works for
// these two but takes Auto to -1.
constexpr EnumItemRow kUsedChartValuesAxisRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTSERIESAXISUSAGE_AUTO"},
    {1, {u"Main", u"Основная"}, "IDS_CHARTSERIESAXISUSAGE_MAIN"},
    {2, {u"Additional", u"Дополнительная"}, "IDS_CHARTSERIESAXISUSAGE_ADDITIONAL"},
};
// The order matches the animation table, Auto 0, Use 1, DontUse 2, and differs from
// semitransparency, where DontUse is 0.
constexpr EnumItemRow kChartValuesEditModeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_CHARTVALUESEDITMODE_AUTO"},
    {1, {u"Use", u"Использовать"}, "IDS_CHARTVALUESEDITMODE_USE"},
    {2, {u"DontUse", u"НеИспользовать"}, "IDS_CHARTVALUESEDITMODE_DONTUSE"},
};
// These are states of an edit and not settings, hence no Auto. Completed (1) and Canceled (2) both
// end the edit, so a test for the end that compares only with 1 misses a cancelled one.
constexpr EnumItemRow kChartValueEditStateRows[] = {
    {0, {u"InProgress", u"НеЗавершено"}, "IDS_CHARTVALUEEDITSTATE_NOTENDED"},
    {1, {u"Completed", u"Завершено"}, "IDS_CHARTVALUEEDITSTATE_ENDED"},
    {2, {u"Canceled", u"Отменено"}, "IDS_CHARTVALUEEDITSTATE_CANCELED"},
};
// Same numbers and names as the table for chart series, with keys of the Gantt chart's own. The
// scale title table is the one that exchanges 1 and 2.
constexpr EnumItemRow kShowInGanttChartRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_GANTTCHARTSHOWONPAINT_AUTO"},
    {1, {u"Show", u"Отображать"}, "IDS_GANTTCHARTSHOWONPAINT_SHOW"},
    {2, {u"DontShow", u"НеОтображать"}, "IDS_GANTTCHARTSHOWONPAINT_DONTSHOW"},
};
// Cut (1) drops what does not fit and Wrap (2) carries it over to further lines; Auto (0) picks
// neither by name.
constexpr EnumItemRow kGanttChartTextPlacementTypeRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_GANTTCHARTTEXTPLACEMENTTYPE_AUTO"},
    {1, {u"Cut", u"Обрезать"}, "IDS_GANTTCHARTTEXTPLACEMENTTYPE_CUT"},
    {2, {u"Wrap", u"Переносить"}, "IDS_GANTTCHARTTEXTPLACEMENTTYPE_WRAP"},
};
// Number 0 means Auto here and not displayed in the table for value text, where None is 0 and
// Right is 1. Hiding the text of an interval takes 2.
constexpr EnumItemRow kGanttChartIntervalTextRepresentationRows[] = {
    {0, {u"Auto", u"Авто"}, "IDS_GANTTCHARTINTERVALTEXTREPRESENTATION_AUTO"},
    {1, {u"Show", u"Отображать"}, "IDS_GANTTCHARTINTERVALTEXTREPRESENTATION_SHOW"},
    {2, {u"DontShow", u"НеОтображать"}, "IDS_GANTTCHARTINTERVALTEXTREPRESENTATION_DONTSHOW"},
};

}  // namespace

// The position is the catalogue index, so an entry must stay level with its enumeration:
// ChartLegendPlacement is at 52 and ChartPlotAreaPlacement at 54, whatever the order in which the
// class records are linked. Two exchanged entries still compile and give each enumeration the
// other's items. An entry too many is rejected by the compiler, while a missing one moves all
// later entries down by one index. constinit stops the build if the array needs work at run time,
// so static initialisers can already read it.
constinit const EnumItemTable kEnumItemTables[kEnumerationCount] = {
    EnumItemTableOf<kChartTypeRows>::table,
    EnumItemTableOf<kChartLabelTypeRows>::table,
    EnumItemTableOf<kChartLabelLocationRows>::table,
    EnumItemTableOf<kChartOrientationRows>::table,
    EnumItemTableOf<kMaxSeriesRows>::table,
    EnumItemTableOf<kChartSpaceModeRows>::table,
    EnumItemTableOf<kChartMarkerTypeRows>::table,
    EnumItemTableOf<kAutoSeriesSeparationRows>::table,
    EnumItemTableOf<kChartLineTypeRows>::table,
    EnumItemTableOf<kRadarChartScaleTypeRows>::table,
    EnumItemTableOf<kGaugeChartValueRepresentationRows>::table,
    EnumItemTableOf<kGaugeChartValuesScaleLabelsLocationRows>::table,
    EnumItemTableOf<kTimeScaleUnitTypeRows>::table,
    EnumItemTableOf<kTimeScalePositionRows>::table,
    EnumItemTableOf<kGanttChartScaleKeepingRows>::table,
    EnumItemTableOf<kTimeScaleDayFormatRows>::table,
    EnumItemTableOf<kGanttChartIntervalRepresentationRows>::table,
    EnumItemTableOf<kGanttChartVerticalStretchRows>::table,
    EnumItemTableOf<kGanttChartValueTextRepresentationRows>::table,
    EnumItemTableOf<kGanttChartLinkTypeRows>::table,
    EnumItemTableOf<kPivotChartValuesShowModeRows>::table,
    EnumItemTableOf<kPivotChartScaleKeepingRows>::table,
    EnumItemTableOf<kPivotChartTypeRows>::table,
    EnumItemTableOf<kPivotChartLabelsOrientationRows>::table,
    EnumItemTableOf<kDendrogramOrientationRows>::table,
    EnumItemTableOf<kDendrogramScaleKeepingRows>::table,
    EnumItemTableOf<kChartLabelsOrientationRows>::table,
    EnumItemTableOf<kChartSplineModeRows>::table,
    EnumItemTableOf<kChartSemitransparencyModeRows>::table,
    EnumItemTableOf<kChartValuesBySeriesConnectionTypeRows>::table,
    EnumItemTableOf<kChartColorPaletteRows>::table,
    EnumItemTableOf<kChartAnimationRows>::table,
    EnumItemTableOf<kChartTrendlineApproximationTypeRows>::table,
    EnumItemTableOf<kChartTrendlineFactorRows>::table,
    EnumItemTableOf<kStockChartUsedPointValueRows>::table,
    EnumItemTableOf<kShowInChartLegendRows>::table,
    EnumItemTableOf<kShowInChartRows>::table,
    EnumItemTableOf<kChartSeriesOrderInLegendRows>::table,
    EnumItemTableOf<kChartPointsAxisValuesSourceRows>::table,
    EnumItemTableOf<kChartBubbleSizeValueSourceRows>::table,
    EnumItemTableOf<kChartBubbleSizingRows>::table,
    EnumItemTableOf<kBubbleChartNegativeValuesShowModeRows>::table,
    EnumItemTableOf<kChartPointsConnectionTypeRows>::table,
    EnumItemTableOf<kChartBoundaryDetectionMethodRows>::table,
    EnumItemTableOf<kChartScaleTitleTextSourceRows>::table,
    EnumItemTableOf<kShowChartScaleTitleRows>::table,
    EnumItemTableOf<kChartScaleTitlePlacementRows>::table,
    EnumItemTableOf<kBarChartPointsOrderRows>::table,
    EnumItemTableOf<kChartGridLinesShowModeRows>::table,
    EnumItemTableOf<kChartScaleLabelLocationRows>::table,
    EnumItemTableOf<kChartScaleLocationRows>::table,
    EnumItemTableOf<kChartScaleMarkLocationRows>::table,
    EnumItemTableOf<kChartLegendPlacementRows>::table,
    EnumItemTableOf<kChartTitleAreaPlacementRows>::table,
    EnumItemTableOf<kChartPlotAreaPlacementRows>::table,
    EnumItemTableOf<kChartReferenceLinePositionRows>::table,
    EnumItemTableOf<kChartReferenceBandBorderPositionRows>::table,
    EnumItemTableOf<kNonnumericChartValueUseRows>::table,
    EnumItemTableOf<kPointsConnectionAcrossSkippedChartValuesTypeRows>::table,
    EnumItemTableOf<kChartValuesToolTipShowModeRows>::table,
    EnumItemTableOf<kChartValuesToolTipFillTypeRows>::table,
    EnumItemTableOf<kChartSelectionModeRows>::table,
    EnumItemTableOf<kShowChartPopupReferenceLineRows>::table,
    EnumItemTableOf<kChartSeriesStackTypeRows>::table,
    EnumItemTableOf<kChartSeriesGraphicalRepresentationTypeRows>::table,
    EnumItemTableOf<kUsedChartValuesAxisRows>::table,
    EnumItemTableOf<kChartValuesEditModeRows>::table,
    EnumItemTableOf<kChartValueEditStateRows>::table,
    EnumItemTableOf<kShowInGanttChartRows>::table,
    EnumItemTableOf<kGanttChartTextPlacementTypeRows>::table,
    EnumItemTableOf<kGanttChartIntervalTextRepresentationRows>::table,
};

}  // namespace chart
