// The seeded header hash on zlib's Adler-32.
#include "engine/module_hash.h"

#include <zlib.h>

namespace kvx {

uint32_t SeededAdler32(uint32_t seed, const uint8_t* data, size_t length) {
    // zlib answers a null buffer with its own start value 1, whatever the seed.
    if (length == 0) return seed;
    return static_cast<uint32_t>(adler32_z(seed, data, length));
}

}  // namespace kvx
