#include <algorithm>
#include <cctype>

#include "platform/http_fetch.hpp"

namespace qelmora::platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsFetchableUrl(std::string_view url) {
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) schemeLength = 8;
    else if (StartsWithNoCase(url, "http://")) schemeLength = 7;
    else return false;
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7F;
        })) {
        return false;
    }
    const std::string_view rest = url.substr(schemeLength);
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    // A host is required; user names and passwords in the URL are not taken.
    return !authority.empty() && authority.front() != ':' && authority.find('@') == std::string_view::npos;
}

}  // namespace qelmora::platform
