#pragma once
// The rules by which a palette description turns item i of n into a colour: sixteen palette
// kinds, of which seven read fixed tables, five shade one base colour, one shades or blends
// between two chosen colours, one reads the user's own colours and two choose another kind.
//
// Colours here are colour words: red in bits 0-7, green in 8-15, blue in 16-23, bits 24-31 zero;
// 0 (black) is also the answer when there is no colour. Nothing is cached: the same inputs always
// give the same word.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Color.h"

namespace chart {

/// The palette kinds, the item numbers of the enumeration ChartColorPalette.
enum class PaletteKind : int32_t {
  Palette8 = 0,
  Palette32 = 1,
  Pastel = 2,
  Bright = 3,
  Soft = 4,
  Warm = 5,
  Cold = 6,
  Blue = 7,
  Orange = 8,
  Green = 9,
  Yellow = 10,
  Gray = 11,
  Custom = 12,
  Gradient = 13,
  Auto = 14,
  SoftAdaptive = 15,
};

/// The settings of a palette description that the rules read.
struct PaletteSettings {
  /// A PaletteKind number; any other number gives no colours.
  int32_t kind = static_cast<int32_t>(PaletteKind::Auto);
  core::Color startColor;  ///< automatic by default
  core::Color endColor;    ///< automatic by default
  /// Most colours a shaded or gradient palette spreads over; 0 (and, defensively, a negative
  /// number read from an old stream) means no limit.
  int32_t maxColors = 0;
  /// The colours of the Custom palette.
  std::vector<core::Color> colors;
};

/// What the rules ask of the chart that owns a description; the description implements it over
/// its chart.
class PaletteChartLink {
 public:
  /// How many colours the chart needs from the description; negative for a description that
  /// the chart does not own.
  virtual int32_t paletteColorDemand() = 0;
  /// The chart's style object, with one reference; null when it has none.
  virtual com::ComPtr<IUnknown> paletteStyle() = 0;

 protected:
  ~PaletteChartLink() = default;
};

/// A colour in the hue-whiteness-blackness model on the 0..255 integer scale.
struct HwbColor {
  /// 0 to 6 (6 means the same as 0), or exactly -1 for a grey without hue.
  float hue = -1.0f;
  int32_t whiteness = 0;
  int32_t blackness = 0;

  friend bool operator==(const HwbColor& a, const HwbColor& b) = default;
};

/// The colour rules over one description's settings and its chart (null: a description of its
/// own, which takes the no-chart branch of every rule). Both are borrowed for the object's life.
/// The compatibility version and colour resolution come from the application environment.
class PaletteColorAlgorithm {
 public:
  /// Palette8, Palette32, Pastel, Bright, Soft, Warm, Cold and the SoftAdaptive line table.
  static const std::vector<uint32_t>& fixedTable(PaletteKind kind, bool forLine = false);

  PaletteColorAlgorithm(const PaletteSettings& settings, PaletteChartLink* chart)
      : m_settings(settings), m_chart(chart) {}

  /// The colour of item index of count for the palette kind (not necessarily the settings' own
  /// kind: Auto asks for another one). forLine picks the line table of SoftAdaptive.
  uint32_t paletteColorAt(uint32_t index, int32_t kind, uint32_t count, bool forLine) const;
  /// How many colours GetPalette lists for the kind; 0 for an unknown kind.
  int32_t paletteColorCount(int32_t kind) const;
  /// Spreads count colours from base towards lighter colours (a base with more black than white)
  /// or darker ones; reverse counts from the other end.
  uint32_t paletteShade(uint32_t base, uint32_t index, uint32_t count, bool reverse) const;
  /// The Gradient palette's item index of count.
  uint32_t paletteGradient(uint32_t index, uint32_t count) const;
  /// The first colour of the gradient when the start colour is automatic.
  uint32_t autoStartColor() const;
  /// The last colour of the gradient when the end colour is automatic.
  uint32_t autoEndColor() const;

  /// Item t of n evenly blended from a to b (item 0 is a, item n - 1 is b; one item is their
  /// midpoint; n = 0 gives 0).
  static uint32_t blendColorWords(uint32_t a, uint32_t b, uint32_t t, uint32_t n);
  static HwbColor rgbToHwb(int32_t red, int32_t green, int32_t blue);
  /// Whiteness and blackness are taken as given (the shading keeps them in 0..255); a hue outside
  /// 0..6 other than -1 gives 0.
  static uint32_t hwbToRgb(float hue, int32_t whiteness, int32_t blackness);

 private:
  /// count limited by the settings' maximum, at least 1.
  uint32_t limitedCount(uint32_t count) const;
  /// The colour word that the application environment gives for colour under the palette's
  /// style source.
  uint32_t resolve(const core::Color& color) const;

  const PaletteSettings& m_settings;
  PaletteChartLink* m_chart;
};

}  // namespace chart
