#include "charts/qt/vectorstate.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace pavechart {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Built for AVX on its own; only run where the processor has it.
__attribute__((target("avx"))) void zeroUpperHalves() {
    _mm256_zeroupper();
}

}  // namespace

void clearUpperVectorState() {
    if (__builtin_cpu_supports("avx")) zeroUpperHalves();
}

#else

void clearUpperVectorState() {}

#endif

}  // namespace pavechart
