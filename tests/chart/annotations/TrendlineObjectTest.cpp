/*
 * Checks a single trend line, first through its C++ interface and then through script access.
 * Objects from makeTrendlineObject belong to no collection, while those from trendlines(n).add()
 * have an owner and data to fit, and several results depend on that difference. The stream and
 * copy tests share one pair of helpers: giveEverySetting fills a line and expectSameSettings
 * compares two. The script tests write through driver() by property name and read the result back
 * by script or from the model object.
 */
#include <cmath>
#include <numbers>

#include "chart/annotations/TrendlineTestSupport.h"
#include "module/ChartStrings.h"
#include "platform/core/Exception.h"

namespace chart::test {
namespace {

using TrendlineObjectTest = TrendlineTest;

// Returns a reference after its ComPtr is released, so the line must be kept alive by its
// collection or by the caller.
core::IContext& contextOf(ITrendline& line) {
  return *com::queryInterface<core::IContext>(&line).get();
}

// The object is made outside a collection: it has no owner, and fittedModel answers null instead
// of failing.
TEST_F(TrendlineObjectTest, NewLineHasTheDocumentedDefaults) {
  com::ComPtr<ITrendline> line = makeTrendlineObject();
  EXPECT_EQ(line->approximationType(), 0);
  EXPECT_EQ(line->approximationDegree(), 3u);
  EXPECT_EQ(line->factor(), 2);
  EXPECT_EQ(line->stockValue(), 4);
  EXPECT_TRUE(line->color().isAutomatic());
  EXPECT_EQ(line->marker(), 4);
  EXPECT_FALSE(line->showInLegend());
  EXPECT_FALSE(line->showEquation());
  EXPECT_FALSE(line->showDeterminationFactor());
  EXPECT_TRUE(line->textStrings().empty());
  EXPECT_EQ(line->line(), core::KyLine(1, 1, ids::kCLSID_ChartLineStyleClass));
  EXPECT_EQ(line->owner(), nullptr);
  EXPECT_EQ(line->fittedModel(), nullptr);
  EXPECT_EQ(text(line->text()), "");
}

// The parameter is unsigned, so a -1 cast by a caller arrives as 0xFFFFFFFF and ends at 6, not at
// 1. Callers with signed values have to hold them before the cast.
TEST_F(TrendlineObjectTest, DegreeIsHeldToOneThroughSix) {
  const struct { uint32_t given, stored; } cases[] = {{0, 1}, {7, 6}, {4, 4}, {0xFFFFFFFFu, 6}};
  com::ComPtr<ITrendline> line = makeTrendlineObject();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    line->setApproximationDegree(c.given);
    EXPECT_EQ(line->approximationDegree(), c.stored);
  }
}

// The model is cached between calls of fittedModel. A setting that changes the fit must drop it,
// or the old curve would go on being used; a setting that changes only the look must keep it.
TEST_F(TrendlineObjectTest, FitSettingsDropTheCachedModelAndStylesDoNot) {
  ITrendline& line = *trendlines(0).add();
  struct Case {
    const char* name;
    void (*change)(ITrendline&);
    bool drops;
  };
  // The four fit cases write the values that a new object starts with (type 0, factor 2, stock
  // value 4, degree 3), so the model is dropped even when the value stays the same.
  const Case cases[] = {
      {"type", [](ITrendline& l) { l.setApproximationType(0); }, true},
      {"factor", [](ITrendline& l) { l.setFactor(2); }, true},
      {"stock value", [](ITrendline& l) { l.setStockValue(4); }, true},
      {"degree", [](ITrendline& l) { l.setApproximationDegree(3); }, true},
      {"colour", [](ITrendline& l) { l.setColor(core::Color(0x123456u)); }, false},
      {"line", [](ITrendline& l) { l.setLine(core::KyLine(2, 3)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // before keeps the old model alive during the change. If it were freed, the new model could
    // get the same address and the pointers would compare equal.
    TrendModelRef before = TrendModelRef::adopt(line.fittedModel());
    ASSERT_TRUE(before);
    c.change(line);
    TrendModelRef after = TrendModelRef::adopt(line.fittedModel());
    ASSERT_TRUE(after);
    EXPECT_EQ(before.get() != after.get(), c.drops);
  }
}

// Without a caption the text is built from the type's name, and the true argument puts the prefix
// in front, as legendText does. A caption replaces the whole text in both forms. The expected
// words are loaded from the resources, so the test does not depend on their wording.
TEST_F(TrendlineObjectTest, DisplayTextsOfCaptionAndDefault) {
  ITrendline& line = *trendlines(0).add();
  const std::string name = text(loadChartString("IDS_TRENDLINETYPE_LINE"));
  const std::string prefix = text(loadChartString("IDS_TRENDLINESEQUATION"));
  EXPECT_EQ(text(line.displayText(false)), name + "(Sales)");
  EXPECT_EQ(text(line.displayText(true)), prefix + " " + name + "(Sales)");
  EXPECT_EQ(text(line.legendText()), prefix + " " + name + "(Sales)");
  line.setText(tql::WString(u"Trend of sales"));
  EXPECT_EQ(text(line.displayText(false)), "Trend of sales");
  EXPECT_EQ(text(line.displayText(true)), "Trend of sales");
  // No type has this number, and the name comes back empty instead of raising an error.
  line.setApproximationType(9);
  EXPECT_EQ(text(line.approximationTypeName()), "");
}

// Orientation 3 uses the area's own angle in degrees, turned into radians with the sign reversed:
// 30 gives -30 * pi / 180 = -pi / 6. Orientations 1 and 2 ignore the 30 that is still stored and
// give a fixed quarter turn and zero.
TEST_F(TrendlineObjectTest, EquationAngleFollowsTheAreaOrientation) {
  com::ComPtr<ITrendline> line = makeTrendlineObject();
  com::ComPtr<IChartLabelArea> area = line->equationArea();
  area->setOrientation(3);
  area->setAngle(core::Numeric(30));
  EXPECT_NEAR(line->equationAngle(), -std::numbers::pi / 6, 1e-12);
  area->setOrientation(1);
  EXPECT_NEAR(line->equationAngle(), -std::numbers::pi / 2, 1e-12);
  area->setOrientation(2);
  EXPECT_EQ(line->equationAngle(), 0.0);
}

// Each setting that has a default in NewLineHasTheDocumentedDefaults gets another value here, so
// one that is lost in a copy or a stream shows up as a difference. Add any new setting both here
// and in expectSameSettings, or the tests will pass without covering it.
void giveEverySetting(ITrendline& line) {
  line.setApproximationType(4);
  line.setApproximationDegree(5);
  line.setLine(core::KyLine(3, 2, ids::kCLSID_ChartLineStyleClass));
  line.setFactor(1);
  line.setColor(core::Color(0x204060u));
  // Two languages are filled, so a copy that carried only one string would fail the comparison.
  core::LocalWString caption(u"en", tql::WString(u"Caption"));
  caption.setString(u"ru", tql::WString(u"Подпись"));
  line.setTextStrings(caption);
  line.setShowInLegend(true);
  line.setShowEquation(true);
  line.setShowDeterminationFactor(true);
  line.setMarker(2);
  line.setDetails(core::GenericValue(core::Value(u"details")));
  line.setStockValue(1);
  line.equationArea()->setLocation(9);
  line.equationArea()->setLeft(core::Numeric::fromString("0.25"));
  line.equationArea()->setOrientation(3);
  line.equationArea()->setAngle(core::Numeric(45));
}

// Compares settings only. Owner, item handle and fitted model are left out, because they belong to
// the single object and may differ between equal lines.
void expectSameSettings(ITrendline& a, ITrendline& b) {
  EXPECT_EQ(a.approximationType(), b.approximationType());
  EXPECT_EQ(a.approximationDegree(), b.approximationDegree());
  EXPECT_EQ(a.line(), b.line());
  EXPECT_EQ(a.factor(), b.factor());
  EXPECT_EQ(a.color(), b.color());
  EXPECT_EQ(a.textStrings(), b.textStrings());
  EXPECT_EQ(a.showInLegend(), b.showInLegend());
  EXPECT_EQ(a.showEquation(), b.showEquation());
  EXPECT_EQ(a.showDeterminationFactor(), b.showDeterminationFactor());
  EXPECT_EQ(a.marker(), b.marker());
  EXPECT_TRUE(a.details().equals(b.details()));
  EXPECT_EQ(a.stockValue(), b.stockValue());
  EXPECT_EQ(a.equationArea()->getLocation(), b.equationArea()->getLocation());
  // Numbers are compared by value through Numeric::compare, where 0 means equal.
  EXPECT_EQ(core::Numeric::compare(a.equationArea()->getLeft(), b.equationArea()->getLeft()), 0);
  EXPECT_EQ(a.equationArea()->getOrientation(), b.equationArea()->getOrientation());
  EXPECT_EQ(core::Numeric::compare(a.equationArea()->getAngle(), b.equationArea()->getAngle()), 0);
}

// Items after the known ones must not stop the load. They are not carried along either: the copy
// saves exactly the original bytes in both cases.
TEST_F(TrendlineObjectTest, StreamRoundTripKeepsEverySetting) {
  com::ComPtr<ITrendline> original = makeTrendlineObject();
  giveEverySetting(*original);
  const std::vector<uint8_t> bytes = saveBytes(original.get());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<ITrendline> copy = makeTrendlineObject();
    ASSERT_EQ(loadBytes(copy.get(), c.bytes), S_OK);
    expectSameSettings(*original, *copy);
    EXPECT_EQ(saveBytes(copy.get()), bytes);
  }
}

// A load must be all or nothing: settings may reach the line only once the whole stream has been
// read. Otherwise a failed load would leave a mixture of old and new values.
TEST_F(TrendlineObjectTest, DamagedStreamLeavesTheLineAsItWas) {
  com::ComPtr<ITrendline> original = makeTrendlineObject();
  giveEverySetting(*original);
  std::vector<uint8_t> bytes = saveBytes(original.get());
  com::ComPtr<ITrendline> target = makeTrendlineObject();
  const std::vector<uint8_t> pristine = saveBytes(target.get());
  // The second cut lacks only the last two bytes, so nearly everything has been read when the load
  // fails. That is where applying settings during the read would show.
  for (std::size_t cut : {bytes.size() / 3, bytes.size() - 2}) {
    SCOPED_TRACE(cut);
    std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_NE(loadBytes(target.get(), damaged), S_OK);
    EXPECT_EQ(saveBytes(target.get()), pristine);
  }
}

// assignFrom copies the owner together with the settings, so a line meant for another collection
// needs attach afterwards. attach changes the owner and leaves the settings as they are.
TEST_F(TrendlineObjectTest, AssignFromThenAttachBelongsToTheOtherCollection) {
  ITrendline& source = *trendlines(0).add();
  giveEverySetting(source);
  com::ComPtr<ITrendline> copy = makeTrendlineObject();
  copy->assignFrom(&source);
  EXPECT_EQ(copy->owner(), &trendlines(0));
  copy->attach(&trendlines(1));
  EXPECT_EQ(copy->owner(), &trendlines(1));
  expectSameSettings(source, *copy);
  // The area is copied as an object of its own. If the two lines shared it, moving one equation
  // would move the other.
  EXPECT_NE(copy->equationArea().get(), source.equationArea().get());
}

// An owner does not prove membership: the clone names the collection, yet indexOf gives -1 and the
// count stays 1. Use indexOf to learn whether a line is really an item.
TEST_F(TrendlineObjectTest, CloneCarriesTheOwnerButIsNoItem) {
  ITrendlines& collection = trendlines(0);
  ITrendline& source = *collection.add();
  com::ComPtr<core::ValueCopy> copier = com::queryInterface<core::ValueCopy>(&source);
  com::ComPtr<ITrendline> clone = com::queryInterface<ITrendline>(copier->copy().get());
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->owner(), &collection);
  EXPECT_EQ(collection.indexOf(clone.get()), -1);
  EXPECT_EQ(collection.count(), 1u);
}

// The handle can outlive its line and holds no reference to it, since the line goes at the end of
// the inner block while handle is still held. After that the handle leads to null and not to a
// dead object.
TEST_F(TrendlineObjectTest, ItemHandleNamesTheLineUntilItGoes) {
  com::ComPtr<IUnknown> handle;
  {
    com::ComPtr<ITrendline> line = makeTrendlineObject();
    com::ComPtr<TrendlineHandleSource> source =
        com::queryInterface<TrendlineHandleSource>(line.get());
    handle = com::ComPtr<IUnknown>(source->itemHandle());
    // Asking again gives the same handle, which lets handles be compared as identities.
    EXPECT_EQ(source->itemHandle(), handle.get());
    EXPECT_EQ(trendlineOfHandle(handle.get()), line.get());
    void* asItemHandle = nullptr;
    EXPECT_EQ(handle->QueryInterface(ids::kIID_ItemHandle, &asItemHandle), S_OK);
    // QueryInterface added a reference that no ComPtr owns, so it is given back by hand.
    static_cast<IUnknown*>(asItemHandle)->Release();
  }
  EXPECT_EQ(trendlineOfHandle(handle.get()), nullptr);
}

// Script access.

TEST_F(TrendlineObjectTest, TypeNamesThirteenProperties) {
  com::ComPtr<core::IContextDef> definition =
      process().create<core::IContextDef>(ids::kTYPE_ChartTrendline);
  ASSERT_TRUE(definition);
  ASSERT_EQ(definition->getNProps(), 13);
  EXPECT_EQ(definition->getNMethods(), 0);
  // The order is the property number, counted from 0, and each pair holds the name for alias 0 and
  // then for alias 1. EquationArea is therefore property 12, the number that a later test passes
  // to setPropVal.
  const char* names[][2] = {
      {"ApproximationType", "ТипАппроксимации"},
      {"ApproximationDegree", "ПорядокАппроксимации"},
      {"Line", "Линия"},
      {"Color", "Цвет"},
      {"Factor", "Фактор"},
      {"StockChartUsedPointValue", "ИспользуемоеЗначениеТочкиБиржевойДиаграммы"},
      {"Text", "Текст"},
      {"ShowInLegend", "ОтображатьВЛегенде"},
      {"ShowEquation", "ОтображатьУравнение"},
      {"ShowDeterminationFactor", "ОтображатьКоэффициентДетерминации"},
      {"Marker", "Маркер"},
      {"Details", "Расшифровка"},
      {"EquationArea", "ОбластьУравнения"}};
  for (int32_t p = 0; p < 13; ++p) {
    SCOPED_TRACE(names[p][0]);
    EXPECT_EQ(tql::toUtf8(std::u16string_view(definition->getPropName(p, 0))), names[p][0]);
    EXPECT_EQ(tql::toUtf8(std::u16string_view(definition->getPropName(p, 1))), names[p][1]);
    EXPECT_TRUE(definition->isPropReadable(p));
    // This holds for number 12 too, although setPropVal refuses to replace the area, so a property
    // that reports itself writable can still turn a value down.
    EXPECT_TRUE(definition->isPropWritable(p));
  }
  // The valid numbers end at 12, and the first one past them gives null.
  EXPECT_EQ(definition->getPropName(13, 0), nullptr);
  // Script can create a line by its type name, and such a line starts without an owner.
  const core::Value made = driver().create(u"ЛинияТрендаДиаграммы");
  com::ComPtr<ITrendline> line = made.queryObject<ITrendline>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->owner(), nullptr);
}

// Only script access needs an owner. The C++ setters work on a detached line, as giveEverySetting
// shows on objects from makeTrendlineObject.
TEST_F(TrendlineObjectTest, DetachedLineRefusesScriptAccess) {
  const core::Value line = driver().create(u"ChartTrendline");
  try {
    driver().get(line, u"Color");
    FAIL() << "reading a detached line succeeded";
  } catch (const core::Exception& error) {
    EXPECT_EQ(text(error.message()), text(loadChartString("IDS_CHART_BADTRENDLINE")));
  }
  EXPECT_THROW(driver().set(line, u"Цвет", core::Value(true)), core::Exception);
}

// Script values are signed and may have a fraction, so -3 must become 1 before it reaches the
// unsigned setter. 6.7 ends at 6 either way: cut to 6, or rounded to 7 and then held.
TEST_F(TrendlineObjectTest, ScriptDegreeIsConvertedAndHeld) {
  const core::Value lines = valueOf(&trendlines(0));
  const core::Value line = driver().call(lines, u"Add");
  const struct {
    const char* name;
    core::Value given;
    int32_t stored;
  } cases[] = {{"negative", core::Value(-3), 1},
               {"zero", core::Value(0), 1},
               {"fraction", core::Value(core::Numeric::fromString("6.7")), 6},
               {"large", core::Value(12), 6},
               {"in range", core::Value(2), 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    driver().set(line, u"ApproximationDegree", c.given);
    // Written under the English name and read under the Russian one, so both must lead to the same
    // property.
    EXPECT_EQ(driver().get(line, u"ПорядокАппроксимации").getNumeric().toInt32(), c.stored);
  }
}

TEST_F(TrendlineObjectTest, ScriptPropertiesRoundTrip) {
  const core::Value line = driver().call(valueOf(&trendlines(0)), u"Add");
  driver().set(line, u"ApproximationType",
               enumValue(u"ChartTrendlineApproximationType", u"Polynomial"));
  driver().set(line, u"Factor", enumValue(u"ChartTrendlineFactor", u"PointNumber"));
  driver().set(line, u"StockChartUsedPointValue", enumValue(u"StockChartUsedPointValue", u"High"));
  driver().set(line, u"Marker", enumValue(u"ChartMarkerType", u"Circle"));
  driver().set(line, u"Text", core::Value(u"Mine"));
  driver().set(line, u"ShowEquation", core::Value(true));
  // The named items come back with the numbers that the C++ interface uses, for example 4 for
  // Polynomial, so renumbering an enumeration would break this mapping.
  EXPECT_EQ(enumItem(driver().get(line, u"ApproximationType")), 4);
  EXPECT_EQ(enumItem(driver().get(line, u"Factor")), 0);
  EXPECT_EQ(enumItem(driver().get(line, u"StockChartUsedPointValue")), 1);
  EXPECT_EQ(enumItem(driver().get(line, u"Marker")), 2);
  EXPECT_EQ(text(driver().get(line, u"Text").getString()), "Mine");
  EXPECT_TRUE(driver().get(line, u"ShowEquation").getBoolean());
  EXPECT_FALSE(driver().get(line, u"ShowInLegend").getBoolean());
}

// A value of the wrong type must be refused before anything is stored. An enumeration value is
// matched by its type as well as its number, so an item of ChartTrendlineFactor can't pass as an
// approximation type.
TEST_F(TrendlineObjectTest, ScriptTypeMismatchesChangeNothing) {
  const core::Value line = driver().call(valueOf(&trendlines(0)), u"Add");
  ITrendline& model = *trendlines(0).item(0);
  struct Case {
    const char* name;
    const char16_t* property;
    core::Value value;
  };
  const Case cases[] = {
      {"type from another enumeration", u"ApproximationType",
       enumValue(u"ChartTrendlineFactor", u"PointValue")},
      {"degree from text", u"ApproximationDegree", core::Value(u"three")},
      {"line from a number", u"Line", core::Value(5)},
      {"colour from a number", u"Color", core::Value(5)},
  };
  // Taken once before the loop, so a change left by an earlier case would also fail the later
  // ones.
  const std::vector<uint8_t> before = saveBytes(&model);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(driver().set(line, c.property, c.value), core::property_type_mismatch);
    EXPECT_EQ(saveBytes(&model), before);
  }
}

// Details is stored without an event, while Text fires one item event that carries the handle of
// the changed line. The counter is advised after Add and keeps a running total, hence 0 and then
// 1.
TEST_F(TrendlineObjectTest, OnlyNotifyingWritesReachTheCollection) {
  const core::Value line = driver().call(valueOf(&trendlines(0)), u"Add");
  com::ComPtr<ItemEventCounter> counter = adviseItemEvents(trendlines(0));
  driver().set(line, u"Details", core::Value(u"extra"));
  EXPECT_EQ(counter->itemEvents, 0);
  driver().set(line, u"Text", core::Value(u"caption"));
  EXPECT_EQ(counter->itemEvents, 1);
  EXPECT_EQ(trendlineOfHandle(counter->lastHandle), trendlines(0).item(0));
}

TEST_F(TrendlineObjectTest, EquationAreaIsChangedThroughItsObject) {
  const core::Value line = driver().call(valueOf(&trendlines(0)), u"Add");
  ITrendline& model = *trendlines(0).item(0);
  const core::Value area = driver().get(line, u"EquationArea");
  // The getter hands out the line's own area and not a copy, which is why the write to Transparent
  // below reaches the model.
  EXPECT_EQ(area.queryObject<IChartLabelArea>().get(), model.equationArea().get());
  core::IContext& context = contextOf(model);
  const core::Value other = driver().create(u"ChartLabelArea");
  // Assigning another area is answered with false, so script changes the area's properties and
  // never swaps the object.
  EXPECT_FALSE(context.setPropVal(12, core::GenericValue(other)));
  driver().set(area, u"Transparent", core::Value(false));
  EXPECT_FALSE(model.equationArea()->getTransparent());
}

}  // namespace
}  // namespace chart::test
