#pragma once
// The descriptor of a module: its name and version, its class list and its resource bundle, and
// what the platform does with them when the module attaches, registers, revokes and detaches.
//
// A module keeps one constant-initialised descriptor, constant-initialised class records and one
// ModuleAttachment as the last static of its main file:
//
//   constinit core::MODX_Module g_module("chart", "8.3.24.1342");
//   constinit core::MODX_ResourceBundle g_bundle("chart");
//   core::ModuleClassRecord* const kRecords[] = {&kChartRecord, &kTypeInfoRecord, ...};
//   core::ModuleAttachment g_attachment(g_module, kRecords, &g_bundle);
//
// Linking is one explicit step in the order of the table, independent of the order in which
// static initialisers of different files run.
#include <cstdint>
#include <span>

#include "platform/core/Exception.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/tql/BasicString.h"

/// Declares a module's entry point with the one visibility that a module built with hidden
/// symbols exports:
///
///   MODX_EXPORT void MODX_Main(core::MODX_Process* process, core::MODX_ClassRegistrar* registrar,
///                              int32_t mode);
#define MODX_EXPORT extern "C" __attribute__((visibility("default")))

namespace core {

class MODX_ResourceBundle;
struct MODX_ClassRegistrar;
struct MODX_Process;

/// The module descriptor (see the file comment). Not thread-safe: attach, detach, registration
/// and revocation come from the host's loading thread.
class PLATFORM_API MODX_Module {
 public:
  /// name and version must live as long as the descriptor (literals).
  constexpr MODX_Module(const char* name, const char* version) : m_name(name), m_version(version) {}
  ~MODX_Module();
  MODX_Module(const MODX_Module&) = delete;
  MODX_Module& operator=(const MODX_Module&) = delete;

  const char* name() const { return m_name; }
  const char* version() const { return m_version; }
  /// The first record of the class list (the one linked last); null before linking.
  ModuleClassRecord* head() const { return m_head; }
  MODX_ResourceBundle* resourceBundle() const { return m_bundle; }
  void setResourceBundle(MODX_ResourceBundle* bundle) { m_bundle = bundle; }

  /// Links records in the given order: each becomes the new head, so the list runs from the
  /// last record to the first. A null record, one already in the list (or twice in records) or a
  /// record whose next is set raises core::Exception; the list is then as it was before.
  void linkRecords(std::span<ModuleClassRecord* const> records);
  /// Number of records in the class list.
  int32_t classCount() const;

  /// Starts the module: calls the start hook of every record (list order). A second call does
  /// nothing.
  void initialize();
  /// Stops the module: releases the class factories cached in records, calls every stop hook,
  /// runs the clean-up callbacks (last added first), unlinks the records. A second call does
  /// nothing.
  void cleanup();
  bool isInitialized() const { return m_initialized; }

  /// Records why the module cannot work (attach failed); registerAll then registers nothing and
  /// tells the registrar. The first failure is kept.
  void setFailure(const tql::WString& message);
  bool hasFailed() const { return !m_failure.empty(); }
  const tql::WString& failure() const { return m_failure; }

  /// Registers every class of the list with registrar, in list order. Without a registrar
  /// nothing happens; a failed module only tells the registrar its failure.
  void registerAll(MODX_Process* process, MODX_ClassRegistrar* registrar);
  /// Revokes every class of the list from registrar, in list order.
  void revokeAll(MODX_Process* process, MODX_ClassRegistrar* registrar);

  /// Adds a callback that cleanup runs; raises std::bad_alloc when out of memory.
  void addCleanup(void (*callback)(void* context), void* context);

 private:
  struct Cleanup;

  const char* m_name;
  const char* m_version;
  ModuleClassRecord* m_head = nullptr;
  MODX_ResourceBundle* m_bundle = nullptr;
  bool m_initialized = false;
  Cleanup* m_cleanups = nullptr;
  tql::WString m_failure;
};

/// The load-time work of a module, as a static object: construction links the records, starts
/// the module and stores the bundle; destruction (at unload) cleans the bundle up and stops the
/// module. Never throws: a failure to link is recorded in the descriptor (MODX_Module::failure),
/// which then refuses to register. Script-name functions and start hooks run during static
/// initialisation, so they must not rely on dynamically initialised statics of other files.
class PLATFORM_API ModuleAttachment {
 public:
  ModuleAttachment(MODX_Module& module, std::span<ModuleClassRecord* const> records,
                   MODX_ResourceBundle* bundle);
  ~ModuleAttachment();
  ModuleAttachment(const ModuleAttachment&) = delete;
  ModuleAttachment& operator=(const ModuleAttachment&) = delete;

 private:
  MODX_Module& m_module;
};

}  // namespace core
