#include "platform/core/MODX_Module.h"

#include <exception>
#include <new>

#include "platform/core/MODX_ClassRegistrar.h"
#include "platform/core/MODX_ResourceBundle.h"
#include "platform/memx/Memx.h"
#include "platform/tql/Utf.h"

namespace core {

struct MODX_Module::Cleanup {
  void (*callback)(void*);
  void* context;
  Cleanup* next;
};

MODX_Module::~MODX_Module() {
  // A module that was never attached may still hold callbacks; free them without running them,
  // since the code they belong to may already be gone.
  while (m_cleanups) {
    Cleanup* entry = m_cleanups;
    m_cleanups = entry->next;
    memx_delete_size(entry);
  }
}

void MODX_Module::linkRecords(std::span<ModuleClassRecord* const> records) {
  // Check everything before changing anything, so a bad table leaves the list as it was.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ModuleClassRecord* record = records[i];
    if (!record) throwPlatformError(u"A class record to link is null");
    if (record->next) throwPlatformError(u"A class record to link is linked already");
    for (const ModuleClassRecord* linked = m_head; linked; linked = linked->next)
      if (linked == record)
        throwPlatformError(u"A class record to link is in the class list already");
    for (std::size_t j = 0; j < i; ++j)
      if (records[j] == record)
        throwPlatformError(u"A class record appears twice in the table to link");
  }
  for (ModuleClassRecord* record : records) {
    // The script-name list of a type is built when its record is linked, so that it exists
    // before the host asks for it.
    if (record->scriptNames) record->scriptNames();
    record->next = m_head;
    m_head = record;
  }
}

int32_t MODX_Module::classCount() const {
  int32_t count = 0;
  for (const ModuleClassRecord* record = m_head; record; record = record->next) ++count;
  return count;
}

void MODX_Module::initialize() {
  if (m_initialized) return;
  m_initialized = true;
  for (ModuleClassRecord* record = m_head; record; record = record->next)
    if (record->objectMain) record->objectMain(true);
}

void MODX_Module::cleanup() {
  if (!m_initialized) return;
  m_initialized = false;
  for (ModuleClassRecord* record = m_head; record; record = record->next) {
    IUnknown* factory = record->cachedFactory;
    record->cachedFactory = nullptr;
    if (factory) factory->Release();
    if (record->objectMain) record->objectMain(false);
  }
  while (m_cleanups) {
    Cleanup* entry = m_cleanups;
    m_cleanups = entry->next;
    entry->callback(entry->context);
    memx_delete_size(entry);
  }
  // Unlinked records can be linked again when the module is attached once more.
  ModuleClassRecord* record = m_head;
  m_head = nullptr;
  while (record) {
    ModuleClassRecord* next = record->next;
    record->next = nullptr;
    record = next;
  }
}

void MODX_Module::setFailure(const tql::WString& message) {
  if (m_failure.empty())
    m_failure = message.empty() ? tql::WString(u"The module failed to start") : message;
}

void MODX_Module::registerAll(MODX_Process*, MODX_ClassRegistrar* registrar) {
  if (!registrar) return;
  if (hasFailed()) {
    registrar->moduleFailed(*this, m_failure.c_str());
    return;
  }
  // A record that the registrar refuses stays unregistered; the registrar keeps the reason.
  for (ModuleClassRecord* record = m_head; record; record = record->next)
    registrar->registerClass(*record, *this);
}

void MODX_Module::revokeAll(MODX_Process*, MODX_ClassRegistrar* registrar) {
  if (!registrar) return;
  for (ModuleClassRecord* record = m_head; record; record = record->next)
    registrar->revokeClass(*record, *this);
}

void MODX_Module::addCleanup(void (*callback)(void*), void* context) {
  if (!callback) throwPlatformError(u"A clean-up callback is null");
  m_cleanups = memx_new<Cleanup>(Cleanup{callback, context, m_cleanups});
}

ModuleAttachment::ModuleAttachment(MODX_Module& module, std::span<ModuleClassRecord* const> records,
                                   MODX_ResourceBundle* bundle)
    : m_module(module) {
  // An exception here would end the process while the library loads; the failure is kept for
  // the host instead, which hears of it when it registers the module.
  try {
    module.linkRecords(records);
    module.initialize();
    module.setResourceBundle(bundle);
  } catch (const Exception& error) {
    module.setFailure(error.message());
  } catch (const std::bad_alloc&) {
    module.setFailure(tql::WString(u"Out of memory while the module started"));
  } catch (const std::exception& error) {
    module.setFailure(tql::fromUtf8(error.what()));
  }
}

ModuleAttachment::~ModuleAttachment() {
  if (MODX_ResourceBundle* bundle = m_module.resourceBundle()) bundle->cleanup();
  m_module.setResourceBundle(nullptr);
  m_module.cleanup();
}

}  // namespace core
