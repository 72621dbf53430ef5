#pragma once

#include <gtest/gtest.h>

namespace tarnwick {

// Works out from scratch all that the running game keeps up by increments, and lists what differs.
testing::AssertionResult books_balance();

}  // namespace tarnwick
