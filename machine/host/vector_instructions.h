// SPDX-License-Identifier: MIT
// The x86 vector instructions, for routines built for a newer processor than the rest of the
// program and chosen at run time (see __builtin_cpu_supports). MACHINE_X86_VECTORS is defined where
// they exist; code using the AVX-512 intrinsics goes between MACHINE_AVX512_BEGIN and _END.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MACHINE_X86_VECTORS 1

// GCC 12's AVX-512 headers fill unused operands with a self-initialised placeholder and then warn
// about it where the intrinsics are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#define MACHINE_AVX512_BEGIN                                                           \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuninitialized\"") \
      _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define MACHINE_AVX512_END _Pragma("GCC diagnostic pop")
#else
#define MACHINE_AVX512_BEGIN
#define MACHINE_AVX512_END
#endif
#endif
