// UI texts by key: the module's strings file read through the process's resources.
#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "platform/core/MODX_ResourceBundle.h"
#include "platform/host/ScriptDriver.h"

namespace {

TEST(ResourceBundleTest, LooksKeysUpInTheStringsFileOfTheLanguage) {
  struct Case {
    const char* name;
    const char16_t* language;
    const char* key;
    const char16_t* text;
  };
  // A lookup ends with the text or with the key itself, the latter for an empty text, an unknown
  // key or a malformed line. The fallback to another language works by file, not by key: "de" has
  // no file and still gives "Circle shape", while "ru" has a file without IDS_TOY_CIRCLE and gives
  // the key.
  const Case cases[] = {
      {"plain text", u"en", "IDS_TOY_DESCRIPTION", u"A widget of the toy module"},
      {"escapes", u"en", "IDS_TOY_ESCAPED", u"First line\nsecond\tline \\ end"},
      {"key without text", u"en", "IDS_TOY_EMPTY", u"IDS_TOY_EMPTY"},
      {"unknown key", u"en", "IDS_TOY_UNKNOWN", u"IDS_TOY_UNKNOWN"},
      {"first of a repeated key", u"en", "IDS_TOY_REPEATED", u"first text"},
      {"malformed line", u"en", "bad key!", u"bad key!"},
      {"second language", u"ru", "IDS_TOY_DESCRIPTION", u"Виджет игрушечного модуля"},
      {"key the language lacks", u"ru", "IDS_TOY_CIRCLE", u"IDS_TOY_CIRCLE"},
      {"language without a file", u"de", "IDS_TOY_CIRCLE", u"Circle shape"},
  };
  host::TestProcess process;
  process.setResourceDirectory(u"toy", hosttest::toyResources());
  // One bundle serves all the cases while the language changes between them, so a lookup has to
  // follow the language set at that moment, not the one at construction.
  core::MODX_ResourceBundle bundle("toy");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    process.setUILanguage(c.language);
    EXPECT_EQ(core::load_wstring(bundle, c.key, false), c.text);
  }
}

TEST(ResourceBundleTest, ARequiredTextThatIsMissingIsAnError) {
  host::TestProcess process;
  process.setResourceDirectory(u"toy", hosttest::toyResources());
  core::MODX_ResourceBundle bundle("toy");
  EXPECT_EQ(core::load_wstring(bundle, "IDS_TOY_DESCRIPTION", true), u"A widget of the toy module");
  // With the last argument true, a key whose text is empty counts as missing and throws. With
  // false the same key would come back as its own text.
  EXPECT_THROW(core::load_wstring(bundle, "IDS_TOY_EMPTY", true), core::Exception);
  // No resource directory is set for this name, yet an optional lookup still answers with the key
  // and does not throw.
  core::MODX_ResourceBundle stranger("nomodule");
  EXPECT_EQ(core::load_wstring(stranger, "IDS_ANY", false), u"IDS_ANY");
}

TEST(ResourceBundleTest, WithoutAProcessEveryKeyIsItsOwnText) {
  // The bundle is made before the process and used again after it, so the failed first lookup must
  // not be remembered as the answer.
  core::MODX_ResourceBundle bundle("toy");
  EXPECT_EQ(core::load_wstring(bundle, "IDS_TOY_DESCRIPTION", false), u"IDS_TOY_DESCRIPTION");
  // Texts are read once a process is there.
  host::TestProcess process;
  process.setResourceDirectory(u"toy", hosttest::toyResources());
  EXPECT_EQ(core::load_wstring(bundle, "IDS_TOY_DESCRIPTION", false),
            u"A widget of the toy module");
}

class ModuleTextsTest : public hosttest::ToyModuleTest {};

TEST_F(ModuleTextsTest, TheModuleReadsItsOwnBundle) {
  host::ScriptDriver driver(process());
  core::Value widget = driver.create(u"ToyWidget");
  EXPECT_EQ(driver.get(widget, u"Описание"), core::Value(u"A widget of the toy module"));
  // The widget exists before the language changes, so its description cannot be fixed at creation.
  // The property's English or Russian name has no influence on the language of the text.
  process().setUILanguage(u"ru");
  EXPECT_EQ(driver.get(widget, u"Description"), core::Value(u"Виджет игрушечного модуля"));
}

}  // namespace
