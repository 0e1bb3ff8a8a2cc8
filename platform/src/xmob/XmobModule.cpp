// The table through which a host that loads the library on demand makes the XML services.
#include "platform/xmob/XmobModule.h"

#include "platform/xmob/XmobServices.h"

namespace {

constexpr xmob::XmobModuleEntries kEntries = [] {
  xmob::XmobModuleEntries entries;
  entries.createTypeRegistry = &xmob::createXmobTypeRegistry;
  entries.createSchemaRegistry = &xmob::createXmobSchemaRegistry;
  entries.createFactory = &xmob::createXmobFactory;
  entries.createEnumBindingFactory = &xmob::createXmobEnumBindingFactory;
  entries.createValueReader = &xmob::createXmobValueReader;
  entries.createErrorService = &xmob::createXmobErrorService;
  return entries;
}();

}  // namespace

const xmob::XmobModuleEntries* xmob_module_entries() { return &kEntries; }
