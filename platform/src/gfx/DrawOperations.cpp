#include "platform/grphcs/DrawOperations.h"

#include "MarkupAttributes.h"
#include "PathData.h"
#include "PathObject.h"
#include "platform/com/HResultException.h"
#include "platform/grphcs/GraphicsContentSource.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Recording.h"
#include "platform/tql/Utf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <type_traits>
#include <typeinfo>

namespace grphcs {

namespace {

[[noreturn]] void invalid(const char16_t* message) {
  throw com::HResultException(E_INVALIDARG, message);
}

bool finite(float v) { return std::isfinite(v); }

}  // namespace

const BrushBase* ops::BrushValue::get() const {
  if (const BrushSpec* s = solid()) return s;
  if (const HatchBrushSpec* h = hatch()) return h;
  return nullptr;
}

// ---- captures --------------------------------------------------------------------------------

namespace ops {

float captureFinite(float value) {
  if (!std::isfinite(value)) invalid(u"A number is not finite");
  return value;
}

double captureFinite(double value) {
  if (!std::isfinite(value)) invalid(u"A number is not finite");
  return value;
}

PointF captureFinite(const PointF& point) {
  if (!finite(point.x) || !finite(point.y)) invalid(u"A point is not finite");
  return point;
}

int32_t captureRange(int32_t value, int32_t low, int32_t high) {
  if (value < low || value > high) invalid(u"A mode or flag is out of its range");
  return value;
}

std::optional<PenSpec> capturePen(const PenSpec* pen) {
  if (!pen) return std::nullopt;
  if (!finite(pen->width) || pen->width < 0)
    invalid(u"A pen width must be finite and not negative");
  if (pen->alignment > kPenInset) invalid(u"Unknown pen alignment");
  if (pen->dashStyle > kDashLong) invalid(u"Unknown dash style");
  if (pen->lineJoin > kJoinBevel) invalid(u"Unknown line join");
  if (pen->startCap > kCapRound || pen->endCap > kCapRound || pen->dashCap > kCapRound)
    invalid(u"Unknown cap");
  if (pen->startCap != pen->endCap)
    throw com::HResultException(E_NOTIMPL,
                                u"Different caps at the two ends of a line are not supported");
  if (pen->dashPattern.size() > PenSpec::kMaxDashEntries) invalid(u"The dash pattern is too long");
  bool anyDash = false;
  for (float d : pen->dashPattern) {
    if (!finite(d) || d < 0) invalid(u"A dash length must be finite and not negative");
    anyDash = anyDash || d > 0;
  }
  if (pen->dashStyle == kDashCustom && !anyDash)
    invalid(u"A custom dash style needs a dash pattern");
  if (!finite(pen->dashOffset)) invalid(u"The dash offset is not finite");
  return *pen;
}

BrushValue captureBrush(const BrushBase* brush) {
  if (!brush) return BrushValue();
  // The brush classes are final, so the exact type is the one check (cheaper than a cast's
  // search, once per marker).
  static_assert(std::is_final_v<BrushSpec> && std::is_final_v<HatchBrushSpec>);
  switch (brush->kind()) {
    case kBrushSolid:
      if (typeid(*brush) == typeid(BrushSpec))
        return BrushValue(static_cast<const BrushSpec&>(*brush));
      break;
    case kBrushHatch:
      if (typeid(*brush) == typeid(HatchBrushSpec)) {
        const auto* hatch = static_cast<const HatchBrushSpec*>(brush);
        if (hatch->pattern < HatchBrushSpec::kFirstHatchPattern ||
            hatch->pattern > HatchBrushSpec::kLastHatchPattern)
          invalid(u"Unknown hatch pattern");
        return BrushValue(*hatch);
      }
      break;
    default:
      break;
  }
  invalid(u"Unknown kind of brush");
}

std::vector<core::Point> capturePoints(const core::Point* points, int32_t count) {
  const std::span<const core::Point> checked = checkedPoints(points, count);
  return std::vector<core::Point>(checked.begin(), checked.end());
}

std::span<const core::Point> checkedPoints(const core::Point* points, int32_t count) {
  if (count < 0 || count > kMaxPoints) invalid(u"A point count is out of range");
  if (count > 0 && !points) throw com::HResultException(E_POINTER, u"No points");
  if (count == 0) return {};
  return std::span<const core::Point>(points, static_cast<std::size_t>(count));
}

std::u16string_view checkedText(const char16_t* text, int32_t length) {
  if (length < -1 || length > kMaxTextLength) invalid(u"A text length is out of range");
  if (length == 0) return {};
  if (!text) throw com::HResultException(E_POINTER, u"No text");
  if (length == -1) {
    int32_t n = 0;
    while (n <= kMaxTextLength && text[n] != 0) ++n;
    if (n > kMaxTextLength) invalid(u"The text is too long");
    length = n;
  }
  return std::u16string_view(text, static_cast<std::size_t>(length));
}

tql::WString captureText(const char16_t* text, int32_t length) {
  const std::u16string_view checked = checkedText(text, length);
  return checked.empty() ? tql::WString() : tql::WString(checked.data(), checked.size());
}

tql::WString captureAttributes(const tql::WString& attributes) {
  parseMarkupAttributes(attributes.view());
  return attributes;
}

const core::KyLogFont& checkedFont(const core::KyLogFont& font) {
  if (font.lfHeight < -kMaxFontHeight || font.lfHeight > kMaxFontHeight)
    invalid(u"A font height is out of range");
  if (font.lfWidth < 0 || font.lfWidth > kMaxFontHeight) invalid(u"A font width is out of range");
  if (font.lfWeight < 0 || font.lfWeight > 1000) invalid(u"A font weight is out of range");
  if (font.getFaceName().size() > 256) invalid(u"A font face name is too long");
  return font;
}

core::KyLogFont captureFont(const core::KyLogFont& font) { return checkedFont(font); }

TextOptions captureOptions(const TextOptions& options) {
  if (options.anchorMode < 0 || options.anchorMode > 2) invalid(u"Unknown horizontal alignment");
  if (options.lineMode < 0 || options.lineMode > 2) invalid(u"Unknown vertical alignment");
  if (options.optionD < 0 || options.optionD > 4) invalid(u"Unknown trimming");
  return options;
}

PathSnapshot capturePath(GraphicsPath* path) {
  if (!path) throw com::HResultException(E_POINTER, u"No path");
  std::shared_ptr<const PathData> data = pathDataOf(path);
  if (!data) invalid(u"The path was not made by a target of this platform");
  return PathSnapshot{std::move(data)};
}

DrawBuffers captureGradient(const DrawBuffers& gradient) {
  if (gradient.kind != kGradientRadial && gradient.kind != kGradientLinear)
    invalid(u"Unknown gradient kind");
  if (gradient.stopColors.size() != gradient.stopPositions.size())
    invalid(u"Gradient stops do not pair up");
  if (gradient.stopColors.size() > DrawBuffers::kMaxStops) invalid(u"Too many gradient stops");
  float previous = 0.0f;
  for (float p : gradient.stopPositions) {
    if (!finite(p) || p < 0.0f || p > 1.0f || p < previous)
      invalid(u"Gradient stops must rise within 0..1");
    previous = p;
  }
  for (float v : {gradient.centerX, gradient.centerY, gradient.focusX, gradient.focusY,
                  gradient.scale, gradient.reservedValue, gradient.opacity})
    if (!finite(v)) invalid(u"A gradient value is not finite");
  if (gradient.scale < 0) invalid(u"A gradient scale is negative");
  if (gradient.opacity < 0 || gradient.opacity > 1) invalid(u"A gradient opacity is outside 0..1");
  if (!gradient.transform.isInvertible())
    invalid(u"The gradient transformation cannot be inverted");
  return gradient;
}

Matrix captureMatrix(const Matrix& matrix) {
  if (!matrix.isInvertible()) invalid(u"The matrix cannot be inverted");
  return matrix;
}

PictureRef capturePicture(IGraphics* graphics) {
  if (!graphics) throw com::HResultException(E_POINTER, u"No picture");
  if (!com::queryInterface<GraphicsContentSource>(graphics))
    invalid(u"The picture is not a target of this platform");
  return PictureRef{com::ComPtr<IGraphics>(graphics)};
}

namespace {

/// Builds path with the geometry of a path that kept no calls: each figure from its start, a
/// call per line and curve. (A figure of a lone point, with no edge, is left out.)
bool rebuildGeometry(const PathData& data, GraphicsPath& path) {
  if (data.fillMode() != kFillModeAlternate && FAILED(path.setFillMode(data.fillMode())))
    return false;
  const std::vector<PointF>& points = data.points();
  std::size_t next = 0;
  PointF current;
  for (const PathVerb verb : data.verbs()) {
    HRESULT hr = S_OK;
    switch (verb) {
      case PathVerb::Move:
        if (next != 0) hr = path.startFigure();
        current = points[next++];
        break;
      case PathVerb::Line:
        hr = path.addLinePointsF(current, points[next]);
        current = points[next++];
        break;
      case PathVerb::Cubic:
        hr = path.addBezierF(current, points[next], points[next + 1], points[next + 2]);
        current = points[next + 2];
        next += 3;
        break;
      case PathVerb::Close:
        hr = path.closeFigure();
        break;
    }
    if (FAILED(hr)) return false;
  }
  return true;
}

}  // namespace

com::ComPtr<GraphicsPath> rebuildPath(IGraphics& target, const PathSnapshot& snapshot) {
  com::ComPtr<GraphicsPath> path;
  if (FAILED(target.createPath(path.put())) || !path || !snapshot.data) return nullptr;
  const PathData& data = *snapshot.data;
  if (data.calls().empty() && !data.isEmpty()) return rebuildGeometry(data, *path) ? path : nullptr;
  for (const PathCall& call : data.calls())
    if (FAILED(replayPathCall(call, target, *path))) return nullptr;
  return path;
}

}  // namespace ops

// ---- text form -------------------------------------------------------------------------------

namespace format {

void appendInt(std::string& out, int64_t value) { out += std::to_string(value); }

/// The shortest form of a float between 1 and 10000 in magnitude, from its bits. Most numbers of
/// a document are such (pixel coordinates, the points of series paths), and std::to_chars took
/// most of a small document's time.
///
/// Why it is exact: such a float is m * 2^-s with a 24-bit m and s in 10..23, so its fraction is
/// f / 2^s with f = m mod 2^s. f * 10^k (below 2^47) is the fraction times 10^k in units of
/// 2^-s: its quotient by 2^s is the fraction's first k digits, its remainder the exact distance
/// below, and half the float's ulp is 10^k / 2 such units. A decimal reads back as the float
/// when it lies strictly within half an ulp (on both sides alike, as no power of two is
/// fractional), so each test is an integer comparison. The shortest form has the fewest
/// fraction digits, and of those the nearest, ties going to the even digit: the fixed form
/// beats the exponent form at these magnitudes, and no whole number but the float itself lies
/// within half an ulp, so the digits before the point are the float's own and a fraction never
/// rounds to 0 or 1.
// Flattened: the unit's inlining budget is spent before writeSmallWhole, which costs a third of
// this function when called.
[[gnu::flatten]] static char* writeWithinTenThousand(char* out, uint32_t bits) {
  static constexpr uint32_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
  // For each s, the fewest digits k with 10^k > 2^s: with k digits the nearest decimal is at
  // most 2^s / 2 < 10^k / 2 units away, so it reads back.
  static constexpr auto kSureDigits = [] {
    std::array<uint8_t, 24> sure{};
    for (uint32_t s = 0; s < sure.size(); ++s)
      while (kPowers[sure[s]] <= uint32_t{1} << s) ++sure[s];
    return sure;
  }();
  const uint32_t magnitude = bits & 0x7FFFFFFFu;
  const uint32_t shift = 150 - (magnitude >> 23);
  const uint32_t mantissa = (magnitude & 0x7FFFFFu) | 0x800000u;
  const uint64_t one = uint64_t{1} << shift;
  const uint32_t fraction = mantissa & static_cast<uint32_t>(one - 1);
  const auto whole = static_cast<int32_t>(mantissa >> shift);
  if (fraction == 0) return writeSmallWhole(out, bits == magnitude ? whole : -whole);
  // A k-digit decimal is also a (k+1)-digit one, so once k digits fail, fewer fail too: search
  // down from the sure k and stop at the first failure. The distance is a multiple of 2^k and
  // half an ulp is not, so the two are never equal.
  uint32_t k = kSureDigits[shift];
  for (; k > 1; --k) {
    const uint64_t below = (uint64_t{fraction} * kPowers[k - 1]) & (one - 1);
    if (std::min(below, one - below) > kPowers[k - 1] / 2) break;
  }
  const uint64_t scaled = uint64_t{fraction} * kPowers[k];
  const uint64_t twiceBelow = 2 * (scaled & (one - 1));
  auto digits = static_cast<uint32_t>(scaled >> shift);
  // Two nearest decimals, equally near, happen only at the sure k.
  digits += twiceBelow > one || (twiceBelow == one && digits % 2 == 1) ? 1 : 0;
  if (bits != magnitude) *out++ = '-';
  out = writeSmallWhole(out, whole);
  *out++ = '.';
  // digits is below 10^k and does not end in 0, else fewer digits would read back.
  char* const end = out + k;
  char* at = end;
  for (; at - out >= 2; digits /= 100) {
    at -= 2;
    std::memcpy(at, &kDigitPairs[2 * (digits % 100)], 2);
  }
  if (at != out) *out = static_cast<char>('0' + digits);
  return end;
}

template <class F>
static char* writeShortest(char* out, F value) {
  if (value == 0) value = 0;  // no "-0"
  // Whole numbers of up to four digits (most pixel coordinates) read the same in the shortest
  // form: their digits, which no exponent form undercuts.
  if (value > -10000 && value < 10000 && value == static_cast<F>(static_cast<int32_t>(value)))
    return writeSmallWhole(out, static_cast<int32_t>(value));
  return std::to_chars(out, out + kNumberTextCapacity, value).ptr;
}

char* writeFloat(char* out, float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  constexpr uint32_t kOne = std::bit_cast<uint32_t>(1.0f);
  constexpr uint32_t kTenThousand = std::bit_cast<uint32_t>(10000.0f);
  if ((bits & 0x7FFFFFFFu) - kOne < kTenThousand - kOne) return writeWithinTenThousand(out, bits);
  return writeShortest(out, value);
}

void appendFloat(std::string& out, float value) {
  char buffer[kNumberTextCapacity];
  out.append(buffer, writeFloat(buffer, value));
}

void appendDouble(std::string& out, double value) {
  char buffer[kNumberTextCapacity];
  out.append(buffer, writeShortest(buffer, value));
}

void appendColor(std::string& out, uint32_t argb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += '#';
  for (int shift = 28; shift >= 0; shift -= 4) out += kDigits[(argb >> shift) & 0xF];
}

void appendPen(std::string& out, const PenSpec* pen) {
  if (!pen) {
    out += "pen(null)";
    return;
  }
  out += "pen(";
  appendColor(out, pen->color);
  out += " w=";
  appendFloat(out, pen->width);
  auto word = [&](const char* name, uint32_t value) {
    if (value == 0) return;
    out += ' ';
    out += name;
    out += '=';
    appendInt(out, value);
  };
  word("align", pen->alignment);
  word("dash", pen->dashStyle);
  word("join", pen->lineJoin);
  if (pen->startCap != 0 || pen->endCap != 0) {
    out += " caps=";
    appendInt(out, pen->startCap);
    out += '/';
    appendInt(out, pen->endCap);
  }
  word("dashcap", pen->dashCap);
  if (!pen->dashPattern.empty()) {
    out += " pattern=[";
    for (std::size_t i = 0; i < pen->dashPattern.size(); ++i) {
      if (i) out += ',';
      appendFloat(out, pen->dashPattern[i]);
    }
    out += ']';
  }
  if (pen->dashOffset != 0) {
    out += " offset=";
    appendFloat(out, pen->dashOffset);
  }
  out += ')';
}

void appendBrush(std::string& out, const BrushBase* brush) {
  if (!brush) {
    out += "brush(null)";
    return;
  }
  if (const BrushSpec* solid = dynamic_cast<const BrushSpec*>(brush)) {
    out += "solid(";
    appendColor(out, solid->color);
    out += ')';
    return;
  }
  if (const HatchBrushSpec* hatch = dynamic_cast<const HatchBrushSpec*>(brush)) {
    out += "hatch(";
    appendInt(out, hatch->pattern);
    out += ' ';
    appendColor(out, hatch->firstColor);
    out += ' ';
    appendColor(out, hatch->secondColor);
    out += ')';
    return;
  }
  out += "brush(kind=";
  appendInt(out, brush->kind());
  out += ')';
}

void appendRect(std::string& out, const core::Rect& r) {
  out += "rect(";
  appendInt(out, r.left);
  out += ',';
  appendInt(out, r.top);
  out += ',';
  appendInt(out, r.right);
  out += ',';
  appendInt(out, r.bottom);
  out += ')';
}

void appendRectF(std::string& out, const RectF& r) {
  out += "rectf(";
  appendFloat(out, r.x);
  out += ',';
  appendFloat(out, r.y);
  out += ',';
  appendFloat(out, r.width);
  out += ',';
  appendFloat(out, r.height);
  out += ')';
}

void appendPoint(std::string& out, const core::Point& p) {
  out += '(';
  appendInt(out, p.x);
  out += ',';
  appendInt(out, p.y);
  out += ')';
}

void appendPointF(std::string& out, const PointF& p) {
  out += '(';
  appendFloat(out, p.x);
  out += ',';
  appendFloat(out, p.y);
  out += ')';
}

void appendText(std::string& out, std::u16string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    bool isHigh = c >= 0xD800 && c <= 0xDBFF;
    bool isLow = c >= 0xDC00 && c <= 0xDFFF;
    if (isHigh && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out += tql::toUtf8(text.substr(i, 2));
      ++i;
      continue;
    }
    switch (c) {
      case u'"':
        out += "\\\"";
        continue;
      case u'\\':
        out += "\\\\";
        continue;
      case u'\n':
        out += "\\n";
        continue;
      case u'\r':
        out += "\\r";
        continue;
      case u'\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    if (c < 0x20 || c == 0x7F || isHigh || isLow) {
      static constexpr char kDigits[] = "0123456789ABCDEF";
      out += "\\u{";
      for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
      out += '}';
      continue;
    }
    out += tql::toUtf8(text.substr(i, 1));
  }
  out += '"';
}

void appendFont(std::string& out, const core::KyLogFont& f) {
  out += "font(";
  appendText(out, f.getFaceName().view());
  out += " h=";
  appendInt(out, f.lfHeight);
  out += " weight=";
  appendInt(out, f.lfWeight);
  auto word = [&](const char* name, int64_t value) {
    if (value == 0) return;
    out += ' ';
    out += name;
    out += '=';
    appendInt(out, value);
  };
  word("width", f.lfWidth);
  word("esc", f.lfEscapement);
  word("orient", f.lfOrientation);
  if (f.lfItalic) out += " italic";
  if (f.lfUnderline) out += " underline";
  if (f.lfStrikeOut) out += " strikeout";
  word("charset", f.lfCharSet);
  word("out", f.lfOutPrecision);
  word("clip", f.lfClipPrecision);
  word("quality", f.lfQuality);
  word("pitch", f.lfPitchAndFamily);
  out += ')';
}

void appendOptions(std::string& out, const TextOptions& o) {
  out += "opts(";
  appendInt(out, o.anchorMode);
  out += ',';
  appendInt(out, o.lineMode);
  out += ',';
  appendInt(out, o.wordWrap ? 1 : 0);
  out += ',';
  appendInt(out, o.optionA ? 1 : 0);
  out += ',';
  appendInt(out, o.optionB ? 1 : 0);
  out += ',';
  appendInt(out, o.optionC);
  out += ',';
  appendInt(out, o.optionD);
  out += ')';
}

void appendMatrix(std::string& out, const Matrix& m) {
  out += "matrix(";
  const float values[] = {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy};
  for (int i = 0; i < 6; ++i) {
    if (i) out += ',';
    appendFloat(out, values[i]);
  }
  out += ')';
}

void appendGradient(std::string& out, const DrawBuffers& g) {
  out += "gradient(kind=";
  appendInt(out, g.kind);
  out += " stops=[";
  for (std::size_t i = 0; i < g.stopColors.size() && i < g.stopPositions.size(); ++i) {
    if (i) out += ',';
    appendColor(out, g.stopColors[i]);
    out += '@';
    appendFloat(out, g.stopPositions[i]);
  }
  out += "] center=";
  appendPointF(out, PointF(g.centerX, g.centerY));
  out += " focus=";
  appendPointF(out, PointF(g.focusX, g.focusY));
  out += " scale=";
  appendFloat(out, g.scale);
  out += " opacity=";
  appendFloat(out, g.opacity);
  if (!g.transform.isIdentity()) {
    out += " transform=";
    appendMatrix(out, g.transform);
  }
  out += ')';
}

/// The figures of a path that kept no calls (one made by a target that only draws it), so that a
/// log still shows what it holds: moveTo, lineTo and cubicTo with their points, and close.
void appendGeometry(std::string& out, const PathData& path) {
  out += "geometry fill=";
  appendInt(out, path.fillMode());
  const std::vector<PointF>& points = path.points();
  std::size_t next = 0;
  auto point = [&] { out += ' ', appendPointF(out, points[next++]); };
  for (const PathVerb verb : path.verbs()) {
    out += "; ";
    switch (verb) {
      case PathVerb::Move:
        out += "moveTo", point();
        break;
      case PathVerb::Line:
        out += "lineTo", point();
        break;
      case PathVerb::Cubic:
        out += "cubicTo", point(), point(), point();
        break;
      case PathVerb::Close:
        out += "close";
        break;
    }
  }
}

void appendPath(std::string& out, const PathData* path) {
  out += "path{";
  if (path && path->calls().empty() && !path->isEmpty()) {
    appendGeometry(out, *path);
  } else if (path) {
    bool first = true;
    for (const PathCall& call : path->calls()) {
      if (!first) out += "; ";
      first = false;
      out += formatPathCall(call);
    }
  }
  out += '}';
}

}  // namespace format

namespace {

struct ArgumentWriter {
  std::string& out;

  void space() { out += ' '; }
  void operator()(int32_t v) { space(), format::appendInt(out, v); }
  void operator()(float v) { space(), format::appendFloat(out, v); }
  void operator()(double v) { space(), format::appendDouble(out, v); }
  void operator()(const ops::ArgbColor& v) { space(), format::appendColor(out, v.value); }
  void operator()(const std::optional<PenSpec>& v) {
    space(), format::appendPen(out, v ? &*v : nullptr);
  }
  void operator()(const ops::BrushValue& v) { space(), format::appendBrush(out, v.get()); }
  void operator()(const core::Rect& v) { space(), format::appendRect(out, v); }
  void operator()(const core::Point& v) { space(), format::appendPoint(out, v); }
  void operator()(const PointF& v) { space(), format::appendPointF(out, v); }
  void operator()(const std::vector<core::Point>& v) {
    space();
    out += "points[";
    format::appendInt(out, static_cast<int64_t>(v.size()));
    out += ']';
    for (const core::Point& p : v) format::appendPoint(out, p);
  }
  void operator()(const tql::WString& v) { space(), format::appendText(out, v.view()); }
  void operator()(const core::KyLogFont& v) { space(), format::appendFont(out, v); }
  void operator()(const TextOptions& v) { space(), format::appendOptions(out, v); }
  void operator()(const ops::PathSnapshot& v) { space(), format::appendPath(out, v.data.get()); }
  void operator()(const DrawBuffers& v) { space(), format::appendGradient(out, v); }
  void operator()(const Matrix& v) { space(), format::appendMatrix(out, v); }
  void operator()(const ops::PictureRef& v) {
    space();
    out += "picture(";
    com::ComPtr<GraphicsContentSource> source =
        com::queryInterface<GraphicsContentSource>(v.graphics.get());
    if (!source) {
      out += "other)";
      return;
    }
    core::Size size = source->contentSize();
    out += source->contentKind();
    out += ' ';
    format::appendInt(out, size.width);
    out += 'x';
    format::appendInt(out, size.height);
    out += ')';
  }
};

template <class Variant>
std::string formatRecord(const Variant& record) {
  std::string out;
  std::visit(
      [&](const auto& call) {
        using Call = std::decay_t<decltype(call)>;
        if constexpr (std::is_same_v<Call, std::monostate>) {
          out = "invalid";
        } else {
          out = Call::kName;
          call.forEachField(ArgumentWriter{out});
        }
      },
      record);
  return out;
}

}  // namespace

std::string formatOperation(const DrawOp& op) { return formatRecord(op); }
std::string formatPathCall(const PathCall& call) { return formatRecord(call); }

}  // namespace grphcs
