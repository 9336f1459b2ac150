/*
 * Builds each message as a new string from its arguments; nothing here prints, stops the run or
 * keeps state. The small helpers in the unnamed namespaces give the messages common pieces: the
 * line and column at the front, the quoted cell, the list of names and the advice to give an
 * interval. The fixed Czech words are plain ASCII without accents, while labels, names and cell
 * texts are inserted as the caller passes them, with no escaping, so they must already be UTF-8.
 */
#include "profile/messages.h"

#include <cstdio>

#include "profile/cells/power_unit.h"

namespace {

// Kept in English among the Czech texts; the leading colon joins it to the place before it.
const char kNotANumber[] = ": Please enter a number.";  // the dialog's own words

std::string Line(std::uint64_t line) { return "radek " + std::to_string(line); }

std::string Where(std::uint64_t line, int column) {
    return Line(line) + ", sloupec " + std::to_string(column + 1);
}

}  // namespace

// Here "sloupec" is a character's position in the text, not a column of the table. rejectedAt
// counts from 0, so 4 is shown as 5.
std::string RejectionMessage(const std::string& place, const FieldReading& reading) {
    return place + ", sloupec " + std::to_string(reading.rejectedAt + 1) + kNotANumber;
}

// formName describes the form settled by the first rows, so the user sees what the cell was
// compared with.
std::string TimestampMessage(std::uint64_t line, int column, const char* formName) {
    return Where(line, column) + ": neni datum a cas jako v prvnich radcich (" + formName + ")";
}

// Differs from the next two in its reason: the cell outgrew the capacity, and nothing is said
// about whether a closing quote follows.
std::string OpenQuoteMessage(std::uint64_t line, std::size_t capacity) {
    return Line(line) + ": bunka v uvozovkach neni uzavrena do " + std::to_string(capacity) + " bajtu";
}

std::string QuoteNeverClosedMessage(std::uint64_t line) {
    return Line(line) + ": bunka v uvozovkach se do konce souboru neuzavre (chybi uvozovky), vse za ni "
                        "by byla jedna bunka";
}

std::string QuoteOpenInHeadMessage(std::uint64_t line, std::size_t headLines) {
    return Line(line) + ": bunka v uvozovkach se v prvnich " + std::to_string(headLines) +
           " radcich neuzavre (chybi uvozovky), tabulku za ni nelze poznat";
}

std::string NulMessage(std::uint64_t line) {
    return Line(line) + " obsahuje bajt NUL: soubor neni text (ulozte ho jako CSV)";
}

// The mark is reported as the start of another file, which is what joining files end to end leaves
// in the middle.
std::string BomInsideMessage(std::uint64_t line) {
    return Line(line) + " zacina znackou BOM: uprostred profilu zacina dalsi soubor";
}

std::string LongLineMessage(std::uint64_t line, std::size_t capacity) {
    return Line(line) + " je delsi nez " + std::to_string(capacity) + " bajtu";
}

// The line is where the search stood, and headLines tells how far it went; the advice is to
// shorten what stands above the table.
std::string NoPowerColumnMessage(std::uint64_t line, std::size_t headLines) {
    return Line(line) + ": v prvnich " + std::to_string(headLines) +
           " radcich neni zadny radek tabulky, podle nehoz by se poznal jeji cas a vykon (radky nad "
           "tabulkou jsou delsi); zkratte je";
}

// Has no line number, because no single line is to blame.
std::string NoDataRowMessage() {
    return "v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek)";
}

// The line is the footer's. The stated count comes first and the counted one second; swapping two
// arguments of the same type would compile and mislead.
std::string StatedRowsMessage(std::uint64_t line, std::uint64_t stated, std::uint64_t lines) {
    return Line(line) + ": zapati uvadi " + std::to_string(stated) + " radku vysledku, mezi zahlavim a zapatim "
           "je jich " + std::to_string(lines) + " (radky chybi nebo pribyly)";
}

// line is the later row and earlierLine the one that already had this time.
std::string RepeatedTimeMessage(std::uint64_t line, std::uint64_t earlierLine, const std::string& time) {
    return Line(line) + ": cas " + time + " uz je na radku " + std::to_string(earlierLine) +
           " s jinou hodnotou vykonu (profil obsahuje dvakrat tentyz cas)";
}

std::string TimeBackMessage(std::uint64_t line, std::uint64_t latestLine, const std::string& time,
                            bool newestFirst) {
    // newestFirst changes both the verb and the ending. In rows running from the newest back, the
    // wrong direction is a later time, so "se vraci" would be false there.
    return Line(line) + ": cas " + time + (newestFirst ? " je pozdejsi nez cas radku " : " se vraci pred cas radku ") +
           std::to_string(latestLine) + " a neopakuje zadny drivejsi radek (radky nejsou serazeny podle casu" +
           (newestFirst ? ", od nejnovejsiho)" : ")");
}

// Says that the repetition cannot be verified, not that it is wrong: rows is how far back the
// comparison reaches.
std::string TimeBackTooFarMessage(std::uint64_t line, const std::string& time, std::size_t rows) {
    return Line(line) + ": cas " + time + " se vraci o vic nez " + std::to_string(rows) +
           " radku; opakovani drivejsich radku tak daleko zpet nelze overit";
}

std::string SlashOrderContradictedMessage(std::uint64_t line, int column) {
    return Where(line, column) + ": datum ukazuje, ze v datu s lomitky je prvni mesic, ne den, jak "
           "predpokladaly prvni radky (ty daly stejne kroky v obou poradich): zadejte --interval MINUTY";
}

std::string HourNumberingContradictedMessage(std::uint64_t line, int column) {
    return Where(line, column) + ": hodina 0 ukazuje, ze se hodiny cisluji od 0, ne od 1, jak predpokladaly "
           "prvni radky (ty daly stejne kroky v obou cislovanich)";
}

std::string CarriedDateMessage(std::uint64_t line, int column) {
    return Where(line, column) + ": radek nema datum a jeho cas nejde dal nez v radku nad nim; datum je "
           "jen v prvnim radku dne, zde zacina den bez data";
}

// An empty path stands for standard input, which has no name to show.
std::string ReadFailedMessage(const std::string& path) {
    return path.empty() ? "cteni vstupu selhalo" : "profil " + path + " nelze cist";
}

std::string Utf16WithoutBomMessage() {
    return "profil je v UTF-16 bez znacky BOM; ulozte ho jako CSV (UTF-8 nebo Windows-1250) "
           "nebo jako Text v kodovani Unicode (UTF-16 s BOM)";
}

std::string UnpairedSurrogateMessage(std::uint64_t line, std::uint16_t unit) {
    // A 16-bit unit gives exactly four hex digits under %04X, so five bytes with the ending zero
    // would do. 0xD83D is shown as U+D83D.
    char code[8];
    std::snprintf(code, sizeof code, "%04X", unsigned(unit));
    return Line(line) + ": neplatne UTF-16, polovina dvojice U+" + code + " bez druhe poloviny";
}

std::string OddUtf16LengthMessage(std::uint64_t line) {
    return Line(line) + ": soubor v UTF-16 konci pulkou znaku (lichy pocet bajtu)";
}

std::string WriteFailedMessage() { return "zapis vystupu selhal"; }

std::string ProfileCannotOpenMessage(const std::string& path) { return "profil nelze otevrit: " + path; }
std::string ExchangerCannotOpenMessage(const std::string& path) {
    return "vymenik nelze otevrit: " + path;
}

// what is inserted after "jako" as it stands, so it must be a Czech noun that fits there.
std::string ReplacesInputMessage(const std::string& output, const char* what) {
    return output + " je tentyz soubor jako " + what + ", nezapise se";
}

std::string RowsNotWrittenMessage(const std::string& path) { return "vysledky nelze zapsat: " + path; }

std::string ReportNotWrittenMessage(const std::string& path) { return "zpravu nelze zapsat: " + path; }

// Unlike the other messages it carries the program's name itself, after "# ", because it is
// written into the output as its last line and must not look like a row of results.
std::string IncompleteOutputLine(const std::string& message) {
    return "# mevratc: " + message + ", vystup je neuplny";
}

// choice is what the user typed and is shown unchanged, so it is not renumbered; columns is a
// count.
std::string NoSuchColumnMessage(const std::string& choice, std::size_t columns) {
    return "sloupec " + choice + " neexistuje, profil ma sloupcu " + std::to_string(columns);
}

std::string OnlyOneColumnMessage(const std::string& choice) {
    return "sloupec " + choice + " neexistuje, profil ma jen jeden sloupec vykonu";
}

std::string NameWithoutHeaderMessage(const std::string& choice) {
    return "profil nema zahlavi, sloupec \"" + choice + "\" zadejte cislem";
}

std::string NameNotInHeaderMessage(const std::string& choice) {
    return "sloupec \"" + choice + "\" v zahlavi neni";
}

// first and second count from 0: 1 and 4 are shown as "sloupce 2 a 5". A number is asked for
// because the name fits both.
std::string NameTwiceMessage(const std::string& choice, int first, int second) {
    return "sloupec \"" + choice + "\" je v zahlavi dvakrat (sloupce " + std::to_string(first + 1) +
           " a " + std::to_string(second + 1) + "), zadejte ho cislem";
}

// The labels carry their numbers, so the user can copy one of them into --column.
std::string NameStartsSeveralMessage(const std::string& choice, const std::vector<std::string>& labels) {
    std::string text = "sloupec \"" + choice + "\" zacina vic nazvu v zahlavi:";
    // The first label follows the colon after a space, the others after a comma. The same pattern
    // is used for the other lists below.
    for (std::size_t i = 0; i < labels.size(); ++i) text += (i ? ", " : " ") + labels[i];
    return text + "; zadejte ho cely nebo cislem";
}

std::string NoNumericColumnMessage() { return "v profilu neni ciselny sloupec s vykonem"; }

std::string SeveralNumericColumnsMessage(const std::vector<std::string>& labels) {
    std::string text = "vic ciselnych sloupcu:";
    for (std::size_t i = 0; i < labels.size(); ++i) text += (i ? ", " : " ") + labels[i];
    return text + "; vyberte jeden volbou --column CISLO|NAZEV";
}

// Choosing the same column again is not enough to override this; the text asks for --unit as well.
std::string NotPowerMessage(const std::string& label, const char* quantity) {
    return "sloupec " + label + " neni cinny vykon (" + quantity +
           "); vyberte vykon volbou --column CISLO|NAZEV, nebo je-li to prece vykon, zadejte i --unit";
}

// Offers no option, since a percentage cannot become power without the rated power.
std::string PercentOfRatedPowerMessage(const std::string& label) {
    return "sloupec " + label + " je v procentech (jmenoviteho vykonu), ne vykon: prepoctete ho na kW";
}

// Each label already includes its quantity, which shows why the column was passed over.
std::string NoActivePowerColumnMessage(const std::vector<std::string>& labels) {
    std::string text = "zadny ciselny sloupec neni cinny vykon:";
    for (std::size_t i = 0; i < labels.size(); ++i) text += (i ? ", " : " ") + labels[i];
    return text + "; je-li nektery prece vykon, zadejte --column CISLO|NAZEV a --unit";
}

namespace {

// Starts with a colon, so it must follow a complete clause. Shared by the messages that a given
// interval can settle.
const char kGiveTheInterval[] = ": zadejte --interval MINUTY";

// label is ready text with the column's number from 1, unlike the int that Where takes and raises
// by one. Ends with a colon and a space, ready for the reason.
std::string AtCell(std::uint64_t line, const std::string& label, const std::string& text) {
    return Line(line) + ", sloupec " + label + " \"" + text + "\": ";
}

}  // namespace

// The cell is quoted as written, so that the user can find it and see its form.
std::string TimeNotReadMessage(std::uint64_t line, const std::string& label, const std::string& text) {
    return AtCell(line, label, text) + "vypada jako cas, ale neni v zadnem znamem tvaru" + kGiveTheInterval;
}

std::string SlashOrderUnknownMessage(std::uint64_t line, const std::string& label, const std::string& text) {
    return AtCell(line, label, text) + "z radku nelze poznat, zda je v datu s lomitky prvni den, nebo mesic" +
           kGiveTheInterval;
}

std::string HourNumberingUnknownMessage(std::uint64_t line, const std::string& label,
                                        const std::string& text) {
    return AtCell(line, label, text) + "z radku nelze poznat, zda se hodiny cisluji od 0, nebo od 1" +
           kGiveTheInterval;
}

// Explains the conclusion as well: equal dates in neighbouring rows mean that a row is not a day,
// so the step cannot be taken from the dates.
std::string DatesRepeatMessage(std::uint64_t line, const std::string& label, const std::string& text) {
    return AtCell(line, label, text) + "datum bez casu se v sousednich radcich opakuje, radek tedy neni den" +
           kGiveTheInterval;
}

namespace {

// Each name gets its own quotes, as in "T1", "P1", so names with spaces or commas stay distinct.
// An empty list gives an empty text.
std::string NamesText(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", \"" : "\"") + names[i] + "\"";
    return text;
}

}  // namespace

// The line is one where the names were met; the names in brackets are the values that --tag
// accepts.
std::string NamesAtOneTimeMessage(std::uint64_t line, const std::string& label,
                                  const std::vector<std::string>& names) {
    return Line(line) + ": radky se stejnym casem rozlisuje sloupec " + label + " (" + NamesText(names) +
           "), profil je nekolik velicin pod sebou: vyberte jednu volbou --tag NAZEV";
}

std::string TagWithoutNamesMessage(const std::string& tag) {
    return "--tag \"" + tag + "\": profil nema sloupec nazvu, ktery by rozlisoval radky se stejnym casem";
}

// Lists the names that were found, so a misspelt tag can be corrected from the message alone.
std::string TagNotAmongNamesMessage(const std::string& tag, const std::string& label,
                                    const std::vector<std::string>& names) {
    return "--tag \"" + tag + "\": ve sloupci " + label + " je jen " + NamesText(names);
}

// The choices come from UnitNamesText, so a new unit need not be added to this text by hand.
std::string SeveralUnitsMessage(const std::string& label) {
    return "sloupec " + label + " uvadi vic jednotek: zadejte --unit " + UnitNamesText("|", "|");
}

// DecideUnit passes each place with its unit at the end, for example: radek 3 "Jednotka;kWh" kWh.
std::string UnitsDisagreeMessage(const std::string& label, const std::vector<std::string>& places) {
    std::string text = "jednotku sloupce " + label + " uvadi profil ruzne:";
    for (std::size_t i = 0; i < places.size(); ++i) text += (i ? ", " : " ") + places[i];
    return text + "; zadejte --unit " + UnitNamesText("|", "|");
}

// Energy becomes power only when divided by the time it covers, so without a step the number per
// row cannot be used.
std::string EnergyWithoutIntervalMessage(const std::string& label, const char* unit) {
    return "sloupec " + label + " je energie v " + unit +
           " za radek a profil nema kroky casu, ze kterych by byl vykon" + kGiveTheInterval;
}

std::string GroupingOrDecimalMessage(const std::string& label, const std::string& cell) {
    std::string whole;
    // Dropping both separators gives the whole-number reading: "12.500" becomes 12500.
    for (char c : cell)
        if (c != '.' && c != ',') whole += c;
    // A comma anywhere in the cell names the comma, otherwise the point is assumed. The caller
    // must therefore pass a cell with just one kind of separator, or the text names only the
    // comma.
    const char* separator = cell.find(',') != std::string::npos ? "carka" : "tecka";
    return "sloupec " + label + ": cislo " + cell + " je desetinne (desetinna " + separator + ") i cele (" +
           whole + ", " + separator + " mezi tisici) a jednotka neni uvedena; zadejte ji volbou --unit "
           "(ve W, Wh a J jsou to tisice, v ostatnich desetinna mista)";
}

// Both readings are spelled out with the option that selects each: --column 1 keeps the comma as a
// decimal sign, another choice takes a number between the commas.
std::string CommaOrOneColumnMessage(std::uint64_t line, const std::string& text) {
    return Line(line) + " \"" + text + "\": cislo s desetinnou carkou, nebo dve cisla mezi carkami, jak carka "
           "deli zahlavi; vyberte --column 1 pro jeden sloupec s desetinnou carkou, nebo --column CISLO|NAZEV "
           "sloupce mezi carkami";
}

// Both steps come as text in minutes. The powers were computed with headStep, so a different usual
// step in the whole profile makes them wrong by the ratio: 15 against 60 is a factor of 4.
std::string EnergyStepChangedMessage(const std::string& headStep, const std::string& step) {
    return "energie byly prevedeny na vykon za krok " + headStep + " min z prvnich radku, ale nejcastejsi "
           "krok profilu je " + step + " min" + kGiveTheInterval;
}

// Wraps a finished message, so the heat column can reuse the texts written for the power column
// and still be told apart from it.
std::string DemandColumnMessage(const std::string& message) { return "sloupec tepla: " + message; }

// Has no prefix of its own; DemandColumnMessage can add it.
std::string DemandIsPowerMessage(const std::string& label) {
    return "sloupec " + label + " je sloupec vykonu";
}
