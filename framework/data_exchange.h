#pragma once
// Data exchange between a dialog's fields and its members, in the order DoDataExchange names
// them. Once a field is rejected, the exchange stops: the later DDX_ calls do nothing.

#include <windows.h>

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: fields to members
    CDialog* m_pDlgWnd;
    bool m_bFailed = false;   // a field was rejected; sticky for the rest of the exchange

    // The field just exchanged is rejected (the user has been told, or can see why): the
    // exchange stops and UpdateData returns FALSE.
    void Fail() { m_bFailed = true; }
};

// A float member and an edit field, by the field text rules: reads at most the first 31
// characters; a rejected text shows "Please enter a number." and selects the field's text.
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);

// An index member and a list box's selection, from 0; -1: none selected.
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
