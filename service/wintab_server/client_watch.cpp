#include "client_watch.h"

#include "process_handles.h"

namespace ktpen {
namespace {

HWND AsWindow(uint32_t value) {
    return reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int32_t>(value)));
}

}  // namespace

ClientWatch::ClientWatch(const HANDLE* objects, size_t count) : connected_(GetTickCount()) {
    for (size_t i = 0; i < count && i < kMaxObjects; ++i) objects_[objectCount_++] = objects[i];
}

ClientWatch::~ClientWatch() {
    Forget();
}

void ClientWatch::Forget() {
    if (process_ != nullptr) CloseHandle(process_);
    process_ = nullptr;
    processId_ = 0;
    seen_ = false;
    window_ = 0;
}

void ClientWatch::Look(uint32_t clientWindow) {
    Forget();
    window_ = clientWindow;
    DWORD processId = 0;
    GetWindowThreadProcessId(AsWindow(clientWindow), &processId);
    if (processId == 0) return;
    // Where the handles cannot be looked at, the window's process is taken at its word.
    if (ProcessHolds(processId, objects_, objectCount_) == Holding::kHoldsNot) return;
    seen_ = true;
    processId_ = processId;
    process_ = OpenProcess(SYNCHRONIZE, FALSE, processId);
}

bool ClientWatch::StillThere(uint32_t clientWindow) {
    if (clientWindow == 0) return GetTickCount() - connected_ < kNameWindowMs;
    if (clientWindow != window_ || !seen_) Look(clientWindow);
    // A named window that is no window (any more) before its process was learnt: the client died with it,
    // or names a window no message could reach; or the window is another process's.
    if (!seen_) return false;
    // The process outlives a window the client may replace; only without it does the window tell.
    if (process_ != nullptr) return WaitForSingleObject(process_, 0) != WAIT_OBJECT_0;
    return IsWindow(AsWindow(clientWindow)) != FALSE;
}

}  // namespace ktpen
