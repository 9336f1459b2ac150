/*
 * Compares the texts for load outcomes byte by byte with expected Windows-1250 strings, then
 * checks those texts and the fixed messages as a group. The group check looks at the closing full
 * stop, the permitted bytes and that no two messages are equal.
 */
#include "model/messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A hex escape in the text runs on through every hex digit after it, so a letter from a to f
// directly behind one needs a separate literal.
struct MessageCase {
    LoadOutcome outcome;
    const char* text;  // Windows-1250 bytes
};

// Prints the status as a number, which keeps the raw Windows-1250 bytes out of the case's label.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << int(c.outcome.status); }

class LoadMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(LoadMessageTest, NamesTheProblemInCzech) {
    EXPECT_EQ(LoadMessage(GetParam().outcome), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadMessageTest,
    ::testing::Values(
        MessageCase{{LoadStatus::kLoaded, 0}, "Vstupn\xED soubor nacten."},
        MessageCase{{LoadStatus::kCannotOpen, 0}, "Vstupn\xED soubor nelze otevrit."},
        MessageCase{{LoadStatus::kNumberMissing, 87},
                    "Vstupn\xED soubor je chybny: cislo 87 chybi nebo neni cislo."},
        MessageCase{{LoadStatus::kNumberOutOfRange, 1},
                    "Vstupn\xED soubor je chybny: cislo 1 je mimo rozsah."},
        MessageCase{{LoadStatus::kPowersNotAscending, 29},
                    "Vstupn\xED soubor je chybny: vykony nejsou vzestupne (bod 29)."}));

// The dialog converts the messages from Windows-1250: a text saved as UTF-8 (or a letter from
// another code page) would show as wrong letters. Each message says something else, too.
TEST(Messages, AreDistinctCzechSentencesInWindows1250) {
    const std::string czechLetters =
        "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E"   // acdeeinorstuuyz
        "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E";  // the capitals
    const std::string messages[] = {
        kMsgCannotOpen, kMsgLoaded, kMsgNoData, kMsgOutOfRange, kMsgLoadBeforeProfile,
        LoadMessage({LoadStatus::kNumberMissing, 1}), LoadMessage({LoadStatus::kNumberOutOfRange, 1}),
        LoadMessage({LoadStatus::kPowersNotAscending, 1})};
    for (const std::string& message : messages) {
        // Must come first and stop the test, because back() on an empty string is undefined.
        ASSERT_FALSE(message.empty());
        EXPECT_EQ(message.back(), '.') << message;
        // With a signed char the accented bytes would be negative, and the number printed on
        // failure would be too.
        for (unsigned char c : message)
            EXPECT_TRUE((c >= 0x20 && c < 0x7F) || czechLetters.find(char(c)) != std::string::npos)
                << message << ": byte " << int(c);
        for (const std::string& other : messages) {
            // Addresses tell an entry from itself, so two separate entries with equal text are
            // still compared and fail.
            if (&other != &message) {
                EXPECT_NE(message, other);
            }
        }
    }
}

}  // namespace
