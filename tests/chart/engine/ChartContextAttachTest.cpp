// The context a host hands a chart: template charts, the change listener and the XML-form
// switch, each taken only when the context answers it.
#include <gtest/gtest.h>

#include "chart/engine/ChartEngineTestSupport.h"
#include "module/ChartException.h"

namespace chart::test {
namespace {

using ChartContextAttachTest = ChartEngineTest;

/// Counts what the chart tells it.
struct Listener final : ContextChangeListener {
  // Answers IUnknown and nothing else. A refused request still writes null to out, so the caller
  // is not left with a stray pointer.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr;
    if (!*out) return E_NOINTERFACE;
    // The pointer handed out carries a reference of its own, which the caller has to release.
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++references; }
  // Reaching zero deletes nothing, because the test keeps the listener on the stack. The count
  // exists only to be compared at the end.
  uint32_t Release() override { return --references; }
  void chartChanged(IChart* chart) override {
    ++notifications;
    lastChart = chart;
  }
  // Starts at 1 for the test's own hold, so 1 is also the value expected once the charts have let
  // go.
  uint32_t references = 1;
  int32_t notifications = 0;
  IChart* lastChart = nullptr;
};

/// A context that answers the interfaces it is told to, with a template chart under one key.
struct Context final : TemplateChartSource,
                       TemplateChartProvider,
                       ChangeListenerSource,
                       XmlFormSwitch {
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = nullptr;
    // Each of the four bases brings its own IUnknown, so a plain conversion would be ambiguous.
    // The identity is fixed to the TemplateChartSource base, the same pointer that unknown()
    // returns.
    if (iid == IUnknown::iid) *out = static_cast<TemplateChartSource*>(this);
    if (iid == TemplateChartSource::iid && offersTemplates)
      *out = static_cast<TemplateChartSource*>(this);
    if (iid == ChangeListenerSource::iid && offersListener)
      *out = static_cast<ChangeListenerSource*>(this);
    if (iid == XmlFormSwitch::iid && offersSwitch) *out = static_cast<XmlFormSwitch*>(this);
    if (!*out) return E_NOINTERFACE;
    // The cast from void* relies on each interface starting with its IUnknown part. Whichever base
    // was chosen, the one shared counter goes up.
    static_cast<IUnknown*>(*out)->AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  void getChartProvider(TemplateChartProvider** provider) override {
    AddRef();
    *provider = this;
  }
  void findChart(const tql::String& key, IUnknown** chart) override {
    // Counted before the key is compared, so a request for an unknown key is seen too: "other"
    // adds one request and still yields a null chart.
    ++templateRequests;
    *chart = nullptr;
    if (key == tql::String("sales") && templateChart) {
      templateChart->AddRef();
      *chart = templateChart;
    }
  }
  void getChangeListener(ContextChangeListener** out) override {
    // A context may offer the source and yet have no listener; null is then handed out without
    // taking a reference.
    if (listener) listener->AddRef();
    *out = listener;
  }
  void hostOperation() override {}
  bool isXmlFormOnly() override { return xmlFormOnly; }
  IUnknown* unknown() { return static_cast<TemplateChartSource*>(this); }

  bool offersTemplates = false;
  bool offersListener = false;
  bool offersSwitch = false;
  // True by default, so that a false answer from the chart cannot have come from a context that
  // offers the switch.
  bool xmlFormOnly = true;
  IUnknown* templateChart = nullptr;
  ContextChangeListener* listener = nullptr;
  int32_t templateRequests = 0;
  uint32_t references = 1;
};

TEST_F(ChartContextAttachTest, OnlyWhatTheContextAnswersIsTaken) {
  // Shared by the cases and declared outside the loop, so it outlives the charts that hold a
  // reference to it.
  Listener listener;
  struct Case {
    const char* name;
    bool listenerSource;
    bool formSwitch;
    bool listenerKept;
    bool xmlFormOnly;
  };
  const Case cases[] = {
      {"nothing answered", false, false, false, false},
      {"the listener", true, false, true, false},
      {"the form switch", false, true, false, true},
      {"both", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    com::ComPtr<ChartContextAttach> attach = chart.as<ChartContextAttach>();
    ASSERT_TRUE(attach);
    Context context;
    context.offersListener = c.listenerSource;
    context.offersSwitch = c.formSwitch;
    context.listener = &listener;
    // The listener's count runs on from case to case, so the checks below compare differences and
    // not totals.
    int32_t before = listener.notifications;
    EXPECT_EQ(attach->attachContext(context.unknown()), S_OK);
    EXPECT_EQ(body(chart).isXmlFormOnly(), c.xmlFormOnly);
    // Notifying succeeds without a listener as well; only the count below tells the two situations
    // apart.
    EXPECT_EQ(attach->notifyChangeListener(), S_OK);
    EXPECT_EQ(listener.notifications - before, c.listenerKept ? 1 : 0);
    if (c.listenerKept) {
      EXPECT_EQ(listener.lastChart, chart.get());
    }

    // A second context without the listener source keeps the listener.
    Context empty;
    // This context offers nothing, and the two settings react differently: the form switch falls
    // back to false, while the listener taken earlier stays.
    EXPECT_EQ(attach->attachContext(empty.unknown()), S_OK);
    EXPECT_FALSE(body(chart).isXmlFormOnly());
    EXPECT_EQ(attach->notifyChangeListener(), S_OK);
    // Still measured from the start of the case, so 2 means one notification after each of the two
    // attachments.
    EXPECT_EQ(listener.notifications - before, c.listenerKept ? 2 : 0);
  }
  EXPECT_EQ(listener.references, 1u) << "every chart released its listener";
}

TEST_F(ChartContextAttachTest, TemplatesAreAskedForOnlyWithAKeyAndNoData) {
  com::ComPtr<IChart> templateChart = createChart();
  struct Case {
    const char* name;
    const char* key;
    bool ownData;
    int32_t requests;
  };
  // The template source is offered in all three cases, so the key and the data alone decide: an
  // empty key or a 1 by 1 data set of its own gives 0 requests, and "other" gives 1 request that
  // finds nothing.
  const Case cases[] = {
      {"no key", "", false, 0},
      {"a key and own data", "sales", true, 0},
      {"a key that names no chart", "other", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    chart->setChartSourceKey(tql::String(c.key));
    // Key and data have to be in place before attachContext, because the decision to ask for a
    // template is made during that call.
    if (c.ownData) test::ChartBuilder(body(chart)).data(1, 1);
    Context context;
    context.offersTemplates = true;
    context.templateChart = templateChart.get();
    EXPECT_EQ(chart.as<ChartContextAttach>()->attachContext(context.unknown()), S_OK);
    EXPECT_EQ(context.templateRequests, c.requests);
  }
  // With a key that names a template and no data of its own, the chart becomes a copy of it.
  body(templateChart).setSplineStrain(40, SetOptions::silent());
  com::ComPtr<IChart> chart = createChart();
  chart->setChartSourceKey(tql::String("sales"));
  Context context;
  context.offersTemplates = true;
  context.templateChart = templateChart.get();
  EXPECT_EQ(chart.as<ChartContextAttach>()->attachContext(context.unknown()), S_OK);
  EXPECT_EQ(context.templateRequests, 1);
  // The value 40 was set on the template alone, so the new chart can only have it from the copy.
  EXPECT_EQ(chart->getSplineStrain(), 40);
}

TEST_F(ChartContextAttachTest, FullXmlRequestsAndTheIgnoredCall) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<ChartContextAttach> attach = chart.as<ChartContextAttach>();
  EXPECT_FALSE(body(chart).isFullXmlRequested());
  EXPECT_EQ(attach->requestFullXml(), S_OK);
  EXPECT_TRUE(body(chart).isFullXmlRequested());
  EXPECT_EQ(attach->clearFullXmlRequest(), S_OK);
  EXPECT_FALSE(body(chart).isFullXmlRequested());
  EXPECT_EQ(attach->ignoredCall(chart.get()), S_OK);
  // A null context is accepted and reported as success.
  EXPECT_EQ(attach->attachContext(nullptr), S_OK);
}

}  // namespace
}  // namespace chart::test
