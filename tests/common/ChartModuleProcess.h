#pragma once
// The test host's process with the chart module's classes, shared by the tests and benchmarks.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/IChart.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/host/TestProcess.h"

namespace chart::test {

/// A test process in which every class of the chart module is registered as the module registers
/// it, and revoked again when this object goes. A class that does not register raises a platform
/// error that names the process's last problem, and nothing stays registered.
class ChartModuleProcess {
 public:
  struct Options {
    /// Without it the process withdraws the host's chart extension after registering.
    bool hostExtension = true;
    /// The chart's XML bindings handed to the process's type registry.
    bool xmlBindings = false;
    /// The compatibility version of the application environment (else its default).
    std::optional<int32_t> compatibilityVersion;
    /// The kind of drawing target the graphics factory makes (else the process's default).
    std::optional<grphcs::GraphicsTargetKind> targetKind;

    Options& withoutHostExtension() {
      hostExtension = false;
      return *this;
    }
    Options& withXmlBindings() {
      xmlBindings = true;
      return *this;
    }
    Options& withCompatibilityVersion(int32_t version) {
      compatibilityVersion = version;
      return *this;
    }
    Options& withTargetKind(grphcs::GraphicsTargetKind kind) {
      targetKind = kind;
      return *this;
    }
  };

  ChartModuleProcess() : ChartModuleProcess(Options{}) {}
  explicit ChartModuleProcess(const Options& options);
  ~ChartModuleProcess();
  ChartModuleProcess(const ChartModuleProcess&) = delete;
  ChartModuleProcess& operator=(const ChartModuleProcess&) = delete;

  host::TestProcess& process() { return *m_process; }
  /// A chart made by its class identifier; empty when the process cannot make one.
  com::ComPtr<IChart> createChart();

 private:
  std::unique_ptr<host::TestProcess> m_process;
};

}  // namespace chart::test
