// A dialog template of the settings program's resource script as the script has it: the captions of its
// controls by id, the ids read from the page's own header.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace pzui {

inline std::string ReadSourceFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Control id -> caption of the controls with a caption in template `dialog` (its name in the script),
// whose ids `idsHeader` (a path under settings/rules) defines.
inline std::map<int, std::string> TemplateCaptions(const std::string& dialog, const std::string& idsHeader) {
    std::map<std::string, int> ids;
    const std::string header = ReadSourceFile(PZ_SOURCE_DIR "/settings/rules/" + idsHeader);
    const std::regex define(R"(#define\s+(IDC_\w+)\s+(\d+))");
    for (std::sregex_iterator it(header.begin(), header.end(), define), end; it != end; ++it)
        ids[(*it)[1]] = std::stoi((*it)[2]);
    std::map<int, std::string> captions;
    const std::string script = ReadSourceFile(PZ_SOURCE_DIR "/settings/program/PzTablet.rc");
    const std::regex control(
        R"re(^\s*(?:PUSHBUTTON|DEFPUSHBUTTON|LTEXT|AUTOCHECKBOX|AUTORADIOBUTTON|CONTROL)\s+"([^"]*)",\s*(IDC_\w+))re");
    std::istringstream lines(script);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(dialog + " DIALOGEX", 0) == 0) inside = true;
        if (!inside) continue;
        if (line == "END") break;
        std::smatch match;
        if (!std::regex_search(line, match, control)) continue;
        EXPECT_EQ(ids.count(match[2]), 1u) << match[2];
        if (!match[1].str().empty()) captions[ids[match[2]]] = match[1];
    }
    return captions;
}

}  // namespace pzui
