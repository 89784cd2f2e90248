#pragma once
// A property that must hold for every input: when it fails, the target names it and aborts, so
// libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>

namespace treeloom::fuzz {

inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

}  // namespace treeloom::fuzz
