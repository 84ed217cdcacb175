// The keystroke sender's key strings.
#include <gtest/gtest.h>

#include "platform/exception.h"
#include "platform/send_keys.h"

namespace kvx {
namespace {

TKeyStroke Key(char base, bool ctrl = false, bool shift = false, bool alt = false) {
    return {base, TSpecialKey::None, ctrl, shift, alt};
}
TKeyStroke Special(TSpecialKey key, bool ctrl = false, bool shift = false, bool alt = false) {
    return {0, key, ctrl, shift, alt};
}

TEST(SendKeys, KeyStringsBecomeKeystrokesWithTheirModifiers) {
    struct TCase {
        const char* keys;
        std::vector<TKeyStroke> expected;
    };
    const TCase cases[] = {
        {"{^v}", {Key('v', true)}},
        {"{^}v", {Key('v', true)}},
        {"{^!&}x", {Key('x', true, true, true)}},
        {"Jn 3:16", {Key('j', false, true), Key('n'), Key(' '), Key('3'), Key(';', false, true), Key('1'), Key('6')}},
        {"a?", {Key('a'), Key('/', false, true)}},
        {"[Enter][tab][ESC]", {Special(TSpecialKey::Enter), Special(TSpecialKey::Tab), Special(TSpecialKey::Esc)}},
        {"{&}[F4][F12]", {Special(TSpecialKey::F4, false, false, true), Special(TSpecialKey::F12)}},
        {"{!}[Home][Up]", {Special(TSpecialKey::Home, false, true), Special(TSpecialKey::Up)}},
        {"", {}},
    };
    for (const TCase& c : cases) EXPECT_EQ(ParseSendKeys(c.keys), c.expected) << c.keys;
}

TEST(SendKeys, KeyStringsThatNameNoKeysAreRefusedWithTheReason) {
    struct TCase {
        std::string keys;
        const char* message;
    };
    const TCase cases[] = {
        {"[Pause]", "Unknown key name \"[Pause]\"."},
        {"{^v", "Unclosed \"{\" at 1 in the key string."},
        {"ab[Enter", "Unclosed \"[\" at 3 in the key string."},
        {"{^}", "A modifier group in braces has no key after it."},
        {"{^ab}", "A group in braces holds modifiers and one key: \"{^ab}\"."},
        {"caf\xE9", "No key of a US keyboard types the character 233."},
        {std::string("a\0b", 3), "No key of a US keyboard types the character 0."},
    };
    for (const TCase& c : cases) {
        try {
            ParseSendKeys(c.keys);
            ADD_FAILURE() << c.keys;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace kvx
