// pentrace's output: one recorded effect as a line of JSON.
#pragma once

#include <string>

#include "recording_platform.h"

namespace ktpen {

// Without the line end.
std::string FormatEffectJson(const pzrig::Effect& effect);

}  // namespace ktpen
