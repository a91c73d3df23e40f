// The standard open-file dialog: a filter in the "Programs (*.exe)|*.exe||" form, an initial file name,
// and the chosen path.
#pragma once

// commdlg.h needs the types of windows.h first.
#include <windows.h>

#include <commdlg.h>

#include <string>

class CFileDialog {
  public:
    CFileDialog(const wchar_t* defaultExtension = nullptr, const wchar_t* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, const wchar_t* filter = nullptr,
                HWND parent = nullptr);

    // IDOK when a file was chosen, IDCANCEL otherwise.
    INT_PTR DoModal();
    std::wstring GetPathName() const { return path_.c_str(); }

    OPENFILENAMEW m_ofn{};

  private:
    std::wstring filter_;
    std::wstring defaultExtension_;
    std::wstring path_;
};
