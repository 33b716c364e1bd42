#pragma once
// Syncs an open file's bytes to the disk as the foundation's saves do (the file step Sync, which a test
// can make fail): for writers that keep their own file handle, such as a download into a QSaveFile.
#include <filesystem>

// 0 when the bytes are on the disk, else the error number (DateiFehlerGrund gives its German reason).
int DateiSyncen(int fd, const std::filesystem::path& pfad);
