#pragma once
// The help topics behind the context numbers that menu items, windows and message boxes carry.
// F1 asks for a context number; this table says which page of the help shows it. The build
// checks that every page named here exists among the help pages.
#include <cstdint>
#include <span>
#include <string>

namespace HelpModule {

struct HelpTopic {
    int16_t context;
    const char* page;    // file name of the page within the help, such as "settings.html"
    const char* anchor;  // a place on the page; empty for its top
};

// Every context number the program uses, in ascending order.
std::span<const HelpTopic> HelpContextTable();

// The page (with "#anchor" when the topic has one) that shows Context; empty when the number
// has no topic, in which case the help opens on its contents.
std::string HelpPageForContext(int context);

// The page the help opens on when it shows its contents.
inline constexpr const char* ContentsPage = "index.html";

}  // namespace HelpModule
