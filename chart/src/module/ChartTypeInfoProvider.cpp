/*
 * Answers the host's question which chart types belong to a category, and creates the type objects
 * for some of them. The data are static tables: a block joins a list of categories to a list of
 * entries, and describeTypeBlocks turns the entries of each matching block into descriptions.
 * Names come from the entry itself or, for enumerations, from the enumeration catalogue. Pictures
 * come from the source that setService stores, so descriptions made before that call have none.
 */
#include "module/ChartTypeInfoProvider.h"

#include "enums/EnumCatalogue.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/com/ids/HostIds.h"

namespace chart {

namespace {

// Group heading for the entries that set inSystemEnumerations, in the language of the query.
const core::TermPair kSystemEnumerationsGroup{u"System enumerations", u"Системные перечисления"};

// Picture indexes start at 0, which the Chart entry uses, so the mark for no picture has to be
// negative.
constexpr int32_t kNoPicture = -1;
// A position in the description's flags, not a bit mask.
constexpr int32_t kOfferedFlag = 4;

// Categories of each block.
constexpr const GUID* kMainTypes[] = {&core::kUUIDNull, &core::kClientTypeInfoCategory,
                                      &core::kLogFormTypeInfoCategory,
                                      &core::kUserDefinedTypeInfoCategory};
// Only membership counts in these lists; the order of the categories has no effect on the result.
constexpr const GUID* kEditedValues[] = {
    &core::kEditTypeInfoCategory, &core::kFormTypeInfoCategory, &core::kClientTypeInfoCategory,
    &core::kFormSerializableValuesTypeInfoCategory, &core::kUUIDNull};
constexpr const GUID* kGridValues[] = {&core::kUUIDNull, &core::kGridTypeInfoCategory,
                                       &core::kClientTypeInfoCategory};
// The categories of kEditedValues and, in addition, kUserNonAvailableColumnCategory.
constexpr const GUID* kEnumerationValues[] = {&core::kEditTypeInfoCategory,
                                              &core::kFormTypeInfoCategory,
                                              &core::kClientTypeInfoCategory,
                                              &core::kFormSerializableValuesTypeInfoCategory,
                                              &core::kUUIDNull,
                                              &core::kUserNonAvailableColumnCategory};
// The one list without kUUIDNull. Chart stands in both kMainEntries and kMobileEntries, so adding
// the null category here would make a query for it describe Chart twice.
constexpr const GUID* kMobileTypes[] = {&core::kMobileAppTypeInfoCategory};
constexpr const GUID* kValueTypes[] = {&core::kUserNonAvailableColumnCategory,
                                       &core::kFormTypeInfoCategory,
                                       &core::kEditTypeInfoCategory,
                                       &core::kClientTypeInfoCategory,
                                       &core::kUUIDNull,
                                       &core::kUserDefinedTypeInfoCategory};
// The categories of kMainTypes plus the grid and edit categories, which is why the Gantt chart has
// a block apart from the other charts.
constexpr const GUID* kGanttTypes[] = {&core::kUUIDNull,
                                       &core::kClientTypeInfoCategory,
                                       &core::kLogFormTypeInfoCategory,
                                       &core::kUserDefinedTypeInfoCategory,
                                       &core::kGridTypeInfoCategory,
                                       &core::kEditTypeInfoCategory};

// The names of the types that are no enumerations: their script names.
const core::TermPair kChartName{u"Chart", u"Диаграмма"};
const core::TermPair kDendrogramName{u"Dendrogram", u"Дендрограмма"};
const core::TermPair kGaugeChartQualityBandsName{u"GaugeChartQualityBands",
                                                 u"ПолосыИзмерительнойДиаграммы"};
const core::TermPair kChartTrendlinesName{u"ChartTrendlines", u"ЛинииТрендаДиаграммы"};
const core::TermPair kChartReferenceBandsName{u"ChartReferenceBands",
                                              u"ИнформационныеИнтервалыДиаграммы"};
const core::TermPair kChartReferenceLinesName{u"ChartReferenceLines",
                                              u"ИнформационныеЛинииДиаграммы"};
const core::TermPair kChartLabelAreaName{u"ChartLabelArea", u"ОбластьПодписиДиаграммы"};
const core::TermPair kChartAxisName{u"ChartAxis", u"ОсьДиаграммы"};
const core::TermPair kChartScaleName{u"ChartScale", u"ШкалаДиаграммы"};
const core::TermPair kChartColorPaletteDescriptionName{u"ChartColorPaletteDescription",
                                                       u"ОписаниеПалитрыЦветовДиаграммы"};
const core::TermPair kChartReferenceLineName{u"ChartReferenceLine",
                                             u"ИнформационнаяЛинияДиаграммы"};
const core::TermPair kChartReferenceBandName{u"ChartReferenceBand",
                                             u"ИнформационныйИнтервалДиаграммы"};
const core::TermPair kGanttChartName{u"GanttChart", u"ДиаграммаГанта"};

// Entries hold the addresses of type ids and names, so whatever they point to must have static
// storage. The values are type, name, numeric id, membership of the system enumerations group and
// picture index.
constexpr TypeInfoEntry kMainEntries[] = {
    {&ids::kTYPE_Chart, &kChartName, 60030, false, 0},
    {&ids::kTYPE_Dendrogram, &kDendrogramName, 60050, false, 2},
};

// A null name sends typeName to the enumeration catalogue. A type added this way needs an entry in
// kEnumerations, or its description gets an empty name.
constexpr TypeInfoEntry kChartTypes[] = {
    {&ids::kTYPE_ChartType, nullptr, 100092, true, 4},
    {&ids::kTYPE_PivotChartType, nullptr, 100094, true, 5},
};

constexpr TypeInfoEntry kQualityBandsEntries[] = {
    {&ids::kTYPE_GaugeChartQualityBands, &kGaugeChartQualityBandsName, 100090, true, kNoPicture},
};

// The numeric id equals that of the quality bands, and both blocks answer the same categories, so
// this id can't serve as a unique key; the type id tells them apart.
constexpr TypeInfoEntry kTrendlinesEntries[] = {
    {&ids::kTYPE_ChartTrendlines, &kChartTrendlinesName, 100090, true, kNoPicture},
};

// The bands have no group and the lines have one: the pickers list them so.
constexpr TypeInfoEntry kReferenceEntries[] = {
    {&ids::kTYPE_ChartReferenceBands, &kChartReferenceBandsName, 60031, false, kNoPicture},
    {&ids::kTYPE_ChartReferenceLines, &kChartReferenceLinesName, 60031, true, kNoPicture},
};

constexpr TypeInfoEntry kValueTypeEntries[] = {
    {&ids::kTYPE_ChartLabelArea, &kChartLabelAreaName, 96380, false, kNoPicture},
    {&ids::kTYPE_ChartAxis, &kChartAxisName, 96382, false, kNoPicture},
    {&ids::kTYPE_ChartScale, &kChartScaleName, 96381, false, kNoPicture},
    {&ids::kTYPE_ChartColorPaletteDescription, &kChartColorPaletteDescriptionName, 96383, false,
     kNoPicture},
    {&ids::kTYPE_ChartReferenceLine, &kChartReferenceLineName, 96384, false, kNoPicture},
    {&ids::kTYPE_ChartReferenceBand, &kChartReferenceBandName, 96385, false, kNoPicture},
};

constexpr TypeInfoEntry kGanttEntries[] = {
    {&ids::kTYPE_GanttChart, &kGanttChartName, 60040, false, 1},
};

// All names here come from the catalogue. Numeric ids repeat: the first six entries share 100097
// and two others share 100100.
constexpr TypeInfoEntry kEnumerationTypes[] = {
    {&ids::kTYPE_ChartTrendlineApproximationType, nullptr, 100097, true, kNoPicture},
    {&ids::kTYPE_ChartTrendlineFactor, nullptr, 100097, true, kNoPicture},
    {&ids::kTYPE_StockChartUsedPointValue, nullptr, 100097, true, kNoPicture},
    {&ids::kTYPE_ShowInChartLegend, nullptr, 100097, true, kNoPicture},
    {&ids::kTYPE_ShowInChart, nullptr, 100097, true, kNoPicture},
    {&ids::kTYPE_ChartMarkerType, nullptr, 100097, true, kNoPicture},
    {&ids::kTYPE_ChartLabelLocation, nullptr, 100099, true, kNoPicture},
    {&ids::kTYPE_ChartBoundaryDetectionMethod, nullptr, 100100, true, kNoPicture},
    {&ids::kTYPE_ChartScaleTitleTextSource, nullptr, 100100, true, kNoPicture},
    {&ids::kTYPE_ShowChartScaleTitle, nullptr, 100101, true, kNoPicture},
    {&ids::kTYPE_ChartScaleTitlePlacement, nullptr, 100102, true, kNoPicture},
    {&ids::kTYPE_ChartGridLinesShowMode, nullptr, 100103, true, kNoPicture},
    {&ids::kTYPE_ChartScaleLabelLocation, nullptr, 100104, true, kNoPicture},
    {&ids::kTYPE_ChartScaleLocation, nullptr, 100106, true, kNoPicture},
    {&ids::kTYPE_ChartScaleMarkLocation, nullptr, 100107, true, kNoPicture},
    {&ids::kTYPE_ChartLabelsOrientation, nullptr, 100108, true, kNoPicture},
    {&ids::kTYPE_ChartLegendPlacement, nullptr, 100109, true, kNoPicture},
    {&ids::kTYPE_ChartPlotAreaPlacement, nullptr, 100110, true, kNoPicture},
    {&ids::kTYPE_ChartTitleAreaPlacement, nullptr, 100111, true, kNoPicture},
    {&ids::kTYPE_ChartReferenceLinePosition, nullptr, 100112, true, kNoPicture},
    {&ids::kTYPE_ChartReferenceBandBorderPosition, nullptr, 100113, true, kNoPicture},
    {&ids::kTYPE_ChartColorPalette, nullptr, 100114, true, kNoPicture},
    {&ids::kTYPE_ChartSeriesStackType, nullptr, 100115, true, kNoPicture},
    {&ids::kTYPE_ChartSeriesGraphicalRepresentationType, nullptr, 100116, true, kNoPicture},
    {&ids::kTYPE_UsedChartValuesAxis, nullptr, 100117, true, kNoPicture},
    {&ids::kTYPE_ChartValuesEditMode, nullptr, 100118, true, kNoPicture},
    {&ids::kTYPE_ChartValueEditState, nullptr, 100119, true, kNoPicture},
    {&ids::kTYPE_ShowInGanttChart, nullptr, 100120, true, kNoPicture},
    {&ids::kTYPE_GanttChartTextPlacementType, nullptr, 100121, true, kNoPicture},
    {&ids::kTYPE_GanttChartIntervalTextRepresentation, nullptr, 100122, true, kNoPicture},
};

// ChartType has no group here, although kChartTypes puts it in the system enumerations. A query
// for the mobile category yields just these two entries.
constexpr TypeInfoEntry kMobileEntries[] = {
    {&ids::kTYPE_Chart, &kChartName, 60030, false, 0},
    {&ids::kTYPE_ChartType, nullptr, 100092, false, 4},
};

// Results follow the order of the blocks, then of the entries within each. A query for
// kGridTypeInfoCategory gives quality bands, trendlines, reference bands, reference lines and the
// Gantt chart, the same five types that createTypeObject offers.
const TypeInfoBlock kBlocks[] = {
    {kMainTypes, kMainEntries},          {kEditedValues, kChartTypes},
    {kGridValues, kQualityBandsEntries}, {kGridValues, kTrendlinesEntries},
    {kGridValues, kReferenceEntries},    {kEnumerationValues, kEnumerationTypes},
    {kMobileTypes, kMobileEntries},      {kValueTypes, kValueTypeEntries},
    {kGanttTypes, kGanttEntries},
};

// The type objects that pickers of grid columns ask for.
constexpr const CLSID* kTypeObjectTypes[] = {
    &ids::kTYPE_GaugeChartQualityBands, &ids::kTYPE_ChartTrendlines,
    &ids::kTYPE_ChartReferenceBands, &ids::kTYPE_ChartReferenceLines, &ids::kTYPE_GanttChart};

// An entry's own name wins over the catalogue. The last resort is an empty string and not null,
// because the caller builds a WString from the result.
const char16_t* typeName(const TypeInfoEntry& entry, int32_t language) {
  if (entry.name) return core::term_string(*entry.name, language);
  for (const EnumerationDescriptor& enumeration : kEnumerations)
    if (enumeration.valueType == *entry.type) return core::term_string(enumeration.name, language);
  return u"";
}

// Compares the GUID values and not their addresses, so a caller may pass its own copy of a
// category.
bool listsCategory(const TypeInfoBlock& block, const GUID& category) {
  for (const GUID* listed : block.categories)
    if (*listed == category) return true;
  return false;
}

}  // namespace

// The span views the static table, so it stays valid while the module is loaded and the caller
// frees nothing.
std::span<const TypeInfoBlock> chartTypeInfoBlocks() { return kBlocks; }

// Appends to types without clearing it, so results of several calls can be gathered in one vector.
// A category that no block lists leaves the vector as it was.
void describeTypeBlocks(std::span<const TypeInfoBlock> blocks, const GUID& category,
                        int32_t language, core::IPictureSource* pictures,
                        std::vector<core::TypeDescription>& types) {
  for (const TypeInfoBlock& block : blocks) {
    // Categories belong to the block as a whole: either all its entries are described or none. An
    // entry that needs other categories has to go into another block.
    if (!listsCategory(block, category)) continue;
    for (const TypeInfoEntry& entry : block.entries) {
      // Made anew for each entry, so a picture or group name can't carry over from the entry
      // before.
      core::TypeDescription description;
      description.typeClsid = *entry.type;
      description.typeName = tql::WString(typeName(entry, language));
      description.numericId = entry.numericId;
      // Without a picture source the type is still described, only with no picture.
      if (pictures && entry.pictureIndex != kNoPicture) {
        // Starts as null because the result of getPicture isn't looked at; if the call writes
        // nothing, the description gets an empty picture.
        IUnknown* picture = nullptr;
        pictures->getPicture(&picture, entry.pictureIndex);
        description.picture = com::ComPtr<IUnknown>::adopt(picture);
      }
      description.flags[kOfferedFlag] = true;
      // The group name stays empty for other entries. In kReferenceEntries the lines get the
      // heading and the bands don't.
      if (entry.inSystemEnumerations)
        description.groupName = tql::WString(core::term_string(kSystemEnumerationsGroup, language));
      types.push_back(std::move(description));
    }
  }
}

void ChartTypeInfoProvider::describeTypes(const GUID& category, int32_t language,
                                          std::vector<core::TypeDescription>& types) {
  describeTypeBlocks(kBlocks, category, language, m_pictures.get(), types);
}

// The return value is the same pointer as *out, not a second reference: the one reference that
// detach gives up belongs to the caller through out. A type outside kTypeObjectTypes gives null in
// both places.
IUnknown* ChartTypeInfoProvider::createTypeObject(IUnknown** out, const CLSID& type, int32_t) {
  if (!out) return nullptr;
  *out = nullptr;
  // The loop doesn't stop at a match, so the types in the list must stay distinct; a repeated one
  // would create a second object and overwrite the pointer to the first.
  for (const CLSID* offered : kTypeObjectTypes)
    if (*offered == type) *out = createTypeObjectByClsid(type).detach();
  return *out;
}

// No type has an editor of its own here; out is still set to null so that the caller never reads
// an old pointer.
void ChartTypeInfoProvider::createTypeEditor(IUnknown** out, const CLSID&) {
  if (out) *out = nullptr;
}

// Takes only the picture source and ignores other service ids. A later call with that id replaces
// the source, and descriptions already made keep the pictures they have.
void ChartTypeInfoProvider::setService(IUnknown* service, const GUID& serviceId) {
  if (serviceId != ids::kIID_PictureSource) return;
  m_pictures = com::queryInterface<core::IPictureSource>(service);
}

}  // namespace chart
