#pragma once

namespace tarnwick {

// Hands waiting orders to free workers; then each worker walks, builds or idles.
void run_workers();

}  // namespace tarnwick
