#pragma once
// A process for the benchmarks that drive the component as scripts do.
#include <memory>

#include "common/ChartModuleProcess.h"
#include "platform/host/ScriptDriver.h"

namespace bench {

/// A process with the module's classes, as a host that loaded the component has it, and a script
/// driver over it.
class ScriptProcess : public chart::test::ChartModuleProcess {
 public:
  ScriptProcess() : m_driver(std::make_unique<host::ScriptDriver>(process())) {}
  host::ScriptDriver& driver() { return *m_driver; }

 private:
  std::unique_ptr<host::ScriptDriver> m_driver;
};

}  // namespace bench
