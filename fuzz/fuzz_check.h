#pragma once

#include <cstdio>

// A broken rule must stop the fuzzer with a crash it reports, and say which rule it was.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condition);      \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (false)
