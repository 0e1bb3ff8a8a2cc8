#pragma once
// A process for the benchmarks that drive the component as scripts do.
#include <memory>

#include "module/ChartModule.h"
#include "module/ClassTable.h"
#include "platform/host/ScriptDriver.h"
#include "platform/host/TestProcess.h"

namespace bench {

/// A process with the module's classes, as a host that loaded the component has it.
class ScriptProcess {
 public:
  ScriptProcess() : m_process(std::make_unique<host::TestProcess>()) {
    for (core::ModuleClassRecord* record : chart::moduleClassRecords())
      m_process->registerClass(*record, chart::chartModule());
    m_driver = std::make_unique<host::ScriptDriver>(*m_process);
  }
  ~ScriptProcess() {
    m_driver.reset();
    for (core::ModuleClassRecord* record : chart::moduleClassRecords())
      m_process->revokeClass(*record, chart::chartModule());
  }
  ScriptProcess(const ScriptProcess&) = delete;
  ScriptProcess& operator=(const ScriptProcess&) = delete;
  host::ScriptDriver& driver() { return *m_driver; }

 private:
  std::unique_ptr<host::TestProcess> m_process;
  std::unique_ptr<host::ScriptDriver> m_driver;
};

}  // namespace bench
