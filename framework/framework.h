#pragma once
// Our small application framework over Win32: the application object, modal dialogs with data
// exchange, static message maps, message boxes and the Open dialog, with the classic names.

#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "framework/file_dialog.h"
#include "framework/framework_ids.h"
#include "framework/message_map.h"
#include "framework/win_app.h"
#include "framework/wnd.h"
