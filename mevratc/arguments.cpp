#include "mevratc/arguments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>

#include "field/field_text.h"

const char kUsage[] =
    "Pouziti:\n"
    "  mevratc [-d SOUBOR] [--plot OBRAZEK.svg] VYKON...   pracovni body pro zadane vykony\n"
    "  mevratc [-d SOUBOR] --csv [PROFIL] [--column N|NAZEV] [--interval MINUT]\n"
    "                      [--report ZPRAVA.html]          profil do CSV (bez PROFILU ze vstupu),\n"
    "                                                      se zpravou (HTML) s --report\n"
    "  mevratc [-d SOUBOR] --table [--plot OBRAZEK.svg]    nactena tabulka\n"
    "  mevratc [-d SOUBOR] --plot OBRAZEK.svg              obrazek charakteristiky (SVG)\n"
    "  mevratc --version                                   verze programu\n"
    "Charakteristika se cte ze SOUBORU, jinak z data.txt v pracovnim adresari.\n"
    "Profil: vykon na radek, nebo CSV z tabulky ci portalu; kodovani, oddelovac, desetinnou\n"
    "carku, zahlavi, casove znacky a sloupec s vykonem pozna sam. --column vybere sloupec\n"
    "s vykonem, --interval delku kroku v minutach (jinak z casu, bez nich hodina).\n"
    "Navratovy kod: 0 vse v rozsahu, 1 nektery radek mimo rozsah, 2 chyba (vystup neuplny).\n";

const char kShortUsage[] =
    "Pouziti: mevratc [-d SOUBOR] VYKON... | --csv [PROFIL] | --table | --plot OBRAZEK.svg"
    " | --version (vse: mevratc --help)\n";

namespace {

// A power may start with a minus sign; an option is a dash and a letter.
bool LooksLikeOption(const char* argument) {
    return argument[0] == '-' && ((argument[1] >= 'a' && argument[1] <= 'z') ||
                                  (argument[1] >= 'A' && argument[1] <= 'Z') ||
                                  (argument[1] == '-' && argument[2] != '\0'));
}

// How other programs ask for help; none of them can be a power.
bool IsForeignHelp(const std::string& argument) {
    return argument == "-?" || argument == "/?" || argument == "/h" || argument == "/H" ||
           argument == "/help";
}

// Edits (insert, delete, replace, swap two neighbours) from one text to the other.
std::size_t Distance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The option a misspelt one most likely meant: the same name with other dashes or case, or
// a name an edit or two away (one for short names); empty when none is that close.
std::string MeantOption(const std::string& option) {
    if (option.size() > 40) return "";
    std::string name = option.substr(option.find_first_not_of("-/"));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    for (const char* known : {"csv", "table", "plot", "help", "version", "column", "interval", "report"}) {
        const std::size_t allowed = std::strlen(known) <= 4 ? 1 : 2;
        if (Distance(name, known) <= allowed) return std::string("--") + known;
    }
    return "";
}

bool ReadMinutes(const char* text, double& minutes) {
    float value = 0;
    if (!ReadFieldFloat(text, std::strlen(text), value).accepted || !(value > 0) || !std::isfinite(value))
        return false;
    minutes = double(value);
    return true;
}

}  // namespace

bool ParseArguments(int argc, const char* const* argv, Arguments& arguments, std::string& error) {
    bool csv = false, table = false, help = false, version = false, optionsEnded = false;
    std::string intervalText;
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (!optionsEnded && std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && IsForeignHelp(argument)) {
            error = std::string("neznama volba ") + argument + ", myslite --help?";
            arguments.typo = true;
            return false;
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
        bool* flag = option == "--csv" ? &csv : option == "--table" ? &table
                   : option == "--version" ? &version : nullptr;
        std::string* value = option == "-d" ? &arguments.dataFile
                           : option == "--plot" ? &arguments.plotFile
                           : option == "--report" ? &arguments.reportFile
                           : option == "--column" ? &arguments.column
                           : option == "--interval" ? &intervalText : nullptr;
        if (!flag && !value) {
            error = "neznama volba " + option;
            const std::string meant = MeantOption(option);
            if (!meant.empty()) {
                error += ", myslite " + meant + "?";
                arguments.typo = true;
            }
            return false;
        }
        if (!given.insert(option).second) {
            error = "volba " + option + " je zadana dvakrat";
            return false;
        }
        if (flag) *flag = true;
        if (value) {
            if (i + 1 == argc || argv[i + 1][0] == '\0') {
                error = option == "--column"     ? "u volby --column chybi cislo nebo nazev sloupce"
                        : option == "--interval" ? "u volby --interval chybi pocet minut"
                                                 : "u volby " + option + " chybi nazev souboru";
                return false;
            }
            *value = argv[++i];
            if (option == "--interval" && !ReadMinutes(value->c_str(), arguments.intervalMinutes)) {
                error = "--interval " + *value + ": pocet minut musi byt kladne cislo";
                return false;
            }
        }
    }

    const bool powers = !arguments.powerIndexes.empty();
    const bool plot = !arguments.plotFile.empty();
    if ((given.count("--column") || given.count("--interval")) && !csv && !help && !version) {
        error = "--column a --interval patri k --csv";
        return false;
    }
    if (help) {
        arguments.mode = Mode::kHelp;
    } else if (version) {
        arguments.mode = Mode::kVersion;
    } else if (!arguments.reportFile.empty() && !csv) {
        error = "--report jde jen s --csv";
        return false;
    } else if (csv) {
        if (table || plot) {
            error = "--csv nejde spojit s --table ani s --plot";
            return false;
        }
        if (arguments.powerIndexes.size() > 1) {
            error = "--csv cte jeden profil, zadano souboru " +
                    std::to_string(arguments.powerIndexes.size());
            return false;
        }
        if (powers) arguments.profileFile = argv[arguments.powerIndexes[0]];
        arguments.powerIndexes.clear();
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
