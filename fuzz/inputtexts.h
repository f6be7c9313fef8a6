#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "aircraft/aircraftdata.h"

namespace pavechart::fuzz {

// The fuzz input as the 46 box texts: the texts of Text1, Text2, ... separated
// by the byte 0x1f; missing texts are empty and Text46 takes the rest.
inline InputTexts splitTexts(const std::uint8_t* data, std::size_t size) {
    InputTexts texts;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (int n = 1; n <= kInputBoxCount && !rest.empty(); ++n) {
        const std::size_t end = n == kInputBoxCount ? rest.npos : rest.find('\x1f');
        if (end == rest.npos) {
            texts[n] = rest;
            break;
        }
        texts[n] = rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
    return texts;
}

}  // namespace pavechart::fuzz
