#include "gui_objects.h"

#include <winternl.h>

#include <vector>

namespace uikit {
namespace {

// ---- Wine's GDI handle table. Each process has its own, found through its PEB's GdiSharedHandleTable
// pointer; an entry is in use when its type is not 0. The owner field stays 0, so the table itself
// tells which process holds a handle.
struct WineGdiEntry {
    ULONGLONG object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    ULONGLONG user;
};
static_assert(sizeof(WineGdiEntry) == 24, "Wine's GDI handle entry");
constexpr size_t kWineGdiHandles = 0x10000;
constexpr size_t kPebGdiTableOffset = sizeof(void*) == 4 ? 0x94 : 0xF8;
constexpr size_t kEntriesPerRead = 0x1000;

using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

bool RunsOnWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The address of the process's GDI handle table in its own memory; null when it cannot be read.
const BYTE* WineGdiTable(HANDLE process) {
    auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (query == nullptr || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return nullptr;
    const BYTE* table = nullptr;
    const auto* slot = reinterpret_cast<const BYTE*>(basic.PebBaseAddress) + kPebGdiTableOffset;
    if (!ReadProcessMemory(process, slot, &table, sizeof table, nullptr)) return nullptr;
    return table;
}

DWORD WineGdiObjects(HANDLE process) {
    const BYTE* table = WineGdiTable(process);
    if (table == nullptr) return 0;
    std::vector<WineGdiEntry> entries(kEntriesPerRead);
    DWORD count = 0;
    for (size_t first = 0; first < kWineGdiHandles; first += kEntriesPerRead) {
        if (!ReadProcessMemory(process, table + first * sizeof(WineGdiEntry), entries.data(),
                               entries.size() * sizeof(WineGdiEntry), nullptr))
            return 0;
        for (const WineGdiEntry& entry : entries) count += entry.type != 0 ? 1 : 0;
    }
    return count;
}

struct WindowTally {
    DWORD processId;
    DWORD count;
};

BOOL CALLBACK TallyWindow(HWND window, LPARAM parameter) {
    auto* tally = reinterpret_cast<WindowTally*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == tally->processId) ++tally->count;
    return TRUE;
}

BOOL CALLBACK TallyWindowAndChildren(HWND window, LPARAM parameter) {
    TallyWindow(window, parameter);
    EnumChildWindows(window, TallyWindow, parameter);
    return TRUE;
}

// The process's windows: top-level and message-only ones with all their children.
DWORD WindowsOf(DWORD processId) {
    WindowTally tally{processId, 0};
    EnumWindows(TallyWindowAndChildren, reinterpret_cast<LPARAM>(&tally));
    for (HWND hidden = nullptr; (hidden = FindWindowExW(HWND_MESSAGE, hidden, nullptr, nullptr)) != nullptr;)
        TallyWindowAndChildren(hidden, reinterpret_cast<LPARAM>(&tally));
    return tally.count;
}

}  // namespace

GuiObjects CountGuiObjects(HANDLE process) {
    GuiObjects counts{GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS)};
    if (counts.gdi != 0 || counts.user != 0 || !RunsOnWine()) return counts;
    // Windows are the USER objects counted here; icons and cursors hold GDI bitmaps, counted in the table.
    counts.gdi = WineGdiObjects(process);
    counts.user = WindowsOf(GetProcessId(process));
    return counts;
}

GuiObjects SettledGuiObjects(HANDLE process) {
    GuiObjects now = CountGuiObjects(process);
    for (int still = 0, tries = 0; still < 3 && tries < 30; ++tries) {
        Sleep(100);
        const GuiObjects next = CountGuiObjects(process);
        still = next.gdi == now.gdi && next.user == now.user ? still + 1 : 0;
        now = next;
    }
    return now;
}

}  // namespace uikit
