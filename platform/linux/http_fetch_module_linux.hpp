#pragma once

#include <string>

#include "platform/http_fetch.hpp"

// The entry of the Qt Network fetch module (http_fetch_module_linux.cpp), which the Linux HttpGet
// loads at its first call. Plain C linkage, so that the loader finds it by this name; abandoned
// tells the module whether the program has abandoned its requests.
extern "C" {
using QelmoraHttpGet = void (*)(const std::string* url, const qelmora::platform::FetchLimits* limits,
                                bool (*abandoned)(), qelmora::platform::FetchResult* result);
inline constexpr const char* kQelmoraHttpGetName = "qelmora_http_get";
}
