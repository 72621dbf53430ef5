/*
 * Picks the language to start in and loads its texts. The load finishes in a callback, so
 * which_lang changes at once while the texts stay as they were until the file has been read.
 */
#include "shell/lang.hpp"

#include <fmt/core.h>

#include "platform/files.hpp"
#include "platform/text_layout.hpp"

namespace tarnwick {
namespace {

struct Language_row {
  std::string_view name;
  std::string_view code;
  std::string_view file_suffix;
};

Language_row row_of(Language language) {
  switch (language) {
    case Language::traditional_chinese: return {"繁體中文", "zh-TW", "zh_tw"};
    case Language::simplified_chinese: return {"简体中文", "zh-CN", "zh_cn"};
    default: return {"English", "en", "en"};
  }
}

Subscription pending_load;

}  // namespace

Language Lang::starting_language(std::optional<Language> stored, std::string_view system_code) {
  if (stored && *stored != Language::unchosen) return *stored;
  for (const Language language : offered_languages) {
    // The whole code must match: "zh-TW" is found, but "en-US" is not and gives unchosen, which
    // row_of treats as English.
    if (row_of(language).code == system_code) return language;
  }
  return Language::unchosen;
}

void Lang::set_lang(Language language) {
  which_lang = language;
  const std::string file = fmt::format("lang/tarnwick_s_{}.xml", file_suffix(language));
  pending_load = load_xliff(file, [language](const Translations& texts) {
    // A key that the file lacks shows itself.
    fill([&](const std::string& key) { return texts.contains(key) ? texts.at(key) : key; });
    // Set before the signal, so that listeners lay out the new texts under the new language.
    set_text_language(std::string(row_of(language).code));
    texts_loaded();
  });
}

std::string_view Lang::name_of(Language language) {
  return row_of(language).name;
}

std::string_view Lang::file_suffix(Language language) {
  return row_of(language).file_suffix;
}

}  // namespace tarnwick
