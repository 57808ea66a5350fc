/*
 * Runs vzeroupper on x86-64 GNU-compatible builds only when the processor reports AVX; other
 * builds get an empty function.
 */
#include "core/base/vector_state.h"

namespace tarvik {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

__attribute__((target("avx"))) void zero_upper_halves() { __builtin_ia32_vzeroupper(); }

bool processor_has_avx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

void clear_upper_vector_state() {
    // The processor check runs once, on the first call, and the static keeps its answer.
    static const bool has_avx = processor_has_avx();
    if (has_avx) zero_upper_halves();
}

#else

void clear_upper_vector_state() {}

#endif

}  // namespace tarvik
