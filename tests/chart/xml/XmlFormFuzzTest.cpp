// Damaged documents of every bound form: thousands of seeded mutations of valid documents are
// read; each read either succeeds or raises an XML error, never anything else (the sanitizers
// watch for crashes and leaks).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "XmlTestSupport.h"
#include "annotations/ChartTrendlineInterfaces.h"
#include "annotations/GaugeQualityBandInterfaces.h"
#include "annotations/ReferenceInterfaces.h"
#include "script/IChartLabelArea.h"
#include "script/IChartScale.h"

namespace chart::test {
namespace {

constexpr int kMutationsPerDocument = 750;

class XmlFormFuzzTest : public XmlFormTest {
 protected:
  std::string fullScale() {
    com::ComPtr<IChartScale> scale = make<IChartScale>(ids::kCLSID_ChartScale);
    scale->setTitleText(core::LocalWString(u"en", tql::WString(u"Title")));
    scale->setShowTitle(1);
    scale->setMaxLabelRows(2);
    scale->setLabelAngle(core::Numeric(45));
    scale->getTitleArea()->setLocation(2);
    return write(valueOf(scale.get()));
  }
  std::string referenceLines() {
    com::ComPtr<IReferenceItemCollection> lines = make<IReferenceItemCollection>(ids::kCLSID_ReferenceLineCollection);
    for (int32_t i = 0; i < 3; ++i) {
      com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(lines->add());
      line->setValue(core::Value(i));
      line->setColor(core::Color(0x102030u));
      line->setDetails(core::Value(u"d"));
    }
    return write(valueOf(lines.get()));
  }
  std::string gaugeBands() {
    com::ComPtr<IGaugeQualityBandCollection> bands =
        make<IGaugeQualityBandCollection>(ids::kCLSID_GaugeQualityBandCollection);
    bands->add()->setPlainText(tql::WString(u"low"));
    bands->add()->setText(core::LocalWString(u"en", tql::WString(u"high")));
    return write(valueOf(bands.get()));
  }
  std::string trendlines() {
    com::ComPtr<ITrendlines> lines = make<ITrendlines>(ids::kCLSID_ChartTrendlines);
    lines->add()->setApproximationType(4);
    lines->add()->setShowEquation(true);
    return write(valueOf(lines.get()));
  }
};

TEST_F(XmlFormFuzzTest, DamagedDocumentsRaiseOnlyXmlErrors) {
  const std::string documents[] = {fullScale(), referenceLines(), gaugeBands(), trendlines()};
  Mutator mutator(20240611u);
  int refused = 0;
  int read = 0;
  for (const std::string& valid : documents) {
    for (int i = 0; i < kMutationsPerDocument; ++i) {
      const std::string damaged = mutator.mutate(valid);
      try {
        core::Value value = XmlFormTest::read(damaged);
        ++read;
      } catch (const xmob::XMOBException&) {
        ++refused;
      } catch (const std::exception& e) {
        ADD_FAILURE() << "not an XML error: " << e.what() << "\n" << damaged;
        return;
      }
    }
  }
  EXPECT_EQ(read + refused, 4 * kMutationsPerDocument);
  EXPECT_GT(refused, 2 * kMutationsPerDocument) << "most damage is noticed";
}

}  // namespace
}  // namespace chart::test
