#pragma once
// The line a database's console writes below a query's rows, saying how many they were:
// psql's "(96 rows)" or "(1 row)", MySQL's "96 rows in set (0.01 sec)" or "1 row in set";
// blanks around it. The words are the consoles' own, in English, as they write them unless
// told to translate.

#include <cstddef>
#include <cstdint>

// Whether the line is one, and the count it states.
bool ReadRowCountLine(const char* text, std::size_t length, std::uint64_t& rows);
