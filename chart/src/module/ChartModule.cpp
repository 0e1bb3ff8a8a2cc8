#include "module/ChartModule.h"

#include <new>

#include "module/ChartLineTypeProvider.h"
#include "module/ClassTable.h"
#include "module/ModuleStatics.h"
#include "module/XmlRegistration.h"

namespace chart {

namespace {
constinit core::MODX_Module g_module(kModuleName, kModuleVersion);
}  // namespace

core::MODX_Module& chartModule() { return g_module; }

namespace {
// Links the class list, starts the module and gives it its resource bundle when the library is
// loaded; stops it again at unload. The last static of this file, after the descriptor.
core::ModuleAttachment g_attachment(g_module, moduleClassRecords(), &chartResourceBundle());
}  // namespace

}  // namespace chart

void MODX_Main(core::MODX_Process* process, core::MODX_ClassRegistrar* registrar, int32_t mode) {
  try {
    switch (mode) {
      case chart::kRegisterMode:
        chart::chartModule().registerAll(process, registrar);
        chart::registerXmlBindings(process);
        chart::registerLineStyles(process);
        break;
      case chart::kRevokeMode:
        chart::chartModule().revokeAll(process, registrar);
        break;
      default:
        break;
    }
  } catch (const std::bad_alloc&) {
    // The entry point has no way to report; the host sees what was registered before the failure.
  } catch (const core::Exception&) {
    // The same for a platform error raised by a service while the module hands it its parts.
  }
}
