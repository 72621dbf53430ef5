/*
 * Turns an effect, an ability or a monster's talent into one line of text and shows it in a
 * notice. Each `show_message` finds or builds its text and hands it to `explain`, which closes the
 * notice still open before it opens the next.
 */
#include "widgets/message_effect.hpp"

#include <fmt/core.h>

#include "shell/lang.hpp"
#include "shell/slots.hpp"
#include "widgets/dialogs.hpp"
#include "world/talent.hpp"

namespace tarnwick {
namespace {

// The effect is itself the index, so the entries must keep the order of its values. They are
// addresses, so a lookup reads what the text holds at that moment.
constexpr Slots<const std::string*, effect_count> effect_texts{
    {&Lang::text_effect_atk, &Lang::text_effect_def, &Lang::text_effect_hp, &Lang::text_effect_exp,
     &Lang::text_effect_plus_damage, &Lang::text_effect_minu_damage, &Lang::text_effect_dead,
     &Lang::text_effect_vampire, &Lang::text_effect_recover, &Lang::text_effect_t_plus_damage,
     &Lang::text_effect_t_restore, &Lang::text_effect_t_resource, &Lang::text_effect_d_plus_damage,
     &Lang::text_effect_d_restore, &Lang::text_effect_d_resource}};

constexpr Slots<const std::string*, carrier_effect_count> carrier_effect_texts{
    {&Lang::text_effect_atk, &Lang::text_effect_def, &Lang::text_effect_hp, &Lang::text_effect_plus_damage,
     &Lang::text_effect_minu_damage, &Lang::text_effect_dead, &Lang::text_effect_vampire,
     &Lang::text_effect_t_minu_damage}};

// Slots count from 1: `Ability::hp` is 1 and finds the first entry.
constexpr Slots<const std::string*, 4> ability_texts{
    {&Lang::text_abi_hp, &Lang::text_abi_atk, &Lang::text_abi_def, &Lang::text_abi_sati}};

// With `num` 15, `might` gives ", 15%", `parry` ", -15%", `growth` ", +15" and a sort without a
// case ", +15%". The comma is part of the result, so that an empty one leaves no trace in the
// sentence.
std::string amount_of(const db_monster_talent& talent) {
  if (talent.num <= 0) return {};
  switch (talent.sortt) {
    case Talent_sort::rise_again:
    case Talent_sort::cheat_death: return {};
    case Talent_sort::rend: return fmt::format(", -{}% HP", talent.num);
    case Talent_sort::life_steal:
    case Talent_sort::might: return fmt::format(", {}%", talent.num);
    case Talent_sort::parry:
    case Talent_sort::cheap_revival: return fmt::format(", -{}%", talent.num);
    case Talent_sort::growth: return fmt::format(", +{}", talent.num);
    default: return fmt::format(", +{}%", talent.num);
  }
}

}  // namespace

void Message_effect::show_message(Effect effect) {
  explain(*effect_texts[effect]);
}

void Message_effect::show_message(Carrier_effect effect) {
  explain(*carrier_effect_texts[effect]);
}

void Message_effect::show_message(Ability ability) {
  explain(*ability_texts[ability]);
}

void Message_effect::show_message(const db_monster_talent& talent) {
  // A `ratee` of 100 or more is certain and goes unmentioned.
  const std::string chance = talent.ratee < 100 ? fmt::format("{}%{}, ", talent.ratee, Lang::text_rate) : "";
  explain(talent.namee + ": " + chance + Lang::text_monster_talent_effect_arr[talent.sortt] +
          amount_of(talent));
}

void Message_effect::explain(std::string text) {
  // `shown_` is not reset when its notice closes, so it may be used only while `idle` is false.
  // Closing first also brings the count of layers back to 0, without which `announce` would stay
  // silent for a replacement.
  if (!idle()) shown_->close();
  announce();
  shown_ = &open_layer<Notice>(std::move(text), Notice::Look{.scroll_bar = false, .button_on_edge = true});
}

}  // namespace tarnwick
