#pragma once
// The ends of a modal dialog besides a result passed to EndDialog, and the exit status of a
// program that ends with its dialog. Free of <windows.h>, so that the rule is tested natively.

#include <cstdint>

// DoModal: the dialog could not be created (DialogBoxParam's own failure value).
constexpr std::intptr_t AFX_DIALOG_NOT_CREATED = -1;
// DoModal: a message handler threw, and the dialog was ended there instead of by the user.
constexpr std::intptr_t AFX_DIALOG_HANDLER_FAILED = -2;

// 0 after a dialog that was closed, whatever result it was closed with; 1 after one that
// failed.
constexpr int AfxExitStatusAfter(std::intptr_t nResult) {
    return nResult == AFX_DIALOG_NOT_CREATED || nResult == AFX_DIALOG_HANDLER_FAILED ? 1 : 0;
}
