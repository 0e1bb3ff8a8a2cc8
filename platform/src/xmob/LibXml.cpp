/*
 * Runs libxml2's global initialisation exactly once, whichever thread asks first.
 */
#include "LibXml.h"

#include <libxml/parser.h>

#include <mutex>

namespace xmob {

void ensureLibXmlInitialized() {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
}

}  // namespace xmob
