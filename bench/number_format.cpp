// Formatting amounts of 4, 30, 300 and 3001 digits (about 10^3, 10^29, 10^299 and 10^3000): the
// formatter's one division against dividing by 1000 until below 1000.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/big_amount.hpp"
#include "game/economy/number_formatter.hpp"

namespace {

// The leading 1 keeps the length exact and the other digits follow a fixed pattern, so every run
// formats the same value: Amount(4) gives 1741.
eng::BigAmount Amount(int digits) {
  std::string text = "1";
  for (int i = 1; i < digits; ++i) text += static_cast<char>('0' + (i * 7) % 10);
  return eng::BigAmount::Parse(text);
}

// The plain way: divide by 1000 until below 1000, then compute the tenths from the rest.
std::string RepeatedDivision(const eng::BigAmount& number) {
  eng::BigAmount value = number.Abs();
  eng::BigAmount whole = value;
  std::size_t index = 0;
  while (whole >= 1000) {
    whole /= 1000;
    ++index;
  }
  // Below 1000 there is no fraction or suffix: 999 stays "999".
  if (index == 0) return whole.ToString();
  eng::BigAmount divisor = 1;
  for (std::size_t i = 0; i < index; ++i) divisor *= 1000;
  // Multiplying before dividing keeps the tenth in whole numbers, truncated rather than rounded:
  // for 1741 the divisor is 1000, 741 * 10 / 1000 gives 7, and the text starts "1.7".
  const eng::BigAmount tenths = (value % divisor) * 10 / divisor;
  return whole.ToString() + "." + tenths.ToString() + game::NumberFormatter::Suffix(index);
}

void FormatBigNumber(benchmark::State& state) {
  const eng::BigAmount amount = Amount(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(game::NumberFormatter::FormatBigNumber(amount));
}
BENCHMARK(FormatBigNumber)->ArgName("digits")->Arg(4)->Arg(30)->Arg(300)->Arg(3001);

void FormatByRepeatedDivision(benchmark::State& state) {
  const eng::BigAmount amount = Amount(static_cast<int>(state.range(0)));
  // Checked once before the loop, so a disagreeing baseline reports an error instead of a time.
  if (RepeatedDivision(amount) != game::NumberFormatter::FormatBigNumber(amount)) {
    state.SkipWithError("the baseline disagrees with the formatter");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(RepeatedDivision(amount));
}
// At 3001 digits the baseline makes 1000 divisions, then 1000 multiplications to rebuild the
// divisor.
BENCHMARK(FormatByRepeatedDivision)->ArgName("digits")->Arg(4)->Arg(30)->Arg(300)->Arg(3001);

}  // namespace
