// RapidJSON's reader and document, as the class book reads JSON with them. RapidJSON 1.1 (the
// one Debian ships) adds to a null pointer when it first grows its empty stack, harmlessly but
// undefined: the sanitizer build leaves that one check off for RapidJSON's own functions.
#pragma once

#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
