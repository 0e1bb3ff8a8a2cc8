/*
 * Feeds pictures to the picture service and checks the images that prepareImage hands back.
 * twoColourPicture makes the PNG that serves as good input, and the refusal test derives its
 * damaged inputs from those same bytes. One test checks sizes at several percentages, one draws a
 * prepared image and reads its pixels back through a PNG export, and the last checks that a
 * refusal leaves the outputs as they were.
 */
#include "platform/grphcs/PictureService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphicsTestSupport.h"
#include "platform/core/Url.h"
#include "platform/grphcs/CairoGraphics.h"

namespace {

using namespace grphcs;

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

/// A PNG of 4 x 2 pixels: the left half red, the right half blue.
core::KyPicture twoColourPicture() {
  com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(4, 2));
  const BrushSpec red(kRed), blue(kBlue);
  target->fillRectangle(&red, core::Rect(0, 0, 2, 2), nullptr);
  target->fillRectangle(&blue, core::Rect(2, 0, 4, 2), nullptr);
  core::KyPicture picture;
  // This has to be EXPECT: the ASSERT macros return without a value, which does not compile in a
  // function that returns a picture.
  EXPECT_EQ(target->getPicture(&picture, core::kPictureFormatPng), S_OK);
  return picture;
}

/// The opaque RGB of a pixel of a decoded image of the given width, as 0xRRGGBB.
uint32_t rgbAt(const gfxtest::Decoded& image, int32_t width, int32_t x, int32_t y) {
  // Four bytes a pixel, row by row; y is widened first so that the product is computed as size_t.
  // In an image 12 wide, (3, 2) starts at byte (2 * 12 + 3) * 4 = 108. The alpha byte is not
  // looked at.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  return (uint32_t{image.rgba[at]} << 16) | (uint32_t{image.rgba[at + 1]} << 8) |
         image.rgba[at + 2];
}

TEST(PictureServiceTest, APngBecomesAnImageOfItsSizeAtThePercent) {
  com::ComPtr<IPictureService> service = createPictureService();
  const core::KyPicture picture = twoColourPicture();
  struct Case {
    int32_t percent;
    // At 50 percent 4 x 2 becomes 2 x 1. At 1 percent both sides would fall below half a pixel,
    // yet the image keeps at least one pixel each way.
    core::Size size;
  } const cases[] = {{100, {4, 2}}, {200, {8, 4}}, {50, {2, 1}}, {1, {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    IGraphics* image = nullptr;
    core::Size size;
    ASSERT_EQ(service->prepareImage(picture, nullptr, c.percent, &image, &size), S_OK);
    // The image arrives as a raw pointer, so it is handed to a ComPtr at once, which releases it
    // when the iteration ends. The assertion comes first because a failed call leaves nothing to
    // adopt.
    com::ComPtr<IGraphics> owned = com::ComPtr<IGraphics>::adopt(image);
    EXPECT_EQ(size, c.size);
  }
}

TEST(PictureServiceTest, DrawnImagesKeepTheirPixelsOnPixelAndMarkupTargets) {
  com::ComPtr<IPictureService> service = createPictureService();
  IGraphics* raw = nullptr;
  core::Size size;
  ASSERT_EQ(service->prepareImage(twoColourPicture(), nullptr, 100, &raw, &size), S_OK);
  com::ComPtr<IGraphics> image = com::ComPtr<IGraphics>::adopt(raw);

  // Drawn at (2, 1), scaled twice: red over columns 2 to 5, blue over 6 to 9.
  com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(12, 6));
  target->saveState();
  // Maps x to 2x + 2 and y to 2y + 1, so the 4 x 2 image covers columns 2 to 9 and rows 1 to 4.
  // The pixels sampled below lie away from the colour change at x = 6, where scaling might blend
  // the two.
  target->multiplyTransform(Matrix{2.0f, 0.0f, 0.0f, 2.0f, 2.0f, 1.0f});
  ASSERT_EQ(target->drawPicture(image.get()), S_OK);
  target->restoreState();
  core::KyPicture png;
  ASSERT_EQ(target->getPicture(&png, core::kPictureFormatPng), S_OK);
  const gfxtest::Decoded decoded = gfxtest::decode(png.data());
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(rgbAt(decoded, 12, 3, 2), 0xFF0000u);
  EXPECT_EQ(rgbAt(decoded, 12, 8, 2), 0x0000FFu);
  // The alpha byte of pixel (11, 2), two columns right of the image's last one; 0 means the target
  // is still clear there.
  EXPECT_EQ(decoded.rgba[(2 * 12 + 11) * 4 + 3], 0) << "nothing beyond the image";

  // The SVG export embeds the image rather than dropping it.
  core::KyPicture svg;
  ASSERT_EQ(target->getPicture(&svg, core::kPictureFormatMarkup), S_OK);
  const std::string text(svg.data().begin(), svg.data().end());
  EXPECT_NE(text.find("<image"), std::string::npos) << text;
}

TEST(PictureServiceTest, WhatItCannotPrepareIsRefusedWithoutAnImage) {
  com::ComPtr<IPictureService> service = createPictureService();
  const core::KyPicture good = twoColourPicture();
  std::vector<uint8_t> truncated = good.data();
  // Half of the bytes keep the signature intact, so the data starts out as a PNG and fails only
  // further on.
  truncated.resize(truncated.size() / 2);
  // A header that announces 100000 x 100000 pixels: refused before anything is decoded.
  std::vector<uint8_t> huge = good.data();
  // Bytes 16 to 19 hold the width and 20 to 23 the height, highest byte first: 00 01 86 A0 is
  // 100000.
  huge[16] = 0, huge[17] = 1, huge[18] = 0x86, huge[19] = 0xA0;
  huge[20] = 0, huge[21] = 1, huge[22] = 0x86, huge[23] = 0xA0;
  // Takes the bytes by value so that the vectors passed in stay usable while the copy is moved
  // into the picture.
  const auto data = [](std::vector<uint8_t> bytes, int32_t format) {
    core::KyPicture picture;
    picture.setData(std::move(bytes), format);
    return picture;
  };
  core::KyPicture resource;
  resource.setResource(core::URL(u"kyres", u"chart/pictures/icon.png", false), core::kEmptyPoint,
                       0);
  // An empty picture gives S_FALSE, which counts as success for SUCCEEDED, so a caller has to look
  // at the image pointer as well as the result. Kinds and formats the service does not handle give
  // E_NOTIMPL, PNG bytes that cannot be used give E_FAIL, and a percent out of range gives
  // E_INVALIDARG.
  struct Case {
    const char* name;
    core::KyPicture picture;
    int32_t percent;
    HRESULT expected;
  } const cases[] = {
      {"empty", core::KyPicture(), 100, S_FALSE},
      {"a resource", resource, 100, E_NOTIMPL},
      {"markup bytes", data({'<', 's', 'v', 'g', '/', '>'}, core::kPictureFormatMarkup), 100,
       E_NOTIMPL},
      {"no PNG at all", data({1, 2, 3, 4}, core::kPictureFormatPng), 100, E_FAIL},
      {"truncated", data(truncated, core::kPictureFormatPng), 100, E_FAIL},
      {"too large", data(huge, core::kPictureFormatPng), 100, E_FAIL},
      {"percent 0", good, 0, E_INVALIDARG},
      {"percent beyond 10000", good, 10001, E_INVALIDARG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IGraphics* image = nullptr;
    // 7 x 7 matches no size the service would compute here, so finding it unchanged afterwards
    // shows that a refused call did not write to the size.
    core::Size size(7, 7);
    EXPECT_EQ(service->prepareImage(c.picture, nullptr, c.percent, &image, &size), c.expected);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(size, core::Size(7, 7));
  }
  core::Size size;
  EXPECT_EQ(service->prepareImage(good, nullptr, 100, nullptr, &size), E_INVALIDARG);
}

}  // namespace
