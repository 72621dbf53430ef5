#pragma once

// RapidJSON, as the saved games use it. Its release 1.1 moves a null pointer forward when one of its stacks
// first grows, which clang's sanitizer rightly calls undefined but which does no harm on any machine we
// build for; the sanitizer looks away from RapidJSON's own functions, and from nothing else.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <string>

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wignored-attributes"
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/pointer.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#if defined(__clang__)
#pragma clang attribute pop
#pragma clang diagnostic pop
#endif
