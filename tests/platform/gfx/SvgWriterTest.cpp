#include "SvgWriter.h"

#include "PathData.h"
#include "platform/grphcs/DrawOperations.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace grphcs;

// A large document keeps the texts of the coordinates it wrote. Every number must still read as
// the plain shortest form writes it, through kept texts, new ones, and slots that another value
// takes over: more distinct values than slots, each written several times, in two orders.
TEST(SvgWriterTest, PathNumbersOfALargeDocumentReadAsTheirShortestForm) {
  std::vector<float> values;
  for (int i = 0; i < 24000; ++i)
    values.push_back(static_cast<float>(i % 1700 - 100) + 0.20917f * static_cast<float>(i % 7));
  for (int i = 24000; i > 0; i -= 3) values.push_back(values[static_cast<std::size_t>(i - 1)]);
  // Whole pixels are written without the kept texts up to four digits: both sides of that edge.
  for (float special : {0.0f, -0.0f, 1e-7f, -2.5f, 9999.0f, -9999.0f, 10000.0f, -10000.0f, 9999.5f,
                        99999.0f, 100000.0f, 123456.78f, 1e30f, -3.4e38f})
    for (int repeat = 0; repeat < 3; ++repeat) values.push_back(special);
  if (values.size() % 2) values.push_back(1.5f);

  PathData path;
  std::string expected = "<path d=\"";
  for (std::size_t i = 0; i < values.size(); i += 2) {
    const PointF p(values[i], values[i + 1]);
    // A line along an axis gives only the coordinate that changes.
    const bool isLine = i != 0;
    const bool isAlongX = isLine && p.y == values[i - 1];
    const bool isAlongY = isLine && !isAlongX && p.x == values[i - 2];
    if (isLine)
      path.lineTo(p);
    else
      path.joinTo(p);
    expected += !isLine ? "M" : isAlongX ? " H" : isAlongY ? " V" : " L";
    if (!isAlongY) format::appendFloat(expected, p.x);
    if (!isAlongX && !isAlongY) expected += ' ';
    if (!isAlongX) format::appendFloat(expected, p.y);
  }
  expected += "\" fill=\"#000000\"/>\n";

  SvgWriter svg;
  svg.begin(core::Rect(0, 0, 100, 100), "", false);
  svg.fill(path, ops::BrushValue(BrushSpec(0xFF000000u)), kFillModeWinding, Matrix{});
  const std::vector<uint8_t> bytes = svg.finishBytes(false);
  const std::string document(bytes.begin(), bytes.end());
  const std::size_t at = document.find("<path d=\"");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(document.substr(at, expected.size()), expected);
}

std::string documentOf(const std::function<void(SvgWriter&)>& draw) {
  SvgWriter svg;
  svg.begin(core::Rect(0, 0, 100, 100), "", false);
  draw(svg);
  const std::vector<uint8_t> bytes = svg.finishBytes(false);
  return std::string(bytes.begin(), bytes.end());
}

// Outlines of markers are written straight from their points: each must read as the path through
// the same points does, whatever its numbers, paint, fill rule and transform.
TEST(SvgWriterTest, OutlinesFromPointsReadAsTheirPaths) {
  std::vector<core::Point> many;
  for (int i = 0; i < 40; ++i) many.emplace_back(i * 37 - 500, (i % 5) * 12345);
  const Matrix moved = Matrix::translation(0.5f, 20.25f);
  struct Case {
    const char* name;
    std::vector<core::Point> points;
    ops::BrushValue brush;
    int32_t fillRule;
    Matrix transform;
  };
  const Case cases[] = {
      {"rhombus",
       {{350, 677}, {354, 673}, {358, 677}, {354, 681}},
       ops::BrushValue(BrushSpec(0xFF2DB4FFu)),
       kFillModeWinding,
       Matrix{}},
      {"large and negative",
       {{-9999, 10000}, {16777217, -20000}, {0, -1}},
       ops::BrushValue(BrushSpec(0x80102030u)),
       kFillModeAlternate,
       moved},
      {"more points than one buffer", many, ops::BrushValue(BrushSpec(0xFF000000u)),
       kFillModeWinding, moved},
      {"hatched",
       {{1, 2}, {30, 4}, {5, 60}},
       ops::BrushValue(HatchBrushSpec(3, 0xFF00FF00u, 0x40FF0000u)),
       kFillModeWinding,
       moved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string expected = documentOf([&](SvgWriter& svg) {
      svg.fill(shapes::polygon(c.points, true), c.brush, c.fillRule, c.transform);
    });
    ASSERT_NE(expected.find("<path d=\"M"), std::string::npos) << expected;
    EXPECT_EQ(documentOf([&](SvgWriter& svg) {
                svg.fillPolygon(c.points.data(), c.points.size(), c.brush, c.fillRule, c.transform);
              }),
              expected);
  }
}

// The same for ellipses written from their points, one after another in a document: those in
// the column of the one before reuse its texts.
TEST(SvgWriterTest, EllipsesFromPointsReadAsTheirPaths) {
  struct Case {
    double x, y, width, height;
    ops::BrushValue brush;
  };
  const ops::BrushValue orange(BrushSpec(0xFFFFBD2Bu));
  const std::vector<Case> sequences[] = {
      {{22, 575, 8, 8, orange}},
      {{-3, 7, 5, 0, ops::BrushValue(BrushSpec(0x80102030u))}},
      {{12345, -20000, 9, 31, ops::BrushValue(HatchBrushSpec(3, 0xFF00FF00u, 0x40FF0000u))}},
      // One column, another, back; the same x with another size; a fractional column.
      {{22, 575, 8, 8, orange},
       {22, 580, 8, 8, orange},
       {22, 1580, 8, 8, orange},
       {23, 580, 8, 8, orange},
       {22, 575, 8, 8, orange},
       {22, 575, 9, 8, orange},
       {22.25, 575, 9, 8, orange},
       {22.25, 576, 9, 8, orange}},
  };
  const Matrix moved = Matrix::translation(0.5f, 20.25f);
  for (const std::vector<Case>& sequence : sequences) {
    SCOPED_TRACE(sequence.size());
    const std::string expected = documentOf([&](SvgWriter& svg) {
      for (const Case& c : sequence)
        svg.fill(shapes::ellipse(c.x, c.y, c.width, c.height), c.brush, kFillModeWinding, moved);
    });
    ASSERT_NE(expected.find(" C"), std::string::npos) << expected;
    EXPECT_EQ(documentOf([&](SvgWriter& svg) {
                for (const Case& c : sequence) {
                  PointF points[shapes::kEllipsePoints];
                  shapes::ellipsePoints(c.x, c.y, c.width, c.height, points);
                  svg.fillEllipse(points, c.brush, moved);
                }
              }),
              expected);
  }
}

// Fills one after another in a document, each differing from the one before in one of what makes
// the end of its element: each must end as its own brush, fill rule and transform say, whatever
// the fill before wrote.
TEST(SvgWriterTest, FillsInARowEndAsTheirOwnPaintRuleAndTransform) {
  const ops::BrushValue blue(BrushSpec(0xFF2DB4FFu)), faintBlue(BrushSpec(0x332DB4FFu)),
      none(BrushSpec(0x002DB4FFu));
  const ops::BrushValue hatched(HatchBrushSpec(3, 0xFF00FF00u, 0x40FF0000u));
  const Matrix moved = Matrix::translation(0.5f, 20.25f), other = Matrix::translation(2.0f, 0.0f);
  struct Case {
    ops::BrushValue brush;
    int32_t fillRule;
    Matrix transform;
    const char* end;  // null: nothing is written
  };
  const Case cases[] = {
      {blue, kFillModeWinding, Matrix{}, "\" fill=\"#2DB4FF\"/>\n"},
      {blue, kFillModeWinding, Matrix{}, "\" fill=\"#2DB4FF\"/>\n"},
      {blue, kFillModeAlternate, Matrix{}, "\" fill=\"#2DB4FF\" fill-rule=\"evenodd\"/>\n"},
      {blue, kFillModeWinding, moved,
       "\" fill=\"#2DB4FF\" transform=\"matrix(1 0 0 1 0.5 20.25)\"/>\n"},
      {faintBlue, kFillModeWinding, moved,
       "\" fill=\"#2DB4FF\" fill-opacity=\"0.2\" transform=\"matrix(1 0 0 1 0.5 20.25)\"/>\n"},
      {none, kFillModeWinding, moved, nullptr},
      {hatched, kFillModeWinding, moved,
       "\" fill=\"url(#h1)\" transform=\"matrix(1 0 0 1 0.5 20.25)\"/>\n"},
      {hatched, kFillModeWinding, other,
       "\" fill=\"url(#h2)\" transform=\"matrix(1 0 0 1 2 0)\"/>\n"},
      {blue, kFillModeWinding, other, "\" fill=\"#2DB4FF\" transform=\"matrix(1 0 0 1 2 0)\"/>\n"},
      {blue, kFillModeWinding, Matrix{}, "\" fill=\"#2DB4FF\"/>\n"},
  };
  const core::Point points[] = {{1, 2}, {3, 4}, {5, 6}};
  const std::string document = documentOf([&](SvgWriter& svg) {
    for (const Case& c : cases)
      svg.fillPolygon(points, std::size(points), c.brush, c.fillRule, c.transform);
  });
  std::size_t at = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    if (!cases[i].end) continue;
    SCOPED_TRACE(i);
    const std::string element = std::string("<path d=\"M1 2 L3 4 L5 6 Z") + cases[i].end;
    const std::size_t found = document.find("<path d=\"M1 2", at);
    ASSERT_NE(found, std::string::npos) << document;
    EXPECT_EQ(document.substr(found, element.size()), element);
    at = found + 1;
  }
  EXPECT_EQ(document.find("<path d=\"M1 2", at), std::string::npos) << document;
}

// The path data as the writer wrote it before lines along an axis were shortened: every point
// of a move or line given whole.
std::string fullFormOf(const PathData& path) {
  std::string d;
  std::size_t pi = 0;
  auto point = [&] {
    format::appendFloat(d, path.points()[pi].x);
    d += ' ';
    format::appendFloat(d, path.points()[pi++].y);
  };
  for (PathVerb verb : path.verbs()) {
    if (!d.empty()) d += ' ';
    switch (verb) {
      case PathVerb::Move:
        d += 'M';
        point();
        break;
      case PathVerb::Line:
        d += 'L';
        point();
        break;
      case PathVerb::Cubic:
        d += 'C';
        point();
        d += ' ';
        point();
        d += ' ';
        point();
        break;
      case PathVerb::Close:
        d += 'Z';
        break;
    }
  }
  return d;
}

// The pixels of path data (the absolute commands M L H V C Z), filled by the rule and its
// outline stroked, on a Cairo surface: what a reader of the document draws from it.
std::vector<uint32_t> pixelsOf(std::string_view d, int32_t fillRule) {
  constexpr int kSide = 80;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  const std::string text(d);
  const char* at = text.c_str();
  double x = 0, y = 0, startX = 0, startY = 0;
  auto number = [&at] {
    char* end = nullptr;
    const double v = std::strtod(at, &end);
    EXPECT_NE(end, at) << "a number at: " << at;
    at = end;
    return v;
  };
  while (*at != 0) {
    const char command = *at++;
    switch (command) {
      case ' ':
        break;
      case 'M':
        startX = x = number();
        startY = y = number();
        cairo_move_to(cr, x, y);
        break;
      case 'L':
        x = number();
        y = number();
        cairo_line_to(cr, x, y);
        break;
      case 'H':
        x = number();
        cairo_line_to(cr, x, y);
        break;
      case 'V':
        y = number();
        cairo_line_to(cr, x, y);
        break;
      case 'C': {
        double c[6];
        for (double& v : c) v = number();
        cairo_curve_to(cr, c[0], c[1], c[2], c[3], c[4], c[5]);
        x = c[4];
        y = c[5];
        break;
      }
      case 'Z':
        cairo_close_path(cr);
        x = startX;
        y = startY;
        cairo_move_to(cr, x, y);
        break;
      default:
        ADD_FAILURE() << "unknown command " << command << " in " << d;
        return {};
    }
  }
  cairo_set_fill_rule(
      cr, fillRule == kFillModeAlternate ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.9, 0.1, 0.1, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  std::vector<uint32_t> pixels;
  for (int row = 0; row < kSide; ++row)
    pixels.insert(pixels.end(), data + row * stride, data + row * stride + kSide);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return pixels;
}

// Lines along an axis are written with the one coordinate that changes (H, V): a document must
// draw what the full form of the same outline draws, through every entry that writes path data.
TEST(SvgWriterTest, LinesAlongAnAxisDrawWhatTheirFullFormDraws) {
  PathData figures;
  figures.joinTo(PointF(5.5f, 5.25f));
  figures.lineTo(PointF(40.75f, 5.25f));  // along x
  figures.lineTo(PointF(40.75f, 30.0f));  // along y
  figures.lineTo(PointF(40.75f, 30.0f));  // standing still
  figures.cubicTo(PointF(50, 40), PointF(30, 60), PointF(20, 50));
  figures.lineTo(PointF(10, 50));  // along x from a curve's end
  figures.lineTo(PointF(3, 20));   // slanted
  figures.closeFigure();
  figures.joinTo(PointF(60, 60));  // a second figure, after a close
  figures.lineTo(PointF(60, 70));
  figures.lineTo(PointF(75, 70));
  figures.lineTo(PointF(70, 60));
  figures.closeFigure();
  const std::vector<core::Point> marker = {{30, 30}, {38, 30}, {38, 38}, {30, 38}};
  const std::vector<core::Point> mixed = {{10, 70}, {10, 60}, {20, 60},
                                          {25, 75}, {25, 75}, {-5, 75}};
  const ops::BrushValue blue(BrushSpec(0xFF2DB4FFu));
  struct Case {
    const char* name;
    PathData outline;  // the outline the entry writes
    int32_t fillRule;
    std::function<void(SvgWriter&)> draw;
  };
  const Case cases[] = {
      {"a path", figures, kFillModeWinding,
       [&](SvgWriter& svg) { svg.fill(figures, blue, kFillModeWinding, Matrix{}); }},
      {"a path, even-odd", figures, kFillModeAlternate,
       [&](SvgWriter& svg) { svg.fill(figures, blue, kFillModeAlternate, Matrix{}); }},
      {"a square marker", shapes::polygon(marker, true), kFillModeWinding,
       [&](SvgWriter& svg) {
         svg.fillPolygon(marker.data(), marker.size(), blue, kFillModeWinding, Matrix{});
       }},
      {"a polygon of both kinds of edge", shapes::polygon(mixed, true), kFillModeAlternate,
       [&](SvgWriter& svg) {
         svg.fillPolygon(mixed.data(), mixed.size(), blue, kFillModeAlternate, Matrix{});
       }},
      {"a rectangle", shapes::polygon(marker, true), kFillModeWinding,
       [&](SvgWriter& svg) { svg.fillRectangle(core::Rect(30, 30, 38, 38), blue, Matrix{}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string document = documentOf(c.draw);
    const std::size_t at = document.find("<path d=\"");
    ASSERT_NE(at, std::string::npos) << document;
    const std::size_t from = at + 9;
    const std::string written = document.substr(from, document.find('"', from) - from);
    const std::string full = fullFormOf(c.outline);
    EXPECT_LT(written.size(), full.size()) << written;
    const std::vector<uint32_t> expected = pixelsOf(full, c.fillRule);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(pixelsOf(written, c.fillRule) == expected) << written << "\n" << full;
  }
}

}  // namespace

// The document's text grows in steps and moves to larger blocks without losing what was written:
// pieces small and larger than a step, room asked for and only partly used, with and without an
// expected length (too short, exact, far too long), must all read as the same plain text.
TEST(DocumentTextTest, TextReadsAsWrittenAcrossEveryGrowth) {
  std::vector<std::string> pieces;
  for (int i = 0; i < 20000; ++i) pieces.push_back(std::to_string(i * 7919) + (i % 3 ? " " : "\n"));
  pieces.push_back(std::string(200 * 1024, 'x'));  // larger than any step of room
  for (int i = 0; i < 5000; ++i) pieces.push_back("<g class=\"v" + std::to_string(i) + "\"/>");
  std::string expected;
  for (const std::string& piece : pieces) expected += piece;

  for (std::size_t expect : {std::size_t{0}, std::size_t{1}, expected.size() / 5, expected.size(),
                             expected.size() * 3}) {
    SCOPED_TRACE(expect);
    DocumentText text;
    text.start(expect);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const std::string& piece = pieces[k];
      if (k % 2) {
        text.append(piece);
      } else {
        // Room for more than is written, as number and element writers ask.
        char* out = text.room(piece.size() + 100);
        std::copy(piece.begin(), piece.end(), out);
        text.commit(out + piece.size());
      }
    }
    EXPECT_EQ(text.view(), expected);
    const std::vector<uint8_t> bytes = text.take(3);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected.substr(3));
    EXPECT_TRUE(text.view().empty());
  }
}

// A document of many megabytes moves to a larger block a dozen times, the old block given back
// page by page as it is copied: every byte must read as written, across page and large-page
// edges and with pieces that straddle them. No byte written is zero, so a read of a page given
// back shows.
TEST(DocumentTextTest, ALargeDocumentReadsAsWrittenAfterEveryMoveToALargerBlock) {
  constexpr std::size_t kLength = 24u << 20;
  auto byteAt = [](std::size_t i) { return static_cast<char>('!' + (i * 31 + i / 4093) % 90); };
  DocumentText text;
  text.start(0);
  std::size_t written = 0;
  for (std::size_t piece = 1; written < kLength; piece = piece * 7 % 10007 + 1) {
    const std::size_t n = std::min(piece, kLength - written);
    char* out = text.room(n + 64);
    for (std::size_t i = 0; i < n; ++i) out[i] = byteAt(written + i);
    text.commit(out + n);
    written += n;
  }
  const std::string_view view = text.view();
  ASSERT_EQ(view.size(), kLength);
  std::size_t firstWrong = kLength;
  for (std::size_t i = 0; i < kLength && firstWrong == kLength; ++i)
    if (view[i] != byteAt(i)) firstWrong = i;
  EXPECT_EQ(firstWrong, kLength) << "the first byte that reads otherwise than written";
  const std::vector<uint8_t> bytes = text.take(0);
  ASSERT_EQ(bytes.size(), kLength);
  std::size_t firstWrongHandedOver = kLength;
  for (std::size_t i = 0; i < kLength && firstWrongHandedOver == kLength; ++i)
    if (static_cast<char>(bytes[i]) != byteAt(i)) firstWrongHandedOver = i;
  EXPECT_EQ(firstWrongHandedOver, kLength);
}
