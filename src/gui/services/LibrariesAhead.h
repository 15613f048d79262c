#pragma once
// Libraries a part of the program loads when it is first used, loaded beforehand on a thread of
// their own while the user works: the part's own load then finds them loaded and their symbols
// bound, and the window it opens does not wait for the dynamic loader.
#include <QByteArray>

#include <thread>
#include <vector>

class LibrariesAhead {
public:
    LibrariesAhead() = default;
    LibrariesAhead(const LibrariesAhead&) = delete;
    LibrariesAhead& operator=(const LibrariesAhead&) = delete;
    ~LibrariesAhead() { Wait(); }

    // Loads Files in their order (each with every symbol bound) and keeps them loaded for the
    // rest of the run. A file that is empty, missing or cannot be loaded is passed over without
    // a word: the part says so when it is asked for. Once: a second call does nothing.
    void Start(std::vector<QByteArray> files);
    // Until the loading has ended (at once when none was started).
    void Wait();

private:
    bool started_ = false;
    std::thread thread_;
};
