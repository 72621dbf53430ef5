/*
 * Keeps a pointer to the newest Boxes, which a destructor clears only if it is still its own.
 */
#include "widgets/boxes.hpp"

#include <cassert>

namespace tarnwick {
namespace {

Boxes* current_boxes = nullptr;

}  // namespace

Boxes::Boxes() {
  current_boxes = this;
}

Boxes::~Boxes() {
  if (current_boxes == this) current_boxes = nullptr;
}

Boxes& boxes() {
  assert(current_boxes != nullptr);
  return *current_boxes;
}

}  // namespace tarnwick
