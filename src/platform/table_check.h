// The tables' checks when compiling: a table that misses a row, or a row without its function,
// does not compile. GCC's sanitizers instrument comparisons of addresses, which are then no
// constant expressions, so the sanitizer build (OK_SANITIZED) leaves these checks to the other
// builds, which make every one of them.
#pragma once

#ifdef OK_SANITIZED
#define OK_TABLE_CHECK(...) static_assert(true)
#else
#define OK_TABLE_CHECK(...) static_assert(__VA_ARGS__)
#endif
