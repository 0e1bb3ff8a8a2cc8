#pragma once
// Process-wide set-up of libxml2, done once before the first parser or writer is made.

namespace xmob {

/// Initialises libxml2 once (thread-safe); later calls do nothing.
void ensureLibXmlInitialized();

}  // namespace xmob
