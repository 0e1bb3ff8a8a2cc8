#pragma once
// How a fuzz target reports a broken property: a line on standard error, then abort, which
// libFuzzer records with the input that caused it.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

[[noreturn]] inline void fail(const char* target, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", target, what.c_str());
  std::abort();
}

/// The first position where two byte sequences differ (the shorter length when one is a prefix).
template <class Sequence>
std::size_t firstDifference(const Sequence& a, const Sequence& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

}  // namespace fuzzing
