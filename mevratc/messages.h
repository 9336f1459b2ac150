#pragma once
// mevratc's own texts: the usage and every message of the command layer, in one place. The
// messages are UTF-8 without the "mevratc: " prefix and the new line, which Say adds; the
// usage texts end in a new line.

#include <cstddef>
#include <string>

namespace message {

extern const char kUsage[];       // --help: the usages, the options and the exit statuses
extern const char kShortUsage[];  // a single line, after a misspelt option

// "mevratc: text" and a new line, as every message reaches standard error.
std::string Say(const std::string& text);

// The command line.
std::string UnknownOption(const std::string& option);
std::string UnknownOptionMeant(const std::string& option, const std::string& meant);
std::string GivenTwice(const std::string& option);
std::string MissingValue(const std::string& option, const char* what);  // what: k...Value
extern const char kFileNameValue[];
extern const char kColumnValue[];
extern const char kMinutesValue[];
extern const char kUnitValue[];
std::string UnknownUnit(const std::string& text);
std::string MinutesNotPositive(const std::string& text);
std::string MinutesAboveADay(const std::string& text, const std::string& limit);
extern const char kCsvOptionsWithoutCsv[];
extern const char kReportWithoutCsv[];
extern const char kCsvWithTableOrPlot[];
std::string OneProfileOnly(std::size_t given);
extern const char kTableWithPowers[];
extern const char kHeatColumnWithoutProfile[];
extern const char kNothingAsked[];
// Where a rejected power is: "argument N", N its position on the command line.
std::string ArgumentPlace(int index);

// The files and streams a command reads and writes, as the refusal below names them.
std::string DataFileRole(const std::string& path);
std::string ExchangerRole(const std::string& path);
std::string ProfileRole(const std::string& path);
std::string ReportRole(const std::string& path);
std::string PlotRole(const std::string& path);
extern const char kStandardInputRole[];
extern const char kStandardOutputRole[];
extern const char kStandardErrorRole[];
// An output that is an input or another output: refused before anything is read or written.
std::string OutputOverwrites(const std::string& output, const std::string& other);

// Reading and writing.
std::string DataFile(const std::string& path, const std::string& problem);
// The report or plot not written (the file at its path as it was); delivered: what was, or
// nullptr when another message says so.
std::string ReportNotWritten(const std::string& path);
std::string PlotNotWritten(const std::string& path, const char* delivered);
extern const char kRowsDelivered[];
extern const char kTableDelivered[];
extern const char kNothingElseDelivered[];
// A profile named alone: the characteristic it is computed on, and where that was found;
// none found in either place.
std::string CharacteristicInWorkingDirectory(const std::string& path);
std::string CharacteristicBesideProgram(const std::string& path);
std::string CharacteristicGiven(const std::string& path);
std::string NoCharacteristic(const std::string& name, const std::string& programFolder);
// --teplo without an exchanger file to go with it.
std::string HeatColumnWithoutExchanger(const std::string& exchangerPath);
// An exception no part of the program expected: what it said.
std::string Unexpected(const std::string& what);

}  // namespace message
