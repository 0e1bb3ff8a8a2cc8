// Markup documents written in their short form (the default stroke width left to the reader, a
// stroke's pure move folded into its points, fills that paint nothing left out, a class group
// going on where it closed to open again) and in full,
// rasterised by a reader of their own (librsvg): every channel of every pixel the same, for
// single elements at the edges of each rule and for the charts that reach them on both routes.
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SvgWriter.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTypes.h"
#include "platform/core/Picture.h"

namespace chart::test {
namespace {

/// The premultiplied ARGB pixels of a document rasterised at width x height (empty when the
/// reader refuses it).
std::vector<uint32_t> rasterOf(const std::string& document, int width, int height) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                 document.size(), &error);
  if (!handle) {
    ADD_FAILURE() << "the reader refuses the document: " << (error ? error->message : "");
    if (error) g_error_free(error);
    return {};
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  std::vector<uint32_t> pixels;
  if (rsvg_handle_render_document(handle, cr, &viewport, &error)) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      std::memcpy(&pixels[static_cast<std::size_t>(y) * width], data + y * stride,
                  static_cast<std::size_t>(width) * 4);
  } else {
    ADD_FAILURE() << "the reader cannot draw the document: " << (error ? error->message : "");
    if (error) g_error_free(error);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return pixels;
}

/// Whether the two rasters are equal, and where the first difference is.
::testing::AssertionResult sameRaster(const std::vector<uint32_t>& a,
                                      const std::vector<uint32_t>& b, int width) {
  if (a.empty() || a.size() != b.size()) return ::testing::AssertionFailure() << "no raster";
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return ::testing::AssertionFailure() << "pixel (" << i % width << ", " << i / width
                                           << "): " << std::hex << a[i] << " against " << b[i];
  return ::testing::AssertionSuccess();
}

/// The document that write makes in its short form and in full.
struct Forms {
  std::string shorter, full;
};
Forms formsOf(const std::function<std::string()>& write) {
  Forms forms;
  forms.shorter = write();
  grphcs::MarkupWrittenInFull inFull;
  forms.full = write();
  return forms;
}

std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

/// The classes of the groups around each element drawn, outermost first, in order.
std::vector<std::string> classesOfElements(const std::string& document) {
  std::vector<std::string> classes, open;
  for (std::size_t at = document.find('<'); at != std::string::npos;
       at = document.find('<', at + 1)) {
    const std::size_t end = document.find('>', at);
    const std::string tag = document.substr(at, end - at);
    if (tag.starts_with("<g")) {
      const std::size_t name = tag.find(" class=\"");
      open.push_back(name == std::string::npos
                         ? std::string()
                         : tag.substr(name + 8, tag.find('"', name + 8) - name - 8));
    } else if (tag.starts_with("</g")) {
      open.pop_back();
    } else if (tag.starts_with("<path") || tag.starts_with("<text")) {
      std::string chain;
      for (const std::string& c : open)
        if (!c.empty()) chain += c + ' ';
      classes.push_back(chain);
    }
  }
  return classes;
}

/// The distinct classes of a document's groups.
std::set<std::string> classesOf(const std::string& document) {
  std::set<std::string> classes;
  for (std::size_t at = document.find("<g class=\""); at != std::string::npos;
       at = document.find("<g class=\"", at + 1))
    classes.insert(document.substr(at + 10, document.find('"', at + 10) - at - 10));
  return classes;
}

using grphcs::Matrix;
using grphcs::PathData;
using grphcs::PointF;
using grphcs::SvgWriter;

PathData outlineOf(const std::vector<PointF>& points, bool isClosed = true) {
  PathData path;
  path.joinTo(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  if (isClosed) path.closeFigure();
  return path;
}

/// The 60 x 60 document that draw writes, in its short form and in full.
Forms drawnFormsOf(const std::function<void(SvgWriter&)>& draw) {
  return formsOf([&] {
    SvgWriter svg;
    svg.begin(core::Rect(0, 0, 60, 60), "", true);
    draw(svg);
    const std::vector<uint8_t> bytes = svg.finishBytes(false);
    return std::string(bytes.begin(), bytes.end());
  });
}

/// A document of one outline filled and stroked, as the markup target writes it: the fill left
/// out where it paints nothing, unless the document is written in full.
std::string outlineDocument(const PathData& path, const Matrix& transform, double width) {
  SvgWriter svg;
  svg.begin(core::Rect(0, 0, 60, 60), "", true);
  svg.useClip({});
  if (grphcs::MarkupWrittenInFull::active() || !SvgWriter::fillsNothing(path))
    svg.fill(path, grphcs::ops::BrushValue(grphcs::BrushSpec(0xC02DB4FFu)),
             grphcs::kFillModeWinding, transform);
  grphcs::StrokeStyle style;
  style.color = 0xE0F66B6Cu;
  style.width = width;
  svg.stroke(path, style, transform, true);
  const std::vector<uint8_t> bytes = svg.finishBytes(false);
  return std::string(bytes.begin(), bytes.end());
}

// Each rule at its edges: where the move folds exactly and where it does not (a point off the
// half pixels, a move of a quarter pixel, a scale), widths of 1 and others, outlines that fill
// nothing (traced back, on one line, curves on one line) and ones with area however thin.
TEST(MarkupFormsTest, ElementsAtTheEdgesOfEachRuleDrawWhatTheirFullFormDraws) {
  PathData curveOnALine;
  curveOnALine.joinTo(PointF(20, 5));
  curveOnALine.cubicTo(PointF(20, 30), PointF(20, 10), PointF(20, 50));
  curveOnALine.closeFigure();
  PathData curve;
  curve.joinTo(PointF(10, 10));
  curve.cubicTo(PointF(40, 0), PointF(50, 40), PointF(20, 50));
  curve.closeFigure();
  struct Case {
    const char* name;
    PathData path;
    Matrix transform;
    double width;
    bool isFolded;   // the move is written into the points
    bool isLeftOut;  // the fill is left out
  };
  const Case cases[] = {
      {"a face of whole pixels", outlineOf({{10, 40}, {40, 40}, {50, 30}, {20, 30}}), Matrix{}, 1,
       true, false},
      {"a face traced and traced back", outlineOf({{30, 40}, {30, 40}, {40, 30}, {40, 30}}),
       Matrix{}, 1, true, true},
      {"an outline on one horizontal line", outlineOf({{10, 20}, {50, 20}, {50, 20}, {10, 20}}),
       Matrix{}, 1, true, true},
      {"an outline on one vertical line of fractions",
       outlineOf({{25.3f, 5.0279236f}, {25.3f, 55.02f}, {25.3f, 55.03f}, {25.3f, 5.03f}}), Matrix{},
       1, false, true},
      {"a curve on one line", curveOnALine, Matrix{}, 1, true, true},
      {"a curve with area", curve, Matrix{}, 1, true, false},
      {"a sliver one pixel wide", outlineOf({{30, 5}, {31, 5}, {31, 50}, {30, 50}}), Matrix{}, 1,
       true, false},
      {"a sliver a thousandth wide", outlineOf({{30, 5}, {30.001f, 5}, {30.001f, 50}, {30, 50}}),
       Matrix{}, 1, false, false},
      {"a triangle traced back along another way", outlineOf({{10, 10}, {40, 40}, {10, 40}}),
       Matrix{}, 1, true, false},
      {"half pixels moved by another half", outlineOf({{10.5f, 10.5f}, {40.5f, 12}, {30, 44.5f}}),
       Matrix{}, 1, true, false},
      {"a point off the half pixels", outlineOf({{10, 10}, {40.3f, 12}, {30, 44}}), Matrix{}, 1,
       false, false},
      {"a move of a quarter pixel", outlineOf({{10, 10}, {40, 12}, {30, 44}}),
       Matrix::translation(0.25f, 0), 1, false, false},
      {"a move of whole pixels and a width of 2", outlineOf({{10, 10}, {40, 12}, {30, 44}}),
       Matrix::translation(3, -2), 2, true, false},
      {"a move with a width of 3", outlineOf({{10, 10}, {40, 12}, {30, 44}}),
       Matrix::translation(3, 2), 3, true, false},
      {"a scale", outlineOf({{5, 5}, {20, 6}, {15, 22}}), Matrix{2, 0, 0, 2, 0, 0}, 1, false,
       false},
      {"a width of 1.5", outlineOf({{10, 10}, {40, 12}, {30, 44}}), Matrix{}, 1.5, false, false},
      {"an open line traced back", outlineOf({{10, 30}, {50, 50}, {10, 30}}, false), Matrix{}, 1,
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SvgWriter::fillsNothing(c.path), c.isLeftOut);
    const auto [shorter, full] =
        formsOf([&] { return outlineDocument(c.path, c.transform, c.width); });
    // (The fill keeps its transform: only the stroke's move is folded.)
    EXPECT_EQ(countOf(shorter, "transform=") + (c.isFolded ? 1 : 0), countOf(full, "transform="))
        << shorter;
    EXPECT_EQ(countOf(shorter, "<path"), c.isLeftOut ? 1u : 2u) << shorter;
    EXPECT_EQ(countOf(shorter, "stroke-width"), c.width == 1 ? 0u : 1u) << shorter;
    EXPECT_TRUE(sameRaster(rasterOf(shorter, 60, 60), rasterOf(full, 60, 60), 60))
        << shorter << "\n"
        << full;
  }
}

// A group of the host's that may set a stroke's width keeps the default width written inside it.
TEST(MarkupFormsTest, TheDefaultWidthStaysWrittenInAGroupThatMaySetAnother) {
  const PathData path = outlineOf({{10, 10}, {40, 12}, {30, 44}});
  grphcs::StrokeStyle style;
  style.color = 0xFF000000u;
  style.width = 1;
  for (const char* name : {"stroke-width", "style"}) {
    SCOPED_TRACE(name);
    SvgWriter svg;
    svg.begin(core::Rect(0, 0, 60, 60), "", true);
    const grphcs::MarkupGroupAttribute attributes[] = {
        {name, std::string(name) == "style" ? "stroke-width:4" : "4"}};
    svg.openGroup(attributes);
    svg.openClassGroup("chv_0_0");
    svg.stroke(path, style, Matrix{}, true);
    svg.closeGroup();
    svg.closeGroup();
    svg.stroke(path, style, Matrix{}, true);
    const std::vector<uint8_t> bytes = svg.finishBytes(false);
    const std::string document(bytes.begin(), bytes.end());
    EXPECT_EQ(countOf(document, "stroke-width=\"1\""), 1u) << document;
    EXPECT_LT(document.find("stroke-width=\"1\""), document.find("</g>")) << document;
  }
}

// A clip group carries the caps and joins of the first stroke drawn in it, and the strokes in it
// leave out those they share with it: whatever follows (other caps and joins, the defaults among
// them, fills first, values sharing the group, a value taken out of it by another clip, no clip)
// must draw what every stroke with its own draws.
TEST(MarkupFormsTest, StrokesTakingTheirClipGroupsEndsDrawWhatTheirOwnEndsDraw) {
  auto clipOf = [](float left, float top, float right, float bottom, uint64_t serial) {
    auto path = std::make_shared<PathData>(
        outlineOf({{left, top}, {right, top}, {right, bottom}, {left, bottom}}));
    return std::vector<grphcs::ClipShape>{{path, grphcs::kFillModeWinding, serial}};
  };
  const std::vector<grphcs::ClipShape> area = clipOf(4, 4, 56, 56, 1),
                                       inner = clipOf(10, 10, 50, 50, 2), none = {};
  using grphcs::StrokeCap;
  using grphcs::StrokeJoin;
  auto styleOf = [](StrokeCap cap, StrokeJoin join) {
    grphcs::StrokeStyle style;
    style.color = 0xC020A040u;
    style.width = 5;
    style.cap = cap;
    style.join = join;
    return style;
  };
  const grphcs::StrokeStyle squareRound = styleOf(StrokeCap::Square, StrokeJoin::Round),
                            plain = styleOf(StrokeCap::Butt, StrokeJoin::Miter),
                            roundBevel = styleOf(StrokeCap::Round, StrokeJoin::Bevel),
                            squareMiter = styleOf(StrokeCap::Square, StrokeJoin::Miter);
  // An open bend, so that caps and joins both show.
  auto line = [&](SvgWriter& svg, const std::vector<grphcs::ClipShape>& clips, int i,
                  const grphcs::StrokeStyle& style) {
    svg.useClip(clips);
    const float x = 6.0f + 9 * (i % 5), y = 8.0f + 11 * (i % 4);
    svg.stroke(outlineOf({{x, y}, {x + 6, y + 12}, {x + 12, y + 1}}, false), style, Matrix{},
               false);
  };
  auto value = [&](SvgWriter& svg, int i, const grphcs::StrokeStyle& style) {
    svg.openClassGroup("chv_0_" + std::to_string(i));
    line(svg, area, i, style);
    svg.closeGroup();
  };
  struct Case {
    const char* name;
    std::function<void(SvgWriter&)> draw;
    bool isCarried;  // the first clip group carries caps and joins
  };
  const Case cases[] = {
      {"a run of values of one kind",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 6; ++i) value(svg, i, squareRound);
       },
       true},
      {"other kinds after the first, the defaults among them",
       [&](SvgWriter& svg) {
         value(svg, 0, squareRound);
         value(svg, 1, plain);
         value(svg, 2, roundBevel);
         value(svg, 3, squareMiter);
         value(svg, 4, squareRound);
       },
       true},
      {"the defaults first in a group, then others",
       [&](SvgWriter& svg) {
         svg.openClassGroup("chv_0_0");
         line(svg, area, 0, plain);
         line(svg, area, 1, squareRound);
         svg.closeGroup();
         value(svg, 2, squareRound);
         value(svg, 3, plain);
       },
       false},
      {"a fill first, and strokes of two kinds in one value",
       [&](SvgWriter& svg) {
         svg.openClassGroup("chv_0_0");
         svg.useClip(area);
         svg.fill(outlineOf({{8, 8}, {30, 10}, {20, 40}}),
                  grphcs::ops::BrushValue(grphcs::BrushSpec(0xFF2DB4FFu)), grphcs::kFillModeWinding,
                  Matrix{});
         line(svg, area, 0, squareRound);
         line(svg, area, 1, plain);
         svg.closeGroup();
         value(svg, 2, squareRound);
         value(svg, 3, roundBevel);
       },
       true},
      {"a value taken out of the shared group, and strokes without a clip",
       [&](SvgWriter& svg) {
         value(svg, 0, squareRound);
         value(svg, 1, squareRound);
         svg.openClassGroup("chv_0_2");
         line(svg, area, 2, squareRound);
         line(svg, inner, 3, roundBevel);
         line(svg, area, 4, plain);
         svg.closeGroup();
         value(svg, 5, squareRound);
         line(svg, none, 6, plain);
         line(svg, none, 7, squareRound);
         value(svg, 8, plain);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [shorter, full] = drawnFormsOf(c.draw);
    EXPECT_EQ(countOf(shorter, "class=\""), countOf(full, "class=\""));
    // (Only a group whose first stroke has ends other than the defaults carries them.)
    const std::size_t firstGroup = shorter.find("<g clip-path=");
    ASSERT_NE(firstGroup, std::string::npos);
    EXPECT_EQ(shorter.substr(firstGroup, shorter.find('\n', firstGroup) - firstGroup)
                      .find("stroke-linecap") != std::string::npos,
              c.isCarried)
        << shorter;
    EXPECT_TRUE(sameRaster(rasterOf(shorter, 60, 60), rasterOf(full, 60, 60), 60))
        << shorter << "\n"
        << full;
  }
}

// A class group opened just after one of its class closed, in the same place with nothing
// between (a 3-D chart's series group around each value it draws in depth order), goes on in
// that one, and so do the clip groups in the two: the same pixels, every element in the same
// classes, and only such groups going on.
TEST(MarkupFormsTest, ClassGroupsGoingOnWhereTheyClosedDrawWhatTheirOwnGroupsDraw) {
  auto clipOf = [](const std::vector<PointF>& points, uint64_t serial) {
    return grphcs::ClipShape{std::make_shared<PathData>(outlineOf(points)),
                             grphcs::kFillModeWinding, serial};
  };
  const std::vector<grphcs::ClipShape> inArea = {clipOf({{6, 6}, {54, 6}, {54, 54}, {6, 54}}, 1)},
                                       inSlanted = {clipOf({{3.5f, 57}, {30.25f, 2}, {57, 57.5f}},
                                                           2)},
                                       none = {};
  // Translucent faces and their outlines, overlapping one another and the clips' edges.
  auto face = [&](SvgWriter& svg, const std::vector<grphcs::ClipShape>& clips, int i) {
    svg.useClip(clips);
    const float x = 2.0f + 6 * (i % 8), y = 3.0f + 5 * (i % 9);
    const PathData outline = outlineOf({{x, y}, {x + 14, y + 3}, {x + 11, y + 19}});
    svg.fill(outline, grphcs::ops::BrushValue(grphcs::BrushSpec(i % 3 ? 0x9F2DB4FFu : 0x9FF66B6Cu)),
             grphcs::kFillModeWinding, Matrix{});
    grphcs::StrokeStyle style;
    style.color = i % 2 ? 0xFF000000u : 0xA0104080u;
    style.width = 1;
    style.cap = grphcs::StrokeCap::Square;
    style.join = grphcs::StrokeJoin::Round;
    svg.stroke(outline, style, Matrix{}, true);
  };
  // A series' group around one value, as a 3-D chart draws it.
  auto value = [&](SvgWriter& svg, const std::string& series,
                   const std::vector<grphcs::ClipShape>& clips, int i) {
    svg.openClassGroup(series);
    svg.openClassGroup("chv_0_" + std::to_string(i));
    face(svg, clips, i);
    svg.closeGroup();
    svg.closeGroup();
  };
  struct Case {
    const char* name;
    std::function<void(SvgWriter&)> draw;
    bool goesOn;
  };
  const Case cases[] = {
      {"a series' values one by one under one clip",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 10; ++i) value(svg, "chs_0", inArea, i);
       },
       true},
      {"under no clip, and under a clip of blended edges in the value groups",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 4; ++i) value(svg, "chs_0", none, i);
         for (int i = 4; i < 8; ++i) value(svg, "chs_0", inSlanted, i);
       },
       true},
      {"the series drawing in its own group, under a clip and under none",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 6; ++i) {
           svg.openClassGroup("chs_0");
           face(svg, i < 3 ? inArea : none, i);
           svg.closeGroup();
         }
       },
       true},
      // Drawn apart and then cut, two such clip groups would blend otherwise than one.
      {"the series drawing in its own group under a clip of blended edges",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 6; ++i) {
           svg.openClassGroup("chs_0");
           face(svg, inSlanted, i);
           svg.closeGroup();
         }
       },
       false},
      {"two series in turn, and groups of other attributes",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 6; ++i) value(svg, i % 2 ? "chs_1" : "chs_0", inArea, i);
         const grphcs::MarkupGroupAttribute named[] = {{"id", "v"}};
         for (int i = 6; i < 9; ++i) {
           svg.openGroup(named);
           face(svg, inArea, i);
           svg.closeGroup();
         }
       },
       false},
      {"something drawn between, another clip between, and a group at another depth",
       [&](SvgWriter& svg) {
         value(svg, "chs_0", inArea, 0);
         face(svg, inArea, 1);
         value(svg, "chs_0", inArea, 2);
         svg.useClip(inSlanted);
         value(svg, "chs_0", inArea, 3);
         svg.openClassGroup("chl_0");
         value(svg, "chs_0", inArea, 4);
         svg.closeGroup();
       },
       false},
      {"a series of empty values, and the document ending in a series",
       [&](SvgWriter& svg) {
         for (int i = 0; i < 4; ++i) {
           svg.openClassGroup("chs_2");
           svg.openClassGroup("chv_2_" + std::to_string(i));
           svg.closeGroup();
           svg.closeGroup();
         }
         value(svg, "chs_2", inArea, 4);
         svg.openClassGroup("chs_2");
         face(svg, inArea, 5);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [shorter, full] = drawnFormsOf(c.draw);
    if (c.goesOn) {
      EXPECT_LT(countOf(shorter, "<g "), countOf(full, "<g ")) << shorter;
    } else {
      EXPECT_EQ(countOf(shorter, "<g "), countOf(full, "<g ")) << shorter;
    }
    EXPECT_EQ(classesOfElements(shorter), classesOfElements(full));
    EXPECT_TRUE(sameRaster(rasterOf(shorter, 60, 60), rasterOf(full, 60, 60), 60))
        << shorter << "\n"
        << full;
  }
}

class MarkupFormsChartTest : public ChartPaintTest {};

// Every family that reaches a rule, on both routes: dense columns and bars (faces of no
// thickness), the isometric types, bar and pyramid graphs, lines with markers and pies.
TEST_F(MarkupFormsChartTest, ChartsInTheirShortFormDrawWhatTheirFullFormDraws) {
  constexpr int32_t kWidth = 480, kHeight = 320;
  const ChartType types[] = {
      ChartType::Column,
      ChartType::Bar,
      ChartType::Column3D,
      ChartType::Bar3D,
      ChartType::StackedBar3D,
      ChartType::NormalizedColumn3D,
      ChartType::NormalizedBar3D,
      ChartType::BarGraph,
      ChartType::PyramidGraph,
      ChartType::Line,
      ChartType::Pie,
      ChartType::Pie3D,
      ChartType::Donut,
      ChartType::Donut3D,
  };
  for (const int32_t version : kRouteVersions) {
    bool hasFolded = false, hasLeftOutFills = false, hasGroupEnds = false, hasGoneOn = false;
    for (const ChartType type : types) {
      for (const int32_t points : {7, 240}) {
        SCOPED_TRACE(::testing::Message() << "type " << chartTypeNumber(type) << ", version "
                                          << version << ", " << points << " points");
        setCompatibilityVersion(version);
        com::ComPtr<IChart> chart = makeChart(2, points, core::Rect(0, 0, kWidth, kHeight));
        chart->setChartTypeNotify(chartTypeNumber(type));
        for (int32_t s = 0; s < 2; ++s) {
          chart->setSeriesMarker(s, 1 + s);
          for (int32_t p = 0; p < points; ++p) {
            // Some values of nothing: columns and slices of no size.
            const double value = p % 5 == 3 ? 0.0 : 4 + 3 * std::sin(0.37 * p + s) + (p % 3);
            chart->setValueNotify(p, s, core::Value(value), core::Value(), tql::WString(), false);
          }
        }
        auto markupOf = [&] {
          core::KyPicture picture;
          chart->getPicture(picture, kWidth, kHeight, core::kPictureFormatMarkup, false, nullptr,
                            nullptr, nullptr);
          return std::string(picture.data().begin(), picture.data().end());
        };
        const auto [shorter, full] = formsOf(markupOf);
        ASSERT_FALSE(full.empty());
        EXPECT_LE(shorter.size(), full.size());
        EXPECT_LE(countOf(shorter, "class=\""), countOf(full, "class=\""));
        EXPECT_EQ(classesOf(shorter), classesOf(full));
        hasGoneOn = hasGoneOn || countOf(shorter, "class=\"") < countOf(full, "class=\"");
        hasFolded = hasFolded || countOf(shorter, "transform=") < countOf(full, "transform=");
        hasLeftOutFills = hasLeftOutFills || countOf(shorter, "<path") < countOf(full, "<path");
        hasGroupEnds =
            hasGroupEnds || countOf(shorter, "stroke-linecap") < countOf(full, "stroke-linecap");
        EXPECT_TRUE(sameRaster(rasterOf(shorter, kWidth, kHeight), rasterOf(full, kWidth, kHeight),
                               kWidth));
      }
    }
    EXPECT_TRUE(hasFolded) << version;
    EXPECT_TRUE(hasLeftOutFills) << version;
    EXPECT_TRUE(hasGroupEnds) << version;
    EXPECT_TRUE(hasGoneOn) << version;
  }
}

}  // namespace
}  // namespace chart::test
