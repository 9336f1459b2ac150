// The exit status of a program after its dialog: only a dialog that failed gives an error.

#include "framework/dialog_outcome.h"

#include <gtest/gtest.h>

namespace {

// The results that the program's dialogs are closed with (IDOK, IDCANCEL), and 0, which a
// dialog closed without a result returns.
constexpr std::intptr_t kClosedResults[] = {1, 2, 0};

// The two failures are told apart, and from every result a dialog closes with.
constexpr bool NoClosedResultIsAFailure() {
    for (std::intptr_t result : kClosedResults)
        if (result == AFX_DIALOG_HANDLER_FAILED || result == AFX_DIALOG_NOT_CREATED) return false;
    return true;
}
static_assert(NoClosedResultIsAFailure(), "a closed dialog would read as a failed one");
static_assert(AFX_DIALOG_HANDLER_FAILED != AFX_DIALOG_NOT_CREATED, "two failures, one value");

TEST(DialogOutcome, OnlyADialogThatFailedEndsTheProgramWithAnError) {
    for (std::intptr_t result : kClosedResults) EXPECT_EQ(AfxExitStatusAfter(result), 0) << result;
    EXPECT_EQ(AfxExitStatusAfter(AFX_DIALOG_HANDLER_FAILED), 1);
    EXPECT_EQ(AfxExitStatusAfter(AFX_DIALOG_NOT_CREATED), 1);
}

}  // namespace
