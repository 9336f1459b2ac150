#pragma once
// A load profile computed from the dialog: on the characteristic the dialog has loaded, into
// the two files beside the profile, with the same job as mevratc PROFIL.csv.

#include <string>

#include "model/performance_table.h"

// Writes PROFIL-vysledky.csv and PROFIL-zprava.html beside the profile and opens the report
// with the program that Windows associates with .html; a failure shows in a message box, and
// so do the summary and both files' names when the report cannot be opened. A narrow export
// is computed for the name the user chooses among its names.
// characteristicPath: the file the table was loaded from, which no output may replace.
void ComputeProfileAndOpenReport(const PerformanceTable& table, const char* characteristicPath,
                                 const std::wstring& strProfilePath);
