// Stands in until the saved games land: replace this whole file.

#include "menu/data.hpp"

namespace tarnwick {

void Data::init_vars() {}
std::optional<Language> Data::stored_language() {
  return std::nullopt;
}
bool Data::Save_game(int /*slot*/) {
  return false;
}
Checked_game Data::check_slot(int /*slot*/) {
  return nullptr;
}
void Data::Load_game(const Checked_game& /*game*/) {}
std::string Data::state_json() {
  return "{}";
}

}  // namespace tarnwick
