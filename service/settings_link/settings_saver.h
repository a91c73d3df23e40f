// Persistence of the ControlPanelBlock: the settings program sets the save event, under "Global\" or
// not depending on where it saves; the service waits on both forms and writes "\PzTablet.cfg", then
// answers on the saved or the not-saved event (both forms) so that the asker can tell the user.
#pragma once

#include <windows.h>

#include <string>

#include "records.h"

namespace pz {

class SettingsSaver {
  public:
    SettingsSaver() = default;
    SettingsSaver(const SettingsSaver&) = delete;
    SettingsSaver& operator=(const SettingsSaver&) = delete;
    ~SettingsSaver() { Close(); }

    // Creates the manual-reset save event under both names, each opened to Everyone for setting only, and
    // removes the temporary file a save killed midway left behind. False when neither name could be
    // created. `block` must outlive the saver.
    bool Open(const ControlPanelBlock* block, const std::string& settingsPath);
    void Close();

    // The events to add to the service's waits.
    DWORD HandleCount() const { return count_; }
    const HANDLE* Handles() const { return events_; }

    enum class Result { kNotOurs, kSaved, kNotSaved };
    // For a signalled handle of Handles(): resets that event, writes the file whole and answers. On
    // kNotSaved GetLastError tells why.
    Result OnSignalled(HANDLE event);
    const std::string& Path() const { return path_; }

  private:
    void Answer(bool saved);

    const ControlPanelBlock* block_ = nullptr;
    std::string path_;
    HANDLE events_[2] = {};
    DWORD count_ = 0;
    HANDLE saved_[2] = {};
    HANDLE notSaved_[2] = {};
};

}  // namespace pz
