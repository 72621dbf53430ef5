/*
 * Checks, takes and gives back prices in the player's store, and scales or cuts amounts. Products
 * are formed in wider types and come back to `int` only after rounding, so large amounts do not
 * overflow on the way.
 */
#include "catalogue/cost.hpp"

#include <algorithm>

#include "shell/arithmetic.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {
namespace {

int less_percent(int value, int percent) {
  // The part taken off is rounded, not what remains: 10% of 15 is 1.5, which rounds to 2 and
  // leaves 13.
  return to_int(std::int64_t{value} - percent_of(value, percent));
}

void add_to_store(const Cost& cost, double sign) {
  Main::add_r_value(Resource::bone, sign * cost.bone);
  Main::add_r_value(Resource::soul, sign * cost.soul);
  Main::add_r_value(Resource::resentment, sign * cost.resentment);
}

}  // namespace

bool Cost::affordable() const {
  return Main::get_r_value(Resource::bone) >= bone && Main::get_r_value(Resource::soul) >= soul &&
         Main::get_r_value(Resource::resentment) >= resentment;
}

bool Cost::try_pay() const {
  // All three resources are compared before one is touched, so a refusal leaves the store as it
  // was.
  if (!affordable()) return false;
  add_to_store(*this, -1);
  return true;
}

void Cost::refund() const {
  add_to_store(*this, +1);
}

Cost Cost::times(std::int64_t factor, std::int64_t divisor) const {
  const auto scaled = [=](int amount) { return round_half_up(Exact{amount} * factor / divisor); };
  return {scaled(bone), scaled(soul), scaled(resentment)};
}

Cost Cost::cut(int percent) const {
  // A cut above 100% would turn a price into a gain: 40 less 150% is -20, held at 0 here.
  const auto cut_one = [percent](int amount) { return std::max(0, less_percent(amount, percent)); };
  return {cut_one(bone), cut_one(soul), cut_one(resentment)};
}

int percent_of(int value, std::int64_t percent) {
  return round_half_up(Exact{value} * percent / 100);
}

int cut_period(int ticks, int percent) {
  // With 2 ticks and a cut of 90%, 1.8 rounds to 2 and leaves 0, which is raised to 1.
  return std::max(1, less_percent(ticks, percent));
}

}  // namespace tarnwick
