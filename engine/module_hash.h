// The header hash of module files: Adler-32 started from a seed instead of 1. The
// seed that matches tells who made the module.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kvx {

// Modules issued by the publisher.
constexpr uint32_t kPublisherSeed = 0x5C27D41B;
// Modules written by the program's own builders, and by anyone else.
constexpr uint32_t kBuilderSeed = 0x6A93B2C5;

// zlib's Adler-32 continued from the seed as if it were the sum of earlier bytes. Both
// 16-bit halves of every seed above (and of kUserModuleSeed) are below 65521, so the
// seed is a running sum as zlib expects one.
uint32_t SeededAdler32(uint32_t seed, const uint8_t* data, size_t length);

}  // namespace kvx
