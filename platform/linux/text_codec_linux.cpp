#include "platform/text_codec.hpp"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace qelmora::platform {
namespace {

// Converts the whole input or nothing: without //IGNORE or //TRANSLIT, iconv stops at the first
// byte sequence that is not a character of the source encoding (EILSEQ) or that is cut short at
// the end of the input (EINVAL), and either answers std::nullopt.
std::optional<std::string> Convert(const char* toEncoding, const char* fromEncoding, std::string_view input) {
    iconv_t converter = iconv_open(toEncoding, fromEncoding);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }

    std::string output(input.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());  // iconv's interface is not const-correct
    std::size_t inLeft = input.size();
    std::size_t written = 0;
    bool ok = true;

    while (true) {
        char* out = output.data() + written;
        std::size_t outLeft = output.size() - written;
        // A null input pointer flushes any shift state once all input has been consumed.
        const std::size_t result = inLeft > 0 ? iconv(converter, &in, &inLeft, &out, &outLeft)
                                              : iconv(converter, nullptr, nullptr, &out, &outLeft);
        written = output.size() - outLeft;
        if (result != static_cast<std::size_t>(-1)) {
            if (inLeft == 0) {
                break;
            }
            continue;
        }
        if (errno == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        ok = false;
        break;
    }

    iconv_close(converter);
    if (!ok) {
        return std::nullopt;
    }
    output.resize(written);
    return output;
}

}  // namespace

std::optional<std::string> Gb18030ToUtf8(std::string_view bytes) {
    return Convert("UTF-8", "GB18030", bytes);
}

std::optional<std::string> Utf8ToGb18030(std::string_view text) {
    return Convert("GB18030", "UTF-8", text);
}

}  // namespace qelmora::platform
