#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A reminder file in a temporary folder of its own, written and read as raw bytes.
namespace qelmora::win32ui::testing {

// Text in the bytes of code page 936, as earlier versions wrote the file.
inline std::string Gbk(const std::wstring& text) {
    const int size = WideCharToMultiByte(936, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(936, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

class ReminderFileFixture {
public:
    ReminderFileFixture() {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::filesystem::path(temp) / ("qelmora-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                                 std::to_string(GetTickCount64()));
        std::filesystem::create_directories(folder_);
    }
    ~ReminderFileFixture() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    ReminderFileFixture(const ReminderFileFixture&) = delete;
    ReminderFileFixture& operator=(const ReminderFileFixture&) = delete;

    [[nodiscard]] std::filesystem::path Path() const { return folder_ / "UserInfo.ini"; }

    void Write(const std::string& bytes) const {
        std::ofstream file(Path(), std::ios::binary | std::ios::trunc);
        file << bytes;
    }
    // A file in the reminder section's form, from lines such as L"03月08日=10,买菜".
    void WriteReminders(std::initializer_list<std::wstring> lines) const {
        std::wstring text = L"[提醒信息]\r\n";
        for (const std::wstring& line : lines) text += line + L"\r\n";
        Write(Gbk(text));
    }
    [[nodiscard]] std::string Bytes() const {
        std::ifstream file(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path folder_;
};

}  // namespace qelmora::win32ui::testing
