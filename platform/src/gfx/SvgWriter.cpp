#include "SvgWriter.h"

#include "LogicalFont.h"
#include "platform/core/Coding.h"
#include "platform/tql/Utf.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>

namespace grphcs {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

char* writeNumber(char* out, double v) {
  if (std::isnan(v) || std::fabs(v) < 1e-9) v = 0.0;
  return format::writeFloat(out, saturatedFloat(v));
}

void appendNumber(std::string& out, double v) {
  char buffer[format::kNumberTextCapacity];
  out.append(buffer, writeNumber(buffer, v));
}

std::string number(double v) {
  std::string out;
  appendNumber(out, v);
  return out;
}

std::string color(uint32_t argb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char text[7] = {'#'};
  for (int i = 1, shift = 20; shift >= 0; ++i, shift -= 4) text[i] = kDigits[(argb >> shift) & 0xF];
  return std::string(text, sizeof text);
}

std::string opacity(uint32_t argb) { return number(((argb >> 24) & 0xFF) / 255.0); }

bool isOpaque(uint32_t argb) { return (argb >> 24) == 0xFF; }

std::string matrixText(const Matrix& m) {
  return "matrix(" + number(m.m11) + ' ' + number(m.m12) + ' ' + number(m.m21) + ' ' + number(m.m22) + ' ' +
         number(m.dx) + ' ' + number(m.dy) + ')';
}

Matrix withDeviceOffset(const Matrix& m, double offset) {
  Matrix shifted = m;
  shifted.dx = saturatedFloat(shifted.dx + offset);
  shifted.dy = saturatedFloat(shifted.dy + offset);
  return shifted;
}

}  // namespace

void SvgWriter::appendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '"': out += "&quot;"; continue;
      case '\'': out += "&apos;"; continue;
      default: break;
    }
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      out += kReplacement;
      continue;
    }
    // U+FFFE and U+FFFF are not XML characters.
    if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(text[i + 2]) == 0xBE || static_cast<unsigned char>(text[i + 2]) == 0xBF)) {
      out += kReplacement;
      i += 2;
      continue;
    }
    out += static_cast<char>(c);
  }
}

void SvgWriter::begin(const core::Rect& area, std::string_view title, bool isWhiteBackground,
                      std::size_t expectedSize) {
  m_area = area;
  m_body.reserve(expectedSize);
  // The declaration is written now and cut at the end when it is not wanted, so that the
  // finished document is handed over without a copy.
  m_body.assign(kDeclaration);
  m_body += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"";
  m_body += " width=\"" + std::to_string(int64_t{area.right} - area.left) + "\" height=\"" +
            std::to_string(int64_t{area.bottom} - area.top) + "\" viewBox=\"" + std::to_string(area.left) + ' ' +
            std::to_string(area.top) + ' ' + std::to_string(int64_t{area.right} - area.left) + ' ' +
            std::to_string(int64_t{area.bottom} - area.top) + "\">\n";
  if (!title.empty()) {
    m_body += "<title>";
    appendEscaped(m_body, title);
    m_body += "</title>\n";
  }
  if (isWhiteBackground)
    m_body += "<rect x=\"" + std::to_string(area.left) + "\" y=\"" + std::to_string(area.top) + "\" width=\"" +
              std::to_string(int64_t{area.right} - area.left) + "\" height=\"" +
              std::to_string(int64_t{area.bottom} - area.top) + "\" fill=\"#FFFFFF\"/>\n";
}

std::string SvgWriter::finish(bool withDeclaration) {
  closeStateGroup();
  while (m_openGroups > 0) closeGroup();
  m_body += "</svg>\n";
  if (!withDeclaration && m_body.starts_with(kDeclaration)) m_body.erase(0, kDeclaration.size());
  std::string out = std::move(m_body);
  m_body.clear();
  return out;
}

void SvgWriter::appendTransform(const Matrix& m) {
  // The identity writes nothing and keeps the text of the last other matrix: fills without a
  // transform alternate with strokes moved by half a pixel. (The kept matrix starts as the
  // identity, so the first other one is always formatted.)
  if (m.isIdentity()) return;
  if (!(m == m_transformMatrix)) {
    m_transformText = " transform=\"" + matrixText(m) + '"';
    m_transformMatrix = m;
  }
  m_body += m_transformText;
}

std::string SvgWriter::newId(char prefix) { return std::string(1, prefix) + std::to_string(m_nextId++); }

std::string SvgWriter::pathData(const PathData& path) {
  std::string d;
  appendPathData(d, path);
  return d;
}

void SvgWriter::appendPathData(std::string& d, const PathData& path) {
  const std::vector<PointF>& points = path.points();
  std::size_t pi = 0;
  // The verbs are written into one buffer, appended when it has no room for another: series
  // paths come with hundreds of thousands of points, and markers by the hundred thousand.
  constexpr std::size_t kVerbRoom = 2 + 3 * (2 * format::kNumberTextCapacity + 2);
  char buffer[16 * kVerbRoom];
  char* const last = buffer + sizeof buffer - kVerbRoom;
  char* end = buffer;
  auto point = [this, &points, &pi](char* out) {
    const PointF& p = points[pi++];
    out = writeCoordinate(out, p.x);
    *out++ = ' ';
    return writeCoordinate(out, p.y);
  };
  bool first = true;
  for (PathVerb verb : path.verbs()) {
    if (end > last) {
      d.append(buffer, end);
      end = buffer;
    }
    if (!first) *end++ = ' ';
    first = false;
    switch (verb) {
      case PathVerb::Move:
        *end++ = 'M';
        end = point(end);
        break;
      case PathVerb::Line:
        *end++ = 'L';
        end = point(end);
        break;
      case PathVerb::Cubic:
        *end++ = 'C';
        end = point(end);
        *end++ = ' ';
        end = point(end);
        *end++ = ' ';
        end = point(end);
        break;
      case PathVerb::Close:
        *end++ = 'Z';
        break;
    }
  }
  d.append(buffer, end);
}

char* SvgWriter::writeCoordinate(char* out, float v) {
  constexpr uint32_t kNumbersBeforeTexts = 4096;
  // 4,096 slots of 20 bytes: small enough that each document gets warm memory from the
  // allocator, not fresh pages to fault in and clear.
  constexpr int kSlotBits = 12;
  static_assert(sizeof(CoordinateText::text) <= format::kNumberTextCapacity);
  // Whole pixels (polygon markers, rectangles) are written faster than they are looked up, and
  // do not count towards making the table.
  if (v > -10000.0f && v < 10000.0f) {
    const int32_t whole = static_cast<int32_t>(v);
    if (static_cast<float>(whole) == v) return format::writeSmallWhole(out, whole);
  }
  if (!m_coordinateTexts) {
    if (++m_coordinatesWritten < kNumbersBeforeTexts) return writeNumber(out, v);
    m_coordinateTexts = std::make_unique<CoordinateText[]>(std::size_t{1} << kSlotBits);
  }
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  CoordinateText& slot = m_coordinateTexts[(bits * 0x9E3779B1u) >> (32 - kSlotBits)];
  if (slot.length != 0 && slot.bits == bits) {
    // The whole slot is copied: the room at out is larger, and what follows overwrites the rest.
    std::memcpy(out, slot.text, sizeof slot.text);
    return out + slot.length;
  }
  char* end = writeNumber(out, v);
  const std::size_t length = static_cast<std::size_t>(end - out);
  if (length <= sizeof slot.text) {
    slot.bits = bits;
    slot.length = static_cast<uint8_t>(length);
    std::memcpy(slot.text, out, length);
  }
  return end;
}

std::string SvgWriter::clipChain(const std::vector<ClipShape>& clips) {
  std::string chain;
  for (const ClipShape& shape : clips) {
    auto key = std::make_pair(chain, shape.serial);
    auto found = m_clipChains.find(key);
    if (found != m_clipChains.end()) {
      chain = found->second;
      continue;
    }
    std::string id = newId('c');
    m_body += "<defs><clipPath id=\"" + id + '"';
    if (!chain.empty()) m_body += " clip-path=\"url(#" + chain + ")\"";
    m_body += "><path d=\"" + pathData(*shape.path) + "\" clip-rule=\"" +
              (shape.fillRule == kFillModeWinding ? "nonzero" : "evenodd") + "\"/></clipPath></defs>\n";
    m_clipChains.emplace(key, id);
    chain = id;
  }
  return chain;
}

void SvgWriter::useClip(const std::vector<ClipShape>& clips) {
  // The same shapes as the open group's: most elements follow one another under one clip.
  if (m_isStateGroupOpen && clips.size() == m_stateClipSerials.size() &&
      std::equal(clips.begin(), clips.end(), m_stateClipSerials.begin(),
                 [](const ClipShape& shape, uint64_t serial) { return shape.serial == serial; }))
    return;
  // Clip paths are written outside the state group, so that they are in device space.
  std::string chain;
  if (!clips.empty()) {
    bool known = true;
    std::string probe;
    for (const ClipShape& shape : clips) {
      auto found = m_clipChains.find(std::make_pair(probe, shape.serial));
      if (found == m_clipChains.end()) {
        known = false;
        break;
      }
      probe = found->second;
    }
    if (known) {
      chain = probe;
    } else {
      closeStateGroup();
      chain = clipChain(clips);
    }
  }
  if (m_isStateGroupOpen && chain == m_stateClip) return;
  closeStateGroup();
  if (chain.empty()) return;
  m_body += "<g clip-path=\"url(#" + chain + ")\">\n";
  m_isStateGroupOpen = true;
  m_stateClip = chain;
  m_stateClipSerials.clear();
  for (const ClipShape& shape : clips) m_stateClipSerials.push_back(shape.serial);
}

void SvgWriter::closeStateGroup() {
  if (!m_isStateGroupOpen) return;
  m_body += "</g>\n";
  m_isStateGroupOpen = false;
  m_stateClip.clear();
  m_stateClipSerials.clear();
}

void SvgWriter::openGroup(const std::vector<MarkupAttribute>& attributes) {
  closeStateGroup();
  m_body += "<g";
  for (const MarkupAttribute& a : attributes) {
    m_body += ' ';
    m_body += a.first;
    m_body += "=\"";
    appendEscaped(m_body, a.second);
    m_body += '"';
  }
  m_body += ">\n";
  ++m_openGroups;
}

void SvgWriter::closeGroup() {
  if (m_openGroups == 0) return;
  closeStateGroup();
  m_body += "</g>\n";
  --m_openGroups;
}

bool SvgWriter::paintOf(const ops::BrushValue& brush, const Matrix& transform, std::string& paint,
                        std::string& alpha) {
  if (const BrushSpec* solid = brush.solid()) {
    if ((solid->color >> 24) == 0) return false;
    paint = color(solid->color);
    alpha = isOpaque(solid->color) ? std::string() : opacity(solid->color);
    return true;
  }
  const HatchBrushSpec* hatch = brush.hatch();
  if (!hatch || ((hatch->firstColor >> 24) == 0 && (hatch->secondColor >> 24) == 0)) return false;
  // The tiles stay on device pixels: the pattern undoes the element's transformation.
  Matrix toDevice = transform.isInvertible() ? transform.inverted() : Matrix{};
  std::string key = std::to_string(hatch->pattern) + color(hatch->firstColor) + opacity(hatch->firstColor) +
                    color(hatch->secondColor) + opacity(hatch->secondColor) + matrixText(toDevice);
  auto found = m_patterns.find(key);
  if (found == m_patterns.end()) {
    std::string id = newId('h');
    std::string defs = "<defs><pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\"";
    if (!toDevice.isIdentity()) defs += " patternTransform=\"" + matrixText(toDevice) + '"';
    defs += "><rect width=\"8\" height=\"8\" fill=\"" + color(hatch->firstColor) + "\" fill-opacity=\"" +
            opacity(hatch->firstColor) + "\"/><path d=\"";
    std::array<uint8_t, 8> rows = hatchRows(hatch->pattern);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (rows[y] & (0x80 >> x)) defs += 'M' + std::to_string(x) + ' ' + std::to_string(y) + "h1v1h-1z";
    defs += "\" fill=\"" + color(hatch->secondColor) + "\" fill-opacity=\"" + opacity(hatch->secondColor) +
            "\"/></pattern></defs>\n";
    m_body += defs;
    found = m_patterns.emplace(key, id).first;
  }
  paint = "url(#" + found->second + ')';
  alpha.clear();
  return true;
}

void SvgWriter::stroke(const PathData& path, const StrokeStyle& style, const Matrix& transform, bool isClosedShape) {
  if (path.isEmpty()) return;
  const bool isInset = style.isInset && isClosedShape;
  // An inset stroke is clipped to its own outline, written first; any other path goes straight
  // into the body, without a copy of its data.
  std::string insetClip;
  if (isInset) {
    insetClip = newId('i');
    m_body += "<defs><clipPath id=\"";
    m_body += insetClip;
    m_body += "\"><path d=\"";
    appendPathData(m_body, path);
    m_body += "\"/></clipPath></defs>\n";
  }
  m_body += "<path d=\"";
  appendPathData(m_body, path);
  m_body += "\" fill=\"none\" stroke=\"";
  m_body += color(style.color);
  m_body += '"';
  if (!isOpaque(style.color)) {
    m_body += " stroke-opacity=\"";
    m_body += opacity(style.color);
    m_body += '"';
  }
  m_body += " stroke-width=\"";
  appendNumber(m_body, isInset ? style.width * 2 : style.width);
  m_body += '"';
  if (style.cap == StrokeCap::Round) m_body += " stroke-linecap=\"round\"";
  if (style.cap == StrokeCap::Square) m_body += " stroke-linecap=\"square\"";
  if (style.join == StrokeJoin::Round) m_body += " stroke-linejoin=\"round\"";
  if (style.join == StrokeJoin::Bevel) m_body += " stroke-linejoin=\"bevel\"";
  if (!style.dashes.empty()) {
    m_body += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < style.dashes.size(); ++i) {
      if (i) m_body += ' ';
      appendNumber(m_body, style.dashes[i]);
    }
    m_body += '"';
    if (style.dashOffset != 0) {
      m_body += " stroke-dashoffset=\"";
      appendNumber(m_body, style.dashOffset);
      m_body += '"';
    }
  }
  if (isInset) {
    m_body += " clip-path=\"url(#";
    m_body += insetClip;
    m_body += ")\"";
    appendTransform(transform);
  } else {
    appendTransform(withDeviceOffset(transform, strokePixelOffset(style.width, transform)));
  }
  m_body += "/>\n";
}

void SvgWriter::fill(const PathData& path, const ops::BrushValue& brush, int32_t fillRule, const Matrix& transform) {
  if (path.isEmpty()) return;
  std::string paint, alpha;
  if (!paintOf(brush, transform, paint, alpha)) return;
  m_body += "<path d=\"";
  appendPathData(m_body, path);
  m_body += "\" fill=\"";
  m_body += paint;
  m_body += '"';
  if (!alpha.empty()) m_body += " fill-opacity=\"" + alpha + '"';
  if (fillRule == kFillModeAlternate) m_body += " fill-rule=\"evenodd\"";
  appendTransform(transform);
  m_body += "/>\n";
}

void SvgWriter::fillRectangle(const core::Rect& rect, const ops::BrushValue& brush, const Matrix& transform) {
  std::string paint, alpha;
  if (!paintOf(brush, transform, paint, alpha)) return;
  // The text fill writes for the rectangle's outline: move, three lines, close. The numbers go
  // through one buffer: markers come by the hundred thousand.
  const float left = static_cast<float>(rect.left), top = static_cast<float>(rect.top);
  const float right = static_cast<float>(rect.right), bottom = static_cast<float>(rect.bottom);
  constexpr std::string_view kOpen = "<path d=\"";
  constexpr std::string_view kClose = "Z\" fill=\"";
  char buffer[kOpen.size() + 4 * (2 * format::kNumberTextCapacity + 3) + kClose.size()];
  char* end = std::copy(kOpen.begin(), kOpen.end(), buffer);
  auto point = [this, &end](char verb, float x, float y) {
    *end++ = verb;
    end = writeCoordinate(end, x);
    *end++ = ' ';
    end = writeCoordinate(end, y);
    *end++ = ' ';
  };
  point('M', left, top);
  point('L', right, top);
  point('L', right, bottom);
  point('L', left, bottom);
  end = std::copy(kClose.begin(), kClose.end(), end);
  m_body.append(buffer, end);
  m_body += paint;
  m_body += '"';
  if (!alpha.empty()) m_body += " fill-opacity=\"" + alpha + '"';
  appendTransform(transform);
  m_body += "/>\n";
}

void SvgWriter::fillGradient(const PathData& path, const DrawBuffers& gradient, const Matrix& matrix,
                             const Matrix& transform) {
  if (path.isEmpty() || gradient.stopColors.empty()) return;
  GradientPlan plan = planGradient(gradient, matrix, path.bounds());
  std::string id = newId('g');
  std::string defs = "<defs>";
  if (plan.isRadial)
    defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" fx=\"" + number(plan.x0) +
            "\" fy=\"" + number(plan.y0) + "\" cx=\"" + number(plan.x1) + "\" cy=\"" + number(plan.y1) + "\" r=\"" +
            number(plan.r1) + '"';
  else
    defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + number(plan.x0) +
            "\" y1=\"" + number(plan.y0) + "\" x2=\"" + number(plan.x1) + "\" y2=\"" + number(plan.y1) + '"';
  if (!plan.toUser.isIdentity()) defs += " gradientTransform=\"" + matrixText(plan.toUser) + '"';
  defs += '>';
  for (const auto& [offset, argb] : plan.stops)
    defs += "<stop offset=\"" + number(offset) + "\" stop-color=\"" + color(argb) + "\" stop-opacity=\"" +
            opacity(argb) + "\"/>";
  defs += plan.isRadial ? "</radialGradient></defs>\n" : "</linearGradient></defs>\n";
  m_body += defs;
  m_body += "<path d=\"" + pathData(path) + "\" fill=\"url(#" + id + ")\"";
  if (path.fillMode() == kFillModeAlternate) m_body += " fill-rule=\"evenodd\"";
  appendTransform(transform);
  m_body += "/>\n";
}

void SvgWriter::text(const TextBlock& block, const core::KyLogFont& font, double characterHeight,
                     const ops::BrushValue& brush, const Matrix& transform, const core::Rect* clipBox) {
  if (block.lines.empty()) return;
  std::string paint, alpha;
  if (!paintOf(brush, transform, paint, alpha)) return;
  std::string clip;
  if (clipBox) {
    clip = newId('t');
    m_body += "<defs><clipPath id=\"" + clip + "\"><rect x=\"" + std::to_string(clipBox->left) + "\" y=\"" +
              std::to_string(clipBox->top) + "\" width=\"" + std::to_string(int64_t{clipBox->right} - clipBox->left) +
              "\" height=\"" + std::to_string(int64_t{clipBox->bottom} - clipBox->top) + "\"/></clipPath></defs>\n";
  }
  double em = characterHeight;
  m_body += "<g";
  appendTransform(transform);
  if (!clip.empty()) m_body += " clip-path=\"url(#" + clip + ")\"";
  m_body += " font-family=\"" + std::string(dejaVuFamily(font)) + "\" font-size=\"" + number(em) + '"';
  int32_t weight = font.lfWeight == 0 ? core::KyLogFont::kNormalWeight : font.lfWeight;
  if (weight != core::KyLogFont::kNormalWeight) m_body += " font-weight=\"" + std::to_string(weight) + '"';
  if (font.lfItalic) m_body += " font-style=\"italic\"";
  if (font.lfUnderline || font.lfStrikeOut)
    m_body += std::string(" text-decoration=\"") + (font.lfUnderline ? "underline" : "") +
              (font.lfUnderline && font.lfStrikeOut ? " " : "") + (font.lfStrikeOut ? "line-through" : "") + '"';
  m_body += " fill=\"" + paint + '"';
  if (!alpha.empty()) m_body += " fill-opacity=\"" + alpha + '"';
  m_body += ">\n";
  for (const LaidLine& line : block.lines) {
    if (line.text.empty()) continue;
    m_body += "<text x=\"" + number(line.x) + "\" y=\"" + number(line.top + block.metrics.ascent) +
              "\" xml:space=\"preserve\">";
    appendEscaped(m_body, tql::toUtf8(line.text));
    m_body += "</text>\n";
  }
  m_body += "</g>\n";
}

void SvgWriter::image(const std::vector<uint8_t>& png, core::Size size, const Matrix& transform) {
  m_body += "<image x=\"0\" y=\"0\" width=\"" + std::to_string(size.width) + "\" height=\"" +
            std::to_string(size.height) + '"';
  appendTransform(transform);
  m_body += " xlink:href=\"data:image/png;base64," + tql::toUtf8(core::encode_base64(png)) + "\"/>\n";
}

}  // namespace grphcs
