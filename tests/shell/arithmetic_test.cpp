#include "shell/arithmetic.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "shell/main_state.hpp"

namespace tarnwick {
namespace {

TEST(Arithmetic, HalvesRoundUpwardOnBothSidesOfZero) {
  EXPECT_EQ(round_half_up(22.5), 23);
  EXPECT_EQ(round_half_up(-2.5), -2);
  EXPECT_EQ(round_half_up(-2.51), -3);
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
