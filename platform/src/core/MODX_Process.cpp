/*
 * Holds the process-wide current MODX_Process in an atomic pointer; setting a new one returns the
 * previous one, undeleted.
 */
#include "platform/core/MODX_Process.h"

#include <atomic>

namespace core {

namespace {
std::atomic<MODX_Process*> g_currentProcess{nullptr};
}  // namespace

MODX_Process* current_process() { return g_currentProcess.load(std::memory_order_acquire); }

MODX_Process* set_current_process(MODX_Process* process) {
  return g_currentProcess.exchange(process, std::memory_order_acq_rel);
}

}  // namespace core
