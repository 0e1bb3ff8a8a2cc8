// Reference lines and bands as models and script values: defaults, texts, colours, drag codes,
// script property checks and their list forms.
#include <functional>
#include <string>

#include "ReferenceTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/ListStream.h"

namespace chart::test {
namespace {

using ReferenceItemModelTest = ReferenceTest;

// The defaults matter beyond this test: others take isDefault or a comparison with a new item as
// proof that nothing was changed.
TEST_F(ReferenceItemModelTest, NewItemsHoldTheirDefaultsAndBelongToNoCollection) {
  com::ComPtr<IReferenceLine> line = makeLine();
  com::ComPtr<IReferenceItem> lineItem = com::queryInterface<IReferenceItem>(line.get());
  EXPECT_EQ(lineItem->axisKind(), kReferenceNoAxis);
  EXPECT_EQ(lineItem->owner(), nullptr);
  EXPECT_TRUE(line->value().isUndefined());
  EXPECT_FALSE(line->valueIsPoint());
  EXPECT_EQ(line->line(), core::KyLine(1, 2, ids::kCLSID_ChartLineStyleClass));
  EXPECT_TRUE(line->color().isAutomatic());
  // No percent was set, so the getter answers with the default of 70. The stored setting itself
  // stays undefined, as the list form test shows.
  EXPECT_EQ(line->semitransparencyPercent(), 70.0);
  EXPECT_TRUE(lineItem->isDefault());

  com::ComPtr<IReferenceBand> band = makeBand();
  // A compare result of 0 means equal. The display area of a new band runs from 0 to 1, the full
  // range the setters allow.
  EXPECT_EQ(core::Numeric::compare(band->displayAreaBegin(), core::Numeric(0)), 0);
  EXPECT_EQ(core::Numeric::compare(band->displayAreaEnd(), core::Numeric(1)), 0);
  EXPECT_EQ(band->border(), core::KyLine(0, 1, ids::kCLSID_ChartLineStyleClass));
  double percent = 0;
  // The result is false, yet the default is written out all the same: percent starts at 0 and must
  // come back as 70. A caller that ignores the result still gets a usable number.
  EXPECT_FALSE(band->borderSemitransparencyPercent(percent));
  EXPECT_EQ(percent, 70.0);
  EXPECT_TRUE(com::queryInterface<IReferenceItem>(band.get())->isDefault());
}

TEST_F(ReferenceItemModelTest, PointIndexFlagsAndValueTextsFollowTheAxis) {
  com::ComPtr<IChart> chart = createChart();
  // The chart gets four points, so the indexes 0 to 3 exist and 4 is the first one outside.
  test::ChartBuilder(body(chart)).data(1, 4);
  // Clears the text of the point at index 2, so that its numbered title appears below.
  test::editPoint(body(chart), 2, [&](PointData& record) { record.Text = core::LocalWString(); });
  com::ComPtr<IReferenceItemCollection> values = collectionOf(chart->getValuesReferenceLines());
  com::ComPtr<IReferenceItemCollection> points = collectionOf(chart->getPointsReferenceLines());
  com::ComPtr<IReferenceItemCollection> bands = collectionOf(chart->getValuesReferenceBands());

  IReferenceItem* zero = values->add();
  com::queryInterface<IReferenceLine>(zero)->setValue(core::GenericValue(0));
  // Zero has a text and an undefined value has none, so the two must not be confused.
  EXPECT_EQ(utf8(zero->valueText()), "0");
  IReferenceItem* undefinedLine = values->add();
  EXPECT_EQ(utf8(undefinedLine->valueText()), "");

  IReferenceItem* point = points->add();
  com::ComPtr<IReferenceLine> pointLine = com::queryInterface<IReferenceLine>(point);
  pointLine->setValue(core::GenericValue(2));
  // The flag turns the number into a zero-based point index: 2 is shown as "Point 3". If no point
  // has that index, the number itself is shown, as with 4 below.
  pointLine->setValueIsPoint(true);
  EXPECT_EQ(point->axisKind(), kReferencePointsAxis);
  EXPECT_EQ(utf8(point->valueText()), "Point 3");
  pointLine->setValue(core::GenericValue(4));  // the point count: no such point
  EXPECT_EQ(utf8(point->valueText()), "4");

  IReferenceItem* band = bands->add();
  com::ComPtr<IReferenceBand> typed = com::queryInterface<IReferenceBand>(band);
  typed->setBegin(core::GenericValue(1));
  typed->setEnd(core::GenericValue(5));
  // A band joins the texts of its two ends with " - ".
  EXPECT_EQ(utf8(band->valueText()), "1 - 5");
}

TEST_F(ReferenceItemModelTest, ColoursTextsAndClampsOfTheModels) {
  com::ComPtr<IReferenceBand> band = makeBand();
  band->setColor(core::Color(0x112233u));
  EXPECT_EQ(band->effectiveColor(), core::Color(0x112233u));
  // A colour set for the band does not spread to its border, which stays automatic until it gets
  // one of its own.
  EXPECT_TRUE(band->effectiveBorderColor().isAutomatic());
  // Each edge is brought into the range 0 to 1 by itself: 1.5 becomes 1 and -0.2 becomes 0. The
  // two are not put in order, so here the beginning ends up above the end.
  band->setDisplayAreaBegin(core::Numeric::fromString("1.5"));
  band->setDisplayAreaEnd(core::Numeric::fromString("-0.2"));
  EXPECT_EQ(core::Numeric::compare(band->displayAreaBegin(), core::Numeric(1)), 0);
  EXPECT_EQ(core::Numeric::compare(band->displayAreaEnd(), core::Numeric(0)), 0);

  com::ComPtr<IReferenceLine> line = makeLine();
  line->setLabelTextInLanguage(tql::WString(u"A"));
  EXPECT_EQ(utf8(line->labelText().getString(u"#")), "A");
  // Without a tool tip of its own the line shows its label text, and its script presentation gives
  // the same text.
  EXPECT_EQ(utf8(line->toolTipText()), "A");
  EXPECT_EQ(utf8(com::queryInterface<core::IValue>(line.get())->getString()), "A");

  // A band's fields do not go into a line.
  com::queryInterface<IReferenceItem>(line.get())->copyFrom(band.get());
  EXPECT_EQ(utf8(line->labelText().getString(u"#")), "A");
  EXPECT_TRUE(line->value().isUndefined());
}

TEST_F(ReferenceItemModelTest, ScriptTextsAndDetailsReachTheirOwnFieldsOfBothKinds) {
  // The kinds' label text rows differ (1 for a line, 2 for a band): each script row must reach
  // its own field and leave the other text alone.
  auto expectRows = [&](auto item) {
    // The same steps run on a line and on a band through this generic lambda, so a row that is
    // right for just one kind fails under its trace name.
    core::Value value = valueOf(item.get());
    driver().set(value, u"LabelText", core::Value(u"Label"));
    EXPECT_EQ(utf8(driver().get(value, u"LabelText").getString()), "Label");
    // The script property reads the stored tool tip, which is still empty. The label text stands
    // in only where the text to show is asked for, in toolTipText.
    EXPECT_TRUE(driver().get(value, u"ToolTip").getString().empty());
    EXPECT_TRUE(item->toolTip().getString(u"#").empty());
    // No tool tip: the label text stands for it.
    EXPECT_EQ(utf8(item->toolTipText()), "Label");
    EXPECT_EQ(utf8(com::queryInterface<IReferenceItem>(item.get())->labelTextIn(nullptr)), "Label");

    driver().set(value, u"ToolTip", core::Value(u"Hint"));
    EXPECT_EQ(utf8(driver().get(value, u"ToolTip").getString()), "Hint");
    EXPECT_EQ(utf8(item->toolTip().getString(u"#")), "Hint");
    // With both texts set, each must still read back as written. Rows mixed up between the kinds
    // would overwrite the label here.
    EXPECT_EQ(utf8(item->labelText().getString(u"#")), "Label");
    EXPECT_EQ(utf8(item->toolTipText()), "Hint");

    driver().set(value, u"Details", core::Value(int32_t{42}));
    EXPECT_EQ(driver().get(value, u"Details").getNumeric().toInt32(), 42);
    EXPECT_TRUE(item->details().equals(core::Value(int32_t{42})));
  };
  {
    SCOPED_TRACE("line");
    expectRows(makeLine());
  }
  {
    SCOPED_TRACE("band");
    expectRows(makeBand());
  }
}

TEST_F(ReferenceItemModelTest, ALineLabelLocationFollowsTheDirectionItWasDrawnIn) {
  struct Case {
    const char* name;
    int32_t code;
    bool upright;
    int32_t expected;
  };
  // Codes 0, 2, 3 and 4 are settled by the direction: 7 for an upright line and 5 for a level one.
  // The other codes in the table, 6 and 9, come back unchanged whichever way the line runs.
  const Case cases[] = {
      {"upright", 4, true, 7},
      {"level", 4, false, 5},
      {"zero is automatic", 0, true, 7},
      {"two is automatic", 2, false, 5},
      {"three is automatic", 3, true, 7},
      {"other codes stay", 9, true, 9},
      {"left bottom stays", 6, false, 6},
  };
  com::ComPtr<IReferenceLine> line = makeLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the first row the function answers 7 for code 4, while the item's dragCode answers 5 for
    // the same code, because the item assumes a level line.
    EXPECT_EQ(referenceLineLabelLocation(c.code, c.upright), c.expected);
    // The line keeps no drawn geometry: it answers as a level line does; the label pass of a
    // paint answers by where it drew it.
    EXPECT_EQ(com::queryInterface<IReferenceItem>(line.get())->dragCode(c.code),
              referenceLineLabelLocation(c.code, false));
  }
}

TEST_F(ReferenceItemModelTest, ScriptWritesAreCheckedBeforeAnythingChanges) {
  struct Case {
    const char* name;
    bool band;
    const char16_t* property;
    // The value is built while the row runs, not with the table, because an enumeration value has
    // to come from the driver of the running test.
    std::function<core::Value(ReferenceItemModelTest&)> value;
    const char* expected;  ///< the value read back, or the error raised
  };
  // A number out of range is brought to the nearest limit and accepted: 150 reads back as 100 and
  // -5 as 0. Undefined is accepted for the percent but is a type error for the display area. A
  // boolean for Value or End is refused as a wrong value, not as a wrong type.
  const Case cases[] = {
      {"percent above 100", false, u"SemitransparencyPercent",
       [](auto&) { return core::Value(150); }, "100"},
      {"percent below 0", false, u"ПроцентПолупрозрачности", [](auto&) { return core::Value(-5); },
       "0"},
      {"percent undefined", false, u"SemitransparencyPercent", [](auto&) { return core::Value(); },
       "undefined"},
      {"percent string", false, u"SemitransparencyPercent", [](auto&) { return core::Value(u"x"); },
       "type"},
      {"display end above 1", true, u"DisplayAreaEnd", [](auto&) { return core::Value(2); }, "1"},
      {"display end undefined", true, u"DisplayAreaEnd", [](auto&) { return core::Value(); },
       "type"},
      {"value number", false, u"Value", [](auto&) { return core::Value(7); }, "7"},
      {"value boolean", false, u"Value", [](auto&) { return core::Value(true); }, "value"},
      {"band end boolean", true, u"End", [](auto&) { return core::Value(false); }, "value"},
      {"line position of the band's enumeration", false, u"Position",
       [](ReferenceItemModelTest& t) {
         return t.driver().enumValue(u"ChartReferenceBandBorderPosition", u"OnValue");
       },
       "type"},
      {"line colour from a line value", false, u"Color",
       [](auto&) { return lineValue(core::KyLine(1, 1)); }, "type"},
      {"label text number", true, u"LabelText", [](auto&) { return core::Value(3); }, "type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new item. That lets isDefault at the end stand for "this write changed
    // nothing".
    core::Value item = c.band ? valueOf(makeBand().get()) : valueOf(makeLine().get());
    std::string outcome;
    try {
      driver().set(item, c.property, c.value(*this));
      core::Value read = driver().get(item, c.property);
      // Undefined gets a word of its own, so that it cannot be mistaken for an empty text.
      outcome = read.isUndefined() ? "undefined" : utf8(core::format(read, tql::WString()));
    } catch (const core::property_type_mismatch&) {
      outcome = "type";
    } catch (const core::property_value_mismatch&) {
      outcome = "value";
    }
    EXPECT_EQ(outcome, c.expected);
    // The two error words double as markers of a refused write. After an accepted write the item
    // may well differ from a new one, so the check is skipped.
    if (outcome == "type" || outcome == "value") {
      SCOPED_TRACE("a refused write changes nothing");
      EXPECT_TRUE(com::queryInterface<IReferenceItem>(objectOf<IUnknown>(item).get())->isDefault());
    }
  }
}

TEST_F(ReferenceItemModelTest, PositionsAndStylesGoThroughTheirPlatformValues) {
  core::Value line = valueOf(makeLine().get());
  // The enumeration must be the line's own: the band's border enumeration is refused as a type
  // error in the test above. BetweenValues reaches the model as 2.
  driver().set(line, u"Position",
               driver().enumValue(u"ChartReferenceLinePosition", u"BetweenValues"));
  driver().set(line, u"Line", lineValue(core::KyLine(3, 4)));
  // Writes the colour by the property's Russian name. It takes a colour value, just as Line takes
  // a line value, and the two are not interchangeable.
  driver().set(line, u"Цвет", colorValue(core::Color(0x00FF00u)));
  com::ComPtr<IReferenceLine> model = objectOf<IReferenceLine>(line);
  EXPECT_EQ(model->position(), 2);
  EXPECT_EQ(model->line(), core::KyLine(3, 4));
  EXPECT_EQ(model->color(), core::Color(0x00FF00u));
  // The label area can be read but not replaced. It is changed through the object that reading it
  // gives.
  EXPECT_THROW(driver().set(line, u"LabelArea", core::Value(1)), core::Exception);
  EXPECT_TRUE(objectOf<IChartLabelArea>(driver().get(line, u"LabelArea")));
}

TEST_F(ReferenceItemModelTest, ListFormsRoundTripExactly) {
  com::ComPtr<IReferenceLine> line = makeLine();
  line->setValue(core::GenericValue(2));
  line->setValueIsPoint(true);
  // The two texts use different languages, so the form has to carry the language code along with
  // each text.
  line->setLabelText(core::LocalWString(u"en", tql::WString(u"label")));
  line->setToolTip(core::LocalWString(u"ru", tql::WString(u"подсказка")));
  line->setColor(core::Color(0x123456u));
  line->setLine(core::KyLine(2, 5));
  line->setDetails(core::Value(u"details"));
  line->setPosition(1);
  line->labelArea()->setLocation(2);

  com::ComPtr<IReferenceLine> lineCopy = makeLine();
  ASSERT_EQ(loadBytes(lineCopy.get(), saveBytes(line.get())), S_OK);
  EXPECT_TRUE(equal(line.get(), lineCopy.get()));
  EXPECT_TRUE(lineCopy->valueIsPoint());
  // An unset percent must come back unset. Storing the 70 that the getter answers would turn the
  // default into a setting of the line's own.
  EXPECT_TRUE(lineCopy->semitransparency().isUndefined());
  EXPECT_EQ(lineCopy->labelArea()->getLocation(), 2);
  // Saving the copy must give the same bytes, which is stricter than equal: it also covers the
  // order and the form in which the fields are written.
  EXPECT_EQ(saveBytes(lineCopy.get()), saveBytes(line.get()));

  com::ComPtr<IReferenceBand> band = makeBand();
  // The two ends hold different types, a date and a number, and each must keep its own through the
  // form.
  band->setBegin(core::GenericValue(core::Date(2024, 1, 2, 3, 4, 5)));
  band->setEnd(core::GenericValue(core::Numeric::fromString("12.5")));
  band->setDisplayAreaBegin(core::Numeric::fromString("0.25"));
  band->setDisplayAreaEnd(core::Numeric::fromString("0.75"));
  // Two different percents, so that fields swapped between the band and its border would show.
  band->setSemitransparency(core::Value(30));
  band->setBorderSemitransparency(core::Value(40));
  band->setBorderColor(core::Color(0x010101u));
  com::ComPtr<IReferenceBand> bandCopy = makeBand();
  ASSERT_EQ(loadBytes(bandCopy.get(), saveBytes(band.get())), S_OK);
  EXPECT_TRUE(equal(band.get(), bandCopy.get()));
  EXPECT_EQ(core::Numeric::compare(bandCopy->displayAreaBegin(), core::Numeric::fromString("0.25")),
            0);
  EXPECT_EQ(core::Numeric::compare(bandCopy->displayAreaEnd(), core::Numeric::fromString("0.75")),
            0);
}

// The settings lines and bands keep alike, each changed away from a new item's.
enum class SharedSetting {
  Position,
  LabelText,
  ToolTip,
  LabelArea,
  Color,
  Semitransparency,
  Details
};

// Works for both kinds through setters of the same name, so each case has to compile for lines and
// for bands. The values must differ from a new item's, or the comparisons that follow prove
// nothing. A new setting needs its case here and its row in the table of the test below.
template <class Item>
void changeSharedSetting(Item& item, SharedSetting setting) {
  switch (setting) {
    case SharedSetting::Position:
      item.setPosition(1);
      break;
    case SharedSetting::LabelText:
      item.setLabelText(core::LocalWString(u"en", tql::WString(u"label")));
      break;
    case SharedSetting::ToolTip:
      item.setToolTip(core::LocalWString(u"ru", tql::WString(u"подсказка")));
      break;
    case SharedSetting::LabelArea:
      // The area belongs to the item and is changed in place, so there is nothing to set back.
      item.labelArea()->setLocation(2);
      break;
    case SharedSetting::Color:
      item.setColor(core::Color(0x123456u));
      break;
    case SharedSetting::Semitransparency:
      item.setSemitransparency(core::Value(30));
      break;
    case SharedSetting::Details:
      item.setDetails(core::Value(u"details"));
      break;
  }
}

// Each shared setting tells an item from a new one, and copyFrom and the list form carry it.
TEST_F(ReferenceItemModelTest, SharedSettingsAreComparedCopiedAndStoredByBothKinds) {
  // One setting per row, so a field left out of the comparison, the copying or the list form is
  // named by the trace.
  const struct {
    const char* name;
    SharedSetting setting;
  } kCases[] = {
      {"position", SharedSetting::Position}, {"label text", SharedSetting::LabelText},
      {"tool tip", SharedSetting::ToolTip},  {"label area", SharedSetting::LabelArea},
      {"colour", SharedSetting::Color},      {"semitransparency", SharedSetting::Semitransparency},
      {"details", SharedSetting::Details}};
  // Takes a maker instead of an item: each row needs several new ones, and a shared one would
  // carry settings over from the row before.
  auto expectKept = [&](auto make) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.name);
      auto changed = make();
      changeSharedSetting(*changed, c.setting);
      auto fresh = make();
      // Compares in both directions, since a comparison that looks at just one side's fields could
      // pass one way.
      EXPECT_FALSE(equal(changed.get(), fresh.get()));
      EXPECT_FALSE(equal(fresh.get(), changed.get()));

      auto copied = make();
      // The copy starts as a new item, so equality can only come from copyFrom having carried the
      // changed setting.
      com::queryInterface<IReferenceItem>(copied.get())->copyFrom(changed.get());
      EXPECT_TRUE(equal(copied.get(), changed.get()));

      auto loaded = make();
      ASSERT_EQ(loadBytes(loaded.get(), saveBytes(changed.get())), S_OK);
      // The same reasoning holds for loading: a setting missing from the form would leave the
      // loaded item equal to a new one instead.
      EXPECT_TRUE(equal(loaded.get(), changed.get()));
    }
  };
  {
    SCOPED_TRACE("line");
    expectKept([&] { return makeLine(); });
  }
  {
    SCOPED_TRACE("band");
    expectKept([&] { return makeBand(); });
  }
}

TEST_F(ReferenceItemModelTest, ALongerListLoadsAndADamagedOneChangesNothing) {
  com::ComPtr<IReferenceBand> band = makeBand();
  band->setBegin(core::GenericValue(3));
  std::vector<uint8_t> bytes = saveBytes(band.get());

  // One more element before the list's end marker, as a newer writer would put it.
  std::vector<uint8_t> longer(bytes.begin(), bytes.end() - 1);
  core::ListOutStream extra;
  extra.put(int32_t{77});
  longer.insert(longer.end(), extra.bytes().begin(), extra.bytes().end());
  // Puts the end marker back after the extra element. Without it the load would fail for a reason
  // this test does not mean.
  longer.push_back(bytes.back());
  com::ComPtr<IReferenceBand> fromLonger = makeBand();
  ASSERT_EQ(loadBytes(fromLonger.get(), longer), S_OK);
  EXPECT_TRUE(equal(band.get(), fromLonger.get()));

  com::ComPtr<IReferenceBand> target = makeBand();
  // The target differs from the saved band: it has an end of 9 and a label location of 3 but no
  // beginning, while the bytes carry a beginning of 3. Any field that slips through a failed load
  // is therefore visible.
  target->setEnd(core::GenericValue(9));
  target->labelArea()->setLocation(3);
  // The cuts fall early, in the middle and just before the end; 60 bytes would give 20, 30 and 58.
  // The last one leaves nearly the whole form readable, so a load that writes fields as it reads
  // them would be caught. The target is reused, so each cut also checks that the earlier ones left
  // no trace.
  for (std::size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 2}) {
    SCOPED_TRACE(cut);
    std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_NE(loadBytes(target.get(), damaged), S_OK);
    EXPECT_TRUE(target->begin().isUndefined());
    EXPECT_TRUE(target->end().equals(core::Value(9)));
    // The label area is an object inside the band, and it too must wait until the whole form has
    // been read.
    EXPECT_EQ(target->labelArea()->getLocation(), 3);
  }
}

TEST_F(ReferenceItemModelTest, AClonedItemIsEqualAndIndependent) {
  com::ComPtr<IReferenceBand> band = makeBand();
  band->setBegin(core::GenericValue(1));
  // Sets a location on the nested area, so the first comparison also shows that the clone took it
  // over.
  band->labelArea()->setLocation(1);
  com::ComPtr<IUnknown> clone = com::queryInterface<core::ValueCopy>(band.get())->copy();
  EXPECT_TRUE(equal(band.get(), clone.get()));
  // The clone needs a label area of its own. If both bands shared one, they would stay equal and
  // the original would read 2 instead of 1.
  com::queryInterface<IReferenceBand>(clone.get())->labelArea()->setLocation(2);
  EXPECT_FALSE(equal(band.get(), clone.get()));
  EXPECT_EQ(band->labelArea()->getLocation(), 1);
}

}  // namespace
}  // namespace chart::test
