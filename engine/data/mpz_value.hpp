#pragma once
// One GMP integer owned for its lifetime, on the C mpz functions, so that the full GMP of the
// desktop and the browser build's mini-gmp (which has no C++ classes) serve the same code.

#ifdef LK_MINI_GMP
#include <mini-gmp.h>
#else
#include <gmp.h>
#endif

namespace eng {

class MpzValue {
 public:
  MpzValue() { mpz_init(value_); }
  ~MpzValue() { mpz_clear(value_); }
  MpzValue(const MpzValue& other) { mpz_init_set(value_, other.value_); }
  MpzValue(MpzValue&& other) noexcept {
    mpz_init(value_);
    mpz_swap(value_, other.value_);
  }
  MpzValue& operator=(const MpzValue& other) {
    if (this != &other) mpz_set(value_, other.value_);
    return *this;
  }
  MpzValue& operator=(MpzValue&& other) noexcept {
    mpz_swap(value_, other.value_);
    return *this;
  }

  mpz_ptr get() { return value_; }
  mpz_srcptr get() const { return value_; }

 private:
  mpz_t value_;
};

}  // namespace eng
