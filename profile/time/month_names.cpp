#include "profile/time/month_names.h"

#include <string>
#include <vector>

#include "profile/cells/heading_words.h"
#include "profile/cells/text_encoding.h"

namespace {

// Each month's names as heading words (lower case, without diacritics).
struct MonthNames {
    int month;
    std::vector<const char*> names;
};

const MonthNames kMonthNames[] = {
    {1, {"leden", "ledna", "januar", "januara", "janner", "january", "jan"}},
    {2, {"unor", "unora", "februar", "februara", "feber", "february", "feb"}},
    {3, {"brezen", "brezna", "marec", "marca", "marz", "maerz", "march", "mar", "mrz"}},
    {4, {"duben", "dubna", "april", "aprila", "apr"}},
    {5, {"kveten", "kvetna", "maj", "maja", "mai", "may"}},
    {6, {"cerven", "cervna", "jun", "juna", "juni", "june"}},
    {7, {"cervenec", "cervence", "jul", "jula", "juli", "july"}},
    {8, {"srpen", "srpna", "august", "augusta", "aug"}},
    {9, {"zari", "september", "septembra", "sep", "sept"}},
    {10, {"rijen", "rijna", "oktober", "oktobra", "october", "okt", "oct"}},
    {11, {"listopad", "listopadu", "november", "novembra", "nov"}},
    {12, {"prosinec", "prosince", "december", "decembra", "dezember", "dez", "dec"}},
};

int MonthOfFolded(const std::string& text) {
    const std::vector<std::string> words = HeadingWords(text);
    if (words.size() != 1) return 0;
    for (const MonthNames& month : kMonthNames)
        for (const char* name : month.names)
            if (words[0] == name) return month.month;
    return 0;
}

}  // namespace

int MonthOfName(const char* word, std::size_t length) {
    const std::string text(word, length);
    // Windows-1250 letters read as UTF-8 fold to no month's name, and a UTF-8 name read as
    // Windows-1250 neither: trying both cannot mistake one month for another.
    const int month = MonthOfFolded(text);
    return month != 0 ? month : MonthOfFolded(Utf8FromWindows1250(text));
}
