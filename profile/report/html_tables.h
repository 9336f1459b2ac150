#pragma once
// The report's tables: a row of cells (numbers right-aligned), a table with its headings, a
// long one in two columns side by side, a table of labelled figures, and the ids their rows
// carry for whoever reads the page by program. Every section builds its tables from these.

#include <string>
#include <vector>

struct TableCell {
    std::string text;
    bool number;
};

// "<tr>" (with id when given) of cells of tag ("td" or "th"), each text escaped.
std::string Row(const std::vector<TableCell>& cells, const char* tag, const std::string& id = "");

// A table of class name: the headings as its head, rows (Row's) as its body.
std::string Table(const std::vector<TableCell>& headings, const std::string& rows, const char* name);

// Rows in one table, or in two side by side when there are more than perColumn.
std::string Tables(const std::vector<TableCell>& headings, const std::vector<std::string>& rows,
                   const char* name, std::size_t perColumn = 14);

// A figure of the totals: its row's id, its label and its text.
struct Figure {
    const char* id;
    const char* label;
    std::string value;
};

// A table of class name without headings, a row of label and value for each figure.
std::string FigureTable(const std::vector<Figure>& figures, const char* name);

// A calendar month year * 12 + (month - 1) as the ids write it: "2025-01".
std::string MonthId(int month);
