// A column of numbers that no heading names a time: the time when its rows step as only a
// clock's do, never a meter reading, a counter or a column of the right range stepping
// otherwise.

#include "profile/time/numbered_time_column.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "profile/dialect/dialect.h"

namespace {

TEST(NumberedTimeColumn, IsTheTimeOnlyWhenItStepsAsAClock) {
    using F = TimestampForm;
    struct Case {
        const char* what;
        std::vector<std::string_view> cells;
        char decimalSeparator;
        F form;
    } cases[] = {
        {"Excel's days, hourly, ten decimals",
         {"45354,1250000000", "45354,1666666667", "45354,2083333333", "45354,2500000000", "45354,2916666667"},
         ',', F::kExcelSerial},
        {"Excel's days, quarter hours, as Excel writes them (zeros dropped)",
         {"45354", "45354.0104166667", "45354.0208333333", "45354.03125", "45354.0416666667", "45354.0520833333"},
         '.', F::kExcelSerial},
        {"Excel's days over the spring change (1:45, then 3:00)",
         {"45382.0416666667", "45382.0520833333", "45382.0625", "45382.0729166667", "45382.125", "45382.1354166667",
          "45382.1458333333"},
         '.', F::kExcelSerial},
        {"seconds since 1970, quarter hours", {"1709873100", "1709874000", "1709874900", "1709875800", "1709876700"},
         ',', F::kEpochSeconds},
        {"milliseconds since 1970, minutes",
         {"1717200000000", "1717200060000", "1717200120000", "1717200180000", "1717200240000"}, '.',
         F::kEpochMilliseconds},
        {"newest first", {"1709876700", "1709875800", "1709874900", "1709874000", "1709873100"}, ',',
         F::kEpochSeconds},
        // The other steps on the step's grid: a gap, rows written again, a totals row's label.
        {"a gap of two steps and a totals row",
         {"1709873100", "1709874000", "1709874900", "1709877600", "1709878500", "1709879400", "Celkem"}, ',',
         F::kEpochSeconds},
        {"exports pasted over each other",
         {"1709873100", "1709874000", "1709874900", "1709875800", "1709874900", "1709875800", "1709876700",
          "1709877600", "1709878500"},
         ',', F::kEpochSeconds},
        // A meter reading or a counter in the range of a time does not step like one.
        {"a meter reading in kWh", {"45354,125", "45354,612", "45355,093", "45355,381", "45355,902", "45356,250"},
         ',', F::kNone},
        {"a steady load's meter reading: whole minutes, but 144 of them",
         {"45354,1", "45354,2", "45354,3", "45354,4", "45354,5", "45354,6"}, ',', F::kNone},
        {"a count by ones", {"45354", "45355", "45356", "45357", "45358", "45359"}, ',', F::kNone},
        {"a counter in seconds' range", {"1709873100", "1709873101", "1709873102", "1709873103", "1709873104"}, ',',
         F::kNone},
        {"a cumulative energy in Wh",
         {"1709873100", "1709874960", "1709877120", "1709878020", "1709880840", "1709881740"}, ',', F::kNone},
        // The range of a time, whole quarter hours, but no one step.
        {"irregular steps",
         {"1709873100", "1709874000", "1709875800", "1709876700", "1709879400", "1709880300", "1709883900",
          "1709884800", "1709886600", "1709889300"},
         ',', F::kNone},
        {"a step off the grid", {"1709873100", "1709874000", "1709874900", "1709875800", "1709876700", "1709877660"},
         ',', F::kNone},
        {"on the half minute", {"1709873130", "1709874030", "1709874930", "1709875830", "1709876730"}, ',',
         F::kNone},
        {"one number among the times off the minute",
         {"1709873100", "1709874000", "1709874900", "1709875800", "1709876701", "1709877600", "1709878500"}, ',',
         F::kNone},
        {"an Excel day of 1985", {"31199", "31199,0416666667", "31199,0833333333", "31199,125", "31199,1666666667"},
         ',', F::kNone},
        {"milliseconds of 2150",
         {"5680281600000", "5680282500000", "5680283400000", "5680284300000", "5680285200000"}, '.', F::kNone},
        {"Excel's days to four decimals, off the minute",
         {"45354,0104", "45354,0208", "45354,0313", "45354,0417", "45354,0521"}, ',', F::kNone},
        {"too few steps to tell", {"1709873100", "1709874000", "1709874900", "1709875800"}, ',', F::kNone},
        {"powers", {"12,5", "13,0", "11,25", "12", "14"}, ',', F::kNone},
        {"no cells", {}, ',', F::kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(DecideNumberedTime(c.cells, c.decimalSeparator), c.form) << c.what;
}

// In a profile without a header: the column that steps as a clock is the time, said; a meter
// reading beside the power is no time, and two columns of powers beside the time still ask.
TEST(NumberedTimeColumn, ReadsAHeaderlessProfileByItsSteps) {
    struct Case {
        std::string head;
        bool read;
        std::string text;  // the description, or the refusal
    } cases[] = {
        {"M\xC3\xA9rt\xC3\xA9kegys\xC3\xA9g;kWh\n45354,1250000000;29,597\n45354,1666666667;12,5\n"
         "45354,2083333333;13,1\n45354,2500000000;14\n45354,2916666667;15,25\n",
         true,
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, bez zahlavi, cas ve sloupci 1 (seriove "
         "cislo Excelu, poznano podle pravidelnych kroku), vykon ve sloupci 2, jednotka kWh (z uvodu, radek 1), "
         "na kW: kWh * 60 / 60 min"},
        {"Jednotka\tkWh\n2024-03-08T05:45:00\t1709873100000\t1,156\n2024-03-08T05:45:00\t1709874000000\t4,341\n"
         "2024-03-08T05:45:00\t1709874900000\t5,595\n2024-03-08T05:45:00\t1709875800000\t3,564\n"
         "2024-03-08T05:45:00\t1709876700000\t3,079\n",
         true,
         "UTF-8, oddelovac tabulator, desetinna carka, konce radku LF, bez zahlavi, cas ve sloupci 2 (milisekundy "
         "od 1.1.1970 UTC, poznano podle pravidelnych kroku), vykon ve sloupci 3, jednotka kWh (z uvodu, radek 1), "
         "na kW: kWh * 60 / 15 min"},
        {"Einheit,kW\n1709876700,2.5\n1709875800,3\n1709874900,4.25\n1709874000,5\n1709873100,6\n", true,
         "UTF-8, oddelovac carka, desetinna tecka, konce radku LF, bez zahlavi, cas ve sloupci 1 (sekundy od "
         "1.1.1970 UTC, od nejnovejsiho, poznano podle pravidelnych kroku), vykon ve sloupci 2, jednotka kW (z "
         "uvodu, radek 1)"},
        // Text in aligned columns (a time that stands still, then seconds since 1970), a totals
        // row one cell short.
        {"M\xC3\xA9rt\xC3\xA9kegys\xC3\xA9g         kWh\r\n2024-03-08T05:45:00  1709873100    1,156\r\n"
         "2024-03-08T05:45:00  1709874000    4,341\r\n2024-03-08T05:45:00  1709874900    5,595\r\n"
         "2024-03-08T05:45:00  1709875800    3,564\r\n2024-03-08T05:45:00  1709876700    3,079\r\n"
         "\xC3\x98                               17,735\r\n",
         true,
         "UTF-8, oddelovac mezery (zarovnane sloupce), desetinna carka, konce radku CR LF, bez zahlavi, cas ve "
         "sloupci 2 (sekundy od 1.1.1970 UTC, poznano podle pravidelnych kroku), vykon ve sloupci 3, jednotka kWh "
         "(z uvodu, radek 1), na kW: kWh * 60 / 15 min"},
        {"Jednotka;kW\n45354,125;29,597\n45354,612;12,5\n45355,093;13,1\n45355,381;14\n45355,902;15,25\n", false,
         "vic ciselnych sloupcu: 1, 2; vyberte jeden volbou --column CISLO|NAZEV"},
        {"Jednotka;kW\n1709873100;29,597;12,5\n1709874000;12,5;3\n1709874900;13,1;4\n1709875800;14;5\n"
         "1709876700;15,25;6\n",
         false, "vic ciselnych sloupcu: 2, 3; vyberte jeden volbou --column CISLO|NAZEV"},
    };
    for (const Case& c : cases) {
        ProfileDialect dialect;
        std::string error;
        const bool read = DetectDialect(c.head, true, {}, dialect, error);
        EXPECT_EQ(read, c.read) << c.head << ": " << error;
        EXPECT_EQ(read ? DescribeDialect(dialect) : error, c.text) << c.head;
    }
}

}  // namespace
