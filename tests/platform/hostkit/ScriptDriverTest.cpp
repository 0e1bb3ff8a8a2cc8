// Driving the toy module's script objects by name, as the script engine would.
#include <gtest/gtest.h>

#include <functional>

#include "HostTestSupport.h"
#include "platform/host/ScriptDriver.h"
#include "platform/tql/Utf.h"

namespace {

class ScriptDriverTest : public hosttest::ToyModuleTest {
 protected:
  // Every call makes a new driver, so whatever one statement leaves for the next has to live in
  // the widget or the process, not in the driver.
  host::ScriptDriver driver() { return host::ScriptDriver(process()); }
};

TEST_F(ScriptDriverTest, ReadsAndWritesAPropertyByItsRussianName) {
  core::Value widget = driver().create(u"ИгрушечныйВиджет");
  EXPECT_EQ(driver().typeName(widget), u"ToyWidget");
  // A new widget starts at size 10; other tests here count from that value.
  EXPECT_EQ(driver().get(widget, u"Размер"), core::Value(10));
  driver().set(widget, u"Размер", core::Value(42));
  EXPECT_EQ(driver().get(widget, u"Size"), core::Value(42));
  driver().set(widget, u"caption", core::Value(u"Продажи"));
  // The property was written as "caption" and is read by its Russian name in capitals, so ignoring
  // case has to work for Cyrillic letters too.
  EXPECT_EQ(driver().get(widget, u"ЗАГОЛОВОК"), core::Value(u"Продажи"));
}

TEST_F(ScriptDriverTest, ThePlatformExceptionsOfTheObjectReachTheCaller) {
  core::Value widget = driver().create(u"ToyWidget");
  // 500 has the right type but is refused for its value, while the text "big" is refused for its
  // type. The two refusals arrive as different exception classes.
  EXPECT_THROW(driver().set(widget, u"Размер", core::Value(500)), core::property_value_mismatch);
  EXPECT_THROW(driver().set(widget, u"Размер", core::Value(u"big")), core::property_type_mismatch);
  EXPECT_THROW(driver().call(widget, u"Увеличить", {core::Value(u"x")}),
               core::parameter_type_mismatch);
  // Growing by 95 from 10 would give 105. The widget refuses this as a bad parameter value, not as
  // a bad property value, although it is the size that would change.
  EXPECT_THROW(driver().call(widget, u"Grow", {core::Value(95)}), core::parameter_value_mismatch);
  // A refused value leaves the property as it was.
  EXPECT_EQ(driver().get(widget, u"Size"), core::Value(10));
}

TEST_F(ScriptDriverTest, CallsAMethodWithItsDefaultOrAGivenArgument) {
  core::Value widget = driver().create(u"ToyWidget");
  // The method returns the new size, and the calls build on each other: the default argument adds
  // 1 to 10, giving 11, and 9 more gives 20.
  EXPECT_EQ(driver().call(widget, u"Увеличить"), core::Value(11));
  EXPECT_EQ(driver().call(widget, u"Grow", {core::Value(9)}), core::Value(20));
}

TEST_F(ScriptDriverTest, MakesEnumerationValuesByTypeAndItemName) {
  core::Value widget = driver().create(u"ToyWidget");
  core::Value square = driver().enumValue(u"ФормаИгрушки", u"Квадрат");
  // Index 1 asks for the Russian name; without an index, typeName gives the English one.
  EXPECT_EQ(driver().typeName(square, 1), u"ФормаИгрушки");
  // Two separate lookups, by Russian and by English names, must give equal values, so a script can
  // mix the languages in comparisons.
  EXPECT_EQ(square, driver().enumValue(u"ToyShape", u"square"));
  EXPECT_NE(square, driver().enumValue(u"ToyShape", u"Circle"));
  driver().set(widget, u"Форма", square);
  EXPECT_EQ(driver().get(widget, u"Shape"), square);
  // The presentation of an item is its UI text.
  EXPECT_EQ(square.getString(), u"Square shape");
}

TEST_F(ScriptDriverTest, NamesWhatItCannotFind) {
  core::Value widget = driver().create(u"ToyWidget");
  struct Case {
    const char* name;
    // The actions are stored and run later inside the try block. Called while the table is being
    // built, the first one would throw before any case was checked.
    std::function<void()> action;
    const char* message;
  };
  const Case cases[] = {
      {"unknown type", [&] { driver().create(u"NoSuchType"); },
       "No script type is named \"NoSuchType\""},
      {"unknown property", [&] { driver().get(widget, u"Colour"); }, "no property \"Colour\""},
      {"read-only property", [&] { driver().set(widget, u"Описание", core::Value(u"x")); },
       "is read-only"},
      {"unknown method", [&] { driver().call(widget, u"Shrink"); }, "no method \"Shrink\""},
      {"too many arguments",
       [&] {
         // Grow takes one parameter, so the second value is one too many.
         driver().call(widget, u"Grow", {core::Value(1), core::Value(2)});
       },
       "Too many parameters"},
      {"not an object", [&] { driver().get(core::Value(5), u"Size"); }, "not a script object"},
      {"unknown enumeration", [&] { driver().enumValue(u"NoShape", u"Circle"); },
       "No enumeration is named"},
      {"unknown item", [&] { driver().enumValue(u"ToyShape", u"Triangle"); },
       "has no item \"Triangle\""},
      {"constructor", [&] { driver().create(u"ToyWidget", {core::Value(1)}); },
       "has no constructor with 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each message is matched by a fragment found anywhere in the text, so the wording around it
    // may change. Exceptions not derived from core::Exception are not caught and fail the test.
    try {
      c.action();
      ADD_FAILURE() << "no error";
    } catch (const core::Exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
