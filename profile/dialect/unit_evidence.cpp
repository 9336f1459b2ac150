/*
 * Gathers what each place in the head says about the power column's unit and settles on one unit
 * or an error. Every source is first turned into a Place, with the unit, a count and a text saying
 * where it stands, so that DecideUnit can compare headings, rows, preamble lines and cells alike.
 * ReadUnitLine recognises a labelled unit line for the three callers that look at such lines, and
 * each of them interprets the words it returns in its own way. Nothing is kept between calls.
 */
#include "profile/dialect/unit_evidence.h"

#include "profile/cells/heading_words.h"
#include "profile/cells/text_encoding.h"
#include "profile/messages.h"

namespace {

// A place that says a unit, and what it says.
struct Place {
    UnitFound found;
    // DecideUnit needs only three cases: 0 says nothing, 1 can be compared with the other places,
    // more is an error by itself.
    int units = 0;  // how many different ones
    std::string where;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string LineOf(std::uint64_t line) { return "radek " + std::to_string(line); }

std::string Utf8Of(const std::string& text, bool windows1250) {
    return windows1250 ? Utf8FromWindows1250(text) : text;
}

// The units the power column's cells write after their numbers.
Place CellsPlace(const UnitEvidence& e) {
    // The first cell with a unit sets the unit and the quoted place. Each later cell whose unit
    // differs from that first one adds 1, so cells in kW, W, W give 3, and cells all in kW give 1.
    Place place;
    place.found.source = UnitSource::kCells;
    for (int r : e.dataRecords) {
        // Rows may be shorter than the header; a row without this column has no say.
        if (e.column >= int(e.records[r].cells.size())) continue;
        const Cell& cell = e.records[r].cells[std::size_t(e.column)];
        const PowerCell read = ReadPowerCell(cell.text, cell.length, e.format);
        if (read.value != CellValue::kNumber || !read.unitWritten) continue;
        if (place.units > 0 && read.unit == place.found.unit) continue;
        if (place.units++ == 0) {
            place.found.unit = read.unit;
            place.where =
                LineOf(e.records[r].firstLine) + " " + Quoted(Utf8Of(CellText(cell), e.windows1250));
        }
    }
    return place;
}

Place SaysPlace(const ColumnSays& says, UnitSource source, std::string where) {
    Place place;
    place.found.source = source;
    place.found.unit = says.unit;
    place.units = says.units;
    place.where = std::move(where);
    return place;
}

// The lines of the preamble that give a unit of power or energy.
void PreamblePlaces(const UnitEvidence& e, std::vector<Place>& places) {
    // The count is checked against the records too, as the head may hold fewer than the preamble
    // is said to have.
    for (int r = 0; r < e.preambleRecords && r < int(e.records.size()); ++r) {
        std::string rest;
        if (!ReadUnitLine(e.records[r], e.windows1250, rest)) continue;
        // The rest is passed as a unit text with an empty heading, so its words are judged as
        // units and not as a column's name.
        Place place = SaysPlace(WhatColumnSays("", {rest}), UnitSource::kPreamble,
                                LineOf(e.records[r].firstLine) + " " +
                                    Quoted(Utf8Of(std::string(e.records[r].text), e.windows1250)));
        place.found.line = e.records[r].firstLine;
        // A labelled line whose words name no unit, such as one naming a quantity, is dropped
        // here.
        if (place.units > 0) places.push_back(place);
    }
}

}  // namespace

bool ReadUnitLine(const HeadRecord& record, bool windows1250, std::string& restUtf8) {
    bool labelled = false;
    // Cleared first and filled only after the label is found, so the caller gets an empty text
    // whenever the result is false.
    restUtf8.clear();
    // A file of one column reads its preamble's lines whole: "Jednotka";"MWh" there is one
    // line, not a quoted cell and what the quotes leave after it.
    std::vector<std::string> texts;
    if (record.cells.size() > 1) for (const Cell& cell : record.cells) texts.push_back(CellText(cell));
    else texts.emplace_back(record.text);
    for (const std::string& text : texts) {
        const std::vector<std::string> words = HeadingWords(Utf8Of(text, windows1250));
        // The label in the first cell: a units row (";MJ;V") is no such line.
        if (!labelled && (words.empty() || !IsUnitLabel(words[0]))) return false;
        // Empty cells after the label are skipped, so "Jednotka;;kWh" still gives its unit.
        if (words.empty()) continue;
        // What follows the label, in its own cell ("Einheit: Wh") and the others.
        for (std::size_t i = labelled ? 0 : 1; i < words.size(); ++i)
            restUtf8 += (restUtf8.empty() ? "" : " ") + words[i];
        labelled = true;
    }
    // A label with nothing after it is not a unit line.
    return !restUtf8.empty();
}

Quantity PreambleSaysNoPower(const std::vector<HeadRecord>& records, int preambleRecords, bool windows1250,
                             std::uint64_t& line) {
    line = 0;
    for (int r = 0; r < preambleRecords && r < int(records.size()); ++r) {
        std::string rest;
        if (!ReadUnitLine(records[std::size_t(r)], windows1250, rest)) continue;
        // Its words as a heading's (jalový výkon), and as units (kVAr).
        Quantity quantity = WhatColumnSays(rest, {}).quantity;
        // The second reading is tried only when the first finds nothing that rules the power out;
        // the first line ruled out by either one ends the search.
        if (!IsNeverPower(quantity)) quantity = WhatColumnSays("", {rest}).quantity;
        if (!IsNeverPower(quantity)) continue;
        line = records[std::size_t(r)].firstLine;
        return quantity;
    }
    return Quantity::kUnknown;
}

bool IsUnitLine(const HeadRecord& record, bool windows1250) {
    std::string rest;
    return ReadUnitLine(record, windows1250, rest) && IsOnlyUnits(rest);
}

bool DecideUnit(const UnitEvidence& e, UnitFound& found, std::string& error) {
    std::vector<Place> places;
    // The order of the places matters only for which one is reported as the source, since all that
    // speak must agree. The heading comes first, the cells last.
    places.push_back(SaysPlace(WhatColumnSays(e.heading, {}), UnitSource::kHeading, "zahlavi"));
    if (e.unitsRecord >= 0)
        places.push_back(SaysPlace(WhatColumnSays("", {e.unitsCell}), UnitSource::kUnitsRow,
                                   LineOf(e.records[std::size_t(e.unitsRecord)].firstLine) + " " +
                                       Quoted(e.unitsCell)));
    if (!e.unitColumn.texts.empty()) {
        Place place = SaysPlace(WhatColumnSays("", e.unitColumn.texts), UnitSource::kUnitColumn,
                                LineOf(e.unitColumn.firstLine) + ", sloupec " +
                                    std::to_string(e.unitColumn.column + 1) + " " +
                                    Quoted(e.unitColumn.texts[0]));
        place.found.column = e.unitColumn.column;
        places.push_back(place);
    }
    PreamblePlaces(e, places);
    places.push_back(CellsPlace(e));

    // Points into places, which must not grow from here on.
    const Place* said = nullptr;
    std::vector<std::string> disagreeing;
    for (const Place& place : places) {
        // Checked before any comparison: a place that contradicts itself is reported as such, even
        // when an earlier pair already disagrees.
        if (place.units > 1) {
            error = SeveralUnitsMessage(e.label);
            return false;
        }
        if (place.units == 0) continue;
        // Every place that speaks is listed, including those that agree, so the message shows both
        // sides.
        disagreeing.push_back(place.where + " " + UnitName(place.found.unit));
        if (!said) said = &place;
    }
    if (!said) {
        // The defaults, kW with source kNone, tell the caller that the unit was assumed. This is a
        // success, not an error.
        found = UnitFound{};
        return true;
    }
    // The count must be tested because a silent place still carries a unit: with MW in the heading
    // and bare numbers in the cells, the cells' default kW would otherwise count as a
    // disagreement.
    for (const Place& place : places)
        if (place.units == 1 && place.found.unit != said->found.unit) {
            error = UnitsDisagreeMessage(e.label, disagreeing);
            return false;
        }
    // Takes the source, and the line or column where it has one, from the first place that spoke.
    // On failure found is left as it was.
    found = said->found;
    return true;
}
