/*
 * Draws and measures text through CairoGraphics targets and judges the result by pixels and
 * rectangles rather than by stored reference pictures. Most tests set two routes to the same
 * output side by side: a repeated call, a big surface against a small one, a whole block against
 * its lines drawn singly, or the markup target against the Cairo one. Small helpers read pixels
 * back from a target or build long texts whose line breaks are predictable. Since equal blank
 * pictures would also compare equal, the tests that compare windows of long text also require some
 * ink in them.
 */
#include "GraphicsTestSupport.h"
#include "PangoText.h"
#include "TextLayout.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/MarkupGraphics.h"
#include "platform/tql/Utf.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace grphcs;

// Bounds of the drawn pixels, with right and bottom inclusive: a single pixel at (3, 4) gives left
// = right = 3 and top = bottom = 4. The sides start inverted so that the first pixel found sets
// all four through min and max.
struct InkBox {
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  // Only the untouched starting values have left above right; one inked pixel already makes them
  // equal.
  bool isEmpty() const { return left > right; }
};

// Takes a pixel as ink when its alpha byte is not zero, whatever its colour, so it suits a target
// with nothing but text on it; a filled background would count as ink too.
InkBox inkOf(CairoGraphics& cairo) {
  InkBox box;
  for (int32_t y = 0; y < cairo.size().height; ++y)
    for (int32_t x = 0; x < cairo.size().width; ++x)
      if (cairo.pixel(x, y) >> 24) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

TEST(CairoTextTest, MeasuringIsRepeatableAndDrawingStaysInsideTheMeasuredBox) {
  const char16_t* texts[] = {u"Hello, World", u"Quarterly sales (gjpqy)",
                             u"\u0421\u0443\u043C\u043C\u0430 1 234,50"};
  for (const char16_t* text : texts) {
    SCOPED_TRACE(tql::toUtf8(tql::WString(text)));
    // A new target for each text keeps the ink of the previous one out of the box that inkOf
    // finds.
    com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(300, 60));
    const core::KyLogFont font = gfxtest::font(16);
    core::Rect first, second;
    ASSERT_EQ(target->measureText(text, -1, 10, 10, font, 1, &first), S_OK);
    ASSERT_EQ(target->measureText(text, -1, 10, 10, font, 1, &second), S_OK);
    EXPECT_EQ(first, second);
    EXPECT_GT(first.width(), 0);
    // The measured box must start at the point passed in, since it is used below as the box to
    // draw into.
    EXPECT_EQ(first.left, 10);
    EXPECT_EQ(first.top, 10);

    BrushSpec black(0xFF000000u);
    ASSERT_EQ(target->drawText(text, -1, first, font, &black, TextOptions{}), S_OK);
    InkBox ink = inkOf(*CairoGraphics::from(target.get()));
    // This has to stop the test: an empty InkBox holds INT32_MAX on the left and top and INT32_MIN
    // on the right and bottom, so the four comparisons below would all pass with nothing drawn.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left, first.left);
    EXPECT_GE(ink.top, first.top);
    // Strictly less, because the ink's right and bottom name the last inked pixel while the
    // rectangle's name the first one past it.
    EXPECT_LT(ink.right, first.right);
    EXPECT_LT(ink.bottom, first.bottom);
  }
}

// The pixels of one line of text drawn into a fresh target.
std::vector<uint32_t> pixelsOfLine(const char16_t* text, const core::KyLogFont& font,
                                   int32_t renderingMode) {
  // The surface is new on each call, so two calls with the same arguments can differ only through
  // state kept outside the target.
  com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(200, 40));
  target->setTextRenderingMode(renderingMode);
  BrushSpec black(0xFF000000u);
  // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand in
  // a function that returns one.
  EXPECT_EQ(target->drawTextAt(text, -1, 5, 5, font, &black, TextOptions{}, 0), S_OK);
  CairoGraphics& cairo = *CairoGraphics::from(target.get());
  std::vector<uint32_t> pixels;
  // Row by row, 200 * 40 = 8000 values, so two results compare equal only if each position
  // matches.
  for (int32_t y = 0; y < cairo.size().height; ++y)
    for (int32_t x = 0; x < cairo.size().width; ++x) pixels.push_back(cairo.pixel(x, y));
  return pixels;
}

TEST(CairoTextTest, ALineDrawnAgainLooksAsItDidInItsOwnStyleOnly) {
  struct Style {
    const char* name;
    core::KyLogFont font;
    int32_t renderingMode;
  };
  core::KyLogFont underlined = gfxtest::font(14), struckOut = gfxtest::font(14),
                  bold = gfxtest::font(14);
  underlined.lfUnderline = 1;
  struckOut.lfStrikeOut = 1;
  bold.lfWeight = core::KyLogFont::kBoldWeight;
  // The first two styles share one font and differ in rendering mode alone; the others keep mode 0
  // and change the font. A line remembered without regard to either would show up as two equal
  // pictures.
  const Style styles[] = {{"plain", gfxtest::font(14), 0},
                          {"aliased", gfxtest::font(14), 1},
                          {"underlined", underlined, 0},
                          {"struck out", struckOut, 0},
                          {"bold", bold, 0},
                          {"serif", gfxtest::font(14, u"Serif Face"), 0}};
  std::vector<std::vector<uint32_t>> pictures;
  for (const Style& style : styles) {
    SCOPED_TRACE(style.name);
    const std::vector<uint32_t> first =
        pixelsOfLine(u"Repeated label", style.font, style.renderingMode);
    EXPECT_EQ(pixelsOfLine(u"Repeated label", style.font, style.renderingMode), first);
    // Compares with the pictures of all earlier styles, so the six styles are checked as 15
    // distinct pairs.
    for (const std::vector<uint32_t>& other : pictures) EXPECT_NE(first, other);
    pictures.push_back(first);
  }
}

TEST(CairoTextTest, MetricsDoNotDependOnTheTargetOrItsModes) {
  const core::KyLogFont font = gfxtest::font(13);
  com::ComPtr<IGraphics> small = CairoGraphics::create(core::Size(1, 1));
  com::ComPtr<IGraphics> large = CairoGraphics::create(core::Size(400, 300));
  large->setTextRenderingMode(1);
  // Only the large target gets another mode and a threefold scale; if either leaked into
  // measuring, b would differ from a.
  large->setTransform(Matrix{3.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f});
  core::Rect a, b;
  small->measureText(u"Revenue 2024", -1, 0, 0, font, 1, &a);
  large->measureText(u"Revenue 2024", -1, 0, 0, font, 1, &b);
  EXPECT_EQ(a, b);
  int32_t height = 0;
  ASSERT_EQ(small->getFontHeight(font, &height), S_OK);
  core::Rect cell;
  small->measureTextCell(u"X", 1, 0, 0, font, 1, &cell);
  // Ties three ways of asking together: the font's height, the height of a single cell and the
  // height of a measured line must be one number.
  EXPECT_EQ(cell.height(), height);
  EXPECT_EQ(a.height(), height);
}

TEST(CairoTextTest, WrappingMakesTheBlockTallerByWholeLines) {
  com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(1, 1));
  const core::KyLogFont font = gfxtest::font(12);
  // Short words leave many places to break: the text fits one line in a width of 1000 and has to
  // wrap at 80.
  const char16_t* text = u"one two three four five six seven";
  int32_t line = 0;
  target->getFontHeight(font, &line);
  core::Rect wide, narrow;
  ASSERT_EQ(
      target->measureTextBlock(text, -1, core::Rect(0, 0, 1000, 0), font, TextOptions{}, &wide),
      S_OK);
  // The box has no height, yet the measured block is as tall as its lines; only the width
  // constrains the layout here.
  ASSERT_EQ(
      target->measureTextBlock(text, -1, core::Rect(0, 0, 80, 0), font, TextOptions{}, &narrow),
      S_OK);
  EXPECT_EQ(wide.height(), line);
  EXPECT_GT(narrow.height(), line);
  // No leading or rounding may creep in between lines: with a line of 15, three lines must measure
  // 45, not 46.
  EXPECT_EQ(narrow.height() % line, 0);
  EXPECT_LE(narrow.width(), 80);
}

TEST(CairoTextTest, EscapementTurnsTextAboutItsAnchor) {
  com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(100, 100));
  core::KyLogFont font = gfxtest::font(14);
  core::Rect flat;
  target->measureText(u"Turned", -1, 0, 0, font, 1, &flat);
  // Set only after flat has been measured, so that flat keeps the size of the unturned text. 900
  // is in tenths of a degree, a quarter turn.
  font.lfEscapement = font.lfOrientation = 900;
  core::Rect measured;
  target->measureText(u"Turned", -1, 0, 0, font, 1, &measured);
  EXPECT_EQ(measured, flat) << "text is measured along its baseline";
  BrushSpec black(0xFF000000u);
  ASSERT_EQ(target->drawTextAtN(u"Turned", -1, 50, 80, font, &black, 1), S_OK);
  InkBox ink = inkOf(*CairoGraphics::from(target.get()));
  ASSERT_FALSE(ink.isEmpty());
  // Turned a quarter counterclockwise about its top-left corner (50, 80): the text runs upwards
  // from there, its top on the left.
  EXPECT_GE(ink.left, 49);
  // Once turned, the flat height becomes the horizontal extent and the flat width the vertical
  // one, with a pixel to spare for smoothed edges. A flat box of 45 by 17 would allow x from 49 to
  // 68 and y from 34 to 81.
  EXPECT_LE(ink.right, 50 + flat.height() + 1);
  EXPECT_LE(ink.bottom, 81);
  EXPECT_GE(ink.top, 80 - flat.width() - 1);
  EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left) << "taller than wide";
}

TEST(CairoTextTest, MarkupLaysTextOutWithTheMeasuringTargetsMetrics) {
  com::ComPtr<IGraphics> cairo = CairoGraphics::create(core::Size(1, 1));
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  // The Cairo target is handed over as the measuring target, which is why both must return the
  // same rectangles below; its size of one pixel has no bearing on metrics.
  ASSERT_EQ(markup->beginDocument(cairo.get(), tql::WString(), core::Rect(0, 0, 100, 100), 0),
            S_OK);
  const core::KyLogFont font = gfxtest::font(11);
  struct Case {
    const char* name;
    core::Rect bounds;
    TextOptions options;
  };
  TextOptions centred;
  centred.anchorMode = 1;
  // The first box is narrow and has no height, so wrapping decides the result; the second has room
  // to spare, so the anchor mode decides where the block lies.
  const Case cases[] = {{"wrapped", core::Rect(0, 0, 70, 0), TextOptions{}},
                        {"centred in a box", core::Rect(5, 5, 200, 60), centred}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Rect a, b;
    cairo->measureTextBlock(u"Net income by quarter", -1, c.bounds, font, c.options, &a);
    markup->measureTextBlock(u"Net income by quarter", -1, c.bounds, font, c.options, &b);
    EXPECT_EQ(a, b);
  }
}

}  // namespace

namespace {

// A text that wraps to one or two characters a line in a narrow box, of glyphs that reach above
// and below the line (accents, descenders, italics).
tql::WString longWrappedText(std::size_t length) {
  // Nine characters repeated with no space among them, so a narrow box has to break lines between
  // characters rather than words.
  const std::u16string_view pieces = u"Wgj\u00C5y\u00C9f|Q";
  std::u16string text;
  for (std::size_t i = 0; i < length; ++i) text += pieces[i % pieces.size()];
  return tql::WString(text);
}

TEST(CairoTextTest, LinesOutsideTheSurfaceOrTheClipAreLeftOutWithoutChangingAPixel) {
  // The same text drawn into a surface that holds all of its lines and, moved up by offset, into
  // a small one: the small one's pixels are the big one's at the same place of the text.
  const tql::WString text = longWrappedText(800);
  // Both boxes are kTall high and 12 wide, so the layout is the same and only its position
  // differs: row 0 of the small surface shows row 6000 of the big one.
  constexpr int32_t kWidth = 64, kHeight = 48, kOffset = 6000, kTall = 16000;
  for (bool clipped : {false, true}) {
    for (bool italic : {false, true}) {
      SCOPED_TRACE(std::string(clipped ? "clipped to the box" : "unclipped") +
                   (italic ? ", italic" : ""));
      core::KyLogFont font = gfxtest::font(16);
      font.lfItalic = italic;
      TextOptions options;
      options.wordWrap = true;
      options.optionA = clipped;
      BrushSpec black(0xFF000000u);
      com::ComPtr<IGraphics> big = CairoGraphics::create(core::Size(kWidth, kTall));
      ASSERT_EQ(big->drawText(text.data(), static_cast<int32_t>(text.size()),
                              core::Rect(2, 0, 14, kTall), font, &black, options),
                S_OK);
      com::ComPtr<IGraphics> small = CairoGraphics::create(core::Size(kWidth, kHeight));
      ASSERT_EQ(
          small->drawText(text.data(), static_cast<int32_t>(text.size()),
                          core::Rect(2, -kOffset, 14, kTall - kOffset), font, &black, options),
          S_OK);
      int32_t inked = 0;
      for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
          const uint32_t expected = CairoGraphics::from(big.get())->pixel(x, y + kOffset);
          ASSERT_EQ(CairoGraphics::from(small.get())->pixel(x, y), expected) << x << ", " << y;
          if (expected >> 24) ++inked;
        }
      // Guards against a window that falls beyond the text, where two blank areas would agree.
      EXPECT_GT(inked, 0) << "the window shows text";
    }
  }
}

// Past its first few hundred lines a block is laid out again only where it can show. Drawn so,
// it must look as its whole block's lines drawn one by one at their places: the window of a small
// surface lands on lines that the block lays out again, whether they start at the box's top or
// stand centred in it.
TEST(CairoTextTest, ALongBlockLaidOutWhereItShowsLooksAsItsWholeLinesDrawnOneByOne) {
  const tql::WString text = longWrappedText(3000);
  const core::KyLogFont font = gfxtest::font(16);
  const PangoTextMeasurer& measurer = PangoTextMeasurer::instance();
  constexpr int32_t kWidth = 64, kHeight = 48, kOffset = 9000;
  BrushSpec black(0xFF000000u);
  for (int32_t lineMode : {0, 1}) {
    for (bool clipped : {false, true}) {
      SCOPED_TRACE(std::string(lineMode == 1 ? "centred" : "from the top") +
                   (clipped ? ", clipped to the box" : ""));
      TextOptions options;
      options.wordWrap = true;
      options.optionA = clipped;
      options.lineMode = lineMode;
      // A box as tall as the block, or one pixel more, so that centred lines stand at whole
      // pixels as they do when drawn one by one.
      core::Rect box(2, -kOffset, 14, 0);
      // A first layout in a box without height, made only to learn how tall the block is.
      TextBlock whole = layoutInBox(measurer, text.view(), font, box, options);
      box.bottom = box.top + static_cast<int32_t>(whole.bottom - whole.top);
      // Centring halves the spare height: two spare pixels move the lines down by one whole pixel,
      // where a single one would leave them at a half.
      if (lineMode == 1) box.bottom += 2;
      // Laid out again because the tops of centred lines depend on the box's final height.
      whole = layoutInBox(measurer, text.view(), font, box, options);
      ASSERT_GT(whole.lines.size(), 1000u);

      com::ComPtr<IGraphics> drawn = CairoGraphics::create(core::Size(kWidth, kHeight));
      ASSERT_EQ(drawn->drawText(text.data(), static_cast<int32_t>(text.size()), box, font, &black,
                                options),
                S_OK);
      com::ComPtr<IGraphics> byLines = CairoGraphics::create(core::Size(kWidth, kHeight));
      // Lines drawn singly know nothing of the box, so the clip that optionA asks for in the whole
      // drawing is set by hand here.
      if (clipped) {
        ASSERT_EQ(byLines->setClip(box), S_OK);
      }
      int32_t near = 0;
      for (const LaidLine& line : whole.lines) {
        const auto x = static_cast<int32_t>(line.x), top = static_cast<int32_t>(line.top);
        // Proves that the casts lost nothing; a line at a fractional place could not be redrawn at
        // the same pixels through integer coordinates.
        ASSERT_EQ(x, line.x);
        ASSERT_EQ(top, line.top);
        // Skips lines far from the window but keeps a margin of 100 pixels, so that glyphs
        // reaching beyond their own line are still drawn.
        if (top < -100 || top > kHeight + 100) continue;
        ++near;
        ASSERT_EQ(byLines->drawTextAtN(line.text.data(), static_cast<int32_t>(line.text.size()), x,
                                       top, font, &black, 0),
                  S_OK);
      }
      ASSERT_GT(near, 0);
      int32_t inked = 0;
      for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
          const uint32_t expected = CairoGraphics::from(byLines.get())->pixel(x, y);
          ASSERT_EQ(CairoGraphics::from(drawn.get())->pixel(x, y), expected) << x << ", " << y;
          if (expected >> 24) ++inked;
        }
      EXPECT_GT(inked, 0) << "the window shows text";
    }
  }
}

TEST(CairoTextTest, AMillionCharacterTextInASmallMarkupPictureWritesItsVisibleLinesOnly) {
  const tql::WString text = longWrappedText(std::size_t{1} << 20);
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  com::ComPtr<IGraphics> measuring = CairoGraphics::create(core::Size(1, 1));
  ASSERT_EQ(markup->beginDocument(measuring.get(), tql::WString(), core::Rect(0, 0, 64, 48), 0),
            S_OK);
  TextOptions options;
  options.wordWrap = true;
  BrushSpec black(0xFF000000u);
  ASSERT_EQ(markup->drawText(text.data(), static_cast<int32_t>(text.size()),
                             core::Rect(0, 0, 64, 0), gfxtest::font(16), &black, options),
            S_OK);
  tql::WString document;
  ASSERT_EQ(markup->takeDocumentText(&document, 0, 0), S_OK);
  const std::string svg = tql::toUtf8(document);
  std::size_t lines = 0;
  // Counts the text elements by their opening tag; resuming one character past each match keeps
  // the same tag from being found twice.
  for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1))
    ++lines;
  // 48 pixels hold three lines of 16-pixel text; the widened window takes two more on each side.
  EXPECT_GE(lines, 3u);
  // Three visible lines and two more on each side make seven, so the bound of eight leaves one to
  // spare.
  EXPECT_LE(lines, 8u);
  // Bounds the whole document as well, since a million characters written in some other form would
  // escape the count of elements.
  EXPECT_LT(svg.size(), 4096u);
}

/// Words of seven letters, a space after each.
tql::WString sevenLetterWords(std::size_t length) {
  std::u16string text;
  text.reserve(length);
  // Every eighth character is a space, and the letters follow the position in the text: the first
  // word is abcdefg, the second ijklmno. A shorter text is therefore a prefix of a longer one,
  // which lets both look alike once cut.
  for (std::size_t i = 0; i < length; ++i)
    text += i % 8 == 7 ? u' ' : static_cast<char16_t>(u'a' + i % 26);
  return tql::WString(text);
}

// Beyond about 2,097,000 pixels a line's width does not fit Pango's units: such a line measures
// as its parts do, and cut with dots into a box it looks as a shorter text that is still wider.
TEST(CairoTextTest, ALineTooWideForPangosUnitsMeasuresAndEllipsizesAsAShorterOne) {
  const core::KyLogFont font = gfxtest::font(16);
  const TextMeasurer& measurer = PangoTextMeasurer::instance();
  const tql::WString shorter = sevenLetterWords(100000);
  const tql::WString longer = sevenLetterWords(400000);
  const double quarter = measurer.advance(shorter.view(), font);
  // Makes sure that the longer text really passes the limit: four times 600,000 is 2,400,000
  // pixels, above the roughly 2,097,000 that fit.
  ASSERT_GT(quarter, 600000.0);
  const double whole = measurer.advance(longer.view(), font);
  // Near rather than equal, because the letters run in cycles of 26 and the four quarters do not
  // hold quite the same ones; the tolerance is a thousandth of a quarter.
  EXPECT_NEAR(whole, 4 * quarter, quarter * 1e-3);

  TextOptions options;
  options.optionD = 3;
  BrushSpec black(0xFF000000u);
  auto pixels = [&](const tql::WString& text) {
    com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(200, 30));
    EXPECT_EQ(target->drawText(text.data(), static_cast<int32_t>(text.size()),
                               core::Rect(4, 4, 196, 26), font, &black, options),
              S_OK);
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x < 200; ++x)
        out.push_back(CairoGraphics::from(target.get())->pixel(x, y));
    return out;
  };
  const std::vector<uint32_t> expected = pixels(shorter);
  // Without some ink in the expected picture, two blank results would pass the comparison that
  // follows.
  EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](uint32_t p) { return p >> 24; }));
  EXPECT_TRUE(pixels(longer) == expected);
}

}  // namespace
