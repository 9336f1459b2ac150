/*
 * Runs time detection on the head's data rows, lets the tag choice refuse first, then either
 * stores the columns and step found or deals with a time that cannot be read.
 */
#include "profile/dialect/time_choice.h"

#include <cstdint>

#include "profile/cells/text_encoding.h"
#include "profile/dialect/message_cells.h"
#include "profile/dialect/tag_choice.h"
#include "profile/messages.h"

namespace {

std::string TimeProblemText(const TimeFound& time, const std::string& label, const std::string& text) {
    const std::uint64_t line = time.problemLine;
    switch (time.problem) {
    case TimeProblem::kSlashOrder: return SlashOrderUnknownMessage(line, label, text);
    case TimeProblem::kHourNumbering: return HourNumberingUnknownMessage(line, label, text);
    case TimeProblem::kDatesRepeat: return DatesRepeatMessage(line, label, text);
    default: return TimeNotReadMessage(line, label, text);
    }
}

}  // namespace

bool DecideTime(const HeadTable& head, const DialectOptions& options, ProfileDialect& dialect,
                std::string& error) {
    // DetectTime and ChooseTag compare the tag with raw cell text, so in a Windows-1250 head a
    // UTF-8 tag with accented letters would match no name.
    const std::string tag = head.windows1250 ? Windows1250FromUtf8(options.tag) : options.tag;
    const TimeFound time =
        DetectTime(head.records, head.table.dataRecords, head.headings, dialect.decimalSeparator, tag);
    if (!ChooseTag(time, tag, options.tag, head, dialect, error)) return false;
    if (time.problem != TimeProblem::kNone) {
        const std::string label = ColumnLabel(head.headings, time.problemColumn);
        // Zero or a negative interval counts as none given, so the time is refused; with 15, say,
        // the problem is only recorded, dialect.time stays untouched and the function succeeds.
        if (!(options.intervalMinutes > 0)) {
            error = TimeProblemText(time, label, CellForMessage(time.problemText, dialect.encoding));
            return false;
        }
        dialect.timeProblem = time.problem;
        dialect.timeProblemColumn = time.problemColumn;
    } else {
        dialect.time = time.columns;
        dialect.headStepSeconds = time.stepSeconds;
    }
    return true;
}
