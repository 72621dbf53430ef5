#pragma once

#include <array>

#include "platform/geometry.hpp"

// The size of the screen, which every panel lays itself out by.
namespace tarnwick {

// The desktop's choices 1 to 7. `Main::full_screen_size` follows them.
constexpr std::array<Size, 7> window_sizes{
    {{800, 600}, {1024, 600}, {1024, 768}, {1280, 650}, {1280, 768}, {1280, 800}, {1360, 768}}};

// At start-up: the full screen on the desktop, and on a phone its fixed layout, scaled to fit.
void open_screen();

// Desktop only: changes the window, and records the choice and the new size in `Main`.
void reset_screen(int choice);

Rect screen_area();

}  // namespace tarnwick
