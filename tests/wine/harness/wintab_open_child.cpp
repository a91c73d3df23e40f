// A drawing program in a process of its own that opens and closes contexts through our Wintab32.dll as
// fast as it can: "wintab_open_child N" opens N contexts one after another, each on its window and
// closed at once. The exit code is the number of opens that failed (100 when the library is missing).
#include <windows.h>

#include <cstdlib>

#include "wintab_types.h"

namespace {

typedef struct HCTX__* HCTX;
constexpr UINT kDefaultContext = 3;  // WTI_DEFCONTEXT

HWND MakeWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "WintabOpenChildWindow";
    RegisterClassA(&windowClass);
    return CreateWindowA(windowClass.lpszClassName, "canvas", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    const int opens = argc > 1 ? std::atoi(argv[1]) : 1;
    HMODULE library = LoadLibraryA("Wintab32.dll");
    if (library == nullptr) return 100;
    auto info =
        reinterpret_cast<UINT(WINAPI*)(UINT, UINT, void*)>(reinterpret_cast<void*>(GetProcAddress(library, "WTInfoA")));
    auto open = reinterpret_cast<HCTX(WINAPI*)(HWND, wintab::LOGCONTEXTA*, BOOL)>(
        reinterpret_cast<void*>(GetProcAddress(library, "WTOpenA")));
    auto close = reinterpret_cast<BOOL(WINAPI*)(HCTX)>(reinterpret_cast<void*>(GetProcAddress(library, "WTClose")));
    HWND window = MakeWindow();
    if (info == nullptr || open == nullptr || close == nullptr || window == nullptr) return 100;
    int failed = 0;
    for (int i = 0; i < opens; ++i) {
        wintab::LOGCONTEXTA context{};
        info(kDefaultContext, 0, &context);
        HCTX opened = open(window, &context, TRUE);
        if (opened == nullptr)
            ++failed;
        else
            close(opened);
    }
    DestroyWindow(window);
    return failed;
}
