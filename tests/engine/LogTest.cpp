/*
 * Runs Log::Escaped over a table of raw strings and compares the results with the text meant for
 * the log.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Log;

TEST(Log, EscapedWritesControlBytesAsHexAndKeepsTheRest) {
    struct Case {
        std::string read;
        std::string logged;
    };
    // Bytes below 0x20 and 0x7f turn into a backslash, x and two lowercase hex digits. Where a
    // literal is split before an e, the split keeps that letter from being read as a further hex
    // digit.
    const Case cases[] = {
        {"plainKey", "plainKey"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"line\r\nnext\ttab", "line\\x0d\\x0anext\\x09tab"},
        {"\x1f \x7f ~", "\\x1f \\x7f ~"},
        {"Gr\xC3\xBC\xC3\x9F" "e \x80\xff", "Gr\xC3\xBC\xC3\x9F" "e \x80\xff"}, // bytes from 0x80 up are text
        {"back\\slash", "back\\slash"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Escaped(c.read), c.logged) << c.logged;
}

} // namespace
