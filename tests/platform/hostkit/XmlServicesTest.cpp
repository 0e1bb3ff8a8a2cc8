// The XML services library that the host loads on the first use of XML.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/XmlServices.h"
#include "platform/tql/Utf.h"

namespace {

/// The message of the platform error that loading path raises; empty when it loads.
std::string loadError(const std::string& path) {
  try {
    host::loadXmlServicesLibrary(path);
  } catch (const core::Exception& error) {
    return tql::toUtf8(error.message());
  }
  return {};
}

TEST(XmlServicesTest, ALibraryThatIsNotTheServicesGivesAClearError) {
  struct Case {
    const char* name;
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      // A bare name would be looked for along the environment's search path.
      {"relative", "libplatform_xmob.so", "the path is not absolute"},
      {"empty", "", "the path is not absolute"},
      {"missing", "/nonexistent/libplatform_xmob.so", "cannot be loaded: /nonexistent/"},
      {"not the services", CHART_TOY_NO_MAIN, "has no table of entries: xmob_module_entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string message = loadError(c.path);
    EXPECT_NE(message.find("The XML services library \"" + c.path + "\""), std::string::npos)
        << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
}

TEST(XmlServicesTest, TheBuildsLibraryHasEveryEntry) {
  const std::string path = host::xmlServicesLibraryPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(loadError(path), "");
  const xmob::XmobModuleEntries& entries = host::xmlServices();
  EXPECT_TRUE(host::xmlServicesLoaded());
  EXPECT_EQ(&entries, &host::loadXmlServicesLibrary(path));
  com::ComPtr<xmob::IXmobErrorService> errors = entries.createErrorService();
  ASSERT_TRUE(errors);
  EXPECT_FALSE(errors->errorText(1, u"x").empty());
}

}  // namespace
