#include "ChartModule.h"

#include <new>

#include "ClassTable.h"
#include "module/ChartLineTypeProvider.h"
#include "module/ModuleStatics.h"
#include "module/XmlRegistration.h"
#include "platform/host/Diagnostics.h"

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

namespace {
// The entry point has no result channel: a failure goes to the host's diagnostics, and the host
// sees what was registered before it.
void reportEntryFailure(core::MODX_Process* process, const core::Exception& error) {
  if (!process) return;
  if (auto* diagnostics = process->getServiceAs<host::Diagnostics>(ids::kSID_Diagnostics))
    diagnostics->report(error, __LINE__, __FILE__, 0);
}
}  // namespace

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
    reportEntryFailure(process,
                       core::Exception(core::kPlatformExceptionKind,
                                       u"Out of memory in the chart module's entry point"));
  } catch (const core::Exception& error) {
    reportEntryFailure(process, error);
  }
}
