#include "private_profile.hpp"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace qelmora::win32test {

std::string ToGbk(std::string_view utf8) {
    const int wideCount = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                              static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideCount), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        wideCount);
    const int byteCount =
        WideCharToMultiByte(936, 0, wide.data(), wideCount, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(byteCount), '\0');
    WideCharToMultiByte(936, 0, wide.data(), wideCount, bytes.data(), byteCount, nullptr, nullptr);
    return bytes;
}

bool WriteProfileText(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& value) {
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str()) != FALSE;
}

bool DeleteProfileKey(const std::string& path, const std::string& section, const std::string& key) {
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, path.c_str()) != FALSE;
}

std::string ReadProfileText(const std::string& path, const std::string& section, const std::string& key,
                            const std::string& fallback) {
    // The call cuts a value that does not fit and then returns the buffer size less one.
    for (DWORD size = 256;; size *= 2) {
        std::vector<char> buffer(size);
        const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                                      size, path.c_str());
        if (length + 1 < size) return std::string(buffer.data(), length);
    }
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file.flush());
}

TemporaryFile::TemporaryFile() {
    char folder[MAX_PATH + 1] = {};
    char name[MAX_PATH + 1] = {};
    if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "qlm", 0, name) == 0) {
        throw std::runtime_error("cannot create a temporary file");
    }
    path_ = name;
}

TemporaryFile::~TemporaryFile() {
    DeleteFileA(path_.c_str());
}

}  // namespace qelmora::win32test
