/*
 * Checks how doubles and exact quotients become integers. Halves go toward positive infinity, a
 * quotient held as Exact is free of binary rounding error, and a result too large for its type
 * stops at the end of the range. The last test checks a similar ceiling on the resources kept by
 * Main.
 */
#include "shell/arithmetic.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "shell/main_state.hpp"

namespace tarnwick {
namespace {

TEST(Arithmetic, HalvesRoundUpwardOnBothSidesOfZero) {
  EXPECT_EQ(round_half_up(22.5), 23);
  EXPECT_EQ(round_half_up(-2.5), -2);
  EXPECT_EQ(round_half_up(-2.51), -3);
}

TEST(Arithmetic, ExactQuotientsRoundWhereTheMathematicsPutsThem) {
  EXPECT_EQ(round_half_up(Exact{35} * 35 / 63 * 90 / 100), 18);  // 17.5, which doubles take for less
  EXPECT_EQ(round_half_up(Exact{-5} / 2), -2);
  // The sign may sit in the divisor: 7 / -2 is -3.5, which goes up to -3.
  EXPECT_EQ(round_half_up(Exact{7} / -2), -3);
  EXPECT_EQ(round_half_up(Exact{-26} / 10), -3);
  EXPECT_EQ(round_up(Exact{100} * 7 / 100), 7);  // as 100 * 0.07, 7.000…1 in doubles, and so 8
  EXPECT_EQ(round_up(Exact{701} / 100), 8);
  EXPECT_EQ((Exact{-7} / 2).rounded_up(), -3);
  EXPECT_EQ((Exact{-7} / 2).rounded_down(), -4);
}

TEST(Arithmetic, ExactQuotientsStopAtTheEnds) {
  constexpr std::int64_t widest = INT64_MAX;
  // The product needs about 189 bits, more than even a 128-bit integer holds, and a third of it is
  // still far beyond the end.
  EXPECT_EQ((Exact{widest} * widest * widest / 3).rounded(), widest);
  EXPECT_EQ((Exact{-widest} * widest * widest / 3).rounded(), -widest);
  // Stopped at the end, and divided again by less than 2^63 in all: still beyond the end.
  EXPECT_EQ((Exact{widest} * widest * 2 / INT_MAX / INT_MAX).rounded(), widest);
  EXPECT_EQ(round_half_up(Exact{widest} * 2 / 4), INT_MAX);
  // Division by zero goes to the end that the numerator's sign points to, and 0 / 0 gives 0.
  EXPECT_EQ(round_up(Exact{7} / 0), INT_MAX);
  EXPECT_EQ(round_up(Exact{-7} / 0), INT_MIN);
  EXPECT_EQ(round_up(Exact{0} / 0), 0);
}

TEST(Arithmetic, ResultsStopAtTheEndsOfInt) {
  EXPECT_EQ(round_up(1e300), INT_MAX);
  EXPECT_EQ(to_int(-1e300), INT_MIN);
  EXPECT_EQ(to_int(std::nan("")), 0);

  Main::init_vars();
  Main::set_r_value(Resource::bone, INT_MAX - 10);
  Main::add_r_value(Resource::bone, 1000);
  EXPECT_EQ(Main::get_r_value(Resource::bone), INT_MAX - Main::key);
}

}  // namespace
}  // namespace tarnwick
