#pragma once
// Linux has no Windows version to ask; every platform this program runs on offers what a Windows 95 or
// Windows NT 4 (and later) offered, so the answer is always true.
inline bool WindowsAb95() {
    return true;
}
