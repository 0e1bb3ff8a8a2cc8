#include "platform/core/Thread.h"

namespace core {

DateFormat Thread::getDateFormat() const {
  return m_dateFormat ? *m_dateFormat : DateFormat::processFormat();
}

Thread& current_thread() {
  thread_local Thread thread;
  return thread;
}

}  // namespace core
