#include "model/messages.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct MessageCase {
    LoadOutcome outcome;
    const char* text;  // Windows-1250 bytes
};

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

TEST(Messages, CalculationTextsAreExact) {
    EXPECT_STREQ(kMsgNoData, "Nemam vstupni data.");
    EXPECT_STREQ(kMsgOutOfRange, "Hodnota Realneho el. vykonu mimo rozsah.");
}

}  // namespace
