#include "mevratc/arguments.h"

#include <cstring>
#include <set>

const char kUsage[] =
    "Pouziti:\n"
    "  mevratc [-d SOUBOR] [--plot OBRAZEK.svg] VYKON...   pracovni body pro zadane vykony\n"
    "  mevratc [-d SOUBOR] --csv [--report ZPRAVA.html] < profil\n"
    "                                                      profil (vykon na radek) do CSV,\n"
    "                                                      se zpravou (HTML) s --report\n"
    "  mevratc [-d SOUBOR] --table [--plot OBRAZEK.svg]    nactena tabulka\n"
    "  mevratc [-d SOUBOR] --plot OBRAZEK.svg              obrazek charakteristiky (SVG)\n"
    "Charakteristika se cte ze SOUBORU, jinak z data.txt v pracovnim adresari.\n"
    "Navratovy kod: 0 vse v rozsahu, 1 nektery radek mimo rozsah, 2 chyba (vystup neuplny).\n";

namespace {

// A power may start with a minus sign; an option is a dash and a letter.
bool LooksLikeOption(const char* argument) {
    return argument[0] == '-' && ((argument[1] >= 'a' && argument[1] <= 'z') ||
                                  (argument[1] >= 'A' && argument[1] <= 'Z') ||
                                  (argument[1] == '-' && argument[2] != '\0'));
}

}  // namespace

bool ParseArguments(int argc, const char* const* argv, Arguments& arguments, std::string& error) {
    bool csv = false, table = false, help = false, optionsEnded = false;
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (!optionsEnded && std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !LooksLikeOption(argument)) {
            arguments.powerIndexes.push_back(i);
            continue;
        }
        const std::string option = argument;
        if (option == "-h" || option == "--help") {
            help = true;
            continue;
        }
        bool* flag = option == "--csv" ? &csv : option == "--table" ? &table : nullptr;
        std::string* file = option == "-d" ? &arguments.dataFile
                          : option == "--plot" ? &arguments.plotFile
                          : option == "--report" ? &arguments.reportFile : nullptr;
        if (!flag && !file) {
            error = "neznama volba " + option;
            return false;
        }
        if (!given.insert(option).second) {
            error = "volba " + option + " je zadana dvakrat";
            return false;
        }
        if (flag) *flag = true;
        if (file) {
            if (i + 1 == argc || argv[i + 1][0] == '\0') {
                error = "u volby " + option + " chybi nazev souboru";
                return false;
            }
            *file = argv[++i];
        }
    }

    const bool powers = !arguments.powerIndexes.empty();
    const bool plot = !arguments.plotFile.empty();
    if (help) {
        arguments.mode = Mode::kHelp;
    } else if (!arguments.reportFile.empty() && !csv) {
        error = "--report jde jen s --csv";
        return false;
    } else if (csv) {
        if (table || plot || powers) {
            error = "--csv nejde spojit s --table, --plot ani s vykony";
            return false;
        }
        arguments.mode = Mode::kCsv;
    } else if (table) {
        if (powers) {
            error = "--table nejde spojit s vykony";
            return false;
        }
        arguments.mode = Mode::kTable;
    } else if (powers) {
        arguments.mode = Mode::kPoints;
    } else if (plot) {
        arguments.mode = Mode::kPlot;
    } else {
        error = "chybi vykon nebo volba";
        return false;
    }
    return true;
}
