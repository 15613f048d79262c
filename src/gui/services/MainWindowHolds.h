#pragma once
// Who keeps the main window from taking input: an input dialog (description, parameters, cost)
// while it is loaded, and the results window while it is open. The main window takes input
// exactly while nobody holds it, whichever window closes first, so no window's close handler
// can give the main window back while another one still needs it closed to commands.
#include <QObject>
#include <QPointer>

class QWidget;

class MainWindowHolds final : public QObject {
    Q_OBJECT
public:
    enum class Holder { InputDialog, ResultsWindow };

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
        Hold(MainWindowHolds& holds, Holder holder) : holds_(&holds), holder_(holder) {}
        QPointer<MainWindowHolds> holds_;
        Holder holder_ = Holder::InputDialog;
    };

    // Lives as a child of the main window, which it enables and disables.
    explicit MainWindowHolds(QWidget& main);

    [[nodiscard]] Hold Take(Holder holder);
    // Holds the main window from now until Window emits Released or is destroyed.
    template <typename Window, typename Signal>
    void HoldUntil(Window* window, Signal released, Holder holder) {
        auto* hold = new HoldObject(Take(holder), window);
        connect(window, released, hold, [hold] { delete hold; });
    }

    bool InputDialogLoaded() const { return inputDialogs_ > 0; }
    bool Held() const { return inputDialogs_ > 0 || resultsWindows_ > 0; }

private:
    // A hold that lives as a child of the window that holds.
    class HoldObject final : public QObject {
    public:
        HoldObject(Hold hold, QObject* parent) : QObject(parent), hold_(std::move(hold)) {}

    private:
        Hold hold_;
    };

    void Count(Holder holder, int change);

    QWidget& main_;
    int inputDialogs_ = 0;
    int resultsWindows_ = 0;
};
