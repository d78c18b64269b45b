#pragma once

#include "platform/win32/wide_text.hpp"

// The front-end's windows convert texts with the platform layer's UTF-8 and UTF-16 conversions.
namespace qelmora::win32ui {

using platform::win32::Narrow;
using platform::win32::Wide;
using platform::win32::WithCrLf;

}  // namespace qelmora::win32ui
