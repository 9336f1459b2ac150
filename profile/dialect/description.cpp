/*
 * Turns a filled-in ProfileDialect into one line of text. DescribeDialect fixes the order of the
 * pieces. The helpers for time and unit return pieces that begin with ", ", so a finding that is
 * absent leaves no gap or stray comma. Fixed Czech wording passes through Spelled on its way into
 * the text, while column headings are appended as the dialect holds them. Nothing here changes the
 * dialect or reads the input again.
 */
#include "profile/dialect/dialect.h"

#include "profile/cells/cells.h"
#include "profile/cells/power_unit.h"
#include "profile/dialect/spelling.h"

// What the detection found, in the summary's and the report's words: each step's finding in
// the order the steps run, written once in Czech and spelled for the summary (spelling.h).

namespace {

// Returns nullptr for a character without a name here, such as one that a "sep=" line may give.
// The caller must test for it before building a string; DescribeDialect then shows the character
// itself in quotes.
const char* DelimiterName(char delimiter) {
    return delimiter == ';' ? "středník" : delimiter == '\t' ? "tabulátor" : delimiter == ',' ? "čárka"
         : delimiter == kBar ? "svislá čára"
         : delimiter == kSpaceAligned ? "mezery (zarovnané sloupce)" : nullptr;
}

// The switch has no default, so a compiler can warn when an enumerator is added and not handled.
// kNone leaves by the break and shares the last return with values outside the enumeration.
const char* UnitSourceText(UnitSource source) {
    switch (source) {
    case UnitSource::kHeading: return "ze záhlaví";
    case UnitSource::kUnitsRow: return "z řádku jednotek";
    case UnitSource::kUnitColumn: return "ze sloupce jednotek";
    case UnitSource::kPreamble: return "z úvodu";
    case UnitSource::kCells: return "z buněk";
    case UnitSource::kOption: return "--unit";
    case UnitSource::kNone: break;
    }
    return "neuvedena";
}

// Where the unit was read, with the column or the line that says it.
std::string UnitPlace(const ProfileDialect& dialect) {
    std::string source = UnitSourceText(dialect.unitSource);
    // Columns are held counted from 0 and shown counted from 1, so unitColumn 3 reads as "ze
    // sloupce jednotek 4". The line number below is printed as it is held.
    if (dialect.unitSource == UnitSource::kUnitColumn) source += " " + std::to_string(dialect.unitColumn + 1);
    if (dialect.unitSource == UnitSource::kPreamble) source += ", řádek " + std::to_string(dialect.unitLine);
    return source;
}

// The place arrives in unspelled Czech and is spelled here, so callers must not spell it first.
// The part after "na kW" appears only when ConversionText has something to say for this unit and
// interval.
std::string UnitText(PowerUnit unit, const std::string& place, double conversionMinutes, Spelling spelling) {
    std::string text = std::string(", jednotka ") + UnitName(unit) + " (" + Spelled(place, spelling) + ")";
    const std::string conversion = ConversionText(unit, conversionMinutes);
    return conversion.empty() ? text : text + ", na kW: " + conversion;
}

// The power column's unit, and its sign when that was turned.
std::string PowerUnitText(const ProfileDialect& dialect, Spelling spelling) {
    const std::string text = UnitText(dialect.unit, UnitPlace(dialect), dialect.conversionMinutes, spelling);
    return dialect.signTurned ? text + Spelled(", znaménko obráceno (dodávka zapsaná záporně)", spelling) : text;
}

std::string Column(int column) { return std::to_string(column + 1); }

// What the reading of the time assumed or found about the rows, after the form.
std::string OrderText(const TimeColumns& time) {
    // The pieces are joined in plain Czech and left unspelled; TimeText spells the whole string
    // once. Several can apply together, and with no flag set the result is empty and the form
    // stands alone.
    std::string text;
    if (time.dateCarried) text += ", datum jen v prvním řádku dne";
    if (time.orderAssumed) text += ", pořadí dne a měsíce předpokládáno (den první), řádky ho neurčí";
    if (time.numberingAssumed)
        text += ", číslování hodin předpokládáno (od 1, hodina 1 je 0:00-1:00), řádky ho neurčí";
    if (time.newestFirst) text += ", od nejnovějšího";
    if (time.toldBySteps) text += ", poznáno podle pravidelných kroků";
    return text;
}

std::string TimeText(const ProfileDialect& dialect, Spelling spelling) {
    // In this method the literals that bypass say are plain ASCII, and those with Czech accents go
    // through it. A new accented literal needs say as well.
    const auto say = [spelling](const std::string& czech) { return Spelled(czech, spelling); };
    const TimeColumns& time = dialect.time;
    const std::string form = TimestampFormName(FormOfColumns(time)) + say(OrderText(time));
    switch (time.layout) {
    case TimeLayout::kNone: {
        std::string text = say(", bez času");
        // DetectDialect records a time problem only when an interval was given, and otherwise
        // refuses the input. That is why the text names --interval as what stands in for the
        // unread column.
        if (dialect.timeProblem != TimeProblem::kNone)
            text += " (sloupec " + Column(dialect.timeProblemColumn) + say(" nečten, --interval)");
        return text;
    }
    case TimeLayout::kDateTime:
    case TimeLayout::kExcelSerial:
    case TimeLayout::kEpoch:
        // The zone is mentioned for written dates and Excel serials but not for epoch counts,
        // which are counted from a fixed instant and carry no zone in the cell.
        return say(", čas ve sloupci ") + Column(time.column) + " (" + form +
               (time.zoned && time.layout != TimeLayout::kEpoch ? say(", s pásmem") : "") + ")";
    case TimeLayout::kDateOnly: {
        // A date without a time shows the form's name cut at its last space, so a name "A B"
        // becomes "A"; a name without a space stays whole. The cut is made before OrderText is
        // added, because that text has spaces of its own and the cut would fall inside it.
        const std::string date = TimestampFormName(FormOfColumns(time));
        return ", datum ve sloupci " + Column(time.column) + " (" + date.substr(0, date.rfind(' ')) +
               say(OrderText(time)) + ")";
    }
    case TimeLayout::kDateAndTime:
        return ", datum ve sloupci " + Column(time.column) + say(" a čas ve sloupci ") + Column(time.second) +
               " (" + form + ")";
    case TimeLayout::kDateAndHour:
        return ", datum ve sloupci " + Column(time.column) + " a hodina ve sloupci " + Column(time.second) +
               " (" + form + ")";
    case TimeLayout::kDateAndInterval:
        return ", datum ve sloupci " + Column(time.column) + " a interval ve sloupci " + Column(time.second) +
               " (" + form + ")";
    }
    return "";
}

const char* EncodingName(ProfileEncoding encoding) {
    switch (encoding) {
    case ProfileEncoding::kUtf8Bom: return "UTF-8 s BOM";
    case ProfileEncoding::kUtf8: return "UTF-8";
    case ProfileEncoding::kWindows1250: return "Windows-1250";
    case ProfileEncoding::kUtf16Le: return "UTF-16 LE s BOM";
    case ProfileEncoding::kUtf16Be: return "UTF-16 BE s BOM";
    }
    return "";
}

}  // namespace

std::string UnitSourceName(const ProfileDialect& dialect, Spelling spelling) {
    return Spelled(UnitPlace(dialect), spelling);
}

std::string DescribeDialect(const ProfileDialect& dialect, Spelling spelling) {
    const auto say = [spelling](const std::string& czech) { return Spelled(czech, spelling); };
    std::string text = EncodingName(dialect.encoding);
    const char* ends = dialect.lineEnds == LineEnds::kCrLf ? "CR LF" : dialect.lineEnds == LineEnds::kCr ? "CR" : "LF";
    // One bare power per line gets a short text. The encoding is mentioned only when the input
    // starts with a byte order mark, and the line ends only when they are CR alone.
    if (!dialect.delimited) {
        std::string bare = say("výkon na řádek");
        if (StartsWithBom(dialect.encoding)) bare += std::string(", ") + EncodingName(dialect.encoding);
        if (dialect.lineEnds == LineEnds::kCr) bare += say(", konce řádků CR");
        return bare + PowerUnitText(dialect, spelling);
    }
    if (dialect.oneColumn) {
        // With one column the delimiter is not read from the input: DetectDialect picks ';' or ','
        // for the results. Both have names, so DelimiterName does not return nullptr here.
        text += say(std::string(", jeden sloupec (výsledky za oddělovačem ") + DelimiterName(dialect.delimiter) + ")");
    } else {
        const char* name = DelimiterName(dialect.delimiter);
        text += say(", oddělovač ") + (name ? say(name) : "'" + std::string(1, dialect.delimiter) + "'");
        if (dialect.sepLine) text += say(" (řádek sep=") + dialect.delimiter + ")";
    }
    text += say(dialect.decimalSeparator == ',' ? ", desetinná čárka" : ", desetinná tečka");
    text += say(", konce řádků ") + ends;
    text += say(dialect.header ? ", záhlaví" : ", bez záhlaví");
    text += TimeText(dialect, spelling);
    // A negative index means there is no such column, here and for power and demand below. The tag
    // is held in the input's own encoding and needs CellForMessage, whereas the column names were
    // already converted when they were stored.
    if (dialect.tagColumn >= 0)
        text += say(", název ve sloupci ") + Column(dialect.tagColumn) + say(" (jen řádky \"") +
                CellForMessage(dialect.tag, dialect.encoding) + say("\", ostatní bez výsledků)");
    if (dialect.powerColumn >= 0) {
        text += say(", výkon ve sloupci ") + Column(dialect.powerColumn);
        if (!dialect.powerName.empty()) text += " (" + dialect.powerName + ")";
        text += PowerUnitText(dialect, spelling);
    }
    if (dialect.demandColumn >= 0) {
        text += say(", potřeba tepla ve sloupci ") + Column(dialect.demandColumn);
        if (!dialect.demandName.empty()) text += " (" + dialect.demandName + ")";
        // UnitSourceText is used rather than UnitPlace, because unitColumn and unitLine in the
        // dialect belong to the power column and would give the wrong place for the demand. The
        // conversion interval is shared by both columns.
        text += UnitText(dialect.demandUnit, UnitSourceText(dialect.demandUnitSource), dialect.conversionMinutes, spelling);
    }
    return text;
}
