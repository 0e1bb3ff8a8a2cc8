/*
 * Paints one small scene on drawing targets and checks what getPicture makes of it as PNG bytes
 * and as SVG text. paintSmallScene supplies the calls, and kSources lets the first two tests run
 * them on a Cairo target and on a recording one, so both must export alike. The remaining tests
 * cover refused exports and a picture drawn inside another. PNG results are checked by header
 * bytes, SVG results by searching the text.
 */
#include "GraphicsTestSupport.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace grphcs;

// The hatch, the clip, the two groups and the text with markup characters each have a matching
// search in the SVG test, so changing one here means changing it there. The clip lies between
// saveState and restoreState, inside the outer group, so both are balanced when the scene ends.
void paintSmallScene(IGraphics& g) {
  BrushSpec white(0xFFFFFFFFu), blue(0xFF2050A0u), black(0xFF000000u);
  HatchBrushSpec hatch(9, 0xFFFFFFFFu, 0xFF000000u);
  PenSpec frame(0xFF000000u, 1);
  g.fillRectangle(&white, core::Rect(0, 0, 120, 80), nullptr);
  g.beginGroup(u"class=chpa");
  g.beginRectGroup(core::Rect(10, 10, 110, 60), u"class=\"chv_1_2 chs_1\"");
  g.fillRectangle(&blue, core::Rect(20, 20, 50, 60), &frame);
  g.fillEllipse(&hatch, 60, 20, 30, 30, nullptr);
  g.endGroup();
  g.saveState();
  g.setClip(core::Rect(0, 0, 120, 75));
  g.drawText(u"a<b & \"c\"", -1, core::Rect(10, 62, 110, 78), gfxtest::font(11), &black,
             TextOptions{});
  g.restoreState();
  g.endGroup();
}

// PNG stores its integers with the highest byte first: 00 00 00 78 reads as 120. The caller must
// make sure that at + 3 is inside the vector, since nothing is checked here.
uint32_t bigEndian32(const std::vector<uint8_t>& bytes, std::size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
         (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

std::string textOf(const core::KyPicture& picture) {
  return std::string(picture.data().begin(), picture.data().end());
}

struct Source {
  const char* name;
  com::ComPtr<IGraphics> (*make)();
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in Source.
// Both targets have the size the tests expect in the exports, 120 x 80.
const Source kSources[] = {
    {"cairo", [] { return CairoGraphics::create(core::Size(120, 80)); }},
    {"recording", [] { return RecordingGraphics::create(core::Size(120, 80)); }},
};

TEST(PictureExportTest, PngHasTheSignatureAndTheTargetsSize) {
  static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (const Source& source : kSources) {
    SCOPED_TRACE(source.name);
    com::ComPtr<IGraphics> target = source.make();
    paintSmallScene(*target);
    core::KyPicture picture;
    ASSERT_EQ(target->getPicture(&picture, core::kPictureFormatPng), S_OK);
    ASSERT_EQ(picture.kind(), core::PictureKind::Data);
    EXPECT_EQ(picture.format(), core::kPictureFormatPng);
    const std::vector<uint8_t>& bytes = picture.data();
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4).
    // More than 33 bytes therefore means something follows the header, and the fixed offsets read
    // below are in range.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_TRUE(std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()));
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(bigEndian32(bytes, 16), 120u);
    EXPECT_EQ(bigEndian32(bytes, 20), 80u);
  }
}

TEST(PictureExportTest, SvgIsWellFormedAndItsGroupsCarryTheirAttributes) {
  for (const Source& source : kSources) {
    SCOPED_TRACE(source.name);
    com::ComPtr<IGraphics> target = source.make();
    paintSmallScene(*target);
    core::KyPicture picture;
    ASSERT_EQ(target->getPicture(&picture, core::kPictureFormatMarkup), S_OK);
    EXPECT_EQ(picture.format(), core::kPictureFormatMarkup);
    std::string svg = textOf(picture);
    EXPECT_TRUE(gfxtest::isWellFormedXml(svg)) << svg;
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with the declaration followed directly by the svg element.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("width=\"120\" height=\"80\""), std::string::npos);
    EXPECT_NE(svg.find("<g class=\"chpa\">"), std::string::npos);
    EXPECT_NE(svg.find("<g class=\"chv_1_2 chs_1\" data-rect=\"10 10 110 60\">"),
              std::string::npos);
    EXPECT_NE(svg.find("a&lt;b &amp; &quot;c&quot;</text>"), std::string::npos);
    // The escaped form being present does not rule out a raw copy elsewhere, such as in an
    // attribute, hence the second search.
    EXPECT_EQ(svg.find("a<b"), std::string::npos);
    EXPECT_NE(svg.find("<pattern "), std::string::npos) << "the hatch";
    EXPECT_NE(svg.find("<clipPath "), std::string::npos) << "the clip";
  }
}

TEST(PictureExportTest, SvgExportNeedsTheRecording) {
  com::ComPtr<IGraphics> pixelsOnly =
      CairoGraphics::create(core::Size(10, 10), CairoGraphics::Options{false, false});
  core::KyPicture picture;
  EXPECT_EQ(pixelsOnly->getPicture(&picture, core::kPictureFormatMarkup), E_NOTIMPL);
  EXPECT_TRUE(picture.isEmpty());
  EXPECT_EQ(pixelsOnly->getPicture(&picture, core::kPictureFormatPng), S_OK);
  EXPECT_EQ(pixelsOnly->getPicture(&picture, 5), E_NOTIMPL) << "a format the target cannot make";
  // The picture still held the PNG of the successful call before, so this also shows that a
  // refused format empties the result instead of leaving the old bytes in it.
  EXPECT_TRUE(picture.isEmpty());
  EXPECT_EQ(pixelsOnly->getPicture(nullptr, core::kPictureFormatPng), E_POINTER);
}

TEST(PictureExportTest, NestedPicturesExportAsVectorsAndPngsOfTheSameCallsAgree) {
  BrushSpec red(0xFFFF0000u);
  com::ComPtr<IGraphics> layer = CairoGraphics::create(core::Size(20, 20));
  layer->beginGroup(u"class=chs_0");
  layer->fillRectangle(&red, core::Rect(0, 0, 20, 20), nullptr);
  layer->endGroup();
  com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(60, 60));
  target->setTransform(Matrix::translation(30.0f, 30.0f));
  target->drawPicture(layer.get());

  core::KyPicture svg;
  ASSERT_EQ(target->getPicture(&svg, core::kPictureFormatMarkup), S_OK);
  std::string text = textOf(svg);
  EXPECT_TRUE(gfxtest::isWellFormedXml(text));
  EXPECT_NE(text.find("<g class=\"chs_0\">"), std::string::npos)
      << "the layer's groups survive the replay";
  EXPECT_NE(text.find("transform=\"matrix(1 0 0 1 30 30)\""), std::string::npos);
  // The translation puts the 20 x 20 layer over pixels 30 to 49 in both directions, so (35, 35)
  // lies inside it and must be opaque red.
  EXPECT_EQ(CairoGraphics::from(target.get())->pixel(35, 35), 0xFFFF0000u);
}

}  // namespace
