#include "TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grphcs {

namespace {

constexpr char16_t kEllipsis[] = u"\u2026";
constexpr double kPi = 3.14159265358979323846;

bool isSpace(char16_t c) { return c == u' ' || c == u'\t'; }

int32_t saturate(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// Indices at which a code point starts, and the end.
std::vector<std::size_t> codePointBoundaries(std::u16string_view text) {
  std::vector<std::size_t> bounds;
  bounds.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool isLowAfterHigh = i > 0 && text[i] >= 0xDC00 && text[i] <= 0xDFFF && text[i - 1] >= 0xD800 &&
                          text[i - 1] <= 0xDBFF;
    if (!isLowAfterHigh) bounds.push_back(i);
  }
  bounds.push_back(text.size());
  return bounds;
}

std::vector<std::u16string_view> splitParagraphs(std::u16string_view text) {
  std::vector<std::u16string_view> paragraphs;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n' && text[i] != u'\r') continue;
    paragraphs.push_back(text.substr(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  paragraphs.push_back(text.substr(start));
  return paragraphs;
}

class Layouter {
 public:
  Layouter(const TextMeasurer& measurer, const core::KyLogFont& font) : m_measurer(measurer), m_font(font) {}

  double width(std::u16string_view run) const { return run.empty() ? 0.0 : m_measurer.advance(run, m_font); }

  // The longest prefix of a word that fits, at least one code point.
  std::size_t breakInsideWord(std::u16string_view word, double limit) const {
    std::vector<std::size_t> bounds = codePointBoundaries(word);
    std::size_t lo = 1, hi = bounds.size() - 1;  // indices into bounds: prefix ends
    if (hi <= 1) return word.size();
    while (lo < hi) {
      std::size_t mid = (lo + hi + 1) / 2;
      if (width(word.substr(0, bounds[mid])) <= limit)
        lo = mid;
      else
        hi = mid - 1;
    }
    return bounds[lo];
  }

  void wrap(std::u16string_view paragraph, double limit, std::vector<tql::WString>& lines) const {
    std::size_t pos = 0;
    const std::size_t n = paragraph.size();
    bool isFirst = true;
    while (pos < n || isFirst) {
      isFirst = false;
      std::size_t lineEnd = 0;
      bool hasEnd = false;
      std::size_t i = pos;
      while (i < n) {
        std::size_t wordStart = i;
        while (wordStart < n && isSpace(paragraph[wordStart])) ++wordStart;
        if (wordStart == n) break;
        std::size_t wordEnd = wordStart;
        while (wordEnd < n && !isSpace(paragraph[wordEnd])) ++wordEnd;
        if (width(paragraph.substr(pos, wordEnd - pos)) <= limit) {
          lineEnd = wordEnd;
          hasEnd = true;
          i = wordEnd;
          continue;
        }
        if (!hasEnd) {
          // The first word alone is too wide: it breaks where it stops fitting.
          std::u16string_view head = paragraph.substr(pos, wordEnd - pos);
          lineEnd = pos + breakInsideWord(head, limit);
          hasEnd = true;
        }
        break;
      }
      if (!hasEnd) {
        // Only spaces are left: a paragraph of nothing else is one empty line, trailing spaces
        // after a break are dropped.
        if (pos == 0) lines.emplace_back(std::u16string_view());
        return;
      }
      lines.emplace_back(paragraph.substr(pos, lineEnd - pos));
      pos = lineEnd;
      while (pos < n && isSpace(paragraph[pos])) ++pos;
    }
  }

  tql::WString ellipsize(std::u16string_view line, double limit, bool isBounded, bool atWord) const {
    if (!isBounded) return tql::WString(line) + kEllipsis;
    std::vector<std::size_t> bounds = codePointBoundaries(line);
    std::size_t lo = 0, hi = bounds.size() - 1;
    auto fits = [&](std::size_t index) {
      tql::WString candidate(line.substr(0, bounds[index]));
      candidate += kEllipsis;
      return width(candidate.view()) <= limit;
    };
    if (!fits(0)) return tql::WString(kEllipsis);
    while (lo < hi) {
      std::size_t mid = (lo + hi + 1) / 2;
      if (fits(mid))
        lo = mid;
      else
        hi = mid - 1;
    }
    std::size_t cut = bounds[lo];
    if (atWord && cut < line.size()) {
      std::size_t space = line.substr(0, cut).find_last_of(u" \t");
      if (space != std::u16string_view::npos && space > 0) cut = space;
    }
    while (cut > 0 && isSpace(line[cut - 1])) --cut;
    return tql::WString(line.substr(0, cut)) + kEllipsis;
  }

  TextBlock layout(std::u16string_view text, double boxWidth, double boxHeight, const TextOptions& options) const {
    TextBlock block;
    block.metrics = m_measurer.metrics(m_font);
    if (text.empty()) return block;
    const bool isWidthBounded = boxWidth > 0;
    const bool isHeightBounded = boxHeight > 0;

    std::vector<tql::WString> texts;
    for (std::u16string_view paragraph : splitParagraphs(text)) {
      if (options.wordWrap && isWidthBounded)
        wrap(paragraph, boxWidth, texts);
      else
        texts.emplace_back(paragraph);
    }

    const int32_t lineHeight = std::max(1, block.metrics.lineHeight());
    bool isTruncated = false;
    if (options.optionB && isHeightBounded) {
      std::size_t maxLines = std::max<std::size_t>(1, static_cast<std::size_t>(boxHeight / lineHeight));
      if (texts.size() > maxLines) {
        texts.resize(maxLines);
        isTruncated = true;
      }
    }

    std::vector<double> widths(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      widths[i] = width(texts[i].view());
      bool isLast = i + 1 == texts.size();
      bool needsEllipsis = (isWidthBounded && widths[i] > boxWidth) || (isTruncated && isLast);
      if (options.optionD >= 3 && needsEllipsis) {
        texts[i] = ellipsize(texts[i].view(), boxWidth, isWidthBounded, options.optionD == 4);
        widths[i] = width(texts[i].view());
      }
    }

    double layoutWidth = isWidthBounded ? boxWidth : *std::max_element(widths.begin(), widths.end());
    double blockHeight = static_cast<double>(texts.size()) * lineHeight;
    double top = 0.0;
    if (isHeightBounded) {
      if (options.lineMode == 1) top = (boxHeight - blockHeight) / 2.0;
      if (options.lineMode == 2) top = boxHeight - blockHeight;
    }
    block.top = top;
    block.bottom = top + blockHeight;
    block.left = std::numeric_limits<double>::max();
    block.right = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      double x = 0.0;
      if (options.anchorMode == 1) x = (layoutWidth - widths[i]) / 2.0;
      if (options.anchorMode == 2) x = layoutWidth - widths[i];
      block.left = std::min(block.left, x);
      block.right = std::max(block.right, x + widths[i]);
      block.lines.push_back(LaidLine{std::move(texts[i]), x, top + static_cast<double>(i) * lineHeight, widths[i]});
    }
    return block;
  }

 private:
  const TextMeasurer& m_measurer;
  const core::KyLogFont& m_font;
};

}  // namespace

TextMeasurer::~TextMeasurer() = default;

int32_t FixedTextMeasurer::fixedCharacterHeight(const core::KyLogFont& font) {
  int64_t h = font.lfHeight;
  if (h < 0) return static_cast<int32_t>(std::min<int64_t>(-h, std::numeric_limits<int32_t>::max()));
  if (h > 0) return static_cast<int32_t>(std::max<int64_t>(1, h * 4 / 5));
  return kDefaultCharacterHeight;
}

FontMetrics FixedTextMeasurer::metrics(const core::KyLogFont& font) const {
  int32_t em = fixedCharacterHeight(font);
  return FontMetrics{em, static_cast<int32_t>((int64_t{em} + 3) / 4)};
}

double FixedTextMeasurer::advance(std::u16string_view run, const core::KyLogFont& font) const {
  int64_t em = fixedCharacterHeight(font);
  int64_t perCodePoint = (3 * em + 2) / 5 + (font.isBold() ? 1 : 0);
  std::size_t codePoints = codePointBoundaries(run).size() - 1;
  return static_cast<double>(perCodePoint) * static_cast<double>(codePoints);
}

core::Rect TextBlock::pixelBox() const {
  if (lines.empty()) return core::Rect(saturate(left), saturate(top), saturate(left), saturate(top));
  return core::Rect(saturate(std::floor(left)), saturate(std::floor(top)), saturate(std::ceil(right)),
                    saturate(std::ceil(bottom)));
}

void TextBlock::offset(double dx, double dy) {
  left += dx;
  right += dx;
  top += dy;
  bottom += dy;
  for (LaidLine& line : lines) {
    line.x += dx;
    line.top += dy;
  }
}

TextBlock layoutInBox(const TextMeasurer& measurer, std::u16string_view text, const core::KyLogFont& font,
                      const core::Rect& box, const TextOptions& options) {
  double width = double(box.right) - box.left, height = double(box.bottom) - box.top;
  TextBlock block = Layouter(measurer, font).layout(text, width, height, options);
  block.offset(box.left, box.top);
  return block;
}

TextBlock layoutAtPoint(const TextMeasurer& measurer, std::u16string_view text, const core::KyLogFont& font,
                        int32_t x, int32_t y, const TextOptions& options) {
  TextBlock block = Layouter(measurer, font).layout(text, 0.0, 0.0, options);
  double width = block.lines.empty() ? 0.0 : block.right - block.left;
  double height = block.bottom - block.top;
  double dx = x - (options.anchorMode == 1 ? width / 2.0 : options.anchorMode == 2 ? width : 0.0);
  double dy = y - (options.lineMode == 1 ? height / 2.0 : options.lineMode == 2 ? height : 0.0);
  block.offset(dx, dy);
  return block;
}

TextBlock layoutRun(const TextMeasurer& measurer, std::u16string_view run, const core::KyLogFont& font, int32_t x,
                    int32_t y) {
  TextBlock block;
  block.metrics = measurer.metrics(font);
  block.left = block.right = x;
  block.top = block.bottom = y;
  if (run.empty()) return block;
  double width = measurer.advance(run, font);
  block.right = x + width;
  block.bottom = y + static_cast<double>(block.metrics.lineHeight());
  block.lines.push_back(LaidLine{tql::WString(run), double(x), double(y), width});
  return block;
}

double escapementRadians(const core::KyLogFont& font) { return font.lfEscapement / 10.0 * kPi / 180.0; }

}  // namespace grphcs
