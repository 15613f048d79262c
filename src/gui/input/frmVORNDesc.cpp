/*
 * Builds the project description dialog, fills it from Description::Load, and passes every
 * decision back to the Description functions. GatherControls copies the widgets into controls_
 * before each model call, and ShowControls shows what the model holds. A click on Option1 runs the
 * model's rule for the check box. Text2_Change keeps the description within the stored length
 * limit and remembers the last text that fitted in text2Before_. Every way of closing passes
 * through done, which gathers once and calls Description::Unload; OK and Next Form set OKPressed
 * before that.
 */
#include "input/frmVORNDesc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "controls/DialogButtons.h"
#include "controls/OptionButtonArray.h"
#include "project/ProjectDescription.h"
#include "services/WindowServices.h"

frmVORNDesc::frmVORNDesc(AppState& app, ShellServices& shell, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell) {
    setObjectName(QStringLiteral("frmVORNDesc"));
    setProperty("HelpContextID", 2000);  // F1: the project description topic
    setWindowTitle(QStringLiteral("Project Description"));
    setModal(true);
    BuildWindow();
    // Load runs after BuildWindow because ShowControls writes into the widgets that BuildWindow
    // creates; the model supplies the texts, the choices and which buttons are enabled.
    controls_ = Description::Load(app_.Doc, shell_.titles, shell_.history);
    ShowControls();
    // The dialog is at least 620 pixels wide and as tall as the layout asks: a 500x400 size hint
    // becomes 620x400.
    resize(sizeHint().expandedTo(QSize(620, 0)));
    Utilities::CenterForm(this);
}

frmVORNDesc::~frmVORNDesc() = default;

void frmVORNDesc::BuildWindow() {
    auto* frame2 = new QGroupBox(QStringLiteral("Title and description"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* label1 = new QLabel(QStringLiteral("Title"), frame2);
    label1->setObjectName(QStringLiteral("Label1"));
    text1_ = new QLineEdit(frame2);
    text1_->setObjectName(QStringLiteral("Text1"));
    label1->setBuddy(text1_);
    // A pasted text with line breaks stays one line, as the project keeps its title.
    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only a text that holds a line break is rewritten. The setText below runs this handler
        // again, and that call returns here once the text has no break left.
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return;
        const int cursor = text1_->cursorPosition();
        text1_->setText(QString::fromStdString(Utilities::OneLine(text.toStdString())));
        // The cursor stays where it was but is clamped to the new length, since the one-line text
        // can be shorter: cursor 12 in a text now 10 long lands at 10.
        text1_->setCursorPosition(std::min(cursor, static_cast<int>(text1_->text().size())));
    });
    text2_ = new QPlainTextEdit(frame2);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setTabChangesFocus(true);
    text2_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tall enough for ten lines of the widget's own font.
    text2_->setMinimumHeight(text2_->fontMetrics().lineSpacing() * 10);
    connect(text2_, &QPlainTextEdit::textChanged, this, &frmVORNDesc::Text2_Change);
    auto* frame2Layout = new QGridLayout(frame2);
    frame2Layout->addWidget(label1, 0, 0);
    frame2Layout->addWidget(text1_, 0, 1);
    frame2Layout->addWidget(text2_, 1, 0, 1, 2);

    auto* choices = new QHBoxLayout;
    option1_ = AddOptionFrame(this, choices, "Frame1", "Current units", "Option1", {"feet, lbs", "meters, kN"});
    option2_ = AddOptionFrame(this, choices, "Frame3", "Roof bolt steel strength", "Option2",
                              {"Yield Strength (US)", "Ultimate Strength (AUS)"});
    option1_->SetClickHandler([this](int index) { Option1_Click(index); });
    check1_ = new QCheckBox(QStringLiteral("Use AUS Standard Table"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    choices->addWidget(check1_, 0, Qt::AlignVCenter);
    choices->addStretch();

    auto* next = new QPushButton(QStringLiteral("Next Form"), this);
    next->setObjectName(QStringLiteral("Command4"));
    const DialogButtons buttons = MakeDialogButtons(this, shell_, {next});
    // OKPressed must be set before accept(), because accept() reaches done, which hands controls_
    // to Unload.
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        controls_.OKPressed = true;
        accept();
    });
    // Next Form stores as OK does and also sets nextForm_, which the caller reads through
    // NextFormPressed after the dialog has closed.
    connect(next, &QPushButton::clicked, this, [this] {
        controls_.OKPressed = true;
        nextForm_ = true;
        accept();
    });

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(frame2, 1);
    whole->addLayout(choices);
    whole->addLayout(buttons.row);
}

void frmVORNDesc::ShowControls() {
    text1_->setText(QString::fromStdString(controls_.Text1));
    limiting_ = true;  // what the project holds is shown whole, even beyond the typing limit
    text2_->setPlainText(QString::fromStdString(controls_.Text2));
    limiting_ = false;
    // This is the baseline for Text2_Change: a later edit that overflows the limit is fitted
    // against this text.
    text2Before_ = controls_.Text2;
    // Choosing from code would run the click handler again; the model has already run it.
    for (auto [array, chosen, enabled] : {std::tuple{option1_, controls_.Option1, controls_.Option1Enabled},
                                          std::tuple{option2_, controls_.Option2, controls_.Option2Enabled}}) {
        array->ShowIndex(chosen);
        // enabled holds one flag for each of the two buttons, indexed 0 and 1.
        for (int i = 0; i < 2; ++i) array->Button(i)->setEnabled(enabled[static_cast<std::size_t>(i)]);
    }
    check1_->setChecked(controls_.Check1 != 0);
    check1_->setEnabled(controls_.Check1Enabled);
}

void frmVORNDesc::GatherControls() {
    controls_.Text1 = text1_->text().toStdString();
    controls_.Text2 = text2_->toPlainText().toStdString();
    controls_.Option1 = static_cast<int16_t>(option1_->Index());
    controls_.Option2 = static_cast<int16_t>(option2_->Index());
    // Check1 is stored as 0 or 1, and ShowControls treats any non-zero value as checked.
    controls_.Check1 = check1_->isChecked() ? 1 : 0;
}

void frmVORNDesc::Option1_Click(int index) {
    // Gathering first means the model sees the widgets as they are now, not as they were loaded.
    GatherControls();
    Description::Option1_Click(controls_, static_cast<int16_t>(index));
    // Only Check1 and its enabled flag are read back after the model's Option1 rule.
    check1_->setChecked(controls_.Check1 != 0);
    check1_->setEnabled(controls_.Check1Enabled);
}

void frmVORNDesc::Text2_Change() {
    if (limiting_) return;
    const std::string after = text2_->toPlainText().toStdString();
    // The length is measured by StoredLength, not by the widget's character count; a text within
    // MaxDescriptionLength becomes the new baseline.
    if (Description::StoredLength(after) <= Description::MaxDescriptionLength) {
        text2Before_ = after;
        return;
    }
    // FitToLimit takes the last text that fitted and the overflowing one, and returns the text to
    // keep with a cursor offset into it.
    const Description::FittedText fitted = Description::FitToLimit(text2Before_, after);
    // limiting_ is set around setPlainText so that the textChanged it emits returns at once
    // instead of re-entering this check.
    limiting_ = true;
    text2_->setPlainText(QString::fromStdString(fitted.Text));
    QTextCursor cursor = text2_->textCursor();
    // fitted.Cursor indexes the std::string. Converting the prefix to a QString gives the same
    // position in QString units: the UTF-8 "é" is 2 bytes but 1 unit.
    cursor.setPosition(static_cast<int>(QString::fromStdString(fitted.Text.substr(0, fitted.Cursor)).size()));
    text2_->setTextCursor(cursor);
    limiting_ = false;
    text2Before_ = fitted.Text;
}

void frmVORNDesc::done(int result) {
    // OK, Next Form, Cancel, Escape and the close box all end here, once.
    if (!closed_) {
        // closed_ keeps a second call to done from gathering and unloading again.
        closed_ = true;
        GatherControls();
        // Unload gets the gathered controls on every close; OKPressed tells it whether the dialog
        // ended through OK or Next Form.
        Description::Unload(controls_, app_.Doc, app_.Defaults, app_.Cat, shell_.history);
    }
    QDialog::done(result);
}
