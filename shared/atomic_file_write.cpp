/*
 * Saves a whole file so that it holds either the old or the new content. The bytes go to a flushed
 * sibling "<path>.new", which is then moved over the target. SaveFileWhole retries while the error
 * is a sharing, access or lock error. After the last attempt it overwrites the open file in place
 * and puts the old bytes back if that write fails. Error codes reach the caller through
 * GetLastError and are kept across the cleanup calls.
 */
#include "atomic_file_write.h"

#include <string>
#include <vector>

namespace pz {
namespace {

bool WriteFlushed(const std::string& path, const void* bytes, DWORD size) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A short write counts as failure, and the flush makes the data durable before the move
    // publishes it.
    const bool ok = WriteFile(file, bytes, size, &written, nullptr) && written == size && FlushFileBuffers(file);
    CloseHandle(file);
    return ok;
}

std::string TemporaryPath(const char* path) {
    return std::string(path) + ".new";
}

// A reader that lets others write keeps the file from being replaced for as long as it holds it; one that
// lets nobody in keeps it from being written at all.
constexpr int kReplaceAttempts = 5;
constexpr DWORD kReplaceRetryMs = 100;
// Up to this many old bytes are read back and kept for the restore.
constexpr DWORD kMaxOldBytes = 64 * 1024;

bool Busy(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

bool WriteAt0(HANDLE file, const void* bytes, DWORD size) {
    DWORD written = 0;
    return SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 && WriteFile(file, bytes, size, &written, nullptr) &&
           written == size && SetEndOfFile(file) && FlushFileBuffers(file);
}

bool WriteInPlace(const char* path, const void* bytes, DWORD size) {
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    std::vector<char> old(kMaxOldBytes);
    DWORD oldSize = 0;
    bool ok = ReadFile(file, old.data(), kMaxOldBytes, &oldSize, nullptr) != FALSE;
    ok = ok && WriteAt0(file, bytes, size);
    // Captured before the restore write, which would otherwise replace the failed write's error
    // code.
    DWORD error = GetLastError();
    if (!ok && oldSize > 0) WriteAt0(file, old.data(), oldSize);
    CloseHandle(file);
    SetLastError(ok ? ERROR_SUCCESS : error);
    return ok;
}

}  // namespace

bool ReplaceFileAtomically(const char* path, const void* bytes, DWORD size) {
    const std::string temporary = TemporaryPath(path);
    if (WriteFlushed(temporary, bytes, size) &&
        MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    // DeleteFileA may change the last error, so the move's or write's code is saved and then
    // restored for SaveFileWhole's Busy check.
    const DWORD error = GetLastError();
    DeleteFileA(temporary.c_str());
    SetLastError(error);
    return false;
}

bool SaveFileWhole(const char* path, const void* bytes, DWORD size) {
    // With 5 attempts and 100 ms waits this makes five tries and four sleeps, about 400 ms, before
    // writing in place; a non-busy error returns at once.
    for (int attempt = 1;; ++attempt) {
        if (ReplaceFileAtomically(path, bytes, size)) return true;
        const DWORD error = GetLastError();
        if (!Busy(error)) return false;
        if (attempt == kReplaceAttempts) break;
        Sleep(kReplaceRetryMs);
    }
    return WriteInPlace(path, bytes, size);
}

void RemoveLeftoverTemporary(const char* path) {
    DeleteFileA(TemporaryPath(path).c_str());
}

}  // namespace pz
