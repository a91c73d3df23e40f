// What the curve widget and the tilt indicator share: a small child window of its own class, and a
// picture resource held in a memory device context and stretched over the window.
#pragma once

#include <windows.h>

namespace pzui {

// Registers the class (again on every call; a repeated registration simply fails) with the arrow
// cursor and the window colour, then creates the window, shows it and updates it. Null on failure.
HWND CreateWidgetWindow(const wchar_t* className, WNDPROC procedure, HWND parent, DWORD style, int x, int y, int width,
                        int height);

class MemoryPicture {
  public:
    MemoryPicture() = default;
    ~MemoryPicture() { Release(); }
    MemoryPicture(const MemoryPicture&) = delete;
    MemoryPicture& operator=(const MemoryPicture&) = delete;

    // Loads bitmap `id` of the window's module as a DIB section (LR_CREATEDIBSECTION | LR_VGACOLOR) into
    // a memory context compatible with `like`; false when it is missing.
    bool Load(HWND window, HDC like, UINT id);
    bool Loaded() const { return dc_ != nullptr; }
    void StretchTo(HDC target, int width, int height) const;

  private:
    void Release();

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace pzui
