// A power cell as spreadsheets write it: the field's rules with the file's decimal separator,
// thousands in groups of three, a unit after the number, a negative zero; and everything
// else that is not blank is no number.

#include "profile/cells/power_cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

TEST(PowerCell, ReadsNumbersAsSpreadsheetsWriteThem) {
    const CellValue kNumber = CellValue::kNumber, kEmpty = CellValue::kEmpty, kNot = CellValue::kNotNumber;
    struct Case {
        std::string text;
        char separator;
        bool windows1250;
        CellValue value;
        double number;
        const char* unit;  // written after the number; nullptr: none
    } cases[] = {
        {"12,5", ',', false, kNumber, 12.5, nullptr},
        {"12.5", '.', false, kNumber, 12.5, nullptr},
        {" 7 ", ',', false, kNumber, 7, nullptr},
        {"1,5e1", ',', false, kNumber, 15, nullptr},
        {" \t", ',', false, kEmpty, 0, nullptr},
        {"", '.', false, kEmpty, 0, nullptr},
        // Decimal separators that are not the file's: no number, or a grouping of three.
        {"12.5", ',', false, kNot, 0, nullptr},
        {"12,5", '.', false, kNot, 0, nullptr},
        {"12.500", ',', false, kNumber, 12500, nullptr},
        {"17.271,6", ',', false, kNumber, 17271.6, nullptr},
        {"1.234.567", ',', false, kNumber, 1234567, nullptr},
        {"17,271.6", '.', false, kNumber, 17271.6, nullptr},
        // Spaces of three widths group thousands.
        {"17 271,6", ',', false, kNumber, 17271.6, nullptr},
        {"17\xC2\xA0" "271,6", ',', false, kNumber, 17271.6, nullptr},
        {"17\xE2\x80\xAF" "271,6", ',', false, kNumber, 17271.6, nullptr},
        {"17\xA0" "271,6", ',', true, kNumber, 17271.6, nullptr},
        {"1 234 567,25", ',', false, kNumber, 1234567.25, nullptr},
        {"-1 234,5", ',', false, kNumber, -1234.5, nullptr},
        {"\xC2\xA0" "12,5\xC2\xA0", ',', false, kNumber, 12.5, nullptr},
        // An apostrophe groups them as Swiss settings write it, also as Excel's right single
        // quotation mark (one byte, 0x92, in Windows-1250).
        {"12'345.6", '.', false, kNumber, 12345.6, nullptr},
        {"1'234'567,5", ',', false, kNumber, 1234567.5, nullptr},
        {"-12'500", '.', false, kNumber, -12500, nullptr},
        // The typeset minus sign (U+2212) is a minus; Windows-1250 has none.
        {"\xE2\x88\x92" "1 234,5", ',', false, kNumber, -1234.5, nullptr},
        {"\xE2\x88\x92" "12.5 kW", '.', false, kNumber, -12.5, "kW"},
        {"\xE2\x88\x92", '.', false, kNot, 0, nullptr},
        {"12\xE2\x80\x99" "345.6", '.', false, kNumber, 12345.6, nullptr},
        {"12\x92" "345.6", '.', true, kNumber, 12345.6, nullptr},
        {"12'345.6 kW", '.', false, kNumber, 12345.6, "kW"},
        // Groups that are not of three, or mixed separators: no number.
        {"12 5", ',', false, kNot, 0, nullptr},
        {"1234 567", ',', false, kNot, 0, nullptr},
        {"1 23,5", ',', false, kNot, 0, nullptr},
        {"1 234.567,5", ',', false, kNot, 0, nullptr},
        {"12'34.5", '.', false, kNot, 0, nullptr},
        {"1'234 567.5", '.', false, kNot, 0, nullptr},
        {"12\x92" "345.6", '.', false, kNot, 0, nullptr},  // 0x92 alone is no UTF-8 quotation mark
        {"17\xA0" "271,6", ',', false, kNot, 0, nullptr},  // 0xA0 alone is no UTF-8 space
        // A unit after the number, as a cell formatted with it is written.
        {"12,50 kW", ',', false, kNumber, 12.5, "kW"},
        {"12,50kW", ',', false, kNumber, 12.5, "kW"},
        {"17 271,6 W", ',', false, kNumber, 17271.6, "W"},
        {"3,2 KWH", ',', false, kNumber, 3.2, "kWh"},
        {"2 MW", '.', false, kNumber, 2, "MW"},
        {"12,5 kvar", ',', false, kNot, 0, nullptr},
        {"kW", ',', false, kNot, 0, nullptr},
        // A negative zero is zero power; the field's other zero rule stands.
        {"-0", ',', false, kNumber, 0, nullptr},
        {"-0,00", ',', false, kNumber, 0, nullptr},
        {"+0.0", '.', false, kNumber, 0, nullptr},
        {"0", '.', false, kNumber, 0, nullptr},
        {"-", ',', false, kNot, 0, nullptr},
        // What spreadsheets write for a value that is not there.
        {"#N/A", ',', false, kNot, 0, nullptr},
        {"#HODNOTA!", ',', false, kNot, 0, nullptr},
        {"#DIV/0!", ',', false, kNot, 0, nullptr},
        {"Err:508", ',', false, kNot, 0, nullptr},
        {"n/a", '.', false, kNot, 0, nullptr},
    };
    for (const Case& c : cases) {
        const PowerCell cell = ReadPowerCell(c.text.data(), c.text.size(), {c.separator, c.windows1250});
        EXPECT_EQ(cell.value, c.value) << c.text;
        if (c.value != kNumber) continue;
        EXPECT_EQ(cell.number, c.number) << c.text;
        EXPECT_FALSE(std::signbit(cell.number) && cell.number == 0) << c.text;
        EXPECT_EQ(cell.unitWritten, c.unit != nullptr) << c.text;
        if (c.unit) {
            EXPECT_STREQ(UnitName(cell.unit), c.unit) << c.text;
        }
    }
}

// The number is the field's, correctly rounded to double: the grouping changes nothing.
TEST(PowerCell, AGroupedNumberIsTheSameDoubleAsUngrouped) {
    for (const char* digits : {"1234,5678901234567", "9999999,99", "1000,1", "123456789012,25"}) {
        std::string plain = digits, grouped;
        const std::size_t comma = plain.find(',');
        for (std::size_t i = 0; i < comma; ++i) {
            if (i > 0 && (comma - i) % 3 == 0) grouped += ' ';
            grouped += plain[i];
        }
        grouped += plain.substr(comma);
        const PowerCell a = ReadPowerCell(plain.data(), plain.size(), {',', false});
        const PowerCell b = ReadPowerCell(grouped.data(), grouped.size(), {',', false});
        ASSERT_EQ(b.value, CellValue::kNumber) << grouped;
        EXPECT_EQ(a.number, b.number) << grouped;
    }
}

TEST(PowerCell, LinesThatHoldNoValue) {
    EXPECT_TRUE(IsEmptyCell(" \t", 2));
    EXPECT_FALSE(IsEmptyCell(" 0", 2));
    EXPECT_TRUE(IsSkippedLine("# poznamka", 10));
    EXPECT_TRUE(IsSkippedLine("#30", 3));
    for (const char* error : {"#N/A", "#HODNOTA!", "#DIV/0!", "#NAME?", "#NÁZEV? "}) {
        EXPECT_TRUE(IsErrorCode(error, std::strlen(error))) << error;
        EXPECT_FALSE(IsSkippedLine(error, std::strlen(error))) << error;
    }
    // A formula's error first in a row of cells: a row, not a comment.
    for (const char* row : {"#N/A;12,5", "#N/A\t1", "#DIV/0!,3"})
        EXPECT_FALSE(IsSkippedLine(row, std::strlen(row))) << row;
    EXPECT_TRUE(IsSkippedLine("# export;2025", 13));
    EXPECT_TRUE(IsSkippedLine("#poznamka;1", 11));
    EXPECT_FALSE(IsErrorCode("# N/A", 5));
    EXPECT_TRUE(IsSkippedLine("  ", 2));
    EXPECT_FALSE(IsSkippedLine(" #", 2));
    EXPECT_TRUE(IsDelimiterOnlyLine(";; ;", 4, ';'));
    EXPECT_FALSE(IsDelimiterOnlyLine(";x;", 3, ';'));
    // A database's rule under its header, only where '|' divides the cells.
    struct Rule {
        const char* line;
        char delimiter;
        bool rule;
    } rules[] = {
        {"---------------------+----------", '|', true}, {"+-----+------+", '|', true}, {"---", '|', true},
        {"  ----+---  ", '|', true}, {"--", '|', false}, {"-", '|', false}, {"---+---", ';', false},
        {"----|----", '|', false}, {"-12+3", '|', false}, {"+++", '|', false},
    };
    for (const Rule& r : rules) EXPECT_EQ(IsRuleLine(r.line, std::strlen(r.line), r.delimiter), r.rule) << r.line;
}

}  // namespace
