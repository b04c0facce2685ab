#pragma once
// Counts every allocation of the benchmark program that includes it, so a benchmark can report
// allocations per frame. Include it in exactly one file of a program: it replaces the global
// operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {

inline std::atomic<long long>& Allocations() {
  static std::atomic<long long> count{0};
  return count;
}

}  // namespace bench_support

// GCC takes the malloc and free behind a replaced new and delete for a mismatch once they are
// inlined into the benchmarks; they do match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench_support::Allocations().fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench_support::Allocations().fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
