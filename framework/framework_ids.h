#pragma once
// Ids the framework itself uses. Plain defines, so that resource scripts can include this file.

#define ID_HELP 0xE146                        // 57670: the Help command (F1)
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF107  // 61703: "Failed to launch help."
#define AFX_IDP_PARSE_REAL 0xF111             // 61713: "Please enter a number."
