#pragma once
// A power cell of a profile: the dialog's field rules with the profile's decimal separator in
// place of the point, and what spreadsheets write around a number: thousands grouped in threes
// (by a space, a no-break space, a narrow no-break space, an apostrophe, or the separator that
// is not the decimal one: "17 271,6", "17'271.6", "17.271,6", "17,271.6"), a unit after the
// number ("12,50 kW"), and a negative zero ("-0", "-0,00"), which is zero power. Anything else that is not blank is
// not a number: an error of a formula (#N/A, #HODNOTA!, Err:502), a dash, text.

#include <cstddef>

#include "field/field_text.h"
#include "profile/cells/power_unit.h"

struct NumberFormat {
    char decimalSeparator = '.';
    bool windows1250 = false;  // the no-break space is one byte, 0xA0 (no narrow one exists)
};

enum class CellValue { kNumber, kEmpty, kNotNumber };

struct PowerCell {
    CellValue value = CellValue::kNotNumber;
    double number = 0;          // kNumber: correctly rounded, not yet scaled to kW
    bool unitWritten = false;   // kNumber: a unit followed the number
    PowerUnit unit = PowerUnit::kKilowatt;
};

// The slow way, for a cell the field's rules do not take.
PowerCell ReadSpreadsheetNumber(const char* text, std::size_t length, const NumberFormat& format);

// Nothing but the field's blanks: a missing value.
inline bool IsEmptyCell(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (!IsFieldBlank(text[i])) return false;
    return true;
}

// Into a cell of the caller's: the rows read millions of them, field by field.
inline void ReadPowerCell(const char* text, std::size_t length, const NumberFormat& format, PowerCell& cell) {
    if (ReadFieldDouble(text, length, cell.number, format.decimalSeparator).accepted) {
        cell.value = CellValue::kNumber;
        cell.unitWritten = false;
    } else if (IsEmptyCell(text, length)) {
        cell.value = CellValue::kEmpty;
    } else {
        cell = ReadSpreadsheetNumber(text, length, format);
    }
}

inline PowerCell ReadPowerCell(const char* text, std::size_t length, const NumberFormat& format) {
    PowerCell cell;
    ReadPowerCell(text, length, format, cell);
    return cell;
}

// What a spreadsheet writes for a formula's error: '#', no blanks, and a '!', '?' or '/'
// ("#N/A", "#HODNOTA!", "#DIV/0!", "#NAME?"); a cell of its own, not a comment.
bool IsErrorCode(const char* text, std::size_t length);

// What a spreadsheet or an export writes where a value is not: an error code, "Err:502",
// a dash, "n/a", "NaN", "null" (whatever the case). The detection weighs a column's numbers
// without them.
bool IsNoValueMark(const char* text, std::size_t length);

// A comment: a line starting with '#' whose first cell is no error code ("#N/A;12,5" is a
// row whose first cell is a formula's error).
bool IsCommentLine(const char* text, std::size_t length);

// A line of a profile that holds no value, in either form: blank (nothing but the field's
// blanks) or a comment.
inline bool IsSkippedLine(const char* text, std::size_t length) {
    return IsCommentLine(text, length) || IsEmptyCell(text, length);
}

// A rule drawn between a header and its rows by a database's text output (psql's
// "-----+-----", MySQL's "+-----+-----+"): dashes, at least three, a '+' where columns meet,
// blanks; only in text whose cells kBar divides, where it is no row and no header.
bool IsRuleLine(const char* text, std::size_t length, char delimiter);

// Nothing but blanks and delimiters: a row of empty cells (";;;", as spreadsheets write the
// empty rows of a sheet).
inline bool IsDelimiterOnlyLine(const char* text, std::size_t length, char delimiter) {
    for (std::size_t i = 0; i < length; ++i)
        if (!IsFieldBlank(text[i]) && text[i] != delimiter) return false;
    return true;
}
