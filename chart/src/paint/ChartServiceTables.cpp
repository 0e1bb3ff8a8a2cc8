/*
 * Answers fixed table lookups by index and builds the reference to a chart type's icon. Both
 * colour words of a pair go through one helper, so they come from the same table entry, and the
 * colour-object getters wrap those words. The lookups keep no state, so they can be called in any
 * order.
 */
#include "paint/ChartServiceTables.h"

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "module/ModuleStatics.h"
#include "platform/core/Url.h"

namespace chart {

namespace {

struct ColorPair {
  uint32_t first;
  uint32_t second;
};

constexpr ColorPair kColorPairs[ChartServiceTables::kColorPairCount] = {
    {0x0000FF, 0x33FF00}, {0x993300, 0x00FFFF}, {0x009900, 0x9999FF}, {0x0099CC, 0xFFCC66},
    {0x0000CC, 0x669900}, {0x996600, 0x00CCFF}, {0xCCFF00, 0x9966FF}, {0x0099FF, 0xFF6633},
    {0x000099, 0xCCCC00}, {0xFF9999, 0x0066CC}, {0x999900, 0x9900CC}, {0x009999, 0xFF3399},
    {0xCC00CC, 0x00CC66}, {0xCC0066, 0x00CCCC}, {0x66FF99, 0xFF66FF}, {0x66CCCC, 0xFFCC99},
};

// Rhomb, Rect, Circle, repeated: neighbouring series get different markers.
constexpr int32_t kCycleCodes[8] = {3, 1, 2, 3, 1, 2, 3, 1};

constexpr uint32_t kChartTypePictureOptions = 257;

const ColorPair& colorPair(int32_t index) {
  // Unsigned, so that the offset wraps instead of overflowing at the top of the int range.
  return kColorPairs[(static_cast<uint32_t>(index) + 4u) & 15u];
}

}  // namespace

uint32_t ChartServiceTables::paletteColorWord(int32_t index) { return colorPair(index).first; }

uint32_t ChartServiceTables::paletteColorWord2(int32_t index) { return colorPair(index).second; }

core::Color ChartServiceTables::paletteColor(int32_t index) {
  return core::Color(paletteColorWord(index));
}

core::Color ChartServiceTables::paletteColor2(int32_t index) {
  return core::Color(paletteColorWord2(index));
}

int32_t ChartServiceTables::chartTypeGroup(int32_t chartType) {
  // The namespace qualifier is needed: unqualified, the name would find this member and recurse
  // without end.
  return chart::chartTypeGroup(chartType);
}

int32_t ChartServiceTables::cycleCode(int32_t index) {
  // Wrapping from index 7 to 8 gives codes 1 then 3, so neighbours differ there too.
  return kCycleCodes[static_cast<uint32_t>(index) & 7u];
}

void ChartServiceTables::chartTypePicture(int32_t chartType, core::KyPicture& picture) {
  tql::WString path;
  for (const char* c = kModuleName; *c; ++c) path.push_back(static_cast<char16_t>(*c));
  path.append(u"/charttypes.png");
  const core::URL location(core::URL::kResourceScheme, path.view(), false);
  picture.setResource(location, core::kLastPixel, kChartTypePictureOptions);
  if (isNamedChartType(chartType)) picture.setFrame(chartType, 0);
}

}  // namespace chart
