// The command lines mevratc takes, and the ones it refuses.

#include "mevratc/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
    bool ok;
    Arguments arguments;
    std::string error;
};

Parsed Parse(std::vector<const char*> argv) {
    argv.insert(argv.begin(), "mevratc");
    Parsed p{};
    p.ok = ParseArguments(int(argv.size()), argv.data(), p.arguments, p.error);
    return p;
}

TEST(Arguments, TakesTheUsages) {
    struct Case {
        std::vector<const char*> argv;
        Mode mode;
        const char* dataFile;
        const char* plotFile;
        std::vector<int> powers;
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
        {{"--", "-d"}, Mode::kPoints, "data.txt", "", {2}},  // a power, rejected later
        {{"-", "-.5e1"}, Mode::kPoints, "data.txt", "", {1, 2}},
        {{"--help"}, Mode::kHelp, "data.txt", "", {}},
        {{"-h", "--csv", "25"}, Mode::kHelp, "data.txt", "", {3}},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.argv);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(p.arguments.mode, c.mode) << c.argv[0];
        EXPECT_EQ(p.arguments.dataFile, c.dataFile);
        EXPECT_EQ(p.arguments.plotFile, c.plotFile);
        EXPECT_EQ(p.arguments.powerIndexes, c.powers);
        EXPECT_EQ(p.arguments.reportFile, c.reportFile);
    }
}

TEST(Arguments, RefusesWhatIsNotAUsage) {
    struct Case {
        std::vector<const char*> argv;
        const char* error;
    } cases[] = {
        {{}, "chybi vykon nebo volba"},
        {{"-d", "x.txt"}, "chybi vykon nebo volba"},
        {{"-x", "25"}, "neznama volba -x"},
        {{"--csvx"}, "neznama volba --csvx"},
        {{"-d"}, "u volby -d chybi nazev souboru"},
        {{"25", "--plot"}, "u volby --plot chybi nazev souboru"},
        {{"25", "--plot", ""}, "u volby --plot chybi nazev souboru"},
        {{"-d", "a", "-d", "b", "25"}, "volba -d je zadana dvakrat"},
        {{"--csv", "--csv"}, "volba --csv je zadana dvakrat"},
        {{"--csv", "25"}, "--csv nejde spojit s --table, --plot ani s vykony"},
        {{"--csv", "--plot", "p.svg"}, "--csv nejde spojit s --table, --plot ani s vykony"},
        {{"--table", "25"}, "--table nejde spojit s vykony"},
        {{"--report", "r.html", "25"}, "--report jde jen s --csv"},
        {{"--table", "--report", "r.html"}, "--report jde jen s --csv"},
        {{"--csv", "--report"}, "u volby --report chybi nazev souboru"},
        {{"--csv", "--report", "a", "--report", "b"}, "volba --report je zadana dvakrat"},
        {{"--plot", "a", "--plot", "b"}, "volba --plot je zadana dvakrat"},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.argv);
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.error, c.error);
    }
}

}  // namespace
