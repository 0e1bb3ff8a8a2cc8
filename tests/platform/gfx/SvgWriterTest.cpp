#include "SvgWriter.h"

#include "PathData.h"
#include "platform/grphcs/DrawOperations.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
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
  // Between whole pixels of up to four digits, a line is the step where that is shorter.
  auto whole = [](float v, int& w) {
    if (!(v > -10000.0f && v < 10000.0f)) return false;
    w = static_cast<int>(v);
    return static_cast<float>(w) == v;
  };
  auto length = [](int v) { return std::to_string(v).size(); };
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
    int x0 = 0, y0 = 0, x = 0, y = 0;
    const bool isWhole = isLine && whole(values[i - 2], x0) && whole(values[i - 1], y0) &&
                         whole(p.x, x) && whole(p.y, y);
    const bool isWholeX = isLine && whole(values[i - 2], x0) && whole(p.x, x);
    const bool isWholeY = isLine && whole(values[i - 1], y0) && whole(p.y, y);
    if (isAlongX && isWholeX && length(x - x0) < length(x)) {
      expected += 'h' + std::to_string(x - x0);
    } else if (isAlongY && isWholeY && length(y - y0) < length(y)) {
      expected += 'v' + std::to_string(y - y0);
    } else if (!isAlongX && !isAlongY && isWhole &&
               length(x - x0) + length(y - y0) < length(x) + length(y)) {
      expected += 'l' + std::to_string(x - x0) + ' ' + std::to_string(y - y0);
    } else {
      expected += !isLine ? "M" : isAlongX ? "H" : isAlongY ? "V" : "L";
      if (!isAlongY) format::appendFloat(expected, p.x);
      if (!isAlongX && !isAlongY) expected += ' ';
      if (!isAlongX) format::appendFloat(expected, p.y);
    }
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

// A polygon of the last one's outline moved writes that one's lines again where they come out the
// same: the document must be the one written from each polygon's points. Outlines with steps of
// one to four chars, along the axes and not, of two to more points than are kept, moved across
// every edge of the coordinates that take kept lines (their digits, 10000, the sign, the ends of
// the int range), one outline after another and each between the others.
TEST(SvgWriterTest, PolygonsOfOneOutlineMovedWriteWhatTheirPointsWrite) {
  std::vector<core::Point> many;
  for (int i = 0; i < 17; ++i) many.emplace_back(i % 3, i);
  const std::vector<std::vector<core::Point>> outlines = {
      {{0, 0}, {4, 4}, {0, 8}, {-4, 4}},
      {{0, 0}, {8, 0}, {8, 8}, {0, 8}},
      {{0, 0}, {5, 9}, {9, 0}},
      {{0, 0}, {60, 99}, {99, -9}, {0, 10}},
      {{0, 0}, {-99, 999}, {300, -10}},
      {{0, 0}, {-999, 999}, {300, 0}},
      {{0, 0}, {7, 0}},
      many,
  };
  const int32_t places[] = {INT32_MIN + 1000,
                            -10001,
                            -10000,
                            -9999,
                            -5,
                            0,
                            3,
                            9,
                            10,
                            11,
                            95,
                            99,
                            100,
                            101,
                            995,
                            999,
                            1000,
                            1001,
                            1005,
                            8999,
                            9000,
                            9990,
                            9995,
                            9999,
                            10000,
                            10004,
                            INT32_MAX - 1000};
  const ops::BrushValue brush(BrushSpec(0xFF2DB4FFu));
  auto write = [&](SvgWriter& svg, const std::vector<core::Point>& outline, int32_t x, int32_t y) {
    std::vector<core::Point> points;
    for (const core::Point& p : outline) points.emplace_back(p.x + x, p.y + y);
    svg.fillPolygon(points.data(), points.size(), brush, kFillModeAlternate, Matrix{});
  };
  auto document = [&](bool isKept) {
    return documentOf([&](SvgWriter& svg) {
      svg.keepPolygonSteps(isKept);
      for (const std::vector<core::Point>& outline : outlines)
        for (int32_t y : places)
          for (int32_t x : places) write(svg, outline, x, y);
      std::size_t n = 0;
      for (int32_t y : places)
        for (int32_t x : places) write(svg, outlines[n++ % outlines.size()], x, y);
    });
  };
  const std::string kept = document(true);
  EXPECT_NE(kept.find("<path d=\"M1000 1000l4 4l-4 4l-4 -4Z\""), std::string::npos);
  EXPECT_EQ(kept, document(false));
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
    ASSERT_NE(expected.find("C"), std::string::npos) << expected;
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
    const std::string element = std::string("<path d=\"M1 2L3 4L5 6Z") + cases[i].end;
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

// Adds path data (the commands M L H V C Z, and l h v z, which step from the current point) to
// the current path of cr, as a reader of the document reads it; false on a command it does not
// know.
bool addPath(cairo_t* cr, std::string_view d) {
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
      case 'l':
        x += number();
        y += number();
        cairo_line_to(cr, x, y);
        break;
      case 'h':
        x += number();
        cairo_line_to(cr, x, y);
        break;
      case 'v':
        y += number();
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
      case 'z':
        cairo_close_path(cr);
        x = startX;
        y = startY;
        cairo_move_to(cr, x, y);
        break;
      default:
        ADD_FAILURE() << "unknown command " << command << " in " << d;
        return false;
    }
  }
  return true;
}

// The pixels of a Cairo surface of side by side, freed.
std::vector<uint32_t> pixelsOf(cairo_t* cr, cairo_surface_t* surface, int side) {
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  std::vector<uint32_t> pixels;
  for (int row = 0; row < side; ++row)
    pixels.insert(pixels.end(), data + row * stride, data + row * stride + side);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return pixels;
}

// The pixels of path data filled by the rule and its outline stroked.
std::vector<uint32_t> pixelsOf(std::string_view d, int32_t fillRule) {
  constexpr int kSide = 80;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  if (!addPath(cr, d)) {
    pixelsOf(cr, surface, kSide);
    return {};
  }
  cairo_set_fill_rule(
      cr, fillRule == kFillModeAlternate ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.9, 0.1, 0.1, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return pixelsOf(cr, surface, kSide);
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
  // Whole pixels, written as steps where those are shorter: across the edge of four digits, from
  // a curve's end, to and from fractions, slanted, after a close.
  PathData wholes;
  wholes.joinTo(PointF(9990, 5));
  wholes.lineTo(PointF(10002, 5));
  wholes.lineTo(PointF(10002, 9));
  wholes.lineTo(PointF(2, 9));
  wholes.lineTo(PointF(5, 40));
  wholes.cubicTo(PointF(10, 50), PointF(20, 55.5f), PointF(30, 50));
  wholes.lineTo(PointF(30, 20));
  wholes.lineTo(PointF(31.5f, 20));
  wholes.lineTo(PointF(40, 25));
  wholes.lineTo(PointF(-9999, 25));
  wholes.lineTo(PointF(-9990, 30));
  wholes.closeFigure();
  wholes.joinTo(PointF(-3, 70));
  wholes.lineTo(PointF(50, 70));
  wholes.lineTo(PointF(50, 78));
  wholes.lineTo(PointF(48, 60));
  wholes.closeFigure();
  const std::vector<core::Point> marker = {{30, 30}, {38, 30}, {38, 38}, {30, 38}};
  const std::vector<core::Point> mixed = {{10, 70}, {10, 60}, {20, 60},
                                          {25, 75}, {25, 75}, {-5, 75}};
  const std::vector<core::Point> wide = {{9995, 3},      {10005, 3},   {10005, 12}, {-20, 12},
                                         {-25, 30},      {40, 79},     {-9999, 50}, {-9990, 45},
                                         {16777217, 45}, {16777217, 2}};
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
      {"a path of whole pixels", wholes, kFillModeAlternate,
       [&](SvgWriter& svg) { svg.fill(wholes, blue, kFillModeAlternate, Matrix{}); }},
      {"a wide polygon", shapes::polygon(wide, true), kFillModeWinding,
       [&](SvgWriter& svg) {
         svg.fillPolygon(wide.data(), wide.size(), blue, kFillModeWinding, Matrix{});
       }},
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

// The attributes of an element's tag (<name a="v" ...>), by name.
std::map<std::string, std::string> attributesOf(std::string_view tag) {
  std::map<std::string, std::string> attributes;
  std::size_t at = tag.find_first_of(" />");
  while (at < tag.size()) {
    const std::size_t name = tag.find_first_not_of(' ', at);
    const std::size_t equals = tag.find("=\"", name);
    if (name == std::string_view::npos || equals == std::string_view::npos) break;
    const std::size_t close = tag.find('"', equals + 2);
    if (close == std::string_view::npos) break;
    attributes[std::string(tag.substr(name, equals - name))] =
        std::string(tag.substr(equals + 2, close - equals - 2));
    at = close + 1;
  }
  return attributes;
}

// What a reader of a document draws: its pixels, and in order the value groups and each element
// drawn with the paint and clips it comes out with (its own attributes or those it inherits).
struct Reading {
  std::vector<uint32_t> pixels;
  std::vector<std::string> drawn;
};

void setColor(cairo_t* cr, const std::string& color, const std::string& opacity) {
  const uint32_t rgb = static_cast<uint32_t>(std::stoul(color.substr(1), nullptr, 16));
  cairo_set_source_rgba(cr, (rgb >> 16) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        std::stod(opacity));
}

// Reads a document of filled and stroked paths, texts, groups and clip paths as a reader of it
// does: presentation attributes are inherited from the groups around an element (the SVG
// defaults where none gives one), and a group with a clip path is drawn on its own and then
// through its clip (and the clips that clip that one).
Reading readDocument(const std::string& document) {
  constexpr int kSide = 100;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  struct Clip {
    std::string d, rule, parent;
    std::map<std::string, std::string> rect;  // a rect's attributes, or empty
  };
  std::map<std::string, Clip> clips;
  std::string defining;  // the clip path being defined
  std::vector<std::map<std::string, std::string>> groups;
  auto idOf = [](const std::string& reference) {  // url(#id)
    return reference.size() > 6 ? reference.substr(5, reference.size() - 6) : std::string();
  };
  // The value of a presentation attribute for an element with own attributes.
  auto valueOf = [&groups](const std::map<std::string, std::string>& own, const std::string& name,
                           const std::string& initial) {
    if (own.count(name)) return own.at(name);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
      if (group->count(name)) return group->at(name);
    return initial;
  };
  auto clipsInForce = [&groups] {
    std::string ids;
    for (const auto& group : groups)
      if (group.count("clip-path")) ids += group.at("clip-path");
    return ids;
  };
  Reading reading;
  const std::string_view text(document);
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) break;
    const std::string_view tag = text.substr(at, end + 1 - at);
    const std::string name(tag.substr(1, tag.find_first_of(" />", 2) - 1));
    const std::size_t next = text.find('<', end);
    const std::string_view content = text.substr(end + 1, next - end - 1);
    at = end + 1;
    if (name != "text" && content.find_first_not_of(" \n") != std::string_view::npos)
      ADD_FAILURE() << "text outside a text element: " << content;
    const std::map<std::string, std::string> a = attributesOf(tag);
    if (name == "?xml" || name == "svg" || name == "/svg" || name == "defs" || name == "/defs" ||
        name == "/text") {
      continue;
    } else if (name == "clipPath") {
      defining = a.at("id");
      clips[defining].parent = a.count("clip-path") ? idOf(a.at("clip-path")) : std::string();
    } else if (name == "/clipPath") {
      defining.clear();
    } else if (!defining.empty() && name == "path") {
      clips[defining].d = a.at("d");
      clips[defining].rule = a.count("clip-rule") ? a.at("clip-rule") : "nonzero";
    } else if (!defining.empty() && name == "rect") {
      clips[defining].rect = a;
    } else if (name == "g") {
      EXPECT_EQ(a.count("transform"), 0u) << "the reader draws groups in device space: " << tag;
      groups.push_back(a);
      if (a.count("clip-path")) cairo_push_group(cr);
      if (a.count("class")) reading.drawn.push_back("class " + a.at("class"));
    } else if (name == "/g") {
      EXPECT_FALSE(groups.empty()) << document;
      if (groups.empty()) break;
      const std::string id =
          groups.back().count("clip-path") ? idOf(groups.back().at("clip-path")) : std::string();
      groups.pop_back();
      if (id.empty()) continue;
      cairo_pattern_t* group = cairo_pop_group(cr);
      cairo_save(cr);
      for (std::string c = id; !c.empty(); c = clips[c].parent) {
        EXPECT_TRUE(clips.count(c)) << c;
        cairo_new_path(cr);
        const Clip& clip = clips[c];
        if (!clip.rect.empty()) {
          cairo_rectangle(cr, std::stod(clip.rect.at("x")), std::stod(clip.rect.at("y")),
                          std::stod(clip.rect.at("width")), std::stod(clip.rect.at("height")));
        } else {
          addPath(cr, clip.d);
        }
        cairo_set_fill_rule(
            cr, clip.rule == "evenodd" ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr);
      }
      cairo_set_source(cr, group);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_pattern_destroy(group);
    } else if (name == "path") {
      const std::string fill = valueOf(a, "fill", "#000000"),
                        fillOpacity = valueOf(a, "fill-opacity", "1"),
                        fillRule = valueOf(a, "fill-rule", "nonzero"),
                        stroke = valueOf(a, "stroke", "none"),
                        strokeOpacity = valueOf(a, "stroke-opacity", "1"),
                        strokeWidth = valueOf(a, "stroke-width", "1");
      reading.drawn.push_back("path " + a.at("d") + " fill " + fill + ' ' + fillOpacity + ' ' +
                              fillRule + " stroke " + stroke + ' ' + strokeOpacity + ' ' +
                              strokeWidth + " clips " + clipsInForce());
      cairo_save(cr);
      if (a.count("transform")) {
        double m[6];
        if (std::sscanf(a.at("transform").c_str(), "matrix(%lf %lf %lf %lf %lf %lf)", &m[0], &m[1],
                        &m[2], &m[3], &m[4], &m[5]) == 6) {
          cairo_matrix_t matrix;
          cairo_matrix_init(&matrix, m[0], m[1], m[2], m[3], m[4], m[5]);
          cairo_transform(cr, &matrix);
        } else {
          ADD_FAILURE() << "a transform the reader does not know: " << tag;
        }
      }
      cairo_new_path(cr);
      addPath(cr, a.at("d"));
      if (fill != "none") {
        cairo_set_fill_rule(
            cr, fillRule == "evenodd" ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        setColor(cr, fill, fillOpacity);
        cairo_fill_preserve(cr);
      }
      if (stroke != "none") {
        setColor(cr, stroke, strokeOpacity);
        cairo_set_line_width(cr, std::stod(strokeWidth));
        cairo_stroke_preserve(cr);
      }
      cairo_restore(cr);
    } else if (name == "text") {
      const std::string fill = valueOf(a, "fill", "#000000"),
                        fillOpacity = valueOf(a, "fill-opacity", "1"),
                        size = valueOf(a, "font-size", "16");
      reading.drawn.push_back("text " + std::string(content) + " at " + a.at("x") + ' ' +
                              a.at("y") + " fill " + fill + ' ' + fillOpacity + " size " + size +
                              " clips " + clipsInForce());
      cairo_select_font_face(cr, valueOf(a, "font-family", "DejaVu Sans").c_str(),
                             CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, std::stod(size));
      setColor(cr, fill, fillOpacity);
      cairo_move_to(cr, std::stod(a.at("x")), std::stod(a.at("y")));
      cairo_show_text(cr, std::string(content).c_str());
    } else {
      ADD_FAILURE() << "an element the reader does not know: " << tag;
    }
  }
  EXPECT_TRUE(groups.empty()) << document;
  reading.pixels = pixelsOf(cr, surface, kSide);
  return reading;
}

// A run of value groups drawn under one clip shares one clip group: the document must draw what
// the one with a clip group in every value group draws, whatever breaks a run (another clip in
// the middle of a value, no clip, a nested group, an element between the values, a chain of
// clips, the end of the document), and keep the value groups and their contents in order.
TEST(SvgWriterTest, ValuesSharingAClipGroupDrawWhatTheirOwnClipGroupsDraw) {
  auto clipOf = [](std::vector<PointF> points, uint64_t serial) {
    auto path = std::make_shared<PathData>();
    path->joinTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) path->lineTo(points[i]);
    path->closeFigure();
    return ClipShape{path, kFillModeWinding, serial};
  };
  const ClipShape area = clipOf({{10, 10}, {80, 10}, {80, 80}, {10, 80}}, 1);
  // Edges across pixels, so that what they cut is blended.
  const ClipShape slanted = clipOf({{5.5f, 90}, {50.25f, 3}, {95, 90.5f}}, 2);
  const ClipShape inner = clipOf({{20, 15}, {70, 15}, {70, 75}, {20, 75}}, 4);
  const ClipShape halves = clipOf({{10, 10.5f}, {80, 10.5f}, {80, 80}, {10, 80}}, 3);
  const std::vector<ClipShape> inArea = {area}, inSlanted = {slanted}, inHalves = {halves},
                               inBoth = {area, inner}, none = {};
  // Translucent markers that overlap one another and cross the clips' edges.
  auto marker = [](SvgWriter& svg, const std::vector<ClipShape>& clips, int i, uint32_t color) {
    svg.useClip(clips);
    const int32_t x = (i % 2 ? 72 : 3) + 3 * (i % 5), y = 3 + 8 * (i % 10);
    svg.fillRectangle(core::Rect(x, y, x + 15, y + 20), ops::BrushValue(BrushSpec(color)),
                      Matrix{});
  };
  auto value = [&](SvgWriter& svg, const std::vector<ClipShape>& clips, int i) {
    svg.openClassGroup("chv_1_" + std::to_string(i));
    marker(svg, clips, i, 0x9F2DB4FFu);
    svg.closeGroup();
  };
  struct Case {
    const char* name;
    std::function<void(SvgWriter&)> draw;
    bool isShorter;  // runs of values share a clip group
  };
  const Case cases[] = {
      {"one run",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 12; ++i) value(svg, inArea, i);
       },
       true},
      // A clip group is drawn apart and then cut: where an edge blends, values cut together
      // would blend otherwise than cut one by one, so such clips are not shared.
      {"one run under a clip with blended edges",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 12; ++i) value(svg, inSlanted, i);
       },
       false},
      {"one run under a rectangle on half pixels",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 12; ++i) value(svg, inHalves, i);
       },
       false},
      {"a change of clip in the middle of a value, and in the run",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 3; ++i) value(svg, inArea, i);
         svg.openClassGroup("chv_1_3");
         marker(svg, inArea, 3, 0x9FF66B6Cu);
         marker(svg, inSlanted, 4, 0x9F20A040u);
         svg.closeGroup();
         value(svg, inSlanted, 5);
         value(svg, inArea, 6);
         for (int i = 7; i < 10; ++i) value(svg, inBoth, i);
         value(svg, inArea, 10);
       },
       true},
      {"a value without a clip, and one drawing without a clip after its clip",
       [&](SvgWriter& svg) {
         value(svg, inArea, 0);
         value(svg, inArea, 1);
         value(svg, none, 2);
         value(svg, inArea, 3);
         value(svg, inArea, 4);
         svg.openClassGroup("chv_1_5");
         marker(svg, inArea, 5, 0x9FF66B6Cu);
         marker(svg, none, 6, 0x9F20A040u);
         svg.closeGroup();
         value(svg, inArea, 7);
       },
       true},
      {"nested groups in a run",
       [&](SvgWriter& svg) {
         svg.openClassGroup("chs_1");
         value(svg, inArea, 0);
         value(svg, inArea, 1);
         svg.openClassGroup("chv_1_2");
         svg.openClassGroup("chl_1_2");
         marker(svg, inArea, 2, 0x9FF66B6Cu);
         svg.closeGroup();
         marker(svg, inArea, 3, 0x9F20A040u);
         svg.closeGroup();
         value(svg, inArea, 4);
         const MarkupGroupAttribute named[] = {{"id", "v5"}};
         svg.openGroup(named);
         value(svg, inArea, 5);
         value(svg, inArea, 6);
         svg.closeGroup();
         value(svg, inArea, 7);
         svg.closeGroup();
         value(svg, inArea, 8);
       },
       true},
      {"runs ended by plain elements",
       [&](SvgWriter& svg) {
         value(svg, inArea, 0);
         value(svg, inArea, 1);
         marker(svg, inArea, 2, 0x9FF66B6Cu);  // under the same clip, between the values
         value(svg, inArea, 3);
         marker(svg, none, 4, 0x9F20A040u);
         value(svg, inArea, 5);
         value(svg, inArea, 6);
         marker(svg, inSlanted, 7, 0x9F20A040u);
         value(svg, inArea, 8);
       },
       true},
      {"the document ends in a value of a run",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 3; ++i) value(svg, inArea, i);
         svg.openClassGroup("chv_1_3");
         marker(svg, inArea, 3, 0x9FF66B6Cu);
       },
       true},
      {"values that draw nothing, and a value drawn before its clip",
       [&](SvgWriter& svg) {
         svg.openClassGroup("chv_1_0");
         svg.closeGroup();
         value(svg, inArea, 1);
         svg.openClassGroup("chv_1_2");
         svg.closeGroup();
         svg.openClassGroup("chv_1_3");
         marker(svg, none, 3, 0x9FF66B6Cu);
         marker(svg, inArea, 4, 0x9F20A040u);
         svg.closeGroup();
         value(svg, inArea, 5);
         value(svg, inArea, 6);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shared = documentOf(c.draw);
    const std::string own = documentOf([&](SvgWriter& svg) {
      svg.shareClipGroups(false);
      c.draw(svg);
    });
    if (c.isShorter) {
      EXPECT_LT(shared.size(), own.size()) << shared;
    } else {
      EXPECT_EQ(shared, own);
    }
    const Reading expected = readDocument(own), read = readDocument(shared);
    EXPECT_EQ(read.drawn, expected.drawn);
    EXPECT_TRUE(read.pixels == expected.pixels) << shared << "\n" << own;
  }
}

// A clip group takes the colour of the first fill drawn in it, and the fills in it of that
// colour leave theirs out. The document must draw what the one with a colour on every fill
// draws, with every element coming out in the same paint, whatever else the group holds:
// other colours, opacity, strokes, texts, groups within, elements before the first fill, runs
// of values that share the group, values taken out of a shared group, no clip.
TEST(SvgWriterTest, FillsTakingTheirClipGroupsColourDrawWhatTheirOwnColoursDraw) {
  auto rectangle = [](float left, float top, float right, float bottom) {
    auto path = std::make_shared<PathData>();
    path->joinTo(PointF(left, top));
    path->lineTo(PointF(right, top));
    path->lineTo(PointF(right, bottom));
    path->lineTo(PointF(left, bottom));
    path->closeFigure();
    return path;
  };
  const std::vector<ClipShape> area = {{rectangle(10, 10, 80, 80), kFillModeWinding, 1}},
                               halves = {{rectangle(10, 10.5f, 80, 80), kFillModeWinding, 2}},
                               none = {};
  const ops::BrushValue red(BrushSpec(0xFFF66B6Cu)), faintRed(BrushSpec(0x80F66B6Cu)),
      blue(BrushSpec(0xFF2DB4FFu)), clear(BrushSpec(0x00F66B6Cu)), black(BrushSpec(0xFF000000u));
  auto marker = [](SvgWriter& svg, const std::vector<ClipShape>& clips, int i,
                   const ops::BrushValue& brush) {
    svg.useClip(clips);
    const int32_t x = 3 + 7 * (i % 12), y = 3 + 9 * (i % 9);
    svg.fillRectangle(core::Rect(x, y, x + 12, y + 14), brush, Matrix{});
  };
  auto value = [&](SvgWriter& svg, const std::vector<ClipShape>& clips, int i,
                   const ops::BrushValue& brush) {
    svg.openClassGroup("chv_1_" + std::to_string(i));
    marker(svg, clips, i, brush);
    svg.closeGroup();
  };
  auto line = [](SvgWriter& svg, const std::vector<ClipShape>& clips, uint32_t color) {
    svg.useClip(clips);
    PathData path;
    path.joinTo(PointF(5, 60));
    path.lineTo(PointF(60, 20));
    path.lineTo(PointF(90, 50));
    StrokeStyle style;
    style.color = color;
    style.width = 3;
    svg.stroke(path, style, Matrix{}, false);
  };
  auto label = [](SvgWriter& svg, const std::vector<ClipShape>& clips,
                  const ops::BrushValue& brush) {
    svg.useClip(clips);
    TextBlock block;
    block.metrics = FontMetrics{11, 3};
    block.lines.push_back(LaidLine{tql::WString(u"Ab8"), 20, 40, 30});
    block.lineCount = 1;
    constexpr double kEverywhere = 1e9;
    svg.text(block, core::KyLogFont(), 14, brush, Matrix{}, nullptr,
             TextWindow{-kEverywhere, -kEverywhere, kEverywhere, kEverywhere});
  };
  struct Case {
    const char* name;
    std::function<void(SvgWriter&)> draw;
  };
  const Case cases[] = {
      {"a run of values of one colour",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 8; ++i) value(svg, area, i, red);
       }},
      {"values of other colours and opacities in the run",
       [&](SvgWriter& svg) {
         value(svg, area, 0, faintRed);
         value(svg, area, 1, red);
         value(svg, area, 2, blue);
         value(svg, area, 3, faintRed);
         value(svg, area, 4, clear);
         value(svg, area, 5, red);
       }},
      {"a fill that draws nothing first, then the colours",
       [&](SvgWriter& svg) {
         value(svg, area, 0, clear);
         value(svg, area, 1, blue);
         value(svg, area, 2, red);
         value(svg, area, 3, blue);
       }},
      {"a stroke first, a stroke after the fills, a stroke of the group's colour",
       [&](SvgWriter& svg) {
         line(svg, area, 0xFF20A040u);
         marker(svg, area, 0, red);
         marker(svg, area, 1, red);
         line(svg, area, 0xFFF66B6Cu);
         marker(svg, none, 2, red);
         marker(svg, area, 3, red);
         line(svg, area, 0x8020A040u);
       }},
      {"texts in the group: black, of the group's colour, first in a group",
       [&](SvgWriter& svg) {
         marker(svg, area, 0, red);
         label(svg, area, black);
         marker(svg, area, 1, red);
         label(svg, area, red);
         marker(svg, area, 2, red);
         label(svg, halves, blue);
         marker(svg, halves, 3, blue);
       }},
      {"every kind of fill, and fill rules",
       [&](SvgWriter& svg) {
         svg.useClip(area);
         svg.fillRectangle(core::Rect(5, 5, 30, 30), red, Matrix{});
         PointF points[shapes::kEllipsePoints];
         shapes::ellipsePoints(20, 20, 40, 30, points);
         svg.fillEllipse(points, faintRed, Matrix{});
         const core::Point star[] = {{50, 5}, {60, 60}, {20, 25}, {80, 25}, {40, 60}};
         svg.fillPolygon(star, std::size(star), red, kFillModeAlternate, Matrix{});
         svg.fillPolygon(star, std::size(star), faintRed, kFillModeWinding,
                         Matrix::translation(10.5f, 20.0f));
         svg.fill(shapes::ellipse(60, 60, 30, 30), red, kFillModeWinding, Matrix{});
       }},
      {"nested groups and a named group in the run",
       [&](SvgWriter& svg) {
         svg.openClassGroup("chs_1");
         value(svg, area, 0, red);
         value(svg, area, 1, red);
         svg.openClassGroup("chv_1_2");
         svg.openClassGroup("chl_1_2");
         marker(svg, area, 2, red);
         svg.closeGroup();
         marker(svg, area, 3, blue);
         marker(svg, area, 4, red);
         svg.closeGroup();
         value(svg, area, 5, red);
         const MarkupGroupAttribute named[] = {{"id", "v6"}};
         svg.openGroup(named);
         value(svg, area, 6, blue);
         value(svg, area, 7, red);
         svg.closeGroup();
         value(svg, area, 8, red);
         svg.closeGroup();
       }},
      {"runs ended by plain elements and other clips, values taken out of the run",
       [&](SvgWriter& svg) {
         value(svg, area, 0, red);
         value(svg, area, 1, red);
         marker(svg, area, 2, blue);
         value(svg, area, 3, red);
         marker(svg, none, 4, red);
         value(svg, area, 5, red);
         svg.openClassGroup("chv_1_6");
         marker(svg, area, 6, red);
         marker(svg, halves, 7, red);
         svg.closeGroup();
         value(svg, area, 8, red);
         svg.openClassGroup("chv_1_9");
         marker(svg, area, 9, red);
         svg.openClassGroup("chl_1_9");
         marker(svg, area, 10, red);
         svg.closeGroup();
         svg.closeGroup();
       }},
      {"values under a clip that is not shared, and without a clip",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 4; ++i) value(svg, halves, i, i % 2 ? red : faintRed);
         for (int i = 4; i < 7; ++i) value(svg, none, i, red);
       }},
      {"the document ends in a value of the run",
       [&](SvgWriter& svg) {
         value(svg, area, 0, red);
         svg.openClassGroup("chv_1_1");
         marker(svg, area, 1, red);
       }},
  };
  for (const Case& c : cases) {
    for (const bool isShared : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (isShared ? "" : ", clip groups of their own"));
      auto documentWith = [&](bool isInherited) {
        return documentOf([&](SvgWriter& svg) {
          svg.shareClipGroups(isShared);
          svg.inheritFills(isInherited);
          c.draw(svg);
        });
      };
      const std::string inherited = documentWith(true), own = documentWith(false);
      EXPECT_LE(inherited.size(), own.size()) << inherited;
      if (isShared && c.name == cases[0].name) {
        EXPECT_LE(inherited.size() + 6 * 15, own.size()) << "a colour in every value's fill";
      }
      const Reading expected = readDocument(own), read = readDocument(inherited);
      EXPECT_EQ(read.drawn, expected.drawn);
      EXPECT_TRUE(read.pixels == expected.pixels) << inherited << "\n" << own;
    }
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

// A large document, expected or not (or expected far too short), is handed over in the block
// it was written in, its bytes as written: copying hundreds of megabytes at the end was a
// part of every large markup picture's time, and of its peak.
TEST(DocumentTextTest, ALargeDocumentIsHandedOverInTheBlockItWasWrittenIn) {
  if (!DocumentText::reservesRoom()) GTEST_SKIP() << "the system charges reserved room";
  constexpr std::size_t kLength = 9u << 20;
  auto byteAt = [](std::size_t i) { return static_cast<char>('!' + (i * 37 + i / 4091) % 90); };
  struct Case {
    std::size_t expect;
    std::size_t from;
  };
  for (const Case& c : {Case{0, 0}, Case{0, 38}, Case{1u << 20, 0}, Case{kLength, 0}}) {
    SCOPED_TRACE(testing::Message() << c.expect << " expected, from " << c.from);
    DocumentText text;
    text.start(c.expect);
    for (std::size_t written = 0, piece = 1; written < kLength; piece = piece * 5 % 9973 + 1) {
      const std::size_t n = std::min(piece, kLength - written);
      char* out = text.room(n + 32);
      for (std::size_t i = 0; i < n; ++i) out[i] = byteAt(written + i);
      text.commit(out + n);
      written += n;
    }
    const void* const block = text.view().data();
    const std::vector<uint8_t> bytes = text.take(c.from);
    EXPECT_EQ(static_cast<const void*>(bytes.data()), block) << "the bytes were copied";
    ASSERT_EQ(bytes.size(), kLength - c.from);
    std::size_t firstWrong = bytes.size();
    for (std::size_t i = 0; i < bytes.size() && firstWrong == bytes.size(); ++i)
      if (static_cast<char>(bytes[i]) != byteAt(c.from + i)) firstWrong = i;
    EXPECT_EQ(firstWrong, bytes.size()) << "the first byte that reads otherwise than written";
  }
}

// Room past what any block can hold is refused with an error, and the text stays as it was and
// goes on taking pieces: in the expected block, and in the block it grew into.
TEST(DocumentTextTest, RoomPastAnyBlockIsRefusedAndLeavesTheText) {
  for (std::size_t expect : {std::size_t{0}, std::size_t{4096}}) {
    SCOPED_TRACE(expect);
    DocumentText text;
    text.start(expect);
    const std::string piece(3000, 'p');
    for (int i = 0; i < 3; ++i) text.append(piece);
    const std::string before(text.view());
    for (std::size_t n :
         {std::numeric_limits<std::size_t>::max(), std::numeric_limits<std::size_t>::max() / 2 + 1})
      EXPECT_THROW(text.room(n), std::length_error);
    EXPECT_EQ(text.view(), before);
    text.append("end");
    EXPECT_EQ(text.view(), before + "end");
    const std::vector<uint8_t> bytes = text.take(0);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), before + "end");
  }
}
