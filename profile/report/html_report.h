#pragma once
// The profile report: one self-contained HTML page in Czech (inline SVG, no script, no other
// file or font) for a browser, or for printing on A4 portrait, each page headed by the
// profile's name and numbered of the total, with no chart or table cut by a page break. Its
// head names the inputs, the period, the interval, the unit, when and by what it was made; a
// box "Co je třeba vědět" lists everything assumed or irregular, and is there only then; then
// the totals and the figures for sizing, the characteristic with the hours in each power band,
// the duration curves of the flue-gas energy and of the exhaust temperature and mass flow, the
// energies of each month (of each day for a profile shorter than two months) and, for a longer
// profile with times of day, its power day by day and hour by hour. Every figure that the
// summary also shows comes from the same sums; the report writes it in Czech (decimal comma,
// grouped thousands, the minus sign, each quantity at its decimals, MWh above 10 000 kWh).
// The totals, the notes and the tables carry ids for whoever reads the page by program.

#include <string>

#include "model/performance_table.h"
#include "profile/report/report_facts.h"
#include "profile/stats/statistics.h"

// The page, UTF-8, well-formed as XML; its size does not depend on the profile's length.
// statistics: gathered for a report (Report() is set).
std::string ReportHtml(const PerformanceTable& table, const ProfileStatistics& statistics,
                       const ReportFacts& facts);
