#pragma once
// The fixtures of the chart service tests: a test process with the service's class registered,
// and a recording drawing target with a font of fixed metrics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChartModule.h"
#include "ChartService.h"
#include "ClassTable.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Font.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace chart::test {

/// The service's record in the module's class table.
inline core::ModuleClassRecord* chartServiceRecord() {
  for (core::ModuleClassRecord* record : moduleClassRecords()) {
    if (*record->clsid == ids::kCLSID_ChartService) return record;
  }
  return nullptr;
}

/// A test process in which the chart service's class is registered as the module registers it.
class ServiceProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_process = std::make_unique<host::TestProcess>();
    core::ModuleClassRecord* record = chartServiceRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(m_process->registerClass(*record, chartModule()), S_OK);
  }
  void TearDown() override {
    if (core::ModuleClassRecord* record = chartServiceRecord())
      m_process->revokeClass(*record, chartModule());
    m_process.reset();
  }

  host::TestProcess& process() { return *m_process; }
  /// The service as the process hands it out: uncounted, alive as long as the process.
  ChartService* service() {
    return static_cast<ChartService*>(m_process->getService(ids::kSID_ChartService));
  }
  void setCompatibilityVersion(int32_t version) {
    m_process->appEnvironment().setCompatibilityVersion(version);
  }

 private:
  std::unique_ptr<host::TestProcess> m_process;
};

/// A font of the recording target's fixed metrics: every character 6 pixels wide, lines 13
/// pixels high.
inline core::KyLogFont fixedFont() {
  core::KyLogFont font;
  font.lfHeight = -10;
  return font;
}

inline std::string utf8(const tql::WString& text) { return tql::toUtf8(text.view()); }

/// The lines of a recording target's log that start with prefix.
inline std::vector<std::string> logLinesStartingWith(grphcs::IGraphics* graphics,
                                                     const std::string& prefix) {
  std::vector<std::string> lines;
  for (const std::string& line : grphcs::RecordingGraphics::from(graphics)->log()) {
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

}  // namespace chart::test
