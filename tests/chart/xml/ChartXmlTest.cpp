// The chart's own XML type: a chart goes in its compact form to targets that read it, comes back
// with the same binary stream, and a document that does not fit makes no chart.
#include <gtest/gtest.h>

#include <string>

#include "Chart.h"
#include "XmlTestSupport.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "platform/core/Coding.h"

namespace chart::test {
namespace {

class ChartXmlTest : public XmlFormTest {
 protected:
  com::ComPtr<IChart> richChart() {
    com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
    fillRichChart(*static_cast<Chart*>(chart.get()));
    return chart;
  }
};

TEST_F(ChartXmlTest, AChartWithEverySettingChangedComesBackWithTheSameStream) {
  com::ComPtr<IChart> chart = richChart();
  const std::string xml = expectRoundTrip(chart.get());
  EXPECT_EQ(topLevelElements(xml), "BinaryForm SourceKey");
}

TEST_F(ChartXmlTest, OnlyTargetsThatReadTheCompactFormGetAChart) {
  com::ComPtr<IChart> chart = richChart();
  struct Case {
    const char* name;
    core::Version version;
    int32_t code;
  };
  const Case cases[] = {
      {"8.3.14.1069", {8, 3, 14, 1069}, 10},
      {"8.3.14.1070", {8, 3, 14, 1070}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t code = -1;
    try {
      write(valueOf(chart.get()), c.version);
    } catch (const xmob::XMOBException& error) {
      code = error.code();
    }
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(ChartXmlTest, ADocumentThatDoesNotFitMakesNoChart) {
  const std::string stream = tql::toUtf8(core::encode_base64(writeChartBytes(*static_cast<Chart*>(richChart().get()), 1)));
  struct Case {
    const char* name;
    std::string document;
    int32_t code;
  };
  const Case cases[] = {
      {"property 169", document("Chart", "<chm:P169>1</chm:P169>"), 11},
      {"a property of the full form", document("Chart", "<chm:Width>1</chm:Width>"), 11},
      {"a binary form that is no string",
       document("Chart", "<chm:BinaryForm xsi:type=\"xs:decimal\">1</chm:BinaryForm>"), 6},
      {"text that is no Base64", document("Chart", "<chm:BinaryForm>A*A=</chm:BinaryForm>"), 11},
      {"a damaged binary form", document("Chart", "<chm:BinaryForm>" + stream.substr(0, 64) + "</chm:BinaryForm>"), 11},
      {"a source key that is no hexadecimal text", document("Chart", "<chm:SourceKey>XY</chm:SourceKey>"), 11},
      {"malformed XML", document("Chart", "<chm:BinaryForm>AAAA"), 11},
      {"an external entity",
       "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" +
           document("Chart", "<chm:BinaryForm>&e;</chm:BinaryForm>"),
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readErrorCode(c.document), c.code);
  }
  EXPECT_EQ(readErrorCode(document("Chart", "<chm:BinaryForm>" + stream + "</chm:BinaryForm>")), -1);
}

}  // namespace
}  // namespace chart::test
