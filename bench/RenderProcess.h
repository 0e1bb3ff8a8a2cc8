#pragma once
// The process the picture benchmarks draw in.
#include <cstdint>

#include "common/ChartModuleProcess.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace bench {

/// A process with the module's classes and no host chart extension, so that the figures are the
/// chart's own work and not the test host's call log, drawing onto Cairo targets at version.
class RenderProcess : public chart::test::ChartModuleProcess {
 public:
  explicit RenderProcess(int32_t version)
      : ChartModuleProcess(
            Options().withoutHostExtension().withCompatibilityVersion(version).withTargetKind(
                grphcs::GraphicsTargetKind::Cairo)) {}
};

}  // namespace bench
