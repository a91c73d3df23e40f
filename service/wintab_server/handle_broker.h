// The process that holds the handles Wintab clients duplicate, and whose id the control block names as
// ServerProcessId. The right to duplicate handles out of a process reaches every handle it holds, so the
// service does not give it on itself: it names a small process of its own that holds nothing but the
// published handles. The broker runs no code at all (created suspended, never resumed), carries a token
// restricted to what Everyone may, and a job ends it with the service, even when the service dies.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>

namespace ktpen {

class HandleBroker {
  public:
    HandleBroker() = default;
    ~HandleBroker() { Stop(); }
    HandleBroker(const HandleBroker&) = delete;
    HandleBroker& operator=(const HandleBroker&) = delete;

    // Starts the broker; `openToEveryone` gives Everyone the duplication right on it. When no broker can be
    // started (no restricted tokens, as on Windows 95/98/Me) the handles stay in this process, which then
    // serves the programs of its own account only. False in that case.
    bool Start(bool openToEveryone);
    // Ends the broker and with it every handle it holds.
    void Stop();

    DWORD ProcessId() const { return processId_; }
    // Puts a copy of `own` with `access` into the broker: its value there, or 0 when it cannot be made.
    uint32_t Place(HANDLE own, DWORD access);
    // Closes a copy made by Place.
    void Remove(uint32_t value);
    // Closes a copy once kRetireMs have passed, so that its value is not given to the next connection
    // while a client that was too late may still read it.
    void RemoveLater(uint32_t value);
    // Closes the copies whose time has come; the milliseconds until the next one, or INFINITE.
    DWORD RemoveDue();

    // The broker process, signalled when it ends; nullptr while this process holds the handles.
    HANDLE Process() const { return process_; }

    static constexpr DWORD kRetireMs = 2000;

  private:
    struct Retired {
        uint32_t value;
        DWORD since;
    };

    bool StartProcess(bool openToEveryone);

    HANDLE process_ = nullptr;  // the broker, or nullptr while this process holds the handles
    HANDLE job_ = nullptr;
    DWORD processId_ = 0;
    bool holdsOwn_ = false;  // no broker could be started: this process holds the handles
    std::deque<Retired> retired_;
};

}  // namespace ktpen
