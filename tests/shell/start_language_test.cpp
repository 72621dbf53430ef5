/*
 * Checks which language the game starts in. language_code reads the locale's text, and
 * Lang::starting_language weighs the result against the stored language. A stored choice wins,
 * while nullopt and Language::unchosen both leave the decision to the locale.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/host.hpp"
#include "shell/lang.hpp"

namespace tarnwick {
namespace {

TEST(Start_language, the_saved_games_decide_and_else_the_systems_locale) {
  constexpr auto none = std::nullopt;
  // Upper and lower case count alike, and the encoding after the dot is ignored. A script outranks
  // a region: HK alone means traditional, yet zh-Hans-HK is simplified. A locale of no supported
  // language leaves the choice open.
  const struct {
    std::optional<Language> stored;
    const char* locale;
    Language expected;
  } cases[] = {
      {none, "zh_TW.UTF-8", Language::traditional_chinese},
      {none, "zh_HK.UTF-8", Language::traditional_chinese},
      {none, "zh_CN.UTF-8", Language::simplified_chinese},
      {none, "zh_SG", Language::simplified_chinese},
      {none, "zh_tw", Language::traditional_chinese},
      {none, "ZH_TW", Language::traditional_chinese},
      {none, "ZH_CN.UTF-8", Language::simplified_chinese},
      {none, "EN_US", Language::english},
      {none, "zh-Hant", Language::traditional_chinese},
      {none, "zh-Hans-HK", Language::simplified_chinese},
      {none, "zh-Hans", Language::simplified_chinese},
      {none, "en_GB.UTF-8", Language::english},
      {none, "C", Language::unchosen},
      {none, "de_DE.UTF-8@euro", Language::unchosen},
      {none, "", Language::unchosen},
      {Language::unchosen, "zh_CN.UTF-8", Language::simplified_chinese},  // a game saved before any choice
      {Language::traditional_chinese, "en_US.UTF-8", Language::traditional_chinese},
      {Language::english, "zh_TW.UTF-8", Language::english},
  };
  for (const auto& [stored, locale, expected] : cases) {
    EXPECT_EQ(Lang::starting_language(stored, language_code(locale)), expected) << locale;
  }
}

}  // namespace
}  // namespace tarnwick
