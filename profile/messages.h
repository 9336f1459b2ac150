#pragma once
// The texts the profile library says when it cannot go on: UTF-8, without "mevratc: " and
// without a new line, so that the console program and the dialog can each show them their
// way. A row's place is "radek N" with its line from 1 and "sloupec M" with its column from 1.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "field/field_text.h"

// "<place>, sloupec <column>: Please enter a number.": the dialog's message after where the
// text came from and the column (from 1) of the character that keeps it from being a number.
std::string RejectionMessage(const std::string& place, const FieldReading& reading);

// The rows of a profile (column: from 0 as the dialect counts them): a time that does not
// read in the form of the first rows; a record whose quoted cell runs past the capacity.
std::string TimestampMessage(std::uint64_t line, int column, const char* formName);
std::string OpenQuoteMessage(std::uint64_t line, std::size_t capacity);
// A quote opened on the line that no later line closes: the rest of the input is one cell.
std::string QuoteNeverClosedMessage(std::uint64_t line);
// Such a quote in the start the detection looks at (its first headLines lines), and no row of
// the table before it.
std::string QuoteOpenInHeadMessage(std::uint64_t line, std::size_t headLines);
std::string NulMessage(std::uint64_t line);  // a NUL byte, which no export writes
std::string BomInsideMessage(std::uint64_t line);
std::string LongLineMessage(std::uint64_t line, std::size_t capacity);
// No row of the table within the first headLines lines: the lines above it are longer.
std::string NoPowerColumnMessage(std::uint64_t line, std::size_t headLines);
std::string NoDataRowMessage();  // the whole input read, and no line of it a row
// A database's footer (line) stating other than the rows between the header and it.
std::string StatedRowsMessage(std::uint64_t line, std::uint64_t stated, std::uint64_t lines);
// A time that goes back against the rows' order (time: as the summary writes it): to that of
// an earlier line with another power; to a time no earlier row had (after the line of the
// latest time; newestFirst: the rows run from the newest back); further back than the rows
// remembered (rows).
std::string RepeatedTimeMessage(std::uint64_t line, std::uint64_t earlierLine, const std::string& time);
std::string TimeBackMessage(std::uint64_t line, std::uint64_t latestLine, const std::string& time,
                            bool newestFirst);
std::string TimeBackTooFarMessage(std::uint64_t line, const std::string& time, std::size_t rows);
// A slash date that reads only in the order the first rows did not assume, or whose days
// step regularly only in it.
std::string SlashOrderContradictedMessage(std::uint64_t line, int column);
// Hour 0 where the first rows, stepping alike from 0 and from 1, had the hours from 1.
std::string HourNumberingContradictedMessage(std::uint64_t line, int column);
// A row without its date (carried down from the day's first row) whose time does not advance.
std::string CarriedDateMessage(std::uint64_t line, int column);

// The input as a whole. path: the profile's file, empty for standard input.
std::string ReadFailedMessage(const std::string& path);
// A file that has the NUL bytes of UTF-16 but no BOM to say its byte order.
std::string Utf16WithoutBomMessage();
// The bytes of a UTF-16 file: a surrogate without its other half (unit: the surrogate), an
// odd count of bytes (half a character at the end).
std::string UnpairedSurrogateMessage(std::uint64_t line, std::uint16_t unit);
std::string OddUtf16LengthMessage(std::uint64_t line);
std::string WriteFailedMessage();
std::string ProfileCannotOpenMessage(const std::string& path);
std::string ExchangerCannotOpenMessage(const std::string& path);  // named, or unreadable
// The files beside a profile: one that would replace an input (what: "profil",
// "charakteristika"), and one that could not be written.
std::string ReplacesInputMessage(const std::string& output, const char* what);
std::string RowsNotWrittenMessage(const std::string& path);
std::string ReportNotWrittenMessage(const std::string& path);
// The last line of an output cut short by message (no line end).
std::string IncompleteOutputLine(const std::string& message);

// The --column choice. label: a column's number and, with a header, its name.
std::string NoSuchColumnMessage(const std::string& choice, std::size_t columns);
std::string OnlyOneColumnMessage(const std::string& choice);
std::string NameWithoutHeaderMessage(const std::string& choice);
std::string NameNotInHeaderMessage(const std::string& choice);
std::string NameTwiceMessage(const std::string& choice, int first, int second);
std::string NameStartsSeveralMessage(const std::string& choice, const std::vector<std::string>& labels);
std::string NoNumericColumnMessage();
// The heat demand's column (sloupec_tepla, --teplo): what its choice or its unit says, as
// "sloupec tepla: ..."; the column the power is read from.
std::string DemandColumnMessage(const std::string& message);
std::string DemandIsPowerMessage(const std::string& label);
std::string SeveralNumericColumnsMessage(const std::vector<std::string>& labels);
// A column whose heading or unit says it holds what is never the power (quantity: its name),
// or a percentage (of a rated power, which the profile does not give); labels: each such
// column with its quantity.
std::string NotPowerMessage(const std::string& label, const char* quantity);
std::string PercentOfRatedPowerMessage(const std::string& label);
std::string NoActivePowerColumnMessage(const std::vector<std::string>& labels);

// What the head shows but cannot be read as it is, and what to give: where its column's
// first cell is (line, the column's number and name as label) and the cell's text.
std::string TimeNotReadMessage(std::uint64_t line, const std::string& label, const std::string& text);
std::string SlashOrderUnknownMessage(std::uint64_t line, const std::string& label, const std::string& text);
std::string HourNumberingUnknownMessage(std::uint64_t line, const std::string& label,
                                        const std::string& text);
std::string DatesRepeatMessage(std::uint64_t line, const std::string& label, const std::string& text);
// A narrow export: rows of the same time told apart by the names in a column (label).
std::string NamesAtOneTimeMessage(std::uint64_t line, const std::string& label,
                                  const std::vector<std::string>& names);
std::string TagWithoutNamesMessage(const std::string& tag);
std::string TagNotAmongNamesMessage(const std::string& tag, const std::string& label,
                                    const std::vector<std::string>& names);
std::string SeveralUnitsMessage(const std::string& label);
// Places that say the power column's unit and disagree: each "where: unit".
std::string UnitsDisagreeMessage(const std::string& label, const std::vector<std::string>& places);
std::string EnergyWithoutIntervalMessage(const std::string& label, const char* unit);
// Numbers that show one separator before three digits ("12.500") and nothing that tells a
// decimal from a thousand's group, the unit nowhere: both readings and --unit, which decides.
std::string GroupingOrDecimalMessage(const std::string& label, const std::string& cell);
// One column of decimal commas under a heading the comma cuts as every row: both readings and
// --column, which decides.
std::string CommaOrOneColumnMessage(std::uint64_t line, const std::string& text);
// Energies turned into power over the head's step, which the whole profile does not keep.
std::string EnergyStepChangedMessage(const std::string& headStep, const std::string& step);
