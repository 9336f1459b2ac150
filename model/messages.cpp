#include "model/messages.h"

// 0xED is the letter i with acute in Windows-1250.
const char kMsgCannotOpen[] = "Vstupn\xED soubor nelze otevrit.";
const char kMsgLoaded[] = "Vstupn\xED soubor nacten.";
const char kMsgNoData[] = "Nemam vstupni data.";
// "Charakteristika není načtena: nejdříve ji načtěte tlačítkem "Nacti data z disku" (data.txt
// v pracovním adresáři)."
const char kMsgLoadBeforeProfile[] =
    "Charakteristika nen\xED na\xE8tena: nejd\xF8\xEDve ji na\xE8t\xECte tla\xE8\xEDtkem "
    "\"Nacti data z disku\" (data.txt v pracovn\xEDm adres\xE1\xF8i).";
const char kMsgOutOfRange[] = "Hodnota Realneho el. vykonu mimo rozsah.";

std::string LoadMessage(const LoadOutcome& outcome) {
    const std::string invalid = "Vstupn\xED soubor je chybny: ";
    const std::string n = std::to_string(outcome.number);
    switch (outcome.status) {
    case LoadStatus::kLoaded: return kMsgLoaded;
    case LoadStatus::kCannotOpen: return kMsgCannotOpen;
    case LoadStatus::kNumberMissing: return invalid + "cislo " + n + " chybi nebo neni cislo.";
    case LoadStatus::kNumberOutOfRange: return invalid + "cislo " + n + " je mimo rozsah.";
    case LoadStatus::kPowersNotAscending: return invalid + "vykony nejsou vzestupne (bod " + n + ").";
    }
    return kMsgCannotOpen;
}
