// A Gantt point's automatic text is made only when first looked at: whatever happens to the
// store in between, it is the text the point would have been given at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GanttItemTestSupport.h"
#include "chart/script/ItemTestLanguageContext.h"
#include "chartobject/AutoItemText.h"
#include "dendrogram/DendrogramItemStore.h"

namespace chart {
namespace {

using test::GanttItemTest;

using SwitchedLanguage = test::ItemTestLanguageContext;

// Copies each entry into owned strings in stored order, so two texts compare by language code and
// text and the result does not depend on the source staying alive.
std::vector<std::pair<std::u16string, std::u16string>> entries(const core::LocalWString& text) {
  std::vector<std::pair<std::u16string, std::u16string>> out;
  for (const core::LocalWStringItem& item : text.content())
    out.emplace_back(std::u16string(item.code.view()), std::u16string(item.text.view()));
  return out;
}

// Runs each case with sample data off and on. The expected text is taken right after the addition,
// the case then disturbs the store or the point, and only then is the point's text read for the
// first time.
TEST_F(GanttItemTest, APointsAutomaticTextIsTheOneMadeAtItsAdditionWhateverCameBetween) {
  // What happens between the addition and the first look; the point then looked at.
  using Between = std::function<com::ComPtr<IChartItem>(IChartItemStore&, com::ComPtr<IChartItem>,
                                                        SwitchedLanguage&)>;
  struct Case {
    const char* name;
    Between between;
  };
  const Case cases[] = {
      {"nothing",
       [](IChartItemStore&, com::ComPtr<IChartItem> item, SwitchedLanguage&) { return item; }},
      {"another language",
       [](IChartItemStore&, com::ComPtr<IChartItem> item, SwitchedLanguage& language) {
         // Replaces the code in the very context the store holds, so a text made from the
         // context's present state would come out under "ru" and fail the comparison.
         language.code = tql::WString(u"ru");
         return item;
       }},
      {"the other sample setting",
       [](IChartItemStore& store, com::ComPtr<IChartItem> item, SwitchedLanguage&) {
         store.setSampleData(!store.isSampleData());
         return item;
       }},
      {"removed",
       [](IChartItemStore& store, com::ComPtr<IChartItem> item, SwitchedLanguage&) {
         // The case's own reference keeps the point alive after the store lets go of it, so its
         // text can still be asked for.
         store.removeItem(item->getId());
         return item;
       }},
      {"copied into a point of no store",
       [](IChartItemStore&, com::ComPtr<IChartItem> item, SwitchedLanguage&) {
         // The copy never enters a store, so its text can come only from what assign takes over
         // from the source.
         com::ComPtr<IChartItem> copy = com::makeObject<GanttChartPoint, IChartItem>();
         copy->assign(item.get());
         return copy;
       }},
  };
  for (const Case& c : cases) {
    for (const bool sample : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (sample ? ", sample data" : ""));
      com::ComPtr<SwitchedLanguage> language =
          com::makeObject<SwitchedLanguage, SwitchedLanguage>();
      com::ComPtr<IChartItemStore> store = com::makeObject<GanttChartPointStore, IChartItemStore>();
      store->setSampleData(sample);
      store->setLanguageContext(language.get());
      // Takes id 1, so the point looked at below has id 2, the number the expected text is made
      // with.
      store->addItem(0);
      com::ComPtr<IChartItem> item = store->addItem(0);
      // Made from the store and not by asking the point, since a getText here would already be the
      // first look.
      const core::LocalWString expected = dendrogramAutoText(*store, "IDS_CHARTPOINT", 2);
      // Held apart from the context because a case may replace language->code; the check on c_str
      // below compares addresses, so it needs this very string and not an equal one.
      const tql::WString code = language->code;
      com::ComPtr<IChartItem> seen = c.between(*store, item, *language);
      const core::LocalWString& text = seen->getText();
      EXPECT_EQ(entries(text), entries(expected));
      ASSERT_EQ(text.content().size(), 1u);
      // The entry shares the code of the language it was made in.
      EXPECT_EQ(text.content()[0].code.c_str(), code.c_str());
      // An item added now takes the store's language and sample setting of now.
      com::ComPtr<IChartItem> later = store->addItem(0);
      // Asks the new point for its id instead of assuming 3, as one case has removed a point by
      // now.
      const core::LocalWString now = dendrogramAutoText(*store, "IDS_CHARTPOINT", later->getId());
      EXPECT_EQ(entries(later->getText()), entries(now));
      EXPECT_EQ(later->getText().content()[0].code.c_str(), language->code.c_str());
    }
  }
}

// Compares a store whose texts were never asked for with a twin whose texts all were, first by
// their saved bytes, then through a copy, then after one text is overwritten.
TEST_F(GanttItemTest, PointsWhoseTextsWereNeverReadWriteAndCopyAsThoseWhoseTextsWere) {
  auto filled = [this] {
    com::ComPtr<IChartItemStore> store = com::makeObject<GanttChartPointStore, IChartItemStore>();
    store->setLanguageContext(m_context.get());
    for (int i = 0; i < 4; ++i) store->addItem(0);
    store->addItem(2);
    return store;
  };
  com::ComPtr<IChartItemStore> unread = filled();
  com::ComPtr<IChartItemStore> read = filled();
  // Called only for its effect: the first look makes the text. The five additions in filled() have
  // the ids 1 to 5.
  for (uint32_t id = 1; id <= 5; ++id) read->getItem(id)->getText();
  EXPECT_EQ(test::saveBytes(unread.get()), test::saveBytes(read.get()));

  com::ComPtr<IChartItemStore> copy = com::makeObject<GanttChartPointStore, IChartItemStore>();
  copy->assign(unread.get());
  EXPECT_EQ(test::saveBytes(copy.get()), test::saveBytes(read.get()));

  // A script's write in the store's language replaces the automatic entry.
  ASSERT_TRUE(com::queryInterface<core::IContext>(unread->getItem(3).get())
                  ->setPropVal(ChartItem::kTextProperty, core::GenericValue(core::Value(u"Row"))));
  EXPECT_EQ(text(*unread->getItem(3)), "Row");
  // The neighbour keeps its automatic text, so the write to point 3 touched that point alone.
  EXPECT_EQ(text(*unread->getItem(4)), "Point 4");
}

}  // namespace
}  // namespace chart
