/*
 * Writes the live settings block to the settings file when another program signals a save event,
 * and answers through saved or not-saved events. Open first closes anything from before, keeps the
 * block and path, and removes a temporary file left by an earlier write. It then creates up to two
 * request events and four answer events. The caller waits on the request events and passes the
 * signalled handle to OnSignalled, which encodes the block, writes the file whole and sets the
 * answer events for the result.
 */
#include "settings_saver.h"

#include "atomic_file_write.h"
#include "object_names.h"
#include "object_security.h"
#include "settings_file.h"

namespace pz {
namespace {

// Askers wait on the answers and reset them, so the answers also need SYNCHRONIZE; the request
// events get only EVENT_MODIFY_STATE.
constexpr DWORD kAnswerAccess = EVENT_MODIFY_STATE | SYNCHRONIZE;

// A manual-reset event that Everyone may use with `access` (default security where that cannot be made).
HANDLE CreateOpenEvent(const char* name, DWORD access) {
    SECURITY_ATTRIBUTES security{};
    const bool secured = BuildObjectSecurity(security, access);
    HANDLE event = secured ? CreateEventA(&security, TRUE, FALSE, name) : nullptr;
    // Falls back to default security when the descriptor could not be built or creating with it
    // failed; either call opens an event of that name that already exists.
    if (event == nullptr) event = CreateEventA(nullptr, TRUE, FALSE, name);
    FreeObjectSecurity(security);
    return event;
}

}  // namespace

bool SettingsSaver::Open(const ControlPanelBlock* block, const std::string& settingsPath) {
    Close();
    block_ = block;
    path_ = settingsPath;
    RemoveLeftoverTemporary(path_.c_str());
    // Programs of other accounts set the event; only the service waits on it and resets it. They wait on
    // the answers, and reset them before they ask.
    for (const char* name : {kSaveSettingsEventGlobalName, kSaveSettingsEventName}) {
        HANDLE event = CreateOpenEvent(name, EVENT_MODIFY_STATE);
        // Only the request events that were made are counted, so events_ stays dense for
        // OnSignalled's search, and Open fails only when neither exists.
        if (event != nullptr) events_[count_++] = event;
    }
    saved_[0] = CreateOpenEvent(kSettingsSavedEventGlobalName, kAnswerAccess);
    saved_[1] = CreateOpenEvent(kSettingsSavedEventName, kAnswerAccess);
    notSaved_[0] = CreateOpenEvent(kSettingsNotSavedEventGlobalName, kAnswerAccess);
    notSaved_[1] = CreateOpenEvent(kSettingsNotSavedEventName, kAnswerAccess);
    return count_ > 0;
}

void SettingsSaver::Close() {
    for (DWORD i = 0; i < count_; ++i) CloseHandle(events_[i]);
    count_ = 0;
    for (HANDLE* answer : {&saved_[0], &saved_[1], &notSaved_[0], &notSaved_[1]}) {
        if (*answer != nullptr) CloseHandle(*answer);
        *answer = nullptr;
    }
}

void SettingsSaver::Answer(bool saved) {
    // Sets both the global and the local event of the result, skipping any that could not be
    // created.
    for (HANDLE answer : saved ? saved_ : notSaved_)
        if (answer != nullptr) SetEvent(answer);
}

SettingsSaver::Result SettingsSaver::OnSignalled(HANDLE event) {
    bool ours = false;
    for (DWORD i = 0; i < count_; ++i) ours = ours || events_[i] == event;
    // A block_ of null means Open was given no block, so nothing can be saved.
    if (!ours || block_ == nullptr) return Result::kNotOurs;
    // Resetting before the write means a request signalled during the save stays set and is seen
    // on the next wait.
    ResetEvent(event);
    uint8_t image[kSettingsFileSize];
    EncodeSettingsFile(*block_, image);
    const bool saved = SaveFileWhole(path_.c_str(), image, sizeof image);
    // The write's error is kept across Answer's SetEvent calls, so the caller reads the failure of
    // the save itself.
    const DWORD error = GetLastError();
    Answer(saved);
    SetLastError(error);
    return saved ? Result::kSaved : Result::kNotSaved;
}

}  // namespace pz
