/*
 * Any Chinese variant of the user's Windows display language selects Chinese, everything else
 * English.
 */
#include "platform/message_language.hpp"

#include <windows.h>

namespace qelmora::platform {

MessageLanguage LocaleMessageLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? MessageLanguage::Chinese : MessageLanguage::English;
}

}  // namespace qelmora::platform
