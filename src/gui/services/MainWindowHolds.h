#pragma once
// Who keeps the main window from taking input: an input dialog (description, parameters, cost)
// while it is loaded, and the results window while it is open. The main window takes input
// exactly while nobody holds it, whichever window closes first, so no window's close handler
// can give the main window back while another one still needs it closed to commands. Whether an
// input dialog is loaded is the document's InputFormOpen, not a count kept here.
#include <QObject>
#include <QPointer>

class QWidget;

class MainWindowHolds final : public QObject {
    Q_OBJECT
public:
    // One hold; released when it is destroyed or by Release, whichever comes first.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }
        void Release();

    private:
        friend class MainWindowHolds;
        explicit Hold(MainWindowHolds& holds) : holds_(&holds) {}
        QPointer<MainWindowHolds> holds_;
    };

    // Lives as a child of the main window, which it enables and disables.
    explicit MainWindowHolds(QWidget& main);

    [[nodiscard]] Hold Take();
    // Holds the main window from now until Window emits Released or is destroyed.
    template <typename Window, typename Signal>
    void HoldUntil(Window* window, Signal released) {
        auto* hold = new HoldObject(Take(), window);
        connect(window, released, hold, [hold] { delete hold; });
    }

    bool Held() const { return holds_ > 0; }

private:
    // A hold that lives as a child of the window that holds.
    class HoldObject final : public QObject {
    public:
        HoldObject(Hold hold, QObject* parent) : QObject(parent), hold_(std::move(hold)) {}

    private:
        Hold hold_;
    };

    void Count(int change);

    QWidget& main_;
    int holds_ = 0;
};
