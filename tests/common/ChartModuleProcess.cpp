/*
 * Builds a test process by setting the graphics target kind and compatibility version, registering
 * the module's classes, then withdrawing the host extension or adding XML bindings as the options
 * ask. Charts are then created from that process by class identifier.
 */
#include "common/ChartModuleProcess.h"

#include "ChartModule.h"
#include "ClassTable.h"
#include "module/XmlRegistration.h"
#include "platform/com/Identifiers.h"
#include "platform/core/Exception.h"
#include "platform/host/FakeAppEnvironment.h"

namespace chart::test {
namespace {

// Walks the whole class table, so after a failed registration it also covers records whose turn
// never came.
void revokeAll(host::TestProcess& process) {
  for (core::ModuleClassRecord* record : moduleClassRecords())
    process.revokeClass(*record, chartModule());
}

}  // namespace

ChartModuleProcess::ChartModuleProcess(const Options& options)
    : m_process(std::make_unique<host::TestProcess>()) {
  if (options.targetKind) m_process->setGraphicsTargetKind(*options.targetKind);
  if (options.compatibilityVersion)
    m_process->appEnvironment().setCompatibilityVersion(*options.compatibilityVersion);
  for (core::ModuleClassRecord* record : moduleClassRecords()) {
    if (m_process->registerClass(*record, chartModule()) == S_OK) continue;
    // Copied before the revoking, so that the last entry still comes from the registration.
    const std::vector<tql::WString> problems = m_process->problems();
    // A throwing constructor never reaches the destructor, so the revoking happens here.
    revokeAll(*m_process);
    core::throwPlatformError(problems.empty()
                                 ? tql::WString(u"A class of the chart module does not register")
                                 : problems.back());
  }
  if (!options.hostExtension) m_process->withdrawClass(ids::kCLSID_HostChartExtension);
  if (options.xmlBindings) registerXmlBindings(m_process.get());
}

// The body runs before m_process is destroyed, so the process still exists while its classes are
// revoked.
ChartModuleProcess::~ChartModuleProcess() { revokeAll(*m_process); }

com::ComPtr<IChart> ChartModuleProcess::createChart() {
  return m_process->create<IChart>(ids::kCLSID_Chart);
}

}  // namespace chart::test
