/*
 * Converts between catalogue lists of single-precision numbers and the texts the options dialog
 * shows. EntryTexts reads entries 0 to the last index, CatalogueNumber accepts a typed text only
 * when the whole of it is a number, and StoreEntries writes texts back and resets the last index
 * to match the count stored.
 */
#include "options/CatalogueValues.h"

#include <algorithm>

#include "parms/InputChecks.h"
#include "project/Catalogues.h"
#include "text/NumberText.h"

namespace Options {

template <class C>
std::vector<std::string> EntryTexts(const CatalogueList<C>& list) {
    std::vector<std::string> texts;
    // A list without entries yields no texts.
    if (!list.entries) return texts;
    const int last = DELK::LastUsableIndex(*list.lastIndex, list.capacity);
    for (int i = 0; i <= last; ++i) texts.push_back(NumberText::FloatText(list.entries[i]));
    return texts;
}

std::optional<float> CatalogueNumber(std::string_view text) {
    if (!Utilities::IsWholeNumberText(text)) return std::nullopt;
    return NumberText::ToFloat(NumberText::Val(text));
}

template <class C>
void StoreEntries(const std::vector<std::string>& texts, const CatalogueList<C>& list) {
    if (!list.entries) return;
    // Example: 12 texts into a list with room for 10 store texts 0 to 9 and set the last index to
    // 9; no texts at all set it to -1.
    const int count = std::min(static_cast<int>(texts.size()), list.capacity);
    for (int i = 0; i < count; ++i)
        list.entries[i] = NumberText::ToFloat(NumberText::Val(texts[static_cast<std::size_t>(i)])).value_or(0.0f);
    *list.lastIndex = static_cast<int16_t>(count - 1);
}

// Explicit instantiations for the const and non-const list views.
template std::vector<std::string> EntryTexts(const CatalogueList<const Catalogues>&);
template std::vector<std::string> EntryTexts(const CatalogueList<Catalogues>&);
template void StoreEntries(const std::vector<std::string>&, const CatalogueList<Catalogues>&);

}  // namespace Options
