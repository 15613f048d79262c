#include "services/LibrariesAhead.h"

#include <QMetaObject>
#include <QObject>

#include <dlfcn.h>

void LibrariesAhead::Start(std::vector<QByteArray> files, QObject* told, std::function<void()> then) {
    if (started_) return;
    started_ = true;
    thread_ = std::thread([files = std::move(files), told, then = std::move(then)]() mutable {
        for (const QByteArray& file : files)
            if (!file.isEmpty()) dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        if (told && then) QMetaObject::invokeMethod(told, std::move(then), Qt::QueuedConnection);
    });
}

void LibrariesAhead::Wait() {
    if (thread_.joinable()) thread_.join();
}
