/*
 * Builds table markup as strings from the inside out: cell text is escaped once, when its row is
 * made, and finished rows are then joined as they are into a table body. Callers therefore pass
 * rows that are already markup, not plain text. Nothing is kept between calls.
 */
#include "profile/report/html_tables.h"

#include "profile/report/svg_elements.h"

// Only the cell text is escaped; id and tag go in as given.
std::string Row(const std::vector<TableCell>& cells, const char* tag, const std::string& id) {
    std::string html = id.empty() ? "<tr>" : "<tr id=\"" + id + "\">";
    for (const TableCell& cell : cells)
        html += std::string("<") + tag + (cell.number ? " class=\"number\">" : ">") +
                XmlEscaped(cell.text) + "</" + tag + ">";
    return html + "</tr>\n";
}

std::string Table(const std::vector<TableCell>& headings, const std::string& rows, const char* name) {
    return std::string("<table class=\"") + name + "\">\n<thead>" + Row(headings, "th") +
           "</thead>\n<tbody>\n" + rows + "</tbody>\n</table>\n";
}

std::string Tables(const std::vector<TableCell>& headings, const std::vector<std::string>& rows,
                   const char* name, std::size_t perColumn) {
    if (rows.size() <= perColumn) {
        std::string lines;
        for (const std::string& row : rows) lines += row;
        return Table(headings, lines, name);
    }
    // Rounded up so that an odd count loses no row: 15 rows give 8, so rows 0 to 7 go left and 8
    // to 14 right, where 7 would drop the last.
    const std::size_t half = (rows.size() + 1) / 2;
    std::string html = "<div class=\"columns\">\n";
    for (std::size_t from : {std::size_t(0), half}) {
        std::string lines;
        for (std::size_t i = from; i < rows.size() && i < from + half; ++i) lines += rows[i];
        html += Table(headings, lines, name);
    }
    return html + "</div>\n";
}

std::string FigureTable(const std::vector<Figure>& figures, const char* name) {
    std::string lines;
    for (const Figure& figure : figures)
        lines += Row({{figure.label, false}, {figure.value, true}}, "td", figure.id);
    return std::string("<table class=\"") + name + "\">\n<tbody>\n" + lines + "</tbody>\n</table>\n";
}

// 24300 gives 2025 and remainder 0, so "2025-01"; 24309 gives "2025-10", with no padding zero.
std::string MonthId(int month) {
    const int number = month % 12 + 1;
    return std::to_string(month / 12) + (number < 10 ? "-0" : "-") + std::to_string(number);
}
