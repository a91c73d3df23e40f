// The settings program's start and footprint under Wine: time from process creation to the main window
// painted, beside the same time for a floor program (an empty dialog from a template of the same size,
// font and caption, started and watched the same way), then its GDI and USER object counts and working
// set before and after 200 page switches and 200 releases of the pressure slider. Run beside
// ktpen-sim.exe; prints one "name=value" line each.
#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

constexpr int kStartRuns = 7;

// Milliseconds from process creation to its window "Pz Tablet" shown and painted; -1 when none came.
double StartToPainted(const std::string& folder, const std::string& program) {
    LARGE_INTEGER frequency, start, painted;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    SettingsProgram started(folder, {}, program);
    HWND window = started.WaitForPaintedWindow(20000);
    QueryPerformanceCounter(&painted);
    if (window == nullptr) return -1;
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    started.WaitForExit(5000);
    return 1000.0 * (painted.QuadPart - start.QuadPart) / frequency.QuadPart;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The two programs in turn, so that both meet the same load of a shared machine.
bool PrintStartFigures(const std::string& folder) {
    std::vector<double> settings;
    std::vector<double> floor;
    for (int run = 0; run < kStartRuns; ++run) {
        settings.push_back(StartToPainted(folder, "PzTablet.exe"));
        floor.push_back(StartToPainted(folder, "settings_start_floor.exe"));
        if (settings.back() < 0 || floor.back() < 0) return false;
    }
    const double program = Median(settings);
    const double base = Median(floor);
    std::printf("start_to_painted_ms=%.0f\nstart_to_painted_min_ms=%.0f\nstart_to_painted_max_ms=%.0f\n", program,
                *std::min_element(settings.begin(), settings.end()),
                *std::max_element(settings.begin(), settings.end()));
    std::printf("floor_start_to_painted_ms=%.0f\nstart_over_floor=%.2f\n", base, program / base);
    return true;
}

}  // namespace

int main() {
    WriteStandardSettingsFile(100);
    ServiceWithTablet service(0x8201, 10);
    if (!service.Ready()) {
        std::fprintf(stderr, "settings_footprint: the service did not open the simulated tablet\n");
        return 1;
    }
    const std::string folder = PrepareProgramFolder(true);
    CopyFileA(simtest::ProgramPath("settings_start_floor.exe").c_str(), (folder + "\\settings_start_floor.exe").c_str(),
              FALSE);
    if (!PrintStartFigures(folder)) {
        std::fprintf(stderr, "settings_footprint: a program did not show its window\n");
        return 1;
    }
    SettingsProgram program(folder);
    HWND window = program.WaitForWindow(20000);
    if (window == nullptr) return 1;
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
