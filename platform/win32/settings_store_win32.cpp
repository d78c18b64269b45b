/*
 * Keeps settings as values in the current user's registry, switches as numbers and other kinds as
 * text. Callers see UTF-8 throughout; names and texts are converted to UTF-16 on the way in and
 * back on the way out. A group is a subkey below the store's own key.
 */
#include "platform/settings_store.hpp"

#include <windows.h>

#include "platform/win32/wide_text.hpp"

namespace qelmora::platform {
namespace {

// A URL template is the longest value kept; a longer one is not ours and is not read.
constexpr DWORD kMaxTextBytes = 2048;

std::wstring Wide(std::string_view utf8) { return win32::DecodeCodePage(CP_UTF8, utf8).value_or(std::wstring()); }

class RegistrySettings : public SettingsStore {
public:
    explicit RegistrySettings(std::wstring key) : key_(std::move(key)) {}

    // Gives nothing when the value is absent or of another registry type than the kind calls for.
    [[nodiscard]] std::optional<std::string> Read(std::string_view group, std::string_view key,
                                                  SettingKind kind) const override {
        const std::wstring subkey = SubKey(group);
        const std::wstring name = Wide(key);
        if (kind == SettingKind::Switch) {
            DWORD value = 0;
            DWORD size = sizeof(value);
            if (RegGetValueW(HKEY_CURRENT_USER, subkey.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size) !=
                ERROR_SUCCESS) {
                return std::nullopt;
            }
            return std::string(value != 0 ? "true" : "false");
        }
        // Room for 1024 characters with the terminating zero, so 1023 of text; a longer value
        // makes the call fail.
        std::wstring text(kMaxTextBytes / sizeof(wchar_t), L'\0');
        DWORD size = kMaxTextBytes;
        if (RegGetValueW(HKEY_CURRENT_USER, subkey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &size) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        // Cuts the buffer at the terminating zero, which would otherwise stay in the text with the
        // padding.
        text.resize(wcslen(text.c_str()));
        return win32::EncodeCodePage(CP_UTF8, text);
    }

    // RegSetKeyValueW creates the subkey if it does not exist yet.
    [[nodiscard]] bool Write(std::string_view group, std::string_view key, SettingKind kind,
                             std::string_view value) override {
        const std::wstring subkey = SubKey(group);
        const std::wstring name = Wide(key);
        if (kind == SettingKind::Switch) {
            // Only the exact word "true" switches on; any other text is stored as 0.
            const DWORD number = value == "true" ? 1 : 0;
            return RegSetKeyValueW(HKEY_CURRENT_USER, subkey.c_str(), name.c_str(), REG_DWORD, &number, sizeof(number)) ==
                   ERROR_SUCCESS;
        }
        // Text that cannot be decoded is refused, so the stored value stays as it was.
        const std::optional<std::wstring> text = win32::DecodeCodePage(CP_UTF8, value);
        if (!text) return false;
        // The size is in bytes and counts the terminating zero: "abc" takes 8.
        return RegSetKeyValueW(HKEY_CURRENT_USER, subkey.c_str(), name.c_str(), REG_SZ, text->c_str(),
                               static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }

    [[nodiscard]] std::string Place() const override {
        return win32::EncodeCodePage(CP_UTF8, L"HKEY_CURRENT_USER\\" + key_).value_or(std::string());
    }

private:
    [[nodiscard]] std::wstring SubKey(std::string_view group) const {
        return group.empty() ? key_ : key_ + L"\\" + Wide(group);
    }

    std::wstring key_;
};

}  // namespace

std::filesystem::path UsersSettingsPlace() { return L"Software\\Qelmora"; }

std::unique_ptr<SettingsStore> SettingsAt(const std::filesystem::path& place) {
    return std::make_unique<RegistrySettings>(place.wstring());
}

}  // namespace qelmora::platform
