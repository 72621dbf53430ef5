#pragma once

namespace tarnwick {

// Living monsters heal, and dead ones wait for their revival and pay for it.
void tend_monsters();

}  // namespace tarnwick
