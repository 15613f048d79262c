#pragma once
// The small rules shared by the options dialog's bolt lists and catalogue grids: a catalogue
// list seen as entries, capacity and last index; the texts a list or grid shows of it; a typed
// catalogue number; and the store of shown texts back into a list.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Options {

template <class C>
struct CatalogueList {
    std::conditional_t<std::is_const_v<C>, const float, float>* entries = nullptr;
    int capacity = 0;
    std::conditional_t<std::is_const_v<C>, const int16_t, int16_t>* lastIndex = nullptr;
};

template <class C, class Array, class Index>
CatalogueList<C> Ref(Array& entries, Index& lastIndex) {
    return {entries.data(), static_cast<int>(entries.size()), &lastIndex};
}

// Entries 0 to the last index (never past the list's room) in their shortest number text.
template <class C>
std::vector<std::string> EntryTexts(const CatalogueList<C>& list);

// A catalogue number as typed: the whole text (blanks around it aside) one number that a
// single-precision value holds, of any sign. Nothing otherwise.
std::optional<float> CatalogueNumber(std::string_view text);

// Entry i takes the number of text i (0 for a text without one); the last index becomes the
// count less one. Texts past the list's room are not stored.
template <class C>
void StoreEntries(const std::vector<std::string>& texts, const CatalogueList<C>& list);

}  // namespace Options
