#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/signal.hpp"
#include "shell/list.hpp"

namespace tarnwick {

// `unchosen` shows English, but leaves the system's language its say at the next start.
enum class Language { unchosen, traditional_chinese, simplified_chinese, english };
inline constexpr std::array offered_languages{Language::traditional_chinese, Language::simplified_chinese,
                                              Language::english};

// Every text of the game's own, in the current language.
struct Lang {
  using Texts = List<std::string>;

  static inline Language which_lang = Language::unchosen;

#define TEXT(name) static inline std::string name;
#include "shell/single_texts.inc"
#undef TEXT

  static inline Texts text_room_name_arr;
  static inline Texts text_room_dsc_arr;  // empty for rooms that their effects describe
  static inline Texts text_eq_name_arr;
  static inline Texts text_adv_name_arr;
  static inline Texts text_monster_name_arr;
  static inline Texts text_monster_talent_arr;
  static inline Texts text_monster_talent_effect_arr;  // by the talent's sort
  static inline Texts text_research_arr;
  static inline Texts text_research_upgrade_arr;
  static inline Texts text_research_upgrade_dsc_arr;
  static inline Texts text_terrain_name_arr;
  static inline Texts text_adv_force_arr;
  static inline Texts text_adv_level_arr;
  static inline Texts text_goal_arr;
  static inline Texts text_hint_pro_arr;  // empty for the first profession, which is never announced
  static inline Texts text_notice_arr;
  static inline List<Texts> text_new_arr;  // by tutorial, then page

  // The language to start in: the one that the saved games record, or else the system's ("zh-TW").
  static Language starting_language(std::optional<Language> stored, std::string_view system_code);

  // Makes `language` the current one and starts loading it, in place of any that is still loading.
  static void set_lang(Language language);
  // Called once every text of the new language is in place.
  static inline Signal<> texts_loaded;

  // Fills every text above with what `look_up` gives for its key.
  static void fill(const std::function<std::string(const std::string& key)>& look_up);

  // A language's name for itself.
  static std::string_view name_of(Language language);

  // How the data files of a language end: "en", "zh_tw" or "zh_cn".
  static std::string_view file_suffix(Language language);
};

}  // namespace tarnwick
