/*
 * Turns pens, hatch numbers and gradient settings into plain numbers that a drawing target can
 * use; nothing is drawn here and no state is kept between calls. A pen becomes a stroke with its
 * dash lengths already multiplied out, and a separate function gives the shift that lines it up
 * with the pixels. Hatches come from two tables, one of dither thresholds and one of fixed 8 by 8
 * motifs. Gradients are stored as fractions of a rectangle, including those that framedShading
 * builds, and become coordinates only in planGradient.
 */
#include "PaintStyles.h"

#include <algorithm>
#include <cmath>

namespace grphcs {

namespace {

// Entries alternate dash and gap, in pen widths. A style without a pattern gives an empty list,
// which strokeStyleOf takes as a solid line.
std::vector<double> namedDashes(uint32_t style) {
  switch (style) {
    case kDashDash:
      return {3, 1};
    case kDashDot:
      return {1, 1};
    case kDashDashDot:
      return {3, 1, 1, 1};
    case kDashDashDotDot:
      return {3, 1, 1, 1, 1, 1};
    case kDashLong:
      return {6, 2};
    default:
      return {};
  }
}

StrokeCap capOf(uint32_t cap) {
  switch (cap) {
    case kCapSquare:
      return StrokeCap::Square;
    case kCapRound:
      return StrokeCap::Round;
    default:
      return StrokeCap::Butt;
  }
}

// Moves one channel toward white by a share of its distance from 255, and leaves the result in its
// own bit position so that shade can OR the channels together. The clamp comes before the shift,
// so a large factor cannot spill into the next channel.
uint32_t scaleChannel(uint32_t argb, int shift, double factor, double towardWhite) {
  double c = (argb >> shift) & 0xFF;
  double v = c * factor + (255.0 - c) * towardWhite;
  return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << shift;
}

uint32_t shade(uint32_t argb, double factor, double towardWhite) {
  return (argb & 0xFF000000u) | scaleChannel(argb, 16, factor, towardWhite) |
         scaleChannel(argb, 8, factor, towardWhite) | scaleChannel(argb, 0, factor, towardWhite);
}

// Ordered-dither thresholds: a pattern of density n sets the pixels whose threshold is below n.
constexpr uint8_t kBayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                  {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                  {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                  {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
// How many of the 64 pixels are set, for patterns 3 to 14 in order.
constexpr uint8_t kScreenDensity[12] = {4, 7, 12, 16, 20, 26, 32, 38, 44, 48, 52, 58};

constexpr std::array<uint8_t, 8> kMotifs[17] = {
    {0xFF, 0, 0, 0, 0, 0, 0, 0},                        // 15 horizontal lines
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},   // 16 vertical lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},   // 17 rising diagonal
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},   // 18 falling diagonal
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},   // 19 grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},   // 20 diagonal grid
    {0xFF, 0xFF, 0, 0, 0, 0, 0, 0},                     // 21 wide horizontal lines
    {0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0},   // 22 wide vertical lines
    {0xF0, 0, 0, 0, 0x0F, 0, 0, 0},                     // 23 dashed horizontal lines
    {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08},   // 24 dashed vertical lines
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},   // 25 small checks
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},   // 26 large checks
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},   // 27 bricks
    {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51},   // 28 weave
    {0x88, 0, 0, 0, 0x22, 0, 0, 0},                     // 29 dots
    {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18},   // 30 zigzag
    {0x10, 0x28, 0x44, 0x82, 0x44, 0x28, 0x10, 0x00}};  // 31 diamonds

}  // namespace

std::optional<StrokeStyle> strokeStyleOf(const PenSpec& pen) {
  if (pen.width <= 0.0f || (pen.color >> 24) == 0) return std::nullopt;
  StrokeStyle style;
  style.color = pen.color;
  style.width = pen.width;
  style.isInset = pen.alignment == kPenInset;
  style.join = pen.lineJoin == kJoinRound   ? StrokeJoin::Round
               : pen.lineJoin == kJoinBevel ? StrokeJoin::Bevel
                                            : StrokeJoin::Miter;
  std::vector<double> pattern;
  if (pen.dashStyle == kDashCustom)
    pattern.assign(pen.dashPattern.begin(), pen.dashPattern.end());
  else
    pattern = namedDashes(pen.dashStyle);
  // An empty custom pattern also ends here, as a solid line. Solid lines take the start cap,
  // dashed ones the dash cap.
  if (pattern.empty()) {
    style.cap = capOf(pen.startCap);
    return style;
  }
  // An odd count repeats to make dash-gap pairs, as a pattern of alternating entries does.
  if (pattern.size() % 2 == 1) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
  style.cap = capOf(pen.dashCap);
  const double w = pen.width;
  bool shorten = style.cap != StrokeCap::Butt;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    double length = pattern[i] * w;
    // A cap adds half a width at both ends of a dash. At width 2 with round caps, 3-1 becomes a
    // dash of 4 and a gap of 4, seen as 6 and 2. A dash no longer than the pen is wide stops at 0,
    // leaving just its caps.
    if (shorten) length = (i % 2 == 0) ? std::max(0.0, length - w) : length + w;
    style.dashes.push_back(length);
  }
  style.dashOffset = pen.dashOffset * w;
  return style;
}

double strokePixelOffset(double width, const Matrix& transform) {
  // The root of the determinant's size is the mean scale: 2 across and 8 down give 4. Rotation and
  // mirroring do not change it.
  double scale = std::sqrt(
      std::fabs(double(transform.m11) * transform.m22 - double(transform.m12) * transform.m21));
  double device = std::round(width * scale);
  // Beyond a million pixels the half pixel does not matter, and the parity would have no meaning.
  if (!(device < 1e6)) return 0.0;
  // Thinner strokes count as one pixel wide, so they get the half-pixel shift too.
  if (device < 1) device = 1;
  return std::fmod(device, 2.0) == 1.0 ? 0.5 : 0.0;
}

std::array<uint8_t, 8> hatchRows(int32_t pattern) {
  std::array<uint8_t, 8> rows{};
  if (pattern >= 3 && pattern <= 14) {
    // Pattern 6 has density 16: even rows come out as 0xAA and odd rows as 0.
    uint8_t density = kScreenDensity[pattern - 3];
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (kBayer[y][x] < density) rows[y] |= static_cast<uint8_t>(0x80 >> x);
  } else if (pattern >= 15 && pattern <= 31) {
    rows = kMotifs[pattern - 15];
  }
  return rows;
}

GradientPlan planGradient(const DrawBuffers& g, const Matrix& matrix, const RectF& bounds) {
  GradientPlan plan;
  auto px = [&](float f) { return double(bounds.x) + double(f) * bounds.width; };
  auto py = [&](float f) { return double(bounds.y) + double(f) * bounds.height; };
  plan.toUser = matrix.prepended(g.transform);
  if (g.kind == kGradientRadial) {
    plan.isRadial = true;
    double cx = px(g.centerX), cy = py(g.centerY);
    // The distance from the centre to the farthest corner, so that at scale 1 the outer circle
    // covers the whole rectangle: 25 for a 30 by 40 rectangle centred on its middle.
    double far = 0.0;
    for (double cornerX : {double(bounds.x), double(bounds.x) + bounds.width})
      for (double cornerY : {double(bounds.y), double(bounds.y) + bounds.height})
        far = std::max(far, std::hypot(cornerX - cx, cornerY - cy));
    double scale = g.scale > 0 ? g.scale : 1.0;
    plan.x0 = px(g.focusX);
    plan.y0 = py(g.focusY);
    plan.r0 = 0.0;
    plan.x1 = cx;
    plan.y1 = cy;
    // The minimum keeps the radius above zero when the rectangle is empty.
    plan.r1 = std::max(far * scale, 1e-3);
  } else {
    // A linear gradient reuses the centre as its start and the focus as its end.
    plan.x0 = px(g.centerX);
    plan.y0 = py(g.centerY);
    plan.x1 = px(g.focusX);
    plan.y1 = py(g.focusY);
  }
  // Colours without a position, or positions without a colour, are dropped.
  for (std::size_t i = 0; i < g.stopColors.size() && i < g.stopPositions.size(); ++i) {
    uint32_t c = g.stopColors[i];
    // The opacity has to lie in 0 to 1 for the product to fit the alpha byte; 255 at 0.5 rounds to
    // 128.
    double alpha = std::round(((c >> 24) & 0xFF) * double(g.opacity));
    plan.stops.emplace_back(g.stopPositions[i],
                            (c & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha) << 24));
  }
  return plan;
}

DrawBuffers framedShading(uint32_t argb, int32_t direction) {
  DrawBuffers g;
  g.kind = kGradientLinear;
  g.centerX = 0.0f;
  g.centerY = 0.0f;
  g.focusX = direction == 1 ? 1.0f : 0.0f;
  g.focusY = direction == 1 ? 0.0f : 1.0f;
  g.stopPositions = {0.0f, 0.45f, 1.0f};
  // For 0xFF808080 the near edge is 0xFFBFBFBF (128 + 63.5, cut to 191) and the far edge
  // 0xFF535353 (83.2, cut to 83). Alpha stays as given.
  g.stopColors = {shade(argb, 1.0, 0.5), argb, shade(argb, 0.65, 0.0)};
  return g;
}

}  // namespace grphcs
