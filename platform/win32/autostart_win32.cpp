#include "platform/autostart.hpp"

#include "wide_text.hpp"

#include <windows.h>

#include <algorithm>

namespace qelmora::platform {

namespace {

// The Run key's path, the user's own (a standard user may write it, and it starts the program
// only for them) and the machine's.
constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class RunKey {
public:
    RunKey() {
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kRunKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr) != ERROR_SUCCESS) {
            key_ = nullptr;
        }
    }
    ~RunKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    RunKey(const RunKey&) = delete;
    RunKey& operator=(const RunKey&) = delete;

    [[nodiscard]] HKEY handle() const { return key_; }

private:
    HKEY key_ = nullptr;
};

std::optional<std::wstring> ToWide(std::string_view utf8) {
    return win32::DecodeCodePage(CP_UTF8, utf8);
}

// A missing value, or one that is not text, reads as empty: in both cases the program is not
// registered and the next start registers it again.
std::optional<std::wstring> ReadString(HKEY key, const std::wstring& name) {
    constexpr DWORD kTextTypes = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    for (;;) {
        DWORD size = 0;
        LSTATUS status = RegGetValueW(key, nullptr, name.c_str(), kTextTypes, nullptr, nullptr, &size);
        if (status == ERROR_FILE_NOT_FOUND || status == ERROR_UNSUPPORTED_TYPE) return std::wstring();
        if (status != ERROR_SUCCESS) return std::nullopt;
        std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
        size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        status = RegGetValueW(key, nullptr, name.c_str(), kTextTypes, nullptr, text.data(), &size);
        if (status == ERROR_MORE_DATA) continue;  // the value grew between the two reads
        if (status != ERROR_SUCCESS) return std::nullopt;
        text.resize(text.find(L'\0'));
        return text;
    }
}

bool WriteString(HKEY key, const std::wstring& name, const std::wstring& text) {
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size) ==
           ERROR_SUCCESS;
}

bool WriteEntry(std::string_view entryName, std::string_view command) {
    const std::optional<std::wstring> name = ToWide(entryName);
    const std::optional<std::wstring> text = ToWide(command);
    if (!name || name->empty() || !text) return false;
    const RunKey key;
    return key.handle() != nullptr && WriteString(key.handle(), *name, *text);
}

// A Windows path cannot hold a double quote or a control character; one that does would break
// out of the quotes, so it is refused rather than registered.
bool IsQuotablePath(std::string_view path) {
    return !path.empty() && std::none_of(path.begin(), path.end(), [](char c) {
        return c == '"' || static_cast<unsigned char>(c) < 0x20;
    });
}

}  // namespace

std::string RunningExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // the path was cut: try again with more room
    }
    return win32::EncodeCodePage(CP_UTF8, path).value_or(std::string());
}

std::string AutoStartCommand(std::string_view executablePath) {
    // Qt reports paths with forward slashes; the Run key holds the system's own form.
    std::string path(executablePath);
    std::replace(path.begin(), path.end(), '/', '\\');
    // Without the quotes Windows would split a path with blanks and try to start its first part.
    return '"' + path + '"';
}

std::optional<std::string> ReadAutoStartCommand(std::string_view entryName) {
    const std::optional<std::wstring> name = ToWide(entryName);
    if (!name || name->empty()) return std::nullopt;
    const RunKey key;
    if (key.handle() == nullptr) return std::nullopt;
    const std::optional<std::wstring> text = ReadString(key.handle(), *name);
    if (!text) return std::nullopt;
    return win32::EncodeCodePage(CP_UTF8, *text);
}

AutoStartPathProblem CheckAutoStartPath(std::string_view executablePath) {
    return IsQuotablePath(executablePath) ? AutoStartPathProblem::None : AutoStartPathProblem::BreaksQuoting;
}

// The quoted path anywhere in the command: the user may have added arguments, or put the
// program behind another one.
bool AutoStartEntryStarts(std::string_view entryName, std::string_view executablePath) {
    const std::optional<std::string> command = ReadAutoStartCommand(entryName);
    return command && !command->empty() && command->find(AutoStartCommand(executablePath)) != std::string::npos;
}

bool EnableAutoStart(std::string_view entryName, std::string_view executablePath) {
    return IsQuotablePath(executablePath) && WriteEntry(entryName, AutoStartCommand(executablePath));
}

bool DisableAutoStart(std::string_view entryName) {
    // The value stays, with empty text, so that it reads the same as a missing one.
    return WriteEntry(entryName, "");
}

namespace {

// The path a Run value starts: the text up to the end of its quotes, or the whole value.
std::wstring StartedPath(const std::wstring& command) {
    if (!command.empty() && command.front() == L'"') {
        const std::size_t end = command.find(L'"', 1);
        return command.substr(1, end == std::wstring::npos ? std::wstring::npos : end - 1);
    }
    return command;
}

std::optional<std::wstring> ReadMachineRunValue(const std::wstring& name, REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS) return std::nullopt;
    wchar_t text[4096] = {};
    DWORD size = sizeof(text) - sizeof(wchar_t);
    const LSTATUS status = RegGetValueW(key, nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, text, &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return std::wstring(text);
}

}  // namespace

bool MachineAutoStartEntryStarts(std::string_view entryName, std::string_view executablePath) {
    const std::optional<std::wstring> name = ToWide(entryName);
    const std::optional<std::wstring> self = ToWide(executablePath);
    if (!name || !self) return false;
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        const std::optional<std::wstring> command = ReadMachineRunValue(*name, view);
        if (!command || command->empty()) continue;
        // Windows paths compare without regard to letter case.
        if (CompareStringOrdinal(StartedPath(*command).c_str(), -1, self->c_str(), -1, TRUE) == CSTR_EQUAL) return true;
    }
    return false;
}

}  // namespace qelmora::platform
