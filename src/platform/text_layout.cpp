/*
 * Lays out text with Pango and paints it with cairo, in one font context that all new layouts
 * share until the language changes. Measures are in layout units and offsets in bytes of the
 * cleaned text. The constructor settles size, wrapping and cutting; the other methods measure that
 * result, find places for a caret in its first line, or paint a run of its lines.
 */
#include "platform/text_layout.hpp"

#include <pango/pangocairo.h>

#include <cmath>

#include "platform/painter.hpp"

namespace tarnwick {
namespace {

using Context = Owned<PangoContext, g_object_unref>;

// No field shows more; a name may be longer, but laying it all out would stall the game.
constexpr std::size_t longest_text = 8192;  // bytes
constexpr double smallest_shrink = 0.5;

Context make_context() {
  Context context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  // Unhinted measures, so that lines break alike at every resolution.
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  // Glyphs may stand at fractions of a unit; rounded positions would make the widths depend on the
  // scale.
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  return context;
}

// Layouts hold on to the context that they were made with, so each language gets a new one.
Context current_context;

// Pango takes only valid UTF-8, and would read "\r\n" as one break.
std::string cleaned(std::string_view text) {
  // The cut may fall inside a character; making the text valid then replaces the broken end. An
  // empty view may hold a null pointer, hence the "" in its place.
  text = text.substr(0, longest_text);
  const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
  std::string result = valid.get();
  // One byte for another, so that offsets stay as they are; "\r\n" becomes two breaks.
  std::ranges::replace(result, '\r', '\n');
  return result;
}

double width_of(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return pango_units_to_double(logical.width);
}

}  // namespace

void set_text_language(const std::string& code) {
  // No size is given here, as each layout sets its own.
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), code == "zh-TW" ? "Microsoft JhengHei,Noto Sans CJK TC"
                                                                : "Microsoft JhengHei,Noto Sans CJK SC");
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);

  current_context = make_context();
  pango_context_set_font_description(current_context.get(), font.get());
  pango_context_set_language(current_context.get(), pango_language_from_string(code.c_str()));
}

struct Text_layout::Pango {
  Owned<PangoLayout, g_object_unref> layout;
  double size = 0;

  PangoLayout* get() const { return layout.get(); }
  PangoLayoutLine* line(int number) const { return pango_layout_get_line_readonly(get(), number); }

  void set_size(double new_size) {
    size = new_size;
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    // An absolute size is in Pango's units, not in points, so the resolution of the font map has
    // no part in it. Family and weight are left unset and come from the context.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(get(), font.get());
  }
};

Text_layout::Text_layout(std::string_view text, Text_format format, double width, Overflow overflow)
    : pango_(std::make_unique<Pango>()), format_(format) {
  if (!current_context) set_text_language("en");
  pango_->layout.reset(pango_layout_new(current_context.get()));
  PangoLayout* layout = pango_->get();
  pango_->set_size(format.size);
  // Unless the text may wrap, its line breaks do not start new lines, so that it stays on one.
  pango_layout_set_single_paragraph_mode(layout, overflow != Overflow::wrap);
  pango_layout_set_text(layout, cleaned(text).c_str(), -1);
  // Without a width there is nothing to wrap, shrink or cut to.
  if (width <= 0) return;

  // No width is set on the layout yet, so this measures the text at its full length.
  if (overflow == Overflow::shrink && this->width() > width) {
    // Whole sizes only: each size is another font to load.
    pango_->set_size(std::floor(format.size * std::max(smallest_shrink, 0.99 * width / this->width())));
  }
  pango_layout_set_width(layout, pango_units_from_double(width));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  if (overflow != Overflow::wrap) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
}

// Defined here, where `Pango` is complete, as destroying one requires.
Text_layout::Text_layout(Text_layout&&) noexcept = default;
Text_layout& Text_layout::operator=(Text_layout&&) noexcept = default;
Text_layout::~Text_layout() = default;

int Text_layout::line_count() const {
  return pango_layout_get_line_count(pango_->get());
}

double Text_layout::width() const {
  double widest = 0;
  for (int line = 0; line < line_count(); ++line) widest = std::max(widest, width_of(pango_->line(line)));
  return widest;
}

bool Text_layout::is_cut() const {
  return pango_layout_is_ellipsized(pango_->get()) != FALSE;
}

bool Text_layout::lacks_glyphs() const {
  return pango_layout_get_unknown_glyphs_count(pango_->get()) > 0;
}

int Text_layout::wrapped_last_line_length() const {
  PangoLayoutLine* line = pango_->line(line_count() - 1);
  // A line that starts a paragraph was not made by wrapping, and counts as 0.
  if (line == nullptr || line->is_paragraph_start != 0) return 0;
  const std::string_view text(pango_layout_get_text(pango_->get()) + line->start_index, line->length);
  const std::size_t end = text.find_last_not_of(" \n");
  if (end == std::string_view::npos) return 0;
  // In characters, not bytes, and without the blanks at the end.
  return static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(end + 1)));
}

double Text_layout::caret_x(std::size_t offset) const {
  int x = 0;
  PangoLayoutLine* line = pango_->line(0);
  // An offset past the end gives the x of the line's end.
  pango_layout_line_index_to_x(line, std::min(static_cast<int>(offset), line->length), FALSE, &x);
  return pango_units_to_double(x);
}

std::size_t Text_layout::offset_at(double x) const {
  int offset = 0;
  int past_middle = 0;
  pango_layout_line_x_to_index(pango_->line(0), pango_units_from_double(x), &offset, &past_middle);
  const auto start = static_cast<std::size_t>(offset);
  // A point in the further half of a letter means the place after it: in "abc", the right half of
  // "b" gives 2, not 1.
  return past_middle > 0 ? offset_beside(start, 1) : start;
}

std::size_t Text_layout::offset_beside(std::size_t offset, int direction) const {
  const char* text = pango_layout_get_text(pango_->get());
  int count = 0;
  // One entry for each character and one for the end: "abc" has 4, for the places 0 to 3. Hence
  // the way from bytes to characters and back.
  const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(pango_->get(), &count);

  // A letter with its accents is one step.
  long place = g_utf8_strlen(text, static_cast<gssize>(offset));
  // Moves at least one place, then on past those where no caret may stand. An "e" with a separate
  // accent goes from place 0 over 1 to 2, which is byte 3. At either end the place stays put.
  do {
    place = std::clamp(place + direction, 0L, count - 1L);
  } while (place > 0 && place < count - 1 && places[place].is_cursor_position == 0);
  return static_cast<std::size_t>(g_utf8_offset_to_pointer(text, place) - text);
}

void Text_layout::paint(Pixels& pixels, const Transform& place, double width, Align align, int first_line,
                        int lines) const {
  const Painter painter = painter_on(pixels);
  cairo_scale(painter.get(), place.scale, place.scale);
  set_colour(painter, format_.colour);

  const double spare_share = align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
  // Shrunk letters keep to the middle of the line.
  const double baseline = format_.baseline() - (format_.size - pango_->size) * 0.36;
  // Rows past the last line are left out, so `lines` may be more than remain.
  for (int row = 0; row < std::min(lines, line_count() - first_line); ++row) {
    PangoLayoutLine* line = pango_->line(first_line + row);
    const Point start =
        place(Point{(width - width_of(line)) * spare_share, baseline + row * format_.line_height()});
    // On a whole pixel, which keeps it crisp.
    cairo_move_to(painter.get(), std::round(start.x) / place.scale, std::round(start.y) / place.scale);
    pango_cairo_show_layout_line(painter.get(), line);
  }
}

}  // namespace tarnwick
