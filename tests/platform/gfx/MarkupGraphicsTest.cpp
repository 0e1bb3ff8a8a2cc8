#include "platform/grphcs/MarkupGraphics.h"

#include "GraphicsTestSupport.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/tql/Utf.h"

#include <gtest/gtest.h>

namespace {

using namespace grphcs;

std::string take(IMarkupGraphics& markup, int32_t flag = 0) {
  tql::WString text;
  EXPECT_EQ(markup.takeDocumentText(&text, flag, 0), S_OK);
  return tql::toUtf8(text);
}

TEST(MarkupGraphicsTest, DocumentLifecycle) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  BrushSpec brush(0xFF336699u);
  tql::WString text;
  EXPECT_EQ(markup->fillRectangle(&brush, core::Rect(0, 0, 5, 5), nullptr), E_UNEXPECTED) << "no document yet";
  EXPECT_EQ(markup->takeDocumentText(&text, 0, 0), E_UNEXPECTED);
  EXPECT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 0, 10), 0), E_INVALIDARG);
  EXPECT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 2), E_INVALIDARG);
  ASSERT_EQ(markup->beginDocument(nullptr, u"Q&A <chart>", core::Rect(0, 0, 40, 30), kMarkupDocumentWhiteBackground),
            S_OK);
  ASSERT_EQ(markup->setMarkupOption(kMarkupWriteGroups), S_OK);
  EXPECT_EQ(markup->setMarkupOption(4), E_INVALIDARG);
  ASSERT_EQ(markup->beginGroup(u"class=chc"), S_OK);
  markup->fillRectangle(&brush, core::Rect(0, 0, 5, 5), nullptr);
  EXPECT_EQ(markup->takeDocumentText(&text, 0, 0), E_UNEXPECTED) << "a group is open";
  ASSERT_EQ(markup->endGroup(), S_OK);
  EXPECT_EQ(markup->endGroup(), E_UNEXPECTED);
  EXPECT_EQ(markup->takeDocumentText(&text, 0, 1), E_INVALIDARG) << "reserved must be 0";

  std::string document = take(*markup);
  EXPECT_TRUE(gfxtest::isWellFormedXml(document)) << document;
  EXPECT_EQ(document.rfind("<svg ", 0), 0u) << "no declaration without the flag";
  EXPECT_NE(document.find("<title>Q&amp;A &lt;chart&gt;</title>"), std::string::npos);
  EXPECT_NE(document.find("fill=\"#FFFFFF\""), std::string::npos) << "the white background";
  EXPECT_NE(document.find("<g class=\"chc\">\n<path d=\"M0 0 L5 0 L5 5 L0 5 Z\" fill=\"#336699\"/>\n</g>"),
            std::string::npos)
      << document;
  EXPECT_EQ(markup->takeDocumentText(&text, 0, 0), E_UNEXPECTED) << "the document was handed over";
}

TEST(MarkupGraphicsTest, GroupsAreCheckedButOnlyWrittenWithTheOption) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0), S_OK);
  ASSERT_EQ(markup->beginGroup(u"class=chs_1"), S_OK);
  ASSERT_EQ(markup->endGroup(), S_OK);
  EXPECT_EQ(markup->endGroup(), E_UNEXPECTED);
  EXPECT_EQ(take(*markup).find("chs_1"), std::string::npos);
}

TEST(MarkupGraphicsTest, AttributeValuesAndTextAreEscaped) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 200, 40), 0), S_OK);
  markup->setMarkupOption(kMarkupWriteGroups);
  BrushSpec black(0xFF000000u);
  ASSERT_EQ(markup->beginGroup(u"title=\"a<b&c>d\" data-x=it's"), S_OK);
  ASSERT_EQ(markup->drawTextAt(u"1 < 2 && 3 > 2\u0001", -1, 0, 0, gfxtest::font(10), &black, TextOptions{}, 0), S_OK);
  markup->endGroup();
  std::string document = take(*markup);
  EXPECT_TRUE(gfxtest::isWellFormedXml(document)) << document;
  EXPECT_NE(document.find("<g title=\"a&lt;b&amp;c&gt;d\" data-x=\"it&apos;s\">"), std::string::npos) << document;
  EXPECT_NE(document.find(">1 &lt; 2 &amp;&amp; 3 &gt; 2\xEF\xBF\xBD</text>"), std::string::npos)
      << "the control character becomes U+FFFD";
}

// Elements mostly share a transform, and the document keeps the text of the last one; each element
// must still carry its own, whatever came before it.
TEST(MarkupGraphicsTest, EachElementCarriesItsOwnTransform) {
  const Matrix identity;
  const Matrix moved = Matrix::translation(10, 20);
  const Matrix scaled{2, 0, 0, 2, 0, 0};
  struct Step {
    Matrix transform;
    int32_t penWidth;  // 0: a plain fill
    const char* attribute;  // nullptr: none
  };
  const Step steps[] = {
      {identity, 0, nullptr},
      {identity, 1, "matrix(1 0 0 1 0.5 0.5)"},
      {moved, 0, "matrix(1 0 0 1 10 20)"},
      {identity, 0, nullptr},
      {moved, 0, "matrix(1 0 0 1 10 20)"},
      {identity, 1, "matrix(1 0 0 1 0.5 0.5)"},
      {identity, 2, nullptr},
      {scaled, 0, "matrix(2 0 0 2 0 0)"},
      {scaled, 1, "matrix(2 0 0 2 0 0)"},
      {moved, 1, "matrix(1 0 0 1 10.5 20.5)"},
  };
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 100, 100), 0), S_OK);
  const BrushSpec brush(0xFF336699u);
  for (const Step& step : steps) {
    ASSERT_EQ(markup->setTransform(step.transform), S_OK);
    if (step.penWidth == 0) {
      ASSERT_EQ(markup->fillRectangle(&brush, core::Rect(1, 1, 5, 5), nullptr), S_OK);
    } else {
      const PenSpec pen(0xFF000000u, step.penWidth);
      ASSERT_EQ(markup->drawLineXY(&pen, 1, 1, 5, 5), S_OK);
    }
  }
  const std::string document = take(*markup);
  std::vector<std::string> paths;
  for (std::size_t at = document.find("<path"); at != std::string::npos; at = document.find("<path", at + 1))
    paths.push_back(document.substr(at, document.find('\n', at) - at));
  ASSERT_EQ(paths.size(), std::size(steps)) << document;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    const std::size_t found = paths[i].find(" transform=");
    if (!steps[i].attribute) {
      EXPECT_EQ(found, std::string::npos);
    } else {
      EXPECT_NE(paths[i].find(std::string(" transform=\"") + steps[i].attribute + '"'), std::string::npos);
      EXPECT_EQ(paths[i].find(" transform=", found + 1), std::string::npos) << "one transform only";
    }
  }
}

TEST(MarkupGraphicsTest, MeasuresWithTheMeasuringTarget) {
  com::ComPtr<IGraphics> recording = RecordingGraphics::create();
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  ASSERT_EQ(markup->beginDocument(recording.get(), tql::WString(), core::Rect(0, 0, 10, 10), 0), S_OK);
  core::Rect fromMarkup, fromRecording;
  const core::KyLogFont font = gfxtest::font(10);
  markup->measureText(u"abc", -1, 0, 0, font, 1, &fromMarkup);
  recording->measureText(u"abc", -1, 0, 0, font, 1, &fromRecording);
  EXPECT_EQ(fromMarkup, fromRecording);
  EXPECT_EQ(fromMarkup, core::Rect(0, 0, 18, 13));
}

TEST(MarkupGraphicsTest, AnswersItsInterfacesAndTheDocumentHold) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  EXPECT_TRUE(markup.as<IGraphics>());
  com::ComPtr<IUnknown> hold;
  EXPECT_EQ(markup->QueryInterface(ids::kIID_MarkupDocumentHold, hold.putVoid()), S_OK);
  EXPECT_TRUE(hold);
  IUnknown* created = nullptr;
  IUnknown* outer = markup.get();
  EXPECT_EQ(MarkupGraphics::createInstance(outer, IUnknown::iid, reinterpret_cast<void**>(&created)),
            CLASS_E_NOAGGREGATION);
  EXPECT_EQ(created, nullptr);
}

}  // namespace
