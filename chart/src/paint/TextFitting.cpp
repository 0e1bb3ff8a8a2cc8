#include "paint/TextFitting.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/tql/StringUtil.h"

namespace chart {

namespace {

constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kLineFeed = u'\n';

using Index = tql::WString::size_type;

using core::saturate;

bool isLineBreak(char16_t c) { return c == kCarriageReturn || c == kLineFeed; }

bool isWordStop(char16_t c) {
  switch (c) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'?':
    case u'/':
    case u'\\':
      return true;
    default:
      return false;
  }
}

// Width of the first count characters of a string; none when the target refuses to measure.
std::optional<int32_t> measureText(grphcs::IGraphics& graphics, const char16_t* text, Index count,
                                   const core::KyLogFont& font) {
  core::Rect box;
  if (FAILED(graphics.measureText(text, static_cast<int32_t>(count), 0, 0, font, 1, &box)))
    return std::nullopt;
  return saturate(int64_t{box.right} - box.left);
}

// Width of a run of characters on one line.
std::optional<int32_t> measureCell(grphcs::IGraphics& graphics, const char16_t* characters,
                                   Index count, const core::KyLogFont& font) {
  core::Rect box;
  if (FAILED(
          graphics.measureTextCell(characters, static_cast<int32_t>(count), 0, 0, font, 1, &box))) {
    return std::nullopt;
  }
  return saturate(int64_t{box.right} - box.left);
}

bool fits(const std::optional<int32_t>& measured, int64_t width) {
  return measured && *measured <= width;
}

// The length of text[first, first + count) without its trailing spaces.
Index withoutTrailingSpaces(const tql::WString& text, Index first, Index count) {
  while (count > 0 && core::is_white_space(text[first + count - 1])) --count;
  return count;
}

// Where the first line of a text ends: at its first CR, else at its first LF, else at its end.
Index firstLineLength(std::u16string_view text) {
  Index end = text.find(kCarriageReturn);
  if (end == std::u16string_view::npos) end = text.find(kLineFeed);
  return end == std::u16string_view::npos ? text.size() : end;
}

int64_t alignmentOffset(int32_t alignment, int64_t room, int64_t used) {
  switch (static_cast<TextAlignment>(alignment)) {
    case TextAlignment::Center:
      return (room - used) / 2;
    case TextAlignment::End:
      return room - used;
    default:
      return 0;
  }
}

// Whether the first count code units end between the two halves of a surrogate pair.
bool splitsPair(std::u16string_view units, Index count) {
  return count > 0 && count < units.size() && units[count - 1] >= 0xD800 &&
         units[count - 1] <= 0xDBFF && units[count] >= 0xDC00 && units[count] <= 0xDFFF;
}

// The largest count in [low, high] (low at least 1) for which fitsCount holds, low - 1 when none:
// what trying every count from high down answers, in a logarithmic number of tries. Widths are
// taken to grow from one code point boundary to the next; a count that splits a surrogate pair
// draws a lone half, which may be wider or narrower than the pair, so it is tried on its own
// just above the longest boundary that fits (a lone half is never narrower than nothing).
template <class FitsCount>
Index longestFittingCount(std::u16string_view units, Index low, Index high, FitsCount&& fitsCount) {
  Index found = low - 1;
  Index lo = splitsPair(units, low) ? low + 1 : low;
  Index hi = high;
  while (lo <= hi) {
    Index mid = lo + (hi - lo) / 2;
    if (splitsPair(units, mid)) --mid;  // lo splits nothing, so mid stays at or above it
    if (fitsCount(mid)) {
      found = mid;
      lo = mid + 1;
      if (splitsPair(units, lo)) ++lo;
    } else {
      hi = mid - 1;
    }
  }
  if (found + 1 <= high && splitsPair(units, found + 1) && fitsCount(found + 1)) ++found;
  return found;
}

struct WordToken {
  bool isBreak = false;
  Index first = 0;
  Index last = 0;  // inclusive
};

struct TextLine {
  Index first = 0;
  Index count = 0;
};

// Words run up to a space or a word-stop character once a visible character was seen; spaces
// before a word belong to it and a leading punctuation character starts it.
std::vector<WordToken> tokenize(const tql::WString& text) {
  std::vector<WordToken> tokens;
  const Index length = text.size();
  Index pos = 0;
  while (pos < length) {
    Index i = pos;
    Index count = 0;
    bool hasSeenWord = false;
    bool isBreak = false;
    while (i < length) {
      const char16_t c = text[i];
      if (isLineBreak(c)) {
        isBreak = true;
        break;
      }
      if ((core::is_white_space(c) || isWordStop(c)) && hasSeenWord) break;
      if (!core::is_white_space(c)) hasSeenWord = true;
      ++count;
      ++i;
    }
    count = withoutTrailingSpaces(text, pos, count);
    if (count > 0) tokens.push_back(WordToken{false, pos, pos + count - 1});
    if (isBreak) tokens.push_back(WordToken{true, i, i});
    pos = i + 1;
    if (i < length && text[i] == kCarriageReturn && i + 1 < length && text[i + 1] == kLineFeed)
      pos = i + 2;
  }
  return tokens;
}

// Lays the tokens out in at most limit lines of width room.
std::vector<TextLine> layOutLines(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                                  const tql::WString& text, const std::vector<WordToken>& tokens,
                                  int64_t limit, int64_t room) {
  std::vector<TextLine> lines;
  Index lineStart = 0;
  int64_t lineCount = 0;
  bool isLimitReached = false;
  Index t = 0;
  while (t < tokens.size() && lineCount < limit) {
    const WordToken& token = tokens[t];
    if (token.isBreak) {
      lines.push_back(TextLine{lineStart, token.first - lineStart});
      ++lineCount;
      ++t;
      // After a final break nothing is left for a last line.
      lineStart = t < tokens.size() ? tokens[t].first : text.size();
      continue;
    }
    const Index candidate = withoutTrailingSpaces(text, lineStart, token.last + 1 - lineStart);
    if (candidate == 0 ||
        fits(measureText(graphics, text.c_str() + lineStart, candidate, font), room)) {
      ++t;
      continue;
    }
    ++lineCount;
    if (lineCount == limit) {
      // The last allowed line takes the whole candidate; it is shortened when drawn.
      lines.push_back(TextLine{lineStart, candidate});
      isLimitReached = true;
      break;
    }
    if (token.first > lineStart) {
      lines.push_back(TextLine{lineStart, token.first - lineStart});
      lineStart = token.first;
      continue;  // the same token again, on the new line
    }
    // The word alone is too wide: break it at the last character that fits, as often as needed
    // while lines remain; the rest stays at the head of the next candidate.
    Index rest = candidate;
    for (;;) {
      const char16_t* head = text.c_str() + lineStart;
      const Index k = longestFittingCount(
          std::u16string_view(head, rest), 1, rest - 1,
          [&](Index count) { return fits(measureText(graphics, head, count, font), room); });
      lines.push_back(TextLine{lineStart, k});
      lineStart += k;
      rest -= k;
      // When not one character fits, further pieces would all be empty lines, as many as the
      // rectangle holds: the rest moves on to the next candidate instead.
      if (k == 0 || lineCount == limit - 1) break;
      if (fits(measureText(graphics, text.c_str() + lineStart, rest, font), room)) break;
      ++lineCount;
    }
    ++t;
  }
  if (!isLimitReached && lineCount < limit && lineStart < text.size()) {
    lines.push_back(TextLine{lineStart, text.size() - lineStart});
  }
  return lines;
}

}  // namespace

int32_t TextFitting::fitTextToWidth(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                                    tql::WString& text, int32_t width) {
  std::optional<int32_t> measured = measureText(graphics, text.c_str(), text.size(), font);
  if (fits(measured, width)) return *measured;
  if (text.empty()) return 0;
  const tql::WString original = std::move(text);
  const std::u16string_view units = original.view();
  // The candidates, longest first: the first count characters and three dots, count from one
  // less than the text down to 1; then that last one (or the dots alone for a text of one
  // character) losing one character at a time down to the empty text.
  auto shortenTo = [&](Index count, Index dots) {
    text.assign(units.substr(0, count));
    text.append(std::u16string_view(u"...", dots));
    measured = measureText(graphics, text.c_str(), text.size(), font);
    return fits(measured, width);
  };
  const Index count =
      longestFittingCount(units, 1, units.size() - 1, [&](Index k) { return shortenTo(k, 3); });
  if (count > 0) {
    shortenTo(count, 3);
    return *measured;
  }
  const Index head = units.size() > 1 ? 1 : 0;
  for (Index length = head + 3;; --length) {
    if (shortenTo(std::min(head, length), length - std::min(head, length))) return *measured;
    if (length == 0) return 0;
  }
}

core::Rect TextFitting::upwardTextBox(int64_t left, int64_t start, int64_t length, int64_t height) {
  // Both halves round down alike (length - height and length + height have one parity), so the
  // centres meet exactly or both sit half a pixel up and to the left.
  const int64_t boxLeft = left + ((height - length) >> 1);
  const int64_t boxTop = start - ((length + height) >> 1);
  return core::Rect(saturate(boxLeft), saturate(boxTop), saturate(boxLeft + length),
                    saturate(boxTop + height));
}

core::Rect TextFitting::turnedFrameTextBox(const core::Rect& frameBox) {
  return upwardTextBox(frameBox.left, frameBox.top, int64_t{frameBox.right} - frameBox.left,
                       int64_t{frameBox.bottom} - frameBox.top);
}

void TextFitting::drawWrappedText(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                                  uint32_t argb, bool isVertical, int32_t alignAcross,
                                  int32_t alignAlong, const tql::WString& text, int32_t left,
                                  int32_t top, int32_t right, int32_t bottom) {
  if (text.empty()) return;
  // 64-bit geometry: the rectangle may span the whole int range.
  const int64_t lineWidth = (isVertical ? int64_t{bottom} - top : int64_t{right} - left) + 1;
  const int64_t room = (isVertical ? int64_t{right} - left : int64_t{bottom} - top) + 1;
  int32_t lineHeightValue = 0;
  if (FAILED(graphics.getFontHeight(font, &lineHeightValue))) lineHeightValue = 0;
  const int64_t lineHeight = lineHeightValue;
  const grphcs::BrushSpec brush(argb);
  const grphcs::TextOptions options{0, 1, false, true, false, 0, 0};

  int64_t limit = 1;
  if (lineHeight > 0) {
    limit = room / lineHeight;
    if (limit == 0 && room == lineHeight - 1) limit = 1;
    if (limit <= 0) return;
  }
  const int32_t fitWidth = saturate(lineWidth);

  if (limit == 1) {
    int64_t y = isVertical ? left : top;
    if (alignAcross == static_cast<int32_t>(TextAlignment::Center)) {
      y += (room - lineHeight) / 2;
    } else if (alignAcross == static_cast<int32_t>(TextAlignment::End)) {
      y = int64_t{isVertical ? right : bottom} - lineHeight;
    }
    tql::WString line = text.substr(0, firstLineLength(text.view()));
    const int32_t used = fitTextToWidth(graphics, font, line, fitWidth);
    const int64_t offset = alignmentOffset(alignAlong, lineWidth, used);
    const core::Rect box =
        isVertical ? upwardTextBox(y, int64_t{bottom} - offset, lineWidth, lineHeight)
                   : core::Rect(saturate(left + offset), saturate(y),
                                saturate(left + offset + lineWidth), saturate(y + lineHeight));
    graphics.drawText(line.c_str(), -1, box, font, &brush, options);
    return;
  }

  const std::vector<TextLine> lines =
      layOutLines(graphics, font, text, tokenize(text), limit, lineWidth);
  const int64_t total = static_cast<int64_t>(lines.size()) * lineHeight;
  int64_t y = isVertical ? left : top;
  if (alignAcross == static_cast<int32_t>(TextAlignment::Center)) {
    y += (room - total) / 2;
  } else if (alignAcross == static_cast<int32_t>(TextAlignment::End)) {
    y += room - total;
  }
  for (const TextLine& line : lines) {
    const std::u16string_view characters = text.view().substr(line.first, line.count);
    const Index count = withoutTrailingSpaces(text, line.first, firstLineLength(characters));
    if (count > 0) {
      const std::optional<int32_t> measured = measureText(graphics, characters.data(), count, font);
      if (!fits(measured, lineWidth)) {
        tql::WString shortened(characters.substr(0, count));
        fitTextToWidth(graphics, font, shortened, fitWidth);
        graphics.drawTextAt(shortened.c_str(), -1, saturate(isVertical ? y : left),
                            saturate(isVertical ? bottom : y), font, &brush, options, 0);
      } else {
        const int64_t offset = alignmentOffset(alignAlong, lineWidth, *measured);
        const int64_t x = isVertical ? y : left + offset;
        const int64_t lineY = isVertical ? bottom - offset : y;
        graphics.drawTextAtN(characters.data(), static_cast<int32_t>(count), saturate(x),
                             saturate(lineY), font, &brush, 1);
      }
    }
    y += lineHeight;
  }
}

int32_t TextFitting::wrappedTextWidth(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                                      const tql::WString& text, int32_t lineLimit) {
  const Index length = text.size();
  if (lineLimit < 1 || length == 0) return 0;
  int32_t widest = 0;
  Index lineStart = 0;
  int32_t lineCount = 0;
  Index pos = 0;
  while (pos < length && lineCount < lineLimit) {
    Index i = pos;
    bool hasSeenWord = false;
    bool isLineEnd = false;
    for (; i < length; ++i) {
      const char16_t c = text[i];
      const bool followsCarriageReturn = i > 0 && text[i - 1] == kCarriageReturn;
      if (c == kCarriageReturn || (c == kLineFeed && !followsCarriageReturn)) {
        if (i > lineStart || i == 0 || text[i - 1] == kLineFeed) {
          isLineEnd = true;
          break;
        }
        // A break right after a line that ended at a space starts no empty line.
        lineStart = pos = i + 1;
        continue;
      }
      if (c == kLineFeed) {
        lineStart = pos = i + 1;
        continue;
      }
      if (core::is_white_space(c)) {
        if (hasSeenWord) break;
        continue;
      }
      hasSeenWord = true;
    }
    // Every word ends a line until the last allowed line, which runs to the next break.
    if (!isLineEnd) isLineEnd = i + 1 >= length || lineCount < lineLimit - 1;
    if (isLineEnd) {
      const Index end = std::min(i, length);
      const Index count =
          end > lineStart ? withoutTrailingSpaces(text, lineStart, end - lineStart) : 0;
      if (count > 0) {
        const std::optional<int32_t> measured =
            measureCell(graphics, text.c_str() + lineStart, count, font);
        if (measured) widest = std::max(widest, *measured);
      }
      ++lineCount;
      lineStart = i + 1;
    }
    pos = i + 1;
  }
  return widest;
}

}  // namespace chart
