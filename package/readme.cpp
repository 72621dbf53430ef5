/*
 * Draws a summary, a description and the list of pictures out of README markdown. The first two
 * come from splitting the opening paragraph, the pictures from a search of the whole text; if
 * either source yields nothing, it throws Source_error.
 */
#include "readme.hpp"

#include <cctype>
#include <regex>
#include <sstream>

#include "releases.hpp"

namespace tarnwick::package {
namespace {

// The lines of the first paragraph that is neither a heading nor a picture, joined by spaces.
std::string first_paragraph(std::string_view markdown) {
  std::istringstream lines{std::string(markdown)};
  std::string paragraph;
  for (std::string line; std::getline(lines, line);) {
    const bool text = !line.empty() && !line.starts_with('#') && !line.starts_with("![");
    if (text) {
      // Blank lines, headings and pictures are skipped until this has text; after that, the first
      // of them ends the paragraph.
      paragraph += (paragraph.empty() ? "" : " ") + line;
    } else if (!paragraph.empty()) {
      break;
    }
  }
  return paragraph;
}

std::string without_article(std::string sentence) {
  // The trailing spaces keep words such as "Another" whole.
  for (const std::string_view article : {"A ", "An ", "The "}) {
    if (!sentence.starts_with(article)) continue;
    sentence.erase(0, article.size());
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    break;
  }
  return sentence;
}

}  // namespace

Readme read_readme(std::string_view markdown) {
  const std::string paragraph = first_paragraph(markdown);
  const std::size_t stop = paragraph.find(". ");
  if (stop == std::string::npos) {
    throw Source_error(
        "the README's first paragraph should say in one sentence what the game is, and then more");
  }

  // "A game of towers. Build them high." gives "Game of towers", without its full stop, and "Build
  // them high."
  Readme readme{.summary = without_article(paragraph.substr(0, stop)),
                .description = paragraph.substr(stop + 2)};
  static const std::regex picture(R"(!\[([^\]]+)\]\((docs/[^)\s]+)\))");
  // The regex iterators point into this string, so it has to outlive the loop.
  const std::string text(markdown);
  for (std::sregex_iterator found(text.begin(), text.end(), picture), end; found != end; ++found) {
    readme.screenshots.push_back({.file = (*found)[2].str(), .caption = (*found)[1].str()});
  }
  if (readme.screenshots.empty()) throw Source_error("the README shows no picture of docs/");
  return readme;
}

}  // namespace tarnwick::package
