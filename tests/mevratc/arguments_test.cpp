// The command lines mevratc takes, and the ones it refuses.

#include "mevratc/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one parse leaves behind. The return value stands beside the arguments and the error,
// because the tests also look at fields after a refusal: typo is read when ok is false.
struct Parsed {
    bool ok;
    Arguments arguments;
    std::string error;
};

// Runs ParseArguments on a command line written without the program's name. The vector comes by
// value, so the insert below changes a copy and the tables' rows stay as written.
Parsed Parse(std::vector<const char*> argv) {
    // Stands where main's argv[0] does, so the first argument of a row has index 1. The indexes
    // expected in the tables count from there.
    argv.insert(argv.begin(), "mevratc");
    Parsed p{};
    // The count is taken after the insert and so includes the program's name. No null pointer
    // closes the array as it does main's argv, so the parser has to stop by the count alone.
    p.ok = ParseArguments(int(argv.size()), argv.data(), p.arguments, p.error);
    return p;
}

TEST(Arguments, TakesTheUsages) {
    struct Case {
        std::vector<const char*> argv;
        Mode mode;
        // "data.txt" is expected wherever no -d is in force. That includes {"--", "-d"}, where the
        // -d after "--" is an operand and takes no file name.
        const char* dataFile;
        const char* plotFile;
        // Positions in argv, not values: "-d x.txt 25 -5 .5" has its powers at 3, 4 and 5, and "25
        // --plot p.svg 30" at 1 and 4. A leading dash does not make -5 or -.5e1 an option.
        std::vector<int> powers;
        // Last and with a default, so that rows without --report can leave it out.
        const char* reportFile = "";
    } cases[] = {
        {{"25"}, Mode::kPoints, "data.txt", "", {1}},
        {{"-d", "x.txt", "25", "-5", ".5"}, Mode::kPoints, "x.txt", "", {3, 4, 5}},
        {{"25", "--plot", "p.svg", "30"}, Mode::kPoints, "data.txt", "p.svg", {1, 4}},
        {{"--csv"}, Mode::kCsv, "data.txt", "", {}},
        {{"--csv", "-d", "y"}, Mode::kCsv, "y", "", {}},
        {{"--csv", "--report", "r.html"}, Mode::kCsv, "data.txt", "", {}, "r.html"},
        {{"--report", "r.html", "-d", "y", "--csv"}, Mode::kCsv, "y", "", {}, "r.html"},
        {{"--table"}, Mode::kTable, "data.txt", "", {}},
        {{"--table", "--plot", "t.svg"}, Mode::kTable, "data.txt", "t.svg", {}},
        {{"--plot", "p.svg"}, Mode::kPlot, "data.txt", "p.svg", {}},
        {{"--", "-d"}, Mode::kBeside, "data.txt", "", {2}},  // no power: a profile named alone
        {{"-", "-.5e1"}, Mode::kPoints, "data.txt", "", {1, 2}},
        {{"--help"}, Mode::kHelp, "data.txt", "", {}},
        {{"-h", "--csv", "25"}, Mode::kHelp, "data.txt", "", {3}},
        {{"--help", "-h", "--help"}, Mode::kHelp, "data.txt", "", {}},  // asked twice, still help
        {{"--version"}, Mode::kVersion, "data.txt", "", {}},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.argv);
        // Fatal, unlike the checks below: the fields of a refused line are not worth comparing.
        // The first refused row therefore ends the test, and the rows after it go unchecked.
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(p.arguments.mode, c.mode) << c.argv[0];
        EXPECT_EQ(p.arguments.dataFile, c.dataFile);
        EXPECT_EQ(p.arguments.plotFile, c.plotFile);
        // Holds for help as well: "-h --csv 25" still records the power at 3, so asking for help
        // does not stop the reading of the rest.
        EXPECT_EQ(p.arguments.powerIndexes, c.powers);
        EXPECT_EQ(p.arguments.reportFile, c.reportFile);
    }
}

// Some rows hold more than one thing to say and so fix which is said. "--help --interval 0"
// reports the interval, so help does not excuse a bad value. For the interval, 1e30 is a number
// over the day's 1440 minutes, while 1e39 is beyond the largest float (about 3.4e38) and gets the
// message for what is no positive number.
TEST(Arguments, RefusesWhatIsNotAUsage) {
    struct Case {
        std::vector<const char*> argv;
        // The whole message, compared letter for letter, so a new wording in the parser needs the
        // same change here.
        const char* error;
    } cases[] = {
        {{}, "chybi vykon nebo volba"},
        {{"-d", "x.txt"}, "chybi vykon nebo volba"},
        {{"-x", "25"}, "neznama volba -x"},
        // Nothing but dashes and slashes: no name to compare with the options.
        {{"---"}, "neznama volba ---"},
        {{"--/"}, "neznama volba --/"},
        {{"--/-/", "25"}, "neznama volba --/-/"},
        {{"-d"}, "u volby -d chybi nazev souboru"},
        {{"25", "--plot"}, "u volby --plot chybi nazev souboru"},
        {{"25", "--plot", ""}, "u volby --plot chybi nazev souboru"},
        {{"-d", "a", "-d", "b", "25"}, "volba -d je zadana dvakrat"},
        {{"--csv", "--csv"}, "volba --csv je zadana dvakrat"},
        {{"--csv", "a.csv", "b.csv"}, "--csv cte jeden profil, zadano souboru 2"},
        {{"--csv", "--plot", "p.svg"}, "--csv nejde spojit s --table ani s --plot"},
        {{"--table", "25"}, "--table nejde spojit s vykony"},
        {{"--report", "r.html", "25"}, "--report jde jen s --csv"},
        {{"--table", "--report", "r.html"}, "--report jde jen s --csv"},
        {{"--csv", "--report"}, "u volby --report chybi nazev souboru"},
        {{"--csv", "--report", "a", "--report", "b"}, "volba --report je zadana dvakrat"},
        {{"--plot", "a", "--plot", "b"}, "volba --plot je zadana dvakrat"},
        {{"--csv", "--column"}, "u volby --column chybi cislo nebo nazev sloupce"},
        {{"--csv", "--interval", "0"}, "--interval 0: pocet minut musi byt kladne cislo"},
        {{"--csv", "--interval", "15 min"}, "--interval 15 min: pocet minut musi byt kladne cislo"},
        {{"--csv", "--interval", "1440.1"}, "--interval 1440.1: radek muze platit nejvyse den, 1440 minut"},
        {{"--csv", "--interval", "1e30"}, "--interval 1e30: radek muze platit nejvyse den, 1440 minut"},
        {{"--csv", "--interval", "1e39"}, "--interval 1e39: pocet minut musi byt kladne cislo"},
        {{"--help", "--interval", "0"}, "--interval 0: pocet minut musi byt kladne cislo"},
        {{"--column", "2", "25"}, "--column, --interval a --unit patri k --csv"},
        {{"--interval", "15", "--table"}, "--column, --interval a --unit patri k --csv"},
        {{"--unit", "W", "25"}, "--column, --interval a --unit patri k --csv"},
        {{"--csv", "--unit"}, "u volby --unit chybi jednotka (kW, W, MW, kWh, Wh nebo MWh)"},
        {{"--csv", "--unit", "kVA"}, "--unit kVA: neznama jednotka, zadejte kW, W, MW, kWh, Wh nebo MWh"},
        {{"--csv", "--unit", "W", "--unit", "W"}, "volba --unit je zadana dvakrat"},
        {{"--vymenik", "25"}, "chybi vykon nebo volba"},  // 25 is the file's name
        {{"25", "--vymenik"}, "u volby --vymenik chybi nazev souboru"},
        {{"--vymenik", "a", "--vymenik", "b", "25"}, "volba --vymenik je zadana dvakrat"},
        {{"--csv", "--teplo"}, "u volby --teplo chybi cislo nebo nazev sloupce"},
        {{"--teplo", "3", "25"}, "--teplo patri k profilu (--csv nebo PROFIL)"},
        {{"--table", "--teplo", "3"}, "--teplo patri k profilu (--csv nebo PROFIL)"},
        {{"--teplo", "3", "--plot", "p.svg"}, "--teplo patri k profilu (--csv nebo PROFIL)"},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.argv);
        // Not fatal, so one line wrongly accepted does not hide the rows after it.
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.error, c.error);
        // None of these messages proposes another option, not even the one for the unknown -x, so
        // the flag must stay down after each of these refusals.
        EXPECT_FALSE(p.arguments.typo) << c.error;
    }
}

// The exchanger's file for every usage that computes points; the heat demand's column for a
// profile, named with --csv or alone.
TEST(Arguments, TakesTheExchangerAndTheHeatDemandsColumn) {
    // The options come in different orders. "--teplo 3 --csv p.csv" is taken although --teplo
    // stands before what makes it valid, so whether options go together can be judged only after
    // the last argument.
    struct Case {
        std::vector<const char*> argv;
        Mode mode;
        const char* exchangerFile;
        // The text as typed, a number ("3") or a heading ("Teplo"); the parser does not turn it
        // into an index. It is accepted without --vymenik too.
        const char* heatColumn;
    } cases[] = {
        {{"--vymenik", "v.txt", "25"}, Mode::kPoints, "v.txt", ""},
        {{"--table", "--vymenik", "v.txt"}, Mode::kTable, "v.txt", ""},
        {{"--csv", "--vymenik", "v.txt", "--teplo", "Teplo"}, Mode::kCsv, "v.txt", "Teplo"},
        {{"--teplo", "3", "--csv", "p.csv"}, Mode::kCsv, "", "3"},
        {{"p.csv", "--teplo", "3"}, Mode::kBeside, "", "3"},
        {{"-d", "d.txt", "--vymenik", "v.txt", "--teplo", "3", "p.csv"}, Mode::kBeside, "v.txt", "3"},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.argv);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(p.arguments.mode, c.mode) << c.argv[0];
        EXPECT_EQ(p.arguments.exchangerFile, c.exchangerFile);
        EXPECT_EQ(p.arguments.heatColumn, c.heatColumn);
    }
}

// Near enough covers other case, a missing or doubled dash or letter, and two letters swapped.
// "--report-all" is too far, although it begins with the whole of --report: four characters are
// left over.
TEST(Arguments, NamesTheOptionATypoMeant) {
    struct Case {
        const char* option;
        const char* error;  // "": no option is near enough to name
    } cases[] = {
        {"--csvx", "neznama volba --csvx, myslite --csv?"},
        {"-csv", "neznama volba -csv, myslite --csv?"},
        {"--CSV", "neznama volba --CSV, myslite --csv?"},
        {"--tabel", "neznama volba --tabel, myslite --table?"},
        {"--verison", "neznama volba --verison, myslite --version?"},
        {"--colum", "neznama volba --colum, myslite --column?"},
        {"--intreval", "neznama volba --intreval, myslite --interval?"},
        {"--vymennik", "neznama volba --vymennik, myslite --vymenik?"},
        {"/?", "neznama volba /?, myslite --help?"},
        {"-x", ""},
        {"--report-all", ""},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse({c.option});
        EXPECT_FALSE(p.ok) << c.option;
        // An empty text in the row stands for the plain message, which is built from the option
        // itself: "-x" expects "neznama volba -x" and nothing after it.
        if (*c.error) {
            EXPECT_EQ(p.error, c.error);
            // The flag goes with the proposal: up when the message names an option, down in the
            // other branch.
            EXPECT_TRUE(p.arguments.typo) << c.option;
        } else {
            EXPECT_EQ(p.error, std::string("neznama volba ") + c.option);
            EXPECT_FALSE(p.arguments.typo) << c.option;
        }
    }
}

// A lone dash means standard input even after "--", where "-d" becomes a file's name. Both ways of
// asking for standard input give the same empty name, so the two cannot be told apart afterwards.
TEST(Arguments, ReadsTheProfileFromStandardInputWithoutANameOrWithADash) {
    struct Case {
        std::vector<const char*> argv;
        const char* profileFile;  // "": standard input
    } cases[] = {
        {{"--csv"}, ""},
        {{"--csv", "-"}, ""},
        {{"-", "--csv"}, ""},
        {{"--csv", "--", "-"}, ""},
        {{"--csv", "rok.csv"}, "rok.csv"},
        {{"--csv", "--", "-d"}, "-d"},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.argv);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(p.arguments.mode, Mode::kCsv);
        EXPECT_EQ(p.arguments.profileFile, c.profileFile) << c.argv.back();
    }
}

TEST(Arguments, TakesAnIntervalUpToADayAsTheFloatTyped) {
    struct Case {
        const char* text;
        // A float on purpose: 15.1f is about 15.1000004, and that is the value expected, not the
        // double nearest to 15.1.
        float minutes;
    } cases[] = {{"15", 15}, {"15.1", 15.1f}, {"7.5", 7.5f}, {"1440", 1440},
                 {"1e-3", 1e-3f}};
    for (const Case& c : cases) {
        const Parsed p = Parse({"--csv", "--interval", c.text});
        ASSERT_TRUE(p.ok) << c.text << ": " << p.error;
        // Exact, with no tolerance: the float is widened to double without change, so minutes read
        // straight as a double would fail on 15.1. The row with 1440 shows that the limit itself
        // is allowed; 1440.1 is among the refusals.
        EXPECT_EQ(p.arguments.intervalMinutes, double(c.minutes)) << c.text;
    }
}

TEST(Arguments, TakesAProfileFileAndItsOptions) {
    const Parsed p = Parse({"--csv", "rok.csv", "--column", "Vykon", "--interval", "15"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.arguments.mode, Mode::kCsv);
    EXPECT_EQ(p.arguments.profileFile, "rok.csv");
    EXPECT_EQ(p.arguments.column, "Vykon");
    EXPECT_EQ(p.arguments.intervalMinutes, 15.0);
    // Neither operand-like word counts as a power: rok.csv is the profile and 15 belongs to
    // --interval.
    EXPECT_TRUE(p.arguments.powerIndexes.empty());
    // Without --unit the field stays empty instead of naming a default, so a unit not given can be
    // told from kW given.
    EXPECT_EQ(p.arguments.unit, "");
}

// --unit in any case gives the unit's own name.
TEST(Arguments, TakesAUnitWhateverItsCase) {
    const struct {
        const char* text;
        const char* unit;
    } cases[] = {{"kW", "kW"}, {"KW", "kW"}, {"w", "W"}, {"MW", "MW"}, {"kwh", "kWh"}, {"Wh", "Wh"},
                 {"MWH", "MWh"}};
    for (const auto& c : cases) {
        const Parsed p = Parse({"--csv", "--unit", c.text});
        ASSERT_TRUE(p.ok) << c.text << ": " << p.error;
        // The comparison minds case, so "MWH" has to come out as "MWh", not as typed.
        EXPECT_EQ(p.arguments.unit, c.unit) << c.text;
    }
}

// One operand that no power's rules accept, alone or with -d: a profile, as Explorer passes a
// file dropped on the program; anything else keeps its usage.
TEST(Arguments, TakesAProfileNamedAloneWhenItIsNoPower) {
    const struct {
        std::vector<const char*> argv;
        Mode mode;
        const char* profileFile;
        // Tells a -d that was typed from the default name, which dataFile alone cannot do: "-d
        // data.txt" would leave the same text there.
        bool dataFileGiven;
    } cases[] = {
        {{"PROFIL.csv"}, Mode::kBeside, "PROFIL.csv", false},
        {{"C:\\Data\\leto 2025.csv"}, Mode::kBeside, "C:\\Data\\leto 2025.csv", false},
        {{"7,5"}, Mode::kBeside, "7,5", false},  // no power: its rejection shows if it opens nothing
        {{"-d", "x.txt", "rok.csv"}, Mode::kBeside, "rok.csv", true},
        {{"--", "-profil.csv"}, Mode::kBeside, "-profil.csv", false},
        {{"25"}, Mode::kPoints, "", false},
        {{"2.5d1"}, Mode::kPoints, "", false},
        {{"  25  "}, Mode::kPoints, "", false},
        {{"-"}, Mode::kPoints, "", false},
        {{""}, Mode::kPoints, "", false},  // names no file: a power, rejected later
        {{"rok.csv", "25"}, Mode::kPoints, "", false},
        {{"rok.csv", "--plot", "p.svg"}, Mode::kPoints, "", false},
        {{"--csv", "rok.csv"}, Mode::kCsv, "rok.csv", false},
        {{"-d", "x.txt", "25"}, Mode::kPoints, "", true},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.argv);
        // Lines with an operand that is no power pass here too, such as "rok.csv 25": with two
        // operands both count as powers, and the parser does not refuse the first.
        ASSERT_TRUE(p.ok) << c.argv.back() << ": " << p.error;
        EXPECT_EQ(p.arguments.mode, c.mode) << c.argv.back();
        EXPECT_EQ(p.arguments.profileFile, c.profileFile) << c.argv.back();
        EXPECT_EQ(p.arguments.dataFileGiven, c.dataFileGiven) << c.argv.back();
    }
    // Options of the profile mode belong to --csv also beside a profile named alone.
    EXPECT_FALSE(Parse({"rok.csv", "--column", "2"}).ok);
    // Only the refusal is checked in these two, not its text; the messages for --column and
    // --report without --csv are in the table of refusals.
    EXPECT_FALSE(Parse({"rok.csv", "--report", "r.html"}).ok);
}

}  // namespace
