#pragma once
// Static message maps: each class that handles messages has a table of
// {message, notification code, id, thunk}, chained to its base class's table. The thunk for an
// entry is instantiated from the handler's member pointer, so a handler with the wrong
// signature does not compile, and no member pointer is ever cast.

#include <windows.h>

#include <type_traits>

class CCmdTarget;

// Calls the entry's handler with the message parameters; returns the message result.
using MessageThunk = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
    UINT message;  // 0 ends the table
    UINT code;     // WM_COMMAND: notification code, matched exactly (0: menu or BN_CLICKED;
                   // a list box's LBN_ codes; the program has no accelerators, whose 1 would
                   // match an entry for LBN_SELCHANGE of the same id)
    UINT id;       // WM_COMMAND: command or control id
    MessageThunk thunk;
};

struct MessageMap {
    const MessageMap* (*base)();  // the base class's map; nullptr at the root
    const MessageMapEntry* entries;
};

// Anything with a message map: windows and the application object.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Runs the first entry for the message in this class's map or a base's; false if none.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();
};

namespace message_map {

template <typename Member> struct HandlerOf;
template <typename C, typename R, typename... Args> struct HandlerOf<R (C::*)(Args...)> {
    using Class = C;
    using Signature = R(Args...);
};

// The object whose handler runs, checked to be a class whose map may name that handler.
template <typename Map, auto Handler>
typename HandlerOf<decltype(Handler)>::Class& Target(CCmdTarget& target) {
    using Class = typename HandlerOf<decltype(Handler)>::Class;
    static_assert(std::is_base_of_v<Class, Map>, "the handler belongs to another class");
    return static_cast<Class&>(target);
}

template <auto Handler, typename Signature>
constexpr bool kHasSignature =
    std::is_same_v<typename HandlerOf<decltype(Handler)>::Signature, Signature>;

// void Handler()
template <typename Map, auto Handler>
LRESULT VoidThunk(CCmdTarget& target, WPARAM, LPARAM) {
    static_assert(kHasSignature<Handler, void()>, "handler must be void ()");
    (Target<Map, Handler>(target).*Handler)();
    return 0;
}

// HCURSOR Handler()
template <typename Map, auto Handler>
LRESULT CursorThunk(CCmdTarget& target, WPARAM, LPARAM) {
    static_assert(kHasSignature<Handler, HCURSOR()>, "handler must be HCURSOR ()");
    return reinterpret_cast<LRESULT>((Target<Map, Handler>(target).*Handler)());
}

// void Handler(UINT nID, LPARAM lParam)
template <typename Map, auto Handler>
LRESULT SysCommandThunk(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
    static_assert(kHasSignature<Handler, void(UINT, LPARAM)>, "handler must be void (UINT, LPARAM)");
    (Target<Map, Handler>(target).*Handler)(UINT(wParam), lParam);
    return 0;
}

}  // namespace message_map

#define DECLARE_MESSAGE_MAP()                                   \
protected:                                                      \
    const MessageMap* GetMessageMap() const override;           \
    static const MessageMap* GetThisMessageMap();

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap() {                               \
        using ThisClass [[maybe_unused]] = theClass;                                \
        using TheBaseClass = baseClass;                                             \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                           \
            {0, 0, 0, nullptr}};                                                    \
        static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};  \
        return &map;                                                                \
    }

// void OnPaint()
#define ON_WM_PAINT() \
    {WM_PAINT, 0, 0, &message_map::VoidThunk<ThisClass, &ThisClass::OnPaint>},
// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, 0, 0, &message_map::CursorThunk<ThisClass, &ThisClass::OnQueryDragIcon>},
// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND() \
    {WM_SYSCOMMAND, 0, 0, &message_map::SysCommandThunk<ThisClass, &ThisClass::OnSysCommand>},
// void memberFxn()
#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, UINT(id), &message_map::VoidThunk<ThisClass, &ThisClass::memberFxn>},
// void memberFxn()
#define ON_LBN_SELCHANGE(id, memberFxn) \
    {WM_COMMAND, LBN_SELCHANGE, UINT(id), &message_map::VoidThunk<ThisClass, &ThisClass::memberFxn>},
// void memberFxn()
#define ON_LBN_DBLCLK(id, memberFxn) \
    {WM_COMMAND, LBN_DBLCLK, UINT(id), &message_map::VoidThunk<ThisClass, &ThisClass::memberFxn>},
// void memberFxn()
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, UINT(id), &message_map::VoidThunk<ThisClass, &ThisClass::memberFxn>},
