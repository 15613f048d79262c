// A window's first open, timed as the user waits for it: each run starts the program afresh,
// waits for its main window to be painted and settle, presses the keys that lead up to the
// window, then the key that opens it, and times that key from its sending to the LAST frame of
// the window's opening: the new window's first frame reaching the X server (an X DAMAGE report
// on a top-level window created after the key, or made before it and shown only at it), and
// every later frame of that window until it has been still for a moment (Quiet). A window that
// changes its size after its first frame is counted as resized: the user sees it jump. The
// program and a host of an empty dialog opened by the same key run in pairs, alternating which
// starts first; the ratios are taken pair by pair.
//
//   first-open-pairs PAIRS "PREPARE" "HOST-PREPARE" "KEY" PROGRAM... -- HOST...
//
// PREPARE is a list of keys (blank-separated, may be empty) pressed in the program before the
// timed key, each waited on until the window it opens is painted (HOST-PREPARE the same in the
// host: the menu that the key chooses from); KEY the timed key. A key is a key symbol name with
// optional "ctrl+" or "alt+" ("ctrl+e", "F1", "alt+u", "o"). Prints the program's and the host's
// medians and quartiles in milliseconds to the last frame, the ratios' median and quartiles, the
// program's median to its first frame, how many of the program's opens took over 50 ms (and of
// the host's), how many of its windows were resized after their first frame, and the caption
// and size of the window the key opened in the program. A preparing key written "~key" moves
// within a window and opens none ("~Tab"). KEY "start:CAPTION" times instead the start-up, from
// the launch to the first frame of the program's window whose caption starts with CAPTION,
// against the host's launch to its main window's first frame.
//
// To see where a first open's time goes, FIRST_OPEN_BEFORE_KEY and FIRST_OPEN_AFTER_FRAME
// may name shell commands run just before the timed key and just after the last frame: with
// the program started under `valgrind --tool=callgrind --instr-atstart=no`, the commands
// `callgrind_control -i on` and `callgrind_control -i off; callgrind_control -d` profile the
// open alone (FIRST_OPEN_PID holds the program's process number when they run).
//
// A large window costs more to show than a small one whatever is in it: with
// FIRST_OPEN_SAME_SIZE=1 the host's dialog is given the size of the program's window
// (EMPTY_DIALOG_SIZE=WIDTHxHEIGHT in the host's environment), which shows how much of a
// window's first open its size alone takes.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto StartTimeout = std::chrono::seconds(20);
constexpr auto OpenTimeout = std::chrono::seconds(10);
// After its first frame a window is left this long, so that the work a program does once it
// is shown is over before the next key.
constexpr auto Settle = std::chrono::milliseconds(400);
constexpr auto MoveSettle = std::chrono::milliseconds(40);  // after a key that opens no window
// An opening has ended when its window has drawn nothing for this long (well under a text
// cursor's blink), or at the latest this long after the key.
constexpr auto Quiet = std::chrono::milliseconds(150);
constexpr auto OpeningCap = std::chrono::seconds(2);

// Key symbols of the keys the benchmark presses.
struct KeyName {
    const char* name;
    xcb_keysym_t sym;
};
constexpr KeyName KeyNames[] = {
    {"F1", 0xffbe}, {"Return", 0xff0d}, {"Tab", 0xff09}, {"space", 0x20}, {"ctrl", 0xffe3}, {"alt", 0xffe9}, {"shift", 0xffe1}, {"Down", 0xff54}, {"Escape", 0xff1b},
};

class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) Fail("cannot open the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_damage_query_version_reply_t* damage =
            xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr);
        if (!damage) Fail("the X server has no DAMAGE extension");
        free(damage);
        damageEvent_ = xcb_get_extension_data(connection_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        LoadKeyboard();
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Windows created from now on are watched, and those made before but not yet shown (a
    // program may make a window ahead and show it at the key); the time of the first frame of
    // any of them.
    void Watch() {
        watching_ = true;
        candidates_.clear();
        WatchUnmapped();
    }
    // A new process: its windows may reuse the numbers of the last one's.
    void ForgetWindows() {
        watched_.clear();
        candidates_.clear();
    }
    // With a caption, the first frame of a window whose caption starts with it.
    std::optional<Clock::time_point> FirstFrame(Clock::duration timeout, const std::string* caption = nullptr) {
        const Clock::time_point end = Clock::now() + timeout;
        while (xcb_generic_event_t* event = NextEvent(end)) {
            const Clock::time_point now = Clock::now();
            const xcb_window_t window = Damaged(event);
            free(event);
            // A window on show before the watch began (a menu being closed) opens nothing.
            if (!window || !candidates_.count(window)) continue;
            const xcb_window_t before = painted_;
            painted_ = window;
            if (!caption || PaintedTitle().rfind(*caption, 0) == 0) return now;
            painted_ = before;
        }
        return std::nullopt;
    }
    // The opening of the window painted last, its first frame at FIRST: every later frame of it
    // until it has been still for Quiet, and whether its size changed meanwhile.
    struct Opening {
        Clock::time_point last;
        std::string firstSize, lastSize;
        bool resized = false;
    };
    Opening FollowOpening(Clock::time_point first) {
        Opening opening{first, PaintedSize(), {}, false};
        opening.lastSize = opening.firstSize;
        while (xcb_generic_event_t* event = NextEvent(std::min(first + OpeningCap, opening.last + Quiet))) {
            const Clock::time_point now = Clock::now();
            if (Damaged(event) == painted_) opening.last = now;
            if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
                const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                const std::string size = std::to_string(configure->width) + "x" + std::to_string(configure->height);
                if (configure->window == painted_ && size != opening.lastSize) {
                    opening.resized = true;
                    opening.lastSize = size;
                }
            }
            free(event);
        }
        return opening;
    }

    void StopWatching() {
        watching_ = false;
        // Reports still on their way belong to the window just timed.
        xcb_aux_sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
    }

    // The caption of the window painted last.
    std::string PaintedTitle() {
        const xcb_atom_t name = Atom("_NET_WM_NAME");
        const xcb_atom_t utf8 = Atom("UTF8_STRING");
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, painted_, name, utf8, 0, 256), nullptr);
        std::string title;
        if (reply) {
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            free(reply);
        }
        return title;
    }

    // The size of the window painted last, as "WIDTHxHEIGHT".
    std::string PaintedSize() {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, painted_), nullptr);
        if (!geometry) return "?";
        const std::string size = std::to_string(geometry->width) + "x" + std::to_string(geometry->height);
        free(geometry);
        return size;
    }

    // Gives the keyboard to the window painted last, as a window manager would; a popup (a
    // menu) takes the keyboard itself.
    void FocusPainted() {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, painted_), nullptr);
        const bool popup = attributes && attributes->override_redirect;
        free(attributes);
        if (!popup) xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, painted_, XCB_CURRENT_TIME);
        xcb_aux_sync();
    }

    // Presses and releases a key with its modifiers; the time just before it is sent.
    Clock::time_point Press(const std::string& key) {
        std::vector<xcb_keycode_t> codes;
        std::stringstream parts(key);
        std::string part;
        while (std::getline(parts, part, '+')) codes.push_back(KeyCode(part));
        const Clock::time_point sent = Clock::now();
        for (xcb_keycode_t code : codes) xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            xcb_test_fake_input(connection_, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(connection_);
        return sent;
    }

private:
    [[noreturn]] static void Fail(const char* why) {
        std::fprintf(stderr, "first-open-pairs: %s\n", why);
        std::exit(1);
    }

    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        free(reply);
        return atom;
    }

    // The next event before END, null when none came; a window created meanwhile is watched from
    // its creation on (it is mapped and painted only later).
    xcb_generic_event_t* NextEvent(Clock::time_point end) {
        while (Clock::now() < end) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (!event) {
                if (xcb_connection_has_error(connection_)) Fail("the display went away");
                usleep(100);
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_CREATE_NOTIFY && watching_)
                WatchWindow(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
            return event;
        }
        return nullptr;
    }
    // The window a damage report is of, its damage taken away so that its next frame reports
    // again; 0 for any other event.
    xcb_window_t Damaged(xcb_generic_event_t* event) {
        if ((event->response_type & 0x7f) != damageEvent_) return 0;
        const xcb_window_t window = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
        Repair(window);
        return window;
    }

    // A window is watched before it is mapped: the damage of a window on show starts as the
    // whole window, reported at once.
    void WatchUnmapped() {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
        if (!tree) return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        std::vector<xcb_get_window_attributes_cookie_t> asked;
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            asked.push_back(xcb_get_window_attributes(connection_, children[i]));
        for (std::size_t i = 0; i < asked.size(); ++i) {
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(connection_, asked[i], nullptr);
            if (attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED) WatchWindow(children[i]);
            free(attributes);
        }
        free(tree);
    }

    // A window's frames are reported as its damage region becomes non-empty; taking the damage
    // away after each report makes the next frame report again.
    void WatchWindow(xcb_window_t window) {
        candidates_.insert(window);
        if (watched_.count(window)) return;
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        watched_[window] = damage;
        xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    }
    void Repair(xcb_window_t window) {
        if (const auto found = watched_.find(window); found != watched_.end()) {
            xcb_damage_subtract(connection_, found->second, XCB_NONE, XCB_NONE);
            xcb_flush(connection_);
        }
    }

    void xcb_aux_sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    void LoadKeyboard() {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        minKey_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
        if (!mapping) Fail("no keyboard mapping");
        perCode_ = mapping->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
        symbols_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping));
        free(mapping);
    }

    xcb_keycode_t KeyCode(const std::string& name) {
        xcb_keysym_t sym = 0;
        for (const KeyName& k : KeyNames)
            if (name == k.name) sym = k.sym;
        if (!sym && name.size() == 1) sym = static_cast<unsigned char>(name[0]);  // a letter's own code
        for (std::size_t i = 0; sym && i < symbols_.size(); ++i)
            if (symbols_[i] == sym) return static_cast<xcb_keycode_t>(minKey_ + i / perCode_);
        std::fprintf(stderr, "first-open-pairs: no key \"%s\"\n", name.c_str());
        std::exit(2);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    bool watching_ = false;
    xcb_window_t painted_ = 0;
    std::map<xcb_window_t, xcb_damage_damage_t> watched_;  // windows whose frames are reported
    std::set<xcb_window_t> candidates_;  // those made or still hidden since the watch began
    int minKey_ = 0;
    int perCode_ = 1;
    std::vector<xcb_keysym_t> symbols_;
};

pid_t Start(const std::vector<char*>& command) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The programs' own notes would break up the table.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDERR_FILENO);
        std::vector<char*> argv = command;
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Runs the shell command the variable names, if any (for profiling an open).
void RunHook(const char* variable) {
    if (const char* command = std::getenv(variable); command && *command && std::system(command) != 0)
        std::fprintf(stderr, "first-open-pairs: %s failed\n", variable);
}

// The window a key opened: its caption and size, its first frame and whether it was resized
// after it.
struct Opened {
    std::string title, size;
    double firstMs = 0;
    bool resized = false;
    std::string resize;  // "FIRSTxSIZE -> LASTxSIZE"
};

// One fresh process: its main window painted and settled, the preparing keys pressed, then
// the timed key. Milliseconds from the key to the new window's last frame of its opening.
std::optional<double> TimeFirstOpen(Display& display, const std::vector<char*>& command,
                                    const std::vector<std::string>& prepare, const std::string& key,
                                    Opened& opened) {
    display.ForgetWindows();
    display.Watch();
    const Clock::time_point launched = Clock::now();
    const pid_t pid = Start(command);
    std::optional<double> ms;
    if (key.rfind("start:", 0) == 0) {
        // Start-up to the first frame of the window with this caption.
        const std::string caption = key.substr(6);
        if (const auto frame = display.FirstFrame(StartTimeout, &caption)) {
            ms = std::chrono::duration<double, std::milli>(*frame - launched).count();
            opened = {display.PaintedTitle(), display.PaintedSize(), *ms, false, {}};
        }
    } else if (display.FirstFrame(StartTimeout)) {
        display.FocusPainted();
        bool ready = true;
        for (const std::string& step : prepare) {
            // "~key" moves within a window: no new window to wait for.
            if (step[0] == '~') {
                usleep(std::chrono::duration_cast<std::chrono::microseconds>(MoveSettle).count());
                display.Press(step.substr(1));
                continue;
            }
            usleep(std::chrono::duration_cast<std::chrono::microseconds>(Settle).count());
            display.StopWatching();
            display.Watch();
            display.Press(step);
            ready = ready && display.FirstFrame(OpenTimeout).has_value();
            if (!ready) std::fprintf(stderr, "first-open-pairs: nothing painted after %s\n", step.c_str());
            display.FocusPainted();
        }
        usleep(std::chrono::duration_cast<std::chrono::microseconds>(Settle).count());
        display.StopWatching();
        display.Watch();
        setenv("FIRST_OPEN_PID", std::to_string(pid).c_str(), 1);
        RunHook("FIRST_OPEN_BEFORE_KEY");
        const Clock::time_point sent = display.Press(key);
        if (const auto frame = display.FirstFrame(OpenTimeout); ready && frame) {
            const Display::Opening opening = display.FollowOpening(*frame);
            ms = std::chrono::duration<double, std::milli>(opening.last - sent).count();
            opened = {display.PaintedTitle(), opening.lastSize,
                      std::chrono::duration<double, std::milli>(*frame - sent).count(), opening.resized,
                      opening.firstSize + " -> " + opening.lastSize};
        }
        RunHook("FIRST_OPEN_AFTER_FRAME");
    }
    display.StopWatching();
    Stop(pid);
    return ms;
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: first-open-pairs PAIRS \"PREPARE\" \"HOST-PREPARE\" \"KEY\" PROGRAM... -- HOST...\n");
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const std::vector<std::string> prepare = Words(argv[2]);
    const std::vector<std::string> hostPrepare = Words(argv[3]);
    const std::string key = argv[4];
    // The host's start-up runs to its main window's first frame, whatever its caption.
    const std::string hostKey = key.rfind("start:", 0) == 0 ? "start:" : key;
    std::vector<char*> program, host;
    bool inHost = false;
    for (int i = 5; i < argc; ++i) {
        if (!inHost && std::strcmp(argv[i], "--") == 0) {
            inHost = true;
            continue;
        }
        (inHost ? host : program).push_back(argv[i]);
    }
    if (program.empty() || host.empty() || pairs < 1) return 2;

    Display display;
    std::vector<double> programMs, hostMs, ratios, programFirstMs;
    int resized = 0;
    std::string resize;
    Opened opened, hostOpened;  // the windows the key opened
    const char* sameSize = std::getenv("FIRST_OPEN_SAME_SIZE");
    const bool sized = sameSize && *sameSize == '1' && hostKey == key;
    const auto timeHost = [&] {
        // The program goes first in the first pair, so its window's size is known here.
        if (sized) setenv("EMPTY_DIALOG_SIZE", opened.size.c_str(), 1);
        return TimeFirstOpen(display, host, hostPrepare, hostKey, hostOpened);
    };
    int failed = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        std::optional<double> p, h;
        if (pair % 2 == 0) {
            p = TimeFirstOpen(display, program, prepare, key, opened);
            h = timeHost();
        } else {
            h = timeHost();
            p = TimeFirstOpen(display, program, prepare, key, opened);
        }
        if (!p || !h) {
            ++failed;
            continue;
        }
        programMs.push_back(*p);
        programFirstMs.push_back(opened.firstMs);
        if (opened.resized) {
            ++resized;
            resize = opened.resize;
        }
        hostMs.push_back(*h);
        ratios.push_back(*p / *h);
    }
    if (ratios.empty()) {
        std::printf("no pair completed (%d failed; opened \"%s\")\n", failed, opened.title.c_str());
        return 1;
    }
    const auto over50 = [](const std::vector<double>& ms) {
        return std::count_if(ms.begin(), ms.end(), [](double one) { return one > 50; });
    };
    // The host's slow opens beside the program's tell a busy machine from a slow program.
    const std::string floor = hostKey != key ? "empty window" : sized ? "empty dialog " + opened.size : "empty dialog";
    std::printf("program %.1f ms (%.1f-%.1f)  %s %.1f ms (%.1f-%.1f)  ratio %.2f (%.2f-%.2f)  first frame %.1f ms  "
                "over 50 ms: %ld of %zu (host: %ld)  resized after show: %d%s%s  [%s %s]\n",
                Quantile(programMs, 0.5), Quantile(programMs, 0.25), Quantile(programMs, 0.75),
                floor.c_str(), Quantile(hostMs, 0.5),
                Quantile(hostMs, 0.25), Quantile(hostMs, 0.75), Quantile(ratios, 0.5), Quantile(ratios, 0.25),
                Quantile(ratios, 0.75), Quantile(programFirstMs, 0.5), static_cast<long>(over50(programMs)),
                programMs.size(), static_cast<long>(over50(hostMs)), resized, resized ? (" (" + resize + ")").c_str() : "",
                failed ? (" (" + std::to_string(failed) + " pairs failed)").c_str() : "", opened.title.c_str(),
                opened.size.c_str());
    return 0;
}
