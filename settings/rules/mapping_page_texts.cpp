/*
 * Builds the mapping page's texts by language: a caption table that pairs control numbers with
 * their texts, and functions that assemble the display list and the two labels that carry numbers.
 * Only Simplified Chinese gets its own wording in the assembled strings; every other language
 * falls back to English.
 */
#include "mapping_page_texts.h"

#include <algorithm>

#include "display_table.h"
#include "mapping_page_ids.h"

namespace pzui {
namespace {

bool Chinese(UiLanguage language) {
    return language == UiLanguage::kSimplifiedChinese;
}

std::string Pair(int a, int b) {
    // Pair(1920, 1080) gives "1920 * 1080".
    return std::to_string(a) + " * " + std::to_string(b);
}

}  // namespace

const PageCaption kMappingPageCaptions[] = {
    {IDC_SELECT_MONITOR, "Select Monitor", "选择屏幕", "選擇螢幕"},
    {IDC_PART_OF_MONITOR, "Part of Monitor", "部分屏幕", "部分螢幕"},
    {IDC_MANUAL_SETTING, "Manual Setting", "手工调整", "手動調整"},
    {IDC_AUTO_SETTING, "Auto Setting", "自动调整", "自動調整"},
    {IDC_ALL_TABLET, "All Tablet", "默认值", "預設值"},
};
const size_t kMappingPageCaptionCount = sizeof kMappingPageCaptions / sizeof kMappingPageCaptions[0];

std::vector<std::string> DisplayListItems(UiLanguage language, int displayCount) {
    // "Full Display" always comes first, so zero, one or a negative count of displays yields a
    // one-item list.
    std::vector<std::string> items{Chinese(language) ? "全屏幕" : "Full Display"};
    if (displayCount < 2) return items;
    const char* prefix = Chinese(language) ? "显示器: " : "Display: ";
    // Numbering starts at 1 and stops at kListedDisplays, so list item n stands for display n in
    // the list selection.
    for (int n = 1; n <= std::min(displayCount, kListedDisplays); ++n) items.push_back(prefix + std::to_string(n));
    return items;
}

std::string ResolutionLabel(UiLanguage language, int width, int height, bool atPageStart) {
    std::string text = Chinese(language) ? "屏幕分辨率:" : "Resolution:";
    text += atPageStart ? "  " : " ";
    return text + Pair(width, height);
}

std::string ScaleLabel(UiLanguage language, int width, int height) {
    return (Chinese(language) ? "数位板区域比例: " : "Tablet scale: ") + Pair(width, height);
}

}  // namespace pzui
