/*
 * Looks a message up from the most derived class's table to the root's, so a derived entry hides a
 * base entry with the same message, code and id.
 */
#include "framework/message_map.h"

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

bool CCmdTarget::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Other messages search with zeros, which is what their entries hold in both fields.
    const UINT code = message == WM_COMMAND ? HIWORD(wParam) : 0;
    const UINT id = message == WM_COMMAND ? LOWORD(wParam) : 0;
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->message; ++entry) {
            if (entry->message == message && entry->code == code && entry->id == id) {
                result = entry->thunk(*this, wParam, lParam);
                return true;
            }
        }
    }
    return false;
}
