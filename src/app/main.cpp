/*
 * Seeds the random numbers, runs the game in its window, and turns an escaping `std::exception`
 * into a reported error and a failure code.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "app/application.hpp"
#include "platform/random.hpp"
#include "platform/window.hpp"

int main() {
  using namespace tarnwick;
  constexpr const char* title = "Tarnwick";
  try {
    seed_random(std::random_device{}());
    Window window(title);
    Stage stage;
    Application application;
    window.run(stage);
  } catch (const std::exception& error) {
    report_fatal_error(title, error.what());
    return EXIT_FAILURE;
  }
}
