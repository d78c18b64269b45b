#include "platform/message_language.hpp"

#include <cstdlib>
#include <string_view>

namespace qelmora::platform {

MessageLanguage LocaleMessageLanguage() {
    // The first of these that is set and not empty decides, as for the C library's messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        return std::string_view(value).starts_with("zh") ? MessageLanguage::Chinese : MessageLanguage::English;
    }
    return MessageLanguage::English;
}

}  // namespace qelmora::platform
