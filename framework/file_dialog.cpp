#include "file_dialog.h"

#include <algorithm>

namespace {

constexpr size_t kPathCapacity = 1024;

using GetOpenFileNameProc = BOOL(WINAPI*)(OPENFILENAMEW*);

// The common-dialog library (and the shell libraries it pulls in) is loaded only when a file is to be
// chosen, so that it adds nothing to the start of the programs built on the framework.
BOOL ShowOpenDialog(OPENFILENAMEW* dialog) {
    static const auto open = [] {
        HMODULE library = LoadLibraryW(L"comdlg32.dll");
        return library == nullptr ? nullptr
                                  : reinterpret_cast<GetOpenFileNameProc>(
                                        reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")));
    }();
    return open != nullptr && open(dialog);
}

// "A|B||" becomes "A\0B\0\0": the dialog's list of description and pattern pairs.
std::wstring PairList(const wchar_t* filter) {
    std::wstring pairs = filter != nullptr ? filter : L"";
    std::replace(pairs.begin(), pairs.end(), L'|', L'\0');
    pairs.push_back(L'\0');
    return pairs;
}

}  // namespace

CFileDialog::CFileDialog(const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                         HWND parent)
    : filter_(PairList(filter)), defaultExtension_(defaultExtension != nullptr ? defaultExtension : L"") {
    path_ = fileName != nullptr ? fileName : L"";
    path_.resize(kPathCapacity, L'\0');
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent;
    m_ofn.Flags = flags | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.lpstrFilter = filter_.size() > 1 ? filter_.c_str() : nullptr;
    m_ofn.lpstrDefExt = defaultExtension_.empty() ? nullptr : defaultExtension_.c_str();
    m_ofn.lpstrFile = path_.data();
    m_ofn.nMaxFile = static_cast<DWORD>(path_.size());
    return ShowOpenDialog(&m_ofn) ? IDOK : IDCANCEL;
}
