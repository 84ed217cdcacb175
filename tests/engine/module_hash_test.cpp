// The seeded header hash: standard Adler-32 for the seed 1, the same sums from each of
// the three module seeds, and a seed that is truly a running sum.
#include "engine/module_hash.h"

#include <gtest/gtest.h>

#include <vector>

#include "modules/resource_format.h"

namespace kvx {
namespace {

constexpr uint32_t kAdlerModulus = 65521;

// The sums straight from their definition, in 64 bits and reduced once at the end.
uint32_t SumsByDefinition(uint32_t seed, const std::vector<uint8_t>& bytes) {
    uint64_t a = seed & 0xFFFF, b = seed >> 16;
    for (uint8_t byte : bytes) {
        a += byte;
        b += a;
    }
    return static_cast<uint32_t>((b % kAdlerModulus) << 16 | (a % kAdlerModulus));
}

std::vector<uint8_t> Bytes(size_t length, bool allHigh) {
    std::vector<uint8_t> bytes(length, 0xFF);
    uint32_t state = 12345;
    if (!allHigh)
        for (uint8_t& b : bytes) b = static_cast<uint8_t>((state = state * 1103515245u + 12345u) >> 24);
    return bytes;
}

const uint8_t* Text(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

TEST(SeededAdler32, SeedOneIsStandardAdler32) {
    EXPECT_EQ(SeededAdler32(1, Text("Wikipedia"), 9), 0x11E60398u);
    EXPECT_EQ(SeededAdler32(1, Text("abc"), 3), 0x024D0127u);
    EXPECT_EQ(SeededAdler32(1, Text(""), 0), 1u);
}

TEST(SeededAdler32, EachModuleSeedStartsTheSums) {
    const uint32_t seeds[] = {kPublisherSeed, kBuilderSeed, kUserModuleSeed};
    // Around the lengths where zlib changes how it adds up and when it reduces
    // (16 bytes at a time, 5552 bytes between reductions), the module header's 614,
    // and bytes of 255 throughout, which make the sums largest.
    const size_t lengths[] = {0, 1, 2, 15, 16, 17, 614, 5551, 5552, 5553, 20000};
    for (uint32_t seed : seeds) {
        EXPECT_LT(seed & 0xFFFF, kAdlerModulus) << std::hex << seed;
        EXPECT_LT(seed >> 16, kAdlerModulus) << std::hex << seed;
        // No data: the seed itself.
        EXPECT_EQ(SeededAdler32(seed, Text(""), 0), seed) << std::hex << seed;
        for (size_t length : lengths)
            for (bool allHigh : {false, true}) {
                const std::vector<uint8_t> bytes = Bytes(length, allHigh);
                EXPECT_EQ(SeededAdler32(seed, bytes.data(), bytes.size()), SumsByDefinition(seed, bytes))
                    << std::hex << seed << std::dec << " over " << length << (allHigh ? " bytes of 255" : " bytes");
            }
    }
    // The seeds tell the makers apart on the same header bytes.
    const std::vector<uint8_t> header = Bytes(614, false);
    const uint32_t publisher = SeededAdler32(kPublisherSeed, header.data(), header.size());
    const uint32_t builder = SeededAdler32(kBuilderSeed, header.data(), header.size());
    const uint32_t user = SeededAdler32(kUserModuleSeed, header.data(), header.size());
    EXPECT_NE(publisher, builder);
    EXPECT_NE(publisher, user);
    EXPECT_NE(builder, user);
}

TEST(SeededAdler32, HashingInTwoPartsEqualsHashingTheWhole) {
    const std::vector<uint8_t> bytes = Bytes(614, false);
    for (uint32_t seed : {kPublisherSeed, kBuilderSeed, kUserModuleSeed})
        for (size_t split : {size_t{0}, size_t{1}, size_t{200}, size_t{613}, size_t{614}}) {
            const uint32_t first = SeededAdler32(seed, bytes.data(), split);
            EXPECT_EQ(SeededAdler32(first, bytes.data() + split, bytes.size() - split),
                      SeededAdler32(seed, bytes.data(), bytes.size()))
                << std::hex << seed << std::dec << " split at " << split;
        }
}

}  // namespace
}  // namespace kvx
