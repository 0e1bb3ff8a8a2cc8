/*
 * Computes palette colours without keeping any state of its own. A palette kind leads to one of
 * four sources: a fixed table, the user's colour list, shades of one base colour, or a blend of
 * two colours. Shading converts the base to hue, whiteness and blackness, shifts the last two and
 * converts back, while blending works on each channel directly. User colours and the chosen
 * gradient ends first pass through resolve, which asks the application environment. The count for
 * a kind and the colour at an index are separate paths that have to agree on which table a kind
 * uses.
 */
#include "script/PaletteColorAlgorithm.h"

#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/CompositeID.h"
#include "platform/core/MODX_Process.h"
#include "platform/host/AppEnvironment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace chart {

namespace {

// Entries are colour words with red in the low byte: 0x7280FA is red 0xFA, green 0x80, blue 0x72.
const std::vector<uint32_t> kPalette8 = {0x7280FA, 0xE16941, 0x8CE6F0, 0x578B2E,
                                         0xEEEEAF, 0xD670D7, 0x3F85CD, 0xC0C0C0};

// The repeats (items 13 and 25, 10 and 27, 17 and 29) are part of the table.
const std::vector<uint32_t> kPalette32 = {
    0x352AD0, 0x01E1FE, 0x19CC19, 0xE5B219, 0xCC1919, 0xFF19CC, 0x191999, 0x19CCFF,
    0x199919, 0xE57F19, 0x991919, 0xE51999, 0x19197F, 0x19B2FF, 0x197F19, 0xE54C19,
    0x661919, 0xB2197F, 0x191966, 0x412BF5, 0x2AFFFF, 0x19E519, 0xE5FF19, 0xFF1919,
    0xFF19E5, 0x19B2FF, 0x196619, 0x991919, 0x4C1919, 0xB2197F, 0x19194C, 0x194C19};

const std::vector<uint32_t> kPastel = {0xA5EDF1, 0xFFB9DA, 0xFFF687, 0xDEB9FF, 0xBDFF83,
                                       0xAEAEFF, 0x9CC4FF, 0x96FBFF, 0x7EFFCA, 0xBDF99B};

const std::vector<uint32_t> kBright = {0xFFCB00, 0x00D5FF, 0x6900E7, 0x0073FF, 0x00FFB0,
                                       0x0000FF, 0xFF00E3, 0x2FD281, 0xFF8F59, 0x0000E3};

const std::vector<uint32_t> kSoft = {0xFFC84C, 0x7987FF, 0x00C0FF, 0x6EC25F, 0xF2999E, 0x66CBEC,
                                     0xFF65C7, 0xC8D171, 0x4CFFB1, 0xECB466, 0xEC66A7, 0xE879FF,
                                     0x906DAB, 0x6B99C3, 0xC9C0B1, 0xB49EB4, 0x4D6D9F, 0x40AFFA,
                                     0x73B0B0, 0x747AAC, 0x9AB4C1, 0xE5CC74, 0x9A8BC2, 0x899899,
                                     0x749B6E, 0xC9A18F, 0x7F7C7B, 0xAD9E80, 0x5865C2, 0x3ED1D8};

const std::vector<uint32_t> kWarm = {0x2362F2, 0x1BA4FA, 0x6A7BF1, 0x05F2FF, 0x56E5BF, 0x03D2FF,
                                     0x5A8FF7, 0x40B0FC, 0x94A2FA, 0x67F5FF, 0x8FF0C8, 0x5EDCFF,
                                     0x174DBF, 0x1282C4, 0x1426BB, 0x01BECD, 0x42B781, 0x06A6C8};

const std::vector<uint32_t> kCold = {0xA48B58, 0x93B54A, 0xB88180, 0xDFAA67, 0xD8C17B,
                                     0x7A6100, 0x6B8536, 0x965C6E, 0x9B5B14, 0xBEA400,
                                     0xD6B98B, 0xB6CD9F, 0xD0A7B2, 0xE3BA60, 0xEBD6A7};

const std::vector<uint32_t> kSoftAdaptiveLines = {
    0xFFB42D, 0x6C6BF6, 0x2BBDFF, 0x4DAD3E, 0xED7F7B, 0x1D95F1, 0xCF73A9, 0xB4C050,
    0x64C791, 0xEFC491, 0xE24482, 0xC77FD8, 0x714C90, 0x4A7BAE, 0xB6AA97, 0x876987,
    0x2E4C82, 0x6094E2, 0x529696, 0x535991, 0x7C9BAB, 0xDADA72, 0x7C6BAD, 0x697A7B,
    0x537D4D, 0xB68470, 0x5A5A5A, 0x92815F, 0x3844AD, 0x22C0C9};

const std::vector<uint32_t> kNoTable;

// Base colours of the shade kinds Blue, Orange, Green, Yellow and Gray.
constexpr uint32_t kShadeBases[] = {0x986D3F, 0x2461BA, 0x307B4E, 0x0096C8, 0x1A1A1A};

// What automatic gradient ends stand for: yellow at the start, dark red at the end.
constexpr uint32_t kAutoGradientStart = 0x00FFFF;
constexpr uint32_t kAutoGradientEnd = 0x0C0CCB;
constexpr uint32_t kShadeSpread = 204;

uint32_t red(uint32_t word) { return word & 0xFFu; }
uint32_t green(uint32_t word) { return (word >> 8) & 0xFFu; }
uint32_t blue(uint32_t word) { return (word >> 16) & 0xFFu; }

// An index past the end wraps round, so item 9 of an eight-colour table is entry 1. The table must
// not be empty, because the remainder would divide by zero.
uint32_t tableColor(const std::vector<uint32_t>& table, uint32_t index) {
  return table[index % table.size()];
}

}  // namespace

// Kinds without a table get the empty one, whose size is 0 and which must not reach tableColor.
// The references stay valid because the tables have static storage.
const std::vector<uint32_t>& PaletteColorAlgorithm::fixedTable(PaletteKind kind, bool forLine) {
  switch (kind) {
    case PaletteKind::Palette8:
      return kPalette8;
    case PaletteKind::Palette32:
      return kPalette32;
    case PaletteKind::Pastel:
      return kPastel;
    case PaletteKind::Bright:
      return kBright;
    case PaletteKind::Soft:
      return kSoft;
    case PaletteKind::Warm:
      return kWarm;
    case PaletteKind::Cold:
      return kCold;
    case PaletteKind::SoftAdaptive:
      return forLine ? kSoftAdaptiveLines : kSoft;
    default:
      return kNoTable;
  }
}

uint32_t PaletteColorAlgorithm::paletteColorAt(uint32_t index, int32_t kind, uint32_t count,
                                               bool forLine) const {
  switch (static_cast<PaletteKind>(kind)) {
    case PaletteKind::Palette8:
    case PaletteKind::Palette32:
    case PaletteKind::Pastel:
    case PaletteKind::Bright:
    case PaletteKind::Soft:
    case PaletteKind::Warm:
    case PaletteKind::Cold:
    case PaletteKind::SoftAdaptive:
      return tableColor(fixedTable(static_cast<PaletteKind>(kind), forLine), index);
    case PaletteKind::Blue:
    case PaletteKind::Orange:
    case PaletteKind::Green:
    case PaletteKind::Yellow:
    case PaletteKind::Gray:
      // The subtraction relies on Blue to Gray being consecutive and in the order of kShadeBases:
      // Green is 9 - 7 = 2, which picks 0x307B4E.
      return paletteShade(kShadeBases[kind - static_cast<int32_t>(PaletteKind::Blue)], index, count,
                          false);
    case PaletteKind::Custom:
      // Guards the remainder below against an empty list.
      if (m_settings.colors.empty()) return 0;
      return resolve(m_settings.colors[index % m_settings.colors.size()]);
    case PaletteKind::Gradient:
      return paletteGradient(index, count);
    // The recursion is one level deep, since neither choice is Auto. The version test has to match
    // the one in paletteColorCount.
    case PaletteKind::Auto: {
      const PaletteKind chosen = compatibilityVersion() >= kVersion8_3_11
                                     ? PaletteKind::SoftAdaptive
                                     : PaletteKind::Palette32;
      return paletteColorAt(index, static_cast<int32_t>(chosen), count, forLine);
    }
  }
  return 0;
}

int32_t PaletteColorAlgorithm::paletteColorCount(int32_t kind) const {
  switch (static_cast<PaletteKind>(kind)) {
    case PaletteKind::Palette8:
    case PaletteKind::Palette32:
    case PaletteKind::Pastel:
    case PaletteKind::Bright:
    case PaletteKind::Soft:
    case PaletteKind::Warm:
    case PaletteKind::Cold:
    case PaletteKind::SoftAdaptive:
      return static_cast<int32_t>(fixedTable(static_cast<PaletteKind>(kind)).size());
    case PaletteKind::Blue:
    case PaletteKind::Orange:
    case PaletteKind::Green:
    case PaletteKind::Yellow:
    case PaletteKind::Gray:
    case PaletteKind::Gradient: {
      // Without a chart there is no demand to ask for, so two colours are listed.
      const int32_t demand = m_chart ? m_chart->paletteColorDemand() : 2;
      // A chart that does not own this description answers a negative demand: no colours.
      if (demand < 0) return 0;
      const int32_t limit = m_settings.maxColors;
      // The limit can only lower the demand: limit 5 with demand 8 gives 5, while limit 0 or 12
      // gives 8.
      return (limit > 0 && limit < demand) ? limit : demand;
    }
    case PaletteKind::Custom:
      return static_cast<int32_t>(m_settings.colors.size());
    case PaletteKind::Auto:
      // These are the sizes of kPalette32 and of the two SoftAdaptive tables, written out as
      // numbers; they must change together with the tables and with the choice in paletteColorAt.
      return compatibilityVersion() < kVersion8_3_11 ? 32 : 30;
  }
  return 0;
}

uint32_t PaletteColorAlgorithm::limitedCount(uint32_t count) const {
  uint32_t n = count;
  // The sign is tested before the cast, otherwise a negative maximum would turn into a huge
  // unsigned limit.
  if (m_settings.maxColors > 0 && count >= static_cast<uint32_t>(m_settings.maxColors)) {
    n = static_cast<uint32_t>(m_settings.maxColors);
  }
  // At least 1, so that callers can take a remainder by the result.
  return n == 0 ? 1 : n;
}

// Moves whiteness and blackness in opposite directions by a step that grows evenly with the index.
// For the base 0x1A1A1A and three items, w is 26, k is 229 and span is 203 + 204 = 407, so the
// steps are 0, 101 and 203 and the colours 0x1A1A1A, 0x7F7F7F and 0xE5E5E5.
uint32_t PaletteColorAlgorithm::paletteShade(uint32_t base, uint32_t index, uint32_t count,
                                             bool reverse) const {
  const uint32_t n = limitedCount(count);
  const HwbColor hwb = rgbToHwb(static_cast<int32_t>(red(base)), static_cast<int32_t>(green(base)),
                                static_cast<int32_t>(blue(base)));
  const int32_t w = hwb.whiteness;
  const int32_t k = hwb.blackness;
  // A base with equal whiteness and blackness counts as light and is darkened.
  const bool isDark = k > w;
  const uint64_t span = static_cast<uint64_t>(std::abs(k - w)) + kShadeSpread;
  uint32_t j = index % n;
  if (reverse) j = n - 1 - j;
  // In 64 bits so that a large count cannot overflow the product; the quotient never exceeds
  // span, so the step fits any int.
  const int32_t step = n == 1 ? 0 : static_cast<int32_t>((uint64_t{j} * span / (n - 1)) / 2);
  int32_t whiteness = 0;
  int32_t blackness = 0;
  if (isDark) {
    if (step <= k) {
      whiteness = w + step;
      blackness = k - step;
    } else {
      // Once blackness is used up, whiteness takes the rest at double rate, and the two formulas
      // meet at step == k. The base 0x986D3F has w 63 and k 103; its last step is 244 / 2 = 122,
      // giving whiteness 63 + 244 - 103 = 204. As twice the step is at most span, this never
      // exceeds 204.
      whiteness = w + 2 * step - k;
      blackness = 0;
    }
  } else if (step <= w) {
    whiteness = w - step;
    blackness = k + step;
  } else {
    whiteness = 0;
    // The mirror case: whiteness is used up, and blackness likewise ends at no more than 204.
    blackness = k + 2 * step - w;
  }
  return hwbToRgb(hwb.hue, whiteness, blackness);
}

uint32_t PaletteColorAlgorithm::paletteGradient(uint32_t index, uint32_t count) const {
  const uint32_t n = limitedCount(count);
  const bool isStartAutomatic = m_settings.startColor.isAutomatic();
  const bool isEndAutomatic = m_settings.endColor.isAutomatic();
  if (isStartAutomatic && isEndAutomatic)
    return blendColorWords(kAutoGradientStart, kAutoGradientEnd, index, n);
  // With only the end colour chosen, the shade is counted backwards so that the last item has step
  // 0 and sits at that colour. The count is already limited here, and limiting it again in
  // paletteShade changes nothing.
  if (isStartAutomatic) return paletteShade(resolve(m_settings.endColor), index, n, true);
  if (isEndAutomatic) return paletteShade(resolve(m_settings.startColor), index, n, false);
  return blendColorWords(resolve(m_settings.startColor), resolve(m_settings.endColor), index, n);
}

uint32_t PaletteColorAlgorithm::autoStartColor() const {
  if (m_settings.endColor.isAutomatic()) return kAutoGradientStart;
  // Item 0 of a reversed pair takes the full step, span / 2. That is the same for every count of
  // two or more, so a pair is enough to find the far end of a longer gradient. With a maximum of 1
  // the step is 0.
  return paletteShade(m_settings.endColor.colorRef(), 0, 2, true);
}

uint32_t PaletteColorAlgorithm::autoEndColor() const {
  if (m_settings.startColor.isAutomatic()) return kAutoGradientEnd;
  return paletteShade(m_settings.startColor.colorRef(), 1, 2, false);
}

// Weights each channel separately and rounds down. Item 1 of 3 between 0x00FFFF and 0x0C0CCB has
// divisor 2, so red is (255 + 203) / 2 = 229, green 133 and blue 6, which makes 0x0685E5.
uint32_t PaletteColorAlgorithm::blendColorWords(uint32_t a, uint32_t b, uint32_t t, uint32_t n) {
  if (n == 0) return 0;
  uint64_t position = t;
  uint64_t divisor = 0;
  // One item would give a divisor of 0; position 1 of 2 yields the midpoint instead.
  if (n == 1) {
    position = 1;
    divisor = 2;
  } else {
    // Wrapping keeps position at or below the divisor, so the unsigned subtraction in channel
    // cannot go below zero.
    if (position >= n) position %= n;
    divisor = n - 1;
  }
  const auto channel = [&](uint32_t x, uint32_t y) {
    return static_cast<uint32_t>(((divisor - position) * x + position * y) / divisor);
  };
  return channel(red(a), red(b)) | (channel(green(a), green(b)) << 8) |
         (channel(blue(a), blue(b)) << 16);
}

// The smallest channel selects the odd number j from which the hue is measured, and f moves it by
// up to 1 either way. Pure yellow gives 1, green 2, blue 4 and red 5 + 1 = 6, which is why
// hwbToRgb accepts 6 beside 0.
HwbColor PaletteColorAlgorithm::rgbToHwb(int32_t r, int32_t g, int32_t b) {
  const int32_t v = std::max(r, std::max(g, b));
  const int32_t w = std::min(r, std::min(g, b));
  HwbColor result{-1.0f, w, 255 - v};
  // A grey keeps hue -1; going on would divide by zero.
  if (v == w) return result;
  int32_t f = 0;
  int32_t j = 0;
  if (r == w) {
    f = g - b;
    j = 3;
  } else if (g == w) {
    f = b - r;
    j = 5;
  } else {
    f = r - g;
    j = 1;
  }
  result.hue = static_cast<float>(j) - static_cast<float>(f) / static_cast<float>(v - w);
  return result;
}

uint32_t PaletteColorAlgorithm::hwbToRgb(float hue, int32_t w, int32_t k) {
  // The exact comparison works because rgbToHwb stores -1 itself and shading passes the hue on
  // unchanged. A grey takes its level from whiteness alone.
  if (hue == -1.0f) {
    const uint32_t level = static_cast<uint32_t>(w) & 0xFFu;
    return level | (level << 8) | (level << 16);
  }
  // Only the hues the rules produce (0..6) have a sector; anything else, NaN included, is no
  // colour rather than an out-of-range conversion.
  if (!(hue >= 0.0f && hue < 7.0f)) return 0;
  const int32_t v = 255 - k;
  const int32_t i = static_cast<int32_t>(std::floor(hue));
  float f = hue - static_cast<float>(i);
  // The middle channel rises in even sectors and falls in odd ones, so the fraction is turned
  // round: hue 1.25 gives 0.75, and red is three quarters of the way from w to v.
  if (i % 2 != 0) f = 1.0f - f;
  const int32_t m = w + static_cast<int32_t>(static_cast<float>(v - w) * f);
  int32_t r = 0;
  int32_t g = 0;
  int32_t b = 0;
  switch (i) {
    case 0:
    case 6:
      r = v;
      g = m;
      b = w;
      break;
    case 1:
      r = m;
      g = v;
      b = w;
      break;
    case 2:
      r = w;
      g = v;
      b = m;
      break;
    case 3:
      r = w;
      g = m;
      b = v;
      break;
    case 4:
      r = m;
      g = w;
      b = v;
      break;
    case 5:
      r = v;
      g = w;
      b = m;
      break;
    default:
      return 0;
  }
  return (static_cast<uint32_t>(r) & 0xFFu) | ((static_cast<uint32_t>(g) & 0xFFu) << 8) |
         ((static_cast<uint32_t>(b) & 0xFFu) << 16);
}

uint32_t PaletteColorAlgorithm::resolve(const core::Color& color) const {
  host::AppEnvironment* environment = getAppEnvironment();
  // Without an environment there is no style lookup, and the colour's own word is the answer.
  if (!environment) return color.colorRef();
  com::ComPtr<IUnknown> style;
  if (m_chart) {
    style = m_chart->paletteStyle();
  } else if (core::MODX_Process* process = core::current_process()) {
    // A description of its own resolves against a fresh default style; without one the
    // environment is asked with no style object.
    void* raw = nullptr;
    if (process->createObject(ids::kCLSID_Style, ids::kIID_Style, &raw)) {
      // adopt takes over the reference received from createObject; adding another would leak the
      // style, since each call without a chart creates a new one.
      style = com::ComPtr<IUnknown>::adopt(static_cast<IUnknown*>(raw));
    }
  }
  return environment->styleColor(color, style.get(), core::kInvalidKyStyleEntryId);
}

}  // namespace chart
