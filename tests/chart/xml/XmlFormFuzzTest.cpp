// Damaged documents of every bound form: thousands of seeded mutations of valid documents are
// read; each read either succeeds or raises an XML error, never anything else (the sanitizers
// watch for crashes and leaks).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Chart.h"
#include "XmlTestSupport.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "common/ChartBody.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "engine/ReferenceInterfaces.h"

namespace chart::test {
namespace {

// Counts per document and not per test: the first test below makes 4 * 750 = 3000 reads, the
// second 750.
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
    com::ComPtr<IReferenceItemCollection> lines =
        make<IReferenceItemCollection>(ids::kCLSID_ReferenceLineCollection);
    // Three items, so that damage can also fall between list entries and not just inside one; each
    // line carries its index as its value.
    for (int32_t i = 0; i < 3; ++i) {
      com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(lines->add());
      line->setValue(core::Value(i));
      line->setColor(core::Color(0x102030u));
      line->setDetails(core::Value(u"d"));
    }
    return write(valueOf(lines.get()));
  }
  // One band is given a plain text and the other a localised one, so that both ways of setting a
  // band's text go into the document.
  std::string gaugeBands() {
    com::ComPtr<IGaugeQualityBandCollection> bands =
        make<IGaugeQualityBandCollection>(ids::kCLSID_GaugeQualityBandCollection);
    bands->add()->setPlainText(tql::WString(u"low"));
    bands->add()->setText(core::LocalWString(u"en", tql::WString(u"high")));
    return write(valueOf(bands.get()));
  }
  /// A chart in its full form: series and point records, cells, sub-objects and settings.
  std::string fullChart() {
    com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
    Chart& engine = test::chartBody(chart.get());
    test::ChartBuilder(engine).data(2, 2);
    chart->setValueNotify(0, 0, core::Value(3), core::Value(u"d"), tql::WString(u"tip"), false);
    chart->setTitleTextNotify(core::LocalWString(u"en", tql::WString(u"Sales")));
    fillReferenceItems(*chart);
    fillSelectedObjects(*chart);
    // The version is spelled out, with 1000 as its last part where kCurrentVersion has 1. The test
    // that uses this document reads it back, and writes it again, for kCurrentVersion.
    return write(valueOf(chart.get()), {8, 3, 24, 1000});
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
  // The seed is fixed and the generator's state runs on from one document to the next. Reordering
  // the documents or adding one in front therefore changes the damage that the later ones get.
  Mutator mutator(20240611u);
  int refused = 0;
  int read = 0;
  for (const std::string& valid : documents) {
    for (int i = 0; i < kMutationsPerDocument; ++i) {
      // Each round starts from the valid text again, so damage does not pile up beyond the one to
      // three steps of a single mutate call.
      const std::string damaged = mutator.mutate(valid);
      try {
        // The class name is needed: the local counter read hides the inherited method of that
        // name.
        core::Value value = XmlFormTest::read(damaged);
        ++read;
      } catch (const xmob::XMOBException&) {
        ++refused;
      } catch (const std::exception& e) {
        ADD_FAILURE() << "not an XML error: " << e.what() << "\n" << damaged;
        // Stops at the first foreign exception; the failure message already holds the damaged
        // document needed to repeat the case.
        return;
      }
    }
  }
  // The 4 is the number of entries in documents and has to change with that array.
  EXPECT_EQ(read + refused, 4 * kMutationsPerDocument);
  // The bound is for all documents together: more than 1500 of the 3000 reads must be refused,
  // though a single document may stay below half.
  EXPECT_GT(refused, 2 * kMutationsPerDocument) << "most damage is noticed";
}

TEST_F(XmlFormFuzzTest, DamagedChartDocumentsRaiseOnlyXmlErrors) {
  const std::string valid = fullChart();
  Mutator mutator(20261227u);
  int refused = 0;
  for (int i = 0; i < kMutationsPerDocument; ++i) {
    const std::string damaged = mutator.mutate(valid);
    try {
      // What reads must write again.
      write(XmlFormTest::read(damaged));
    } catch (const xmob::XMOBException&) {
      // Counts XML errors from the reading and from the writing alike, since both calls stand in
      // the same try block.
      ++refused;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "not an XML error: " << e.what() << "\n" << damaged;
      return;
    }
  }
  // 750 / 2 is 375, so at least 376 of the damaged charts must be refused.
  EXPECT_GT(refused, kMutationsPerDocument / 2) << "most damage is noticed";
}

}  // namespace
}  // namespace chart::test
