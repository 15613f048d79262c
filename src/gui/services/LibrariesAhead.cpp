/*
 * Start hands the file list to one background thread that loads each library with all symbols
 * bound, never closing them. Wait joins that thread.
 */
#include "services/LibrariesAhead.h"

#include <dlfcn.h>

void LibrariesAhead::Start(std::vector<QByteArray> files) {
    if (started_) return;
    started_ = true;
    thread_ = std::thread([files = std::move(files)] {
        for (const QByteArray& file : files)
            if (!file.isEmpty()) dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    });
}

void LibrariesAhead::Wait() {
    if (thread_.joinable()) thread_.join();
}
