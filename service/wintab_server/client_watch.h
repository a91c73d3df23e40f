// Whether a connected Wintab client is still there. The protocol names no client process, and a client
// that is killed never sets its close event; the window it gave for its messages names the process,
// whose end ends the connection (the window's end, when the process cannot be opened). That process must
// hold the connection's handles: a window of any other process (the desktop's, say, whose process never
// ends) would keep the connection alive after its client is gone. A client has a few seconds from its
// connection to name a window; one that names none by then, names a window this process cannot see
// (another session's) or a window of another process, is taken as gone: otherwise a client that died
// before naming its window, or one that connects and never does, would hold a thread and a slot for good.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace ktpen {

class ClientWatch {
  public:
    // How long a new connection may go without naming a window.
    static constexpr DWORD kNameWindowMs = 3000;

    // `objects` are the connection's handles in this process, one of which the client's process holds.
    ClientWatch(const HANDLE* objects, size_t count);
    ~ClientWatch();
    ClientWatch(const ClientWatch&) = delete;
    ClientWatch& operator=(const ClientWatch&) = delete;

    // Looks at the window the client wrote into its block; false when it names none once the time to name
    // one has passed, when it names a window that is none before its process was learnt, and once the
    // process of a window that was seen is gone.
    bool StillThere(uint32_t clientWindow);
    // The process of the client's window, signalled when it ends; nullptr while unknown.
    HANDLE Process() const { return process_; }
    // Its id, 0 while unknown.
    DWORD ProcessId() const { return processId_; }

  private:
    void Look(uint32_t clientWindow);
    void Forget();

    static constexpr size_t kMaxObjects = 4;

    DWORD connected_;
    HANDLE objects_[kMaxObjects] = {};
    size_t objectCount_ = 0;
    uint32_t window_ = 0;
    bool seen_ = false;  // the window existed, and its process holds the connection, when it was looked at
    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
};

}  // namespace ktpen
