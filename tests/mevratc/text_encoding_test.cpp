// The Windows-1250 messages in UTF-8, against glibc's iconv for every byte.

#include "profile/cells/text_encoding.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "model/messages.h"

namespace {

std::string IconvUtf8(const std::string& windows1250) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns
    // a string.
    EXPECT_NE(cd, iconv_t(-1));
    // A character takes at most four bytes in UTF-8, so the output cannot run out of room and a
    // failed conversion comes from the input.
    std::string in = windows1250, out(4 * in.size() + 4, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const std::size_t result = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (result == std::size_t(-1)) return "(no such character)";
    // iconv lowers outLeft by the bytes it wrote, so this cuts off the unused zeros.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Utf8FromWindows1250, AgreesWithIconvOnEveryByte) {
    // Starts at 1, so the zero byte is not compared.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, char(byte));
        const std::string want = IconvUtf8(one);
        if (want == "(no such character)") {
            // A byte without a character in the code page must give a replacement, not vanish or
            // end the conversion.
            EXPECT_EQ(Utf8FromWindows1250(one), "\xEF\xBF\xBD") << byte;  // U+FFFD
        } else {
            EXPECT_EQ(Utf8FromWindows1250(one), want) << byte;
        }
    }
}

TEST(Utf8FromWindows1250, ConvertsTheMessages) {
    EXPECT_EQ(Utf8FromWindows1250(kMsgCannotOpen), "Vstupní soubor nelze otevrit.");
    EXPECT_EQ(Utf8FromWindows1250(kMsgLoaded), "Vstupní soubor nacten.");
    EXPECT_EQ(Utf8FromWindows1250(kMsgOutOfRange), "Hodnota Realneho el. vykonu mimo rozsah.");
}

// The one decoder of UTF-8: RFC 3629's sequences, nothing overlong, no surrogate, nothing
// past U+10FFFF; a sequence the end cuts off is told from one that is wrong.
TEST(Utf8SequenceAt, ReadsOnlyWellFormedSequences) {
    struct Case {
        std::string bytes;
        int length;
        std::uint32_t code;
    } cases[] = {
        {"A", 1, 'A'},
        {"\xC3\xBD", 2, 0xFD},           // ý
        {"\xE2\x82\xAC", 3, 0x20AC},     // €
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"\x80", 0, 0},                  // a continuation byte alone
        {"\xC0\xAF", 0, 0},              // overlong '/'
        {"\xE0\x80\xAF", 0, 0},          // overlong '/'
        {"\xED\xA0\x80", 0, 0},          // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},      // past U+10FFFF
        {"\xF5\x80\x80\x80", 0, 0},
        {"\xC3" "A", 0, 0},             // not continued
        {"\xE2\x82", -1, 0},             // cut off
        {"\xF0", -1, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t code = 0;
        const int length = Utf8SequenceAt(c.bytes.data(), c.bytes.data() + c.bytes.size(), code);
        EXPECT_EQ(length, c.length) << c.bytes;
        if (length > 0) {
            EXPECT_EQ(code, c.code) << c.bytes;
        }
    }
    // Its readers: each byte that is no character becomes '?' in Windows-1250.
    EXPECT_EQ(Windows1250FromUtf8("V\xC3\xBDkon \xED\xA0\x80 \xE2\x82\xAC"), "V\xFDkon ??? \x80");
}

TEST(DisplayWidth, CountsCharactersNotBytes) {
    EXPECT_EQ(DisplayWidth(""), 0u);
    EXPECT_EQ(DisplayWidth("Výkon [kW]"), 10u);
    EXPECT_EQ(DisplayWidth("\xE2\x82\xAC"), 1u);  // the euro sign, three bytes
}

}  // namespace
