/*
 * Supplies the Czech texts of the command layer, as constants or as small functions that splice a
 * caller's path, option or number into a fixed sentence. Nothing here prints, keeps state or
 * decides which text applies. The caller picks a text, may feed one into another (a role into
 * OutputOverwrites, a delivered constant into PlotNotWritten), and passes the finished sentence
 * through Say last.
 */
#include "mevratc/messages.h"

namespace message {

// Adjacent literals join into one string, so a line without its own \n would run into the next.
// The limits and names quoted here (1440 minutes, data.txt, vymenik.txt, the units) are typed by
// hand, not taken from constants, so they must change together with the code that applies them.
const char kUsage[] =
    "Pouziti:\n"
    "  mevratc [-d SOUBOR] [--plot OBRAZEK.svg] VYKON...   pracovni body pro zadane vykony\n"
    "  mevratc [-d SOUBOR] --csv [PROFIL] [--column N|NAZEV] [--interval MINUT]\n"
    "                      [--unit JEDNOTKA] [--report ZPRAVA.html]\n"
    "                                                      profil do CSV (bez PROFILU\n"
    "                                                      nebo s - ze vstupu), se zpravou\n"
    "                                                      (HTML) s --report\n"
    "  mevratc [-d SOUBOR] --table [--plot OBRAZEK.svg]    nactena tabulka\n"
    "  mevratc [-d SOUBOR] --plot OBRAZEK.svg              obrazek charakteristiky (SVG)\n"
    "  mevratc --version                                   verze programu\n"
    "Charakteristika se cte ze SOUBORU, jinak z data.txt v pracovnim adresari.\n"
    "Vymenik spaliny-voda se cte z --vymenik SOUBOR, jinak z vymenik.txt vedle charakteristiky\n"
    "(bez nej se teplo do vody nepocita); --teplo N|NAZEV vybere sloupec profilu s potrebou\n"
    "tepla misto sloupec_tepla z vymeniku.\n"
    "Profil: vykon na radek, nebo CSV z tabulky ci portalu; kodovani, oddelovac, desetinnou\n"
    "carku, radky nad tabulkou a pod ni, zahlavi, casove znacky, sloupec s vykonem a jeho\n"
    "jednotku pozna sam a v souhrnu rekne, co nasel. --column vybere sloupec s vykonem\n"
    "(cislem nebo zacatkem nazvu), --unit jeho jednotku (kW, W, MW, nebo energii za radek\n"
    "kWh, Wh, MWh), --interval delku kroku v minutach do 1440 (jinak z casu, bez nich\n"
    "predpoklad hodina).\n"
    "Obrazek a zprava se zapisou cele, nebo vubec (soubor pak zustane, jak byl); vystup,\n"
    "ktery je tymz souborem jako vstup nebo jiny vystup, program odmitne.\n"
    "Navratovy kod:\n"
    "  0  kazdy radek spocten a v rozsahu, vse pozadovane dodano\n"
    "  1  nektery radek mimo rozsah nebo bez vysledku (vykon chybi nebo neni cislo), vse\n"
    "     pozadovane dodano\n"
    "  2  neco pozadovaneho dodano nebylo (chybna volba, vykon, charakteristika, vymenik,\n"
    "     radek profilu, zapis); hlaseni rika co, a co dodano bylo\n";

// The second literal opens with a blank because joined literals get no separator of their own.
const char kShortUsage[] =
    "Pouziti: mevratc [-d SOUBOR] VYKON... | --csv [PROFIL] | --table | --plot OBRAZEK.svg"
    " | --version (vse: mevratc --help)\n";

// Apply it once, to the finished sentence: a second pass would repeat the prefix and add an empty
// line.
std::string Say(const std::string& text) { return "mevratc: " + text + "\n"; }

std::string UnknownOption(const std::string& option) { return "neznama volba " + option; }

// Extends UnknownOption so that both refusals begin alike: --tabel with --table meant gives
// "neznama volba --tabel, myslite --table?".
std::string UnknownOptionMeant(const std::string& option, const std::string& meant) {
    return UnknownOption(option) + ", myslite " + meant + "?";
}

std::string GivenTwice(const std::string& option) { return "volba " + option + " je zadana dvakrat"; }

// what completes the sentence and must not be null, since it is appended as a C string: --interval
// with kMinutesValue gives "u volby --interval chybi pocet minut".
std::string MissingValue(const std::string& option, const char* what) {
    return "u volby " + option + " chybi " + what;
}

const char kFileNameValue[] = "nazev souboru";
const char kColumnValue[] = "cislo nebo nazev sloupce";
const char kMinutesValue[] = "pocet minut";
// The same six units are spelled out in UnknownUnit and in kUsage; the three lists have to agree.
const char kUnitValue[] = "jednotka (kW, W, MW, kWh, Wh nebo MWh)";

std::string UnknownUnit(const std::string& text) {
    return "--unit " + text + ": neznama jednotka, zadejte kW, W, MW, kWh, Wh nebo MWh";
}

std::string MinutesNotPositive(const std::string& text) {
    return "--interval " + text + ": pocet minut musi byt kladne cislo";
}

// The limit comes from the caller as text, whereas kUsage has 1440 written out, so a changed limit
// needs a change there too.
std::string MinutesAboveADay(const std::string& text, const std::string& limit) {
    return "--interval " + text + ": radek muze platit nejvyse den, " + limit + " minut";
}

const char kCsvOptionsWithoutCsv[] = "--column, --interval a --unit patri k --csv";
const char kReportWithoutCsv[] = "--report jde jen s --csv";
const char kCsvWithTableOrPlot[] = "--csv nejde spojit s --table ani s --plot";

// The count stands last, after a fixed noun form, so the sentence needs no inflection: three files
// give "zadano souboru 3".
std::string OneProfileOnly(std::size_t given) {
    return "--csv cte jeden profil, zadano souboru " + std::to_string(given);
}

const char kTableWithPowers[] = "--table nejde spojit s vykony";
const char kHeatColumnWithoutProfile[] = "--teplo patri k profilu (--csv nebo PROFIL)";
const char kNothingAsked[] = "chybi vykon nebo volba";

// The index is printed unchanged, so the caller passes the position the user should see.
std::string ArgumentPlace(int index) { return "argument " + std::to_string(index); }

// The roles are lower-case noun phrases that fit either end of OutputOverwrites.
std::string DataFileRole(const std::string& path) { return "charakteristika " + path; }
std::string ExchangerRole(const std::string& path) { return "vymenik " + path; }
std::string ProfileRole(const std::string& path) { return "profil " + path; }
std::string ReportRole(const std::string& path) { return "zprava " + path; }
std::string PlotRole(const std::string& path) { return "obrazek " + path; }
const char kStandardInputRole[] = "standardni vstup";
const char kStandardOutputRole[] = "standardni vystup";
const char kStandardErrorRole[] = "chybovy vystup";

// ReportRole("a.csv") and ProfileRole("a.csv") give "zprava a.csv je tentyz soubor jako profil
// a.csv; ...". The ending says that nothing was read or written, so it is true only when the
// comparison comes before all other file work.
std::string OutputOverwrites(const std::string& output, const std::string& other) {
    return output + " je tentyz soubor jako " + other +
           "; zapis by ho prepsal, proto nebylo nic precteno ani zapsano";
}

std::string DataFile(const std::string& path, const std::string& problem) {
    return path + ": " + problem;
}

std::string CharacteristicInWorkingDirectory(const std::string& path) {
    return "charakteristika: " + path + " (pracovni adresar)";
}

std::string CharacteristicBesideProgram(const std::string& path) {
    return "charakteristika: " + path + " (vedle programu)";
}

std::string CharacteristicGiven(const std::string& path) { return "charakteristika: " + path; }

// An empty programFolder drops the bracketed folder instead of printing "()". The parentheses
// around the choice are needed because + binds tighter than ?:.
std::string NoCharacteristic(const std::string& name, const std::string& programFolder) {
    return "charakteristika " + name + " neni v pracovnim adresari ani vedle programu" +
           (programFolder.empty() ? "" : " (" + programFolder + ")");
}

// The text vouches for complete rows and summary and for an unchanged file, so it fits only after
// both were delivered and with a writer that keeps the old file on failure.
std::string ReportNotWritten(const std::string& path) {
    return "zprava nebyla zapsana: " + path +
           " (zapis selhal, soubor zustal, jak byl); radky CSV a souhrn jsou uplne";
}

// The nullptr test comes before the append, so a null delivered is not read and the sentence just
// ends after the bracket.
std::string PlotNotWritten(const std::string& path, const char* delivered) {
    const std::string text = "obrazek nebyl zapsan: " + path + " (zapis selhal, soubor zustal, jak byl)";
    return delivered ? text + "; " + delivered : text;
}

// Endings for PlotNotWritten; the caller chooses the one that is true at that moment.
const char kRowsDelivered[] = "radky jsou uplne";
const char kTableDelivered[] = "tabulka je uplna";
const char kNothingElseDelivered[] = "nic jineho pozadovano nebylo";

std::string HeatColumnWithoutExchanger(const std::string& exchangerPath) {
    return "--teplo bez vymeniku: " + exchangerPath + " neni, zadejte ho nebo --vymenik SOUBOR";
}

std::string Unexpected(const std::string& what) {
    return "vnitrni chyba (" + what + "); vystup je neuplny";
}

}  // namespace message
