// The "LastLayout" file: written, read back, and refused whole when damaged.
#include <gtest/gtest.h>

#include "library/layout_file.h"
#include "platform/exception.h"

namespace kvx {
namespace {

TLayoutFile Sample() {
    TLayoutFile layout;
    std::string state;
    for (int i = 0; i < 300; ++i) state += static_cast<char>(i * 7);
    layout.State = state;
    layout.Pinned = {{"Search Results", "left", 320}, {"Commentaries", "bottom", 210}};
    return layout;
}

TEST(LayoutFile, WritesAndReadsBackPinsAndArrangement) {
    const TLayoutFile layout = Sample();
    const std::string text = FormatLayoutFile(layout);
    EXPECT_EQ(text.rfind("KarvelindoraxLayout 2\npinned\tSearch Results\tleft\t320\n", 0), 0u);
    EXPECT_EQ(ParseLayoutFile(text), layout);
    // The older bare arrangement is still read.
    const TLayoutFile bare = ParseLayoutFile(layout.State);
    EXPECT_EQ(bare.Format, 1);
    EXPECT_EQ(bare.State, layout.State);
}

TEST(LayoutFile, Base64RoundTripsAndRefusesWhatIsNotBase64) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        std::string decoded;
        ASSERT_TRUE(Base64Decode(c.text, decoded)) << c.text;
        EXPECT_EQ(decoded, c.bytes);
    }
    std::string out;
    for (const char* bad : {"Zg=", "Z===", "Zm=v", "Zm9v!A==", "=Zm9"}) EXPECT_FALSE(Base64Decode(bad, out)) << bad;
}

TEST(LayoutFile, EveryTruncationAndFlippedByteIsRefused) {
    const std::string text = FormatLayoutFile(Sample());
    const size_t header = std::string(kLayoutFileHeader).size() + 1;
    // Cut anywhere after the header: the checksum line is gone or no longer matches.
    for (size_t length = header; length < text.size() - 1; ++length)
        EXPECT_THROW(ParseLayoutFile(text.substr(0, length)), Exception) << length;
    for (size_t at = header; at < text.size() - 1; at += 3) {
        std::string flipped = text;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        EXPECT_THROW(ParseLayoutFile(flipped), Exception) << at;
    }
    EXPECT_THROW(ParseLayoutFile(""), Exception);
}

TEST(LayoutFile, WellSealedNonsenseIsRefusedToo) {
    // Lines that carry a right checksum but say nothing sound.
    const std::vector<TPinnedPanel> bad = {{"", "left", 10}, {"X", "middle", 10}, {"X", "left", 0}, {"X", "left", 200000}};
    for (const TPinnedPanel& pin : bad) {
        TLayoutFile layout = Sample();
        layout.Pinned = {pin};
        EXPECT_THROW(ParseLayoutFile(FormatLayoutFile(layout)), Exception) << pin.Name << pin.Side << pin.Size;
    }
    TLayoutFile empty = Sample();
    empty.State.clear();
    EXPECT_THROW(ParseLayoutFile(FormatLayoutFile(empty)), Exception);
}

}  // namespace
}  // namespace kvx
