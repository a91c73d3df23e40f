// The handle count that the leak checks compare, taken of this process: the wait event a lock makes at
// its first contention is counted apart, and every other new handle counts.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>

#include "process_footprint.h"

namespace {

using simtest::HandleCounts;

HandleCounts OwnHandles() {
    return simtest::CountHandles(GetCurrentProcess(), GetCurrentProcessId());
}

DWORD WINAPI TakeLock(void* parameter) {
    std::lock_guard<std::mutex> taken(*static_cast<std::mutex*>(parameter));
    return 0;
}

TEST(ProcessFootprint, ALocksFirstContentionAddsALockEventAndNoHandle) {
    std::mutex lock;
    const HandleCounts before = OwnHandles();
    HANDLE contender = nullptr;
    {
        std::lock_guard<std::mutex> held(lock);
        contender = CreateThread(nullptr, 0, TakeLock, &lock, 0, nullptr);
        ASSERT_NE(contender, nullptr);
        // The contender makes the lock's event before it waits on it.
        for (int i = 0; i < 500 && OwnHandles().lockEvents == before.lockEvents; ++i) Sleep(10);
    }
    ASSERT_EQ(WaitForSingleObject(contender, 5000), WAIT_OBJECT_0);
    CloseHandle(contender);
    const HandleCounts after = OwnHandles();
    EXPECT_EQ(after.handles, before.handles);
    EXPECT_EQ(after.lockEvents, before.lockEvents + 1) << "the contended lock made no event, or did not keep it";
}

// Each maker opens one handle of a kind that a leak could leave.
struct Maker {
    const char* what;
    std::function<HANDLE()> make;
};

TEST(ProcessFootprint, EveryOtherHandleCounts) {
    const std::string name = "PzFootprintEvent" + std::to_string(GetCurrentProcessId());
    const Maker makers[] = {
        {"an unnamed manual-reset event", [] { return CreateEventA(nullptr, TRUE, FALSE, nullptr); }},
        {"a named event that resets itself", [&] { return CreateEventA(nullptr, FALSE, FALSE, name.c_str()); }},
        {"an unnamed semaphore", [] { return CreateSemaphoreA(nullptr, 0, 1, nullptr); }},
        {"a process", [] { return OpenProcess(SYNCHRONIZE, FALSE, GetCurrentProcessId()); }},
        {"a section",
         [] { return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, nullptr); }},
    };
    // The first named object opens the directory of named objects for good.
    CloseHandle(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
    for (const Maker& maker : makers) {
        const HandleCounts before = OwnHandles();
        HANDLE made = maker.make();
        ASSERT_NE(made, nullptr) << maker.what;
        const HandleCounts open = OwnHandles();
        CloseHandle(made);
        const HandleCounts closed = OwnHandles();
        EXPECT_EQ(open.handles, before.handles + 1) << maker.what;
        EXPECT_EQ(open.lockEvents, before.lockEvents) << maker.what;
        EXPECT_EQ(closed.handles, before.handles) << maker.what;
    }
}

}  // namespace
