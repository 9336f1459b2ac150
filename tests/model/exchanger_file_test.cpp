/*
 * Runs the reader of the exchanger settings on text held in memory and compares the resulting
 * fields, or the whole error message, with fixed expectations. The valid example is the common
 * base: the success tests read it or texts written out in full, while most refused cases are the
 * example with one line changed or one line appended. Values, the line each key stood on and the
 * mode chosen by the water keys are checked together. The last test covers the path where the
 * settings are looked for, next to the characteristic.
 */
#include "model/exchanger_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The worked example's circuit, as a user would write it.
const std::string kExample =
    "# vymenik spaliny-voda\n"
    "cp_spalin = 1.047\n"
    "t_zpatecka = 50\n"
    "dt_min = 30\n"
    "t_spalin_min = 60\n"
    "t_vody_max = 90\n"
    "cp_vody = 4.186\n"
    "t_vystup = 70\n";

// The file name is fixed here, so it is what ends up in the settings' file field and at the start
// of each expected message.
bool Read(const std::string& text, ExchangerSettings& settings, std::string& error) {
    return ReadExchangerSettings(text, "vymenik.txt", settings, error);
}

TEST(ExchangerFile, ReadsTheExample) {
    ExchangerSettings s;
    std::string error;
    ASSERT_TRUE(Read(kExample, s, error)) << error;
    // The numbers are compared exactly, so the reader must produce the same double as the compiler
    // does for the literal.
    EXPECT_EQ(s.cpGas, 1.047);
    EXPECT_EQ(s.returnTemp, 50);
    EXPECT_EQ(s.minApproach, 30);
    EXPECT_EQ(s.minStackTemp, 60);
    EXPECT_EQ(s.maxWaterTemp, 90);
    EXPECT_EQ(s.cpWater, 4.186);
    // t_vystup is present and prutok_vody is not, which selects the variable flow.
    EXPECT_FALSE(s.fixedFlow);
    EXPECT_EQ(s.supplyTemp, 70);
    EXPECT_FALSE(s.hasReference);
    EXPECT_EQ(s.demandColumn, "");
    EXPECT_EQ(s.file, "vymenik.txt");
    EXPECT_EQ(s.lines[kKeyCpGas], 2);
    EXPECT_EQ(s.lines[kKeySupplyTemp], 8);
    EXPECT_EQ(s.lines[kKeyWaterFlow], 0);
    EXPECT_EQ(s.lines[kKeyReferenceTemp], 0);
}

// Windows' way of writing it: a BOM, CR LF, decimal commas, comments after values, blanks
// and tabs anywhere, the keys in any order, a fixed flow, t_ref and the demand's column.
TEST(ExchangerFile, ReadsNotepadsWayWithTheOptionalKeys) {
    const std::string text =
        "\xEF\xBB\xBF# z datoveho listu\r\n"
        "\r\n"
        "prutok_vody\t=\t0,3   # kg/s\r\n"
        "cp_vody=4,186\r\n"
        "  t_zpatecka = 50,0\r\n"
        "dt_min = 30\r\n"
        "t_spalin_min = 6e1\r\n"
        "t_vody_max = 90\r\n"
        "cp_spalin = 1,047\r\n"
        "t_ref = -5,5\r\n"
        "sloupec_tepla = Teplo [kW]\r\n";
    ExchangerSettings s;
    std::string error;
    ASSERT_TRUE(Read(text, s, error)) << error;
    EXPECT_TRUE(s.fixedFlow);
    // The value ends before the comment and its comma is read as a decimal point: 0,3 must give
    // exactly the double 0.3.
    EXPECT_EQ(s.waterFlow, 0.3);
    EXPECT_EQ(s.cpWater, 4.186);
    EXPECT_EQ(s.cpGas, 1.047);
    EXPECT_EQ(s.minStackTemp, 60);
    EXPECT_TRUE(s.hasReference);
    EXPECT_EQ(s.referenceTemp, -5.5);
    // A text value keeps its inner blank and brackets; only the surrounding blanks and the
    // carriage return go.
    EXPECT_EQ(s.demandColumn, "Teplo [kW]");
    EXPECT_EQ(s.lines[kKeyWaterFlow], 3);
    EXPECT_EQ(s.lines[kKeyDemandColumn], 11);
}

// The limits themselves are valid (above t_zpatecka: only strictly).
TEST(ExchangerFile, AcceptsEachRangesEnds) {
    // The return is at 5, so 5.001 is just above it for the water maximum. The supply equals that
    // maximum, which is allowed: only its lower end is strict.
    const std::string low =
        "cp_spalin = 0.95\nt_zpatecka = 5\ndt_min = 1\nt_spalin_min = 20\nt_vody_max = 5.001\n"
        "cp_vody = 3\nt_vystup = 5.001\nt_ref = -30\nsloupec_tepla = 3\n";
    // The flow stands here in place of t_vystup because the two keys exclude each other, so the
    // upper end of each mode needs a text of its own.
    const std::string high =
        "cp_spalin = 1.3\nt_zpatecka = 140\ndt_min = 100\nt_spalin_min = 250\nt_vody_max = 150\n"
        "cp_vody = 4.3\nprutok_vody = 10\nt_ref = 100\n";
    ExchangerSettings s;
    std::string error;
    EXPECT_TRUE(Read(low, s, error)) << error;
    // The column stays text even when it looks like a number.
    EXPECT_EQ(s.demandColumn, "3");
    // The settings still hold the first read's result, t_vystup included. Keys from an earlier
    // read must therefore not count as repeated, nor as a clash with prutok_vody.
    EXPECT_TRUE(Read(high, s, error)) << error;
}

// One refused text with the complete message expected for it; the name only labels the case in the
// test output.
struct BadFile {
    const char* name;
    std::string text;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// kExample with one line replaced (line from 1), or a line added at the end.
std::string Replaced(int line, const std::string& with) {
    std::string text;
    int number = 0;
    std::size_t start = 0;
    // Relies on the example ending with a newline. Otherwise find would return npos, end + 1 would
    // wrap to 0 and the loop would start again from the first line.
    while (start < kExample.size()) {
        const std::size_t end = kExample.find('\n', start);
        // The newline is added back for replaced and copied lines alike, so an empty replacement
        // leaves a blank line and later lines keep their numbers.
        text += (++number == line ? with : kExample.substr(start, end - start)) + "\n";
        start = end + 1;
    }
    return text;
}

class BadExchangerFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadExchangerFile, IsRefusedNamingTheLineTheKeyAndTheRange) {
    ExchangerSettings s;
    // 7 lies outside the range of cp_spalin, so no value read from a file could be mistaken for
    // it. Cases that fail on a later line thus show that nothing was stored on the way.
    s.cpGas = 7;
    std::string error;
    EXPECT_FALSE(Read(GetParam().text, s, error));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_EQ(s.cpGas, 7);  // the settings as they were
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadExchangerFile,
    ::testing::Values(
        BadFile{"NoEquals", Replaced(3, "t_zpatecka 50"),
                "vymenik.txt, radek 3: chybi znak = (radek ma tvar klic = hodnota)"},
        BadFile{"UnknownKey", kExample + "t_vstup = 60\n",
                "vymenik.txt, radek 9: neznamy klic t_vstup (klice: cp_spalin, t_zpatecka, dt_min, "
                "t_spalin_min, t_vody_max, cp_vody, t_vystup, prutok_vody, t_ref, sloupec_tepla)"},
        BadFile{"KeyTwice", kExample + "dt_min = 20\n",
                "vymenik.txt, radek 9: klic dt_min je zadan podruhe (poprve na radku 4)"},
        BadFile{"KeyMissing", Replaced(7, "# cp_vody = 4.186"),
                "vymenik.txt: chybi klic cp_vody (rozsah 3 az 4.3 kJ/(kg.K))"},
        BadFile{"NoValue", Replaced(4, "dt_min ="),
                "vymenik.txt, radek 4: u klice dt_min chybi hodnota (rozsah 1 az 100 K)"},
        BadFile{"NotANumber", Replaced(2, "cp_spalin = 1,047 kJ"),
                "vymenik.txt, radek 2: cp_spalin = 1,047 kJ neni cislo (rozsah 0.95 az 1.3 kJ/(kg.K))"},
        BadFile{"PointAndComma", Replaced(2, "cp_spalin = 1.047,5"),
                "vymenik.txt, radek 2: cp_spalin = 1.047,5 neni cislo (rozsah 0.95 az 1.3 kJ/(kg.K))"},
        BadFile{"CpInJoules", Replaced(2, "cp_spalin = 1047"),
                "vymenik.txt, radek 2: cp_spalin = 1047 je mimo rozsah 0.95 az 1.3 kJ/(kg.K) "
                "(zadano v J/(kg.K)? zadejte kJ/(kg.K))"},
        BadFile{"WaterCpInJoules", Replaced(7, "cp_vody = 4186"),
                "vymenik.txt, radek 7: cp_vody = 4186 je mimo rozsah 3 az 4.3 kJ/(kg.K) "
                "(zadano v J/(kg.K)? zadejte kJ/(kg.K))"},
        BadFile{"ReturnTooCold", Replaced(3, "t_zpatecka = 4.9"),
                "vymenik.txt, radek 3: t_zpatecka = 4.9 je mimo rozsah 5 az 140 st. C"},
        BadFile{"ApproachZero", Replaced(4, "dt_min = 0"),
                "vymenik.txt, radek 4: dt_min = 0 je mimo rozsah 1 az 100 K"},
        BadFile{"StackTooHot", Replaced(5, "t_spalin_min = 251"),
                "vymenik.txt, radek 5: t_spalin_min = 251 je mimo rozsah 20 az 250 st. C"},
        BadFile{"WaterMaxAtReturn", Replaced(6, "t_vody_max = 50"),
                "vymenik.txt, radek 6: t_vody_max = 50 je mimo rozsah nad t_zpatecka 50 az 150 st. C"},
        BadFile{"WaterMaxAbove150", Replaced(6, "t_vody_max = 151"),
                "vymenik.txt, radek 6: t_vody_max = 151 je mimo rozsah nad t_zpatecka 50 az 150 st. C"},
        BadFile{"SupplyAboveMax", Replaced(8, "t_vystup = 95"),
                "vymenik.txt, radek 8: t_vystup = 95 je mimo rozsah nad t_zpatecka 50 az t_vody_max 90 st. C"},
        BadFile{"SupplyAtReturn", Replaced(8, "t_vystup = 50"),
                "vymenik.txt, radek 8: t_vystup = 50 je mimo rozsah nad t_zpatecka 50 az t_vody_max 90 st. C"},
        BadFile{"FlowZero", Replaced(8, "prutok_vody = 0"),
                "vymenik.txt, radek 8: prutok_vody = 0 je mimo rozsah nad 0 az 10 kg/s"},
        BadFile{"FlowAbove10", Replaced(8, "prutok_vody = 10.5"),
                "vymenik.txt, radek 8: prutok_vody = 10.5 je mimo rozsah nad 0 az 10 kg/s"},
        BadFile{"ReferenceTooCold", kExample + "t_ref = -31\n",
                "vymenik.txt, radek 9: t_ref = -31 je mimo rozsah -30 az 100 st. C"},
        BadFile{"BothModes", kExample + "prutok_vody = 0.3\n",
                "vymenik.txt, radek 9: prutok_vody nejde spolu s t_vystup (radek 8); zadejte jen "
                "jeden z nich"},
        BadFile{"NeitherMode", Replaced(8, ""),
                "vymenik.txt: chybi klic t_vystup nebo prutok_vody (zadejte jeden z nich: t_vystup "
                "teplotu vody za vymenikem pri promennem prutoku, prutok_vody staly prutok)"},
        BadFile{"EmptyColumn", kExample + "sloupec_tepla =   # doplnit\n",
                "vymenik.txt, radek 9: u klice sloupec_tepla chybi hodnota (nazev nebo cislo "
                "sloupce profilu)"},
        BadFile{"Empty", "", "vymenik.txt: chybi klic cp_spalin (rozsah 0.95 az 1.3 kJ/(kg.K))"}));

TEST(ExchangerFile, BesideTheCharacteristic) {
    // Without a directory the result is the bare name; the other cases keep everything up to the
    // last separator, slash or backslash, whatever the characteristic is called.
    EXPECT_EQ(ExchangerFileBeside("data.txt"), "vymenik.txt");
    EXPECT_EQ(ExchangerFileBeside("/srv/c30/data.txt"), "/srv/c30/vymenik.txt");
    EXPECT_EQ(ExchangerFileBeside("C:\\Turbina\\data.txt"), "C:\\Turbina\\vymenik.txt");
    EXPECT_EQ(ExchangerFileBeside("../jine/c30.txt"), "../jine/vymenik.txt");
}

}  // namespace
