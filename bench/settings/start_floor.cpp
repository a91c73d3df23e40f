// The floor of the settings program's start: a program that shows an empty dialog from a template of the
// main window's size, font and caption, started and watched the same way, so that what the settings
// program adds to its start stands out from what any dialog program costs under Wine.
#include <windows.h>

namespace {

INT_PTR CALLBACK FloorProc(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_CLOSE || (message == WM_COMMAND)) {
        EndDialog(window, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(1), nullptr, FloorProc, 0));
}
