#pragma once
// The profile report: one self-contained HTML page in Czech (inline SVG, no script, no other
// file or font) for a browser or for printing on A4. It shows the totals of the summary, the
// characteristic with the hours in each power band, the duration curve of the flue-gas
// energy and, for a profile with timestamps, the flue-gas energy of each month. Every number
// that the summary also shows has the summary's text; the totals carry ids (rows,
// flue-gas-energy-kwh, ...) for whoever reads the page by program.

#include <string>

#include "model/performance_table.h"
#include "profile/stats/statistics.h"

// The page, UTF-8, well-formed as XML; its size does not depend on the profile's length.
std::string ReportHtml(const PerformanceTable& table, const ProfileStatistics& statistics,
                       double intervalHours);
