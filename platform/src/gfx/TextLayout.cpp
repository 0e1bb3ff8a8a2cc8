#include "TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace grphcs {

namespace {

constexpr char16_t kEllipsis[] = u"\u2026";
constexpr double kPi = 3.14159265358979323846;

bool isSpace(char16_t c) { return c == u' ' || c == u'\t'; }

// A prefix length moved past the low half of a surrogate pair, so that no code point is split.
std::size_t whole(std::u16string_view text, std::size_t n) {
  if (n > 0 && n < text.size() && text[n] >= 0xDC00 && text[n] <= 0xDFFF && text[n - 1] >= 0xD800 &&
      text[n - 1] <= 0xDBFF)
    return n + 1;
  return n;
}

// Where a line that wide starts in a layout layoutWidth wide, by the anchor: left, centre or right.
double lineLeft(int32_t anchorMode, double layoutWidth, double width) {
  if (anchorMode == 1) return (layoutWidth - width) / 2.0;
  if (anchorMode == 2) return layoutWidth - width;
  return 0.0;
}

int32_t saturate(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

std::size_t countCodePoints(std::u16string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool isLowAfterHigh = i > 0 && text[i] >= 0xDC00 && text[i] <= 0xDFFF &&
                          text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF;
    if (!isLowAfterHigh) ++count;
  }
  return count;
}

// Calls each with every paragraph of the text, in order.
template <class Each>
void forEachParagraph(std::u16string_view text, Each each) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n' && text[i] != u'\r') continue;
    each(text.substr(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  each(text.substr(start));
}

/// The ends of a paragraph's words after a position, found as they are asked for: each character
/// is looked at once, and ends that lines have passed are forgotten.
class WordEnds {
 public:
  /// from: where the scan starts, the start of a line that wrapping resumes at.
  explicit WordEnds(std::u16string_view text, std::size_t from = 0) : m_text(text), m_scan(from) {}

  /// Forgets the ends up to pos; the first end after it is then number 0.
  void startAt(std::size_t pos) {
    while (m_first < m_ends.size() && m_ends[m_first] <= pos) ++m_first;
    if (m_first > 1024 && m_first * 2 > m_ends.size()) {
      m_ends.erase(m_ends.begin(), m_ends.begin() + static_cast<std::ptrdiff_t>(m_first));
      m_first = 0;
    }
  }
  /// Whether the paragraph has a word end number k.
  bool has(std::size_t k) {
    while (count() <= k && findNext()) {
    }
    return count() > k;
  }
  std::size_t at(std::size_t k) const { return m_ends[m_first + k]; }
  /// The ends found so far; all that are left once has has answered false.
  std::size_t count() const { return m_ends.size() - m_first; }

 private:
  bool findNext() {
    std::size_t i = m_scan;
    while (i < m_text.size() && isSpace(m_text[i])) ++i;
    if (i == m_text.size()) {
      m_scan = i;
      return false;
    }
    while (i < m_text.size() && !isSpace(m_text[i])) ++i;
    m_ends.push_back(i);
    m_scan = i;
    return true;
  }

  std::u16string_view m_text;
  std::vector<std::size_t> m_ends;
  std::size_t m_first = 0;
  std::size_t m_scan = 0;
};

class Layouter {
 public:
  /// keepsText false leaves the lines' texts out (those cut with an ellipsis excepted), for
  /// callers that only want the block's box.
  Layouter(const TextMeasurer& measurer, const core::KyLogFont& font, bool keepsText = true)
      : m_measurer(measurer), m_font(font), m_keepsText(keepsText) {}

  // A line is often the run that wrapping measured last, so that width is kept for it. Runs are
  // views into the text being laid out, which outlives the layout, so a run is known by where it
  // starts and ends, and nothing is copied.
  double width(std::u16string_view run) const {
    if (run.empty()) return 0.0;
    if (run.data() != m_lastRun.data() || run.size() != m_lastRun.size()) {
      m_lastWidth = m_measurer.advance(run, m_font);
      m_lastRun = run;
    }
    return m_lastWidth;
  }

  // Probes grow in doubling steps from what is known to fit, so that the work follows the length
  // of the answer rather than that of the run (a run may be a million characters long).
  template <class Fits>
  static std::size_t largestFitting(std::u16string_view run, std::size_t lo, Fits fits) {
    std::size_t step = 1, hi = run.size();
    while (lo < run.size()) {
      std::size_t next = whole(run, std::min(run.size(), lo + step));
      if (!fits(next)) {
        hi = next - 1;
        break;
      }
      lo = next;
      step *= 2;
    }
    while (lo < hi) {
      std::size_t mid = whole(run, lo + (hi - lo + 1) / 2);
      if (mid > hi) break;
      if (fits(mid))
        lo = mid;
      else
        hi = mid - 1;
    }
    return lo;
  }

  // Whether the run is at most limit wide, measuring no more of it than needed to tell.
  bool fitsWithin(std::u16string_view run, double limit) const {
    for (std::size_t probe = 64; probe < run.size(); probe *= 2)
      if (width(run.substr(0, whole(run, probe))) > limit) return false;
    return width(run) <= limit;
  }

  // The longest prefix of a word that fits, at least one code point.
  std::size_t breakInsideWord(std::u16string_view word, double limit) const {
    std::size_t first = whole(word, 1);
    return largestFitting(word, first,
                          [&](std::size_t n) { return width(word.substr(0, n)) <= limit; });
  }

  // A line takes the most words from its start that fit, or, when even the first does not, the
  // part of it that fits. Widths grow with the words taken, so the most that fit are found by
  // probing 1, 2, 4, ... words and bisecting, and each word end is found once however many lines
  // a word spreads over: the work is about linear in the paragraph, not in its square.
  // A line is made from where it starts alone, so wrapping may resume at any line's start (from).
  template <class AddLine>
  void wrap(std::u16string_view paragraph, double limit, AddLine addLine,
            std::size_t from = 0) const {
    // A paragraph that fits whole is one line without its trailing spaces, which is where the
    // search below ends since widths grow with the run; most labels are such a line.
    if (from == 0) {
      std::size_t used = paragraph.size();
      while (used > 0 && isSpace(paragraph[used - 1])) --used;
      if (used > 0 && fitsWithin(paragraph.substr(0, used), limit)) {
        addLine(paragraph.substr(0, used));
        return;
      }
    }
    WordEnds ends(paragraph, from);
    std::size_t pos = from;
    const std::size_t n = paragraph.size();
    bool isFirst = from == 0;
    while ((pos < n || isFirst) && !m_stops) {
      isFirst = false;
      ends.startAt(pos);
      if (!ends.has(0)) {
        // Only spaces are left: a paragraph of nothing else is one empty line, trailing spaces
        // after a break are dropped.
        if (pos == 0) addLine(std::u16string_view());
        return;
      }
      auto fits = [&](std::size_t words) {
        return fitsWithin(paragraph.substr(pos, ends.at(words) - pos), limit);
      };
      std::size_t lineEnd = 0;
      if (!fits(0)) {
        // The first word alone is too wide: it breaks where it stops fitting.
        lineEnd = pos + breakInsideWord(paragraph.substr(pos, ends.at(0) - pos), limit);
      } else {
        constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();
        std::size_t good = 0, bad = kUnknown;
        for (std::size_t step = 1; bad == kUnknown; step *= 2) {
          std::size_t probe = good + step;
          if (!ends.has(probe)) {
            probe = ends.count() - 1;
            if (probe == good) break;
          }
          (fits(probe) ? good : bad) = probe;
        }
        while (bad != kUnknown && bad - good > 1) {
          std::size_t mid = good + (bad - good) / 2;
          (fits(mid) ? good : bad) = mid;
        }
        lineEnd = ends.at(good);
      }
      addLine(paragraph.substr(pos, lineEnd - pos));
      pos = lineEnd;
      while (pos < n && isSpace(paragraph[pos])) ++pos;
    }
  }

  // The candidates are texts of their own, so they are measured past the kept run.
  tql::WString ellipsize(std::u16string_view line, double limit, bool isBounded,
                         bool atWord) const {
    if (!isBounded) return tql::WString(line) + kEllipsis;
    auto fits = [&](std::size_t n) {
      tql::WString candidate(line.substr(0, n));
      candidate += kEllipsis;
      return m_measurer.advance(candidate.view(), m_font) <= limit;
    };
    if (!fits(0)) return tql::WString(kEllipsis);
    std::size_t cut = largestFitting(line, 0, fits);
    if (atWord && cut < line.size()) {
      std::size_t space = line.substr(0, cut).find_last_of(u" \t");
      if (space != std::u16string_view::npos && space > 0) cut = space;
    }
    while (cut > 0 && isSpace(line[cut - 1])) --cut;
    return tql::WString(line.substr(0, cut)) + kEllipsis;
  }

  /// Where a block's lines can show, and how far placing the block will move them.
  struct Shown {
    TextWindow window;
    double dx = 0.0;
    double dy = 0.0;
  };

  TextBlock layout(std::u16string_view text, double boxWidth, double boxHeight,
                   const TextOptions& options, const Shown* shown = nullptr) const {
    TextBlock block;
    block.metrics = m_measurer.metrics(m_font);
    if (text.empty()) return block;
    const bool isWidthBounded = boxWidth > 0;
    const bool isHeightBounded = boxHeight > 0;
    const int32_t lineHeight = std::max(1, block.metrics.lineHeight());
    const std::size_t maxLines =
        options.optionB && isHeightBounded
            ? std::max<std::size_t>(1, static_cast<std::size_t>(boxHeight / lineHeight))
            : std::numeric_limits<std::size_t>::max();
    const bool ellipsizes = options.optionD >= 3;
    // In a box of known width a line's place needs only its own width, so lines need not all be
    // kept: a block that only measures keeps none, one drawn keeps its first kLinesKept and where
    // every kLinesKept-th line starts, and lays out again the lines that can show. A text of a
    // million characters wrapped into a small picture then holds a few hundred lines, not a
    // million.
    const bool dropsLines = isWidthBounded && (shown || !m_keepsText);
    const std::size_t keptLines = !dropsLines   ? std::numeric_limits<std::size_t>::max()
                                  : m_keepsText ? kLinesKept
                                                : 0;

    std::vector<LaidLine>& lines = block.lines;
    std::vector<LineStart> starts;
    std::size_t made = 0;
    // The box of lines dropped or not, for a block that drops lines; the last line's width may
    // still change with the ellipsis that truncation gives it.
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double lastWidth = 0.0;
    auto placeLine = [&](double width) {
      const double x = lineLeft(options.anchorMode, boxWidth, width);
      left = std::min(left, x);
      right = std::max(right, x + width);
    };
    std::u16string_view paragraph;
    std::size_t paragraphStart = 0;
    std::u16string_view lastRun;
    auto addEllipsis = [&](LaidLine& line, std::u16string_view run) {
      line.text = ellipsize(run, boxWidth, isWidthBounded, options.optionD == 4);
      line.width = m_measurer.advance(line.text.view(), m_font);
    };
    // Each line is measured, and cut with an ellipsis, as it is made; lines past the most that
    // the box holds are not made, and the last one kept then gets its ellipsis.
    auto makeLine = [&](LaidLine& line, std::u16string_view run) {
      line.width = width(run);
      if (ellipsizes && isWidthBounded && line.width > boxWidth)
        addEllipsis(line, run);
      else if (m_keepsText)
        line.text.assign(run);
    };
    // Lines past those kept are made in spare, which only their widths are read from.
    LaidLine spare;
    auto addLine = [&](std::u16string_view run) {
      if (made >= maxLines) {
        if (!m_stops && ellipsizes) {
          LaidLine& last = made <= keptLines ? lines.back() : spare;
          addEllipsis(last, lastRun);
          lastWidth = last.width;
        }
        m_stops = true;
        return;
      }
      if (made > 0 && dropsLines) placeLine(lastWidth);
      if (dropsLines && m_keepsText && made % kLinesKept == 0)
        starts.push_back(
            LineStart{paragraphStart,
                      run.data() ? static_cast<std::size_t>(run.data() - paragraph.data()) : 0});
      LaidLine& line = made < keptLines ? lines.emplace_back() : spare;
      makeLine(line, run);
      lastWidth = line.width;
      ++made;
      lastRun = run;
    };
    auto layParagraphs = [&](std::size_t from, std::size_t pos, auto add) {
      forEachParagraph(text.substr(from), [&](std::u16string_view each) {
        if (m_stops) return;
        paragraph = each;
        paragraphStart = static_cast<std::size_t>(each.data() - text.data());
        if (options.wordWrap && isWidthBounded)
          wrap(each, boxWidth, add, pos);
        else
          add(each);
        pos = 0;
      });
    };
    layParagraphs(0, 0, addLine);
    if (dropsLines && made > 0) placeLine(lastWidth);
    const bool isTruncated = m_stops;
    block.lineCount = made;

    double widest = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i)
      widest = i == 0 ? lines[i].width : std::max(widest, lines[i].width);

    double layoutWidth = isWidthBounded ? boxWidth : widest;
    double blockHeight = static_cast<double>(made) * lineHeight;
    double top = 0.0;
    if (isHeightBounded) {
      if (options.lineMode == 1) top = (boxHeight - blockHeight) / 2.0;
      if (options.lineMode == 2) top = boxHeight - blockHeight;
    }

    // The lines kept are those from firstLine on; a block drawn that made more than it kept
    // keeps those that can show, with a few lines to spare on either side.
    std::size_t firstLine = 0;
    if (shown && dropsLines && made > lines.size()) {
      const double lineTop = top + shown->dy;
      const double low = (shown->window.top - lineTop) / lineHeight - kSpareLines;
      const double high = (shown->window.bottom - lineTop) / lineHeight + kSpareLines;
      const double count = static_cast<double>(made);
      firstLine = low > 0.0 ? (low < count ? static_cast<std::size_t>(low) : made) : 0;
      const std::size_t endLine = !(high < count) ? made
                                  : high > 0.0    ? static_cast<std::size_t>(high) + 1
                                                  : 0;
      std::vector<LaidLine> shownLines;
      for (std::size_t i = firstLine; i < std::min(endLine, lines.size()); ++i)
        shownLines.push_back(std::move(lines[i]));
      const std::size_t from = std::max(firstLine, lines.size());
      if (from < endLine) {
        const std::size_t resume = from / kLinesKept;
        std::size_t next = resume * kLinesKept;
        m_stops = false;
        auto addShownLine = [&](std::u16string_view run) {
          const std::size_t index = next++;
          if (index >= endLine) {
            m_stops = true;
            return;
          }
          if (index < from) return;
          LaidLine& line = shownLines.emplace_back();
          makeLine(line, run);
          if (isTruncated && ellipsizes && index + 1 == made) addEllipsis(line, run);
        };
        layParagraphs(starts[resume].paragraph, starts[resume].pos, addShownLine);
      }
      lines = std::move(shownLines);
    }

    block.top = top;
    block.bottom = top + blockHeight;
    block.left = dropsLines ? left : std::numeric_limits<double>::max();
    block.right = dropsLines ? right : std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      LaidLine& line = lines[i];
      line.x = lineLeft(options.anchorMode, layoutWidth, line.width);
      line.top = top + static_cast<double>(firstLine + i) * lineHeight;
      if (dropsLines) continue;
      block.left = std::min(block.left, line.x);
      block.right = std::max(block.right, line.x + line.width);
    }
    return block;
  }

 private:
  const TextMeasurer& m_measurer;
  const core::KyLogFont& m_font;
  const bool m_keepsText;
  mutable std::u16string_view m_lastRun;
  mutable double m_lastWidth = 0.0;
  /// Set when no more lines are to be made: the most that the box holds are made, or the lines
  /// laid out again are.
  mutable bool m_stops = false;

  static constexpr std::size_t kLinesKept = 256;
  static constexpr double kSpareLines = 4.0;
  /// Where a line starts: its paragraph's offset in the text and its own in the paragraph.
  struct LineStart {
    std::size_t paragraph = 0;
    std::size_t pos = 0;
  };
};

TextBlock placeInBox(const Layouter& layouter, std::u16string_view text, const core::Rect& box,
                     const TextOptions& options, const TextWindow* window = nullptr) {
  const double width = double(box.right) - box.left, height = double(box.bottom) - box.top;
  Layouter::Shown shown;
  if (window) shown = Layouter::Shown{*window, double(box.left), double(box.top)};
  TextBlock block = layouter.layout(text, width, height, options, window ? &shown : nullptr);
  block.offset(box.left, box.top);
  return block;
}

// How far a block of width by height laid out at the origin moves to stand at (x, y) by the
// options' alignment.
struct Shift {
  double dx = 0.0;
  double dy = 0.0;
};

Shift pointOffset(double width, double height, int32_t x, int32_t y, const TextOptions& options) {
  return Shift{x - (options.anchorMode == 1   ? width / 2.0
                    : options.anchorMode == 2 ? width
                                              : 0.0),
               y - (options.lineMode == 1   ? height / 2.0
                    : options.lineMode == 2 ? height
                                            : 0.0)};
}

TextBlock placeAtPoint(TextBlock block, int32_t x, int32_t y, const TextOptions& options) {
  double width = block.lineCount == 0 ? 0.0 : block.right - block.left;
  const Shift d = pointOffset(width, block.bottom - block.top, x, y, options);
  block.offset(d.dx, d.dy);
  return block;
}

// saturate(std::floor(value)) and saturate(std::ceil(value)) without the library calls that
// floor and ceil are on this build: within the int32 range the truncated value steps by one when
// it lies on the wrong side; NaN and values beyond the range take the library's way.
constexpr double kInt32Low = static_cast<double>(std::numeric_limits<int32_t>::min());
constexpr double kInt32High = static_cast<double>(std::numeric_limits<int32_t>::max());

int32_t floorPixel(double value) {
  if (!(value > kInt32Low && value < kInt32High)) return saturate(std::floor(value));
  const int32_t truncated = static_cast<int32_t>(value);
  return static_cast<double>(truncated) > value ? truncated - 1 : truncated;
}

int32_t ceilPixel(double value) {
  if (!(value > kInt32Low && value < kInt32High)) return saturate(std::ceil(value));
  const int32_t truncated = static_cast<int32_t>(value);
  return static_cast<double>(truncated) < value ? truncated + 1 : truncated;
}

core::Rect pixelBoxOf(double left, double top, double right, double bottom) {
  return core::Rect(floorPixel(left), floorPixel(top), ceilPixel(right), ceilPixel(bottom));
}

bool hasLineBreak(std::u16string_view text) {
  for (char16_t c : text)
    if (c == u'\n' || c == u'\r') return true;
  return false;
}

}  // namespace

TextMeasurer::~TextMeasurer() = default;

TextMeasurer::LineExtent TextMeasurer::lineExtent(std::u16string_view run,
                                                  const core::KyLogFont& font) const {
  const FontMetrics m = metrics(font);
  return LineExtent{advance(run, font), m};
}

int32_t FixedTextMeasurer::fixedCharacterHeight(const core::KyLogFont& font) {
  int64_t h = font.lfHeight;
  if (h < 0)
    return static_cast<int32_t>(std::min<int64_t>(-h, std::numeric_limits<int32_t>::max()));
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
  std::size_t codePoints = countCodePoints(run);
  return static_cast<double>(perCodePoint) * static_cast<double>(codePoints);
}

core::Rect TextBlock::pixelBox() const {
  if (lineCount == 0)
    return core::Rect(saturate(left), saturate(top), saturate(left), saturate(top));
  return pixelBoxOf(left, top, right, bottom);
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

bool lineCanShow(const LaidLine& line, const FontMetrics& metrics, const TextWindow& window) {
  const double margin = metrics.lineHeight();
  return !(line.top + 2.0 * margin < window.top || line.top - margin > window.bottom ||
           line.x + line.width + margin < window.left || line.x - margin > window.right);
}

TextBlock layoutInBox(const TextMeasurer& measurer, std::u16string_view text,
                      const core::KyLogFont& font, const core::Rect& box,
                      const TextOptions& options) {
  return placeInBox(Layouter(measurer, font), text, box, options);
}

TextBlock layoutInBox(const TextMeasurer& measurer, std::u16string_view text,
                      const core::KyLogFont& font, const core::Rect& box,
                      const TextOptions& options, const TextWindow& window) {
  return placeInBox(Layouter(measurer, font), text, box, options, &window);
}

TextBlock layoutAtPoint(const TextMeasurer& measurer, std::u16string_view text,
                        const core::KyLogFont& font, int32_t x, int32_t y,
                        const TextOptions& options) {
  return placeAtPoint(Layouter(measurer, font).layout(text, 0.0, 0.0, options), x, y, options);
}

core::Rect measureLayoutInBox(const TextMeasurer& measurer, std::u16string_view text,
                              const core::KyLogFont& font, const core::Rect& box,
                              const TextOptions& options) {
  return placeInBox(Layouter(measurer, font, false), text, box, options).pixelBox();
}

core::Rect measureLayoutAtPoint(const TextMeasurer& measurer, std::u16string_view text,
                                const core::KyLogFont& font, int32_t x, int32_t y,
                                const TextOptions& options) {
  // Unbounded text without a line break is one line at the origin whatever the alignment, as
  // wide as the whole text: most labels are measured so, and need no block.
  if (!text.empty() && !hasLineBreak(text)) {
    const TextMeasurer::LineExtent line = measurer.lineExtent(text, font);
    const double height = std::max(1, line.metrics.lineHeight());
    const double width = line.width;
    const Shift d = pointOffset(width, height, x, y, options);
    return pixelBoxOf(d.dx, d.dy, width + d.dx, height + d.dy);
  }
  return placeAtPoint(Layouter(measurer, font, false).layout(text, 0.0, 0.0, options), x, y,
                      options)
      .pixelBox();
}

TextBlock layoutRun(const TextMeasurer& measurer, std::u16string_view run,
                    const core::KyLogFont& font, int32_t x, int32_t y) {
  TextBlock block;
  block.metrics = measurer.metrics(font);
  block.left = block.right = x;
  block.top = block.bottom = y;
  if (run.empty()) return block;
  double width = measurer.advance(run, font);
  block.right = x + width;
  block.bottom = y + static_cast<double>(block.metrics.lineHeight());
  block.lines.push_back(LaidLine{tql::WString(run), double(x), double(y), width});
  block.lineCount = 1;
  return block;
}

double escapementRadians(const core::KyLogFont& font) {
  return font.lfEscapement / 10.0 * kPi / 180.0;
}

}  // namespace grphcs
