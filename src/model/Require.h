// Always-on checks of broken invariants; a failed check stops the program with its reason.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void RequireFailed(const char *why, const char *file, int line) {
    std::fprintf(stderr, "gantrywork: internal error: %s (%s:%d)\n", why, file, line);
    std::abort();
}

#define Require(condition, why) \
    ((condition) ? static_cast<void>(0) : RequireFailed((why), __FILE__, __LINE__))
