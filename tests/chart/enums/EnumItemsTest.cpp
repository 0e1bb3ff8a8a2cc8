// The items of the 71 system enumerations against the tables they were written from: counts,
// names, numbers, display order, defaults and presentation keys.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "chart/enums/EnumTestSupport.h"
#include "enums/EnumCatalogue.h"
#include "enums/EnumClasses.h"
#include "enums/EnumItems.h"
#include "platform/core/EnumBases.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {
namespace {

using test::itemNumber;
using test::utf8;

test::TypeObjectHandle<core::IContext> makeManager(int32_t index) {
  return test::makeTypeObject<core::IContext>([index](IUnknown* outer, const IID& iid, void** out) {
    return createEnumManagerObject(kEnumerations[index], outer, iid, out);
  });
}

struct EnumerationCase {
  const char* name;
  const char16_t* russianName;
  int32_t count;
  int32_t firstNumber;
  const char16_t* firstName;
  int32_t lastNumber;
  const char16_t* lastName;
  const char16_t* lastRussianName;
  const char16_t* defaultName;
};

// One row per enumeration, in catalogue order.
constexpr EnumerationCase kEnumerationCases[] = {
    {"ChartType", u"ТипДиаграммы", 47, 0, u"Line", 46, u"Donut3D", u"КольцеваяОбъемная", u"Line"},
    {"ChartLabelType", u"ВидПодписейКДиаграмме", 23, 0, u"None", 22, u"PointValueSize",
     u"ТочкаЗначениеРазмер", u"None"},
    {"ChartLabelLocation", u"ПоложениеПодписейКДиаграмме", 11, 0, u"Edge", 10, u"EmptySpace",
     u"СвободноеМесто", u"Edge"},
    {"ChartOrientation", u"ОриентацияДиаграммы", 2, 0, u"SouthWest", 1, u"SouthEast", u"ЮгВосток",
     u"SouthWest"},
    {"MaxSeries", u"МаксимумСерий", 3, 0, u"NotDefined", 2, u"Percent", u"Процент", u"NotDefined"},
    {"ChartSpaceMode", u"РежимПробеловДиаграммы", 3, 0, u"None", 2, u"Full", u"ПолнаяШирина",
     u"None"},
    {"ChartMarkerType", u"ТипМаркераДиаграммы", 6, 0, u"None", 5, u"Alternation", u"Чередование",
     u"None"},
    {"AutoSeriesSeparation", u"АвтоРаздвижениеСерий", 4, 0, u"None", 3, u"Minimum", u"Минимум",
     u"None"},
    {"ChartLineType", u"ТипЛинииДиаграммы", 6, 0, u"None", 5, u"DashDottedDotted",
     u"ПунктирТочкаТочка", u"None"},
    {"RadarChartScaleType", u"ТипШкалыРадарнойДиаграммы", 2, 0, u"Circle", 1, u"Polygon",
     u"Полигон", u"Circle"},
    {"GaugeChartValueRepresentation", u"ОтображениеЗначенияИзмерительнойДиаграммы", 2, 0, u"Needle",
     1, u"Sector", u"Сектор", u"Needle"},
    {"GaugeChartValuesScaleLabelsLocation", u"ПоложениеПодписейШкалыЗначенийИзмерительнойДиаграммы",
     2, 0, u"AtScale", 1, u"InsideScale", u"ВнутриШкалы", u"AtScale"},
    {"TimeScaleUnitType", u"ТипЕдиницыШкалыВремени", 8, 5, u"Second", 70, u"Year", u"Год",
     u"Second"},
    {"TimeScalePosition", u"ПоложениеШкалыВремени", 4, 0, u"Top", 3, u"Right", u"Право", u"Top"},
    {"GanttChartScaleKeeping", u"ПоддержкаМасштабаДиаграммыГанта", 4, 0, u"Fixed", 3, u"Auto",
     u"Авто", u"Fixed"},
    {"TimeScaleDayFormat", u"ФорматДняШкалыВремени", 4, 1, u"MonthDay", 4, u"WeekDayMonthDay",
     u"ДеньНеделиДеньМесяца", u"MonthDay"},
    {"GanttChartIntervalRepresentation", u"ОтображениеИнтервалаДиаграммыГанта", 4, 0, u"Flat", 3,
     u"Gradient", u"Градиент", u"Flat"},
    {"GanttChartVerticalStretch", u"РастягиваниеПоВертикалиДиаграммыГанта", 3, 0, u"None", 2,
     u"StretchRowsAndData", u"РастягиватьСтрокиИДанные", u"None"},
    {"GanttChartValueTextRepresentation", u"ОтображениеТекстаЗначенияДиаграммыГанта", 2, 0, u"None",
     1, u"Right", u"Право", u"None"},
    {"GanttChartLinkType", u"ТипСвязиДиаграммыГанта", 4, 0, u"BeginEnd", 3, u"EndEnd",
     u"КонецКонец", u"BeginEnd"},
    {"PivotChartValuesShowMode", u"ОтображениеЗначенийСводнойДиаграммы", 2, 0, u"AllValues", 1,
     u"LastLevelValues", u"ЗначенияПоследнегоУровня", u"AllValues"},
    {"PivotChartScaleKeeping", u"ПоддержкаМасштабаСводнойДиаграммы", 3, 0, u"AllValues", 2,
     u"MinimumWidth", u"МинимальнаяШирина", u"AllValues"},
    {"PivotChartType", u"ТипСводнойДиаграммы", 2, 0, u"Column", 1, u"Column3D",
     u"ГистограммаОбъемная", u"Column"},
    {"PivotChartLabelsOrientation", u"ОриентацияМетокСводнойДиаграммы", 3, 0,
     u"AllLevelsHorizontal", 2, u"TopLevelsVertical", u"ВерхниеУровниВертикально",
     u"AllLevelsHorizontal"},
    {"DendrogramOrientation", u"ОриентацияДендрограммы", 4, 0, u"Top", 3, u"Left", u"Лево", u"Top"},
    {"DendrogramScaleKeeping", u"ПоддержкаМасштабаДендрограммы", 3, 0, u"AllItems", 2,
     u"MinimumWidth", u"МинимальнаяШирина", u"AllItems"},
    {"ChartLabelsOrientation", u"ОриентацияПодписейДиаграммы", 4, 0, u"Horizontal", 3,
     u"CustomAngle", u"ПроизвольныйУголНаклона", u"Horizontal"},
    {"ChartSplineMode", u"РежимСглаживанияДиаграммы", 2, 0, u"None", 1, u"SmoothCurve",
     u"ГладкаяКривая", u"None"},
    {"ChartSemitransparencyMode", u"РежимПолупрозрачностиДиаграммы", 4, 0, u"DontUse", 3,
     u"AutoCalculate", u"АвтоматическийРасчет", u"DontUse"},
    {"ChartValuesBySeriesConnectionType", u"ТипСоединенияЗначенийПоСериямДиаграммы", 2, 0, u"None",
     1, u"EdgesConnection", u"СоединениеКраев", u"None"},
    {"ChartColorPalette", u"ПалитраЦветовДиаграммы", 16, 0, u"Palette8", 15, u"SoftAdaptive",
     u"МягкаяАдаптивная", u"Palette8"},
    {"ChartAnimation", u"АнимацияДиаграммы", 3, 0, u"Auto", 2, u"DontUse", u"НеИспользовать",
     u"Auto"},
    {"ChartTrendlineApproximationType", u"ТипАппроксимацииЛинииТрендаДиаграммы", 5, 0, u"Linear", 4,
     u"Polynomial", u"Полиномиальный", u"Linear"},
    {"ChartTrendlineFactor", u"ФакторЛинииТрендаДиаграммы", 3, 0, u"PointNumber", 2, u"Auto",
     u"Авто", u"PointNumber"},
    {"StockChartUsedPointValue", u"ИспользуемоеЗначениеТочкиБиржевойДиаграммы", 5, 0, u"Open", 4,
     u"OpenCloseAverage", u"СреднееОткрытияИЗакрытия", u"Open"},
    {"ShowInChartLegend", u"ОтображениеВЛегендеДиаграммы", 3, 0, u"Auto", 2, u"DontShow",
     u"НеОтображать", u"Auto"},
    {"ShowInChart", u"ОтображениеВДиаграмме", 3, 0, u"Auto", 2, u"DontShow", u"НеОтображать",
     u"Auto"},
    {"ChartSeriesOrderInLegend", u"ПорядокСерийВЛегендеДиаграммы", 3, 0, u"Auto", 2, u"Reverse",
     u"Обратный", u"Auto"},
    {"ChartPointsAxisValuesSource", u"ИсточникЗначенийОсиТочекДиаграммы", 3, 0, u"Auto", 2,
     u"Points", u"Точки", u"Auto"},
    {"ChartBubbleSizeValueSource", u"ИсточникЗначенияРазмераПузырькаДиаграммы", 3, 0, u"None", 2,
     u"NextSeries", u"СледующаяСерия", u"None"},
    {"ChartBubbleSizing", u"ВлияниеРазмераНаПузырекДиаграммы", 4, 0, u"IncreaseDiameter", 3,
     u"DecreaseArea", u"УменьшениеПлощади", u"IncreaseDiameter"},
    {"BubbleChartNegativeValuesShowMode", u"ОтображениеОтрицательныхЗначенийПузырьковойДиаграммы",
     4, 0, u"DontShow", 3, u"InvertedBackColor", u"ИнвертированныйЦветФона", u"DontShow"},
    {"ChartPointsConnectionType", u"ТипСоединенияТочекДиаграммы", 3, 0, u"Auto", 2, u"DontConnect",
     u"НеСоединять", u"Auto"},
    {"ChartBoundaryDetectionMethod", u"СпособОпределенияОграничивающегоЗначенияДиаграммы", 3, 0,
     u"AutoDetect", 2, u"UseValueWithLimitations", u"ИспользоватьЗначениеСОграничением",
     u"AutoDetect"},
    {"ChartScaleTitleTextSource", u"СпособЗаполненияТекстаЗаголовкаШкалыДиаграммы", 3, 0, u"Auto",
     2, u"AutoText", u"АвтоТекст", u"Auto"},
    {"ShowChartScaleTitle", u"ОтображениеЗаголовкаШкалыДиаграммы", 3, 0, u"Auto", 2, u"Show",
     u"Отображать", u"Auto"},
    {"ChartScaleTitlePlacement", u"РасположениеЗаголовкаШкалыДиаграммы", 3, 0, u"WithAxis", 2,
     u"SpecialArea", u"ВВыделеннойОбласти", u"WithAxis"},
    {"BarChartPointsOrder", u"ПорядокОтображенияТочекГоризонтальнойГистограммы", 3, 0, u"Auto", 2,
     u"BottomToTop", u"СнизуВверх", u"Auto"},
    {"ChartGridLinesShowMode", u"ОтображениеЛинийСеткиДиаграммы", 3, 2, u"Auto", 0, u"Show",
     u"Отображать", u"Show"},
    {"ChartScaleLabelLocation", u"ПоложениеПодписейШкалыДиаграммы", 4, 0, u"Auto", 3, u"Outside",
     u"Снаружи", u"Auto"},
    {"ChartScaleLocation", u"ПоложениеШкалыДиаграммы", 3, 0, u"Auto", 2, u"Edge", u"Край", u"Auto"},
    {"ChartScaleMarkLocation", u"ПоложениеОтметокШкалыДиаграммы", 5, 0, u"Auto", 4, u"None", u"Нет",
     u"Auto"},
    {"ChartLegendPlacement", u"РасположениеЛегендыДиаграммы", 7, 0, u"Auto", 3, u"Top", u"Верх",
     u"Auto"},
    {"ChartTitleAreaPlacement", u"РасположениеОбластиЗаголовкаДиаграммы", 9, 0, u"Auto", 3, u"Top",
     u"Верх", u"Auto"},
    {"ChartPlotAreaPlacement", u"РасположениеОбластиПостроенияДиаграммы", 3, 0, u"Auto", 2,
     u"EmptySpace", u"СвободноеМесто", u"Auto"},
    {"ChartReferenceLinePosition", u"ПоложениеИнформационнойЛинииДиаграммы", 3, 0, u"Auto", 2,
     u"BetweenValues", u"МеждуЗначениями", u"Auto"},
    {"ChartReferenceBandBorderPosition", u"ПоложениеГраницыИнформационногоИнтервалаДиаграммы", 3, 0,
     u"Auto", 2, u"BetweenValues", u"МеждуЗначениями", u"Auto"},
    {"NonnumericChartValueUse", u"ИспользованиеНечисловыхЗначенийДиаграммы", 3, 0, u"Auto", 2,
     u"Skip", u"Пропускать", u"Auto"},
    {"PointsConnectionAcrossSkippedChartValuesType",
     u"ТипСоединенияТочекПриПропущенныхЗначенияхДиаграммы", 4, 0, u"Auto", 3,
     u"ConnectWithBaseValue", u"СоединениеСБазовымЗначением", u"Auto"},
    {"ChartValuesToolTipShowMode", u"ОтображениеПодсказкиЗначенийДиаграммы", 4, 0, u"Auto", 3,
     u"DontShow", u"НеОтображать", u"Auto"},
    {"ChartValuesToolTipFillType", u"ЗаполнениеПодсказкиЗначенийДиаграммы", 3, 0, u"Auto", 2,
     u"AllPointValues", u"ВсеЗначенияТочки", u"Auto"},
    {"ChartSelectionMode", u"РежимВыделенияДиаграммы", 4, 0, u"Auto", 3, u"None", u"Нет", u"Auto"},
    {"ShowChartPopupReferenceLine", u"ОтображатьВсплывающуюИнформационнуюЛиниюДиаграммы", 3, 0,
     u"Auto", 2, u"DontShow", u"НеОтображать", u"Auto"},
    {"ChartSeriesStackType", u"ТипНакопленияСерииДиаграммы", 4, 0, u"Auto", 3, u"StackedNormalized",
     u"СНакоплениемНормированная", u"Auto"},
    {"ChartSeriesGraphicalRepresentationType", u"ТипГрафическогоПредставленияСерииДиаграммы", 6, 0,
     u"Auto", 5, u"Column3D", u"ГистограммаОбъемная", u"Auto"},
    {"UsedChartValuesAxis", u"ИспользуемаяОсьЗначенийДиаграммы", 3, 0, u"Auto", 2, u"Additional",
     u"Дополнительная", u"Auto"},
    {"ChartValuesEditMode", u"РежимРедактированияЗначенийДиаграммы", 3, 0, u"Auto", 2, u"DontUse",
     u"НеИспользовать", u"Auto"},
    {"ChartValueEditState", u"СостояниеРедактированияЗначенияДиаграммы", 3, 0, u"InProgress", 2,
     u"Canceled", u"Отменено", u"InProgress"},
    {"ShowInGanttChart", u"ОтображениеВДиаграммеГанта", 3, 0, u"Auto", 2, u"DontShow",
     u"НеОтображать", u"Auto"},
    {"GanttChartTextPlacementType", u"ТипРазмещенияТекстаДиаграммыГанта", 3, 0, u"Auto", 2, u"Wrap",
     u"Переносить", u"Auto"},
    {"GanttChartIntervalTextRepresentation", u"ОтображениеТекстаИнтервалаДиаграммыГанта", 3, 0,
     u"Auto", 2, u"DontShow", u"НеОтображать", u"Auto"},
};

TEST(EnumItems, EveryEnumerationMatchesItsTable) {
  ASSERT_EQ(std::size(kEnumerationCases), static_cast<std::size_t>(kEnumerationCount));
  int32_t total = 0;
  for (int32_t index = 0; index < kEnumerationCount; ++index) {
    const EnumerationCase& expected = kEnumerationCases[index];
    SCOPED_TRACE(expected.name);
    const EnumerationDescriptor& enumeration = kEnumerations[index];
    EXPECT_EQ(utf8(enumeration.name.english), expected.name);
    EXPECT_EQ(utf8(enumeration.name.russian), utf8(expected.russianName));

    test::TypeObjectHandle<core::IContext> manager = makeManager(index);
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->getNProps(), expected.count);
    total += manager->getNProps();

    core::GenericValue first;
    ASSERT_TRUE(manager->getPropVal(0, first));
    EXPECT_EQ(itemNumber(first.getIValue()), expected.firstNumber);
    EXPECT_EQ(utf8(manager->getPropName(0, 0)), utf8(expected.firstName));

    const int32_t last = expected.count - 1;
    core::GenericValue lastValue;
    ASSERT_TRUE(manager->getPropVal(last, lastValue));
    EXPECT_EQ(itemNumber(lastValue.getIValue()), expected.lastNumber);
    EXPECT_EQ(utf8(manager->getPropName(last, 0)), utf8(expected.lastName));
    EXPECT_EQ(utf8(manager->getPropName(last, 1)), utf8(expected.lastRussianName));
    EXPECT_EQ(manager->getPropName(expected.count, 0), nullptr);

    com::ComPtr<core::IEnumValFactory> factory =
        com::queryInterface<core::IEnumValFactory>(manager.get());
    ASSERT_TRUE(factory);
    core::Value defaultValue = factory->getDefaultValue();
    std::string defaultName = "<none>";
    for (int32_t prop = 0; prop < manager->getNProps(); ++prop) {
      core::GenericValue value;
      manager->getPropVal(prop, value);
      if (value.getIValue() == defaultValue.getIValue())
        defaultName = utf8(manager->getPropName(prop, 0));
    }
    EXPECT_EQ(defaultName, utf8(expected.defaultName));
  }
  EXPECT_EQ(total, 335);
}

TEST(EnumItems, GroupsHoldTheirItemCounts) {
  struct GroupCase {
    const char* name;
    int32_t firstIndex;
    int32_t endIndex;
    int32_t items;
  };
  constexpr GroupCase kGroups[] = {
      {"first group, ChartType to ChartValuesBySeriesConnectionType", 0, 30, 173},
      {"second group, ChartColorPalette to ChartSeriesGraphicalRepresentationType", 30, 65, 144},
      {"third group, UsedChartValuesAxis to GanttChartIntervalTextRepresentation", 65, 71, 18},
  };
  for (const GroupCase& group : kGroups) {
    SCOPED_TRACE(group.name);
    int32_t items = 0;
    for (int32_t index = group.firstIndex; index < group.endIndex; ++index)
      items += static_cast<int32_t>(kEnumItemTables[index].items.size());
    EXPECT_EQ(items, group.items);
  }
}

TEST(EnumItems, NumbersAndKeysAreDistinctAndCoverEveryItem) {
  for (int32_t index = 0; index < kEnumerationCount; ++index) {
    const EnumItemTable& table = kEnumItemTables[index];
    SCOPED_TRACE(utf8(kEnumerations[index].name.english));
    std::set<int32_t> numbers;
    for (const core::EnumValItem& item : table.items) {
      EXPECT_TRUE(numbers.insert(item.number()).second) << "number " << item.number() << " twice";
      EXPECT_FALSE(item.deprecated());
      EXPECT_NE(item.name(), nullptr);
    }
    ASSERT_EQ(table.keys.size(), table.items.size() + 1);
    EXPECT_EQ(table.keys.back().key, nullptr);
    std::set<int32_t> keyed;
    std::set<std::string> keys;
    for (std::size_t row = 0; row + 1 < table.keys.size(); ++row) {
      const core::EnumPresentationKey& key = table.keys[row];
      ASSERT_NE(key.key, nullptr);
      EXPECT_TRUE(std::string_view(key.key).starts_with("IDS_")) << key.key;
      EXPECT_TRUE(keys.insert(key.key).second) << key.key << " serves two items";
      keyed.insert(key.number);
    }
    EXPECT_EQ(keyed, numbers);
  }
}

TEST(EnumItems, DisplayOrderIsNotNumberOrder) {
  struct OrderCase {
    int32_t index;
    std::vector<int32_t> numbers;
  };
  const OrderCase kCases[] = {
      {0, {0,  1,  2,  3,  4,  5,  28, 6,  7,  29, 8,  9,  30, 10, 11, 31,
           12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 32, 22, 23, 24, 25, 26,
           27, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46}},
      {2, {0, 1, 2, 3, 4, 6, 8, 5, 7, 9, 10}},
      {12, {5, 10, 20, 30, 40, 50, 60, 70}},
      {15, {1, 2, 3, 4}},
      {30, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {48, {2, 1, 0}},
      {52, {0, 4, 5, 1, 6, 2, 3}},
      {53, {0, 5, 2, 7, 4, 6, 1, 8, 3}},
  };
  for (const OrderCase& c : kCases) {
    SCOPED_TRACE(utf8(kEnumerations[c.index].name.english));
    test::TypeObjectHandle<core::IContext> manager = makeManager(c.index);
    ASSERT_TRUE(manager);
    std::vector<int32_t> numbers;
    for (int32_t prop = 0; prop < manager->getNProps(); ++prop) {
      core::GenericValue value;
      ASSERT_TRUE(manager->getPropVal(prop, value));
      numbers.push_back(itemNumber(value.getIValue()));
    }
    EXPECT_EQ(numbers, c.numbers);
  }
}

}  // namespace
}  // namespace chart
