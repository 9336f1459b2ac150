#include "profile/messages.h"

namespace {

const char kNotANumber[] = ": Please enter a number.";  // the dialog's own words

std::string Line(std::uint64_t line) { return "radek " + std::to_string(line); }

std::string Where(std::uint64_t line, int column) {
    return Line(line) + ", sloupec " + std::to_string(column + 1);
}

}  // namespace

std::string RejectionMessage(const std::string& place, const FieldReading& reading) {
    return place + ", sloupec " + std::to_string(reading.rejectedAt + 1) + kNotANumber;
}

std::string BarePowerMessage(std::uint64_t line, const FieldReading& reading) {
    return RejectionMessage(Line(line), reading);
}

std::string PowerCellMessage(std::uint64_t line, int column, const FieldReading& reading) {
    return Where(line, column) + ", znak " + std::to_string(reading.rejectedAt + 1) + kNotANumber;
}

std::string TimestampMessage(std::uint64_t line, int column, const char* formName) {
    return Where(line, column) + ": neni datum a cas jako v prvnich radcich (" + formName + ")";
}

std::string NulMessage(std::uint64_t line) {
    return Line(line) + " obsahuje bajt NUL: soubor neni text (ulozte ho jako CSV)";
}

std::string BomInsideMessage(std::uint64_t line) {
    return Line(line) + " zacina znackou BOM: uprostred profilu zacina dalsi soubor";
}

std::string LongLineMessage(std::uint64_t line, std::size_t capacity) {
    return Line(line) + " je delsi nez " + std::to_string(capacity) + " bajtu";
}

std::string NoPowerColumnMessage(std::uint64_t line) {
    return Line(line) + ": nevim, ktery sloupec je vykon (--column)";
}

std::string ReadFailedMessage(const std::string& path) {
    return path.empty() ? "cteni vstupu selhalo" : "profil " + path + " nelze cist";
}

std::string Utf16Message() { return "profil je v UTF-16; ulozte ho jako CSV (UTF-8 nebo Windows-1250)"; }

std::string WriteFailedMessage() { return "zapis vystupu selhal"; }

std::string IncompleteOutputLine(const std::string& message) {
    return "# mevratc: " + message + ", vystup je neuplny";
}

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

std::string NameTwiceMessage(const std::string& choice, int first, int second) {
    return "sloupec \"" + choice + "\" je v zahlavi dvakrat (sloupce " + std::to_string(first + 1) +
           " a " + std::to_string(second + 1) + "), zadejte ho cislem";
}

std::string NoNumericColumnMessage() { return "v profilu neni ciselny sloupec s vykonem"; }

std::string SeveralNumericColumnsMessage(const std::vector<std::string>& labels) {
    std::string text = "vic ciselnych sloupcu:";
    for (std::size_t i = 0; i < labels.size(); ++i) text += (i ? ", " : " ") + labels[i];
    return text + "; vyberte jeden volbou --column CISLO|NAZEV";
}
