// The markup tagger's groups on a recording target, and charts rendered once as markup through
// the chart service and through GetPicture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ChartService.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "interactive/ChartPresenter.h"
#include "interactive/GraphicsMarkupTagger.h"
#include "module/ProcessServices.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/GraphicsContentSource.h"
#include "platform/grphcs/MarkupGraphics.h"
#include "platform/tql/Utf.h"

namespace chart::test {
namespace {

// Reduces a target's call log to its group calls in their logged order, so nesting and balance can
// still be read off the result. A begin is matched by its prefix because its attributes follow on
// the same line, while an end stands alone and is matched whole. No groups at all gives an empty
// vector.
std::vector<std::string> groupsOf(grphcs::IGraphics* target) {
  std::vector<std::string> groups;
  for (const std::string& line : logOf(target))
    if (line.rfind("beginGroup", 0) == 0 || line == "endGroup") groups.push_back(line);
  return groups;
}

// Looks for the class prefix in both spellings the log can hold: bare, as in class=chv_1_2, and
// quoted, where the log escapes the quote, as in class=\"chs_1\". The shared prefix ch covers the
// series, value and legend classes at once.
bool anyChartClass(const std::vector<std::string>& groups) {
  for (const std::string& group : groups)
    if (group.find("class=ch") != std::string::npos ||
        group.find("class=\\\"ch") != std::string::npos)
      return true;
  return false;
}

// Compares the whole logged line, so an additional class on the group means no match. The
// attributes must be passed in their logged form, with a backslash before an inner quote.
bool hasGroup(const std::vector<std::string>& groups, const std::string& attributes) {
  for (const std::string& group : groups)
    if (group == "beginGroup \"" + attributes + "\"") return true;
  return false;
}

// The two helpers differ in who picks the version: columnChart sets it itself, whereas
// denseLineMarkup draws at whatever version the test has set before the call.
class MarkupRenderTest : public ChartPaintTest {
 protected:
  /// A column chart of 2 series x 3 points at the host version.
  /// The markup of a line of one series over points values, drawn at 400 x 300 at the
  /// compatibility version set: far denser than its pixels.
  std::string denseLineMarkup(int32_t points) {
    com::ComPtr<IChart> chart = makeChart(1, points, core::Rect(0, 0, 400, 300));
    chart->setChartTypeNotify(0);
    // Animation 2 suppresses animation, so the single render below holds the final picture.
    body(chart).setAnimation(2, SetOptions::silent());
    // The saw tooth adds 0 to 0.6 to a slow sine, so neighbours differ a little and their markers
    // pile up: point 0 is 10, point 6 about 10.62 and point 7 about 10.02. With 2000 points on 400
    // pixels, at least five share a pixel column.
    for (int32_t i = 0; i < points; ++i)
      body(chart).storeValue(0, i, core::Value(10.0 + std::sin(0.003 * i) + 0.1 * (i % 7)));
    body(chart).refreshPaintState();
    tql::WString text;
    // The tagger is on and the declaration off. EXPECT stands here because ASSERT would return
    // without a value, which does not compile in a function that returns a string.
    EXPECT_NE(getRuntimeEnvironment()->renderMarkupText(chart.get(), 400, 300, 1.0, text, false,
                                                        true, u"", 0),
              nullptr);
    return tql::toUtf8(text);
  }

  // The version is set before the chart is made, so the chart is created under it, and it stays
  // set for the renders that follow in the test.
  com::ComPtr<IChart> columnChart(int32_t version) {
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 400, 300));
    body(chart).setAnimation(2, SetOptions::silent());
    return chart;
  }
};

// Runs each announcement twice, once on a recording target and once straight on a markup target,
// and requires the recorded groups and the two finished documents to agree.
TEST_F(MarkupRenderTest, TheTaggerNamesItemsAndKeepsGroupsBalanced) {
  com::ComPtr<IChart> chart = columnChart(kClassicVersion);
  // The id belongs to the series at index 1, and the classes below must carry that index, not the
  // id.
  const int64_t second = chart->getSeriesIdAt(1);
  struct Case {
    const char* name;
    void (*announce)(GraphicsMarkupTagger&, int64_t);
    std::vector<std::string> groups;
  };
  // The expected lines are in the log's escaped form: the first literal reads beginGroup
  // "class=\"chs_1\"" once C++ has resolved it.
  const Case cases[] = {
      {"series item",
       [](GraphicsMarkupTagger& t, int64_t id) {
         t.beginItem(ChartItemRef{ChartItemRef::Series, id, 0});
         t.endItem();
       },
       {"beginGroup \"class=\\\"chs_1\\\"\"", "endGroup"}},
      {"value item",
       [](GraphicsMarkupTagger& t, int64_t id) {
         // A point number beyond 16 bits must be written in full. The value's class comes first
         // and its series' class second.
         t.beginItem(ChartItemRef{ChartItemRef::Value, id, 70000});
         t.endItem();
       },
       {"beginGroup \"class=\\\"chv_1_70000 chs_1\\\"\"", "endGroup"}},
      {"unknown series",
       [](GraphicsMarkupTagger& t, int64_t) {
         // An id the chart does not have is numbered -2, and the group is opened all the same so
         // that endItem has one to close.
         t.beginItem(ChartItemRef{ChartItemRef::Series, 999999, 0});
         t.endItem();
       },
       {"beginGroup \"class=\\\"chs_-2\\\"\"", "endGroup"}},
      {"point item opens an empty group",
       [](GraphicsMarkupTagger& t, int64_t) {
         // A point item has no class, yet it opens a group with empty attributes; otherwise
         // endItem would close a group that belongs to someone else.
         t.beginItem(ChartItemRef{ChartItemRef::Point, 1, 0});
         t.endItem();
       },
       {"beginGroup \"\"", "endGroup"}},
      {"legend entry of a point names nothing",
       [](GraphicsMarkupTagger& t, int64_t) {
         // Begin and end get the same arguments because both must decide alike: for a first
         // argument of 1 neither writes anything, for 0 in the next case both do.
         t.beginLegendItem(1, 3, 0);
         t.endLegendItem(1, 3, 0);
       },
       {}},
      {"legend entry of a series",
       [](GraphicsMarkupTagger& t, int64_t) {
         t.beginLegendItem(0, 3, 0);
         t.endLegendItem(0, 3, 0);
       },
       {"beginGroup \"class=chl_3\"", "endGroup"}},
      {"value of the painters",
       [](GraphicsMarkupTagger& t, int64_t) {
         // This call takes the series number as it is, without a lookup: 2 appears in the class
         // although the chart has just the series 0 and 1.
         t.beginValue(2, 5);
         t.endValue(2, 5);
       },
       {"beginGroup \"class=chv_2_5\"", "endGroup"}},
      {"covered values of the painters, a run at a time on the markup target",
       [](GraphicsMarkupTagger& t, int64_t) {
         // The -1 is no end mark for the run. It gets an empty group like the other two, so three
         // entries give three pairs.
         const int32_t points[] = {5, 9, -1};
         t.emptyValues(2, points);
       },
       {"beginGroup \"class=chv_2_5\"", "endGroup", "beginGroup \"class=chv_2_9\"", "endGroup",
        "beginGroup \"class=chv_2_-1\"", "endGroup"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh target for each case keeps the groups of one out of the log of the next.
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(10, 10);
    GraphicsMarkupTagger tagger(chart.get(), target.get());
    c.announce(tagger, second);
    EXPECT_EQ(groupsOf(target.get()), c.groups);
    // The markup target takes the attributes without their text: its document is the one that
    // the text makes.
    com::ComPtr<grphcs::IMarkupGraphics> markup = grphcs::MarkupGraphics::create();
    ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0), S_OK);
    ASSERT_EQ(markup->setMarkupOption(grphcs::kMarkupWriteGroups), S_OK);
    {
      // The inner block ends this tagger's life before the document is taken from its target.
      GraphicsMarkupTagger direct(chart.get(), markup.get());
      c.announce(direct, second);
    }
    const grphcs::Recording* recording =
        com::queryInterface<grphcs::GraphicsContentSource>(target.get())->contentRecording();
    ASSERT_NE(recording, nullptr);
    // Replays the recorded calls into SVG. The recording belongs to the target's side, so target
    // has to stay alive until this is done.
    const std::vector<uint8_t> fromText =
        grphcs::MarkupGraphics::renderSvg(*recording, core::Size(10, 10), nullptr);
    std::string document;
    ASSERT_EQ(markup->takeDocumentUtf8(&document, grphcs::kMarkupTextWithDeclaration, 0), S_OK);
    // The comparison is byte for byte, which also covers the escaping of attributes and the
    // closing of groups.
    EXPECT_EQ(document, std::string(fromText.begin(), fromText.end()));
  }
}

// The tagger keeps the number of the last series id it was asked for: items of series in turn
// must each get their own.
TEST_F(MarkupRenderTest, TheTaggerNamesItemsOfSeriesInTurn) {
  com::ComPtr<IChart> chart = columnChart(kClassicVersion);
  // Every step changes the series, so a number kept too long shows at once: the second item would
  // read chv_1_4 instead of chv_0_4. The unknown id in the middle checks that -2 does not stick to
  // the known series after it.
  const int64_t ids[] = {chart->getSeriesIdAt(1), chart->getSeriesIdAt(0), 999999,
                         chart->getSeriesIdAt(0), chart->getSeriesIdAt(1)};
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(10, 10);
  GraphicsMarkupTagger tagger(chart.get(), target.get());
  for (int64_t id : ids) {
    tagger.beginItem(ChartItemRef{ChartItemRef::Value, id, 4});
    tagger.endItem();
  }
  const std::vector<std::string> expected = {
      "beginGroup \"class=\\\"chv_1_4 chs_1\\\"\"",   "endGroup",
      "beginGroup \"class=\\\"chv_0_4 chs_0\\\"\"",   "endGroup",
      "beginGroup \"class=\\\"chv_-2_4 chs_-2\\\"\"", "endGroup",
      "beginGroup \"class=\\\"chv_0_4 chs_0\\\"\"",   "endGroup",
      "beginGroup \"class=\\\"chv_1_4 chs_1\\\"\"",   "endGroup"};
  EXPECT_EQ(groupsOf(target.get()), expected);
}

TEST_F(MarkupRenderTest, ARenderWithTheTaggerNamesSeriesAndValuesAndWithoutItNothing) {
  struct Case {
    const char* name;
    int32_t version;
    const char* valueGroup;
  };
  // The chart's own painters open a series group around its values; the render model names each
  // drawn value with its series.
  const Case cases[] = {
      {"the chart's painters", kClassicVersion, "class=chv_1_2"},
      {"the render model", 80324, "class=\\\"chv_1_2 chs_1\\\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = columnChart(c.version);
    const core::Rect rect(0, 0, 400, 300);
    com::ComPtr<grphcs::IGraphics> tagged = recordingTarget(400, 300);
    // The last but one argument switches the tagger on; the second render below differs in that
    // argument alone. The last one would hide the selection.
    getRuntimeEnvironment()->renderMarkup(chart.get(), tagged.get(), &rect, 1.0, false, true,
                                          false);
    const std::vector<std::string> groups = groupsOf(tagged.get());
    EXPECT_TRUE(hasGroup(groups, c.valueGroup)) << ::testing::PrintToString(groups);
    // A series group of its own is asked for at the classic version only, since the render model
    // puts the series' class on the value's group.
    if (c.version == kClassicVersion) {
      EXPECT_TRUE(hasGroup(groups, "class=chs_0"));
    }

    com::ComPtr<grphcs::IGraphics> plain = recordingTarget(400, 300);
    getRuntimeEnvironment()->renderMarkup(chart.get(), plain.get(), &rect, 1.0, false, false,
                                          false);
    EXPECT_FALSE(anyChartClass(groupsOf(plain.get())));
  }
}

TEST_F(MarkupRenderTest, AHiddenSelectionIsNotDrawnAndComesBack) {
  for (const int32_t version : kRouteVersions) {
    SCOPED_TRACE(version);
    com::ComPtr<IChart> chart = columnChart(version);
    auto& selection = *static_cast<ChartSelectedObjects*>(chart->getSelectedObjects());
    // One value is selected so that there are marks to leave out; with an empty selection both
    // renders could be equal.
    selection.addValue(chart->getSeriesIdAt(0), chart->getPointIdAt(1));
    const core::Rect rect(0, 0, 400, 300);
    com::ComPtr<grphcs::IGraphics> hidden = recordingTarget(400, 300);
    getRuntimeEnvironment()->renderMarkup(chart.get(), hidden.get(), &rect, 1.0, false, false,
                                          true);
    // Rendered after the hidden one on purpose: its marks show that hiding the selection was
    // undone and did not last beyond its own render.
    com::ComPtr<grphcs::IGraphics> shown = recordingTarget(400, 300);
    getRuntimeEnvironment()->renderMarkup(chart.get(), shown.get(), &rect, 1.0, false, false,
                                          false);
    EXPECT_NE(logOf(hidden.get()), logOf(shown.get())) << "the selection marks are left out";
    EXPECT_TRUE(selection.containsValue(chart->getSeriesIdAt(0), chart->getPointIdAt(1)));
    // A missing rectangle is refused with an exception.
    EXPECT_THROW(getRuntimeEnvironment()->renderMarkup(chart.get(), hidden.get(), nullptr, 1.0,
                                                       false, false, false),
                 core::Exception);
  }
}

// A classic markup picture names its values as the render model's does.
TEST_F(MarkupRenderTest, AClassicMarkupPictureIsTaggedAndEscapesTextFromData) {
  com::ComPtr<IChart> chart = columnChart(kClassicVersion);
  // The text holds an ampersand and both angle brackets, the characters that would break the
  // markup if written raw.
  chart->setSeriesTextAt(0, englishText(u"R&D<e>"));
  core::KyPicture picture;
  chart->getPicture(picture, 400, 300, core::kPictureFormatMarkup, false, nullptr, nullptr,
                    nullptr);
  const std::string svg(picture.data().begin(), picture.data().end());
  // The search leaves the closing quote out, because a series class may follow the value's class
  // within the same attribute.
  EXPECT_NE(svg.find("class=\"chv_0_0"), std::string::npos);
  EXPECT_NE(svg.find("R&amp;D&lt;e&gt;"), std::string::npos);
  EXPECT_EQ(svg.find("D<e>"), std::string::npos);
}

// The host's markup text of a chart at the default version: an SVG document with the tagger's
// classes (or none), the host's document name, text from data escaped; bad sizes are refused and
// leave the text alone.
TEST_F(MarkupRenderTest, MarkupTextOfTheRenderModelIsTaggedEscapedAndRefusesBadSizes) {
  com::ComPtr<IChart> chart = columnChart(80324);
  chart->setSeriesTextAt(0, englishText(u"R&D<e>"));
  ChartService& service = *getRuntimeEnvironment();
  struct Case {
    const char* name;
    bool textFlag;
    bool withTagger;
  };
  const Case cases[] = {{"tagged, with the declaration", true, true},
                        {"untagged, bare", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tql::WString text;
    // The text comes back through the fifth argument and the presenter that drew it as the result.
    com::ComPtr<ChartPresenter> presenter = service.renderMarkupText(
        chart.get(), 400, 300, 1.0, text, c.textFlag, c.withTagger, u"Sales chart", 0);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->getChart(), chart.get());
    const std::string svg = tql::toUtf8(text);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(svg.rfind("<?xml", 0) == 0, c.textFlag);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Sales chart"), std::string::npos);
    // The first check wants the exact pair of classes in its order; the second makes sure that the
    // untagged text names no value at all.
    EXPECT_EQ(svg.find("\"chv_0_0 chs_0\"") != std::string::npos, c.withTagger);
    EXPECT_EQ(svg.find("chv_") != std::string::npos, c.withTagger);
    EXPECT_NE(svg.find("R&amp;D&lt;e&gt;"), std::string::npos);
    EXPECT_EQ(svg.find("D<e>"), std::string::npos);
  }
  // One size has a zero width and the other a negative height, so each dimension is refused on its
  // own. The text is filled beforehand to show that the exception leaves it as it was.
  for (const core::Size& size : {core::Size(0, 300), core::Size(400, -1)}) {
    tql::WString text(u"kept");
    EXPECT_THROW(service.renderMarkupText(chart.get(), size.width, size.height, 1.0, text, true,
                                          true, u"", 0),
                 core::Exception);
    EXPECT_EQ(text, u"kept");
  }
  // The shared markup target is free again for the next document.
  tql::WString text;
  EXPECT_NE(service.renderMarkupText(chart.get(), 40, 30, 1.0, text, false, false, u"", 0),
            nullptr);
  EXPECT_FALSE(text.empty());
}


// A dense line at the default version leaves out the markers that others cover; the markup names
// only what is drawn, so no value group stands empty.
TEST_F(MarkupRenderTest, CoveredMarkersOfADenseLineGetNoGroupsOfTheirOwn) {
  setCompatibilityVersion(80324);
  constexpr int32_t kPoints = 2000;
  const std::string svg = denseLineMarkup(kPoints);
  std::size_t groups = 0;
  // Steps from one value group to the next, starting one character further each time so that the
  // same tag is not found again.
  for (std::size_t at = svg.find("<g class=\"chv_"); at != std::string::npos;
       at = svg.find("<g class=\"chv_", at + 1)) {
    ++groups;
    const std::size_t end = svg.find('>', at);
    ASSERT_NE(end, std::string::npos);
    // In this output an empty group is its opening tag followed directly by a line break and the
    // closing tag, which are the five characters compared.
    EXPECT_NE(svg.compare(end + 1, 5, "\n</g>"), 0)
        << "an empty group at " << svg.substr(at, end - at + 1);
  }
  // Without this lower bound the loop above would also pass on a document with no groups.
  EXPECT_GT(groups, 0u);
  EXPECT_LT(groups, static_cast<std::size_t>(kPoints)) << "most markers lie under others";
}

// A dense line of the painters names every value once, also those whose markers others cover:
// their groups stand empty, after the drawn ones and in point order, over runs of many values.
TEST_F(MarkupRenderTest, CoveredMarkersOfAClassicDenseLineKeepEmptyGroupsInPointOrder) {
  setCompatibilityVersion(kClassicVersion);
  constexpr int32_t kPoints = 2000;
  const std::string svg = denseLineMarkup(kPoints);
  const std::string open = "<g class=\"chv_0_";
  std::vector<int> seen(kPoints, 0);
  std::vector<int32_t> empty;
  for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
    // The quote and bracket together end the tag, so the number lies between the 16 characters of
    // the prefix and this position: from <g class="chv_0_12"> it takes 12.
    const std::size_t end = svg.find("\">", at);
    ASSERT_NE(end, std::string::npos);
    const int32_t point = std::stoi(svg.substr(at + open.size(), end - at - open.size()));
    // The range is asserted before the number is used as an index, so an odd class ends the test
    // instead of writing outside the vector.
    ASSERT_GE(point, 0);
    ASSERT_LT(point, kPoints);
    ++seen[static_cast<std::size_t>(point)];
    if (svg.compare(end + 2, 5, "\n</g>") == 0) {
      empty.push_back(point);
    } else {
      // Once an empty group has been met, a drawn one may no longer follow.
      EXPECT_TRUE(empty.empty()) << "a drawn value after an empty group: " << point;
    }
  }
  // Exactly one group per point: 0 would be a value left out, 2 a covered value that was also
  // drawn.
  for (int32_t i = 0; i < kPoints; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], 1) << i;
  EXPECT_GT(empty.size(), 256u) << "the covered values fill more than one run";
  EXPECT_TRUE(std::is_sorted(empty.begin(), empty.end()));
}

}  // namespace
}  // namespace chart::test
