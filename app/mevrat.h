#pragma once
// mevrat: the working point of a Capstone C30 microturbine.

#include "framework/framework.h"

// The application: runs the main dialog modally and ends when it closes.
class CMevratApp : public CWinApp {
public:
    CMevratApp() = default;

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CMevratApp theApp;
