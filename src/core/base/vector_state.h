#pragma once
// The C library's AVX-512 routines return with the upper halves of the
// vector registers in use. On processors that track that state, the SSE
// code compiled for the baseline instruction set then runs several times
// slower, and a thread started meanwhile inherits the state. Work that runs
// many such instructions (each parallel job, each drawing of curves) starts
// by clearing it.

namespace tarvik {

// vzeroupper where the processor has AVX; nothing elsewhere.
void clear_upper_vector_state();

}  // namespace tarvik
