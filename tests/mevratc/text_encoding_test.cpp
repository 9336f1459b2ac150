// The Windows-1250 messages in UTF-8, against glibc's iconv for every byte.

#include "profile/cells/text_encoding.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "model/messages.h"

namespace {

std::string IconvUtf8(const std::string& windows1250) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    EXPECT_NE(cd, iconv_t(-1));
    std::string in = windows1250, out(4 * in.size() + 4, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const std::size_t result = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (result == std::size_t(-1)) return "(no such character)";
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Utf8FromWindows1250, AgreesWithIconvOnEveryByte) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, char(byte));
        const std::string want = IconvUtf8(one);
        if (want == "(no such character)") {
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
    EXPECT_EQ(Utf8FromWindows1250(kMsgLoadBeforeProfile),
              "Charakteristika není načtena: nejdříve ji načtěte tlačítkem \"Nacti data z disku\" "
              "(data.txt v pracovním adresáři).");
}

TEST(DisplayWidth, CountsCharactersNotBytes) {
    EXPECT_EQ(DisplayWidth(""), 0u);
    EXPECT_EQ(DisplayWidth("Výkon [kW]"), 10u);
    EXPECT_EQ(DisplayWidth("\xE2\x82\xAC"), 1u);  // the euro sign, three bytes
}

}  // namespace
