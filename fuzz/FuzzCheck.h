#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep. When it does not, the property is named on stderr and
// the run aborts, which libFuzzer reports as a finding with the input that broke it.
#define VELNORI_REQUIRE(condition) \
    ((condition) ? static_cast<void>(0) : ::velnori::fuzz::Violated(#condition, __FILE__, __LINE__))

namespace velnori::fuzz {

[[noreturn]] inline void Violated(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property violated: %s\n", file, line, property);
    std::fflush(stderr);
    std::abort();
}

// The run cannot go on for want of something outside the code under test (a scratch file).
[[noreturn]] inline void CannotRun(const char* what) {
    std::fprintf(stderr, "cannot fuzz: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace velnori::fuzz
