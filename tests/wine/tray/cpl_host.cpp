// A Control Panel host for the applet's test: loads the applet library given as argument 1 from its
// path, as the Control Panel does, sends it every Control Panel message and writes what it answered to
// the file given as argument 2, one "name=value" line each. "load=refused" when the library does not load.
#include <windows.h>

#include <cpl.h>

#include <cstdio>

namespace {

using AppletProc = LONG(APIENTRY*)(HWND, UINT, LPARAM, LPARAM);

// Sends the messages in a fixed order, CPL_INIT first and CPL_EXIT last, and writes one line for
// each answer. The test looks each line up by name.
void Report(std::FILE* out, AppletProc applet) {
    HWND owner = GetDesktopWindow();
    std::fprintf(out, "init=%ld\n", applet(owner, CPL_INIT, 0, 0));
    std::fprintf(out, "getcount=%ld\n", applet(owner, CPL_GETCOUNT, 0, 0));

    // Every field starts at -1, so a field the applet leaves unwritten shows as -1 rather than
    // passing as 0.
    CPLINFO info{-1, -1, -1, -1};
    std::fprintf(out, "inquire=%ld\n", applet(owner, CPL_INQUIRE, 0, reinterpret_cast<LPARAM>(&info)));
    std::fprintf(out, "inquire.idIcon=%d\ninquire.idName=%d\ninquire.idInfo=%d\ninquire.lData=%ld\n", info.idIcon,
                 info.idName, info.idInfo, static_cast<long>(info.lData));

    NEWCPLINFOA newInfo;
    FillMemory(&newInfo, sizeof newInfo, 0x5A);  // every field must be written
    std::fprintf(out, "newinquire=%ld\n", applet(owner, CPL_NEWINQUIRE, 0, reinterpret_cast<LPARAM>(&newInfo)));
    ICONINFO icon{};
    // GetIconInfo hands back bitmaps that the caller must delete, which is done below once the
    // width has been read.
    const bool hasIcon = newInfo.hIcon != nullptr && GetIconInfo(newInfo.hIcon, &icon);
    std::fprintf(out,
                 "newinquire.dwSize=%lu\nnewinquire.dwFlags=%lu\nnewinquire.dwHelpContext=%lu\n"
                 "newinquire.lData=%ld\nnewinquire.hIcon=%s\nnewinquire.szName=%s\nnewinquire.szInfo=%s\n"
                 "newinquire.szHelpFile=%s\n",
                 newInfo.dwSize, newInfo.dwFlags, newInfo.dwHelpContext, static_cast<long>(newInfo.lData),
                 hasIcon ? "icon" : "none", newInfo.szName, newInfo.szInfo, newInfo.szHelpFile);
    if (hasIcon) {
        BITMAP bitmap{};
        // A monochrome icon has no colour bitmap, so its mask gives the width instead. The test
        // compares this width with SM_CXICON.
        GetObjectA(icon.hbmColor != nullptr ? icon.hbmColor : icon.hbmMask, sizeof bitmap, &bitmap);
        std::fprintf(out, "newinquire.iconWidth=%ld\n", bitmap.bmWidth);
        if (icon.hbmColor != nullptr) DeleteObject(icon.hbmColor);
        DeleteObject(icon.hbmMask);
    }
    // A second NEWINQUIRE with lParam 0 records how the applet answers when given no structure to
    // fill.
    std::fprintf(out, "newinquire.null=%ld\n", applet(owner, CPL_NEWINQUIRE, 0, 0));
    std::fprintf(out, "select=%ld\n", applet(owner, CPL_SELECT, 0, 0));
    std::fprintf(out, "dblclk=%ld\n", applet(owner, CPL_DBLCLK, 0, 0));
    // CPL_STARTWPARMS is sent with an empty parameter string. The test expects this call, like
    // CPL_DBLCLK, to start the settings program.
    std::fprintf(out, "startwparms=%ld\n", applet(owner, CPL_STARTWPARMS, 0, reinterpret_cast<LPARAM>("")));
    std::fprintf(out, "setup=%ld\n", applet(owner, CPL_SETUP, 0, 0));
    // Message 10 is sent nowhere else here; its answer is recorded as "unknown".
    std::fprintf(out, "unknown=%ld\n", applet(owner, 10, 0, 0));
    std::fprintf(out, "stop=%ld\n", applet(owner, CPL_STOP, 0, 0));
    std::fprintf(out, "exit=%ld\n", applet(owner, CPL_EXIT, 0, 0));
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 on wrong arguments or an output file that cannot be opened. The test then reads
    // no answers.
    if (argc != 3) return 2;
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) return 2;
    HMODULE library = LoadLibraryA(argv[1]);
    auto applet = library != nullptr
                      ? reinterpret_cast<AppletProc>(reinterpret_cast<void*>(GetProcAddress(library, "CPlApplet")))
                      : nullptr;
    // There are three outcomes: the library did not load, it loaded with a CPlApplet export, or it
    // loaded without one.
    std::fprintf(out, "load=%s\n", library == nullptr ? "refused" : applet != nullptr ? "ok" : "no export");
    if (applet != nullptr) Report(out, applet);
    std::fclose(out);
    // The library is freed only after CPL_EXIT has been answered and the report closed.
    if (library != nullptr) FreeLibrary(library);
    return 0;
}
