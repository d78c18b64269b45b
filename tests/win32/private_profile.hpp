#pragma once

#include <string>
#include <string_view>

// Helpers around the Windows profile-string calls for tests that compare our reminder file with
// what Windows itself writes and reads. All texts are the file's own bytes (GBK under code page
// 936), passed through the ANSI calls unchanged.
namespace qelmora::win32test {

// UTF-8 to the bytes of the ANSI code page 936, by Windows' own table.
[[nodiscard]] std::string ToGbk(std::string_view utf8);

[[nodiscard]] bool WriteProfileText(const std::string& path, const std::string& section, const std::string& key,
                                    const std::string& value);
[[nodiscard]] bool DeleteProfileKey(const std::string& path, const std::string& section, const std::string& key);
// The value under key, whole however long it is; fallback when there is none.
[[nodiscard]] std::string ReadProfileText(const std::string& path, const std::string& section, const std::string& key,
                                          const std::string& fallback);

[[nodiscard]] std::string ReadFileBytes(const std::string& path);
[[nodiscard]] bool WriteFileBytes(const std::string& path, std::string_view bytes);

// A new empty file in the temporary folder, removed again when the object goes.
class TemporaryFile {
public:
    TemporaryFile();
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace qelmora::win32test
