#include "engine/ChartSubObjectSlots.h"

// Series colours from the palette: the colours painters take for palette-coloured items, the
// colours the palettes are asked for, and the operations that turn palette colours into explicit
// ones.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ChartTypes.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IValueAppearance.h"
#include "engine/ReferenceInterfaces.h"
#include "module/ModuleStatics.h"
#include "module/ProcessServices.h"
#include "platform/core/RecordValues.h"

namespace chart {

namespace {

// Palette kinds whose colours follow from the number of items, so a table's palette indexes
// cannot pick distinct colours from them.
constexpr int32_t kPaletteBlue = 7;
constexpr int32_t kPaletteOrange = 8;
constexpr int32_t kPaletteGreen = 9;
constexpr int32_t kPaletteYellow = 10;
constexpr int32_t kPaletteGray = 11;
constexpr int32_t kPaletteCustom = 12;
constexpr int32_t kPaletteGradient = 13;

bool isShadePalette(int32_t kind) {
  switch (kind) {
    case kPaletteBlue:
    case kPaletteOrange:
    case kPaletteGreen:
    case kPaletteYellow:
    case kPaletteGray:
    case kPaletteGradient:
      return true;
    default:
      return false;
  }
}

/// The colour a value object holds, when it is a colour value.
std::optional<core::Color> colorOfValue(const core::Value& value) {
  if (!value.isObject()) return std::nullopt;
  com::ComPtr<core::IColorValue> object = value.queryObject<core::IColorValue>();
  if (!object) return std::nullopt;
  core::Color color;
  object->get(color);
  return color;
}

/// Explicit colours compare by their RGB word; other kinds by the whole setting.
bool sameColor(const core::Color& a, const core::Color& b) {
  if (a.isAbsolute() && b.isAbsolute()) return a.colorRef() == b.colorRef();
  return a == b;
}

bool sameObject(IUnknown* a, IUnknown* b) {
  if (!a || !b) return false;
  com::ComPtr<IUnknown> first = com::queryInterface<IUnknown>(a);
  com::ComPtr<IUnknown> second = com::queryInterface<IUnknown>(b);
  return first && first == second;
}

core::Color explicitColor(uint32_t word) { return core::Color(word & 0x00FFFFFFu); }

/// A series whose key asked the table for a palette index.
struct PendingColor {
  int32_t series;
  int32_t paletteIndex;
};

}  // namespace

// Colours by series identity and palette index.

const core::Color* ChartSubObjectSlots::getSeriesColorById(int64_t seriesId) {
  int32_t index = 0;
  if (!findSeriesIndexById(seriesId, index)) return &emptyColor();
  const SeriesData* record = getRenderSeries(index);
  return record ? &record->Color : &emptyColor();
}

void ChartSubObjectSlots::getSeriesPaletteColorById(core::Color& out, int64_t seriesId) {
  int32_t index = 0;
  if (!findSeriesIndexById(seriesId, index)) {
    out = emptyColor();
    return;
  }
  getSeriesPaletteColor(out, index);
}

void ChartSubObjectSlots::getSeriesPaletteColor(core::Color& out, int32_t series) {
  int32_t count = dataSets().inUse().SeriesCount;
  // With sizes from the next series only every second series is drawn.
  if (chartTypeOf(props().ChartType) == ChartType::Bubble && props().BubbleSizeValueSource == 2)
    count /= 2;
  if (!paletteColorAt(series, count, seriesIsLine(series), out)) out = emptyColor();
}

void ChartSubObjectSlots::getPointPaletteColor(core::Color& out, int32_t point) {
  if (!paletteColorAt(point, dataSets().inUse().PointCount, false, out)) out = emptyColor();
}

int32_t ChartSubObjectSlots::getPaletteColorCount(IUnknown* description) {
  if (sameObject(description, m_subObjects.palette())) {
    int32_t count = dataSets().inUse().SeriesCount;
    if (chartTypeOf(props().ChartType) == ChartType::Bubble && props().BubbleSizeValueSource == 2)
      count /= 2;
    return count;
  }
  if (sameObject(description, m_subObjects.referenceBandsPalette())) {
    int64_t count = 0;
    for (IUnknown* bands : {m_subObjects.references(SubObjectReferences::PointsBands),
                            m_subObjects.references(SubObjectReferences::ValuesBands)})
      if (com::ComPtr<IReferenceItemCollection> collection =
              com::queryInterface<IReferenceItemCollection>(bands))
        count += collection->count();
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
  }
  return -1;
}

bool ChartSubObjectSlots::paletteColorAt(int32_t k, int32_t n, bool isLine,
                                         core::Color& out) const {
  // The summary series asks for item -1, which the palette takes as the largest index.
  if (!m_subObjects.palette() || k < -1 || n < 0) return false;
  uint32_t word =
      m_subObjects.palette()->colorAt(static_cast<uint32_t>(k), static_cast<uint32_t>(n), isLine);
  out = core::Color(word & 0x00FFFFFFu);
  return true;
}

// Palette colours made explicit.

void ChartSubObjectSlots::applyPaletteColorsToSeries() {
  int32_t count = dataSets().inUse().SeriesCount;
  if (chartTypeOf(props().ChartType) == ChartType::Bubble && props().BubbleSizeValueSource == 2)
    count /= 2;
  for (int32_t i = 0; i < dataSets().own().Series.size(); ++i) {
    core::Color color;
    if (paletteColorAt(i, count, seriesIsLine(i), color))
      editDataSets().editOwn().Series.edit(i).Color = color;
  }
}

void ChartSubObjectSlots::applyPaletteColorsToPoints() {
  for (int32_t j = 0; j < dataSets().own().Points.size(); ++j) {
    core::Color color;
    if (paletteColorAt(j, dataSets().inUse().PointCount, false, color))
      editDataSets().editOwn().Points.edit(j).setColor(color);
  }
}

void ChartSubObjectSlots::fillSeriesColors(IUnknown* appearance) {
  if (!appearance) {
    materializePaletteColors();
    return;
  }
  fillSeriesColorsByValue(appearance);
}

void ChartSubObjectSlots::materializePaletteColors() {
  if (!m_subObjects.palette()) return;
  const uint32_t count = static_cast<uint32_t>(dataSets().own().Series.size());
  for (int32_t i = 0; i < dataSets().own().Series.size(); ++i) {
    if (!dataSets().own().Series[i].Color.isAutomatic()) continue;
    editDataSets().editOwn().Series.edit(i).Color =
        explicitColor(m_subObjects.palette()->colorAt(static_cast<uint32_t>(i), count, false));
  }
}

void ChartSubObjectSlots::fillSeriesColorsByValue(IUnknown* appearance) {
  com::ComPtr<IValueAppearance> table = com::queryInterface<IValueAppearance>(appearance);
  if (!table)
    core::throwPlatformError(u"The series colours by value come from a ValueAppearance value");

  // Every answer of the table is gathered before a series changes, so a failing lookup leaves the
  // colours as they were.
  const tql::WString language = languageOfTexts();
  std::vector<std::pair<int32_t, core::Color>> given;
  std::vector<PendingColor> pending;
  std::vector<CLSID> keyTypes;
  for (int32_t i = 0; i < dataSets().own().Series.size(); ++i) {
    const SeriesData& record = dataSets().own().Series[i];
    if (!record.Color.isAutomatic()) continue;
    core::Value key = record.Value;
    if (key.isUndefined()) {
      tql::WString text = record.getText(language.view());
      if (!text.empty()) key = core::Value(std::move(text));
    }
    if (key.isUndefined()) continue;
    // A value without a stored appearance is given the next number of its type.
    const core::Value answer = table->obtain(key);
    if (std::optional<core::Color> color = colorOfValue(answer)) {
      given.emplace_back(i, *color);
      continue;
    }
    if (!answer.isNumeric()) continue;
    pending.push_back({i, answer.getNumeric().toInt32()});
    const CLSID type = key.type().getCLSID();
    bool known = false;
    for (const CLSID& seen : keyTypes) known = known || seen == type;
    if (!known) keyTypes.push_back(type);
  }

  IChartColorPaletteDescription* palette = m_subObjects.palette();
  const bool shades = palette && isShadePalette(palette->getColorPalette());
  std::vector<std::pair<int32_t, core::Color>> chosen;
  if (palette && !shades) {
    // The palette's own colours that the table hands out explicitly are left to those keys.
    std::vector<core::Color> tableColors;
    for (const CLSID& keyType : keyTypes)
      for (const auto& [key, entry] : table->getTypeMap(keyType))
        if (std::optional<core::Color> color = colorOfValue(entry.appearance))
          tableColors.push_back(*color);
    std::vector<core::Color> paletteColors;
    palette->getPaletteColors(paletteColors, palette->getColorPalette());
    std::vector<core::Color> remaining;
    for (const core::Color& color : paletteColors) {
      bool taken = false;
      for (const core::Color& tableColor : tableColors)
        taken = taken || sameColor(color, tableColor);
      if (!taken) remaining.push_back(color);
    }
    com::ComPtr<IChartColorPaletteDescription> custom;
    if (!remaining.empty()) {
      custom = createProcessObject<IChartColorPaletteDescription>(
          ids::kCLSID_ChartColorPaletteDescription);
      if (custom) {
        custom->setColors(remaining);
        custom->setColorPalette(kPaletteCustom);
      }
    }
    IChartColorPaletteDescription* source = custom ? custom.get() : palette;

    // Equal indexes give equal palette colours; the later series get a near colour not in use.
    std::set<uint32_t> used;
    for (const PendingColor& entry : pending) {
      uint32_t word = source->colorAt(static_cast<uint32_t>(entry.paletteIndex),
                                      static_cast<uint32_t>(dataSets().own().SeriesCount), false) &
                      0x00FFFFFFu;
      if (used.count(word)) word = makeDistinctColor(word, used);
      chosen.emplace_back(entry.series, explicitColor(word));
      used.insert(word);
    }
  }

  for (const auto& [series, color] : given)
    editDataSets().editOwn().Series.edit(series).Color = color;
  if (shades) {
    materializePaletteColors();
    return;
  }
  for (const auto& [series, color] : chosen)
    editDataSets().editOwn().Series.edit(series).Color = color;
}

uint32_t ChartSubObjectSlots::makeDistinctColor(uint32_t colorRef, const std::set<uint32_t>& used) {
  const core::HSV_Color hsv(core::RGB_Color::fromColorRef(colorRef));
  constexpr double kHalfWindow = 0.15;
  double lower = hsv.value - kHalfWindow;
  double upper = hsv.value + kHalfWindow;
  if (lower < 0.0) {
    upper -= lower;
    lower = 0.0;
  } else if (upper > 1.0) {
    lower -= upper - 1.0;
    upper = 1.0;
  }
  double step = 0.69 * (upper - lower);
  if (hsv.value > 0.5) step = -step;

  constexpr int32_t kCandidates = 10;
  double value = hsv.value + step;
  uint32_t candidate = 0;
  for (int32_t i = 0; i < kCandidates; ++i) {
    candidate = core::RGB_Color(core::HSV_Color(hsv.hue, hsv.saturation, value)).toColorRef();
    if (!used.count(candidate)) return candidate;
    // Later candidates wrap inside the window; the first one may lie just outside it.
    value += step;
    if (value > upper)
      value = value - upper + lower;
    else if (value < lower)
      value = upper - (lower - value);
  }
  return candidate;
}

}  // namespace chart
