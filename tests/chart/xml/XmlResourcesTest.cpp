// The module's XML resources agree: every object type that the type package defines in the chart
// and the ui namespaces has its complex type in its namespace's schema, with an element for each
// of its properties.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/GoldenFile.h"

namespace {

std::string resource(const char* name) {
  return golden::readFile(std::string(CHART_SOURCE_DIR) + "/chart/resources/" + name);
}

TEST(XmlResourcesTest, TheSchemaDescribesEveryChartTypeOfThePackage) {
  const std::string package = resource("model.xmob");
  const std::string chartSchema = resource("chart.xsd");
  // The gauge quality bands' namespace has a schema of its own, which chart.xsd imports.
  const std::string uiSchema = resource("ui.xsd");
  ASSERT_FALSE(package.empty());
  ASSERT_FALSE(chartSchema.empty());
  ASSERT_FALSE(uiSchema.empty());
  std::string schema;
  std::string prefix;
  std::istringstream lines(package);
  std::string line;
  std::string typeName;
  std::string typeBody;
  int types = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first, second;
    words >> first >> second;
    if (first == "type" && (second.rfind("chm:", 0) == 0 || second.rfind("ui:", 0) == 0)) {
      prefix = second.substr(0, second.find(':'));
      schema = prefix == "chm" ? chartSchema : uiSchema;
      typeName = second.substr(prefix.size() + 1);
      const std::size_t start = schema.find("<xs:complexType name=\"" + typeName + "\">");
      ASSERT_NE(start, std::string::npos) << typeName;
      typeBody = schema.substr(start, schema.find("</xs:complexType>", start) - start);
      EXPECT_NE(schema.find("<xs:element name=\"" + typeName + "\" type=\"" + prefix + ":" +
                            typeName + "\"/>"),
                std::string::npos)
          << typeName;
      ++types;
    } else if (first == "end") {
      typeName.clear();
    } else if (!typeName.empty() && !first.empty()) {
      EXPECT_NE(typeBody.find("<xs:element name=\"" + second + "\" "), std::string::npos)
          << typeName << " " << second;
    }
  }
  EXPECT_GE(types, 20);
}

}  // namespace
