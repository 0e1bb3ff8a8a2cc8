// The labels of a time-scale level: the list, its script face, its presentation, its designer
// table and its list form.
#include <gtest/gtest.h>

#include <vector>

#include "annotations/ListEditingInterfaces.h"
#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "chart/gantt/BackgroundIntervalTestSupport.h"
#include "chart/gantt/TimeScaleTestSupport.h"
#include "engine/ChartCollectionLimits.h"
#include "gantt/TimeScale.h"
#include "gantt/TimeScaleItemLabels.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "module/ValuePersistence.h"
#include "platform/core/DateFormat.h"
#include "platform/core/Exception.h"
#include "platform/core/Thread.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart::test {
namespace {

// Drives the labels of a level through both the script driver and the C++ interfaces, so that a
// test can write by one way and check by the other. The level argument is an index into the
// scale's levels and defaults to the first one.
class TimeScaleLabelsTest : public TimeScaleFixture {
 protected:
  void SetUp() override {
    TimeScaleFixture::SetUp();
    // The language of label texts is read from this factory, so without it language() would
    // dereference null.
    ASSERT_NE(scale().getXmobFactory(), nullptr);
  }
  IntervalList& labels(uint32_t level = 0) { return *scale().level(level)->getLabels(); }
  // Wraps the list itself as a script value, so script calls act on the same object that labels()
  // returns.
  core::Value labelsValue(uint32_t level = 0) {
    return core::Value(com::queryInterface<core::IValue>(&labels(level)));
  }
  // Goes through the script method, not the model, so the scale is notified as it would be for a
  // script. The result is the new label.
  core::Value add(core::Date date, uint32_t level = 0) {
    return driver().call(labelsValue(level), u"Add", {core::Value(date)});
  }
  tql::WString language() { return scale().getXmobFactory()->languageCode(); }
  int layoutEvents() { return events().layout; }
  static com::ComPtr<ITimeScaleItemLabel> labelOfEntry(IntervalEntry entry) {
    return com::queryInterface<ITimeScaleItemLabel>(entry->second.get());
  }
  // Walks the list in its own order and does not sort, so a comparison with the result also checks
  // the date order.
  std::vector<core::Date> dates(uint32_t level = 0) {
    std::vector<core::Date> found;
    for (IntervalEntry it = labels(level).begin(); it != labels(level).end(); ++it)
      found.push_back(it->first);
    return found;
  }
};

// The dates are added out of order and one of them twice, which shows that the list sorts on
// insertion and accepts duplicates.
TEST_F(TimeScaleLabelsTest, AddKeepsDateOrderAndTellsTheScale) {
  const core::Value second = add(day(5));
  const core::Value first = add(day(2));
  const core::Value third = add(day(5));
  EXPECT_EQ(driver().call(labelsValue(), u"Количество", {}).getNumeric(), core::Numeric(3));
  EXPECT_EQ(dates(), (std::vector<core::Date>{day(2), day(5), day(5)}));
  // Equal dates keep the order they came in.
  EXPECT_EQ(std::next(labels().begin(), 2)->second.get(),
            com::queryInterface<IntervalListMember>(third.getIValue()).get());
  // No label came after an earlier one yet.
  EXPECT_EQ(labels().maxBeginGap(), core::DateSpan());
  // One layout event for each of the three calls of Add.
  EXPECT_EQ(layoutEvents(), 3);
  // A date write moves the label without an event; the gap it opens counts.
  driver().set(first, u"Date", core::Value(day(9)));
  // The first label moved from day 2 past both labels of day 5, so a write of the date must
  // reorder the list and not only change the label.
  EXPECT_EQ(dates(), (std::vector<core::Date>{day(5), day(5), day(9)}));
  EXPECT_EQ(labels().maxBeginGap(), day(9) - day(5));
  EXPECT_EQ(layoutEvents(), 3);
  // Unlike the date, the line color does raise a layout event when it is written.
  driver().set(second, u"LineColor", colorValue(core::Color(0x123456u)));
  EXPECT_EQ(layoutEvents(), 4);
}

// Deletion has to tell three cases apart: a label of this list, a label of another list, and a
// value that is no label at all.
TEST_F(TimeScaleLabelsTest, DeleteAndClearDetachTheLabels) {
  scale().addLevel();
  const core::Value own = add(day(1));
  const core::Value foreign = add(day(1), 1);
  // Caught by hand because the test also needs the zero-based parameter number from the exception,
  // which EXPECT_THROW would not give.
  try {
    driver().call(labelsValue(), u"Delete", {foreign});
    ADD_FAILURE() << "a label of another list was deleted";
  } catch (const core::parameter_value_mismatch& error) {
    EXPECT_EQ(error.parameter(), 0);
  }
  // A value of the wrong kind is a type mismatch, while the foreign label above has the right type
  // and is a value mismatch.
  EXPECT_THROW(driver().call(labelsValue(), u"Удалить", {core::Value(int32_t{1})}),
               core::parameter_type_mismatch);
  EXPECT_THROW(driver().call(labelsValue(), u"Add", {core::Value(u"today")}),
               core::parameter_type_mismatch);
  // None of the refused calls above has changed the list: the foreign label was not removed and
  // the string was not added.
  EXPECT_EQ(labels().count(), 1u);
  driver().call(labelsValue(), u"Delete", {own});
  EXPECT_EQ(labels().count(), 0u);
  // The script value still holds the label object after its deletion, so the label itself has to
  // know that it left the list and report it.
  expectChartError([&] { driver().get(own, u"Text"); }, "IDS_DELETEDITEMEXC");
  driver().call(labelsValue(1), u"Clear", {});
  EXPECT_EQ(labels(1).count(), 0u);
  // Clear has to reset the gap together with the labels, because the gap is kept by the list and
  // would otherwise describe labels that are gone.
  EXPECT_EQ(labels(1).maxBeginGap(), core::DateSpan());
  expectChartError([&] { driver().get(foreign, u"Date"); }, "IDS_DELETEDITEMEXC");
}

TEST_F(TimeScaleLabelsTest, LabelsOfADeletedLevelReportTheDeletion) {
  scale().addLevel();
  // The list and the label are taken before the level is deleted, so that the script values
  // outlive it.
  const core::Value list = labelsValue(1);
  const core::Value label = add(day(3), 1);
  // This reference keeps the deleted level alive for the first pass of the loop; the second pass
  // drops it and repeats the same checks.
  com::ComPtr<ITimeScaleItem> level(scale().level(1));
  ASSERT_TRUE(scale().deleteLevel(level.get()));
  // Whether a script still holds the deleted level or it is gone, its labels are deleted too.
  for (bool levelHeld : {true, false}) {
    SCOPED_TRACE(levelHeld);
    if (!levelHeld) level = nullptr;
    expectChartError([&] { driver().call(list, u"Count", {}); }, "IDS_DELETEDITEMEXC");
    expectChartError([&] { driver().get(label, u"Date"); }, "IDS_DELETEDITEMEXC");
    expectChartError([&] { driver().set(label, u"Details", core::Value(int32_t{1})); },
                     "IDS_DELETEDITEMEXC");
    // The presentation does not throw for a deleted list, but it must differ from the text of a
    // list that is merely empty.
    EXPECT_NE(list.getIValue()->getString(), loadChartString("IDS_NOLABELS"));
  }
  // A list created by its type name has no level behind it and answers like the list of a deleted
  // level.
  const core::Value loose = driver().create(u"TimeScaleItemLabels");
  expectChartError([&] { driver().call(loose, u"Add", {core::Value(day(1))}); },
                   "IDS_DELETEDITEMEXC");
}

TEST_F(TimeScaleLabelsTest, TextIsAStringOfTheCurrentLanguageOrAFormattedText) {
  const core::Value label = add(day(1));
  com::ComPtr<ITimeScaleItemLabel> model = core::Value(label).queryObject<ITimeScaleItemLabel>();
  // The old text exists only in the language "xx". Writing a plain string below replaces the whole
  // text, so afterwards the current language is the only one left, unlike the level's Format,
  // which keeps its other languages.
  core::FormattedString old(core::LocalWString(u"xx", tql::WString(u"other")), false);
  model->setText(old);
  driver().set(label, u"Текст", core::Value(u"Release"));
  EXPECT_EQ(model->getText().getData(),
            core::LocalWString(language().view(), tql::WString(u"Release")));
  EXPECT_EQ(driver().get(label, u"Text").getString(), tql::WString(u"Release"));
  const core::FormattedString formatted(core::LocalWString(u"xx", tql::WString(u"<b>x</b>")), true);
  // A formatted text is stored as given, with its own language and its formatted flag, and is not
  // converted to the current language.
  driver().set(label, u"Text", objectValue(core::makeFormattedStringValue(formatted)));
  EXPECT_EQ(model->getText(), formatted);
  // The property returns a formatted string value here, whereas after a plain write it returned a
  // string. The kind of the stored text decides.
  EXPECT_TRUE(driver().get(label, u"Text").queryObject<core::IFormattedStringValue>());
  EXPECT_THROW(driver().set(label, u"Text", core::Value(int32_t{1})), core::property_type_mismatch);
  EXPECT_THROW(driver().set(label, u"TextColor", core::Value(u"red")),
               core::property_type_mismatch);
  // The refused number must not have replaced the text before its type was checked.
  EXPECT_EQ(model->getText(), formatted);
}

TEST_F(TimeScaleLabelsTest, PresentationListsAtMostTwentyLabels) {
  // The presentation writes dates in the format of the current thread, so the format is fixed here
  // and the expected text is built with the same one.
  core::current_thread().setDateFormat(core::DateFormat::english());
  EXPECT_EQ(labelsValue().getString(), loadChartString("IDS_NOLABELS"));
  const core::DateFormat& format = core::current_thread().getDateFormat();
  tql::WString expected;
  // Builds the expected text in step with the list: date, space, text, with ", " between labels.
  // After the loop all 20 labels are still listed in full.
  for (int32_t d = 1; d <= 20; ++d) {
    driver().set(add(day(d)), u"Text", core::Value(u"L"));
    if (d > 1) expected += u", ";
    expected += format.format(day(d), 4);
    expected += u" L";
  }
  EXPECT_EQ(labelsValue().getString(), expected);
  add(day(21));
  // The label after the twentieth adds only the dots, without a separator, and neither its date
  // nor the total count is shown.
  EXPECT_EQ(labelsValue().getString(), expected + tql::WString(u"..."));
  // The format belongs to the thread, which goes on to run other tests, so it must not stay
  // changed.
  core::current_thread().resetDateFormat();
}

TEST_F(TimeScaleLabelsTest, DesignerTableCreatesAtTodayAndWalksTheLabels) {
  com::ComPtr<ListEditSource> table = com::queryInterface<ListEditSource>(&labels());
  ASSERT_TRUE(table);
  // By the COM identity rule one object answers with one IUnknown pointer whichever interface is
  // asked. The comparison therefore proves that the table is a face of the list and not a separate
  // object with its own state.
  EXPECT_EQ(
      com::queryInterface<IUnknown>(&labels()).get(),
      com::queryInterface<IUnknown>(com::queryInterface<ListEditSource>(table.get()).get()).get());
  com::ComPtr<IUnknown> created;
  // The caller passes no date: the list chooses the start of the current day and hands the new
  // label back as the row.
  table->insertRow(created, nullptr, true, 0, nullptr);
  ASSERT_TRUE(created);
  EXPECT_EQ(dates(), (std::vector<core::Date>{core::Date::getCurrentDate().begOfDay()}));
  com::ComPtr<IUnknown> first;
  com::ComPtr<IUnknown> last;
  // Steps 1 and 2 ask for the first and the last row; with a single label both must give the
  // created one.
  table->navigate(first, nullptr, 1);
  table->navigate(last, nullptr, 2);
  EXPECT_EQ(first.get(), created.get());
  EXPECT_EQ(last.get(), created.get());
  EXPECT_TRUE(table->setCell(created.get(), 2, colorValue(core::Color(0xABCDEFu))));
  // The table reports a value of the wrong type or an unknown column by returning false, while the
  // script properties throw for a wrong type.
  EXPECT_FALSE(table->setCell(created.get(), 2, core::Value(true)));
  EXPECT_FALSE(table->setCell(created.get(), 7, core::Value(true)));
  core::GenericValue color;
  ASSERT_TRUE(table->getCell(created.get(), 2, color));
  EXPECT_EQ(colorOf(color), core::Color(0xABCDEFu));
  // A cancelled creation takes the label away again.
  EXPECT_TRUE(table->cancelRowEdit(created.get()));
  EXPECT_EQ(labels().count(), 0u);
  // The variable still holds the label, but it is no longer a row of this list, so there is
  // nothing to delete and the answer is false.
  EXPECT_FALSE(table->deleteRow(created.get()));
}

// Saves the labels of the first level, loads them into a second level, and then loads shortened
// copies of the same bytes.
TEST_F(TimeScaleLabelsTest, ListFormRoundTripAndDamage) {
  const core::Value label = add(day(4));
  driver().set(label, u"Text", core::Value(u"Go"));
  driver().set(label, u"Details", core::Value(int32_t{42}));
  // The second label gives the list a gap between beginnings, so that the comparison of gaps after
  // loading has something to check.
  add(day(8));
  com::ComPtr<core::PersistentObject> saved =
      com::queryInterface<core::PersistentObject>(&labels());
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  ASSERT_EQ(saved->save(out.get()), S_OK);
  const std::vector<uint8_t> bytes = out->bytes();

  ITimeScaleItem* copy = scale().addLevel();
  com::ComPtr<core::PersistentObject> loaded =
      com::queryInterface<core::PersistentObject>(copy->getLabels());
  ASSERT_EQ(loaded->load(core::MemoryInStorage::create(bytes).get()), S_OK);
  EXPECT_EQ(dates(1), (std::vector<core::Date>{day(4), day(8)}));
  // The loaded list must know its largest gap as well, not only the dates.
  EXPECT_EQ(labels(1).maxBeginGap(), labels(0).maxBeginGap());
  com::ComPtr<ITimeScaleItemLabel> read = labelOfEntry(labels(1).begin());
  EXPECT_EQ(read->getText().getString(language().view()), tql::WString(u"Go"));
  EXPECT_EQ(read->getDetails(), core::GenericValue(core::Value(int32_t{42})));

  // Every cut of the stream fails and leaves the list as it was.
  for (std::size_t size = 0; size + 1 < bytes.size(); size += 7) {
    SCOPED_TRACE(size);
    EXPECT_NE(loaded->load(core::MemoryInStorage::create(bytes.data(), size).get()), S_OK);
    EXPECT_EQ(dates(1), (std::vector<core::Date>{day(4), day(8)}));
  }
}

// The labels are stored inside the form of their level, so loading a level has to bring them along
// without a separate load of the list.
TEST_F(TimeScaleLabelsTest, ALevelsListFormCarriesItsLabels) {
  driver().set(add(day(3)), u"Text", core::Value(u"Start"));
  add(day(6));
  com::ComPtr<core::PersistentObject> level =
      com::queryInterface<core::PersistentObject>(scale().level(0));
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  ASSERT_EQ(level->save(out.get()), S_OK);
  const std::vector<uint8_t> bytes = out->bytes();

  com::ComPtr<core::PersistentObject> copy =
      com::queryInterface<core::PersistentObject>(scale().addLevel());
  ASSERT_EQ(copy->load(core::MemoryInStorage::create(bytes).get()), S_OK);
  EXPECT_EQ(dates(1), (std::vector<core::Date>{day(3), day(6)}));
  EXPECT_EQ(labelOfEntry(labels(1).begin())->getText().getString(language().view()),
            tql::WString(u"Start"));

  // A level cut after its labels is refused and keeps the labels it had.
  add(day(9), 1);
  // The added day 9 is not in the saved bytes. A cut that falls after the labels would show up
  // here as days 3 and 6 alone if the labels were replaced before the rest of the level had been
  // read.
  for (std::size_t size = 0; size + 1 < bytes.size(); size += 5) {
    SCOPED_TRACE(size);
    EXPECT_NE(copy->load(core::MemoryInStorage::create(bytes.data(), size).get()), S_OK);
    EXPECT_EQ(dates(1), (std::vector<core::Date>{day(3), day(6), day(9)}));
  }
}

// Writes the older forms by hand, element by element, because save is not asked for a version. The
// order of the puts is the format being tested and must not follow later changes of the label.
TEST_F(TimeScaleLabelsTest, OlderLabelFormsAreReadAsTheyWereWritten) {
  const core::LocalWString plain(u"en", tql::WString(u"plain"));
  const core::FormattedString formatted(core::LocalWString(u"en", tql::WString(u"<i>rich</i>")),
                                        true);
  const core::GenericValue details(core::Value(int32_t{5}));
  // Says how a form differs: formattedInPlace puts the formatted text where the plain one stands,
  // valueForm writes the details with writeValue, and trailing is a formatted text after the
  // colors, null when the form has none.
  struct Case {
    const char* name;
    int32_t version;
    bool formattedInPlace;
    bool valueForm;
    const core::FormattedString* trailing;
    core::FormattedString expected;
  };
  // An empty trailing text means that the label has no formatted text, so the plain text read
  // earlier has to stay.
  const core::FormattedString empty;
  const Case cases[] = {
      {"version 0: the plain text only", 0, false, false, nullptr,
       core::FormattedString(plain, false)},
      {"version 2: details in the value form", 2, false, true, nullptr,
       core::FormattedString(plain, false)},
      {"version 4: the formatted text in place", 4, true, false, nullptr, formatted},
      {"version 5 with a formatted text", 5, false, false, &formatted, formatted},
      {"version 5 with an empty one", 5, false, false, &empty, core::FormattedString(plain, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
    core::ListOutStream& stream = *out->getListStream();
    stream.putBeginOfList();
    stream.put(c.version);
    stream.putBeginOfList();
    stream.put(int32_t{0});
    stream.putEndOfList();
    if (c.formattedInPlace)
      formatted.serialize(stream);
    else
      plain.serialize(stream);
    // Version 0 ends after the text; the details and the two colors exist from version 1 on.
    if (c.version >= 1) {
      if (c.valueForm)
        writeValue(*out, details);
      else
        details.serialize(*out);
      // The two colors differ so that reading them in the wrong order is noticed: the second one
      // is the text color checked below.
      core::Color(0x0000FFu).serialize(stream);
      core::Color(0x00FF00u).serialize(stream);
    }
    if (c.trailing) c.trailing->serialize(stream);
    stream.putEndOfList();
    // Each case loads into a label of its own, so no value can be left over from the case before.
    const core::Value label = add(day(1));
    com::ComPtr<ITimeScaleItemLabel> model = label.queryObject<ITimeScaleItemLabel>();
    ASSERT_EQ(com::queryInterface<core::PersistentObject>(model.get())
                  ->load(core::MemoryInStorage::create(out->bytes()).get()),
              S_OK);
    EXPECT_EQ(model->getText(), c.expected);
    // For version 0 only the text is checked, since the form carries no details or colors.
    if (c.version >= 1) {
      EXPECT_EQ(model->getDetails(), details);
      EXPECT_EQ(model->getTextColor(), core::Color(0x00FF00u));
    }
  }
}

TEST_F(TimeScaleLabelsTest, ALevelFormatOrLabelTextAtTheTextLimitIsKeptAndOneLongerRefused) {
  const tql::WString kept(kMaxTextLength, u'x');
  // One character past the limit, so the two texts differ only in being allowed or not.
  const tql::WString longer = kept + u"x";
  const core::Value label = add(day(1));
  const core::Value level(com::queryInterface<core::IValue>(scale().level(0)));
  // The format of a level and the text of a label obey the same limit, so both run through the
  // same steps.
  for (const auto& [object, property] : {std::pair{level, u"Format"}, std::pair{label, u"Text"}}) {
    SCOPED_TRACE(tql::toUtf8(std::u16string_view(property)));
    // The bytes of the whole scale are compared, which also reveals a change outside the property
    // being written.
    const std::vector<uint8_t> before = saveBytes(&scale());
    try {
      driver().set(object, property, core::Value(longer));
      ADD_FAILURE() << "a longer text is taken";
    } catch (const core::Exception& error) {
      EXPECT_EQ(error.message(), tql::WString(u"Text too long"));
    }
    EXPECT_EQ(saveBytes(&scale()), before) << "a refused text changes nothing";
    // Written after the refusal, this also shows that the object still accepts a valid text.
    driver().set(object, property, core::Value(kept));
    EXPECT_EQ(driver().get(object, property).getString().size(), kMaxTextLength);
  }
}

}  // namespace
}  // namespace chart::test
