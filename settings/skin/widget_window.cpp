/*
 * Creates small child windows in the module of their parent, and loads a bitmap resource into a
 * memory device context that stays selected until Release. Release puts the context's old bitmap
 * back before deleting the context and the bitmap. Load calls Release first, so reloading frees
 * the previous picture.
 */
#include "widget_window.h"

namespace pzui {

HWND CreateWidgetWindow(const wchar_t* className, WNDPROC procedure, HWND parent, DWORD style, int x, int y, int width,
                        int height) {
    auto* module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = procedure;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    // The result is ignored, so a class that an earlier call already registered is used as it
    // stands.
    RegisterClassExW(&wc);

    HWND window = CreateWindowExW(0, className, L"", style, x, y, width, height, parent, nullptr, module, nullptr);
    if (window == nullptr) return nullptr;
    // The window is shown and updated, so its first paint is done before the handle is returned.
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

bool MemoryPicture::Load(HWND window, HDC like, UINT id) {
    Release();
    auto* module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    bitmap_ = static_cast<HBITMAP>(
        LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_VGACOLOR));
    BITMAP info{};
    if (bitmap_ == nullptr || GetObjectW(bitmap_, sizeof(info), &info) == 0) {
        Release();
        return false;
    }
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    dc_ = CreateCompatibleDC(like);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    return true;
}

void MemoryPicture::StretchTo(HDC target, int width, int height) const {
    if (dc_ == nullptr) return;
    // COLORONCOLOR drops rows and columns when shrinking instead of blending them.
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, width, height, dc_, 0, 0, width_, height_, SRCCOPY);
}

void MemoryPicture::Release() {
    if (dc_ != nullptr) {
        SelectObject(dc_, oldBitmap_);
        DeleteDC(dc_);
        dc_ = nullptr;
    }
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    bitmap_ = nullptr;
    width_ = height_ = 0;
}

}  // namespace pzui
