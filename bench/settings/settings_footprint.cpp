// The settings program's start and footprint under Wine: time from process creation to the main window
// painted, then its GDI and USER object counts and working set before and after 200 page switches and
// 200 releases of the pressure slider. Run beside ktpen-sim.exe; prints one "name=value" line each.
#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <cstdio>

#include "gui_objects.h"
#include "main_window_ids.h"
#include "settings_program_rig.h"

using namespace settingstest;

namespace {

struct Footprint {
    uikit::GuiObjects objects;
    SIZE_T workingSetKb;
};

Footprint Measure(DWORD processId) {
    Footprint footprint{};
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    footprint.objects = uikit::CountGuiObjects(process);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process, &memory, sizeof memory)) footprint.workingSetKb = memory.WorkingSetSize / 1024;
    CloseHandle(process);
    return footprint;
}

void Print(const char* when, const Footprint& f) {
    std::printf("%s_gdi_objects=%lu\n%s_user_objects=%lu\n%s_working_set_kb=%lu\n", when, f.objects.gdi, when,
                f.objects.user, when, static_cast<unsigned long>(f.workingSetKb));
}

}  // namespace

int main() {
    WriteStandardSettingsFile(100);
    ServiceWithTablet service(0x8201, 10);
    if (!service.Ready()) {
        std::fprintf(stderr, "settings_footprint: the service did not open the simulated tablet\n");
        return 1;
    }
    LARGE_INTEGER frequency, start, painted;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    SettingsProgram program(PrepareProgramFolder(true));
    HWND window = program.WaitForWindow(20000);
    QueryPerformanceCounter(&painted);
    if (window == nullptr) return 1;
    std::printf("start_to_painted_ms=%.0f\n", 1000.0 * (painted.QuadPart - start.QuadPart) / frequency.QuadPart);
    Sleep(500);
    Print("start", Measure(program.ProcessId()));

    for (int i = 0; i < 100; ++i) {
        program.Click(IDC_NAV_MAPPING);
        program.Click(IDC_NAV_PEN);
    }
    HWND thumb = GetWindow(program.Item(IDC_PRESSURE_SLIDER), GW_CHILD);
    RECT place;
    GetWindowRect(thumb, &place);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    for (int i = 0; i < 200; ++i) {
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        Sleep(10);
    }
    Eventually([&] { return Painted(window); }, 5000);
    Sleep(500);
    Print("after_switches_and_releases", Measure(program.ProcessId()));
    program.Click(IDC_CANCEL);
    program.WaitForExit(5000);
    return 0;
}
