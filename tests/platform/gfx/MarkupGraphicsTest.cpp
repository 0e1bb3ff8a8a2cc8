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
