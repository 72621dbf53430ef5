#include "catalogue/cost.hpp"

#include <algorithm>

#include "shell/arithmetic.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {
namespace {

int less_percent(int value, int percent) {
  return to_int(static_cast<double>(value) - percent_of(value, percent));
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
  if (!affordable()) return false;
  add_to_store(*this, -1);
  return true;
}

void Cost::refund() const {
  add_to_store(*this, +1);
}

Cost Cost::times(double factor) const {
  return {round_half_up(bone * factor), round_half_up(soul * factor), round_half_up(resentment * factor)};
}

Cost Cost::cut(int percent) const {
  const auto cut_one = [percent](int amount) { return std::max(0, less_percent(amount, percent)); };
  return {cut_one(bone), cut_one(soul), cut_one(resentment)};
}

int percent_of(int value, double percent) {
  return round_half_up(value * percent / 100);
}

int cut_period(int ticks, int percent) {
  return std::max(1, less_percent(ticks, percent));
}

}  // namespace tarnwick
