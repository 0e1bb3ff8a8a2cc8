// A process that renders charts maps no XML library; its first use of XML loads them and they
// work. This suite links no XML library, so that only the host's loading can map one.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/ChartModuleProcess.h"
#include "engine/IChart.h"
#include "module/ChartUpdateGuard.h"
#include "module/XmlNamespaces.h"
#include "module/XmlRegistration.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/com/ids/XmobIds.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"
#include "platform/host/FakeDiagnostics.h"
#include "platform/host/XmlServices.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XmobInterfaces.h"

namespace {

/// Whether a library whose file name starts with name is mapped into this process.
bool mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("/" + name) != std::string::npos) return true;
  return false;
}

const char* const kXmlLibraries[] = {"libplatform_xmob.so", "libxml2.so"};

void renderBoth(chart::IChart& chart) {
  {
    chart::ChartUpdateGuard<chart::IChart> batch(&chart);
    chart.setSeriesCountNotify(2);
    chart.setPointCountNotify(50);
    chart.setTitleTextNotify(core::LocalWString(u"en", u"Two series"));
    chart.setShowTitleNotify(true);
    for (int32_t s = 0; s < 2; ++s)
      for (int32_t p = 0; p < 50; ++p)
        chart.setValueNotify(p, s, core::Value(double(p % 7 + s)), core::Value(), tql::WString(),
                             false);
  }
  for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
    SCOPED_TRACE(format);
    core::KyPicture picture;
    chart.getPicture(picture, 320, 200, format, false, nullptr, nullptr, nullptr);
    EXPECT_GT(picture.data().size(), 100u);
  }
}

TEST(XmlOnFirstUseTest, ARenderMapsNoXmlLibraryAndTheFirstXmlUseLoadsThem) {
  chart::test::ChartModuleProcess module(
      chart::test::ChartModuleProcess::Options().withTargetKind(grphcs::GraphicsTargetKind::Cairo));
  host::TestProcess& process = module.process();
  com::ComPtr<chart::IChart> chart = module.createChart();
  ASSERT_TRUE(chart);
  renderBoth(*chart);
  for (const char* library : kXmlLibraries) {
    SCOPED_TRACE(library);
    EXPECT_FALSE(mapped(library));
  }
  EXPECT_FALSE(process.xmlStarted());
  EXPECT_FALSE(host::xmlServicesLoaded());

  // The first use: the chart's bindings and type package go to the process's registry.
  chart::registerXmlBindings(&process);
  EXPECT_TRUE(process.xmlStarted());
  for (const char* library : kXmlLibraries) {
    SCOPED_TRACE(library);
    EXPECT_TRUE(mapped(library));
  }
  auto* registry = process.getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  ASSERT_NE(registry, nullptr);
  EXPECT_NE(registry->findType(chart::kChartNamespace, u"ChartScale"), nullptr)
      << tql::toUtf8(registry->lastError());
  EXPECT_NE(process.getService(ids::kSID_XmobSchemaRegistry), nullptr);
  com::ComPtr<xmob::IXmobFactory> factory =
      process.create<xmob::IXmobFactory>(ids::kCLSID_XmobFactory);
  EXPECT_NE(factory->findType(chart::kChartNamespace, u"ChartScale"), nullptr);
  com::ComPtr<xmob::IXmobErrorService> errors =
      process.create<xmob::IXmobErrorService>(ids::kCLSID_XmobErrorService);
  EXPECT_FALSE(errors->errorText(1, u"x").empty());
  EXPECT_TRUE(process.diagnostics().reports().empty());
  // The process's own enumerations are bound as before.
  EXPECT_NE(registry->findBinding(ids::kTYPE_Alignment), nullptr);

  // The charts render as before.
  renderBoth(*chart);
}

}  // namespace
