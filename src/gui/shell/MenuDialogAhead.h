#pragma once
// A dialog that one item of a menu opens, made (hidden) once the menu is on the screen: choosing
// the item then only loads and shows it. The dialog made ahead is dropped a moment after the menu
// closes without it, so it never outlives a change of font or style made elsewhere.
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

#include "services/AfterFirstFrame.h"

template <class Dialog>
class MenuDialogAhead {
public:
    using Make = std::function<std::unique_ptr<Dialog>()>;
    using Then = std::function<void(Dialog&)>;

    // Then goes on with the dialog made ahead in a turn of the event loop of its own. Menu must
    // outlive this object (a member of the menu's window does).
    MenuDialogAhead(QMenu& menu, Make make, Then then)
        : menu_(menu), make_(std::move(make)), then_(std::move(then)) {
        drop_.setSingleShot(true);
        drop_.setInterval(DropAfterMs);
        QObject::connect(&drop_, &QTimer::timeout, &menu, [this] { made_.reset(); });
        QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] {
            drop_.stop();
            AfterFirstFrame(menu_, [this] {
                if (made_ || !menu_.isVisible()) return;
                made_ = make_();
                QTimer::singleShot(0, made_.get(), [this] {
                    if (made_ && menu_.isVisible()) then_(*made_);
                });
            });
        });
        // Once the chosen item took the dialog, or another opened its window: the dialog made
        // ahead is not taken down while that window's first frame waits for it.
        QObject::connect(&menu, &QMenu::aboutToHide, &drop_, qOverload<>(&QTimer::start));
    }
    MenuDialogAhead(const MenuDialogAhead&) = delete;
    MenuDialogAhead& operator=(const MenuDialogAhead&) = delete;

    // The dialog made ahead, or a new one.
    std::unique_ptr<Dialog> Take() { return made_ ? std::move(made_) : make_(); }

private:
    static constexpr int DropAfterMs = 1000;

    QMenu& menu_;
    Make make_;
    Then then_;
    std::unique_ptr<Dialog> made_;
    QTimer drop_;
};
